// The frame surfaces and the picture label: frames of every offered pixel
// format arrive as pictures of their own format, copied out of the frame's
// memory; during a real run of the simulated logger, camera frames store
// (time, sample) couples in the run; played frames stand upright.

#include "loggers/LogicManagerFixture.h"

#include "core/DataManager.h"
#include "core/TestStore.h"
#include "video/VideoImageLabel.h"
#include "video/VideoSurface.h"
#include "video/VideoSurfacePlayer.h"

#include <QAbstractVideoBuffer>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVideoFrame>
#include <QVideoSurfaceFormat>

namespace {

constexpr int VoltageSlot = 88;
constexpr int MicrophoneSlot = 89;

// The order counts: the negotiation test compares this list with the surface's own as a whole. Its
// length also sets how many new-data notices the run test needs.
const QList<QVideoFrame::PixelFormat> Offered = {QVideoFrame::Format_RGB32, QVideoFrame::Format_ARGB32,
    QVideoFrame::Format_ARGB32_Premultiplied, QVideoFrame::Format_RGB565, QVideoFrame::Format_RGB555};

// A picture with a different colour in each quarter, so a frame read in the
// wrong format or the wrong way up shows.
QImage Quarters(QImage::Format format, int width = 8, int height = 6)
{
    // The colours use channel values of 0 and 255 alone, which survive the conversion to five or
    // six bits a channel, so the 16-bit formats can be compared exactly.
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y,
                x < width / 2 ? (y < height / 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255))
                              : (y < height / 2 ? qRgb(0, 255, 0) : qRgb(255, 255, 255)));
    return image.convertToFormat(format);
}

// The frame takes its pixel format from the image, so the image is first converted to the format
// that matches the one asked for.
QVideoFrame FrameOf(QVideoFrame::PixelFormat pixelFormat)
{
    return QVideoFrame(Quarters(QVideoFrame::imageFormatFromPixelFormat(pixelFormat)));
}

// Frame memory the back end owns and reuses: what a receiver keeps must not
// change when the back end writes the next frame into it. claimed: the byte
// count the buffer reports on mapping.
class ReusedBuffer : public QAbstractVideoBuffer
{
public:
    // The bytes are borrowed: the array must outlive every frame built on this buffer. The buffer
    // itself belongs to the QVideoFrame it is handed to.
    ReusedBuffer(QByteArray* bytes, int stride, int claimed)
        : QAbstractVideoBuffer(NoHandle)
        , m_Bytes(bytes)
        , m_Stride(stride)
        , m_Claimed(claimed)
    { }
    MapMode mapMode() const override { return m_Mode; }
    uchar* map(MapMode mode, int* numBytes, int* bytesPerLine) override
    {
        // QVideoFrame asks mapMode() whether it is mapped, so the mode has to be kept here and
        // reset in unmap().
        m_Mode = mode;
        *numBytes = m_Claimed;
        *bytesPerLine = m_Stride;
        // The live memory is handed out, not a copy, and the claimed size and stride are passed on
        // unchecked. That lets a test describe memory that does not fit the picture.
        return reinterpret_cast<uchar*>(m_Bytes->data());
    }
    void unmap() override { m_Mode = NotMapped; }

private:
    QByteArray* m_Bytes;
    int m_Stride;
    int m_Claimed;
    MapMode m_Mode = NotMapped;
};

} // namespace

// Presents hand-made frames to CVideoSurface and CVideoSurface_Player and watches their
// frameArived signals. For the camera surface it also checks the couples left in the run's data
// folder, which depend on the data store, the recording flag and the running flag set beforehand.
// One test drives this through the simulated logger's signals, the others set the flags by hand.
// The last test is about the picture label alone and its mouse events.
class VideoSurfacesTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this once before the first test, so the folder is set before any fixture or
    // store is built.
    void initTestCase() { UsePrivateConfigFolder(); }

    // The format travels as an int and is cast back in the test. newRow copies its tag, so the
    // temporary byte array may end with the statement.
    void eachOfferedFormatArrivesAsAPictureOfItsOwnFormat_data()
    {
        QTest::addColumn<int>("pixelFormat");
        for (QVideoFrame::PixelFormat f : Offered)
            QTest::newRow(QByteArray::number(int(f)).constData()) << int(f);
    }
    // Neither surface is started first: present() has to work from the frame's own format. The
    // player sends its frameIndex as the second signal argument, so 41 must be set before
    // present() and come back unchanged.
    void eachOfferedFormatArrivesAsAPictureOfItsOwnFormat()
    {
        QFETCH(int, pixelFormat);
        const auto format = QVideoFrame::PixelFormat(pixelFormat);
        const QImage expected = Quarters(QVideoFrame::imageFormatFromPixelFormat(format));
        CVideoSurface camera;
        CVideoSurface_Player player;
        QVERIFY(camera.supportedPixelFormats().contains(format));
        QCOMPARE(player.supportedPixelFormats(), camera.supportedPixelFormats());
        QSignalSpy shown(&camera, &CVideoSurface::frameArived);
        QSignalSpy played(&player, &CVideoSurface_Player::frameArived);
        player.frameIndex = 41;
        QVERIFY(camera.present(FrameOf(format)));
        QVERIFY(player.present(FrameOf(format)));
        QCOMPARE(shown.size(), 1);
        QCOMPARE(played.size(), 1);
        const QImage picture = shown.at(0).at(0).value<QImage>();
        QCOMPARE(picture.format(), expected.format());
        QCOMPARE(picture, expected);
        QCOMPARE(played.at(0).at(0).value<QImage>(), expected);
        QCOMPARE(played.at(0).at(1).value<qint64>(), qint64(41));
    }

    // The pictures are read by mapping the frame's memory, so for the handle types tried here,
    // which keep frames elsewhere, the answer must be an empty list.
    void onlyFramesInMemoryAreNegotiated()
    {
        CVideoSurface camera;
        CVideoSurface_Player player;
        QCOMPARE(camera.supportedPixelFormats(QAbstractVideoBuffer::NoHandle), Offered);
        QVERIFY(camera.supportedPixelFormats(QAbstractVideoBuffer::GLTextureHandle).isEmpty());
        QVERIFY(player.supportedPixelFormats(QAbstractVideoBuffer::XvShmImageHandle).isEmpty());
    }

    void aReceiverKeepsItsPictureWhenTheFrameMemoryIsReused()
    {
        const QImage first = Quarters(QImage::Format_RGB32);
        // This constructor copies the pixels, so wiping the memory later leaves the expected
        // picture intact.
        QByteArray memory(reinterpret_cast<const char*>(first.constBits()), int(first.sizeInBytes()));
        QVideoFrame frame(
            new ReusedBuffer(&memory, first.bytesPerLine(), memory.size()), first.size(), QVideoFrame::Format_RGB32);
        CVideoSurface camera;
        QImage kept;
        // Sender and receiver share a thread, so the lambda runs inside present() and kept is
        // filled before the memory is wiped. QImage copies share their pixels; a picture that
        // merely wrapped the frame's memory would turn black here too.
        connect(&camera, &CVideoSurface::frameArived, this, [&](QImage image) { kept = image; });
        QVERIFY(camera.present(frame));
        memory.fill(char(0)); // the back end writes its next frame
        QCOMPARE(kept, first);
    }

    void framesThatGiveNoPictureAreNotHandedOn_data()
    {
        QTest::addColumn<bool>("player");
        QTest::newRow("camera") << false;
        QTest::newRow("player") << true;
    }
    void framesThatGiveNoPictureAreNotHandedOn()
    {
        QFETCH(bool, player);
        const QImage image = Quarters(QImage::Format_RGB32);
        QByteArray memory(reinterpret_cast<const char*>(image.constBits()), int(image.sizeInBytes()));
        // The picture needs 6 lines of 8 x 4 = 32 bytes, 192 in all. The second frame claims 96
        // bytes. The third claims all 192 but a stride of 4, and 6 x 4 = 24 bytes would fit, so
        // comparing the total with stride x height does not catch it; the stride must be held
        // against the line width.
        const QList<QVideoFrame> frames = {
            QVideoFrame(), // invalid
            // sizes the mapped memory does not hold
            QVideoFrame(new ReusedBuffer(&memory, image.bytesPerLine(), memory.size() / 2), image.size(),
                QVideoFrame::Format_RGB32),
            QVideoFrame(new ReusedBuffer(&memory, 4, memory.size()), image.size(), QVideoFrame::Format_RGB32),
        };
        CVideoSurface camera;
        CVideoSurface_Player played;
        QSignalSpy cameraSpy(&camera, &CVideoSurface::frameArived);
        QSignalSpy playerSpy(&played, &CVideoSurface_Player::frameArived);
        // present() still answers true: a frame without a picture is dropped, not reported as an
        // error.
        for (const QVideoFrame& frame : frames)
            QVERIFY(player ? played.present(frame) : camera.present(frame));
        // One surface got no frames in this row, so the sum being 0 speaks for the one under test.
        QCOMPARE(cameraSpy.size() + playerSpy.size(), 0);
    }

    void aStreamStoredBottomToTopArrivesUpright()
    {
        CVideoSurface_Player player;
        QVideoSurfaceFormat format(QSize(8, 6), QVideoFrame::Format_RGB32);
        format.setScanLineDirection(QVideoSurfaceFormat::BottomToTop);
        // The line direction belongs to the stream's format, not to a frame made from an image, so
        // start() must come before present().
        QVERIFY(player.start(format));
        QSignalSpy played(&player, &CVideoSurface_Player::frameArived);
        const QImage stored = Quarters(QImage::Format_RGB32).mirrored(false, true);
        QVERIFY(player.present(QVideoFrame(stored)));
        QCOMPARE(played.size(), 1);
        // Mirrored top to bottom, not turned: red stays on the left.
        QCOMPARE(played.at(0).at(0).value<QImage>(), Quarters(QImage::Format_RGB32));
    }

    // The hub's signals switch the camera's running flag and trigger the frames, so the couples
    // are made against samples that are still arriving. One frame before and one after the run
    // check the limits.
    void cameraFramesDuringARunStoreCouplesAgainstItsSamples()
    {
        LogicManagerFixture f;
        QVERIFY(f.OpenLogger({f.Sensor(1, VoltageSlot), f.Sensor(2, MicrophoneSlot)}));
        QVERIFY(f.Detect());
        QVERIFY(f.PollStatus());
        // 100 a second for 0.6 seconds: some 30 new-data notices (one per
        // 20 ms at most), where each offered format needs one.
        f.SelectReportedSensors(10, 60);
        CDataManager& data = f.logic->DataManager();

        CVideoSurface camera;
        camera.setDataManager(&data);
        // With the camera as context the lambda runs in the camera's thread, here the test's own,
        // whichever thread emits. The camera is declared after the fixture and goes first, which
        // also ends these connections.
        connect(&f.hub, &CPradovalSignals::LoggerStartedRun, &camera, [&] { camera.isExperimentRunning(true); });
        bool ended = false; // seen on this thread, as the window sees it
        connect(&f.hub, &CPradovalSignals::LoggerExperimentEnd, &camera, [&] {
            // The flag falls before ended is set, so the frame presented after the wait cannot
            // still count as part of the run.
            camera.isExperimentRunning(false);
            ended = true;
        });
        QSignalSpy shown(&camera, &CVideoSurface::frameArived);
        camera.isRecording(true);
        // Recording before the run: shown, tied to nothing.
        QVERIFY(camera.present(FrameOf(QVideoFrame::Format_RGB32)));

        int presented = 0;
        // A frame of the next offered format at every new-data notice.
        connect(&f.hub, &CPradovalSignals::LoggerNewDataArrived, &camera, [&] {
            // A failing QVERIFY returns from this lambda alone; the test is marked failed but runs
            // on, and that frame is not counted.
            QVERIFY(camera.present(FrameOf(Offered.at(presented % Offered.size()))));
            ++presented;
        });
        f.hub.SignalUserStartedRun();
        QVERIFY(WaitUntil([&] { return ended; }, 15000));
        const int during = presented;
        QVERIFY2(during >= Offered.size(), qPrintable(QString::number(during)));
        // After the run: shown, tied to nothing.
        QVERIFY(camera.present(FrameOf(QVideoFrame::Format_RGB565)));
        // The two extra pictures are the frames presented before and after the run; shown was set
        // up before the first of them.
        QCOMPARE(shown.size(), presented + 2);

        CDataFolder* run = f.Run(0);
        QVERIFY(run);
        QCOMPARE(camera.RecordedRunKey(), run->Key());
        const int lastSample = data.GetLargestXIndexOnFolder(run);
        QVERIFY(lastSample > 0);
        const auto& couples = run->VideoFrames();
        // Every frame of the run after its first sample is tied; none before or after.
        QVERIFY(!couples.isEmpty());
        QVERIFY(couples.size() <= during);
        // One frame may lack a couple, as a first notice can come before there is a sample to tie
        // it to. The upper bound above keeps out the frames presented outside the run.
        QVERIFY(couples.size() >= during - 1);
        // A couple is (time, sample index). Neither part may go backwards, but equal neighbours
        // are fine, since two frames can fall on the same sample. The check after the loop then
        // asks for real progress, which a constant index would fail.
        for (int i = 0; i < couples.size(); ++i) {
            QVERIFY(couples[i].second >= 0 && couples[i].second <= lastSample);
            if (i > 0) {
                QVERIFY(couples[i].first >= couples[i - 1].first);
                QVERIFY(couples[i].second >= couples[i - 1].second);
            }
        }
        QVERIFY(couples.last().second > couples.first().second);
    }

    void aRecordingIsTiedToTheRunUnderWayNotTheFirst()
    {
        TestStore s;
        CDataManager& data = s.store;
        // Each run gets one branch with samples at indexes 0 and 1, so a frame presented
        // afterwards is tied to index 1.
        auto newRun = [&] {
            CDataFolder* run = data.CreateDataFolder();
            const int key = data.CreateDataBranch(-1, 0.01, 0, 0, run->Key());
            run->AddBranchKey(key);
            data.GetDataBranch(key)->AddSample(0, 1.0);
            data.GetDataBranch(key)->AddSample(1, 2.0);
            return run;
        };
        CVideoSurface camera;
        camera.setDataManager(&data);
        CDataFolder* first = newRun();
        camera.isExperimentRunning(true);
        camera.isRecording(true);
        camera.present(FrameOf(QVideoFrame::Format_RGB32));
        camera.isExperimentRunning(false);
        QCOMPARE(first->VideoFrames().size(), 1);

        // A second run while the camera still records: its couples are its own.
        CDataFolder* second = newRun();
        // The second folder exists before the running flag rises again, and recording was never
        // switched off. The camera must therefore pick up the new run here: the next two frames go
        // to the second run and the first keeps its single couple.
        camera.isExperimentRunning(true);
        camera.present(FrameOf(QVideoFrame::Format_RGB32));
        camera.present(FrameOf(QVideoFrame::Format_RGB32));
        QCOMPARE(camera.RecordedRunKey(), second->Key());
        QCOMPARE(second->VideoFrames().size(), 2);
        QCOMPARE(first->VideoFrames().size(), 1);
        QCOMPARE(second->VideoFrames().last().second, 1);

        // A new recording in the same run replaces the run's couples: a run is
        // tied to one video, whose times start at 0 again.
        camera.isRecording(true);
        // The run held two couples; exactly one afterwards shows that the new recording dropped
        // them instead of adding a third.
        camera.present(FrameOf(QVideoFrame::Format_RGB32));
        QCOMPARE(second->VideoFrames().size(), 1);
    }

    // Each of the first four rows takes away one condition and the last has them all, so a missing
    // check shows up in its own row.
    void withoutRecordingRunOrStoreNoCoupleIsStored_data()
    {
        QTest::addColumn<bool>("recording");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("store");
        QTest::addColumn<bool>("sample");
        QTest::newRow("not recording") << false << true << true << true;
        QTest::newRow("no run under way") << true << false << true << true;
        QTest::newRow("no data store") << true << true << false << true;
        QTest::newRow("no sample yet") << true << true << true << false;
        QTest::newRow("all there") << true << true << true << true;
    }
    void withoutRecordingRunOrStoreNoCoupleIsStored()
    {
        QFETCH(bool, recording);
        QFETCH(bool, running);
        QFETCH(bool, store);
        QFETCH(bool, sample);
        TestStore s;
        CDataFolder* run = s.store.CreateDataFolder();
        const int key = s.store.CreateDataBranch(-1, 0.01, 0, 0, run->Key());
        run->AddBranchKey(key);
        // The single sample sits at index 3, so the expected 3 tells the largest index apart from
        // the number of samples, which is 1.
        if (sample)
            s.store.GetDataBranch(key)->AddSample(3, 1.0);
        CVideoSurface camera;
        if (store)
            camera.setDataManager(&s.store);
        // Recording is switched on before the run here, the reverse of the previous test; a couple
        // must be stored in either order.
        camera.isRecording(recording);
        camera.isExperimentRunning(running);
        QSignalSpy shown(&camera, &CVideoSurface::frameArived);
        camera.present(FrameOf(QVideoFrame::Format_RGB32));
        QCOMPARE(shown.size(), 1); // always shown
        const bool stored = recording && running && store && sample;
        QCOMPARE(run->VideoFrames().size(), stored ? 1 : 0);
        if (stored)
            QCOMPARE(run->VideoFrames().first().second, 3);
    }

    // Qt passes a mouse event on to the parent widget when the child ignores it. If the label
    // accepted the press or the release, the matching count would stay 0.
    void aClickOnThePictureReachesTheWidgetUnderIt()
    {
        struct Under : QWidget {
            int presses = 0;
            int releases = 0;
            void mousePressEvent(QMouseEvent*) override { ++presses; }
            void mouseReleaseEvent(QMouseEvent*) override { ++releases; }
        } under;
        under.resize(100, 100);
        // The parent owns the label and deletes it when it goes out of scope.
        auto* label = new CVideoImageLabel(&under);
        label->setGeometry(10, 10, 50, 50);
        under.show();
        QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(under.presses, 1);
        QCOMPARE(under.releases, 1);
    }
};

// The label test creates widgets, which need a QApplication; the GUI-less main would not provide
// one.
QTEST_MAIN(VideoSurfacesTest)
#include "tst_video_surfaces.moc"
