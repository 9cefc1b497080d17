// The synced video window in a stand-in area: built without a camera (this
// machine has none, so recording from a camera is not tested here), it says
// the camera is unavailable and still plays a generated video with the slider
// and the time following, a large one fitted into its picture, announcing
// playback with the run's key; its workspace block is written and read back.

#include "GeneratedVideo.h"
#include "HubSpy.h"
#include "Pictures.h"
#include "PrivateConfig.h"
#include "ScriptedPrompts.h"
#include "StandInArea.h"
#include "core/TestStore.h"

#include "video/VideoImageLabel.h"
#include "video/VideoSurfacePlayer.h"
#include "video/VideoWindow.h"

#include "ui_CVideoWindow.h"

#include <QBuffer>
#include <QCameraInfo>
#include <QDataStream>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QTest>

namespace {

QString Listed(const QList<int>& values)
{
    QStringList texts;
    for (int value : values)
        texts << QString::number(value);
    return texts.join(QStringLiteral(", "));
}

struct VideoWindowFixture {
    TestStore data;
    CScriptedPrompts prompts;
    CStandInArea area {data.hub};
    QTemporaryDir documents;
    CVideoWindow* window = nullptr;

    VideoWindowFixture()
    {
        window = area.Show(new CVideoWindow(CVideoWindowParts {area, data.store, prompts, documents.path()}));
        area.show();
    }
    Ui::CVideoWindow& form() { return window->Form(); }
};

} // namespace

class VideoWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }

    void withoutACameraTheWindowSaysSoAndCannotRecord()
    {
        if (!QCameraInfo::availableCameras().isEmpty())
            QSKIP("this machine has a camera");
        VideoWindowFixture f;
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Synced Video"));
        QCOMPARE(f.form().stackedWidget->currentIndex(), int(CVideoWindow::CameraErrorPage));
        QCOMPARE(f.form().l_cameraError->text(), QStringLiteral("camera unavailable"));
        QVERIFY(!f.form().btn_rec->isEnabled());
        QVERIFY(!f.window->Recorder());
        f.form().btn_rec->click(); // nothing to record from: no effect
        QVERIFY(f.prompts.messages.isEmpty());
        QVERIFY(f.window->testAttribute(Qt::WA_DeleteOnClose));
    }

    void aGeneratedVideoPlaysWithTheSliderFollowing()
    {
        QTemporaryDir dir;
        GeneratedVideo video;
        // 1 second: four steps of the slider, which counts the player's
        // notify intervals (a second unless set).
        video.frames = 25;
        const QString path = dir.filePath(QStringLiteral("square.avi"));
        QVERIFY(video.Write(path));
        VideoWindowFixture f;
        f.window->Player()->setNotifyInterval(250);
        HubSpy started(&f.data.hub, &CPradovalSignals::VideoPlaybackStart);
        HubSpy stopped(&f.data.hub, &CPradovalSignals::VideoPlaybackStop);
        QList<int> sliderValues;
        // While it plays, up to its end: a player that stops reports its
        // position back at 0, on a loaded machine before its state changes.
        connect(f.form().horizontalSlider, &QSlider::valueChanged, this, [&](int v) {
            const bool ended = !sliderValues.isEmpty() && sliderValues.last() >= f.form().horizontalSlider->maximum();
            if (f.window->Player()->state() == QMediaPlayer::PlayingState && !ended)
                sliderValues << v;
        });
        QSignalSpy played(f.window->PlayerSurface(), &CVideoSurface_Player::frameArived);

        // Nothing recorded yet: the window asks for a video in the documents folder.
        f.prompts.fileNames.enqueue(path);
        f.form().btn_play->click();
        QCOMPARE(f.prompts.fileCaptions, QStringList {QStringLiteral("Open Video")});
        QCOMPARE(f.prompts.fileStarts, QStringList {f.documents.path()});
        QCOMPARE(f.prompts.fileFilters, QStringList {QStringLiteral("video Files  (*.mp4)")});
        QCOMPARE(f.form().stackedWidget->currentIndex(), int(CVideoWindow::PlayerPage));

        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, 10000);
        QCOMPARE(started.at(0).at(0).toInt(), 0); // no run of its own
        QTRY_VERIFY_WITH_TIMEOUT(f.window->Player()->duration() > 0, 10000);
        const qint64 duration = f.window->Player()->duration();
        QVERIFY2(qAbs(duration - 1000) <= 100, qPrintable(QString::number(duration)));
        QCOMPARE(f.form().horizontalSlider->maximum(), int(duration / f.window->Player()->notifyInterval()));

        // It plays to the end by itself and stops.
        QTRY_COMPARE_WITH_TIMEOUT(stopped.size(), 1, 15000);
        QCOMPARE(f.window->Player()->state(), QMediaPlayer::StoppedState);
        QCOMPARE(f.form().btn_play->text(), QStringLiteral("play"));
        // A loaded machine may drop late frames; frames arrive all the same.
        QVERIFY2(played.size() >= 2, qPrintable(QString::number(played.size())));
        const QImage frame = played.last().at(0).value<QImage>();
        QCOMPARE(frame.size(), QSize(video.width, video.height));
        QVERIFY(!f.window->PlayerPicture()->pixmap(Qt::ReturnByValue).isNull());
        // The slider went up with the position, never back.
        QVERIFY2(sliderValues.size() >= 2, qPrintable(QString::number(sliderValues.size())));
        QVERIFY2(std::is_sorted(sliderValues.begin(), sliderValues.end()), qPrintable(Listed(sliderValues)));
        QVERIFY(sliderValues.last() >= f.form().horizontalSlider->maximum() - 1);
    }

    // A camera-sized video is larger than the window's picture at its first
    // size: it is shown whole, as large as the picture allows, its shape kept,
    // and again so when the window is made larger after playback has ended.
    void aLargeVideoIsFittedIntoThePicture()
    {
        QTemporaryDir dir;
        GeneratedVideo video;
        video.width = 640;
        video.height = 480;
        video.y = 232;
        video.frames = 13;
        const QString path = dir.filePath(QStringLiteral("camera.avi"));
        QVERIFY(video.Write(path));
        VideoWindowFixture f;
        CVideoImageLabel* picture = f.window->PlayerPicture();
        QWidget* page = f.form().page2_mediaPlayer;
        const auto fitted = [&] {
            const QPixmap shown = picture->pixmap(Qt::ReturnByValue);
            if (shown.isNull() || !page->rect().contains(picture->geometry()))
                return false;
            const QSize room = picture->size();
            const bool inside = shown.width() <= room.width() && shown.height() <= room.height();
            const bool filled = shown.width() >= room.width() - 1 || shown.height() >= room.height() - 1;
            // 4:3 to within the pixel the scaling rounds away.
            const bool shape = qAbs(shown.width() * video.height - shown.height() * video.width) <= video.width;
            return inside && filled && shape;
        };
        f.window->PlayRunVideo(path, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!picture->pixmap(Qt::ReturnByValue).isNull(), 10000);
        QVERIFY(page->width() < video.width); // the fault needs a picture smaller than the video
        QTRY_VERIFY_WITH_TIMEOUT(fitted(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(f.window->Player()->state(), QMediaPlayer::StoppedState, 15000);
        const int before = picture->pixmap(Qt::ReturnByValue).width();
        SavePicture(*f.window, QStringLiteral("synced-video-fitted.png"));

        f.window->resize(f.window->width() + 200, f.window->height() + 150);
        QTRY_VERIFY(picture->pixmap(Qt::ReturnByValue).width() > before);
        QVERIFY(fitted());
        SavePicture(*f.window, QStringLiteral("synced-video-fitted-larger.png"));
    }

    void draggingTheSliderPausesAndPlaybackStaysPaused()
    {
        QTemporaryDir dir;
        GeneratedVideo video;
        video.frames = 150; // 6 seconds, long enough to be caught playing
        const QString path = dir.filePath(QStringLiteral("long.avi"));
        QVERIFY(video.Write(path));
        VideoWindowFixture f;
        f.window->PlayRunVideo(path, 0);
        QTRY_COMPARE_WITH_TIMEOUT(f.window->Player()->state(), QMediaPlayer::PlayingState, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(f.form().horizontalSlider->maximum() >= 4, 10000);
        QSlider* slider = f.form().horizontalSlider;
        emit slider->sliderPressed();
        QCOMPARE(f.window->Player()->state(), QMediaPlayer::PausedState);
        QCOMPARE(f.form().btn_play->text(), QStringLiteral("play"));
        const int target = slider->maximum() / 2;
        emit slider->sliderMoved(target);
        emit slider->sliderReleased();
        QTRY_COMPARE_WITH_TIMEOUT(
            f.window->Player()->position(), qint64(target) * f.window->Player()->notifyInterval(), 5000);
        QTest::qWait(300);
        QCOMPARE(f.window->Player()->state(), QMediaPlayer::PausedState);

        // The play button goes on from there, and pauses again.
        f.form().btn_play->click();
        QTRY_COMPARE_WITH_TIMEOUT(f.window->Player()->state(), QMediaPlayer::PlayingState, 5000);
        f.form().btn_play->click();
        QCOMPARE(f.window->Player()->state(), QMediaPlayer::PausedState);
    }

    void aRunsVideoIsPlayedForThatRun()
    {
        QTemporaryDir dir;
        GeneratedVideo video;
        const QString path = dir.filePath(QStringLiteral("run.avi"));
        QVERIFY(video.Write(path));
        VideoWindowFixture f;
        f.data.store.CreateDataFolder();
        CDataFolder* second = f.data.store.CreateDataFolder();
        HubSpy started(&f.data.hub, &CPradovalSignals::VideoPlaybackStart);
        f.window->PlayRunVideo(path, second->Key());
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, 10000);
        QCOMPARE(started.at(0).at(0).toInt(), second->Key());
        QCOMPARE(f.window->VideoFile(), path);
        QVERIFY(f.prompts.fileCaptions.isEmpty());
    }

    void cancellingTheFileDialogChangesNothing()
    {
        VideoWindowFixture f;
        const int page = f.form().stackedWidget->currentIndex();
        f.form().btn_play->click();
        QCOMPARE(f.prompts.fileCaptions.size(), 1);
        QCOMPARE(f.form().stackedWidget->currentIndex(), page);
        QVERIFY(f.window->Player()->media().isNull());
    }

    void theBlockIsWrittenAndReadBack()
    {
        QByteArray bytes;
        {
            VideoWindowFixture f;
            f.window->setGeometry(40, 60, 600, 460);
            QDataStream out(&bytes, QIODevice::WriteOnly);
            QCOMPARE(f.window->saveToFile(&out), 0);
        }
        QDataStream peek(bytes);
        qint16 first = 0;
        peek >> first;
        QCOMPARE(first, qint16(CPradovalWindow::TagGeometryStart));
        QCOMPARE(qFromBigEndian<qint16>(bytes.constData() + bytes.size() - 2), qint16(1112));

        VideoWindowFixture g;
        QDataStream in(bytes);
        QCOMPARE(g.window->loadFromFile(&in), 0);
        QCOMPARE(g.window->geometry(), QRect(40, 60, 600, 460));
        QVERIFY(in.atEnd());
    }

    void blocksOfOtherShapes_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<int>("result");
        auto tags = [](std::initializer_list<qint16> list) {
            QByteArray b;
            QDataStream out(&b, QIODevice::WriteOnly);
            for (qint16 t : list)
                out << t;
            return b;
        };
        QTest::newRow("other tags before the end") << tags({1500, 7, 1112}) << 0;
        QTest::newRow("just the end") << tags({1112}) << 0;
        QTest::newRow("cut before the end") << tags({1500, 7}) << -4;
        QTest::newRow("empty") << QByteArray() << -4;
        QTest::newRow("half a tag") << QByteArray(1, '\x04') << -4;
    }
    void blocksOfOtherShapes()
    {
        QFETCH(QByteArray, block);
        QFETCH(int, result);
        VideoWindowFixture f;
        QDataStream in(block);
        QCOMPARE(f.window->loadFromFile(&in), result);
    }
};

QTEST_MAIN(VideoWindowTest)
#include "tst_video_window.moc"
