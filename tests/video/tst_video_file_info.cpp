// The video file information reader on videos generated here: frame count and
// rate as the file states them, untouched outputs for what cannot be opened,
// and the safe opening (only existing regular files, never OpenCV's
// image-sequence reader).

#include "GeneratedVideo.h"
#include "video/VideoAnalysisPlayer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class VideoFileInfoTest : public QObject
{
    Q_OBJECT

private slots:
    void theFileStatesItsFrameCountAndRate_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("frames");
        QTest::addColumn<double>("fps");
        QTest::newRow("two seconds at 25") << "square.avi" << 50 << 25.0;
        QTest::newRow("one frame") << "one.avi" << 1 << 10.0;
        QTest::newRow("30 a second") << "thirty.avi" << 45 << 30.0;
        // The path reaches OpenCV as UTF-8.
        QTest::newRow("name outside ASCII") << QStringLiteral("Bewegung-\u00e4\u05d0.avi") << 20 << 25.0;
        // A "%" is part of a name, not an image-sequence pattern.
        QTest::newRow("percent in the name") << "run%03d.avi" << 12 << 25.0;
    }
    void theFileStatesItsFrameCountAndRate()
    {
        QFETCH(QString, name);
        QFETCH(int, frames);
        QFETCH(double, fps);
        QTemporaryDir dir;
        GeneratedVideo video;
        video.frames = frames;
        video.fps = fps;
        const QString path = dir.filePath(name);
        QVERIFY(video.Write(path));

        CVideoAnalysisPlayer player;
        qint64 count = -1;
        double rate = -1;
        QVERIFY(player.GetVideoInfo(path, &count, &rate));
        QCOMPARE(count, qint64(frames));
        QCOMPARE(rate, fps);
        QVERIFY(player.isStopped());
    }

    void whatCannotBeOpenedLeavesTheOutputsAsTheyWere_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("missing file") << "missing";
        QTest::newRow("not a video") << "text";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("empty name") << "empty";
        // Without its "%03d" the pattern names files that do exist: the
        // image-sequence reader would open them.
        QTest::newRow("sequence pattern") << "pattern";
    }
    void whatCannotBeOpenedLeavesTheOutputsAsTheyWere()
    {
        QFETCH(QString, what);
        QTemporaryDir dir;
        QString path;
        if (what == QLatin1String("missing")) {
            path = dir.filePath(QStringLiteral("none.avi"));
        } else if (what == QLatin1String("text")) {
            path = dir.filePath(QStringLiteral("notes.avi"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("These are notes, not a video.\n");
        } else if (what == QLatin1String("folder")) {
            path = dir.filePath(QStringLiteral("clips.avi"));
            QVERIFY(QDir().mkpath(path));
        } else if (what == QLatin1String("pattern")) {
            GeneratedVideo video;
            video.frames = 3;
            for (int i = 0; i < 3; ++i)
                QVERIFY(video.Write(dir.filePath(QStringLiteral("frame%1.avi").arg(i, 3, 10, QLatin1Char('0')))));
            path = dir.filePath(QStringLiteral("frame%03d.avi"));
        }
        CVideoAnalysisPlayer player;
        qint64 count = 77;
        double rate = 7.5;
        QVERIFY(!player.GetVideoInfo(path, &count, &rate));
        QCOMPARE(count, qint64(77));
        QCOMPARE(rate, 7.5);
    }

    void oneReaderAnswersForOneFileAfterAnother()
    {
        QTemporaryDir dir;
        GeneratedVideo first;
        first.frames = 10;
        GeneratedVideo second;
        second.frames = 30;
        second.fps = 15;
        QVERIFY(first.Write(dir.filePath(QStringLiteral("a.avi"))));
        QVERIFY(second.Write(dir.filePath(QStringLiteral("b.avi"))));
        CVideoAnalysisPlayer player;
        qint64 count = 0;
        double rate = 0;
        QVERIFY(player.GetVideoInfo(dir.filePath(QStringLiteral("a.avi")), &count, &rate));
        QCOMPARE(count, qint64(10));
        QVERIFY(player.GetVideoInfo(dir.filePath(QStringLiteral("b.avi")), &count, &rate));
        QCOMPARE(count, qint64(30));
        QCOMPARE(rate, 15.0);
        // The file is not held open: it can go at once.
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("b.avi"))));
    }

    void playAndStopOnlyMoveTheStoppedFlag()
    {
        QTemporaryDir dir;
        GeneratedVideo video;
        QVERIFY(video.Write(dir.filePath(QStringLiteral("v.avi"))));
        CVideoAnalysisPlayer player;
        QVERIFY(player.loadVideo(dir.filePath(QStringLiteral("v.avi"))));
        QCOMPARE(player.FrameRate(), 25);
        player.Play();
        QVERIFY(!player.isStopped());
        player.Play(); // a second start while it may still run changes nothing
        QVERIFY(!player.isStopped());
        player.Stop();
        QVERIFY(player.isStopped());
        QVERIFY(!player.loadVideo(dir.filePath(QStringLiteral("none.avi"))));
    }
};

QTEST_GUILESS_MAIN(VideoFileInfoTest)
#include "tst_video_file_info.moc"
