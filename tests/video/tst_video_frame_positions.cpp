// Where a video-analysis window's slider, clock and frame steps put a video's
// frames: the values worked by hand from the frame count, the frame rate and
// the player's duration (slider of 200 steps, as the window's).

#include "video/VideoTimeline.h"

#include <QTest>

// Feeds CVideoTimeline frame counts, rates and durations and compares its slider values, frames,
// times and clock text with fixed expectations. The table tests build a fresh timeline of 200
// steps for each row and call Open before asking anything, so no state passes from row to row. A
// count, rate or duration of 0 stands for unknown, and rows with 0 check the fallback answers.
class VideoFramePositionsTest : public QObject
{
    Q_OBJECT

private slots:
    // The last frame's index is the count less one, so the scale is frame / (frames - 1) x 200:
    // frame 50 of 101 gives 50 / 100 x 200 = 100. One frame would make that divisor 0 and no
    // frames would make it -1; both rows expect 0 instead.
    void theSliderSpansFirstToLastFrame_data()
    {
        QTest::addColumn<qint64>("frames");
        QTest::addColumn<qint64>("frame");
        QTest::addColumn<int>("value");
        QTest::newRow("first") << qint64(101) << qint64(0) << 0;
        QTest::newRow("middle") << qint64(101) << qint64(50) << 100;
        QTest::newRow("last") << qint64(101) << qint64(100) << 200;
        QTest::newRow("cut towards zero") << qint64(4) << qint64(1) << 66; // 1/3 of 200
        QTest::newRow("one frame") << qint64(1) << qint64(0) << 0;
        QTest::newRow("no frames") << qint64(0) << qint64(5) << 0;
    }
    void theSliderSpansFirstToLastFrame()
    {
        QFETCH(qint64, frames);
        QFETCH(qint64, frame);
        QFETCH(int, value);
        CVideoTimeline timeline(200);
        timeline.Open(frames, 25, 4000);
        QCOMPARE(timeline.SliderValue(frame), value);
    }

    // The middle row pins the rounding: half of the last index 99 is 49.5, yet frame 50 is
    // expected, so simply cutting that value would fail. The time is a plain share of the
    // duration, 100 / 200 x 4000 = 2000 ms.
    void theSliderReachesFramesAndTime_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<qint64>("frame");
        QTest::addColumn<qint64>("ms");
        QTest::newRow("start") << 0 << qint64(0) << qint64(0);
        QTest::newRow("middle") << 100 << qint64(50) << qint64(2000);
        // The end is the last frame, never one past it.
        QTest::newRow("end") << 200 << qint64(99) << qint64(4000);
    }
    void theSliderReachesFramesAndTime()
    {
        QFETCH(int, value);
        QFETCH(qint64, frame);
        QFETCH(qint64, ms);
        CVideoTimeline timeline(200);
        timeline.Open(100, 25, 4000);
        QVERIFY(timeline.Seekable());
        QCOMPARE(timeline.FrameAtSlider(value), frame);
        QCOMPARE(timeline.MsAtSlider(value), ms);
    }

    // A known frame count and rate are not enough to seek: MsAtSlider needs the duration, which
    // may come after Open through SetDuration.
    void theSliderWaitsForTheDuration()
    {
        CVideoTimeline timeline(200);
        timeline.Open(100, 25, 0);
        QVERIFY(!timeline.Seekable());
        timeline.SetDuration(4000);
        QVERIFY(timeline.Seekable());
    }

    // -1 means there is no frame to step to, which keeps it apart from 0, a real target when
    // stepping back from frame 1. With an unknown count both directions give -1, even back from
    // frame 5.
    void stepsStayInsideTheVideo_data()
    {
        QTest::addColumn<qint64>("frames");
        QTest::addColumn<qint64>("shown");
        QTest::addColumn<qint64>("forward");
        QTest::addColumn<qint64>("back");
        // One frame each way.
        QTest::newRow("middle") << qint64(10) << qint64(5) << qint64(6) << qint64(4);
        QTest::newRow("second") << qint64(10) << qint64(1) << qint64(2) << qint64(0);
        QTest::newRow("first") << qint64(10) << qint64(0) << qint64(1) << qint64(-1);
        QTest::newRow("last") << qint64(10) << qint64(9) << qint64(-1) << qint64(8);
        QTest::newRow("unknown count") << qint64(0) << qint64(5) << qint64(-1) << qint64(-1);
    }
    void stepsStayInsideTheVideo()
    {
        QFETCH(qint64, frames);
        QFETCH(qint64, shown);
        QFETCH(qint64, forward);
        QFETCH(qint64, back);
        CVideoTimeline timeline(200);
        timeline.Open(frames, 25, 400);
        QCOMPARE(timeline.StepForward(shown), forward);
        QCOMPARE(timeline.StepBack(shown), back);
    }

    // By the rate, 1525 / 25 = 61 seconds. By the duration, 50 / 100 x 200000 = 100000 ms, or
    // 1:40; the share is taken of the count, as dividing by the last index 99 would give 1:41.
    void theClockShowsTheFramesOwnTime_data()
    {
        QTest::addColumn<double>("fps");
        QTest::addColumn<qint64>("frames");
        QTest::addColumn<qint64>("durationMs");
        QTest::addColumn<qint64>("frame");
        QTest::addColumn<QString>("text");
        QTest::newRow("by the rate") << 25.0 << qint64(10000) << qint64(0) << qint64(1525) << "00:01:01";
        // Without a rate the frame's share of the duration.
        QTest::newRow("by the duration") << 0.0 << qint64(100) << qint64(200000) << qint64(50) << "00:01:40";
        QTest::newRow("nothing known") << 0.0 << qint64(0) << qint64(0) << qint64(50) << "00:00:00";
    }
    void theClockShowsTheFramesOwnTime()
    {
        QFETCH(double, fps);
        QFETCH(qint64, frames);
        QFETCH(qint64, durationMs);
        QFETCH(qint64, frame);
        QFETCH(QString, text);
        CVideoTimeline timeline(200);
        timeline.Open(frames, fps, durationMs);
        QCOMPARE(timeline.ClockText(frame), text);
    }

    // Before Open the count is unknown and frame 1000 is let through. Once ten frames are known,
    // the valid indexes are 0 to 9.
    void onlyFramesOfTheVideoAreShown()
    {
        CVideoTimeline timeline(200);
        QVERIFY(timeline.Holds(1000)); // count unknown
        timeline.Open(10, 25, 400);
        QVERIFY(timeline.Holds(9));
        QVERIFY(!timeline.Holds(10));
    }
};

QTEST_APPLESS_MAIN(VideoFramePositionsTest)
#include "tst_video_frame_positions.moc"
