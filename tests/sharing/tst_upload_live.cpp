// Live upload of a run being measured: against a store the test fills as a
// run would, and during a real run of the simulated wireless logger on a
// pseudo-terminal. The stand-in must receive every sample stored before the
// run ended or was stopped, one set per series, every set holding the number
// of samples its chunk declares, before the experiment ends; the run shared
// again once stored goes out alike.

#include "PrivateConfig.h"
#include "UploadFixture.h"
#include "loggers/LogicManagerFixture.h"

#include <QElapsedTimer>

#include <climits>
#include <ctime>

using namespace Upload;

namespace {

// Runs of missing sample numbers: each a first number and a length.
using Gaps = QList<QPair<int, int>>;

QVector<double> Values(int count, double start)
{
    QVector<double> values(count);
    for (int i = 0; i < count; ++i)
        values[i] = start + 0.25 * i;
    return values;
}

// Missing samples as the service receives them.
QStringList Empty(int count)
{
    return QVector<QString>(count).toList();
}

QList<int> Keys(const CDataFolder* run)
{
    QList<int> keys;
    for (int i = 0; i < run->GetNumberBranches(); ++i)
        keys << run->BranchKeys().GetAt(i);
    return keys;
}

} // namespace

class TestUploadLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void liveUploadSendsOneSetPerSeriesAndEverySample();
    void seriesThatEndOneSampleApartGoOutWhole();
    void liveAndStoredUploadsSendEachSampleAtItsNumber_data();
    void liveAndStoredUploadsSendEachSampleAtItsNumber();
    void stopDuringTheRunSendsWhatWasStoredBeforeIt();
    void stopStopsAStoredUploadAtOnceAndDrainsTheRun();
    void aChunkWaitingForSamplesSleeps();
    void runEndWithTheSwitchTurnedOffStillEndsTheExperiment();
    void seriesDeletedDuringTheRunEndsWithWhatWasCopied();
    void nextRunStartingWhileTheLastIsSentGoesOutAfterIt();
    void exitWhileAChunkWaitsForSamples();
    void liveUploadDuringARunOfTheLoggerSimulator_data();
    void liveUploadDuringARunOfTheLoggerSimulator();

private:
    QList<QJsonObject> LogSince(int mark) const { return m_sim.Log().mid(mark); }
    // The samples sent since the mark, over all chunks.
    int SentSince(int mark) const
    {
        int sent = 0;
        for (int size : ChunkSizes(LogSince(mark)))
            sent += size;
        return sent;
    }
    // Logged in with live upload on, a run of these kinds just started.
    bool StartRun(Fixture& f, const QList<int>& kinds, QList<int>* keys)
    {
        if (!f.LogIn())
            return false;
        f.engine.SetOnlineUpload(true);
        for (int kind : kinds)
            *keys << f.AddSeries(kind, {}, 10);
        f.engine.StartUploadOnLineExp(*keys);
        return f.engine.IsUploading();
    }
    // Samples stored for every series, and the hub's notice.
    static void Store(Fixture& f, const QList<int>& keys, int count, int skipLast = 0)
    {
        for (int i = 0; i < keys.size(); ++i) {
            const int at = f.data.store.GetDataBranch(keys.at(i))->GetSampleCount();
            f.Append(keys.at(i), Values(i == keys.size() - 1 ? count - skipLast : count, 100.0 * i + at));
        }
        f.data.hub.SignalLoggerNewDataArrived();
    }

    mutable SharingSim m_sim;
};

void TestUploadLive::initTestCase()
{
    UsePrivateConfigFolder();
    const QString why = SharingSim::Unavailable();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    QVERIFY2(m_sim.Start({Account}), m_sim.Errors().constData());
}

void TestUploadLive::init()
{
    QVERIFY(m_sim.SetMode("normal"));
}

void TestUploadLive::liveUploadSendsOneSetPerSeriesAndEverySample()
{
    // Every packet's chunk goes out when its wait for more samples ends: a
    // short wait, so that the rounds below do not each wait out a long one.
    CUploadTimings timings = QuickUploadTimings();
    timings.chunkWaitMs = 20;
    Fixture f(m_sim.Url(), timings);
    const int mark = m_sim.Log().size();
    QList<int> keys;
    // Two measurements of one sensor and one of another: a set for each.
    QVERIFY(StartRun(f, {88, 88, 89}, &keys));

    // Each packet goes out as it comes, but for its last sample, which waits
    // for the next packet.
    for (int round = 1; round <= 10; ++round) {
        Store(f, keys, 37);
        QVERIFY(Until([&] { return SentSince(mark) == round * 37 - 1; }));
    }
    // No sample for longer than a chunk waits: an empty chunk goes out.
    const int quiet = Calls(LogSince(mark), "SendReading").size();
    QVERIFY(Until([&] { return ChunkSizes(LogSince(mark)).mid(quiet).contains(0); }));
    for (int round = 1; round <= 5; ++round) {
        Store(f, keys, 11);
        QVERIFY(Until([&] { return SentSince(mark) == 370 + round * 11 - 1; }));
    }
    // The last packet reached only the first two series.
    Store(f, keys, 4, 4);
    f.engine.FinishUploadOnLineExp();
    QVERIFY(f.WaitCompleted());
    QVERIFY(f.Messages().isEmpty());

    const QList<QJsonObject> log = LogSince(mark);
    QCOMPARE(log.at(1).value("method").toString(), QStringLiteral("StartExperiment"));
    const QJsonArray start = log.at(1).value("params").toArray();
    QCOMPARE(start.at(2).toString(), QStringLiteral("7")); // the set-up's 100 per second
    QCOMPARE(start.at(3).toArray(), QJsonArray({388, 388, 389}));
    QCOMPARE(log.last().value("method").toString(), QStringLiteral("StopExperiment"));
    QCOMPARE(log.last().value("answer").toInt(-1), 0);

    const QList<QJsonObject> readings = Calls(log, "SendReading");
    QVERIFY(ChunkSizes(log).contains(0));
    for (const QJsonObject& call : readings) {
        // One set per series, each as long as the chunk declares.
        QCOMPARE(call.value("params").toArray().at(2).toArray().size(), 3);
        QCOMPARE(call.value("answer").toInt(-1), 0);
    }
    const QVector<QStringList> uploaded = Uploaded(log, 3);
    QCOMPARE(uploaded.at(0), Expected(f.data.store, keys.at(0)));
    QCOMPARE(uploaded.at(1), Expected(f.data.store, keys.at(1)));
    QCOMPARE(uploaded.at(2), Expected(f.data.store, keys.at(2)) + Empty(4));
    QCOMPARE(uploaded.at(0).size(), 10 * 37 + 5 * 11 + 4);
}

void TestUploadLive::seriesThatEndOneSampleApartGoOutWhole()
{
    Fixture f(m_sim.Url());
    const int mark = m_sim.Log().size();
    QList<int> keys;
    // Two measurements of one sensor; the second could not convert the run's
    // last reading.
    QVERIFY(StartRun(f, {88, 88}, &keys));
    Store(f, keys, 20);
    // Everything both hold has been taken that may be before the run ends.
    QVERIFY(Until([&] { return SentSince(mark) >= 19; }));
    Store(f, keys, 1, 1);
    f.engine.FinishUploadOnLineExp();
    QVERIFY(f.WaitCompleted());
    QVERIFY(f.Messages().isEmpty());

    // The last sample went with the one kept back: a chunk of one sample the
    // second series lacks would have been an empty set, refused (error 12).
    const QList<QJsonObject> log = LogSince(mark);
    for (const QJsonObject& call : log)
        if (call.value("method") == "SendReading" || call.value("method") == "StopExperiment")
            QCOMPARE(call.value("answer").toInt(-1), 0);
    QCOMPARE(ChunkSizes(log).last(), 2);
    const QVector<QStringList> uploaded = Uploaded(log, 2);
    QCOMPARE(uploaded.at(0), Expected(f.data.store, keys.at(0)));
    QCOMPARE(uploaded.at(1), Expected(f.data.store, keys.at(1)) + Empty(1));
}

void TestUploadLive::liveAndStoredUploadsSendEachSampleAtItsNumber_data()
{
    // Runs of two series at 1000 per second, stored in packets of 20 frames,
    // each frame at its sample number: the sample numbers every series lacks
    // and those only the first lacks, as first numbers and lengths.
    QTest::addColumn<Gaps>("everyLacks");
    QTest::addColumn<Gaps>("firstLacks");
    // The packet of 240 .. 259 never arrived; the first sensor's readings
    // could not be converted for 88 samples from 130 and 20 from 333, its
    // single readings at 402 and at 599, the run's last.
    QTest::newRow("gaps inside the run") << Gaps {{240, 20}} << Gaps {{130, 88}, {333, 20}, {402, 1}, {599, 1}};
    // The run's first 125 samples never arrived, or only the first sensor's.
    QTest::newRow("the run's start missing in every series") << Gaps {{0, 125}} << Gaps {};
    QTest::newRow("the run's start missing in one series") << Gaps {} << Gaps {{0, 125}};
}

void TestUploadLive::liveAndStoredUploadsSendEachSampleAtItsNumber()
{
    QFETCH(Gaps, everyLacks);
    QFETCH(Gaps, firstLacks);
    auto inside = [](const Gaps& gaps, int n) {
        for (const QPair<int, int>& gap : gaps)
            if (n >= gap.first && n < gap.first + gap.second)
                return true;
        return false;
    };
    auto lacks = [&](int series, int n) { return inside(everyLacks, n) || (series == 0 && inside(firstLacks, n)); };
    Fixture f(m_sim.Url());
    const int mark = m_sim.Log().size();
    QList<int> keys;
    QVERIFY(StartRun(f, {88, 89}, &keys));
    for (int packet = 0; packet < 30; ++packet) {
        for (int i = 0; i < keys.size(); ++i) {
            QVector<double> numbers;
            QVector<double> values;
            for (int n = 20 * packet; n < 20 * packet + 20; ++n) {
                if (!lacks(i, n)) {
                    numbers << n;
                    values << 100.0 * i + 0.25 * n;
                }
            }
            if (!numbers.isEmpty())
                f.AppendAt(keys.at(i), numbers, values);
        }
        f.data.hub.SignalLoggerNewDataArrived();
        // Now and then the upload catches up with the run, as far as every
        // series has told what it holds: a sample is known to be missing
        // once a later one is stored.
        if (packet % 7 == 3) {
            int known = INT_MAX;
            for (int key : keys) {
                const CDataBranch* series = f.data.store.GetDataBranch(key);
                const int count = series->GetSampleCount();
                known = qMin(known, count > 0 ? int(series->GetXSample(count - 1)) + 1 : 0);
            }
            QVERIFY(Until([&] { return SentSince(mark) >= known - 21; }));
        }
    }
    f.engine.FinishUploadOnLineExp();
    QVERIFY(f.WaitCompleted());
    // The same run shared again once stored.
    const int stored = m_sim.Log().size();
    f.engine.StartUploadOffLineExp(&keys);
    QVERIFY(Until([&] { return !Calls(LogSince(stored), "StopExperiment").isEmpty(); }));
    QVERIFY(f.WaitCompleted());
    QVERIFY(f.Messages().isEmpty());

    const QList<QJsonObject> live = m_sim.Log().mid(mark, stored - mark);
    const QList<QJsonObject> later = LogSince(stored);
    for (const QList<QJsonObject>& log : {live, later})
        for (const QJsonObject& call : Calls(log, "SendReading"))
            QCOMPARE(call.value("answer").toInt(-1), 0);
    // Value by value, both alike: each at its sample number from the run's
    // first, empty where it is lacking.
    const QVector<QStringList> uploads[] = {Uploaded(live, 2), Uploaded(later, 2)};
    for (const QVector<QStringList>& uploaded : uploads) {
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(uploaded.at(i).size(), 600);
            for (int n = 0; n < 600; ++n) {
                const QString expected = lacks(i, n) ? QString() : SampleText(100.0 * i + 0.25 * n);
                QVERIFY2(uploaded.at(i).at(n) == expected,
                    qPrintable(QStringLiteral("%1 upload, series %2, sample %3: \"%4\" instead of \"%5\"")
                                   .arg(&uploaded == &uploads[0] ? "live" : "stored")
                                   .arg(i)
                                   .arg(n)
                                   .arg(uploaded.at(i).at(n), expected)));
            }
        }
    }
}

void TestUploadLive::stopDuringTheRunSendsWhatWasStoredBeforeIt()
{
    Fixture f(m_sim.Url());
    const int mark = m_sim.Log().size();
    QList<int> keys;
    QVERIFY(StartRun(f, {88, 89}, &keys));
    Store(f, keys, 120);
    QVERIFY(Until([&] { return SentSince(mark) > 0; }));
    Store(f, keys, 30);

    // The user stops the run: the samples stored so far still go out.
    f.engine.StopUploading();
    Store(f, keys, 50); // stored after the stop
    f.engine.FinishUploadOnLineExp(); // the run's end comes later
    QVERIFY(f.WaitCompleted());

    const QList<QJsonObject> log = LogSince(mark);
    QCOMPARE(Calls(log, "StopExperiment").size(), 1);
    QCOMPARE(log.last().value("method").toString(), QStringLiteral("StopExperiment"));
    const QVector<QStringList> uploaded = Uploaded(log, 2);
    QCOMPARE(uploaded.at(0), Expected(f.data.store, keys.at(0)).mid(0, 150));
    QCOMPARE(uploaded.at(1), Expected(f.data.store, keys.at(1)).mid(0, 150));
}

void TestUploadLive::stopStopsAStoredUploadAtOnceAndDrainsTheRun()
{
    Fixture f(m_sim.Url());
    const int mark = m_sim.Log().size();
    QVERIFY(f.LogIn());
    f.engine.SetOnlineUpload(true);
    QList<int> stored {f.AddSeries(88, Values(60000, 0), 10)};
    // The stored upload's first chunk is answered only once the stop is
    // made, however late this test looks.
    QVERIFY(m_sim.SetMode("delay 60 SendReading"));
    f.engine.StartUploadOffLineExp(&stored);
    QVERIFY(Until([&] { return !Calls(LogSince(mark), "SendReading").isEmpty(); }, 15000));

    // A run starts while the stored series go out; its upload waits.
    QList<int> live {f.AddSeries(89, {}, 10)};
    f.engine.StartUploadOnLineExp(live);
    Store(f, live, 40);
    f.engine.StopUploading();
    QVERIFY(m_sim.SetMode("normal"));
    QVERIFY(m_sim.Release());
    Store(f, live, 40); // after the stop
    f.engine.FinishUploadOnLineExp();
    QVERIFY(Until([&] { return Calls(LogSince(mark), "StopExperiment").size() == 2; }, 30000));
    QVERIFY(f.WaitCompleted());

    const QList<QJsonObject> log = LogSince(mark);
    const QList<QJsonObject> starts = Calls(log, "StartExperiment");
    QCOMPARE(starts.size(), 2);
    const int second = log.indexOf(starts.at(1));
    // The stored upload ended at once: at most the chunk in flight went out.
    QVERIFY(Calls(log.mid(0, second), "SendReading").size() <= 2);
    QCOMPARE(log.at(second - 1).value("method").toString(), QStringLiteral("StopExperiment"));
    QCOMPARE(log.at(second - 1).value("params").toArray().at(0).toString(), starts.at(0).value("answer").toString());
    // The run's upload sent what was stored before the stop.
    QCOMPARE(Uploaded(log.mid(second), 1).at(0), Expected(f.data.store, live.at(0)).mid(0, 40));
    QCOMPARE(log.last().value("params").toArray().at(0).toString(), starts.at(1).value("answer").toString());
}

void TestUploadLive::aChunkWaitingForSamplesSleeps()
{
    // Waits half the tests' usual length: long beside a chunk's own
    // processor time, which the check below sets against the waits.
    CUploadTimings timings = QuickUploadTimings();
    timings.chunkWaitMs = 50;
    Fixture f(m_sim.Url(), timings);
    QList<int> keys;
    // Every chunk reports the upload's progress, from the worker thread.
    int chunks = 0;
    QObject counter; // goes first, and with it the count's notices
    connect(
        &f.engine, &XMLRPC::StatusChanged, &counter, [&] { ++chunks; }, Qt::QueuedConnection);
    QVERIFY(StartRun(f, {88}, &keys));
    QVERIFY(Until([&] { return !f.engine.ExperimentId().isEmpty(); }));

    // Ten chunks wait for samples that do not come; a wait that polled would
    // take the processor time of all ten waits.
    QElapsedTimer wall;
    wall.start();
    const std::clock_t before = std::clock();
    const int first = chunks;
    QVERIFY(Until([&] { return chunks >= first + 10; }));
    const double seconds = double(std::clock() - before) / CLOCKS_PER_SEC;
    QVERIFY2(seconds < 0.5 * wall.elapsed() / 1000.0,
        qPrintable(QStringLiteral("%1 s of processor time in %2 ms").arg(seconds).arg(wall.elapsed())));
    Store(f, keys, 5);
    f.engine.FinishUploadOnLineExp();
    QVERIFY(f.WaitCompleted());
}

void TestUploadLive::runEndWithTheSwitchTurnedOffStillEndsTheExperiment()
{
    Fixture f(m_sim.Url());
    const int mark = m_sim.Log().size();
    QList<int> keys;
    QVERIFY(StartRun(f, {88}, &keys));
    Store(f, keys, 20);
    f.engine.SetOnlineUpload(false);
    Store(f, keys, 20);
    f.engine.FinishUploadOnLineExp();
    QVERIFY(f.WaitCompleted());
    QCOMPARE(Uploaded(LogSince(mark), 1).at(0), Expected(f.data.store, keys.at(0)));
    QVERIFY(!f.engine.IsUploading());
}

void TestUploadLive::seriesDeletedDuringTheRunEndsWithWhatWasCopied()
{
    Fixture f(m_sim.Url());
    const int mark = m_sim.Log().size();
    QList<int> keys;
    QVERIFY(StartRun(f, {88, 89}, &keys));
    Store(f, keys, 10);
    const QStringList before = Expected(f.data.store, keys.at(1));
    f.data.store.DeleteDataBranch(keys.at(1));
    f.Append(keys.at(0), Values(10, 50));
    f.data.hub.SignalLoggerNewDataArrived();
    f.engine.FinishUploadOnLineExp();
    QVERIFY(f.WaitCompleted());

    const QVector<QStringList> uploaded = Uploaded(LogSince(mark), 2);
    QCOMPARE(uploaded.at(0), Expected(f.data.store, keys.at(0)));
    QCOMPARE(uploaded.at(1), before + Empty(10));
}

void TestUploadLive::nextRunStartingWhileTheLastIsSentGoesOutAfterIt()
{
    Fixture f(m_sim.Url());
    const int mark = m_sim.Log().size();
    QList<int> first;
    QVERIFY(StartRun(f, {88}, &first));
    QVERIFY(m_sim.SetMode("delay 0.1"));
    Store(f, first, 25);
    f.engine.FinishUploadOnLineExp();

    QList<int> second {f.AddSeries(89, {}, 10), f.AddSeries(90, {}, 10)};
    f.engine.StartUploadOnLineExp(second);
    Store(f, second, 15);
    f.engine.FinishUploadOnLineExp();
    QVERIFY(Until([&] { return Calls(LogSince(mark), "StopExperiment").size() == 2; }, 30000));
    QVERIFY(f.WaitCompleted());

    const QList<QJsonObject> log = LogSince(mark);
    const QList<QJsonObject> starts = Calls(log, "StartExperiment");
    QCOMPARE(starts.size(), 2);
    QList<QJsonObject> one;
    QList<QJsonObject> two;
    for (const QJsonObject& call : log) {
        if (call.value("method") == "ValidateUser")
            continue;
        (two.isEmpty() && call != starts.at(1) ? one : two).append(call);
    }
    QCOMPARE(one.last().value("method").toString(), QStringLiteral("StopExperiment"));
    QCOMPARE(two.last().value("method").toString(), QStringLiteral("StopExperiment"));
    QCOMPARE(Uploaded(one, 1).at(0), Expected(f.data.store, first.at(0)));
    QCOMPARE(Uploaded(two, 2).at(1), Expected(f.data.store, second.at(1)));
}

void TestUploadLive::exitWhileAChunkWaitsForSamples()
{
    CUploadTimings timings = QuickUploadTimings();
    timings.chunkWaitMs = 60000;
    Fixture f(m_sim.Url(), timings);
    const int mark = m_sim.Log().size();
    QList<int> keys;
    QVERIFY(StartRun(f, {88}, &keys));
    // The first chunk waits for samples that do not come: far longer than
    // the exit may take.
    QVERIFY(Until([&] { return !f.engine.ExperimentId().isEmpty(); }));

    QElapsedTimer timer;
    timer.start();
    f.engine.Exit();
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    Store(f, keys, 10);
    f.engine.FinishUploadOnLineExp();
    // There is no event to wait for: the time of a few chunks.
    QTest::qWait(300);
    QCOMPARE(Calls(LogSince(mark), "SendReading").size(), 0);
}

void TestUploadLive::liveUploadDuringARunOfTheLoggerSimulator_data()
{
    QTest::addColumn<bool>("userStops");
    QTest::addColumn<int>("lostPacket"); // a packet of the run that never arrives, from 1; 0 for none
    QTest::newRow("the run ends by itself") << false << 0;
    QTest::newRow("the user stops the run") << true << 0;
    // Its two samples are missing in both series: a gap in the sample numbers.
    QTest::newRow("a packet lost mid-run") << false << 7;
}

void TestUploadLive::liveUploadDuringARunOfTheLoggerSimulator()
{
    QFETCH(bool, userStops);
    QFETCH(int, lostPacket);
    LogicManagerFixture logger;
    // Voltage (slot 88) on port 1, microphone (slot 89) on port 2.
    QVERIFY(logger.OpenLogger({logger.Sensor(1, 88), logger.Sensor(2, 89)}));
    QVERIFY(logger.Detect());
    QVERIFY(logger.PollStatus());
    // 100 per second; half a second is five of the live chunks' waits.
    const int samples = 50;
    logger.SelectReportedSensors(10, userStops ? 100000 : samples);
    logger.sim.DropPacket(lostPacket);

    CDataManager& store = logger.logic->DataManager();
    XMLRPC engine(CUploadParts {store, logger.setup, logger.hub, m_sim.Url(), QuickUploadTimings()});
    QSignalSpy replies(&engine, &XMLRPC::ValidationReplied);
    engine.SetLoginName(Login);
    engine.SetPassword(Password);
    engine.Process(new XMLPacket(XMLPacketLogin));
    QVERIFY(Until([&] { return !replies.isEmpty(); }, 15000));
    QVERIFY(engine.IsLoggedIn());
    engine.SetOnlineUpload(true);

    // As the window manager does at the run's start and end.
    QList<int> keys;
    bool ended = false;
    connect(&logger.hub, &CPradovalSignals::LoggerStartedRun, &engine, [&] {
        keys = Keys(store.GetLastDataFolder());
        engine.StartUploadOnLineExp(keys);
    });
    connect(&logger.hub, &CPradovalSignals::LoggerExperimentEnd, &engine, [&] {
        engine.FinishUploadOnLineExp();
        ended = true;
    });
    const int mark = m_sim.Log().size();
    QString status;
    connect(&engine, &XMLRPC::StatusChanged, &engine, [&](const QString& text) { status = text; });

    logger.hub.SignalUserStartedRun();
    int storedAtStop = -1;
    if (userStops) {
        QVERIFY(logger.sim.WaitForSentPackets(40, 10000));
        QVERIFY(WaitUntil([&] { return !Calls(LogSince(mark), "SendReading").isEmpty(); }, 10000));
        storedAtStop = store.GetDataBranch(keys.at(0))->GetSampleCount();
        engine.StopUploading();
        logger.logic->SendStopCmd(logger.logic->ActiveLogger(), true);
    }
    QVERIFY(WaitUntil([&] { return ended; }, 20000));
    QVERIFY(WaitUntil([&] { return status == XMLRPC::StatusText(XMLRPC::StatusCompleted, 101); }, 20000));

    QCOMPARE(keys.size(), 2);
    const QList<QJsonObject> log = LogSince(mark);
    QCOMPARE(log.first().value("method").toString(), QStringLiteral("StartExperiment"));
    QCOMPARE(log.first().value("params").toArray().at(3).toArray(), QJsonArray({388, 389}));
    QCOMPARE(log.last().value("method").toString(), QStringLiteral("StopExperiment"));
    QCOMPARE(Calls(log, "StopExperiment").size(), 1);
    for (const QJsonObject& call : Calls(log, "SendReading"))
        QCOMPARE(call.value("answer").toInt(-1), 0);

    const QVector<QStringList> uploaded = Uploaded(log, 2);
    for (int i = 0; i < 2; ++i) {
        const QStringList stored = Expected(store, keys.at(i));
        if (userStops) {
            // Every sample stored before the stop, and nothing made up.
            QVERIFY2(uploaded.at(i).size() >= storedAtStop,
                qPrintable(QStringLiteral("%1 of %2").arg(uploaded.at(i).size()).arg(storedAtStop)));
            QCOMPARE(uploaded.at(i), stored.mid(0, uploaded.at(i).size()));
        } else {
            // Each value at its sample number, the lost ones empty.
            QCOMPARE(stored.size(), samples);
            QCOMPARE(uploaded.at(i), stored);
            QCOMPARE(stored.count(QString()), lostPacket ? 2 : 0);
        }
    }
    engine.Exit();
}

QTEST_MAIN(TestUploadLive)
#include "tst_upload_live.moc"
