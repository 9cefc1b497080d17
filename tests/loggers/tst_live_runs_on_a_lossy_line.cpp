// Live runs of both logger families on a line that loses bytes (a radio link,
// a worn cable), and the wireless logger's downloads: the simulated logger on
// a pseudo-terminal gives packets up part-way, leaves them out, sends one
// twice or its last one full size, or is unplugged, and the program's real
// threads, ring, parsers and run data store take the run. Every sample that
// arrived whole is kept at its own instant, the run goes on past the fault,
// and the teacher is told once which samples are missing.

#include "HubSpy.h"
#include "LogicManagerFixture.h"
#include "SensorLinkFixture.h"
#include "TestMetaType.h"
#include "core/RateCodes.h"
#include "tools/loggersim/SimSignal.h"

#include <QTest>

#include <functional>

namespace {

// Voltage ±25 V (slot 88) and the microphone (slot 89): the wireless logger's
// two-byte sensors, two of them as in a run of two light sensors.
constexpr int WirelessVoltageSlot = 88;
constexpr int WirelessMicrophoneSlot = 89;

enum class Family { Wireless, SensorLink };
enum class Fault { None, CutShort, CutEvery, CutToSync, NeverSent, Stall };
// The wireless logger's own: a live run's, or a download of a run it stored.
enum class WirelessFault { None, SentTwice, LastPacketFullSize, Unplugged };
enum class WirelessWork { LiveRun, Download };

// A stall of the line that outlasts the run's expected end and the silence
// it is given past it, by far, so that the run is ended before it clears.
constexpr int StallMs = 5000;
// The logger's code of the stop request, in both families.
constexpr unsigned char StopOp = 0x02;

void ApplyFault(CSimLink& sim, Fault fault, int packet, int bytes)
{
    switch (fault) {
    case Fault::None:
        break;
    case Fault::CutShort:
        sim.CutPacketShort(packet, bytes);
        break;
    case Fault::CutEvery:
        sim.CutEveryPacketShort(packet, bytes);
        break;
    case Fault::CutToSync:
        sim.CutPacketToSync(packet);
        break;
    case Fault::NeverSent:
        sim.DropPacket(packet);
        break;
    case Fault::Stall:
        // The logger does not hear the stop the program sends when it ends the
        // run: the run's packets that waited come after its end.
        sim.StallAfterPackets(packet, StallMs);
        sim.SetNoAck(StopOp);
        break;
    }
}

// The wireless logger's own faults, on top of the line's.
void ApplyWirelessFault(CSondrelSimulator& sim, WirelessFault fault, int packet)
{
    switch (fault) {
    case WirelessFault::None:
        break;
    case WirelessFault::SentTwice:
        sim.SendPacketTwice(packet);
        break;
    case WirelessFault::LastPacketFullSize:
        sim.PadLastPacket(true);
        break;
    case WirelessFault::Unplugged:
        sim.DisconnectAfterPackets(packet);
        break;
    }
}

// Every `every`th instant (numbered from 1) of a run of `samples`.
QVector<int> EveryNth(int every, int samples)
{
    QVector<int> instants;
    for (int n = every; n <= samples; n += every)
        instants.append(n);
    return instants;
}

// The instants first to last (from 1).
QVector<int> Range(int first, int last)
{
    QVector<int> instants;
    for (int n = first; n <= last; ++n)
        instants.append(n);
    return instants;
}

// The sensor-link logger's readings: counting (each sensor's base plus the
// sample number), or a GM counter from 15,790 beside an analog reading of raw
// 0x9A0, whose bytes hold a frame start (00 00 3D B7, 09 A0) at count 15,799.
enum class Readings { Counting, CounterBeside9A0 };

quint32 CounterBeside9A0(int sensor, quint32 sample)
{
    return sensor == 0 ? 15790 + sample : 0x9A0;
}

// A sensor-link run on a lossy line, as a row of the table says.
struct SensorLinkRun {
    int rate = UiRate100PerSecond;
    int samples = 30; // 89: until stopped
    bool fast = true; // packets back to back, not at the run's pace
    bool byteByByte = false; // the line hands bytes on one or two at a time
    Readings readings = Readings::Counting;
    Fault fault = Fault::None;
    int packet = 0;
    int bytes = 0;
    int stopAfter = 0; // the teacher stops the run once this many packets were sent
    // Stray bytes the line adds before every packet after the first.
    QByteArray strayBeforePackets;
};

// What a run left, whichever family made it.
struct Outcome {
    QString port;
    QString runName;
    QVector<const CDataBranch*> series;
    // The value the program makes of the simulator's reading of series s at instant x (from 0).
    std::function<double(int s, int x)> expected;
    // Samples of the first series stored when the run's end was announced.
    int storedAtEnd = -1;
    QStringList messages;
};

// The message's line of missing samples; a list cut short ends with its
// ellipsis, without a full stop after it.
QString MissingSentence(const QString& missing)
{
    return QStringLiteral("Missing samples: %1").arg(missing)
        + (missing.endsWith(QChar(0x2026)) ? QString() : QStringLiteral("."));
}

} // namespace

VELMO_TEST_OWN_METATYPE(Family)
VELMO_TEST_OWN_METATYPE(Fault)
VELMO_TEST_OWN_METATYPE(SensorLinkRun)
VELMO_TEST_OWN_METATYPE(WirelessFault)
VELMO_TEST_OWN_METATYPE(WirelessWork)

class TestLiveRunsOnALossyLine : public QObject
{
    Q_OBJECT

private:
    // Notes, while `watching` lives, how many samples of the first series were
    // stored when the run's end was announced.
    template <typename Fixture>
    static void CountStoredAtEnd(Fixture& f, const QObject& watching, Outcome& outcome)
    {
        QObject::connect(&f.hub, &CPradovalSignals::LoggerExperimentEnd, &watching, [&f, &outcome] {
            const CDataBranch* first = f.Series(f.Run(0), 0);
            if (outcome.storedAtEnd < 0)
                outcome.storedAtEnd = first ? first->GetSampleCount() : 0;
        });
    }

    // What the run left: its port, name and series, and every word the
    // teacher had of it.
    template <typename Fixture>
    static void Collect(Fixture& f, const HubSpy& messages, Outcome& outcome)
    {
        outcome.port = f.portPath;
        outcome.runName = f.Run(0)->Name();
        outcome.series = {f.Series(f.Run(0), 0), f.Series(f.Run(0), 1)};
        for (const QList<QVariant>& row : messages.Rows())
            outcome.messages.append(row.at(1).toString());
    }

    // Asks for the run (start), waits for its end and for the logger to have
    // sent all it would, and collects what the run left; readyForCommands,
    // when given, says when the logger takes the status poll after the run.
    template <typename Fixture>
    void RunAndCollect(Fixture& f, const std::function<void()>& start, Outcome& outcome,
        const std::function<bool()>& readyForCommands = {})
    {
        HubSpy messages(&f.hub, &CPradovalSignals::GuiModallessMsg);
        const QObject watching;
        CountStoredAtEnd(f, watching, outcome);
        start();
        QVERIFY(WaitUntil([&] { return outcome.storedAtEnd >= 0 && !f.manager()->IsRunning(); }, RunWaitMs));
        // Then the program has handled what came before the answer to a later
        // poll, and the messages of the run's end were given before it.
        QVERIFY(WaitUntil([&] { return !f.sim.IsStreaming(); }, StallMs + 5000));
        if (readyForCommands)
            QVERIFY(WaitUntil(readyForCommands));
        QVERIFY(f.PollStatus());
        QVERIFY(f.Run(0));
        Collect(f, messages, outcome);
    }

    // The wireless logger's live run at rateCode, or its download of a run
    // of `samples` instants it stored (100 instants a packet), with the
    // line's fault and its own; what the run kept and every word the teacher
    // had of it (a download's offer to download again among them).
    void RunWirelessWork(WirelessWork work, Fault fault, WirelessFault own, int packet, int bytes, int rateCode,
        int samples, const std::function<void(const Outcome&)>& check)
    {
        LogicManagerFixture f;
        QVERIFY(f.OpenLogger({f.Sensor(1, WirelessVoltageSlot), f.Sensor(2, WirelessMicrophoneSlot)}));
        f.sim.SetValueSource(&SimCountingWireless);
        QVERIFY(f.Detect());
        QVERIFY(f.PollStatus());
        f.SelectReportedSensors(rateCode, samples);
        // A padded last packet pads.
        QVERIFY(own != WirelessFault::LastPacketFullSize
            || samples % (work == WirelessWork::Download ? 100 : CSondrelProtocolTables::CalcPacketSize(rateCode, 2))
                != 0);
        f.sim.SetFastStreaming(true);
        ApplyFault(f.sim, fault, packet, bytes);
        ApplyWirelessFault(f.sim, own, packet);
        Outcome outcome;
        if (work == WirelessWork::LiveRun) {
            RunAndCollect(
                f, [&] { f.hub.SignalUserStartedRun(); }, outcome);
        } else {
            f.sim.AddStoredRun(SimStoredRunOf(f.sim.Sensors(), samples));
            HubSpy messages(&f.hub, &CPradovalSignals::GuiModallessMsg);
            const QObject watching;
            CountStoredAtEnd(f, watching, outcome);
            f.manager()->ExecuteDextrionCmd(CMD_DOWNLOAD);
            QVERIFY(WaitUntil([&] { return outcome.storedAtEnd >= 0 && !f.manager()->IsRunning(); }, RunWaitMs));
            // The word on the download follows its end: before the answer to a
            // later poll, or at once when the logger went.
            if (own == WirelessFault::Unplugged)
                QVERIFY(WaitUntil([&] { return messages.count() > 0; }, 5000));
            else
                QVERIFY(f.PollStatus());
            QVERIFY(f.Run(0));
            Collect(f, messages, outcome);
            outcome.messages.append(f.host.downloadOffers);
        }
        if (QTest::currentTestFailed())
            return;
        const int sensorSlots[] = {WirelessVoltageSlot, WirelessMicrophoneSlot};
        outcome.expected = [&](int s, int x) {
            return double(f.logic->ConvertDataSample(s, s, sensorSlots[s], 0, int(SimCountingWireless(s, quint32(x)))));
        };
        check(outcome);
    }

    // The sensor-link run of a row, with what it left.
    void RunSensorLink(const SensorLinkRun& row, const std::function<void(const Outcome&)>& check)
    {
        SensorLinkFixture f;
        // One sending of each request: resends are other tests' matter.
        CordaxTimings timings = QuickCordaxTimings();
        timings.ackWaitMs = 5000;
        timings.runAckWaitMs = 5000;
        f.manager()->SetTimings(timings);
        int sensorSlots[] = {Voltage25Slot, LightSlot};
        if (row.readings == Readings::CounterBeside9A0) {
            f.sensorSlots = {GmCounterSlot, Voltage25Slot};
            sensorSlots[0] = GmCounterSlot;
            sensorSlots[1] = Voltage25Slot;
        }
        const CCordaxSimulator::ValueSource values
            = row.readings == Readings::Counting ? &SimCountingSensorLink : &CounterBeside9A0;
        f.sim.SetValueSource(values);
        QVERIFY(f.Prepare(row.rate, row.samples));
        f.sim.SetFastStreaming(row.fast);
        if (row.byteByByte)
            f.sim.SetByteByByte(2, 450); // a byte every 0.45 ms, one or two at a time
        ApplyFault(f.sim, row.fault, row.packet, row.bytes);
        Outcome outcome;
        RunAndCollect(
            f,
            [&] {
                f.logic->UserStartedRun();
                if (!row.strayBeforePackets.isEmpty()) {
                    QVERIFY(WaitUntil([&] { return f.sim.SentPacketCount() >= 1; }, RunWaitMs));
                    f.sim.SetGarbageBeforeReplies(row.strayBeforePackets);
                }
                if (row.stopAfter > 0) {
                    QVERIFY(WaitUntil([&] { return f.sim.SentPacketCount() >= row.stopAfter; }, RunWaitMs));
                    f.logic->SendStopCmd(f.logic->GetActiveLogger(), true);
                }
            },
            // At the fastest rate no command goes out in the second after a run.
            outcome, [&] { return f.manager()->MsSinceLastRunEnded() > 1000; });
        if (QTest::currentTestFailed())
            return;
        outcome.expected = [&](int s, int x) { return f.Converted(s, sensorSlots[s], int(values(s, quint32(x)))); };
        check(outcome);
    }

private slots:
    void everyKeptSampleSitsAtItsOwnInstantAndTheMissingAreNamed_data()
    {
        QTest::addColumn<Family>("family");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<int>("packet"); // from 1; for CutEvery, every how many
        QTest::addColumn<int>("bytes"); // missing from the packet's end
        QTest::addColumn<int>("samples");
        QTest::addColumn<QVector<int>>("lost"); // instants from 1
        QTest::addColumn<QString>("missing"); // as the message names them
        QTest::addColumn<bool>("stoppedSending"); // the message says the logger stopped sending

        // Wireless: 14-byte packets (sync, length and code 4, header 6, one
        // instant of two sensors 4), 100 of them.
        QTest::newRow("wireless, clean") << Family::Wireless << Fault::None << 0 << 0 << 100 << QVector<int>()
                                         << QString() << false;
        for (int bytes = 1; bytes <= 13; ++bytes) {
            const char* where = bytes <= 4 ? "values" : bytes <= 10 ? "header" : "length and code";
            QTest::addRow("wireless, packet 41 cut %d byte%s short, in its %s", bytes, bytes == 1 ? "" : "s", where)
                << Family::Wireless << Fault::CutShort << 41 << bytes << 100 << QVector<int> {41}
                << QStringLiteral("41") << false;
        }
        QTest::newRow("wireless, packet 41 cut to its sync") << Family::Wireless << Fault::CutToSync << 41 << 0 << 100
                                                             << QVector<int> {41} << QStringLiteral("41") << false;
        QTest::newRow("wireless, packet 41 never sent") << Family::Wireless << Fault::NeverSent << 41 << 0 << 100
                                                        << QVector<int> {41} << QStringLiteral("41") << false;
        // Fourteen gaps: the first eight named, and the rest counted in what was kept.
        const QString everySeventh = QStringLiteral("7, 14, 21, 28, 35, 42, 49, 56, …");
        QTest::newRow("wireless, every 7th packet cut in its header")
            << Family::Wireless << Fault::CutEvery << 7 << 8 << 100 << EveryNth(7, 100) << everySeventh << false;
        QTest::newRow("wireless, every 7th packet cut in its values")
            << Family::Wireless << Fault::CutEvery << 7 << 2 << 100 << EveryNth(7, 100) << everySeventh << false;
        // The line stalls after packet 5 until past the run's end, which the
        // program reached without the rest; what waited comes after the end.
        QTest::newRow("wireless, the line stalls past the run's end")
            << Family::Wireless << Fault::Stall << 5 << 0 << 20 << Range(6, 20) << QStringLiteral("6–20") << true;

        // Sensor-link: 32-byte packets (sync and code 3, payload 29), no
        // number in them, 65 of them.
        QTest::newRow("sensor-link, clean")
            << Family::SensorLink << Fault::None << 0 << 0 << 65 << QVector<int>() << QString() << false;
        QTest::newRow("sensor-link, every 10th packet cut 3 bytes short")
            << Family::SensorLink << Fault::CutEvery << 10 << 3 << 65 << EveryNth(10, 65)
            << QStringLiteral("10, 20, 30, 40, 50, 60") << false;
        QTest::newRow("sensor-link, packet 10 cut before its readings")
            << Family::SensorLink << Fault::CutShort << 10 << 28 << 65 << QVector<int> {10} << QStringLiteral("10")
            << false;
        QTest::newRow("sensor-link, packet 10 cut to its sync")
            << Family::SensorLink << Fault::CutToSync << 10 << 0 << 65 << QVector<int> {10} << QStringLiteral("10")
            << false;
        QTest::newRow("sensor-link, the line stalls past the run's end")
            << Family::SensorLink << Fault::Stall << 5 << 0 << 20 << Range(6, 20) << QStringLiteral("6–20") << true;
    }

    void aSensorLinkRunKeepsWhatCameWholeAndSaysOnlyWhatIsTrue_data();
    void aSensorLinkRunKeepsWhatCameWholeAndSaysOnlyWhatIsTrue();

    void everyKeptSampleSitsAtItsOwnInstantAndTheMissingAreNamed()
    {
        QFETCH(Family, family);
        QFETCH(Fault, fault);
        QFETCH(int, packet);
        QFETCH(int, bytes);
        QFETCH(int, samples);
        QFETCH(QVector<int>, lost);
        QFETCH(QString, missing);
        QFETCH(bool, stoppedSending);

        const auto check = [&](const Outcome& run) {
            // Every instant the logger sent whole is kept, at its own X and
            // with the reading the simulator sent for it.
            QVector<int> kept;
            for (int x = 0; x < samples; ++x)
                if (!lost.contains(x + 1))
                    kept.append(x);
            for (int s = 0; s < run.series.size(); ++s) {
                const CDataBranch* series = run.series[s];
                QVERIFY(series);
                QCOMPARE(series->GetSampleCount(), kept.size());
                for (int i = 0; i < kept.size(); ++i) {
                    QCOMPARE(series->GetXSample(i), double(kept[i]));
                    QVERIFY2(SameValue(series->GetYSample(i), run.expected(s, kept[i])),
                        qPrintable(QStringLiteral("series %1 at %2: %3, not %4")
                                       .arg(s)
                                       .arg(kept[i])
                                       .arg(series->GetYSample(i))
                                       .arg(run.expected(s, kept[i]))));
                }
            }
            // The run went on past the fault: everything was stored by its
            // end, nothing after it.
            QCOMPARE(run.storedAtEnd, kept.size());
            // Told once, in the words of an incomplete download; a run that
            // lost nothing is no news.
            if (lost.isEmpty()) {
                QCOMPARE(run.messages, QStringList());
            } else {
                QCOMPARE(run.messages.size(), 1);
                const QString keptAndMissing = QStringLiteral("Samples kept in \"%1\": %2 of %3.\n%4")
                                                   .arg(run.runName)
                                                   .arg(kept.size())
                                                   .arg(samples)
                                                   .arg(MissingSentence(missing));
                const QString& text = run.messages.first();
                if (stoppedSending) {
                    // The run's end comes first, in its own words.
                    QVERIFY2(text.startsWith(QStringLiteral("The logger on %1 stopped sending data").arg(run.port)),
                        qPrintable(text));
                    QVERIFY2(text.contains(QStringLiteral("\n\n") + keptAndMissing + QStringLiteral("\n\n")),
                        qPrintable(text));
                } else {
                    QCOMPARE(text, keptAndMissing);
                }
            }
        };
        if (family == Family::Wireless) {
            // At rate code 7, one instant a packet, 10 a second; the pace is
            // not what is checked: the packets come back to back.
            QCOMPARE(CSondrelProtocolTables::CalcPacketSize(7, 2), 1);
            RunWirelessWork(WirelessWork::LiveRun, fault, WirelessFault::None, packet, bytes, 7, samples, check);
        } else {
            // One sample a packet, 100 a second.
            SensorLinkRun run;
            run.fault = fault;
            run.packet = packet;
            run.bytes = bytes;
            run.samples = samples;
            RunSensorLink(run, check);
        }
    }

    void aWirelessPacketLosesOnlyItselfInRunsAndDownloads_data()
    {
        QTest::addColumn<WirelessWork>("work");
        QTest::addColumn<Fault>("fault"); // the line's
        QTest::addColumn<WirelessFault>("own"); // the logger's
        QTest::addColumn<int>("packet"); // from 1
        QTest::addColumn<int>("bytes"); // missing from the packet's end
        QTest::addColumn<int>("rateCode"); // of a live run
        QTest::addColumn<int>("samples");
        QTest::addColumn<QVector<int>>("lost"); // instants from 1
        QTest::addColumn<QString>("missing"); // as the message names them

        // A live run at 10 per second, one instant a packet (14 bytes).
        QTest::newRow("wireless, packet 41 sent twice")
            << WirelessWork::LiveRun << Fault::None << WirelessFault::SentTwice << 41 << 0 << 7 << 100 << QVector<int>()
            << QString();
        // At 100 per second, 2 instants a packet (faster, the voltage sensor's
        // low-pass filter would change the readings compared): 55 packets and
        // 1 instant, the last packet padded with 1 more.
        QTest::newRow("wireless, the last packet sent full size")
            << WirelessWork::LiveRun << Fault::None << WirelessFault::LastPacketFullSize << 0 << 0 << 10 << 111
            << QVector<int>() << QString();

        // A download of 2000 instants of two sensors: 20 packets of 100, 410
        // bytes each. Its header's length byte counts the header only (7), so
        // a packet cut 404 bytes short leaves sync, length, code and half its
        // counter, and the next packet's sync, length and code complete a
        // header of counter 15799 and count 1801.
        QTest::newRow("wireless download, clean") << WirelessWork::Download << Fault::None << WirelessFault::None << 0
                                                  << 0 << 7 << 2000 << QVector<int>() << QString();
        QTest::newRow("wireless download, packet 5 cut 404 bytes short, in its counter")
            << WirelessWork::Download << Fault::CutShort << WirelessFault::None << 5 << 404 << 7 << 2000
            << Range(401, 500) << QStringLiteral("401–500");
        QTest::newRow("wireless download, packet 7 sent twice")
            << WirelessWork::Download << Fault::None << WirelessFault::SentTwice << 7 << 0 << 7 << 2000
            << QVector<int>() << QString();
        QTest::newRow("wireless download, the last packet sent full size")
            << WirelessWork::Download << Fault::None << WirelessFault::LastPacketFullSize << 0 << 0 << 7 << 1950
            << QVector<int>() << QString();
        QTest::newRow("wireless download, the logger unplugged after packet 5")
            << WirelessWork::Download << Fault::None << WirelessFault::Unplugged << 5 << 0 << 7 << 2000
            << Range(501, 2000) << QStringLiteral("501–2000");
    }

    void aWirelessPacketLosesOnlyItselfInRunsAndDownloads()
    {
        QFETCH(WirelessWork, work);
        QFETCH(Fault, fault);
        QFETCH(WirelessFault, own);
        QFETCH(int, packet);
        QFETCH(int, bytes);
        QFETCH(int, rateCode);
        QFETCH(int, samples);
        QFETCH(QVector<int>, lost);
        QFETCH(QString, missing);

        RunWirelessWork(work, fault, own, packet, bytes, rateCode, samples, [&](const Outcome& run) {
            // Every instant the logger sent whole is kept once, at its own X
            // and with the reading the simulator sent for it.
            QVector<int> kept;
            for (int x = 0; x < samples; ++x)
                if (!lost.contains(x + 1))
                    kept.append(x);
            for (int s = 0; s < run.series.size(); ++s) {
                const CDataBranch* series = run.series[s];
                QVERIFY(series);
                QCOMPARE(series->GetSampleCount(), kept.size());
                for (int i = 0; i < kept.size(); ++i) {
                    QCOMPARE(series->GetXSample(i), double(kept[i]));
                    QVERIFY2(SameValue(series->GetYSample(i), run.expected(s, kept[i])),
                        qPrintable(QStringLiteral("series %1 at %2: %3, not %4")
                                       .arg(s)
                                       .arg(kept[i])
                                       .arg(series->GetYSample(i))
                                       .arg(run.expected(s, kept[i]))));
                }
            }
            QCOMPARE(run.storedAtEnd, kept.size());
            if (lost.isEmpty()) {
                QCOMPARE(run.messages, QStringList());
                return;
            }
            // Told once: a download as an incomplete one, with the offer to
            // download it again, or, when its logger went, that it still holds the run.
            QCOMPARE(run.messages.size(), 1);
            const QString keptAndMissing = QStringLiteral("Samples kept in \"%1\": %2 of %3.\n%4")
                                               .arg(run.runName)
                                               .arg(kept.size())
                                               .arg(samples)
                                               .arg(MissingSentence(missing));
            QString expected = keptAndMissing;
            if (own == WirelessFault::Unplugged)
                expected = QStringLiteral("The logger on %1 was disconnected during the download.\n\n").arg(run.port)
                    + keptAndMissing
                    + QStringLiteral("\n\nThe logger still holds the run: plug it in again and choose Download "
                                     "to download it again.");
            else if (work == WirelessWork::Download)
                expected = QStringLiteral("The download is incomplete: some of its data did not arrive whole.\n\n")
                    + keptAndMissing + QStringLiteral("\n\nThe logger still holds the run. Download it again?");
            QCOMPARE(run.messages.first(), expected);
        });
    }
};

void TestLiveRunsOnALossyLine::aSensorLinkRunKeepsWhatCameWholeAndSaysOnlyWhatIsTrue_data()
{
    QTest::addColumn<SensorLinkRun>("run");
    QTest::addColumn<QVector<int>>("lost"); // placed holes, instants from 1
    QTest::addColumn<QString>("missing"); // as the message names them
    // Lost at a place nobody can tell: the samples after the packet never
    // sent (row.packet) sit this many places early, and none is named.
    QTest::addColumn<int>("unplaced");

    // The run's first packet cut short: the run starts with its hole.
    for (int bytes : {1, 3, 28}) {
        SensorLinkRun run;
        run.fault = Fault::CutShort;
        run.packet = 1;
        run.bytes = bytes;
        QTest::addRow("first packet cut %d byte%s short", bytes, bytes == 1 ? "" : "s")
            << run << QVector<int> {1} << QStringLiteral("1") << 0;
    }
    {
        SensorLinkRun run;
        run.fault = Fault::CutToSync;
        run.packet = 1;
        QTest::newRow("first packet cut to its sync") << run << QVector<int> {1} << QStringLiteral("1") << 0;
        run.rate = UiRateLoggerMaximum; // 5000 per second, 7 samples a packet
        run.samples = 700;
        run.fault = Fault::CutShort;
        run.bytes = 3;
        QTest::newRow("fastest rate, first packet cut 3 bytes short")
            << run << Range(1, 7) << QStringLiteral("1–7") << 0;
    }
    {
        SensorLinkRun run;
        run.rate = UiRate10PerSecond;
        run.fast = false;
        run.fault = Fault::CutShort;
        run.packet = 1;
        run.bytes = 3;
        QTest::newRow("10 per second, first packet cut 3 bytes short")
            << run << QVector<int> {1} << QStringLiteral("1") << 0;
        run.packet = 10;
        QTest::newRow("10 per second, packet 10 cut 3 bytes short")
            << run << QVector<int> {10} << QStringLiteral("10") << 0;
        // Noise that begins like a packet: the reader takes it for a packet
        // cut short, the time of the packet right after it says it was none.
        run.fault = Fault::None;
        run.strayBeforePackets = QByteArray::fromHex("3DB70900");
        QTest::newRow("10 per second, stray 3D B7 09 before every packet")
            << run << QVector<int>() << QString() << 0;
    }
    // Bytes one or two at a time, 0.45 ms apart, packets cut 1 or 2 bytes short.
    for (int every : {3, 5}) {
        for (int bytes : {1, 2}) {
            SensorLinkRun run;
            run.byteByByte = true;
            run.fault = Fault::CutEvery;
            run.packet = every;
            run.bytes = bytes;
            const QString named = every == 3 ? QStringLiteral("3, 6, 9, 12, 15, 18, 21, 24, …")
                                             : QStringLiteral("5, 10, 15, 20, 25, 30");
            QTest::addRow("byte by byte, every %dth packet cut %d byte%s short", every, bytes, bytes == 1 ? "" : "s")
                << run << EveryNth(every, 30) << named << 0;
        }
    }
    // Readings that hold a frame start make no whole packet cut.
    {
        SensorLinkRun run;
        run.readings = Readings::CounterBeside9A0;
        run.samples = 40;
        QTest::newRow("a counter at 15,799 beside 0x9A0, clean") << run << QVector<int>() << QString() << 0;
        run.byteByByte = true;
        QTest::newRow("a counter at 15,799 beside 0x9A0, clean, byte by byte")
            << run << QVector<int>() << QString() << 0;
    }
    // A packet never sent: placed by the gap its period leaves where packets
    // come 100 ms apart; where they come faster, told without a place.
    {
        SensorLinkRun run;
        run.rate = UiRate10PerSecond;
        run.fast = false;
        run.fault = Fault::NeverSent;
        run.packet = 10;
        QTest::newRow("10 per second, packet 10 never sent") << run << QVector<int> {10} << QStringLiteral("10") << 0;
        run.rate = UiRateLoggerMaximum;
        run.samples = 700;
        run.fast = true;
        run.packet = 50;
        QTest::newRow("fastest rate, packet 50 never sent") << run << QVector<int>() << QString() << 7;
    }
    // The teacher stops the run after a cut packet: what was stored, the
    // packets on their way too, is what the message counts.
    {
        SensorLinkRun run;
        run.rate = UiRate25PerSecond;
        run.samples = 89; // until stopped
        run.fast = false;
        run.fault = Fault::CutShort;
        run.packet = 10;
        run.bytes = 3;
        run.stopAfter = 20;
        QTest::newRow("stopped after a cut packet") << run << QVector<int> {10} << QStringLiteral("10") << 0;
    }
}

void TestLiveRunsOnALossyLine::aSensorLinkRunKeepsWhatCameWholeAndSaysOnlyWhatIsTrue()
{
    QFETCH(SensorLinkRun, run);
    QFETCH(QVector<int>, lost);
    QFETCH(QString, missing);
    QFETCH(int, unplaced);

    RunSensorLink(run, [&](const Outcome& outcome) {
        QVERIFY(outcome.series.size() == 2 && outcome.series[0] && outcome.series[1]);
        const int stored = outcome.series[0]->GetSampleCount();
        // A stopped run has as many places as it stored and missed.
        const int places = run.stopAfter > 0 ? stored + lost.size() : run.samples;
        QVector<int> kept;
        for (int x = 0; x < places - unplaced; ++x)
            if (!lost.contains(x + 1))
                kept.append(x);
        const int neverSentFrom = unplaced > 0 ? (run.packet - 1) * unplaced : places;
        for (int s = 0; s < 2; ++s) {
            const CDataBranch* series = outcome.series[s];
            QCOMPARE(series->GetSampleCount(), kept.size());
            for (int i = 0; i < kept.size(); ++i) {
                QCOMPARE(series->GetXSample(i), double(kept[i]));
                // What the message says of a loss it cannot place: the
                // samples after it sit that many places early.
                const int sent = kept[i] < neverSentFrom ? kept[i] : kept[i] + unplaced;
                QVERIFY2(SameValue(series->GetYSample(i), outcome.expected(s, sent)),
                    qPrintable(QStringLiteral("series %1 at %2: %3, not %4")
                                   .arg(s)
                                   .arg(kept[i])
                                   .arg(series->GetYSample(i))
                                   .arg(outcome.expected(s, sent))));
            }
        }
        if (run.stopAfter == 0)
            QCOMPARE(outcome.storedAtEnd, kept.size());
        if (lost.isEmpty() && unplaced == 0) {
            QCOMPARE(outcome.messages, QStringList());
            return;
        }
        QString text = QStringLiteral("Samples kept in \"%1\": %2 of %3.").arg(outcome.runName).arg(kept.size()).arg(places);
        if (!missing.isEmpty())
            text += QLatin1Char('\n') + MissingSentence(missing);
        if (unplaced > 0)
            text += QStringLiteral("\nSamples not received, at a place the logger does not tell: %1. The samples "
                                   "after that place may sit that many places early.")
                        .arg(unplaced);
        QCOMPARE(outcome.messages, QStringList {text});
    });
}

QTEST_MAIN(TestLiveRunsOnALossyLine)
#include "tst_live_runs_on_a_lossy_line.moc"
