// Every status reply reconciles the channels the logger reports with the active
// sensor list and with the per-channel choices of the settings file: the first
// one fills both, an unchanged one touches nothing, a changed one keeps the
// user's choices where the sensor stayed, and a lost logger empties the set-up.
// Both logger families, simulated on a pseudo-terminal.

#include "HubSpy.h"
#include "SetupFixture.h"
#include "setup/StatusReconciliation.h"

#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <thread>

namespace {

// Wireless logger: temperature (three measurements), voltage ±25 V, microphone,
// and an "Empty" adapter into which the logger can write a sensor's id.
constexpr int Temperature = 72;
constexpr int Voltage = 88;
constexpr int Microphone = 89;
constexpr int EmptyAdapter = 80;
constexpr int MagneticField = 119;
constexpr int IonAmplifier = 130;
// Sensor link: temperature (two measurements), light, voltage.
constexpr int LinkTemperature = 14;
constexpr int LinkLight = 5;
constexpr int LinkVoltage = 1;

QList<const CSesnorProperties*> Entries(const CSetupInfo& setup)
{
    CSetupInfo::Locker lock(&setup);
    QList<const CSesnorProperties*> entries;
    for (const CSesnorProperties* entry : setup.SelectedSensorList())
        entries.append(entry);
    return entries;
}

} // namespace

class TestStatusReconciliation : public QObject
{
    Q_OBJECT

private:
    // The first status fills the list and the settings file; the same status
    // again changes nothing and writes nothing.
    template <typename F> void FirstStatusThenTheSame(F& f, const QList<int>& reported, const QList<int>& ports)
    {
        SettingsWrites writes(f.logic->Settings());
        QVERIFY(writes.IsValid());
        QVERIFY(f.Poll());

        QCOMPARE(f.ListedSlots(), reported);
        const QList<const CSesnorProperties*> first = Entries(f.setup);
        for (int channel = 0; channel < reported.size(); ++channel) {
            QCOMPARE(first[channel]->Channel(), channel);
            QCOMPARE(first[channel]->Port(), ports[channel]);
            QCOMPARE(first[channel]->Name(), f.logic->SensorInfo().Slot(reported[channel])->m_Name);
            // A sensor new on its channel starts with the catalogue's measurements.
            QCOMPARE(f.ActiveFlags(channel), f.CatalogueDefaults(reported[channel]));
            QCOMPARE(StoredSlot(f.logic->Settings(), channel), reported[channel]);
            for (int m = 0; m < f.CatalogueDefaults(reported[channel]).size(); ++m)
                QCOMPARE(StoredActive(f.logic->Settings(), channel, m), f.CatalogueDefaults(reported[channel])[m]);
        }
        QVERIFY(writes.Take() >= 1);
        QCOMPARE(f.windows().autoDetects, 1);
        const int minimalUpdates = f.windows().minimalUpdates;

        QVERIFY(f.Poll());
        QCOMPARE(writes.Take(), 0);
        QCOMPARE(Entries(f.setup), first);
        QCOMPARE(f.windows().autoDetects, 1);
        QCOMPARE(f.windows().minimalUpdates, minimalUpdates);
    }

    // The user's measurements of a channel whose sensor stayed survive a change
    // on another channel; the changed channel takes the catalogue's.
    template <typename F> void AChangeOnOneChannel(F& f, int keptSlot, int newSlot, const std::function<void()>& change)
    {
        QList<bool> chosen = f.CatalogueDefaults(keptSlot);
        for (bool& flag : chosen)
            flag = !flag;
        f.controller().measurementChanged(chosen, 0);
        QCOMPARE(f.ActiveFlags(0), chosen);
        SettingsWrites writes(f.logic->Settings());

        change();
        QVERIFY(f.Poll());
        QCOMPARE(f.ListedSlots(), (QList<int> {keptSlot, newSlot}));
        QCOMPARE(f.ActiveFlags(0), chosen);
        QCOMPARE(f.ActiveFlags(1), f.CatalogueDefaults(newSlot));
        QCOMPARE(StoredSlot(f.logic->Settings(), 0), keptSlot);
        for (int m = 0; m < chosen.size(); ++m)
            QCOMPARE(StoredActive(f.logic->Settings(), 0, m), chosen[m]);
        QCOMPARE(StoredSlot(f.logic->Settings(), 1), newSlot);
        QCOMPARE(writes.Take(), 1);
    }

    template <typename F> void ALostLoggerEmptiesTheSetup(F& f)
    {
        {
            CSetupInfo::Locker lock(&f.setup);
            f.setup.SetRateCode(10);
            f.setup.SetNumberOfSamples(500);
            f.setup.SetTrigger(1, 0, 3, f.setup.TriggerRawLevel());
        }
        HubSpy lost(&f.hub, &CPradovalSignals::LoggerDisconnected);
        f.sim.Disconnect();
        QVERIFY(WaitUntil([&] { return !lost.isEmpty() && f.windows().rowRemovals > 0; }, 5000));
        QVERIFY(f.ListedSlots().isEmpty());
        QVERIFY(!f.controller().IsPolling());
        QCOMPARE(f.setup.RateCode(), 0);
        QCOMPARE(f.setup.NumberOfSamples(), -1);
        QCOMPARE(f.setup.TriggerType(), 0);
        QCOMPARE(f.setup.TriggerSensor(), -1);
        QVERIFY(!f.windows().Enabled(SetupControl::SensorsTable));
        QVERIFY(!f.windows().Enabled(SetupControl::Rate));
    }

private slots:
    void aWirelessLoggersStatusFillsFollowsAndEmptiesTheList()
    {
        WirelessSetup f;
        QVERIFY(f.Connect({{1, Temperature}, {2, Voltage}}));
        f.controller().stopTimers(true);
        FirstStatusThenTheSame(f, {Temperature, Voltage}, {1, 2});
        AChangeOnOneChannel(f, Temperature, Microphone, [&] { f.Plug({{1, Temperature}, {2, Microphone}}); });
        ALostLoggerEmptiesTheSetup(f);
    }

    void aSensorLinkLoggersStatusFillsFollowsAndEmptiesTheList()
    {
        SensorLinkSetup f;
        QVERIFY(f.Connect({LinkTemperature, LinkLight}));
        f.controller().stopTimers(true);
        FirstStatusThenTheSame(f, {LinkTemperature, LinkLight}, {0, 1});
        AChangeOnOneChannel(f, LinkTemperature, LinkVoltage, [&] { f.Plug({LinkTemperature, LinkVoltage}); });
        ALostLoggerEmptiesTheSetup(f);
    }

    void fewerChannelsRestoreTheirSettingsAndTheHandMadeChoicesReturn()
    {
        WirelessSetup f;
        QVERIFY(f.Connect({{1, EmptyAdapter}, {2, Voltage}}));
        f.controller().stopTimers(true);
        QVERIFY(f.Poll());
        // The user names the sensor on the adapter (the full window records the pick).
        f.setup.SetAdaptersSelection(0, MagneticField);
        f.controller().sensorChanged(MagneticField, 0);
        QCOMPARE(f.ListedSlots(), (QList<int> {MagneticField, Voltage}));
        f.setup.SetIseSubSensor(1, 5001);

        // The adapter still reports itself: an entry whose id is being written matches.
        QVERIFY(f.Poll());
        QCOMPARE(f.ListedSlots(), (QList<int> {MagneticField, Voltage}));
        QCOMPARE(f.windows().autoDetects, 1);

        SettingsWrites writes(f.logic->Settings());
        f.Plug({{1, EmptyAdapter}});
        QVERIFY(f.Poll());
        QCOMPARE(f.ListedSlots(), QList<int> {MagneticField});
        QCOMPARE(f.setup.IseSubSensor(1), 0);
        QCOMPARE(StoredSlot(f.logic->Settings(), 1), 0);
        QCOMPARE(StoredActive(f.logic->Settings(), 1, 0), true);
        QCOMPARE(writes.Take(), 1);
        QCOMPARE(f.windows().rowUpdates.last(), qMakePair(MagneticField, 0));
        QCOMPARE(f.setup.AdaptersSelectionList(0), MagneticField);
    }

    void moreChannelsMatchingSoFarForgetTheHandMadeChoices()
    {
        WirelessSetup f;
        QVERIFY(f.Connect({{1, EmptyAdapter}}));
        f.controller().stopTimers(true);
        QVERIFY(f.Poll());
        f.setup.SetAdaptersSelection(0, MagneticField);
        f.controller().sensorChanged(MagneticField, 0);

        f.Plug({{1, EmptyAdapter}, {2, Voltage}});
        QVERIFY(f.Poll());
        QCOMPARE(f.ListedSlots(), (QList<int> {EmptyAdapter, Voltage}));
        QCOMPARE(f.setup.AdaptersSelectionList(0), 0);
    }

    void statusRepliesWhileBothWindowsAreHiddenOnlyFreeTheQueue()
    {
        WirelessSetup f;
        QVERIFY(f.Connect({{1, Temperature}, {2, Voltage}}));
        f.controller().stopTimers(true);
        QVERIFY(f.Poll());
        f.controller().hide();
        f.Plug({{1, Microphone}});
        QVERIFY(f.Poll());
        QVERIFY(!f.controller().Requests().Busy());
        QCOMPARE(f.ListedSlots(), (QList<int> {Temperature, Voltage}));

        f.controller().show();
        QVERIFY(f.Poll());
        QCOMPARE(f.ListedSlots(), QList<int> {Microphone});
    }

    void moreChannelsThanTheSetupHoldsAreCut()
    {
        WirelessSetup f;
        // Twenty sensors: more channels than the settings (14) and the ion
        // choices (8) keep.
        QVector<QPair<int, int>> twenty;
        for (int port = 1; port <= 20; ++port)
            twenty.append({port, port == 11 ? IonAmplifier : port % 2 ? Temperature : Voltage});
        QVERIFY(f.Connect(twenty));
        f.controller().stopTimers(true);
        QVERIFY(f.Poll());
        QCOMPARE(f.ListedSlots().size(), 20);
        QCOMPARE(f.ListedSlots()[10], IonAmplifier);
        QCOMPARE(f.ActiveFlags(19), f.CatalogueDefaults(Voltage));
        f.controller().measurementChanged({false}, 19);
        QCOMPARE(f.ActiveFlags(19), QList<bool> {false});
        // An ion amplifier beyond the eight ion choices gets no ion and no range request.
        QSignalSpy ranges(&f.controller(), &CSetupWindow::requestSetRange);
        f.controller().subSensorChanged(5002, 10);
        QVERIFY(ranges.isEmpty());

        // A report beyond anything the logger layer lets through: 40 channels,
        // some naming no catalogue slot.
        CCurrentLoggerStatus report = f.setup.GetLoggerStatus();
        report.m_Channels.clear();
        for (int channel = 0; channel < 40; ++channel)
            report.m_Channels.append(CLoggerChannel {channel + 1, channel % 3 ? Voltage : 250});
        f.setup.SetLoggerStatusReport(report);
        f.controller().updateSetupWindow(1);
        const QList<int> listed = f.ListedSlots();
        QCOMPARE(listed.size(), CSetupWindow::MaxChannels);
        QCOMPARE(listed[0], 0);
        QCOMPARE(listed[1], Voltage);
        QCOMPARE(StoredSlot(f.logic->Settings(), 13), Voltage);
        QCOMPARE(StoredSlot(f.logic->Settings(), 14), -1); // the file keeps 14 channels

        f.controller().detectionTypeChanged(1);
        f.controller().updateSetupWindow(1);
        QCOMPARE(f.ListedSlots().size(), CSetupWindow::ManualChannels);
    }

    // A logger may report any id; one the catalogue lacks is kept as no sensor,
    // not looked up.
    void aReportedIdOutsideTheCatalogueIsStoredAsNoSensor()
    {
        WirelessSetup f;
        CSettings& settings = f.logic->Settings();
        settings.SetChannelSlot(0, Voltage);
        FollowReportInSettings(settings, f.logic->SensorInfo(), {CLoggerChannel {1, 250}}, 1);
        QCOMPARE(StoredSlot(f.logic->Settings(), 0), 0);
    }

    void aManualDetectionReplyRebuildsTheListInsteadOfAppending()
    {
        WirelessSetup f;
        QVERIFY(f.Connect({{1, Temperature}, {2, Voltage}}));
        f.controller().stopTimers(true);
        QVERIFY(f.Poll());

        // The user switches to manual detection while a status request is out.
        const int handled = f.set.statusesHandled;
        f.controller().setupTimout();
        f.controller().detectionTypeChanged(1);
        QCOMPARE(f.ListedSlots(), (QList<int> {Temperature, Voltage, 0, 0, 0, 0, 0, 0}));
        QVERIFY(WaitUntil([&] { return f.set.statusesHandled > handled; }));

        QCOMPARE(f.ListedSlots(), (QList<int> {Temperature, Voltage, 0, 0, 0, 0, 0, 0}));
        const QList<const CSesnorProperties*> entries = Entries(f.setup);
        for (int channel = 0; channel < entries.size(); ++channel) {
            QCOMPARE(entries[channel]->Channel(), channel);
            QCOMPARE(entries[channel]->Port(), -1);
            QCOMPARE(entries[channel]->GetNumMeasurements(),
                int(f.logic->SensorInfo().Slot(entries[channel]->SensorSlot())->m_NumMeasurements));
        }
        QCOMPARE(f.windows().manualDetects, 2);

        // Back to automatic: the last report is reconciled at once.
        f.controller().detectionTypeChanged(0);
        QCOMPARE(f.ListedSlots(), (QList<int> {Temperature, Voltage}));
    }

    void aManualDetectionReplyReportingNothingNewKeepsTheListAndItsEdits()
    {
        SensorLinkSetup f;
        QVERIFY(f.Connect({LinkVoltage, LinkLight}));
        f.controller().stopTimers(true);
        QVERIFY(f.Poll());
        f.controller().detectionTypeChanged(1);
        auto reply = [&f] {
            const int handled = f.set.statusesHandled;
            f.logic->UserStatusRequest(0);
            return WaitUntil([&] { return f.set.statusesHandled > handled; });
        };
        // The first reply in manual detection builds the list from its report.
        QVERIFY(reply());
        QCOMPARE(f.ListedSlots(), (QList<int> {LinkVoltage, LinkLight, 0, 0, 0, 0, 0, 0}));
        const int rebuilds = f.windows().autoDetects;
        // The user's edits: a sensor picked for an empty channel, a zero.
        f.controller().sensorChanged(LinkLight, 4);
        f.controller().zeroChanged(true, 0.5, 1, 0);
        const QList<const CSesnorProperties*> entries = Entries(f.setup);

        QVERIFY(reply());
        QCOMPARE(f.windows().autoDetects, rebuilds);
        QCOMPARE(Entries(f.setup), entries);
        QCOMPARE(f.ListedSlots()[4], LinkLight);
        QVERIFY(f.setup.GetSelectedSensor(1)->GetMeasurement(0)->zeroSet);

        // A report that differs is built anew.
        f.Plug({LinkLight, LinkLight});
        QVERIFY(reply());
        QCOMPARE(f.windows().autoDetects, rebuilds + 1);
        QCOMPARE(f.ListedSlots(), (QList<int> {LinkLight, LinkLight, 0, 0, 0, 0, 0, 0}));
    }

    void theReportIsReadAsOneWholeWhileTheLoggerRewritesIt()
    {
        WirelessSetup f;
        QVERIFY(f.Connect({{1, Temperature}, {2, Voltage}}));
        f.controller().stopTimers(true);
        QVERIFY(f.Poll());

        CCurrentLoggerStatus two = f.setup.GetLoggerStatus();
        CCurrentLoggerStatus three = two;
        three.m_Channels.append(CLoggerChannel {3, Microphone});
        std::atomic<bool> stop {false};
        std::thread logger([&] {
            for (int i = 0; !stop; ++i)
                f.setup.SetLoggerStatusReport(i % 2 ? three : two);
        });
        bool whole = true;
        for (int i = 0; i < 200 && whole; ++i) {
            f.controller().updateSetupWindow(1);
            const QList<int> listed = f.ListedSlots();
            whole = listed == QList<int> {Temperature, Voltage}
                || listed == QList<int> {Temperature, Voltage, Microphone};
        }
        stop = true;
        logger.join();
        QVERIFY(whole);
    }
};

QTEST_MAIN(TestStatusReconciliation)
#include "tst_status_reconciliation.moc"
