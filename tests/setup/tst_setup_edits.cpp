// The user's edits in the set-up windows, as their cells report them to the
// controller: each reaches exactly the channel and measurement it names, the
// settings file where it must outlast the program, and the logger where the
// logger must know (a sensor's id, a range). Against the simulated loggers.

#include "HubSpy.h"
#include "SetupFixture.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// These constants are slot numbers in the logic's SensorInfo() table, the same numbers
// ListedSlots() returns. The tests rely on Temperature having three measurements and Voltage
// having one, as the flag lists passed to measurementChanged() show.
constexpr int Temperature = 72; // three measurements
constexpr int Voltage = 88;
constexpr int EmptyAdapter = 80; // the logger can write a sensor's id into it
constexpr int MagneticField = 119;
constexpr int IonAmplifier = 130;
constexpr int LinkVoltage = 1;
constexpr int LinkLight = 5;

// The wireless logger's operation codes the simulator logs.
constexpr unsigned char OpSetRange = 0x06;
constexpr unsigned char OpWriteId = 0x42;

// A copy of the fields the edits below can alter. The doubles are compared exactly on purpose: an
// untouched value must come back identical, not merely close.
struct MeasurementState {
    QColor color;
    int plotStyle;
    int scaleType;
    double scaleMin;
    double scaleMax;
    bool zeroSet;
    double zeroValue;
    bool operator==(const MeasurementState& o) const
    {
        return color == o.color && plotStyle == o.plotStyle && scaleType == o.scaleType && scaleMin == o.scaleMin
            && scaleMax == o.scaleMax && zeroSet == o.zeroSet && zeroValue == o.zeroValue;
    }
};

// Flattens all channels into one list, in channel order and then measurement order, so an entry's
// index is the number of measurements on the earlier channels plus its own. It returns copies, so
// callers can compare two snapshots without holding the lock.
QList<MeasurementState> States(const CSetupInfo& setup)
{
    CSetupInfo::Locker lock(&setup);
    QList<MeasurementState> states;
    for (const CSesnorProperties* entry : setup.SelectedSensorList())
        for (const CMeasurementSetup* m : entry->Measurements())
            states.append({m->color, m->plotStyle, m->scaleType, m->scaleMin, m->scaleMax, m->zeroSet, m->zeroValue});
    return states;
}

// Unscoped, so that a value converts to the int column of the data-driven test and back into the
// switch in Apply().
enum Edit { ColourEdit, PlotStyleEdit, ScaleEdit, ScaleTypeEdit, ZeroEdit };

// Makes one edit with fixed values. They have to differ from what a freshly connected measurement
// holds, or the edited entry would compare equal to its old state. Channel and measurement are
// passed on unchecked, which lets the caller try places that do not exist.
void Apply(CSetupWindow& c, int edit, int channel, int measurement)
{
    switch (edit) {
    case ColourEdit:
        c.colorChanged(QColor(Qt::magenta), channel, measurement);
        break;
    case PlotStyleEdit:
        c.plotStyleChanged(3, channel, measurement);
        break;
    case ScaleEdit:
        c.scaleChanged(-7.5, 42.0, channel, measurement);
        break;
    case ScaleTypeEdit:
        c.scaleTypeChanged(1, channel, measurement);
        break;
    case ZeroEdit:
        c.zeroChanged(true, 1.25, channel, measurement);
        break;
    }
}

} // namespace

// QtTest runs each private slot as a test of its own, and pairs a slot with the one of the same
// name ending in _data. Every test builds its own fixture, so no set-up, settings or simulator
// state carries over and the order does not matter.
class TestSetupEdits : public QObject
{
    Q_OBJECT

private slots:
    void pickingASensorOnAWritableChannelWritesItsIdIntoAWirelessLogger()
    {
        WirelessSetup f;
        QVERIFY(f.Connect({{3, EmptyAdapter}, {4, Voltage}}));
        // Timers are stopped before the explicit Poll(), so that the counts and frames checked
        // afterwards come from the calls in the test and not from a timer firing in between.
        f.controller().stopTimers(true);
        QVERIFY(f.Poll());
        QCOMPARE(f.ActiveFlags(0), QList<bool> {false});
        // The spies are created only after connecting and polling, so signals from identifying the
        // sensors are not counted.
        HubSpy writes(&f.hub, &CPradovalSignals::UserWriteSensorId);
        HubSpy changed(&f.hub, &CPradovalSignals::sensorListHasChanged);
        QSignalSpy xAxis(&f.controller(), &CSetupWindow::updateXAxis);
        // The channel keeps what its colour and pen-style cells show.
        f.windows().shownColors[0] = QColor(Qt::darkGreen);
        // Colour and pen style are set to recognisable values here and looked for on every
        // measurement of the new entry further down.
        f.windows().shownPlotStyles[0] = 2;

        // The slot comes first, the channel second. Channel 0 is the adapter on port 3, so the
        // checks below tell a channel index from a port number.
        f.controller().sensorChanged(MagneticField, 0);
        QCOMPARE(f.ListedSlots(), (QList<int> {MagneticField, Voltage}));
        QCOMPARE(writes.count(), 1);
        QCOMPARE(int(f.setup.WriteIdPort()), 3);
        QCOMPARE(int(f.setup.WriteIdSlot()), MagneticField);
        QVERIFY(f.sim.WaitForFrames(OpWriteId, 1, 3000));
        // The simulator stores the id a little after the frame arrives, hence the retrying
        // compare. The id is the slot plus 180: 119 + 180 = 299, which does not fit in a single
        // byte.
        QTRY_COMPARE(f.sim.WrittenSensorId(3), MagneticField + 180);
        QCOMPARE(f.sim.CountFrames(OpWriteId), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(xAxis.count(), 1);
        // Each pair is the slot followed by the channel whose row was refreshed.
        QCOMPARE(f.windows().rowUpdates, (QList<QPair<int, int>> {{MagneticField, 0}}));
        {
            // The block ends the lock before the next controller call; the entry pointer is valid
            // only for use inside it.
            CSetupInfo::Locker lock(&f.setup);
            const CSesnorProperties* entry = f.setup.GetSelectedSensor(0);
            QCOMPARE(entry->Port(), 3);
            // The replaced entry keeps its port and still counts as an adapter, although its slot
            // is now that of a real sensor.
            QVERIFY(entry->IsAdapter());
            for (const CMeasurementSetup* m : entry->Measurements()) {
                QCOMPARE(m->color, QColor(Qt::darkGreen));
                QCOMPARE(m->plotStyle, 2);
            }
        }

        // A channel with a sensor of its own gets no id written.
        f.controller().sensorChanged(Temperature, 1);
        QCOMPARE(writes.count(), 1);
        // Ion ids are no sensors.
        f.controller().sensorChanged(5002, 0);
        // Channel 0 still holds the sensor picked first, and channel 1 the one picked just above:
        // the ion id changed neither.
        QCOMPARE(f.ListedSlots(), (QList<int> {MagneticField, Temperature}));
        QCOMPARE(writes.count(), 1);
    }

    void pickingASensorOnASensorLinkLoggerWritesNoId()
    {
        SensorLinkSetup f;
        // A sensor the wireless family could rewrite, as far as the set-up knows.
        CSensorParametersInfo linkVoltage = *f.logic->SensorInfo().Slot(LinkVoltage);
        linkVoltage.m_InputKind = AdapterInput;
        // The altered copy is put back before Connect(), so that the channel is set up from it.
        // With an adapter input the sensor itself no longer rules out a write, which leaves the
        // kind of logger as the deciding factor.
        f.logic->SensorInfo().ReplaceSlot(LinkVoltage, linkVoltage);
        QVERIFY(f.Connect({LinkVoltage}));
        f.controller().stopTimers(true);
        QVERIFY(f.Poll());
        HubSpy writes(&f.hub, &CPradovalSignals::UserWriteSensorId);
        f.controller().sensorChanged(LinkLight, 0);
        QCOMPARE(f.ListedSlots(), QList<int> {LinkLight});
        QCOMPARE(writes.count(), 0);
    }

    void anIonChoiceAsksTheLoggerForItsRangeOnce()
    {
        WirelessSetup f;
        QVERIFY(f.Connect({{2, IonAmplifier}, {4, Voltage}}));
        f.controller().stopTimers(true);
        QVERIFY(f.Poll());
        QSignalSpy ranges(&f.controller(), &CSetupWindow::requestSetRange);
        HubSpy changed(&f.hub, &CPradovalSignals::sensorListHasChanged);

        // Takes the ion id, then the channel. On this amplifier 5002 leads to range 1 and 5003 to
        // range 0.
        f.controller().subSensorChanged(5002, 0);
        QCOMPARE(ranges.count(), 1);
        QCOMPARE(f.setup.IseSubSensor(0), 5002);
        // The set-up holds the channel index, 0, while the frame checked below carries the port,
        // 2.
        QCOMPARE(int(f.setup.RangeSensorIndex()), 0);
        QCOMPARE(int(f.setup.RangeValue()), 1);
        QCOMPARE(f.windows().rebuiltRows, QList<int> {0});
        QCOMPARE(changed.count(), 1);
        QVERIFY(f.sim.WaitForFrames(OpSetRange, 1, 3000));
        const SimFrameRecord frame = f.sim.ReceivedFrames().last();
        QCOMPARE(frame.op, OpSetRange);
        QCOMPARE(frame.bytes.mid(4, 2), QByteArray::fromHex("0201")); // port 2, range 1
        // The logger's acknowledgement frees the queue.
        QVERIFY(WaitUntil([&] { return !f.controller().Requests().Busy(); }));

        // The same ion again asks nothing; another ion takes range 0.
        f.controller().subSensorChanged(5002, 0);
        QCOMPARE(ranges.count(), 1);
        f.controller().subSensorChanged(5003, 0);
        QCOMPARE(ranges.count(), 2);
        QCOMPARE(int(f.setup.RangeValue()), 0);
        // No ion amplifier on the channel: nothing.
        f.controller().subSensorChanged(5002, 1);
        QCOMPARE(ranges.count(), 2);
        QCOMPARE(f.setup.IseSubSensor(1), 0);
        // The count is cumulative: the first frame belongs to 5002, the second to 5003. The
        // refused choice on channel 1 adds none.
        QVERIFY(f.sim.WaitForFrames(OpSetRange, 2, 3000));
    }

    void aRangeChoiceGoesToTheLogger()
    {
        WirelessSetup f;
        QVERIFY(f.Connect({{2, Voltage}, {4, Voltage}}));
        f.controller().stopTimers(true);
        QVERIFY(f.Poll());
        QSignalSpy ranges(&f.controller(), &CSetupWindow::requestSetRange);
        QSignalSpy xAxis(&f.controller(), &CSetupWindow::updateXAxis);
        // Takes the range, then the channel. Both channels carry the same sensor, so only the
        // index, and the port 4 in the frame, show that the second one was meant.
        f.controller().rangeChanged(2, 1);
        QCOMPARE(ranges.count(), 1);
        QCOMPARE(xAxis.count(), 1);
        QCOMPARE(int(f.setup.RangeSensorIndex()), 1);
        QCOMPARE(int(f.setup.RangeValue()), 2);
        QVERIFY(f.sim.WaitForFrames(OpSetRange, 1, 3000));
        QCOMPARE(f.sim.ReceivedFrames().last().bytes.mid(4, 1), QByteArray::fromHex("04"));
        // Waits until the first request is finished, so the count below is not taken while it is
        // still in progress.
        QVERIFY(WaitUntil([&] { return !f.controller().Requests().Busy(); }));

        f.controller().rangeChanged(1, 5); // no such channel
        QCOMPARE(ranges.count(), 1);
    }

    void switchingOffTheTriggerChannelsLastMeasurementClearsTheTrigger()
    {
        WirelessSetup f;
        QVERIFY(f.Connect({{1, Temperature}, {2, Voltage}}));
        f.controller().stopTimers(true);
        QVERIFY(f.Poll());
        // The arguments are on/off, channel, value, raw level and type, as the four checks below
        // read them back.
        f.controller().triggerChanged(true, 0, 4, 1234, 1);
        QCOMPARE(f.setup.TriggerType(), 1);
        QCOMPARE(f.setup.TriggerSensor(), 0);
        QCOMPARE(f.setup.TriggerValue(), 4);
        QCOMPARE(f.setup.TriggerRawLevel(), 1234);

        // Another channel's measurements leave the trigger alone.
        f.controller().measurementChanged({false}, 1);
        QCOMPARE(f.setup.TriggerType(), 1);
        // One measurement of the three is still on, which is enough to keep both the trigger and
        // its cell.
        f.controller().measurementChanged({false, true, false}, 0);
        QCOMPARE(f.setup.TriggerType(), 1);
        QCOMPARE(f.windows().triggerCells.value(0), true);

        f.controller().measurementChanged({false, false, false}, 0);
        QCOMPARE(f.setup.TriggerType(), 0);
        QCOMPARE(f.setup.TriggerSensor(), -1);
        QCOMPARE(f.windows().triggerCells.value(0), false);
        QCOMPARE(f.windows().rebuiltCalibrateCells.last(), 0);
        // The run button goes off because no measurement is left on at all: channel 1 lost its
        // only one earlier in this test, channel 0 its last one just now. Without that earlier
        // step this check would not hold.
        QCOMPARE(f.setupHost().runButtonEnabled, 0);

        // Switching one on again enables the cell but brings no trigger back.
        f.controller().measurementChanged({true, false, false}, 0);
        QCOMPARE(f.windows().triggerCells.value(0), true);
        QCOMPARE(f.setup.TriggerType(), 0);
        QCOMPARE(f.setupHost().runButtonEnabled, 1);

        // A trigger switched off forgets its channel and level.
        f.controller().triggerChanged(true, 1, 2, 99, 2);
        f.controller().triggerChanged(false, 1, 2, 99, 2);
        QCOMPARE(f.setup.TriggerType(), 0);
        QCOMPARE(f.setup.TriggerSensor(), -1);
        QCOMPARE(f.setup.TriggerValue(), -1);
        QCOMPARE(f.setup.TriggerRawLevel(), 0);
        // A trigger on a channel the set-up does not have is refused.
        f.controller().triggerChanged(true, 6, 2, 99, 2);
        QCOMPARE(f.setup.TriggerType(), 0);
    }

    void aMeasurementChoiceIsSavedOnce()
    {
        WirelessSetup f;
        QVERIFY(f.Connect({{1, Temperature}}));
        f.controller().stopTimers(true);
        QVERIFY(f.Poll());
        SettingsWrites writes(f.logic->Settings());
        f.controller().measurementChanged({false, true, true}, 0);
        // Three flags were passed, two of them on, yet the whole choice costs a single write to
        // the settings.
        QCOMPARE(writes.Take(), 1);
        QCOMPARE(f.ActiveFlags(0), (QList<bool> {false, true, true}));
        QCOMPARE(StoredSlot(f.logic->Settings(), 0), Temperature);
        QCOMPARE(StoredActive(f.logic->Settings(), 0, 0), false);
        QCOMPARE(StoredActive(f.logic->Settings(), 0, 1), true);
        QCOMPARE(StoredActive(f.logic->Settings(), 0, 2), true);
        QVERIFY(!f.controller().GetSettingsMeasurmentActive(0, 0));
        QVERIFY(f.controller().GetSettingsMeasurmentActive(0, 2));
    }

    void anEditChangesExactlyItsMeasurement_data()
    {
        QTest::addColumn<int>("edit");
        // Tells whether the edit also refreshes the summary display, which is counted through
        // minimalUpdates.
        QTest::addColumn<bool>("refreshesTheSummary");
        QTest::newRow("colour") << int(ColourEdit) << true;
        QTest::newRow("pen style") << int(PlotStyleEdit) << false;
        QTest::newRow("scale limits") << int(ScaleEdit) << false;
        QTest::newRow("scale type") << int(ScaleTypeEdit) << false;
        QTest::newRow("zero") << int(ZeroEdit) << true;
    }

    void anEditChangesExactlyItsMeasurement()
    {
        QFETCH(int, edit);
        QFETCH(bool, refreshesTheSummary);
        WirelessSetup f;
        // Both channels hold the same sensor, so an edit applied by slot instead of by channel
        // would change two entries and fail.
        QVERIFY(f.Connect({{1, Temperature}, {2, Temperature}}));
        f.controller().stopTimers(true);
        QVERIFY(f.Poll());
        const QList<MeasurementState> before = States(f.setup);
        // Connecting and polling may already have refreshed the summary, so only the increase from
        // here on is compared.
        const int summaries = f.windows().minimalUpdates;

        Apply(f.controller(), edit, 1, 1);
        const QList<MeasurementState> after = States(f.setup);
        QCOMPARE(after.size(), before.size());
        const int edited = 3 + 1; // channel 1's second measurement
        // Equality must hold for every index but the edited one, so one comparison catches both a
        // missed edit and a stray one.
        for (int i = 0; i < after.size(); ++i)
            QVERIFY2((after[i] == before[i]) == (i != edited), qPrintable(QString::number(i)));
        QCOMPARE(f.windows().minimalUpdates, summaries + (refreshesTheSummary ? 1 : 0));

        // A channel or measurement the set-up does not have: nothing changes.
        for (const auto& place : {qMakePair(2, 0), qMakePair(0, 3), qMakePair(-1, 0), qMakePair(0, -1)}) {
            // With two channels of three measurements, (2, 0) and (0, 3) lie just past the end,
            // and the other two places are negative.
            Apply(f.controller(), edit, place.first, place.second);
            QVERIFY(States(f.setup) == after);
        }
    }

    void calibrationAndZeroGoToTheChosenSensor()
    {
        WirelessSetup f;
        QVERIFY(f.Connect({{1, EmptyAdapter}}));
        f.controller().stopTimers(true);
        QVERIFY(f.Poll());
        f.controller().sensorChanged(MagneticField, 0);

        CalibrationValues values;
        values.type = CalibrationOffset;
        values.real1 = 5.0;
        values.measured1 = 3.0;
        f.controller().calibrationChanged(values, 0);
        QCOMPARE(f.logic->SensorsCalibration().GetCalibrationInfo(MagneticField).type, int(CalibrationOffset));
        // The offset is the real value minus the measured one: 5.0 - 3.0 = 2.0. It is kept under
        // the slot now on the channel, and the adapter's own slot stays uncalibrated.
        QCOMPARE(f.logic->SensorsCalibration().GetCalibrationInfo(MagneticField).offset, 2.0);
        QCOMPARE(f.logic->SensorsCalibration().GetCalibrationInfo(EmptyAdapter).type, int(CalibrationNone));

        f.controller().zeroChanged(true, 0.5, 0, 0);
        {
            CSetupInfo::Locker lock(&f.setup);
            QVERIFY(f.setup.GetSelectedSensor(0)->GetMeasurement(0)->zeroSet);
            QCOMPARE(f.setup.GetSelectedSensor(0)->GetMeasurement(0)->zeroValue, 0.5);
        }

        // A channel without an entry is checked, not followed.
        f.controller().calibrationChanged(values, 5);
        f.controller().UseCalibrationChanged(false, 5);
        f.controller().zeroChanged(true, 0.5, 5, 0);
        // An invalid channel must not end up as slot 0 and calibrate that instead.
        QCOMPARE(f.logic->SensorsCalibration().GetCalibrationInfo(0).type, int(CalibrationNone));
    }

    void theDetectionModeIsToldToTheLoggerOncePerChange()
    {
        WirelessSetup f;
        QVERIFY(f.Connect({{1, Voltage}}));
        f.controller().stopTimers(true);
        QVERIFY(f.Poll());
        HubSpy told(&f.hub, &CPradovalSignals::UserDetectionModeChanged);
        f.controller().detectionTypeChanged(1);
        f.controller().detectionTypeChanged(1);
        QCOMPARE(told.count(), 1);
        QVERIFY(!f.setup.AutoDetect());
        // Mode 1 switches automatic detection off and the list grows to eight channels, with slot
        // 0 standing for those without a sensor. Mode 0 shrinks it again.
        QCOMPARE(f.ListedSlots(), (QList<int> {Voltage, 0, 0, 0, 0, 0, 0, 0}));
        f.controller().detectionTypeChanged(0);
        f.controller().detectionTypeChanged(0);
        QCOMPARE(told.count(), 2);
        QVERIFY(f.setup.AutoDetect());
        QCOMPARE(f.ListedSlots(), QList<int> {Voltage});
    }

    void runsDisableTheSetupAndItsEndEnablesIt()
    {
        WirelessSetup f;
        QVERIFY(f.Connect({{1, Voltage}}));
        // The timers are not stopped by hand in this test, so that IsPolling() turning false below
        // is the work of disableSetup().
        QVERIFY(f.Poll());
        f.controller().triggerChanged(true, 0, 4, 1234, 1);

        f.controller().disableSetup(true);
        QVERIFY(!f.controller().IsPolling());
        for (SetupControl control : {SetupControl::XAxisType, SetupControl::DetectionMode, SetupControl::SamplingType,
                 SetupControl::SensorsTable, SetupControl::Rate, SetupControl::Duration})
            QVERIFY(!f.windows().Enabled(control));
        {
            CSetupInfo::Locker lock(&f.setup);
            // Switched off by hand so that the check after enableSetup() proves it was switched on
            // again, not merely left on.
            f.setup.SetAutoDetect(false);
        }

        // After a run a wireless logger identifies its sensors again; the trigger stays.
        f.controller().enableSetup();
        QVERIFY(f.setup.AutoDetect());
        QVERIFY(!f.windows().Enabled(SetupControl::DetectionMode));
        for (SetupControl control : {SetupControl::XAxisType, SetupControl::SamplingType, SetupControl::SensorsTable,
                 SetupControl::Rate, SetupControl::Duration})
            QVERIFY(f.windows().Enabled(control));
        QCOMPARE(f.setup.TriggerType(), 1);

        // Enabled without a run before it: the trigger is reset.
        f.controller().enableSetup();
        // The first enableSetup() used up the note that a run had taken place, so an identical
        // second call takes the other path.
        QCOMPARE(f.setup.TriggerType(), 0);

        // The trigger delay's end starts the run through the window manager.
        f.controller().StartTriggerDelay(10);
        QTRY_COMPARE(f.setupHost().triggerDelayEnded, 1);
    }

    void aSensorLinkLoggerKeepsItsDetectionModeChooserAfterARun()
    {
        SensorLinkSetup f;
        QVERIFY(f.Connect({LinkVoltage}));
        f.controller().disableSetup(true);
        f.controller().enableSetup();
        QVERIFY(f.windows().Enabled(SetupControl::DetectionMode));
    }

    void anXAxisChoiceTakesItsEntryOfTheList()
    {
        QuickHarness h;
        SetupController s(h);
        // Entry 1 names channel 0, its measurement 1, and is not time. An index past the two
        // entries, as tried last, leaves the previous choice in place.
        s.controller.xAxisList() = {XAxisInfo(), XAxisInfo {0, 1, false}};
        s.controller.XAxisChanged(1);
        QCOMPARE(h.setup.XAxis().sensorListIndex, 0);
        QCOMPARE(h.setup.XAxis().measurementIndex, 1);
        QVERIFY(!h.setup.XAxis().isTime);
        s.controller.XAxisChanged(2);
        QCOMPARE(h.setup.XAxis().measurementIndex, 1);
    }

    void theSensorNamesCarryTheFirstRange()
    {
        QuickHarness h;
        SetupController s(h);
        const QStringList& names = s.controller.Sensors().Names();
        QCOMPARE(names.size(), SensorSlotCount);
        QCOMPARE(names[0], h.logic->SensorInfo().Slot(0)->m_Name);
        const CSensorParametersInfo& voltage = *h.logic->SensorInfo().Slot(Voltage);
        // A sensor with a range text is listed as its name, a space and the first measurement's
        // range, while slot 0 above shows its bare name.
        QCOMPARE(names[Voltage], voltage.m_Name + QLatin1Char(' ') + voltage.m_Measurements[0].m_RangeText);
    }
};

// The test class is declared in a .cpp file, so the moc output has to be included after it;
// without that the Q_OBJECT members would be undefined at link time.
QTEST_MAIN(TestSetupEdits)
#include "tst_setup_edits.moc"
