// Tracking an object through frames: the tracker (near the last place first,
// then the whole frame narrowed by the channel sums) finds what the colour
// search of the whole frame finds, on paths slow and fast, at the frame's
// edges, when the object leaves and comes back elsewhere, and when it differs
// from the background in colour only, on frames made here and on the same
// frames as videos decode them; the frame reader gives frame n as the n-th
// picture whichever order it is asked in; the tracking worker reports every
// frame once, in order, and stops when told.

#include "GeneratedVideo.h"
#include "HubSpy.h"
#include "TestMetaType.h"

#include "video/VideoFrameReader.h"
#include "video/VideoTracking.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// A patterned object on a noisy background, so that every place differs a
// little from the object and the best place is a real choice.
struct Scene {
    // The object's two colours (blue, green, red).
    struct Colours {
        cv::Vec3b light;
        cv::Vec3b dark;
    };
    // Bright and saturated.
    static Colours Vivid() { return {{240, 200, 40}, {20, 60, 230}}; }
    // Each of the object's pixels has the channel sum of an average background
    // pixel, so that the sums tell no place from another.
    static Colours ColourOnly() { return {{120, 40, 20}, {20, 40, 120}}; }
    // Light and dark grey: a video keeps brightness at every pixel, colour only
    // at every other one.
    static Colours Greys() { return {{230, 230, 230}, {10, 10, 10}}; }

    cv::Size size {320, 240};
    int side = 20;
    cv::Mat background;
    cv::Mat object;

    explicit Scene(Colours colours = Vivid())
    {
        background.create(size, CV_8UC3);
        cv::RNG noise(7);
        noise.fill(background, cv::RNG::UNIFORM, cv::Scalar::all(30), cv::Scalar::all(90));
        object.create(side, side, CV_8UC3);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                object.at<cv::Vec3b>(y, x) = ((x / 5 + y / 5) % 2) ? colours.light : colours.dark;
    }
    // The frame with the object's top-left corner at place (none when x < 0).
    cv::Mat Frame(cv::Point place) const
    {
        cv::Mat frame = background.clone();
        if (place.x >= 0)
            object.copyTo(frame(cv::Rect(place, object.size())));
        return frame;
    }
};

using Path = std::function<cv::Point(int frame)>; // x < 0: not in the frame

// Gone for a while, then back at another place.
cv::Point LeavesAndComesBack(int i)
{
    return i < 10 ? cv::Point(40 + i, 40) : i < 20 ? cv::Point(-1, -1) : cv::Point(200 - i, 150);
}

} // namespace

VELMO_TEST_OWN_METATYPE(Path)

class VideoTrackingTest : public QObject
{
    Q_OBJECT

private slots:
    void theTrackerFindsWhatTheWholeFrameSearchFinds_data()
    {
        QTest::addColumn<Path>("path");
        QTest::addColumn<int>("frames");
        QTest::addColumn<bool>("colourOnly");
        QTest::addColumn<int>("wholeFrameSearches"); // -1: not counted
        QTest::newRow("slow") << Path([](int i) { return cv::Point(10 + 3 * i, 50 + i); }) << 60 << false << 1;
        // Three object sizes a frame: beyond the near window every time.
        QTest::newRow("fast") << Path([](int i) { return cv::Point(i % 2 ? 250 : 10, 100); }) << 20 << false << 20;
        QTest::newRow("into the corners") << Path([](int i) {
            return i < 15 ? cv::Point(15 - i, 14 - i)
                          : cv::Point(285 + std::min(i - 15, 15), 205 + std::min(i - 15, 15));
        }) << 40 << false << 2;
        QTest::newRow("leaves and comes back") << Path(LeavesAndComesBack) << 40 << false << 12;
        // The channel sums rule no place out: the colour decides everywhere.
        QTest::newRow("colour only, leaves and comes back") << Path(LeavesAndComesBack) << 40 << true << 12;
        QTest::newRow("colour only, fast")
            << Path([](int i) { return cv::Point(i % 2 ? 250 : 10, 100); }) << 6 << true << 6;
    }
    void theTrackerFindsWhatTheWholeFrameSearchFinds()
    {
        QFETCH(Path, path);
        QFETCH(int, frames);
        QFETCH(bool, colourOnly);
        QFETCH(int, wholeFrameSearches);
        const Scene scene(colourOnly ? Scene::ColourOnly() : Scene::Vivid());
        CTemplateTracker near(scene.object.clone());
        CTemplateTracker whole(scene.object.clone());
        for (int i = 0; i < frames; ++i) {
            const cv::Point place = path(i);
            const cv::Mat frame = scene.Frame(place);
            cv::Point a(-7, -7);
            cv::Point b(-7, -7);
            const bool foundNear = near.Track(frame, &a);
            const bool foundWhole = whole.TrackWholeFrame(frame, &b);
            QCOMPARE(foundNear, place.x >= 0);
            QCOMPARE(foundWhole, place.x >= 0);
            QCOMPARE(a, place.x >= 0 ? place : cv::Point(-7, -7));
            QCOMPARE(b, a);
        }
        if (wholeFrameSearches >= 0)
            QCOMPARE(near.WholeFrameSearches(), wholeFrameSearches);
    }

    // The same on videos as they decode (their compression blurs the object and
    // the background alike), the object leaving and coming back elsewhere.
    void theTrackerFindsWhatTheWholeFrameSearchFindsInVideos_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("patterned"); // a grey patterned object on noise, or the light square
        QTest::newRow("square, avi") << QStringLiteral("square.avi") << false;
        QTest::newRow("square, mp4") << QStringLiteral("square.mp4") << false;
        QTest::newRow("pattern on noise, avi") << QStringLiteral("pattern.avi") << true;
    }
    void theTrackerFindsWhatTheWholeFrameSearchFindsInVideos()
    {
        QFETCH(QString, name);
        QFETCH(bool, patterned);
        QTemporaryDir dir;
        const QString file = dir.filePath(name);
        GeneratedVideo square;
        square.frames = 60;
        square.vanishAt = 20;
        square.returnAt = 35;
        const Scene scene(Scene::Greys());
        // Where the object's template (cut from frame 0) lies in frame i; x < 0: not in it.
        Path place;
        int frames = 0;
        cv::Size templSize;
        if (patterned) {
            frames = 40;
            templSize = scene.object.size();
            place = LeavesAndComesBack;
            cv::VideoWriter writer(file.toStdString(), cv::CAP_OPENCV_MJPEG,
                cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 25.0, scene.size);
            QVERIFY(writer.isOpened());
            for (int i = 0; i < frames; ++i)
                writer.write(scene.Frame(place(i)));
        } else {
            frames = square.frames;
            templSize = cv::Size(square.square + 4, square.square + 4); // with a rim of background
            place = [&square](int i) {
                return square.Shows(i) ? cv::Point(square.SquareX(i) - 2, square.y - 2) : cv::Point(-1, -1);
            };
            if (!square.Write(file))
                QSKIP("this machine cannot write this kind of video");
        }
        CVideoFrameReader reader;
        QVERIFY(reader.Open(file));
        cv::Mat frame;
        QVERIFY(reader.Read(0, &frame));
        const cv::Mat templ = frame(cv::Rect(place(0), templSize)).clone();
        CTemplateTracker tracker(templ);
        CTemplateTracker whole(templ);
        for (int i = 0; i < frames; ++i) {
            QVERIFY(reader.Read(i, &frame));
            cv::Point a(-7, -7);
            cv::Point b(-7, -7);
            const bool found = tracker.Track(frame, &a);
            QCOMPARE(whole.TrackWholeFrame(frame, &b), found);
            QCOMPARE(a, b);
            const cv::Point expected = place(i);
            QCOMPARE(found, expected.x >= 0);
            if (found)
                QCOMPARE(a, expected);
        }
        // The frames without the object and the first one back searched the whole frame.
        QVERIFY(tracker.WholeFrameSearches() >= 2);
    }

    void aTemplateThatCannotBeFoundGivesNoPlace()
    {
        Scene scene;
        cv::Point where(-7, -7);
        // Larger than the frame, of another pixel type, or nothing at all.
        QVERIFY(!CTemplateTracker(cv::Mat(300, 400, CV_8UC3, cv::Scalar::all(0))).Track(scene.background, &where));
        QVERIFY(!CTemplateTracker(cv::Mat(10, 10, CV_8UC1, cv::Scalar::all(0))).Track(scene.background, &where));
        QVERIFY(!CTemplateTracker(cv::Mat()).Track(scene.background, &where));
        QVERIFY(!CTemplateTracker(scene.object.clone()).Track(cv::Mat(), &where));
        QCOMPARE(where, cv::Point(-7, -7));
    }

    void theReaderGivesFrameNInAnyOrder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("avi") << QStringLiteral("square.avi");
        QTest::newRow("mp4") << QStringLiteral("square.mp4");
    }
    void theReaderGivesFrameNInAnyOrder()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        GeneratedVideo video;
        const QString path = dir.filePath(name);
        if (!video.Write(path))
            QSKIP("this machine cannot write this kind of video");
        CVideoFrameReader reader;
        QVERIFY(reader.Open(path));
        auto squareX = [&](const cv::Mat& frame) {
            for (int x = 0; x < frame.cols; ++x)
                if (frame.at<cv::Vec3b>(video.y + video.square / 2, x)[1] > 128)
                    return x;
            return -1;
        };
        cv::Mat frame;
        for (int n : {0, 1, 2, 37, 3, 49, 48, 10, 22, 0}) {
            QVERIFY2(reader.Read(n, &frame), qPrintable(QString::number(n)));
            QCOMPARE(squareX(frame), video.SquareX(n));
            QCOMPARE(reader.NextIndex(), qint64(n + 1));
        }
        QVERIFY(!reader.Read(video.frames, &frame));
        QVERIFY(!reader.Read(-1, &frame));
        // After a failed read the reader still finds its frames.
        QVERIFY(reader.Read(5, &frame));
        QCOMPARE(squareX(frame), video.SquareX(5));
        QVERIFY(!reader.Open(dir.filePath(QStringLiteral("none.avi"))));
        QVERIFY(!reader.Read(0, &frame));
    }

    void theWorkerReportsEveryFrameOnceInOrder()
    {
        QTemporaryDir dir;
        GeneratedVideo video;
        video.vanishAt = 30;
        const QString path = dir.filePath(QStringLiteral("square.avi"));
        QVERIFY(video.Write(path));
        // The square with a rim of background, cut from frame 0.
        const QImage templ = VideoMatToImage(video.Frame(0)).copy(video.startX - 2, video.y - 2, 20, 20);
        CVideoTrackingWorker worker(path, templ);
        // Emitted on the worker's thread: recorded under a lock.
        HubSpy waiting(&worker, &CVideoTrackingWorker::resultsWaiting);
        worker.start();
        QVector<CTrackedFrame> frames;
        CTrackingBatch batch;
        QElapsedTimer clock;
        clock.start();
        while (!batch.finished && clock.elapsed() < 60000) {
            QTRY_VERIFY_WITH_TIMEOUT(!waiting.isEmpty(), 60000);
            waiting.clear();
            batch = worker.TakeResults();
            frames += batch.frames;
        }
        QVERIFY(batch.finished);
        QCOMPARE(frames.size(), video.frames);
        for (int i = 0; i < frames.size(); ++i) {
            QCOMPARE(frames[i].index, qint64(i));
            QCOMPARE(frames[i].found, i < video.vanishAt);
            if (frames[i].found)
                QCOMPARE(frames[i].topLeft, QPoint(video.SquareX(i) - 2, video.y - 2));
        }
        // The end comes with the last frame's picture.
        QCOMPARE(batch.pictureIndex, qint64(video.frames - 1));
        QCOMPARE(batch.picture.size(), QSize(video.width, video.height));
    }

    void aCancelledWorkerStopsAndKeepsItsFrames()
    {
        QTemporaryDir dir;
        GeneratedVideo video;
        video.frames = 300;
        video.speed = 0;
        const QString path = dir.filePath(QStringLiteral("long.avi"));
        QVERIFY(video.Write(path));
        const QImage templ = VideoMatToImage(video.Frame(0)).copy(video.startX - 2, video.y - 2, 20, 20);
        CVideoTrackingWorker worker(path, templ);
        // Emitted on the worker's thread: recorded under a lock.
        HubSpy waiting(&worker, &CVideoTrackingWorker::resultsWaiting);
        worker.start();
        QTRY_VERIFY_WITH_TIMEOUT(!waiting.isEmpty(), 60000);
        worker.Cancel();
        QVERIFY(worker.wait(60000));
        const CTrackingBatch batch = worker.TakeResults();
        QVERIFY(batch.finished);
        QVERIFY(!batch.frames.isEmpty());
        for (int i = 0; i < batch.frames.size(); ++i)
            QCOMPARE(batch.frames[i].index, qint64(i));

        // A file that is no video ends at once, with nothing found.
        CVideoTrackingWorker none(dir.filePath(QStringLiteral("none.avi")), templ);
        none.start();
        QVERIFY(none.wait(60000));
        const CTrackingBatch nothing = none.TakeResults();
        QVERIFY(nothing.finished);
        QVERIFY(nothing.frames.isEmpty());
    }
};

QTEST_MAIN(VideoTrackingTest)
#include "tst_video_tracking.moc"
