// The window manager opens a synced video window through the program's window
// factory when a run's video is asked for (a run with a video dropped on a
// graph): the window plays the video and announces playback with that run's key.
// The Work Space command opens a video file in a new video-analysis window.

#include "HubSpy.h"
#include "Pictures.h"
#include "ShellFixture.h"

#include "ScriptedPrompts.h"
#include "loggers/LogicManager.h"
#include "shell/ShellWindows.h"
#include "video/GeneratedVideo.h"
#include "video/VideoAnalysisWindow.h"
#include "video/VideoWindow.h"

#include <QFile>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

class VideoWindowOpeningTest : public QObject
{
    Q_OBJECT

private slots:
    void aRunsVideoOpensInASyncedVideoWindow()
    {
        QTemporaryDir dir;
        GeneratedVideo video;
        const QString path = dir.filePath(QStringLiteral("run.avi"));
        QVERIFY(video.Write(path));
        CScriptedPrompts prompts;
        CShellWindows windows(prompts);
        ShellFixture f(&windows);
        QVERIFY(f.logic());
        f.logic()->DataManager().CreateDataFolder();
        const int key = f.logic()->DataManager().CreateDataFolder()->Key();

        HubSpy started(&f.hub(), &CPradovalSignals::VideoPlaybackStart);
        const int before = f.wm().subWindowList().size();
        f.wm().OpenVideoWindow(path, key);
        QCOMPARE(f.wm().subWindowList().size(), before + 1);
        auto* window = qobject_cast<CVideoWindow*>(f.wm().subWindowList().last());
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Synced Video"));
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, 10000);
        QCOMPARE(started.at(0).at(0).toInt(), key);

        // The window command opens one more, empty.
        f.wm().onOpenVideoWindow();
        QCOMPARE(f.wm().subWindowList().size(), before + 2);
    }

    // The Work Space command asks for a video and opens it in a new
    // video-analysis window; a window that gets no video does not stay.
    void theWorkSpaceCommandOpensAVideoForAnalysis_data()
    {
        QTest::addColumn<QString>("answer"); // the file chosen: "" cancels, "square.avi" is a video
        QTest::addColumn<bool>("opens");
        QTest::addColumn<int>("messages");
        QTest::newRow("a video") << QStringLiteral("square.avi") << true << 0;
        QTest::newRow("cancelled") << QString() << false << 0;
        QTest::newRow("no video") << QStringLiteral("notes.avi") << false << 1;
    }
    void theWorkSpaceCommandOpensAVideoForAnalysis()
    {
        QFETCH(QString, answer);
        QFETCH(bool, opens);
        QFETCH(int, messages);
        QTemporaryDir dir;
        GeneratedVideo video;
        QVERIFY(video.Write(dir.filePath(QStringLiteral("square.avi"))));
        QFile notes(dir.filePath(QStringLiteral("notes.avi")));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("not a video");
        notes.close();
        CScriptedPrompts prompts;
        CShellWindows windows(prompts);
        ShellFixture f(&windows);
        MultiAction* command = f.Action(KeyVideoAnalysisWindow);
        QVERIFY(command);
        QCOMPARE(command->text(), QStringLiteral("Video Analysis Window"));
        auto analysisWindows = [&] {
            QList<CVideoAnlysisWindow*> found;
            for (QMdiSubWindow* sub : f.wm().subWindowList())
                if (auto* w = qobject_cast<CVideoAnlysisWindow*>(sub))
                    found << w;
            return found;
        };

        prompts.fileNames.enqueue(answer.isEmpty() ? QString() : dir.filePath(answer));
        command->trigger();
        QCOMPARE(prompts.fileCaptions, QStringList {QStringLiteral("Open Video File")});
        QCOMPARE(prompts.messages.size(), messages);
        if (!opens) {
            QTRY_VERIFY(analysisWindows().isEmpty());
            return;
        }
        QCOMPARE(analysisWindows().size(), 1);
        CVideoAnlysisWindow* window = analysisWindows().first();
        QVERIFY(window->isVisible());
        QCOMPARE(window->Source().Path(), dir.filePath(answer));
        QTRY_VERIFY_WITH_TIMEOUT(!window->Picture().Frame().isNull(), 10000);
        QCOMPARE(window->Picture().Frame().size(), QSize(video.width, video.height));
        // Each command opens one more.
        prompts.fileNames.enqueue(dir.filePath(answer));
        command->trigger();
        QCOMPARE(analysisWindows().size(), 2);
        f.window->Tabs()->setCurrentIndex(1); // the Work Space commands, in the picture
        SavePicture(*f.window, QStringLiteral("video-analysis-opened.png"));
    }

    // A video-analysis window is kept in the workspace file with a copy of its
    // video beside it, and comes back from it.
    void aVideoAnalysisWindowComesBackFromTheWorkspace()
    {
        QTemporaryDir dir;
        GeneratedVideo video;
        const QString source = dir.filePath(QStringLiteral("source.avi"));
        QVERIFY(video.Write(source));
        CScriptedPrompts prompts;
        CShellWindows windows(prompts);
        ShellFixture f(&windows);
        auto* analysis = qobject_cast<CVideoAnlysisWindow*>(f.wm().OpenWindowForBlock(VideoAnalysisBlockTag));
        QVERIFY(analysis);
        prompts.fileNames.enqueue(source);
        analysis->Controls().Action(CVideoAnalysisControls::Entry::Open)->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(analysis->Playback().Phase(), int(CVideoAnalysisPlayback::PhaseStopped), 10000);
        analysis->Axis().SetAxis(QPoint(12, 80), 22.5);

        const QString path = dir.filePath(QStringLiteral("lab.pvw"));
        QCOMPARE(f.saver.saveWorkspaceToFile(f.wm(), path), 0);
        const QString copy = QFileInfo(analysis->Source().Path()).fileName();
        QVERIFY(copy.startsWith(QStringLiteral("lab")));
        QVERIFY(QFileInfo::exists(dir.filePath(copy)));

        QCOMPARE(f.wm().openFile(path), 0);
        CVideoAnlysisWindow* back = nullptr;
        for (QMdiSubWindow* sub : f.wm().subWindowList())
            if (auto* w = qobject_cast<CVideoAnlysisWindow*>(sub))
                back = w;
        QVERIFY(back);
        QCOMPARE(back->Axis().Origin(), QPoint(12, 80));
        QCOMPARE(back->Axis().Angle(), 22.5);
        QTRY_COMPARE_WITH_TIMEOUT(back->Source().Path(), dir.filePath(copy), 10000);
    }
};

QTEST_MAIN(VideoWindowOpeningTest)
#include "tst_video_window_opening.moc"
