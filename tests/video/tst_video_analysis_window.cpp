// The video-analysis window in a stand-in area, on videos generated here: its
// tool bars and the rules that enable them, opening a video (the first frame
// shown and the window fitted to it), frame steps and slider moves that land on
// the right frame of the moving square, playback, and the layout left to right
// and right to left.

#include "GeneratedVideo.h"
#include "PrivateConfig.h"
#include "ScriptedPrompts.h"
#include "StandInArea.h"
#include "core/TestStore.h"

#include "shell/base/MultiAction.h"
#include "shell/base/MultiLanguage.h"
#include "video/VideoAnalysisWindow.h"
#include "video/VideoImageLabel.h"
#include "video/VideoSurfacePlayer.h"

#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

namespace {

struct AnalysisFixture {
    TestStore data;
    CScriptedPrompts prompts;
    CStandInArea area {data.hub, QSize(1200, 900)};
    CVideoAnlysisWindow* window = nullptr;
    QTemporaryDir dir;
    GeneratedVideo video;

    AnalysisFixture()
    {
        window = area.Show(new CVideoAnlysisWindow(CVideoAnalysisWindowParts {area, data.store, prompts}));
        area.show();
    }
    // Opens the generated video through the Open button and waits for its first frame.
    bool Open()
    {
        const QString path = dir.filePath(QStringLiteral("square.avi"));
        if (!video.Write(path))
            return false;
        prompts.fileNames.enqueue(path);
        window->OpenAction()->trigger();
        return WaitFor([&] {
            return !window->CurrentFrame().isNull() && window->PlayerPhaseValue() == CVideoAnlysisWindow::PhaseStopped
                && window->DurationMs() > 0 && window->Player()->state() == QMediaPlayer::StoppedState;
        });
    }
    static bool WaitFor(const std::function<bool()>& condition, int ms = 10000)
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
    // Left edge of the light square in the frame shown, or -1.
    int SquareX() const
    {
        const QImage& frame = window->CurrentFrame();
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
        QCOMPARE(w->AxisOrigin(), QPoint(30, 400));
        QCOMPARE(w->AxisAngle(), 0.0);
        QCOMPARE(w->PlaybackToolBar()->actions(),
            (QList<QAction*> {w->OpenAction(), w->PlayAction(), w->PrevFrameAction()}));
        QCOMPARE(w->TrackingToolBar()->actions().mid(1),
            (QList<QAction*> {w->ShowAxesAction(), w->TrackModeAction(), w->SetObjectAction()}));
        QCOMPARE(w->NextFrameToolBar()->actions(), QList<QAction*> {w->NextFrameAction()});
        QCOMPARE(w->StartTrackToolBar()->actions(), QList<QAction*> {w->TrackButton()});
        QCOMPARE(w->PositionSlider()->maximum(), 200);
        QCOMPARE(w->TimeLabel()->text(), QStringLiteral("00:00:00"));
        w->UpdateButtons();
        QVERIFY(w->OpenAction()->isEnabled());
        for (QAction* a : {w->PlayAction(), w->PrevFrameAction(), w->NextFrameAction(), w->MoveAxisAction(),
                 w->SetAxisAngleAction(), w->SetObjectAction(), w->TrackButton()})
            QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
        QVERIFY(!w->PositionSlider()->isEnabled());
        QVERIFY(w->TrackModeAction()->isChecked()); // automatic
        QVERIFY(w->ShowAxesAction()->isChecked());
        // Nothing to step or seek: no frame count to divide by.
        w->OnNextFrame();
        w->OnPrevFrame();
        w->OnSliderChanged();
        w->SetSliderPosByFrame(5);
        QCOMPARE(w->Surface()->frameIndex, qint64(0));
    }

    void aVideoOpensOnItsFirstFrameWithTheWindowFittedToIt()
    {
        AnalysisFixture f;
        QVERIFY(f.Open());
        CVideoAnlysisWindow* w = f.window;
        QCOMPARE(f.prompts.fileCaptions, QStringList {QStringLiteral("Open Video File")});
        QCOMPARE(f.prompts.fileFilters, QStringList {QStringLiteral("Video Files (*.mpg *.mp4 *.avi *.wmv *.mov)")});
        QVERIFY(f.prompts.fileStarts.first().endsWith(QStringLiteral("Pradoval/Videos")));
        QCOMPARE(w->FrameCount(), qint64(f.video.frames));
        QCOMPARE(w->FramesPerSecond(), f.video.fps);
        QCOMPARE(w->CurrentFrame().size(), QSize(f.video.width, f.video.height));
        QCOMPARE(f.SquareX(), f.video.SquareX(0));
        QCOMPARE(w->Surface()->frameIndex, qint64(0));
        // Fitted: the video area keeps the frame's aspect ratio; the axis starts low left.
        const QMargins m = w->contentsMargins();
        QCOMPARE(w->width(),
            int(double(w->height() - 80 - m.top() - m.bottom()) * f.video.width / f.video.height + m.left() + m.right()));
        QCOMPARE(w->AxisOrigin(), QPoint(30, int(0.8 * f.video.height)));
        QVERIFY(!w->VideoLabel()->pixmap(Qt::ReturnByValue).isNull());

        w->UpdateButtons();
        for (QAction* a : {w->OpenAction(), w->PlayAction(), w->PrevFrameAction(), w->NextFrameAction(),
                 w->MoveAxisAction(), w->SetAxisAngleAction(), w->SetObjectAction(), w->TrackModeAction()})
            QVERIFY2(a->isEnabled(), qPrintable(a->text()));
        QVERIFY(!w->TrackButton()->isEnabled()); // no object chosen yet
        QVERIFY(w->PositionSlider()->isEnabled());
        // In manual mode tracking needs no object, and Set Object is off.
        w->TrackModeAction()->trigger();
        QCOMPARE(w->TrackMode(), 1);
        w->UpdateButtons();
        QVERIFY(w->TrackButton()->isEnabled());
        QVERIFY(!w->SetObjectAction()->isEnabled());
        // ... but not while a logger run is under way.
        emit f.data.hub.LoggerStartedRun();
        w->UpdateButtons();
        QVERIFY(!w->TrackButton()->isEnabled());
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
        f.window->OpenAction()->trigger();
        QCOMPARE(f.prompts.texts(),
            QStringList {QStringLiteral("The name of the file you are trying to open includes illegal characters. "
                                        "Please rename file and try again.")});
        QVERIFY(f.window->VideoFilePath().isEmpty());
        QVERIFY(f.window->Player()->media().isNull());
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
        f.window->OpenAction()->trigger();
        QCOMPARE(f.prompts.texts(), QStringList {QStringLiteral("Loading video file failed...")});
        QVERIFY(f.window->Player()->media().isNull());
        QVERIFY(!f.window->LoadVideoFile(f.dir.filePath(QStringLiteral("gone.avi"))));
        QCOMPARE(f.prompts.texts().last(), QStringLiteral("Video file not found."));

        // The check after opening: no video, no duration.
        f.window->onCheckVideoAvailable();
        QCOMPARE(f.prompts.titles().last(), QStringLiteral("Video Analysis"));
        QCOMPARE(f.prompts.texts().last(),
            QStringLiteral("Loading video file failed. Please install proper codecs for this video file.(%1)")
                .arg(int(f.window->Player()->error())));
    }

    void framesStepForwardAndBackOnTheSquaresPath()
    {
        AnalysisFixture f;
        QVERIFY(f.Open());
        CVideoAnlysisWindow* w = f.window;
        for (int n = 1; n <= 3; ++n) {
            w->NextFrameAction()->trigger();
            QCOMPARE(w->Surface()->frameIndex, qint64(n));
            QVERIFY2(f.WaitFor([&] { return f.SquareX() == f.video.SquareX(n); }, 5000),
                qPrintable(QStringLiteral("frame %1: square at %2").arg(n).arg(f.SquareX())));
        }
        // Back goes two frames before the one shown last.
        w->PrevFrameAction()->trigger();
        QCOMPARE(w->Surface()->frameIndex, qint64(1));
        QVERIFY(f.WaitFor([&] { return f.SquareX() == f.video.SquareX(1); }, 5000));
        w->PrevFrameAction()->trigger(); // frame 1: nothing before it to go to
        QCOMPARE(w->Surface()->frameIndex, qint64(1));
        // At the last frame there is no next one.
        w->Surface()->frameIndex = f.video.frames - 1;
        w->NextFrameAction()->trigger();
        QCOMPARE(w->Surface()->frameIndex, qint64(f.video.frames - 1));
        QVERIFY(w->PlayerPhaseValue() != CVideoAnlysisWindow::PhasePlaying);
    }

    void theSliderMovesToItsFrameAndStaysPaused()
    {
        AnalysisFixture f;
        QVERIFY(f.Open());
        CVideoAnlysisWindow* w = f.window;
        w->PositionSlider()->setValue(100); // half way
        w->OnSliderChanged();
        const qint64 target = f.video.frames / 2;
        QCOMPARE(w->Surface()->frameIndex, target);
        QVERIFY2(f.WaitFor([&] { return f.SquareX() == f.video.SquareX(int(target)); }, 5000),
            qPrintable(QString::number(f.SquareX())));
        QTRY_COMPARE_WITH_TIMEOUT(w->Player()->state(), QMediaPlayer::PausedState, 5000);
        QVERIFY(w->PlayerPhaseValue() != CVideoAnlysisWindow::PhasePlaying);
        // Released on the frame shown: the player is not moved.
        const qint64 position = w->Player()->position();
        w->OnSliderChanged();
        QCOMPARE(w->Player()->position(), position);
    }

    void playStartsFromTheBeginningAndAgainStops()
    {
        AnalysisFixture f;
        QVERIFY(f.Open());
        CVideoAnlysisWindow* w = f.window;
        CDataFolder* run = f.data.store.CreateDataFolder();
        w->SetVideoRunKey(run->m_Key);
        QSignalSpy started(&f.data.hub, &CPradovalSignals::VideoPlaybackStart);
        QSignalSpy stopped(&f.data.hub, &CPradovalSignals::VideoPlaybackStop);
        w->Surface()->frameIndex = 7;
        w->PlayAction()->trigger();
        QCOMPARE(w->PlayerPhaseValue(), int(CVideoAnlysisWindow::PhasePlaying));
        QCOMPARE(started.size(), 1);
        QCOMPARE(started.at(0).at(0).toInt(), run->m_Key);
        QCOMPARE(w->Surface()->frameIndex, qint64(0));
        w->UpdateButtons();
        QVERIFY(w->PlayAction()->isChecked());
        for (QAction* a : {w->MoveAxisAction(), w->SetAxisAngleAction(), w->SetObjectAction(), w->TrackModeAction()})
            QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
        QVERIFY(w->OpenAction()->isEnabled());
        // The slider follows the frames while it plays.
        QTRY_VERIFY_WITH_TIMEOUT(w->PositionSlider()->value() > 0, 5000);
        w->PlayAction()->trigger();
        QCOMPARE(w->PlayerPhaseValue(), int(CVideoAnlysisWindow::PhaseStopped));
        QVERIFY(stopped.size() >= 1);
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
        QAction* actions[] = {nullptr, w->MoveAxisAction(), w->SetAxisAngleAction(), w->SetObjectAction()};
        void (CVideoAnlysisWindow::*toggles[])() = {nullptr, &CVideoAnlysisWindow::OnMoveAxis,
            &CVideoAnlysisWindow::OnSetAxisAngle, &CVideoAnlysisWindow::OnSetObject};
        (w->*toggles[tool])();
        QCOMPARE(w->EditModeValue(), tool);
        w->UpdateButtons();
        for (int other = 1; other <= 3; ++other)
            QCOMPARE(actions[other]->isChecked(), other == tool);
        (w->*toggles[tool])();
        QCOMPARE(w->EditModeValue(), 0);
        w->ShowAxesAction()->trigger();
        QVERIFY(!w->AxisVisible());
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
        AnalysisFixture f;
        CVideoAnlysisWindow* w = f.window;
        QSignalSpy unsaved(&f.data.hub, &CPradovalSignals::HasNewDataToSave);
        w->resize(700, 520);
        const QMargins m = w->contentsMargins();
        const int lw = w->width() - m.left() - m.right();
        const int yb = w->height() - 81;
        const int t = w->GetTitleBarHeight();
        QCOMPARE(w->VideoLabel()->geometry(), QRect(m.left(), t, lw, w->height() - 81 - t));
        if (!rightToLeft) {
            QCOMPARE(w->NextFrameToolBar()->geometry(), QRect(w->width() - m.right() - 31, yb, 100, 36));
            QCOMPARE(w->StartTrackToolBar()->pos(), QPoint(w->width() - m.right() - 36, yb + 40));
            QCOMPARE(w->PositionSlider()->geometry(), QRect(m.left() + 105, yb + 11, lw - 145, 12));
        } else {
            QCOMPARE(w->NextFrameToolBar()->geometry(), QRect(10, yb, 36, 36));
            QCOMPARE(w->StartTrackToolBar()->pos(), QPoint(15, yb + 40));
            QCOMPARE(w->PositionSlider()->geometry(), QRect(0, yb + 11, lw - 160, 12));
        }
        // Laying out is no change to the workspace.
        QCOMPARE(unsaved.size(), 0);
        language.SelectLanguage(MultiLanguage::EnglishIndex);

        // A minimised window keeps its layout.
        const QRect label = w->VideoLabel()->geometry();
        w->showMinimized();
        QCOMPARE(w->VideoLabel()->geometry(), label);
    }
};

QTEST_MAIN(VideoAnalysisWindowTest)
#include "tst_video_analysis_window.moc"
