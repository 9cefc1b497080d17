// The video-analysis window in a stand-in area, on videos generated here: its
// tool bars and the rules that enable them, opening a video (frame 0 shown and
// the window fitted to it), frame steps and slider moves that land on the right
// frame of the moving square, playback (and a stream the media back end
// breaks off), tracking (one sample per frame at the video's frame time, on
// the square's known path), and the layout left to right and right to left.

#include "GeneratedVideo.h"
#include "HubSpy.h"
#include "Pictures.h"
#include "PrivateConfig.h"
#include "ScriptedPrompts.h"
#include "StandInArea.h"
#include "core/TestStore.h"

#include "core/GlobalConstants.h"
#include "core/SeriesCalculus.h"
#include "video/VideoAnalysisWindow.h"
#include "video/VideoGeometry.h"
#include "video/VideoImageLabel.h"
#include "video/VideoSurfacePlayer.h"
#include "windowbase/MultiAction.h"
#include "windowbase/MultiLanguage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

namespace {

using Entry = CVideoAnalysisControls::Entry;
using Bar = CVideoAnalysisControls::Bar;

struct WorkspaceFiles : IWorkspaceFiles {
    QString written;
    QString read;
    QString WorkspaceBeingWritten() const override { return written; }
    QString WorkspaceBeingRead() const override { return read; }
};

struct AnalysisFixture {
    TestStore data;
    WorkspaceFiles files;
    CScriptedPrompts prompts;
    CStandInArea area {data.hub, QSize(1200, 900)};
    CVideoAnlysisWindow* window = nullptr;
    QTemporaryDir dir;
    GeneratedVideo video;

    // The checks after opening wait long: a loaded machine's player may take
    // seconds to report the video, and no test here is about that check.
    explicit AnalysisFixture(CVideoAnalysisTimings timings = {60000, 60000, 1000})
    {
        window
            = area.Show(new CVideoAnlysisWindow(CVideoAnalysisWindowParts {area, data.store, prompts, files, timings}));
        area.show();
    }
    // Opens the generated video through the Open button and waits for its first frame.
    bool Open(const QString& name = QStringLiteral("square.avi"))
    {
        const QString path = dir.filePath(name);
        if (!video.Write(path))
            return false;
        prompts.fileNames.enqueue(path);
        window->Controls().Action(Entry::Open)->trigger();
        return WaitFor([&] {
            return !window->Picture().Frame().isNull()
                && window->Playback().Phase() == CVideoAnalysisPlayback::PhaseStopped
                && window->Playback().Timeline().DurationMs() > 0
                && window->Playback().Player()->state() == QMediaPlayer::StoppedState;
        });
    }
    static bool WaitFor(const std::function<bool()>& condition, int ms = 60000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!condition()) {
            if (timer.elapsed() > ms)
                return false;
            QTest::qWait(10);
        }
        return true;
    }
    // Window coordinates of a video pixel.
    QPoint At(QPoint video) const { return window->Picture().PictureToWindow(window->PointToVideoView(video)); }
    // A drag with the Set Object tool from one video pixel to another (the
    // rectangle's far corner runs one pointer step ahead of the last move).
    void SelectObject(QPoint from, QPoint to)
    {
        window->Axis().ToggleMode(CVideoAxisEditor::EditObject);
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, At(from));
        QMouseEvent near(QEvent::MouseMove, At(to) - QPoint(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &near);
        QMouseEvent last(QEvent::MouseMove, At(to), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &last);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, At(to));
        window->Axis().ToggleMode(CVideoAxisEditor::EditObject);
    }
    // Whether the picture shown draws the axis's yellow within a pixel of the
    // video pixel (the background and the square are grey, the axis line one
    // pixel wide and smoothed over two rows).
    bool AxisShownAt(QPoint video) const
    {
        const QImage shown = window->Picture().Label()->pixmap(Qt::ReturnByValue).toImage();
        const QPoint p = window->PointToVideoView(video);
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint q = p + QPoint(dx, dy);
                if (!shown.rect().contains(q))
                    continue;
                const QColor c = shown.pixelColor(q);
                if (c.red() > 100 && c.green() > 100 && c.blue() < 60)
                    return true;
            }
        }
        return false;
    }
    CDataBranch* Series(int key) const { return data.store.GetDataBranch(key); }
    // Left edge of the light square in the frame shown, or -1.
    int SquareX() const
    {
        const QImage& frame = window->Picture().Frame();
        const int row = video.y + video.square / 2;
        for (int x = 0; x < frame.width(); ++x)
            if (qGray(frame.pixel(x, row)) > 128)
                return x;
        return -1;
    }
};

} // namespace

class VideoAnalysisWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }

    void withoutAVideoOnlyOpeningIsOffered()
    {
        AnalysisFixture f;
        CVideoAnlysisWindow* w = f.window;
        QCOMPARE(w->windowTitle(), QStringLiteral("Video"));
        QCOMPARE(w->Axis().Origin(), QPoint(30, 400));
        QCOMPARE(w->Axis().Angle(), 0.0);
        QCOMPARE(w->Controls().ToolBar(Bar::Playback)->actions(),
            (QList<QAction*> {w->Controls().Action(Entry::Open), w->Controls().Action(Entry::Play),
                w->Controls().Action(Entry::PrevFrame)}));
        QCOMPARE(w->Controls().ToolBar(Bar::Tracking)->actions().mid(1),
            (QList<QAction*> {w->Controls().Action(Entry::ShowAxes), w->Controls().Action(Entry::TrackMode),
                w->Controls().Action(Entry::SetObject)}));
        QCOMPARE(
            w->Controls().ToolBar(Bar::NextFrame)->actions(), QList<QAction*> {w->Controls().Action(Entry::NextFrame)});
        QCOMPARE(
            w->Controls().ToolBar(Bar::StartTrack)->actions(), QList<QAction*> {w->Controls().Action(Entry::Track)});
        QCOMPARE(w->Controls().PositionSlider()->maximum(), 200);
        QCOMPARE(w->Controls().TimeLabel()->text(), QStringLiteral("00:00:00"));
        w->UpdateButtons();
        QVERIFY(w->Controls().Action(Entry::Open)->isEnabled());
        for (QAction* a : {w->Controls().Action(Entry::Play), w->Controls().Action(Entry::PrevFrame),
                 w->Controls().Action(Entry::NextFrame), w->Controls().Action(Entry::MoveAxis),
                 w->Controls().Action(Entry::SetAxisAngle), w->Controls().Action(Entry::SetObject),
                 w->Controls().Action(Entry::Track)})
            QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
        QVERIFY(!w->Controls().PositionSlider()->isEnabled());
        QVERIFY(w->Controls().Action(Entry::TrackMode)->isChecked()); // automatic
        QVERIFY(w->Controls().Action(Entry::ShowAxes)->isChecked());
        // Nothing to step or seek: no frame count to divide by.
        w->AdvanceFrame();
        w->BackFrame();
        w->OnSliderChanged();
        w->SetSliderPosByFrame(5);
        QCOMPARE(w->Playback().Surface()->frameIndex, qint64(0));
    }

    void aVideoOpensOnItsFirstFrameWithTheWindowFittedToIt()
    {
        AnalysisFixture f;
        QVERIFY(f.Open());
        CVideoAnlysisWindow* w = f.window;
        QCOMPARE(f.prompts.fileCaptions, QStringList {QStringLiteral("Open Video File")});
        QCOMPARE(f.prompts.fileFilters, QStringList {QStringLiteral("Video Files (*.mpg *.mp4 *.avi *.wmv *.mov)")});
        QVERIFY(f.prompts.fileStarts.first().endsWith(QStringLiteral("Pradoval/Videos")));
        QCOMPARE(w->Playback().Timeline().FrameCount(), qint64(f.video.frames));
        QCOMPARE(w->Playback().Timeline().FramesPerSecond(), f.video.fps);
        QCOMPARE(w->Picture().Frame().size(), QSize(f.video.width, f.video.height));
        QCOMPARE(f.SquareX(), f.video.SquareX(0));
        QCOMPARE(w->Playback().Surface()->frameIndex, qint64(0));
        // Fitted: the video area keeps the frame's aspect ratio; the axis starts low left.
        const QMargins m = w->contentsMargins();
        QCOMPARE(w->width(),
            int(double(w->height() - 80 - m.top() - m.bottom()) * f.video.width / f.video.height + m.left()
                + m.right()));
        QCOMPARE(w->Axis().Origin(), QPoint(30, int(0.8 * f.video.height)));
        QVERIFY(!w->Picture().Label()->pixmap(Qt::ReturnByValue).isNull());

        w->UpdateButtons();
        for (QAction* a : {w->Controls().Action(Entry::Open), w->Controls().Action(Entry::Play),
                 w->Controls().Action(Entry::PrevFrame), w->Controls().Action(Entry::NextFrame),
                 w->Controls().Action(Entry::MoveAxis), w->Controls().Action(Entry::SetAxisAngle),
                 w->Controls().Action(Entry::SetObject), w->Controls().Action(Entry::TrackMode)})
            QVERIFY2(a->isEnabled(), qPrintable(a->text()));
        QVERIFY(!w->Controls().Action(Entry::Track)->isEnabled()); // no object chosen yet
        QVERIFY(w->Controls().PositionSlider()->isEnabled());
        // In manual mode tracking needs no object, and Set Object is off.
        w->Controls().Action(Entry::TrackMode)->trigger();
        QCOMPARE(w->Tracking().Mode(), 1);
        w->UpdateButtons();
        QVERIFY(w->Controls().Action(Entry::Track)->isEnabled());
        QVERIFY(!w->Controls().Action(Entry::SetObject)->isEnabled());
        // ... but not while a logger run is under way.
        emit f.data.hub.LoggerStartedRun();
        w->UpdateButtons();
        QVERIFY(!w->Controls().Action(Entry::Track)->isEnabled());
    }

    // The window keeps its size for a second video of the same shape, so no
    // resize draws the picture again after the axis is placed for it.
    void aSecondVideoShowsTheAxisItIsTrackedWith()
    {
        AnalysisFixture f;
        QVERIFY(f.Open());
        CVideoAnlysisWindow* w = f.window;
        const QPoint moved(100, 20);
        w->Axis().SetAxis(moved, 0);
        w->updateVideoDisplay();
        const QPoint onMovedLine = moved + QPoint(30, 0);
        QVERIFY(f.AxisShownAt(onMovedLine));

        QVERIFY(f.Open(QStringLiteral("second.avi")));
        const QPoint placed(30, int(0.8 * f.video.height));
        QCOMPARE(w->Axis().Origin(), placed);
        QVERIFY(f.AxisShownAt(placed + QPoint(100, 0)));
        QVERIFY(!f.AxisShownAt(onMovedLine));
    }

    void theFirstPictureIsFrameZeroAndStays_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("avi") << QStringLiteral("square.avi");
        QTest::newRow("mp4") << QStringLiteral("square.mp4");
    }
    void theFirstPictureIsFrameZeroAndStays()
    {
        QFETCH(QString, name);
        AnalysisFixture f;
        if (name.endsWith(QLatin1String(".mp4")) && !f.video.Write(f.dir.filePath(name)))
            QSKIP("this machine writes no .mp4");
        QVERIFY(f.Open(name));
        CVideoAnlysisWindow* w = f.window;
        // The player that showed it could play the video is not heard of again:
        // over the time of ten frames the picture stays frame 0.
        QSignalSpy played(w->Playback().Surface(), &CVideoSurface_Player::frameArived);
        QElapsedTimer watch;
        watch.start();
        while (watch.elapsed() < 10 * 1000 / f.video.fps) {
            QTest::qWait(20);
            QCOMPARE(f.SquareX(), f.video.SquareX(0));
        }
        QCOMPARE(w->Playback().Surface()->frameIndex, qint64(0));
        QCOMPARE(w->Controls().PositionSlider()->value(), 0);
        QCOMPARE(w->Controls().TimeLabel()->text(), QStringLiteral("00:00:00"));
        // The next frame is frame 1.
        w->Controls().Action(Entry::NextFrame)->trigger();
        QCOMPARE(f.SquareX(), f.video.SquareX(1));
    }

    void namesWithIllegalCharactersAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"a#b.avi", "50%.avi", "x^2.avi", "back`tick.avi"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void namesWithIllegalCharactersAreRefused()
    {
        QFETCH(QString, name);
        AnalysisFixture f;
        const QString path = f.dir.filePath(name);
        QVERIFY(f.video.Write(path));
        f.prompts.fileNames.enqueue(path);
        f.window->Controls().Action(Entry::Open)->trigger();
        QCOMPARE(f.prompts.texts(),
            QStringList {QStringLiteral("The name of the file you are trying to open includes illegal characters. "
                                        "Please rename file and try again.")});
        QVERIFY(f.window->Source().Path().isEmpty());
        QVERIFY(f.window->Playback().Player()->media().isNull());
    }

    void whatIsNoVideoIsReported()
    {
        AnalysisFixture f;
        const QString path = f.dir.filePath(QStringLiteral("notes.avi"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a video");
        file.close();
        f.prompts.fileNames.enqueue(path);
        f.window->Controls().Action(Entry::Open)->trigger();
        QCOMPARE(f.prompts.texts(), QStringList {QStringLiteral("Loading video file failed...")});
        QVERIFY(f.window->Playback().Player()->media().isNull());
        QVERIFY(!f.window->LoadVideoFile(f.dir.filePath(QStringLiteral("gone.avi"))));
        QCOMPARE(f.prompts.texts().last(), QStringLiteral("Video file not found."));

        // The check after opening: no video, no duration.
        f.window->onCheckVideoAvailable();
        QCOMPARE(f.prompts.titles().last(), QStringLiteral("Video Analysis"));
        QCOMPARE(f.prompts.texts().last(),
            QStringLiteral("Loading video file failed. Please install proper codecs for this video file.(%1)")
                .arg(int(f.window->Playback().Player()->error())));
    }

    void framesStepForwardAndBackOnTheSquaresPath()
    {
        AnalysisFixture f;
        QVERIFY(f.Open());
        CVideoAnlysisWindow* w = f.window;
        // Each step shows its frame at once, read from the file.
        for (int n = 1; n <= 3; ++n) {
            w->Controls().Action(Entry::NextFrame)->trigger();
            QCOMPARE(w->Playback().Surface()->frameIndex, qint64(n));
            QCOMPARE(f.SquareX(), f.video.SquareX(n));
        }
        // Back goes one frame, as forward does, down to the first.
        for (int n = 2; n >= 0; --n) {
            w->Controls().Action(Entry::PrevFrame)->trigger();
            QCOMPARE(w->Playback().Surface()->frameIndex, qint64(n));
            QCOMPARE(f.SquareX(), f.video.SquareX(n));
        }
        w->Controls().Action(Entry::PrevFrame)->trigger(); // frame 0: nothing before it to go to
        QCOMPARE(w->Playback().Surface()->frameIndex, qint64(0));
        QCOMPARE(f.SquareX(), f.video.SquareX(0));
        // At the last frame there is no next one.
        w->Playback().Surface()->frameIndex = f.video.frames - 1;
        w->Controls().Action(Entry::NextFrame)->trigger();
        QCOMPARE(w->Playback().Surface()->frameIndex, qint64(f.video.frames - 1));
        QVERIFY(w->Playback().Phase() != CVideoAnalysisPlayback::PhasePlaying);
    }

    void theSliderMovesToItsFrame_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("frame");
        QTest::addColumn<QString>("clock"); // 25 frames a second
        QTest::newRow("half way") << 100 << 25 << "00:00:01";
        QTest::newRow("a quarter") << 50 << 12 << "00:00:00";
        QTest::newRow("the end is the last frame") << 200 << 49 << "00:00:01";
    }
    void theSliderMovesToItsFrame()
    {
        QFETCH(int, value);
        QFETCH(int, frame);
        QFETCH(QString, clock);
        AnalysisFixture f;
        QVERIFY(f.Open());
        CVideoAnlysisWindow* w = f.window;
        w->Controls().PositionSlider()->setValue(value);
        w->OnSliderChanged();
        QCOMPARE(w->Playback().Surface()->frameIndex, qint64(frame));
        QCOMPARE(f.SquareX(), f.video.SquareX(frame));
        QCOMPARE(w->Controls().TimeLabel()->text(), clock);
        QVERIFY(w->Playback().Phase() != CVideoAnalysisPlayback::PhasePlaying);
        // Released on the frame shown: nothing moves.
        const qint64 position = w->Playback().Player()->position();
        w->OnSliderChanged();
        QCOMPARE(w->Playback().Surface()->frameIndex, qint64(frame));
        QCOMPARE(w->Playback().Player()->position(), position);
    }

    void playStartsFromTheBeginningAndAgainStops()
    {
        AnalysisFixture f;
        QVERIFY(f.Open());
        CVideoAnlysisWindow* w = f.window;
        CDataFolder* run = f.data.store.CreateDataFolder();
        w->Source().SetRunKey(run->Key());
        HubSpy started(&f.data.hub, &CPradovalSignals::VideoPlaybackStart);
        HubSpy stopped(&f.data.hub, &CPradovalSignals::VideoPlaybackStop);
        w->Playback().Surface()->frameIndex = 7;
        w->Controls().Action(Entry::Play)->trigger();
        QCOMPARE(w->Playback().Phase(), int(CVideoAnalysisPlayback::PhasePlaying));
        QCOMPARE(started.size(), 1);
        QCOMPARE(started.at(0).at(0).toInt(), run->Key());
        QCOMPARE(w->Playback().Surface()->frameIndex, qint64(0));
        w->UpdateButtons();
        QVERIFY(w->Controls().Action(Entry::Play)->isChecked());
        for (QAction* a : {w->Controls().Action(Entry::MoveAxis), w->Controls().Action(Entry::SetAxisAngle),
                 w->Controls().Action(Entry::SetObject), w->Controls().Action(Entry::TrackMode)})
            QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
        QVERIFY(w->Controls().Action(Entry::Open)->isEnabled());
        // The slider follows the frames while it plays. On a loaded machine the
        // back end may break its stream off (a frame not taken within its
        // 300 ms): the window is at rest at once, and Play plays again, as
        // the user would press it. The wait ends there, by the clock.
        QSignalSpy broken(w->Playback().Player(), QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error));
        const auto moved = [&] { return w->Controls().PositionSlider()->value() > 0; };
        for (int played = 1; !moved(); ++played) {
            QVERIFY(f.WaitFor([&] { return moved() || !broken.isEmpty(); }));
            if (moved())
                break;
            QVERIFY2(played < 3, qPrintable(w->Playback().Player()->errorString()));
            QCOMPARE(w->Playback().Phase(), int(CVideoAnalysisPlayback::PhaseStopped));
            broken.clear();
            w->Controls().Action(Entry::Play)->trigger();
            QCOMPARE(w->Playback().Phase(), int(CVideoAnalysisPlayback::PhasePlaying));
        }
        w->Controls().Action(Entry::Play)->trigger();
        QCOMPARE(w->Playback().Phase(), int(CVideoAnalysisPlayback::PhaseStopped));
        QVERIFY(stopped.size() >= 1);
    }

    void aBrokenStreamLeavesTheWindowAtRestAndPlayPlaysAgain()
    {
        AnalysisFixture f;
        QVERIFY(f.Open());
        CVideoAnlysisWindow* w = f.window;
        HubSpy stopped(&f.data.hub, &CPradovalSignals::VideoPlaybackStop);
        QSignalSpy broken(w->Playback().Player(), QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error));
        // The back end waits 300 ms for a frame to be taken: one receiver
        // that holds the third frame longer breaks the stream off.
        int frames = 0;
        connect(w->Playback().Surface(), &CVideoSurface_Player::frameArived,
            w->Playback().Surface(),
            [&](const QImage&, qint64) {
                if (++frames != 3)
                    return;
                QElapsedTimer held;
                held.start();
                while (held.elapsed() < 600) { }
            },
            Qt::DirectConnection);
        w->Controls().Action(Entry::Play)->trigger();
        QVERIFY(f.WaitFor([&] { return !broken.isEmpty(); }));
        // At rest at once, its tools free, and the playback's end told.
        QVERIFY(f.WaitFor([&] { return w->Playback().Phase() == CVideoAnalysisPlayback::PhaseStopped; }, 5000));
        QVERIFY(!stopped.isEmpty());
        w->UpdateButtons();
        QVERIFY(!w->Controls().Action(Entry::Play)->isChecked());
        QVERIFY(w->Controls().Action(Entry::Play)->isEnabled());
        QVERIFY(w->Controls().Action(Entry::SetObject)->isEnabled());
        // Play plays the video again from its start: the player loads it anew.
        w->Controls().Action(Entry::Play)->trigger();
        QCOMPARE(w->Playback().Phase(), int(CVideoAnalysisPlayback::PhasePlaying));
        const int before = frames;
        QVERIFY(f.WaitFor([&] { return frames > before + 2 && w->Controls().PositionSlider()->value() > 0; }));
        w->Controls().Action(Entry::Play)->trigger();
        QCOMPARE(w->Playback().Phase(), int(CVideoAnalysisPlayback::PhaseStopped));
    }

    void aSlowFollowerOfThePlayedSamplesKeepsTheStream()
    {
        AnalysisFixture f;
        QVERIFY(f.Open());
        CVideoAnlysisWindow* w = f.window;
        CDataFolder* run = f.data.store.CreateDataFolder();
        w->Source().SetRunKey(run->Key());
        QSignalSpy broken(w->Playback().Player(), QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error));
        // What follows the video's samples (a graph of the run) takes longer
        // than the back end waits for a frame, once: the window hands the
        // samples on after the frame was taken, not while the back end waits.
        int samples = 0;
        connect(&f.data.hub, &CPradovalSignals::VideoPlaybackSample, &f.data.hub,
            [&](int) {
                if (++samples != 2)
                    return;
                QElapsedTimer held;
                held.start();
                while (held.elapsed() < 600) { }
            },
            Qt::DirectConnection);
        w->Controls().Action(Entry::Play)->trigger();
        QVERIFY(f.WaitFor([&] { return samples >= 6 || !broken.isEmpty(); }));
        QVERIFY2(broken.isEmpty(), qPrintable(w->Playback().Player()->errorString()));
        w->Controls().Action(Entry::Play)->trigger();
    }

    void theEditToolsTakeTurnsAndShowAtTheNextCheck_data()
    {
        QTest::addColumn<int>("tool");
        QTest::newRow("move axis") << 1;
        QTest::newRow("axis angle") << 2;
        QTest::newRow("object") << 3;
    }
    void theEditToolsTakeTurnsAndShowAtTheNextCheck()
    {
        QFETCH(int, tool);
        AnalysisFixture f;
        CVideoAnlysisWindow* w = f.window;
        QAction* actions[] = {nullptr, w->Controls().Action(Entry::MoveAxis), w->Controls().Action(Entry::SetAxisAngle),
            w->Controls().Action(Entry::SetObject)};
        w->UpdateButtons();
        const auto toggle = [&actions, tool] { actions[tool]->trigger(); };
        toggle();
        QCOMPARE(w->Axis().Mode(), tool);
        w->UpdateButtons();
        for (int other = 1; other <= 3; ++other)
            QCOMPARE(actions[other]->isChecked(), other == tool);
        toggle();
        QCOMPARE(w->Axis().Mode(), 0);
        w->Controls().Action(Entry::ShowAxes)->trigger();
        QVERIFY(!w->Axis().Visible());
    }

    void theBottomBarIsLaidOutForTheLanguagesDirection_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }
    void theBottomBarIsLaidOutForTheLanguagesDirection()
    {
        QFETCH(bool, rightToLeft);
        CScriptedPrompts languagePrompts;
        MultiLanguage language(languagePrompts);
        language.init();
        language.SelectLanguage(rightToLeft ? MultiLanguage::HebrewIndex : MultiLanguage::EnglishIndex);
        QCOMPARE(MultiLanguage::isRTL(), rightToLeft);
        // As the program starts in a right-to-left language: tool bars fill
        // from the right.
        qApp->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        const auto restore = qScopeGuard([] { qApp->setLayoutDirection(Qt::LeftToRight); });
        AnalysisFixture f;
        CVideoAnlysisWindow* w = f.window;
        HubSpy unsaved(&f.data.hub, &CPradovalSignals::HasNewDataToSave);
        w->resize(700, 520);
        const QMargins m = w->contentsMargins();
        const int lw = w->width() - m.left() - m.right();
        const int yb = w->height() - 81;
        const int t = w->GetTitleBarHeight();
        QCOMPARE(w->Picture().Label()->geometry(), QRect(m.left(), t, lw, w->height() - 81 - t));
        if (!rightToLeft) {
            QCOMPARE(
                w->Controls().ToolBar(Bar::NextFrame)->geometry(), QRect(w->width() - m.right() - 31, yb, 100, 36));
            QCOMPARE(w->Controls().ToolBar(Bar::StartTrack)->pos(), QPoint(w->width() - m.right() - 36, yb + 40));
            QCOMPARE(w->Controls().PositionSlider()->geometry(), QRect(m.left() + 105, yb + 11, lw - 145, 12));
        } else {
            QCOMPARE(w->Controls().ToolBar(Bar::NextFrame)->geometry(), QRect(10, yb, 36, 36));
            QCOMPARE(w->Controls().ToolBar(Bar::StartTrack)->pos(), QPoint(15, yb + 40));
            QCOMPARE(w->Controls().PositionSlider()->geometry().size(), QSize(lw - 160, 12));
        }
        SavePicture(
            *w, rightToLeft ? QStringLiteral("video-analysis-rtl.png") : QStringLiteral("video-analysis-ltr.png"));
        // The slider is covered by neither the next-frame button nor the
        // playback buttons, in either direction.
        const QRect slider = w->Controls().PositionSlider()->geometry();
        QVERIFY(!slider.intersects(w->Controls().ToolBar(Bar::NextFrame)->geometry()));
        QToolBar* playback = w->Controls().ToolBar(Bar::Playback);
        for (QAction* a : playback->actions()) {
            QWidget* button = playback->widgetForAction(a);
            if (!button || !button->isVisibleTo(playback))
                continue;
            const QRect placed(playback->mapTo(w, button->pos()), button->size());
            QVERIFY2(!slider.intersects(placed), qPrintable(a->text()));
        }
        // Laying out is no change to the workspace.
        QCOMPARE(unsaved.size(), 0);
        language.SelectLanguage(MultiLanguage::EnglishIndex);

        // A minimised window keeps its layout.
        const QRect label = w->Picture().Label()->geometry();
        w->showMinimized();
        QCOMPARE(w->Picture().Label()->geometry(), label);
    }

    void automaticTrackingFollowsTheSquareOnEveryFrame()
    {
        AnalysisFixture f;
        QVERIFY(f.Open());
        CVideoAnlysisWindow* w = f.window;
        // The square of frame 0 with a rim of background.
        f.SelectObject(QPoint(f.video.startX - 4, f.video.y - 4), QPoint(f.video.startX + 20, f.video.y + 20));
        QVERIFY(w->Axis().ObjectSelected());
        const QRect object = w->Axis().ObjectRect();
        QVERIFY2(object.width() >= f.video.square && object.height() >= f.video.square,
            qPrintable(QString::number(object.width())));
        QCOMPARE(w->Axis().ObjectTemplate().size(), object.size());
        w->Axis().SetAxis(QPoint(20, 100), 30.0);
        w->UpdateButtons();
        QVERIFY(w->Controls().Action(Entry::Track)->isEnabled());

        HubSpy started(&f.data.hub, &CPradovalSignals::VideoAnalysisStart);
        HubSpy stopped(&f.data.hub, &CPradovalSignals::VideoAnalysisStop);
        w->Controls().Action(Entry::Track)->trigger();
        QVERIFY(w->Tracking().Running());
        QCOMPARE(started.size(), 1);
        QCOMPARE(started.at(0).at(0).toInt(), w->Tracking().Run().FolderKey());
        w->UpdateButtons();
        QVERIFY(!w->Controls().Action(Entry::NextFrame)->isEnabled());
        // The end of the video ends the tracking.
        QVERIFY(f.WaitFor([&] { return !w->Tracking().Running(); }));
        QVERIFY(!stopped.isEmpty());

        CDataFolder* run = f.data.store.GetDataFolder(w->Tracking().Run().FolderKey());
        QVERIFY(run);
        QVERIFY(run->IsVideoAnalysis());
        QVERIFY(run->Name().startsWith(QStringLiteral("Video Analysis ")));
        QCOMPARE(run->GetNumberBranches(), 2);
        CDataBranch* x = f.Series(w->Tracking().Run().XKey());
        CDataBranch* y = f.Series(w->Tracking().Run().YKey());
        QVERIFY(x && y);
        QCOMPARE(x->Name(), QStringLiteral("X Position"));
        QCOMPARE(y->Name(), QStringLiteral("Y Position"));
        QCOMPARE(x->Kind(), int(SpecialSensorVideoTrack));
        // One sample per frame, X the frame's index, at the video's frame time.
        QCOMPARE(x->GetSampleCount(), f.video.frames);
        QCOMPARE(y->GetSampleCount(), f.video.frames);
        QCOMPARE(x->SampleInterval(), 1.0 / f.video.fps);
        QCOMPARE(y->SampleInterval(), 1.0 / f.video.fps);
        // Each sample is the square's centre on its own frame, in the turned axis.
        const QPoint centre0 = object.topLeft() + QPoint(object.width() / 2, object.height() / 2);
        QVector<double> time;
        QVector<double> along;
        for (int k = 0; k < f.video.frames; ++k) {
            QCOMPARE(x->GetXSample(k), double(k));
            QCOMPARE(y->GetXSample(k), double(k));
            const QPoint centre = centre0 + QPoint(f.video.speed * k, 0);
            QCOMPARE(w->Tracking().Run().Trail().value(k), centre);
            const QPointF expected = PointToAxisPoint(centre, QPoint(20, 100), 30.0);
            QCOMPARE(x->GetYSample(k), expected.x());
            QCOMPARE(y->GetYSample(k), expected.y());
            time << x->GetXSample(k) * x->SampleInterval();
            along << x->GetYSample(k);
        }
        QCOMPARE(w->Tracking().Run().Trail().size(), f.video.frames);
        // Time in seconds, and the speed in pixels a second: the square's 2
        // pixels a frame at 25 frames a second, seen along the turned X axis.
        QCOMPARE(time.last(), (f.video.frames - 1) / f.video.fps);
        const double speed = f.video.speed * f.video.fps * std::cos(30.0 * VideoPi / 180.0);
        for (int k : {0, f.video.frames / 2, f.video.frames - 1}) {
            double slope = 0;
            QVERIFY(SeriesSlope(time.constData(), along.constData(), time.size(), k, &slope));
            // Within 1e-3 pixels a second: pi taken as 3.14159 turns the
            // points left of the origin a further 2.7e-6 radians.
            QVERIFY2(std::abs(slope - speed) < 1e-3,
                qPrintable(QStringLiteral("%1 %2").arg(slope, 0, 'g', 12).arg(speed, 0, 'g', 12)));
        }
        // The picture and the controls end on the last frame.
        QCOMPARE(w->Playback().Surface()->frameIndex, qint64(f.video.frames - 1));
        QCOMPARE(f.SquareX(), f.video.SquareX(f.video.frames - 1));
        QCOMPARE(w->Controls().PositionSlider()->value(), 200);
        QCOMPARE(w->Controls().TimeLabel()->text(), QStringLiteral("00:00:01"));
    }

    void aSquareThatLeavesGivesMissingSamples()
    {
        AnalysisFixture f;
        f.video.vanishAt = 25;
        QVERIFY(f.Open());
        CVideoAnlysisWindow* w = f.window;
        f.SelectObject(QPoint(f.video.startX - 3, f.video.y - 3), QPoint(f.video.startX + 19, f.video.y + 19));
        QVERIFY(w->Axis().ObjectSelected());
        w->Controls().Action(Entry::Track)->trigger();
        QVERIFY(f.WaitFor([&] { return !w->Tracking().Running(); }));
        CDataBranch* x = f.Series(w->Tracking().Run().XKey());
        CDataBranch* y = f.Series(w->Tracking().Run().YKey());
        // Every frame keeps its place: the frames without the square are missing samples.
        QCOMPARE(x->GetSampleCount(), f.video.frames);
        for (int k = 0; k < f.video.frames; ++k) {
            QCOMPARE(x->GetXSample(k), double(k));
            const bool gone = k >= f.video.vanishAt;
            QCOMPARE(x->GetYSample(k) == NoSampleValue, gone);
            QCOMPARE(y->GetYSample(k) == NoSampleValue, gone);
        }
        QCOMPARE(w->Tracking().Run().Trail().size(), f.video.vanishAt);
    }

    void stoppingATrackingKeepsWhatItFound()
    {
        AnalysisFixture f;
        f.video.frames = 400;
        f.video.speed = 0; // the square stands: frames are only to be counted
        QVERIFY(f.Open());
        CVideoAnlysisWindow* w = f.window;
        f.SelectObject(QPoint(f.video.startX - 3, f.video.y - 3), QPoint(f.video.startX + 19, f.video.y + 19));
        HubSpy newData(&f.data.hub, &CPradovalSignals::LoggerNewDataArrived);
        w->Controls().Action(Entry::Track)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!newData.isEmpty(), 60000);
        w->Controls().Action(Entry::Track)->trigger();
        QVERIFY(!w->Tracking().Running());
        CDataBranch* x = f.Series(w->Tracking().Run().XKey());
        const int n = x->GetSampleCount();
        QVERIFY(n >= 1 && n <= f.video.frames);
        // Frames 0 to n - 1, each once, all found.
        for (int k = 0; k < n; ++k) {
            QCOMPARE(x->GetXSample(k), double(k));
            QVERIFY(x->GetYSample(k) != NoSampleValue);
        }
        QCOMPARE(w->Tracking().Run().Trail().size(), n);
    }

    void manualTrackingStoresEachClick()
    {
        AnalysisFixture f;
        QVERIFY(f.Open());
        CVideoAnlysisWindow* w = f.window;
        w->Controls().Action(Entry::TrackMode)->trigger();
        QCOMPARE(w->Tracking().Mode(), 1);
        w->Controls().Action(Entry::Track)->trigger();
        QVERIFY(w->Tracking().Running());
        QCOMPARE(w->Playback().Surface()->frameIndex, qint64(0));
        const QList<QPoint> clicks = {QPoint(40, 60), QPoint(44, 61), QPoint(50, 58)};
        for (int i = 0; i < clicks.size(); ++i) {
            QCOMPARE(f.SquareX(), f.video.SquareX(i)); // the frame clicked on
            QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, f.At(clicks[i]));
            QCOMPARE(w->Playback().Surface()->frameIndex, qint64(i + 1));
        }
        CDataBranch* x = f.Series(w->Tracking().Run().XKey());
        CDataBranch* y = f.Series(w->Tracking().Run().YKey());
        QCOMPARE(x->GetSampleCount(), 3);
        QCOMPARE(x->SampleInterval(), 1.0 / f.video.fps);
        for (int i = 0; i < clicks.size(); ++i) {
            QCOMPARE(x->GetXSample(i), double(i));
            const QPointF expected = PointToAxisPoint(clicks[i], w->Axis().Origin(), w->Axis().Angle());
            // The click passes through the picture's scale both ways: each cut
            // to whole pixels, so within a pixel and a half.
            QVERIFY(std::abs(x->GetYSample(i) - expected.x()) <= 1.5);
            QVERIFY(std::abs(y->GetYSample(i) - expected.y()) <= 1.5);
        }
        QCOMPARE(w->Tracking().Run().Trail().size(), 3);
        // A window that is tracking is not closed.
        QVERIFY(!w->close());
        QVERIFY(w->isVisible());
        HubSpy stopped(&f.data.hub, &CPradovalSignals::VideoAnalysisStop);
        w->Controls().Action(Entry::Track)->trigger();
        QVERIFY(!w->Tracking().Running());
        QVERIFY(!stopped.isEmpty());
        QPointer<CVideoAnlysisWindow> closing(w);
        QVERIFY(w->close());
        QTRY_VERIFY(!closing);
    }

    void aManualTrackingEndsOnTheLastFrame()
    {
        AnalysisFixture f;
        f.video.frames = 3;
        QVERIFY(f.Open());
        CVideoAnlysisWindow* w = f.window;
        w->Controls().Action(Entry::TrackMode)->trigger();
        w->Controls().Action(Entry::Track)->trigger();
        for (int i = 0; i < f.video.frames; ++i) {
            QVERIFY(w->Tracking().Running());
            QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, f.At(QPoint(40 + i, 60)));
        }
        QVERIFY(!w->Tracking().Running());
        CDataBranch* x = f.Series(w->Tracking().Run().XKey());
        QCOMPARE(x->GetSampleCount(), f.video.frames);
        QCOMPARE(x->GetXSample(f.video.frames - 1), double(f.video.frames - 1));
    }

    void theOriginAndTheAxisAreDraggedAndAClickSelectsNothing()
    {
        AnalysisFixture f;
        QVERIFY(f.Open());
        CVideoAnlysisWindow* w = f.window;
        HubSpy unsaved(&f.data.hub, &CPradovalSignals::HasNewDataToSave);
        const QPoint origin = w->Axis().Origin();
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, f.At(origin));
        QCOMPARE(unsaved.size(), 1);
        QMouseEvent move(QEvent::MouseMove, f.At(QPoint(60, 70)), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, f.At(QPoint(60, 70)));
        QVERIFY((w->Axis().Origin() - QPoint(60, 70)).manhattanLength() <= 2);

        // Grabbing the X axis right of the origin and pulling it up turns it.
        const QPoint o = w->Axis().Origin();
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, f.At(o + QPoint(40, 0)));
        QMouseEvent up(QEvent::MouseMove, f.At(o + QPoint(40, -40)), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &up);
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, f.At(o + QPoint(40, -40)));
        QVERIFY2(std::abs(w->Axis().Angle() - 45.0) < 3.0, qPrintable(QString::number(w->Axis().Angle())));

        // A click with the object tool, without a drag, selects no template.
        w->Axis().ToggleMode(CVideoAxisEditor::EditObject);
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, f.At(QPoint(90, 30)));
        QVERIFY(!w->Axis().ObjectSelected());
        QVERIFY(w->Axis().ObjectTemplate().isNull());
    }

    void theBlockKeepsTheAnalysisAndACopyOfTheVideo()
    {
        AnalysisFixture f;
        QVERIFY(f.Open());
        CVideoAnlysisWindow* w = f.window;
        CDataFolder* run = f.data.store.CreateDataFolder();
        w->Source().SetRunKey(run->Key());
        // A short manual trail, then the axis where the user put it.
        w->Controls().Action(Entry::TrackMode)->trigger();
        w->Controls().Action(Entry::Track)->trigger();
        for (QPoint click : {QPoint(40, 60), QPoint(48, 62)})
            QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, f.At(click));
        w->Controls().Action(Entry::Track)->trigger();
        const QList<QPoint> trail = w->Tracking().Run().Trail();
        QCOMPARE(trail.size(), 2);
        w->Axis().SetAxis(QPoint(25, 90), 17.5);

        QTemporaryDir place;
        const QString workspace = place.filePath(QStringLiteral("lab.pvw"));
        f.files.written = workspace;
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            QCOMPARE(w->saveToFile(&out), 0);
        }
        // Named after the workspace, and the window's number after the first window.
        const QString copy = place.filePath(QStringLiteral("lab_%1.avi").arg(w->Source().WindowNumber()));
        QVERIFY(w->Source().WindowNumber() > 0);
        QVERIFY(QFileInfo::exists(copy));
        QCOMPARE(w->Source().Path(), copy);
        QCOMPARE(run->VideoFile(), copy);
        // Saved again: the same video is there already and is used.
        {
            QByteArray again;
            QDataStream out(&again, QIODevice::WriteOnly);
            QCOMPARE(w->saveToFile(&out), 0);
            QCOMPARE(again, bytes);
        }
        QCOMPARE(QDir(place.path()).entryList(QDir::Files).size(), 1);

        // The video reopens soon after the block, not a second later: the test
        // waits for it.
        AnalysisFixture g({60000, 60000, 50});
        g.files.read = workspace;
        QDataStream in(bytes);
        QCOMPARE(g.window->loadFromFile(&in), 0);
        QVERIFY(in.atEnd());
        QCOMPARE(g.window->Axis().Origin(), QPoint(25, 90));
        QCOMPARE(g.window->Axis().Angle(), 17.5);
        QCOMPARE(g.window->Tracking().Run().Trail(), trail);
        // The video comes back a moment later, the axis as it was kept.
        QVERIFY(g.WaitFor([&] {
            return g.window->Source().Path() == copy && !g.window->Picture().Frame().isNull()
                && g.window->Playback().Phase() == CVideoAnalysisPlayback::PhaseStopped;
        }));
        QCOMPARE(g.window->Axis().Origin(), QPoint(25, 90));
        QCOMPARE(g.window->Axis().Angle(), 17.5);
        QCOMPARE(g.window->Tracking().Run().Trail(), trail);
        HubSpy started(&g.data.hub, &CPradovalSignals::VideoPlaybackStart);
        g.window->Controls().Action(Entry::Play)->trigger();
        QCOMPARE(started.size(), 1);
        QCOMPARE(started.at(0).at(0).toInt(), run->Key());
    }

    void anotherFileAtTheCopysPlaceIsNeverOverwritten()
    {
        AnalysisFixture f;
        QVERIFY(f.Open());
        QTemporaryDir place;
        const QString base = QStringLiteral("lab_%1").arg(f.window->Source().WindowNumber());
        QFile other(place.filePath(base + QStringLiteral(".avi")));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("somebody else's file");
        other.close();
        f.files.written = place.filePath(QStringLiteral("lab.pvw"));
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        QCOMPARE(f.window->saveToFile(&out), 0);
        QVERIFY(other.open(QIODevice::ReadOnly));
        QCOMPARE(other.readAll(), QByteArray("somebody else's file"));
        QCOMPARE(f.window->Source().Path(), place.filePath(base + QStringLiteral("-2.avi")));
        QVERIFY(QFileInfo::exists(f.window->Source().Path()));
        // Only a suffix at the end of the workspace's name is dropped.
        f.files.written = place.filePath(QStringLiteral("pvw.notes.pvw"));
        QDataStream again(&bytes, QIODevice::WriteOnly);
        QCOMPARE(f.window->saveToFile(&again), 0);
        QCOMPARE(QFileInfo(f.window->Source().Path()).fileName(),
            QStringLiteral("pvw.notes_%1.avi").arg(f.window->Source().WindowNumber()));
        // A copy that cannot be made is reported, and the block names no video.
        const QString kept = f.window->Source().Path();
        f.files.written = place.filePath(QStringLiteral("missing-folder/lab.pvw"));
        QByteArray failed;
        QDataStream third(&failed, QIODevice::WriteOnly);
        QCOMPARE(f.window->saveToFile(&third), 0);
        QCOMPARE(f.prompts.messages.size(), 1);
        QCOMPARE(f.window->Source().Path(), kept);
        AnalysisFixture g;
        QDataStream in(failed);
        QCOMPARE(g.window->loadFromFile(&in), 0);
        QVERIFY(g.prompts.messages.isEmpty());
    }

    void hostileVideoNamesInABlockAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("absolute") << QStringLiteral("/etc/passwd");
        QTest::newRow("parent") << QStringLiteral("../square.avi");
        QTest::newRow("dot dot") << QStringLiteral("..");
        QTest::newRow("sub-folder") << QStringLiteral("videos/square.avi");
        QTest::newRow("back slash") << QStringLiteral("C:\\videos\\square.avi");
        QTest::newRow("percent") << QStringLiteral("square%d.avi");
    }
    void hostileVideoNamesInABlockAreRefused()
    {
        QFETCH(QString, name);
        AnalysisFixture f({60000, 60000, 0});
        // Something the name could reach does exist.
        QVERIFY(f.video.Write(f.dir.filePath(QStringLiteral("square.avi"))));
        QDir(f.dir.path()).mkdir(QStringLiteral("ws"));
        f.files.read = f.dir.filePath(QStringLiteral("ws/lab.pvw"));
        QByteArray block;
        QDataStream out(&block, QIODevice::WriteOnly);
        out << qint16(1701) << name << qint16(1706) << qint16(3) << qint16(4) << qint16(1112);
        QDataStream in(block);
        QCOMPARE(f.window->loadFromFile(&in), 0);
        QCOMPARE(f.window->Axis().Origin(), QPoint(3, 4));
        QCOMPARE(f.prompts.messages.size(), 1);
        // A reopening would have been due at once (a 0 ms delay), at the
        // first look of the event loop; this one looks several times.
        QTest::qWait(30);
        QVERIFY(f.window->Source().Path().isEmpty());
        QVERIFY(f.window->Playback().Player()->media().isNull());
    }

    void valuesBeyond16BitsAreKeptWhole()
    {
        AnalysisFixture f;
        QVERIFY(f.Open());
        f.window->Axis().SetAxis(QPoint(40000, -40000), 10);
        QTemporaryDir place;
        f.files.written = place.filePath(QStringLiteral("big.pvw"));
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        QCOMPARE(f.window->saveToFile(&out), 0);
        AnalysisFixture g;
        QDataStream in(bytes);
        QCOMPARE(g.window->loadFromFile(&in), 0);
        QCOMPARE(g.window->Axis().Origin(), QPoint(40000, -40000));
        // A long trail: its count and points under the wide tags.
        QByteArray block;
        QDataStream wide(&block, QIODevice::WriteOnly);
        wide << qint16(1702) << qint16(1710) << qint32(40000);
        for (int i = 0; i < 40000; ++i)
            wide << qint16(1711) << qint32(i) << qint32(70000);
        wide << qint16(1705) << qint16(1112);
        QDataStream read(block);
        QCOMPARE(g.window->loadFromFile(&read), 0);
        QCOMPARE(g.window->Tracking().Run().Trail().size(), 40000);
        QCOMPARE(g.window->Tracking().Run().Trail().last(), QPoint(39999, 70000));
        // Cut short: -4.
        QDataStream cut(block.left(block.size() - 3));
        QCOMPARE(g.window->loadFromFile(&cut), -4);
    }

    void aRunWithItsVideoDroppedOnTheWindowOpensIt()
    {
        AnalysisFixture f;
        const QString path = f.dir.filePath(QStringLiteral("recorded.avi"));
        QVERIFY(f.video.Write(path));
        CDataFolder* plain = f.data.store.CreateDataFolder();
        const int plainSeries = f.data.store.CreateDataBranch(-1, 0.1, 0, 0, plain->Key());
        CDataFolder* recorded = f.data.store.CreateDataFolder();
        const int series = f.data.store.CreateDataBranch(-1, 0.1, 0, 0, recorded->Key());
        recorded->AddBranchKey(series);
        recorded->SetVideoFile(path);
        recorded->AddVideoFrameAndSampleIndex(0, 0);
        auto drop = [&](const QString& text) {
            QMimeData mime;
            mime.setText(text);
            QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(f.window, &enter);
            const bool accepted = enter.isAccepted();
            QDropEvent dropped(QPointF(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(f.window, &dropped);
            return accepted;
        };
        // A run without a video, and what is no key, are passed over.
        QVERIFY(!drop(QStringLiteral("Run 1,%1,x").arg(plainSeries)));
        QVERIFY(f.window->Source().Path().isEmpty());
        QVERIFY(drop(QStringLiteral("Run 2,x,%1,%2").arg(plainSeries).arg(series)));
        QCOMPARE(f.window->Source().Path(), path);
        QVERIFY(f.WaitFor([&] { return !f.window->Picture().Frame().isNull(); }));
        HubSpy started(&f.data.hub, &CPradovalSignals::VideoPlaybackStart);
        QVERIFY(f.WaitFor([&] { return f.window->Playback().Phase() == CVideoAnalysisPlayback::PhaseStopped; }));
        f.window->Controls().Action(Entry::Play)->trigger();
        QCOMPARE(started.size(), 1);
        QCOMPARE(started.at(0).at(0).toInt(), recorded->Key());
    }
};

QTEST_MAIN(VideoAnalysisWindowTest)
#include "tst_video_analysis_window.moc"
