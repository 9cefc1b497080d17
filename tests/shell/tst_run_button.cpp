// The run button: its pictures, its animation, the square that takes clicks,
// and the manual-sample button beside it.

#include "ButtonPictures.h"
#include "images/VelmoImages.h"
#include "shell/CustomRunButton.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Drives a CustomRunButton directly and compares what it draws with the picture files expected for
// its state. Most tests build a fresh Button, put it in a state through calls such as Play,
// updateIcon or SetCurrentRunMode, then check the frame index, the timer or the rendered image.
// FramePicture is the link between the two sides, turning a frame index into the file that should
// be on screen. Mouse tests send clicks to the widget and count the signals that come out. No
// button is shared, so the tests don't depend on each other's state.
const QString NormalFolder = QStringLiteral(":/images/RunButton/normal-sampling/");
const QString TimingFolder = QStringLiteral(":/images/RunButton/timing/");
const QSize Square(CustomRunButton::Side, CustomRunButton::Side);

// File numbers run two behind the frame index: frame 3 is 64_sampling0001.png and frame 63 is
// 64_sampling0061.png. Any mode other than 0 takes the timing pictures.
QString FramePicture(int mode, int frame)
{
    return mode == 0 ? NormalFolder + QString::asprintf("64_sampling%04d.png", frame - 2)
                     : TimingFolder + QString::asprintf("64_measuring%04d.png", frame - 2);
}

} // namespace

class RunButtonTest : public QObject
{
    Q_OBJECT

    struct Button {
        // Leaves the button initialised and idle, with the manual button present but hidden, so
        // the widget is only as wide as the square.
        Button()
        {
            button.init();
            button.AddManualButton();
            button.ShowManualButton(false);
        }
        QImage Shown() { return Rendered(button, Square); }
        CustomRunButton button;
    };

private slots:
    void initTestCase() { InitVelmoImages(); }

    void everyPictureOfTheTableIsCompiledIn()
    {
        // Collects every absent picture before failing, so that one run names them all. A QImage
        // that cannot be loaded is null.
        QStringList missing;
        QStringList files {NormalFolder + "sampling_auto.png", TimingFolder + "sampling_event.png",
            ":/images/RunButton/triggerWait.png", ":/images/RunButton/stop.png"};
        for (int frame = CustomRunButton::FirstAnimationFrame; frame < CustomRunButton::Rows; ++frame)
            files << FramePicture(0, frame) << FramePicture(1, frame);
        for (const char* state : {"normal", "press", "rollover", "disabled"})
            files << QStringLiteral(":/images/RunButton/ManualSampling_%1.png").arg(QLatin1String(state));
        for (const QString& file : files)
            if (QImage(file).isNull())
                missing << file;
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
        QCOMPARE(QImage(FramePicture(0, 3)).size(), Square);
    }

    void idleShowsThePictureOfTheRunMode()
    {
        Button b;
        QCOMPARE(b.button.FrameIndex(), int(CustomRunButton::IdleFrame));
        QVERIFY(!b.button.isPlaying());
        QCOMPARE(b.Shown(), Expected(NormalFolder + "sampling_auto.png", Square));
        b.button.SetCurrentRunMode(1);
        QCOMPARE(b.Shown(), Expected(TimingFolder + "sampling_event.png", Square));
    }

    void theAnimationLoopsOverItsSixtyOneFrames()
    {
        Button b;
        b.button.Play();
        QVERIFY(b.button.isPlaying());
        QCOMPARE(b.button.FrameIndex(), int(CustomRunButton::FirstAnimationFrame));
        QVector<int> seen;
        // Ticks are made by hand: the loop runs no events, so the timer started by Play adds none
        // of its own. The first tick goes from 3 to 4, and the 60th, seen[59], reaches 63.
        for (int tick = 0; tick < 61; ++tick) {
            b.button.updateIcon();
            seen << b.button.FrameIndex();
        }
        QCOMPARE(seen.first(), 4);
        QCOMPARE(seen[59], 63);
        QCOMPARE(seen.last(), 3); // back at the first frame after 61 ticks, never at 0, 1 or 2
        QCOMPARE(*std::min_element(seen.begin(), seen.end()), 3);
        QCOMPARE(b.Shown(), Expected(FramePicture(0, 3), Square));
        b.button.updateIcon();
        QCOMPARE(b.Shown(), Expected(FramePicture(0, 4), Square));
    }

    void theAnimationRunsOnItsTimer()
    {
        Button b;
        auto* timer = b.button.findChild<QTimer*>();
        QVERIFY(timer);
        b.button.Play();
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), CustomRunButton::AnimationIntervalMs);
        // QTRY_VERIFY runs the event loop while it waits, which lets the timer fire; here nothing
        // calls updateIcon by hand.
        QTRY_VERIFY(b.button.FrameIndex() > CustomRunButton::FirstAnimationFrame);
        b.button.Stop();
        QVERIFY(!timer->isActive());
        QCOMPARE(b.button.FrameIndex(), int(CustomRunButton::IdleFrame));
        QVERIFY(!b.button.isPlaying());
    }

    void switchingTheRunModeMidRunKeepsTheFrame()
    {
        Button b;
        b.button.Play();
        // Ten ticks from frame 3 lead to 13, whose timing picture is 64_measuring0011.png.
        for (int i = 0; i < 10; ++i)
            b.button.updateIcon();
        b.button.SetCurrentRunMode(1);
        QCOMPARE(b.button.FrameIndex(), 13);
        QCOMPARE(b.Shown(), Expected(FramePicture(1, 13), Square));
    }

    void aTriggerWaitPlaysWithoutAnimation()
    {
        Button b;
        auto* timer = b.button.findChild<QTimer*>();
        b.button.DelayPlay(0);
        QVERIFY(b.button.isPlaying());
        QCOMPARE(b.button.FrameIndex(), int(CustomRunButton::TriggerWaitFrame));
        // Playing and animating are separate states: isPlaying is true here although the timer
        // stands still.
        QVERIFY(!timer->isActive());
        QCOMPARE(b.Shown(), Expected(":/images/RunButton/triggerWait.png", Square));
        b.button.stopPlay();
        QVERIFY(!b.button.isPlaying());
        QCOMPARE(b.button.FrameIndex(), int(CustomRunButton::IdleFrame));
    }

    void aDisabledButtonShowsTheDisabledFormOfItsPicture()
    {
        Button b;
        b.button.Play();
        b.button.setEnabled(false);
        QCOMPARE(b.Shown(), Expected(QIcon(FramePicture(0, 3)), Square, QIcon::Disabled));
        // Makes sure the disabled form really differs from the normal picture; otherwise the
        // comparison above could not tell the two apart.
        QVERIFY(b.Shown() != Expected(FramePicture(0, 3), Square));
    }

    void clicksCountOnlyStrictlyInsideTheSquare_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("counts");
        // The square covers 0 to 59 both ways, so its outermost pixels belong to the widget and
        // still must not count. Coordinates 1 to 58 do.
        QTest::newRow("left edge") << QPoint(0, 30) << false;
        QTest::newRow("top edge") << QPoint(30, 0) << false;
        QTest::newRow("right edge") << QPoint(59, 30) << false;
        QTest::newRow("bottom edge") << QPoint(30, 59) << false;
        QTest::newRow("just inside the top left") << QPoint(1, 1) << true;
        QTest::newRow("just inside the bottom right") << QPoint(58, 58) << true;
        QTest::newRow("right of the square, above the manual button") << QPoint(80, 5) << false;
    }
    void clicksCountOnlyStrictlyInsideTheSquare()
    {
        QFETCH(QPoint, at);
        QFETCH(bool, counts);
        Button b;
        // Widens the widget, so that the point (80, 5) lies on it, above the manual button's top
        // at 12, and is refused for being outside the square.
        b.button.ShowManualButton(true);
        QSignalSpy released(&b.button, &QPushButton::released);
        QTest::mouseClick(&b.button, Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(released.count(), counts ? 1 : 0);
    }

    void aDoubleClickIsOnePress()
    {
        Button b;
        QSignalSpy clicked(&b.button, &QPushButton::clicked);
        // By default Qt handles the double-click event as another press, which would give a plain
        // push button a second click.
        DoubleClick(&b.button, QPoint(30, 30));
        QCOMPARE(clicked.count(), 1);
    }

    void theManualSampleButtonSitsBesideTheSquare()
    {
        Button b;
        QPushButton* manual = b.button.ManualButton();
        QVERIFY(manual);
        QCOMPARE(manual->geometry(), QRect(60, 12, 42, 42));
        // isHidden tells the manual button's own state; isVisible would also be false merely
        // because its parent is not shown.
        QVERIFY(manual->isHidden());
        QCOMPARE(b.button.width(), 60);

        b.button.ShowManualButton(true);
        QVERIFY(!manual->isHidden());
        QCOMPARE(b.button.width(), CustomRunButton::WidthWithManualButton);
        QCOMPARE(b.button.minimumWidth(), CustomRunButton::WidthWithManualButton);

        // Event-based timing has no manual samples.
        b.button.SetCurrentRunMode(1);
        // The mode alone hides it: the last call to ShowManualButton still asked for it to be
        // shown.
        QVERIFY(manual->isHidden());
        b.button.ShowManualButton(false);
        QCOMPARE(b.button.width(), 60);
    }

    void nothingIsPaintedOrHitBeforeInit()
    {
        // Made without the Button helper, whose constructor calls init. Resizing it to the square
        // puts the click at (30, 30) well inside, so only the absent init can explain the silence.
        CustomRunButton button;
        button.resize(Square);
        QVERIFY(IsBlank(Rendered(button, Square)));
        QSignalSpy released(&button, &QPushButton::released);
        QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
        QCOMPARE(released.count(), 0);
    }
};

// The moc include that follows has to stay, because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_MAIN(RunButtonTest)
#include "tst_run_button.moc"
