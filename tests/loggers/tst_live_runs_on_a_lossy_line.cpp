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

} // namespace

VELMO_TEST_OWN_METATYPE(Family)
VELMO_TEST_OWN_METATYPE(Fault)
VELMO_TEST_OWN_METATYPE(WirelessFault)
VELMO_TEST_OWN_METATYPE(WirelessWork)

class TestLiveRunsOnALossyLine : public QObject
{
    Q_OBJECT

private:
    // Asks for the run (start), waits for its end and for the logger to have
    // sent all it would, and collects what the run left.
    template <typename Fixture> void RunAndCollect(Fixture& f, const std::function<void()>& start, Outcome& outcome)
    {
        HubSpy messages(&f.hub, &CPradovalSignals::GuiModallessMsg);
        const QObject watching;
        QObject::connect(&f.hub, &CPradovalSignals::LoggerExperimentEnd, &watching, [&] {
            const CDataBranch* first = f.Series(f.Run(0), 0);
            if (outcome.storedAtEnd < 0)
                outcome.storedAtEnd = first ? first->GetSampleCount() : 0;
        });
        start();
        QVERIFY(WaitUntil([&] { return outcome.storedAtEnd >= 0 && !f.manager()->IsRunning(); }, RunWaitMs));
        // Then the program has handled what came before the answer to a later
        // poll, and the messages of the run's end were given before it.
        QVERIFY(WaitUntil([&] { return !f.sim.IsStreaming(); }, StallMs + 5000));
        QVERIFY(f.PollStatus());
        QVERIFY(f.Run(0));
        outcome.port = f.portPath;
        outcome.runName = f.Run(0)->Name();
        outcome.series = {f.Series(f.Run(0), 0), f.Series(f.Run(0), 1)};
        for (const QList<QVariant>& row : messages.Rows())
            outcome.messages.append(row.at(1).toString());
    }

    // Runs the wireless logger's run of `samples` instants at 10 per second,
    // one instant a packet, and checks what it left.
    void RunWireless(Fault fault, int packet, int bytes, int samples, const std::function<void(const Outcome&)>& check)
    {
        LogicManagerFixture f;
        QVERIFY(f.OpenLogger({f.Sensor(1, WirelessVoltageSlot), f.Sensor(2, WirelessMicrophoneSlot)}));
        f.sim.SetValueSource(&SimCountingWireless);
        QVERIFY(f.Detect());
        QVERIFY(f.PollStatus());
        f.SelectReportedSensors(7, samples);
        QCOMPARE(CSondrelProtocolTables::CalcPacketSize(7, 2), 1);
        // The pace is not what is checked: the packets come back to back.
        f.sim.SetFastStreaming(true);
        ApplyFault(f.sim, fault, packet, bytes);
        Outcome outcome;
        RunAndCollect(
            f, [&] { f.hub.SignalUserStartedRun(); }, outcome);
        if (QTest::currentTestFailed())
            return;
        const int sensorSlots[] = {WirelessVoltageSlot, WirelessMicrophoneSlot};
        outcome.expected = [&](int s, int x) {
            return double(f.logic->ConvertDataSample(s, s, sensorSlots[s], 0, int(SimCountingWireless(s, quint32(x)))));
        };
        check(outcome);
    }

    // Runs the sensor-link logger's run of `samples` samples at 100 per
    // second, one sample a packet, and checks what it left.
    void RunSensorLink(
        Fault fault, int packet, int bytes, int samples, const std::function<void(const Outcome&)>& check)
    {
        SensorLinkFixture f;
        // One sending of each request: resends are other tests' matter.
        CordaxTimings timings = QuickCordaxTimings();
        timings.ackWaitMs = 5000;
        timings.runAckWaitMs = 5000;
        f.manager()->SetTimings(timings);
        f.sim.SetValueSource(&SimCountingSensorLink);
        QVERIFY(f.Prepare(10, samples));
        f.sim.SetFastStreaming(true);
        ApplyFault(f.sim, fault, packet, bytes);
        Outcome outcome;
        RunAndCollect(
            f, [&] { f.logic->UserStartedRun(); }, outcome);
        if (QTest::currentTestFailed())
            return;
        const int sensorSlots[] = {Voltage25Slot, LightSlot};
        outcome.expected
            = [&](int s, int x) { return f.Converted(s, sensorSlots[s], int(SimCountingSensorLink(s, quint32(x)))); };
        check(outcome);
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
            QObject::connect(&f.hub, &CPradovalSignals::LoggerExperimentEnd, &watching, [&] {
                const CDataBranch* first = f.Series(f.Run(0), 0);
                if (outcome.storedAtEnd < 0)
                    outcome.storedAtEnd = first ? first->GetSampleCount() : 0;
            });
            f.manager()->ExecuteDextrionCmd(CMD_DOWNLOAD);
            QVERIFY(WaitUntil([&] { return outcome.storedAtEnd >= 0 && !f.manager()->IsRunning(); }, RunWaitMs));
            // The word on the download follows its end: before the answer to a
            // later poll, or at once when the logger went.
            if (own == WirelessFault::Unplugged)
                QVERIFY(WaitUntil([&] { return messages.count() > 0; }, 5000));
            else
                QVERIFY(f.PollStatus());
            QVERIFY(f.Run(0));
            outcome.port = f.portPath;
            outcome.runName = f.Run(0)->Name();
            outcome.series = {f.Series(f.Run(0), 0), f.Series(f.Run(0), 1)};
            for (const QList<QVariant>& row : messages.Rows())
                outcome.messages.append(row.at(1).toString());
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
                const QString keptAndMissing = QStringLiteral("Samples kept in \"%1\": %2 of %3.\nMissing samples: %4.")
                                                   .arg(run.runName)
                                                   .arg(kept.size())
                                                   .arg(samples)
                                                   .arg(missing);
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
        if (family == Family::Wireless)
            RunWireless(fault, packet, bytes, samples, check);
        else
            RunSensorLink(fault, packet, bytes, samples, check);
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
            const QString keptAndMissing = QStringLiteral("Samples kept in \"%1\": %2 of %3.\nMissing samples: %4.")
                                               .arg(run.runName)
                                               .arg(kept.size())
                                               .arg(samples)
                                               .arg(missing);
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

QTEST_MAIN(TestLiveRunsOnALossyLine)
#include "tst_live_runs_on_a_lossy_line.moc"
