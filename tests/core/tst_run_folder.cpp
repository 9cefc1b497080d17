// One run: its icon follows its video state, and video playback maps video
// positions to sample indexes without ever reading outside the pair list.
#include "core/DataFolder.h"

#include <QTest>

// Checks one CDataFolder at a time, without a store or a file: its empty state, the icon it
// reports, the lookup from video position to sample index, and its list of branch keys. The
// playback tests depend on call order, because GetSampleFromVideoFrame moves a cursor kept in the
// folder and the next call goes on from there. Each test builds its own folder, so no cursor
// carries over.
class RunFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void newRunIsEmpty()
    {
        CDataFolder f;
        QCOMPARE(f.GetNumberBranches(), 0);
        QVERIFY(f.VideoFrames().isEmpty());
        QCOMPARE(f.Key(), 0);
        QCOMPARE(f.PlaybackIndex(), 0);
        QVERIFY(f.Name().isNull());
        QVERIFY(f.VideoFile().isNull());
        QVERIFY(!f.IsVideoAnalysis());
    }

    void iconFollowsTheVideoState_data()
    {
        QTest::addColumn<bool>("analysis");
        QTest::addColumn<QString>("videoFile");
        QTest::addColumn<bool>("pairs");
        QTest::addColumn<QString>("icon");
        const QString normal = QStringLiteral("://images/History/folder_normal.png");
        const QString sync = QStringLiteral("://images/History/Video-Sync-folder.png");
        const QString analysis = QStringLiteral("://images/History/Video-Analysis-folder.png");
        QTest::newRow("plain run") << false << QString() << false << normal;
        QTest::newRow("video file only") << false << QStringLiteral("clip.mp4") << false << sync;
        // Either a file name or a pair is enough for the sync icon; the analysis flag wins over
        // both.
        QTest::newRow("pairs only") << false << QString() << true << sync;
        QTest::newRow("video analysis with a file") << true << QStringLiteral("clip.mp4") << true << analysis;
        QTest::newRow("video analysis alone") << true << QString() << false << analysis;
    }

    void iconFollowsTheVideoState()
    {
        QFETCH(bool, analysis);
        QFETCH(QString, videoFile);
        QFETCH(bool, pairs);
        QFETCH(QString, icon);
        CDataFolder f;
        f.SetVideoAnalysis(analysis);
        f.SetVideoFile(videoFile);
        if (pairs)
            f.AddVideoFrameAndSampleIndex(100, 0);
        QCOMPARE(f.GetIconName(), icon);
    }

    void playbackMovesTheCursorOnePairAtATime()
    {
        CDataFolder f;
        f.AddVideoFrameAndSampleIndex(100, 0);
        f.AddVideoFrameAndSampleIndex(200, 5);
        f.AddVideoFrameAndSampleIndex(300, 9);
        f.InitVideoPlayback();
        QCOMPARE(f.GetSampleFromVideoFrame(50), 0);
        // At 250 the cursor steps from pair 0 to pair 1, since 200 has been reached and 300 has
        // not. Asking for 250 again must leave it there.
        QCOMPARE(f.GetSampleFromVideoFrame(250), 5);
        QCOMPARE(f.PlaybackIndex(), 1);
        QCOMPARE(f.GetSampleFromVideoFrame(250), 5);
        QCOMPARE(f.GetSampleFromVideoFrame(350), 9);
        QCOMPARE(f.PlaybackIndex(), 2);
        QCOMPARE(f.GetSampleFromVideoFrame(400), 9);
    }

    void playbackWithoutPairsGivesSampleZero()
    {
        CDataFolder f;
        QCOMPARE(f.GetSampleFromVideoFrame(1000), 0);
    }

    void cursorLeftBeyondAReplacedListStartsOver()
    {
        CDataFolder f;
        for (int i = 0; i < 5; ++i)
            f.AddVideoFrameAndSampleIndex(100 * i, i);
        f.InitVideoPlayback();
        // Four positions move the cursor one pair each, from index 0 to 4, the last of the five
        // pairs.
        for (int position : {150, 250, 350, 450})
            f.GetSampleFromVideoFrame(position);
        QCOMPARE(f.GetSampleFromVideoFrame(450), 4);
        f.ClearVideoFrameAndSampleList();
        QCOMPARE(f.PlaybackIndex(), 4);
        f.AddVideoFrameAndSampleIndex(100, 7);
        f.AddVideoFrameAndSampleIndex(200, 8);
        // The cursor still stands at 4 while the new list has two pairs, so the lookup must begin
        // again at pair 0: 150 lies between 100 and 200 and gives sample 7.
        QCOMPARE(f.GetSampleFromVideoFrame(150), 7);
        QCOMPARE(f.GetSampleFromVideoFrame(250), 8);
    }

    void removingAKeyByPosition()
    {
        CDataFolder f;
        f.AddBranchKey(7);
        f.AddBranchKey(8);
        // With two keys the valid positions are 0 and 1, so 2 and -1 must change nothing.
        f.RemoveBranchKey(2);
        f.RemoveBranchKey(-1);
        QCOMPARE(f.GetNumberBranches(), 2);
        f.RemoveBranchKey(0);
        QCOMPARE(f.BranchKeys().GetRange(0), QVector<int> {8});
    }
};

QTEST_APPLESS_MAIN(RunFolderTest)
#include "tst_run_folder.moc"
