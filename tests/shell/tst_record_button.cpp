// The record button of video capture: its idle picture, its capture animation,
// and the square that takes clicks, also before it is set up.

#include "ButtonPictures.h"
#include "images/VelmoImages.h"
#include "shell/CustomRecordButton.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {
const QSize Square(CustomRecordButton::Side, CustomRecordButton::Side);
const QString Folder = QStringLiteral(":/images/VideoCaptureButton/");
} // namespace

class RecordButtonTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { InitVelmoImages(); }

    void idleShowsTheIdlePictureOverTheWholeSquare()
    {
        CustomRecordButton button;
        button.init();
        QCOMPARE(button.size(), Square);
        const QImage shown = Rendered(button, Square);
        QCOMPARE(shown, Expected(Folder + "CaptureVideo_normal3.png", Square));
        QVERIFY(qAlpha(shown.pixel(26, 2)) > 0); // the disc reaches the edges
    }

    void captureCyclesThroughThirtyFrames()
    {
        CustomRecordButton button;
        button.init();
        button.Play();
        QVERIFY(button.isPlaying());
        QCOMPARE(button.FrameIndex(), 1);
        QCOMPARE(Rendered(button, Square), Expected(Folder + "Sampling_Capture0001.png", Square));
        QVector<int> seen;
        for (int tick = 0; tick < 31; ++tick) {
            button.updateIcon();
            seen << button.FrameIndex();
        }
        QCOMPARE(seen[28], 30);
        QCOMPARE(seen[29], 1); // the idle picture is never part of the cycle
        QCOMPARE(seen[30], 2);
        // Frame 17 is the last odd one below 35, frame 18 the first above it;
        // the last two are 58 and 61.
        const QPair<int, QString> frames[] = {{17, "Sampling_Capture0033.png"}, {18, "Sampling_Capture0037.png"},
            {29, "Sampling_Capture0058.png"}, {30, "Sampling_Capture0061.png"}};
        for (const auto& frame : frames) {
            button.Play();
            while (button.FrameIndex() != frame.first)
                button.updateIcon();
            QCOMPARE(Rendered(button, Square), Expected(Folder + frame.second, Square));
        }
    }

    void stopShowsTheIdlePictureAndStopsTheTimer()
    {
        CustomRecordButton button;
        button.init();
        auto* timer = button.findChild<QTimer*>();
        button.Play();
        QCOMPARE(timer->interval(), CustomRecordButton::AnimationIntervalMs);
        QTRY_VERIFY(button.FrameIndex() > 1);
        button.Stop();
        QVERIFY(!timer->isActive());
        QCOMPARE(button.FrameIndex(), 0);
        button.stopPlay(); // idle already: nothing happens
        QVERIFY(!button.isPlaying());
        QCOMPARE(Rendered(button, Square), Expected(Folder + "CaptureVideo_normal3.png", Square));
    }

    void clicksOnTheOutermostPixelsAreNoHits_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("counts");
        QTest::newRow("left column") << QPoint(0, 26) << false;
        QTest::newRow("bottom row") << QPoint(26, 51) << false;
        QTest::newRow("centre") << QPoint(26, 26) << true;
        QTest::newRow("inside the corner") << QPoint(1, 1) << true;
    }
    void clicksOnTheOutermostPixelsAreNoHits()
    {
        QFETCH(QPoint, at);
        QFETCH(bool, counts);
        CustomRecordButton button;
        button.init();
        QSignalSpy clicked(&button, &QPushButton::clicked);
        QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(clicked.count(), counts ? 1 : 0);
    }

    void aDoubleClickIsOneClick()
    {
        CustomRecordButton button;
        button.init();
        QSignalSpy clicked(&button, &QPushButton::clicked);
        DoubleClick(&button, QPoint(26, 26));
        QCOMPARE(clicked.count(), 1);
    }

    // Painting or clicking a button nobody has set up must not touch a
    // rectangle it does not have yet.
    void beforeInitItPaintsNothingAndTakesNoClicks()
    {
        CustomRecordButton button;
        button.resize(Square);
        QVERIFY(IsBlank(Rendered(button, Square)));
        QSignalSpy clicked(&button, &QPushButton::clicked);
        QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(26, 26));
        QCOMPARE(clicked.count(), 0);
        button.Play();
        button.updateIcon();
        QVERIFY(IsBlank(Rendered(button, Square)));
    }
};

QTEST_MAIN(RecordButtonTest)
#include "tst_record_button.moc"
