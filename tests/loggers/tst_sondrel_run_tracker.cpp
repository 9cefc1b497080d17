// The wireless run tracker as the receive state machine hands it the replies'
// records: what it keeps of the logger's report and of the run under way, and
// how that lays out the packets it expects.

#include "HubSpy.h"
#include "core/AcquisitionDoubles.h"
#include "loggers/SondrelTestCatalogue.h"
#include "loggers/TestLoggerPorts.h"
#include "loggers/sondrel/SondrelFirmwareTransfer.h"
#include "loggers/sondrel/SondrelRunTracker.h"
#include "loggers/sondrel/SondrelWatchdog.h"

#include <QTest>

#include <atomic>

namespace {

class NoBootLoader : public ISondrelBootLoaderRequests
{
public:
    void EnterBootloaderInfoModeReq(qint32) override { }
    void SendBootloaderDataPacketReq(quint16, const char*, int) override { }
    void LeaveBootloaderModeReq(quint16) override { }
};

// The run data store as far as it sees the kinds of run entries it is asked for.
class EntryKinds : public TestLoggerRunData
{
public:
    void CreateDataEntries(ILogger*, unsigned char kind) override { kinds.append(kind); }
    QVector<int> kinds;
};

SondrelSensorEntry Entry(int port, int slot)
{
    SondrelSensorEntry entry;
    entry.port = port;
    entry.slot = slot;
    return entry;
}

// A two-byte temperature on port 1, a four-byte count on port 2, a two-byte
// humidity on port 3.
SondrelStatusReply ThreeSensors()
{
    SondrelStatusReply status;
    status.entries = {Entry(1, 72), Entry(2, 22), Entry(3, 73)};
    status.numberOfSamples = 500;
    return status;
}

// A run of the first two sensors, acknowledged.
SondrelRunAck RunOfTheFirstTwo(bool offline = false)
{
    SondrelRunAck ack;
    ack.tookPlan = true;
    ack.plan.activeChannelCount = 2;
    ack.plan.activeListIndex[0] = 0;
    ack.plan.activeListIndex[1] = 1;
    ack.plan.offlineRun = offline;
    return ack;
}

// A download of 250 samples of a temperature and a humidity.
SondrelDownloadReply StoredRun()
{
    SondrelDownloadReply download;
    download.downloadSampleCount = 250;
    download.numberOfSamples = 250;
    download.expectedPackets = 3;
    download.entries = {Entry(0, 72), Entry(0, 73)};
    return download;
}

// The same with a third channel, a temperature.
SondrelDownloadReply StoredRunOfThree()
{
    SondrelDownloadReply download = StoredRun();
    download.entries.append(Entry(0, 72));
    return download;
}

struct Rig {
    TestLoggerServices services;
    TestLoggerCommands commands;
    EntryKinds runData;
    CTestLogger logger;
    CSharedTimings<SondrelTimings> timings;
    std::atomic<bool> exit {false};
    CLinkWaits link {exit};
    struct : CSondrelWatchdog::Host {
        int KeepAlivePeriodMs() const override { return 1000; }
        void WatchdogDeclaredLost() override { }
    } watchdogHost;
    CSondrelWatchdog watchdog {timings, watchdogHost};
    NoBootLoader bootLoader;
    struct : CSondrelFirmwareTransfer::Host {
        void StopWatchdogForUpdate() override { }
        void ClosePortForRestart() override { }
        void ReportPortClosedForRestart() override { }
    } firmwareHost;
    CSondrelFirmwareTransfer firmware {bootLoader, services, firmwareHost};
    const CSondrelCatalogue catalogue = SondrelTestCatalogue();
    // A link over USB where no hello is awaited.
    struct : CSondrelRunTracker::Host {
        bool HelloAnswered(bool) override { return false; }
        void ReportShutDown() override { }
        bool LinkViaBluetooth() const override { return false; }
        void DropQueuedStatusRequests() override { }
    } trackerHost;
    CSondrelRunTracker tracker {
        catalogue, logger, CLoggerPorts {runData, commands, services}, timings, link, watchdog, firmware, trackerHost};
};

// The packets of the download under way, 100 samples each, as its layout cuts
// them, until it has ended.
void FeedDownload(Rig& rig)
{
    const int instantBytes = rig.tracker.PacketLayout().instantBytes;
    std::vector<unsigned char> bytes(size_t(100 * instantBytes));
    for (quint32 first = 0; rig.tracker.IsDownloading() && first < 1000; first += 100) {
        SondrelPacketHeader header;
        header.sampleCounter = first;
        header.samplesPerPacket = qint16(qMin<quint32>(100, 250 - first));
        rig.tracker.DataPacketHeaderHandler(header);
        rig.tracker.DataPacketHandler(bytes.data(), header.samplesPerPacket * instantBytes);
    }
}

} // namespace

class TestSondrelRunTracker : public QObject
{
    Q_OBJECT

private slots:
    void aDownloadReplyRestartsThePacketCountAndCutsItsOwnChannels()
    {
        Rig rig;
        rig.tracker.StatusHandler(ThreeSensors());
        QCOMPARE(rig.tracker.NumberOfSensors(), 3);
        rig.tracker.RunAckHandler(RunOfTheFirstTwo());
        QCOMPARE(rig.tracker.PacketLayout().instantBytes, 2 + 4);
        SondrelPacketHeader header;
        header.samplesPerPacket = 1;
        rig.tracker.DataPacketHeaderHandler(header);
        QCOMPARE(rig.tracker.PacketsReceived(), 1);

        rig.tracker.DownloadAckHandler(StoredRun());
        QCOMPARE(rig.tracker.PacketsReceived(), 0);
        QVERIFY(rig.tracker.IsDownloading());
        QCOMPARE(rig.tracker.PacketLayout().instantBytes, 2 + 2);
        QVERIFY(!rig.tracker.PacketLayout().snapshot);
        unsigned char slotList[32] = {};
        QCOMPARE(rig.tracker.SensorSlots(slotList), 2);
        QCOMPARE(int(slotList[1]), 73);
        QCOMPARE(rig.tracker.NumberOfSamples(), 250);
    }

    void aDetectionForgetsTheLoggersReportButNotTheRunsOfflineFlag()
    {
        Rig rig;
        rig.tracker.StatusHandler(ThreeSensors());
        rig.tracker.HelloHandler(SondrelHelloReply());
        QCOMPARE(rig.tracker.ReportedType(), LoggerTypeSondrel);
        // A run the logger records by itself, which opens its entry (kind 1)
        // at its acknowledgement and ends.
        rig.tracker.RunAckHandler(RunOfTheFirstTwo(true));
        rig.tracker.ExperimentEndedHandler();
        QCOMPARE(rig.runData.kinds, QVector<int> {1});

        rig.tracker.ForgetLogger();
        QCOMPARE(rig.tracker.NumberOfSensors(), 0);
        QCOMPARE(rig.tracker.ReportedType(), 0.0);
        QCOMPARE(rig.tracker.NumberOfSamples(), 0);
        // Its download still goes into that run: no entry of its own (kind 2).
        rig.tracker.DownloadAckHandler(StoredRun());
        QCOMPARE(rig.runData.kinds, QVector<int> {1});
    }

    void onlyARecordedRunsOwnDownloadGoesIntoIt_data()
    {
        QTest::addColumn<bool>("runSince"); // a streamed run was opened after the recorded one
        QTest::addColumn<bool>("threeChannels"); // the download's channels are not the run's two
        QTest::addColumn<QVector<int>>("kinds"); // of the runs opened by the download
        QTest::addColumn<bool>("intoRecordedRun");
        QTest::newRow("its own download") << false << false << QVector<int> {} << true;
        QTest::newRow("after a run opened since") << true << false << QVector<int> {1, 2} << false;
        QTest::newRow("a download of other channels") << false << true << QVector<int> {2} << false;
    }

    void onlyARecordedRunsOwnDownloadGoesIntoIt()
    {
        QFETCH(bool, runSince);
        QFETCH(bool, threeChannels);
        QFETCH(QVector<int>, kinds);
        QFETCH(bool, intoRecordedRun);
        Rig rig;
        HubSpy finished(&rig.services.hub, &CPradovalSignals::LoggerDownloadFinshed);
        rig.tracker.StatusHandler(ThreeSensors());
        rig.tracker.RunAckHandler(RunOfTheFirstTwo(true));
        QCOMPARE(rig.runData.kinds, QVector<int> {1});
        if (runSince) {
            rig.tracker.ExperimentEndedHandler();
            rig.tracker.RunAckHandler(RunOfTheFirstTwo(false));
            rig.tracker.ExperimentEndedHandler();
        }

        rig.tracker.DownloadRequested();
        rig.tracker.DownloadAckHandler(threeChannels ? StoredRunOfThree() : StoredRun());
        FeedDownload(rig);
        QCOMPARE(rig.runData.kinds, QVector<int> {1} + kinds);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.last().at(0).toBool(), intoRecordedRun);

        // The stored run downloaded again is a run of its own.
        rig.tracker.DownloadRequested();
        rig.tracker.DownloadAckHandler(StoredRun());
        FeedDownload(rig);
        QCOMPARE(rig.runData.kinds, QVector<int> {1} + kinds + QVector<int> {2});
        QCOMPARE(finished.count(), 2);
        QCOMPARE(finished.last().at(0).toBool(), false);
    }

    void aDownloadSentAgainForAResentRequestIsPassedOver_data()
    {
        QTest::addColumn<bool>("underWay"); // the first download had not ended when the second came
        QTest::newRow("after the download ended") << false;
        QTest::newRow("while the download was under way") << true;
    }

    void aDownloadSentAgainForAResentRequestIsPassedOver()
    {
        QFETCH(bool, underWay);
        Rig rig;
        HubSpy finished(&rig.services.hub, &CPradovalSignals::LoggerDownloadFinshed);
        rig.tracker.DownloadRequested();
        rig.tracker.DownloadAckHandler(StoredRun());
        QVERIFY(rig.tracker.IsDownloading());
        if (underWay) {
            // One packet of three came before the logger started over.
            SondrelPacketHeader header;
            header.samplesPerPacket = 100;
            rig.tracker.DataPacketHeaderHandler(header);
            const std::vector<unsigned char> bytes(100 * 4);
            rig.tracker.DataPacketHandler(bytes.data(), int(bytes.size()));
        } else {
            FeedDownload(rig);
        }
        QCOMPARE(finished.count(), underWay ? 0 : 1);

        // The reply to the request's second sending: the download taken
        // stands (ended with what came), and no packet is cut for this one.
        rig.tracker.DownloadAckHandler(StoredRun());
        QVERIFY(!rig.tracker.IsDownloading());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(rig.runData.kinds, QVector<int> {2});
        QCOMPARE(rig.tracker.PacketLayout().instantBytes, SondrelPacketLayout().instantBytes);

        // A download asked for anew is taken.
        rig.tracker.DownloadRequested();
        rig.tracker.DownloadAckHandler(StoredRun());
        QVERIFY(rig.tracker.IsDownloading());
        QCOMPARE(rig.runData.kinds, (QVector<int> {2, 2}));
        QCOMPARE(rig.tracker.PacketLayout().instantBytes, 2 + 2);
    }

    void aDownloadIsCutByItsOwnPacketsAndALostOneSaysWhatItMissed()
    {
        Rig rig;
        rig.tracker.DownloadRequested();
        rig.tracker.DownloadAckHandler(StoredRun());
        // Its packets: 100 instants each, numbered from where it has come to,
        // none past its 250 samples.
        SondrelPacketLayout layout = rig.tracker.PacketLayout();
        QCOMPARE(layout.samplesPerPacket, 100);
        QCOMPARE(layout.nextSample, qint64(0));
        QCOMPARE(layout.totalSamples, qint64(250));
        SondrelPacketHeader header;
        header.samplesPerPacket = 100;
        rig.tracker.DataPacketHeaderHandler(header);
        const std::vector<unsigned char> bytes(100 * 4);
        rig.tracker.DataPacketHandler(bytes.data(), int(bytes.size()));
        QCOMPARE(rig.tracker.PacketLayout().nextSample, qint64(100));

        // The logger went after its first packet: the download is told as
        // one, with what never came; once.
        rig.tracker.LinkClosed();
        QVERIFY(!rig.tracker.IsDownloading());
        SondrelLostRun lost = rig.tracker.TakeLostRun(true);
        QVERIFY(lost.download);
        QCOMPARE(lost.shortfall.announced, qint64(250));
        QCOMPARE(lost.shortfall.missing.size(), 1);
        QCOMPARE(lost.shortfall.missing.first().first, qint64(100));
        QCOMPARE(lost.shortfall.missing.first().count, qint64(150));
        lost = rig.tracker.TakeLostRun(true);
        QVERIFY(!lost.download);
        QVERIFY(lost.shortfall.missing.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSondrelRunTracker)
#include "tst_sondrel_run_tracker.moc"
