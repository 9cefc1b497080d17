// The minimal set-up window on the real controller and logger stack: the
// summary's rows for each listed sensor and its active measurements, the
// channels it leaves out, the connector marks and the trigger and zero marks,
// switching a whole sensor and closing a measurement (the settings file written
// once per change, the full window's checks following), the lock from the
// logger's run start to the experiment's end in a real run on the simulator,
// the way to the full window, and its workspace block.

#include "HubSpy.h"
#include "SetupWindowsFixture.h"

#include "core/PradovalSignals.h"
#include "setup/FullSetupMeasurementsColumn.h"
#include "setup/MinimalSetupWindow.h"
#include "setup/SetupSummaryRow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

// Sets up the real controller with both set-up windows on a simulated logger, changes the set-up
// from one side and checks that the other sides follow. The usual path is that Connect puts
// sensors on ports, Poll brings the status from which the rows are built, and SetActive chooses
// the recorded measurements. A click or a direct call on the summary is then followed into the
// model, the settings and the full window. Sensors are addressed by their position in the list,
// not by port. Changes can rebuild the table, so row widgets are looked up again after them.
constexpr int Temperature = 72; // three measurements
constexpr int Humidity = 73;
constexpr int Voltage = 88;
constexpr int EmptyAdapter = 80; // an adapter: its sensor is the one the user picks
constexpr int DissolvedOxygen = 134; // its temperature channel (135) is a hidden companion
// These two are given to the sensor-link logger's Connect, which takes a plain list of sensors
// without port numbers.
constexpr int LinkVoltage = 1;
constexpr int LinkLight = 5;

// The two fixtures are separate types, hence an overload for each. The window belongs to the
// fixture's set-up, so the reference is good only while the fixture lives.
CMinimalSetupWindow& Minimal(WirelessWindows& f)
{
    return *f.set.windows->MinimalSetupWindow();
}
CMinimalSetupWindow& Minimal(SensorLinkWindows& f)
{
    return *f.set.windows->MinimalSetupWindow();
}

// The table as a line of text: "S<list position><+ ticked, - clear>" for a
// sensor row, "M<position>.<measurement>" for a measurement line, "|" for a
// separator; each with its height after a colon.
QString Layout(CMinimalSetupWindow& window)
{
    QStringList rows;
    QTableWidget* table = window.table();
    for (int row = 0; row < table->rowCount(); ++row) {
        QWidget* cell = table->cellWidget(row, 0);
        QString text;
        // The separator is not tested for by class: any cell widget that is neither a sensor row
        // nor a measurement line counts as one. A row with no widget at all becomes "?", which no
        // expected layout contains.
        if (auto* sensor = qobject_cast<CSetupSummaryRow*>(cell))
            text = QStringLiteral("S%1%2").arg(sensor->SensorListIndex()).arg(sensor->IsActive() ? '+' : '-');
        else if (auto* line = qobject_cast<CSetupSummaryMeasurement*>(cell))
            text = QStringLiteral("M%1.%2").arg(line->SensorListIndex()).arg(line->MeasurementIndex());
        else if (cell)
            text = QStringLiteral("|");
        else
            text = QStringLiteral("?");
        // A ticked first sensor in a row 40 high gives "S0+:40", and the separator below it "|:2".
        rows << text + QLatin1Char(':') + QString::number(table->rowHeight(row));
    }
    return rows.join(QLatin1Char(' '));
}

// The rows come in table order. The pointers are to the table's own cell widgets, so fetch them
// again after a change that rebuilds the summary.
QList<CSetupSummaryRow*> SensorRows(CMinimalSetupWindow& window)
{
    QList<CSetupSummaryRow*> rows;
    for (int row = 0; row < window.table()->rowCount(); ++row)
        if (auto* sensor = qobject_cast<CSetupSummaryRow*>(window.table()->cellWidget(row, 0)))
            rows << sensor;
    return rows;
}

// As SensorRows, for the measurement lines of all sensors together: with two active measurements
// on the first sensor, the second sensor's first line is at index 2.
QList<CSetupSummaryMeasurement*> Lines(CMinimalSetupWindow& window)
{
    QList<CSetupSummaryMeasurement*> lines;
    for (int row = 0; row < window.table()->rowCount(); ++row)
        if (auto* line = qobject_cast<CSetupSummaryMeasurement*>(window.table()->cellWidget(row, 0)))
            lines << line;
    return lines;
}

QString PortText(CSetupSummaryRow* row)
{
    QLabel* badge = Find<QLabel>(row, "portNumberLabel");
    // isHidden asks whether the badge itself was hidden, whereas isVisible would also be false
    // whenever the window around it is not shown.
    return badge->isHidden() ? QStringLiteral("none") : badge->text();
}

// The full window's measurement checks of a channel.
QList<bool> FullChecks(WirelessWindows& f, int channel)
{
    QList<bool> checks;
    auto* cell = qobject_cast<FullSetupMeasurementsColumn*>(
        f.set.full().Rows().Table().CellAt(channel, CFullSetupWindow::MeasurementsColumn));
    // With no such cell the list stays empty, which cannot equal the three flags the callers
    // expect.
    if (!cell)
        return checks;
    // The flags come in the order of the child widgets; the callers compare them with the
    // measurements in list order.
    for (QCheckBox* box : cell->findChildren<QCheckBox*>())
        checks << box->isChecked();
    return checks;
}

// A click on a measurement line's close circle, in the middle of it.
void CloseLine(CSetupSummaryMeasurement* line)
{
    QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier, line->CloseHitArea().center());
}

// The change goes through the controller, not straight into the model, so that the windows are
// brought up to date as well. There is one flag for each measurement, and channel is the position
// in the list.
void SetActive(WirelessWindows& f, int channel, QList<bool> active)
{
    f.controller().measurementChanged(active, channel);
}

} // namespace

// Each test makes its own fixture, so logger, model and windows start afresh every time. What the
// tests share is the private configuration folder.
class TestMinimalSetupWindow : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this once before the other slots, so the folder is in place before a fixture
    // first reads or writes settings.
    void initTestCase() { UsePrivateConfigFolder(); }

    void theWindowItsFormAndAnEmptySummary()
    {
        // No logger is connected here, which is why the summary has no rows.
        WirelessWindows f;
        CMinimalSetupWindow& window = Minimal(f);
        QCOMPARE(f.controller().windowType(), CSetupWindow::MinimalWindow);
        QVERIFY(window.isVisible());
        QVERIFY(!f.set.full().isVisible());
        QCOMPARE(window.windowTitle(), QStringLiteral("Current Setup Summary"));
        QCOMPARE(window.geometry(), QRect(0, 300, 370, 272));
        QCOMPARE(window.table()->rowCount(), 0);
        QCOMPARE(window.table()->columnCount(), 1);
        QCOMPARE(Find<QPushButton>(&window, "FullSetupButton")->text(), QStringLiteral("Full Setup >>"));
        QCOMPARE(Find<QLabel>(&window, "RateTitleLabel")->text(), QStringLiteral("Sampling rate:"));
        QCOMPARE(Find<QLabel>(&window, "DurationTitleLabel")->text(), QStringLiteral("Duration:"));
        // The window has to be a subwindow of the area itself, not a free window that happens to
        // be visible.
        QVERIFY(f.set.area.subWindowList().contains(&window));
    }

    void eachSensorHasItsRowAndEachActiveMeasurementItsLine()
    {
        WirelessWindows f;
        QVERIFY(f.Connect({{6, Temperature}, {8, Voltage}, {10, Humidity}}));
        QVERIFY(f.Poll());
        // Position 0 is the sensor on port 6 and position 1 the one on port 8. Only the flag at
        // index 1 is set, so the single line expected for the first sensor is M0.1. The humidity
        // sensor at position 2 is not touched and shows what it starts with.
        SetActive(f, 0, {false, true, false});
        SetActive(f, 1, {false});
        CMinimalSetupWindow& window = Minimal(f);
        // The second of three measurements; none; the catalogue's first.
        QCOMPARE(Layout(window), QStringLiteral("S0+:40 |:2 M0.1:40 |:2 S1-:40 |:2 S2+:40 |:2 M2.0:40 |:2"));
        SetActive(f, 0, {true, false, true});
        QCOMPARE(
            Layout(window), QStringLiteral("S0+:40 |:2 M0.0:40 |:2 M0.2:40 |:2 S1-:40 |:2 S2+:40 |:2 M2.0:40 |:2"));
        // The rate and duration the full window offers.
        // (Sampling by hand has no rate.)
        QCOMPARE(window.rateLabel()->text(),
            f.setup.RateCode() == 0 ? QStringLiteral("Manual")
                                    : Find<QComboBox>(&f.set.full(), "RateComboBox")->currentText());
        // Comparing the two windows with each other, not with a fixed text, keeps the test
        // independent of the rate and duration the fixture starts with.
        QCOMPARE(window.durationLabel()->text(), Find<QLabel>(&f.set.full(), "DurationLabel")->text());
        SavePicture(window, QStringLiteral("minimal-setup.png"));
    }

    void theSamplingRateSaysWhatTheSetupIs()
    {
        WirelessWindows f;
        QVERIFY(f.Connect({{6, Temperature}}));
        QVERIFY(f.Poll());
        CMinimalSetupWindow& window = Minimal(f);
        auto* sampling = Find<QComboBox>(&f.set.full(), "SamplingTypeCombo");
        auto* rates = Find<QComboBox>(&f.set.full(), "RateComboBox");
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the signal is sent by hand.
        auto choose = [](QComboBox* combo, int index) {
            combo->setCurrentIndex(index);
            emit combo->activated(index);
        };
        // Automatic: the rate chosen.
        choose(sampling, 1);
        choose(rates, 2);
        QVERIFY(f.setup.RateCode() != 0);
        QCOMPARE(window.rateLabel()->text(), rates->currentText());
        // By hand: no rate, whatever the rate list still holds for the way back.
        choose(sampling, 0);
        // Rate code 0 is how the set-up records sampling by hand.
        QCOMPARE(f.setup.RateCode(), 0);
        // The rate chooser still shows a rate at this point, so the summary's label cannot simply
        // be copied from it: the set-up's rate code has to decide.
        QVERIFY(!rates->currentText().isEmpty());
        QCOMPARE(window.rateLabel()->text(), QStringLiteral("Manual"));
        SavePicture(window, QStringLiteral("minimal-setup-manual.png"));
        // Back to automatic: the rate again.
        choose(sampling, 1);
        QCOMPARE(window.rateLabel()->text(), rates->currentText());
    }

    void adaptersAndCompanionChannelsAreNoSensorsOfTheirOwn()
    {
        WirelessWindows f;
        QVERIFY(f.Connect({{1, EmptyAdapter}, {6, DissolvedOxygen}, {8, Temperature}}));
        QVERIFY(f.Poll());
        // Three occupied ports give four list entries, because the companion channel stands
        // directly after its sensor: adapter 0, oxygen 1, companion 2, temperature 3.
        QCOMPARE(f.ListedSlots(), (QList<int> {EmptyAdapter, DissolvedOxygen, DissolvedOxygen + 1, Temperature}));
        QList<int> listed;
        for (CSetupSummaryRow* row : SensorRows(Minimal(f)))
            listed << row->SensorListIndex();
        // The rows keep their list positions and are not numbered anew, so leaving out 0 and 2
        // gives 1 and 3, not 0 and 1.
        QCOMPARE(listed, (QList<int> {1, 3}));
    }

    void theSensorLinkLoggersEmptyChannelsAreLeftOutTheWirelessLoggersAreNot()
    {
        {
            // The block ends this fixture's life before the wireless one is built, so the two
            // set-ups never exist side by side.
            SensorLinkWindows f;
            QVERIFY(f.Connect({LinkVoltage, LinkLight, LinkVoltage}));
            QVERIFY(f.Poll());
            QCOMPARE(SensorRows(Minimal(f)).size(), 3);
            // Manual detection lists eight channels, five of them empty.
            f.controller().detectionTypeChanged(1);
            QCOMPARE(f.ListedSlots().size(), 8);
            // The list has grown from three to eight entries, yet the summary must stay at three
            // rows.
            QCOMPARE(SensorRows(Minimal(f)).size(), 3);
            // The sensor-link logger's ports carry no connector number.
            for (CSetupSummaryRow* row : SensorRows(Minimal(f))) {
                QCOMPARE(PortText(row), QStringLiteral("none"));
                QCOMPARE(Find<QLabel>(row, "portNumberLabel")->toolTip(), QStringLiteral("Sensor Port"));
            }
        }
        WirelessWindows f;
        QVERIFY(f.Connect({{6, Voltage}}));
        QVERIFY(f.Poll());
        f.controller().detectionTypeChanged(1);
        const QList<int> listed = f.ListedSlots();
        // A slot value of 0 is an empty channel. Without at least one in the list, the comparison
        // below would prove nothing about empty channels.
        QVERIFY(listed.count(0) > 0);
        QCOMPARE(SensorRows(Minimal(f)).size(), listed.size());
    }

    void bothChannelsOfAConnectorSayWhichTheyAre_data()
    {
        QTest::addColumn<QByteArray>("hello");
        QTest::addColumn<QVector<int>>("ports");
        QTest::addColumn<QStringList>("numbers");
        const QByteArray normal = WirelessWindows::Firmware18();
        const QByteArray lowRate = WirelessWindows::LowRateModel();
        // Ports 6 and 7 share connector 1, and 8 and 9 share connector 2. The second figure
        // appears only when both channels of a connector are in use: 6 and 7 read "1-1" and "1-2",
        // while 8 alone reads "2".
        QTest::newRow("6 and 7, then 8") << normal << QVector<int> {6, 7, 8} << QStringList {"1-1", "1-2", "2"};
        QTest::newRow("6 alone") << normal << QVector<int> {6, 8} << QStringList {"1", "2"};
        // Port 7 alone is plain "1" although it is the connector's second channel, and port 2 has
        // no connector number at all.
        QTest::newRow("7 after an inner port") << normal << QVector<int> {2, 7} << QStringList {"none", "1"};
        QTest::newRow("8 and 9") << normal << QVector<int> {8, 9} << QStringList {"2-1", "2-2"};
        // On this model ports 6 and 7 carry no number, yet 8 and 9 still belong to connector 2:
        // the numbers do not move up.
        QTest::newRow("low-rate model") << lowRate << QVector<int> {6, 7, 8, 9}
                                        << QStringList {"none", "none", "2-1", "2-2"};
    }
    void bothChannelsOfAConnectorSayWhichTheyAre()
    {
        QFETCH(QByteArray, hello);
        QFETCH(QVector<int>, ports);
        QFETCH(QStringList, numbers);
        WirelessWindows f;
        // Every port gets the same sensor, so a difference between the badges can come only from
        // the ports and the model.
        QVector<QPair<int, int>> sensors;
        for (int port : ports)
            sensors.append({port, Voltage});
        QVERIFY(f.Connect(sensors, hello));
        QVERIFY(f.Poll());
        QStringList shown;
        for (CSetupSummaryRow* row : SensorRows(Minimal(f)))
            shown << PortText(row);
        QCOMPARE(shown, numbers);
    }

    void theTriggerMarkNeedsATriggerAndTheZeroMarkAZero()
    {
        WirelessWindows f;
        QVERIFY(f.Connect({{6, Temperature}, {8, Voltage}}));
        QVERIFY(f.Poll());
        SetActive(f, 0, {true, true, false});
        CMinimalSetupWindow& window = Minimal(f);
        // The set-up is changed behind the window's back in this test, so the summary is rebuilt
        // before it is read. Each line becomes position, measurement and marks, for example
        // "0.0:T" for a trigger on the first sensor's first measurement.
        const auto marks = [&] {
            window.updateMinimalSetupWindow();
            QStringList shown;
            for (CSetupSummaryMeasurement* line : Lines(window))
                shown << QStringLiteral("%1.%2:%3%4")
                             .arg(line->SensorListIndex())
                             .arg(line->MeasurementIndex())
                             .arg(line->TriggerMark() ? "T" : "")
                             .arg(line->ZeroMark() ? "Z" : "");
            return shown.join(' ');
        };
        // The lock is held for the two writes and released when the lambda returns, before marks
        // rebuilds the window from the same set-up.
        const auto trigger = [&](int type, int sensor) {
            CSetupInfo::Locker lock(&f.setup);
            f.setup.SetTriggerType(type);
            f.setup.SetTriggerSensor(sensor);
        };
        // Type 0 is no trigger: sensor 0 is named as well, but that alone must not produce a mark.
        trigger(0, 0);
        QCOMPARE(marks(), QStringLiteral("0.0: 0.1: 1.0:"));
        trigger(2, 0);
        // Only the trigger sensor's first measurement is marked; 0.1 belongs to the same sensor
        // and stays bare.
        QCOMPARE(marks(), QStringLiteral("0.0:T 0.1: 1.0:"));
        QVERIFY(!Find<QLabel>(Lines(window).first(), "triggerIconLabel")->isHidden());
        // Another trigger type on the other sensor: the mark has to leave 0.0 when it appears at
        // 1.0.
        trigger(1, 1);
        QCOMPARE(marks(), QStringLiteral("0.0: 0.1: 1.0:T"));
        // The trigger sensor's first measurement is not recorded: no line shows it.
        trigger(1, 0);
        SetActive(f, 0, {false, true, false});
        QCOMPARE(marks(), QStringLiteral("0.1: 1.0:"));
        {
            CSetupInfo::Locker lock(&f.setup);
            // The zero belongs to one measurement, so it is set on index 1, the only one of this
            // sensor with a line at this point.
            f.setup.SelectedSensorList()[0]->GetMeasurement(1)->zeroSet = true;
        }
        QCOMPARE(marks(), QStringLiteral("0.1:Z 1.0:"));
    }

    void theBoxSwitchesTheWholeSensorAndTheSettingsAreWrittenOncePerChange()
    {
        WirelessWindows f;
        QVERIFY(f.Connect({{6, Temperature}, {8, Voltage}}));
        QVERIFY(f.Poll());
        // The timers are stopped so that the writes and status signals counted below come from the
        // clicks alone.
        f.controller().stopTimers(true);
        // Two of the three measurements are on at the start, so that ticking the box later can
        // show that the old choice is not brought back.
        SetActive(f, 0, {true, false, true});
        CMinimalSetupWindow& window = Minimal(f);
        HubSpy statuses(&f.hub, &CPradovalSignals::LoggerStatusArrived);
        // Made after SetActive, so that the write belonging to that change is not counted.
        SettingsWrites writes(f.logic->Settings());
        QVERIFY(writes.IsValid());

        // Clear: every measurement off, in the model, the settings, the full window and here.
        QCheckBox* box = Find<QCheckBox>(SensorRows(window).first(), "sesnorCheckBox");
        QVERIFY(box->isChecked());
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(f.ActiveFlags(0), (QList<bool> {false, false, false}));
        // Take counts the writes since it was last called: the second click is expected to give 1
        // again. The status spy keeps adding up and reaches 2.
        QCOMPARE(writes.Take(), 1);
        for (int k = 0; k < 3; ++k)
            QCOMPARE(StoredActive(f.logic->Settings(), 0, k), false);
        QCOMPARE(FullChecks(f, 0), (QList<bool> {false, false, false}));
        QCOMPARE(Layout(window), QStringLiteral("S0-:40 |:2 S1+:40 |:2 M1.0:40 |:2"));
        // The window manager is told to count the timing gates again.
        QCOMPARE(statuses.count(), 1);
        QCOMPARE(statuses.first().first().toInt(), 0);

        // Tick: the first measurement alone, whatever was on before.
        QTRY_VERIFY(!SensorRows(window).isEmpty());
        // The first click rebuilt the rows, so the box is looked up again; the earlier pointer may
        // no longer be valid.
        box = Find<QCheckBox>(SensorRows(window).first(), "sesnorCheckBox");
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(f.ActiveFlags(0), (QList<bool> {true, false, false}));
        QCOMPARE(writes.Take(), 1);
        QCOMPARE(StoredActive(f.logic->Settings(), 0, 0), true);
        // Measurement 2 was on before the box was cleared. It stays off in the settings too, not
        // only in the model.
        QCOMPARE(StoredActive(f.logic->Settings(), 0, 2), false);
        QCOMPARE(FullChecks(f, 0), (QList<bool> {true, false, false}));
        QCOMPARE(Layout(window), QStringLiteral("S0+:40 |:2 M0.0:40 |:2 S1+:40 |:2 M1.0:40 |:2"));
        QCOMPARE(statuses.count(), 2);
    }

    void aClosedMeasurementLeavesTheSummaryTheModelAndTheFullWindow()
    {
        WirelessWindows f;
        QVERIFY(f.Connect({{6, Temperature}}));
        QVERIFY(f.Poll());
        f.controller().stopTimers(true);
        SetActive(f, 0, {true, true, false});
        CMinimalSetupWindow& window = Minimal(f);
        SettingsWrites writes(f.logic->Settings());

        // A press beside the middle of the circle closes nothing.
        CSetupSummaryMeasurement* second = Lines(window).last();
        // The point is 3 to the right of and 10 below the corner of the circle's square: close to
        // the circle, but expected to miss the area that closes the line.
        QTest::mouseClick(second, Qt::LeftButton, Qt::NoModifier, second->CircleSquare().topLeft() + QPoint(3, 10));
        QCOMPARE(Lines(window).size(), 2);

        // The pointer can be used again only because the press before it changed nothing and so
        // caused no rebuild.
        CloseLine(second);
        QCOMPARE(f.ActiveFlags(0), (QList<bool> {true, false, false}));
        QCOMPARE(writes.Take(), 1);
        QCOMPARE(StoredActive(f.logic->Settings(), 0, 1), false);
        QCOMPARE(FullChecks(f, 0), (QList<bool> {true, false, false}));
        QCOMPARE(Layout(window), QStringLiteral("S0+:40 |:2 M0.0:40 |:2"));
        // The last one: the box is clear.
        CloseLine(Lines(window).first());
        // The sensor keeps its row and separator when its last measurement is closed; only the
        // tick goes, so the user can switch it on again from here.
        QCOMPARE(Layout(window), QStringLiteral("S0-:40 |:2"));
        QCOMPARE(f.ActiveFlags(0), (QList<bool> {false, false, false}));
    }

    void theSummaryIsLockedFromTheRunsStartToTheExperimentsEnd()
    {
        WirelessWindows f;
        QVERIFY(f.Connect({{6, Temperature}, {8, Voltage}}));
        QVERIFY(f.Poll());
        SetActive(f, 0, {true, true, false});
        CMinimalSetupWindow& window = Minimal(f);
        {
            CSetupInfo::Locker lock(&f.setup);
            // 600 samples at one a second would take ten minutes, far longer than the waits below,
            // so the run cannot end by itself during the test.
            f.setup.SetRateCode(6); // one sample a second: the run lasts until it is stopped
            f.setup.SetNumberOfSamples(600);
        }
        // The window manager's start: the set-up is disabled, then the run begins.
        f.controller().disableSetup(true);
        // Both spies are in place before the start is signalled, so that neither signal can be
        // missed.
        HubSpy started(&f.hub, &CPradovalSignals::LoggerStartedRun);
        HubSpy ended(&f.hub, &CPradovalSignals::LoggerExperimentEnd);
        f.hub.SignalUserStartedRun();
        QVERIFY(WaitUntil([&] { return !started.isEmpty(); }, 5000));
        // The window may learn of the start later than the spy does, so its state is waited for,
        // not read once.
        QTRY_VERIFY(window.IsRunning());
        QVERIFY(ended.isEmpty());
        for (CSetupSummaryRow* row : SensorRows(window))
            QVERIFY(!row->IsCheckEnabled());

        // A rebuild during the run keeps the lock; clicks change nothing.
        window.updateMinimalSetupWindow();
        // The rebuild makes the rows anew, so the lock must be applied to new rows and not only to
        // those that existed when the run began.
        for (CSetupSummaryRow* row : SensorRows(window))
            QVERIFY(!row->IsCheckEnabled());
        SettingsWrites writes(f.logic->Settings());
        QTest::mouseClick(Find<QCheckBox>(SensorRows(window).first(), "sesnorCheckBox"), Qt::LeftButton);
        // Index 1 is the line M0.1, the same one that is closed successfully at the end of the
        // test.
        CloseLine(Lines(window).at(1));
        QCOMPARE(f.ActiveFlags(0), (QList<bool> {true, true, false}));
        QCOMPARE(writes.Take(), 0);
        // Asked directly, as a queued click would arrive, it refuses too.
        window.SensorActiveCheckBoxClicked(0, 0, false);
        window.SensorMeasurementClosed(0, 0);
        QCOMPARE(f.ActiveFlags(0), (QList<bool> {true, true, false}));
        QCOMPARE(Layout(window), QStringLiteral("S0+:40 |:2 M0.0:40 |:2 M0.1:40 |:2 S1+:40 |:2 M1.0:40 |:2"));

        // Still locked until the experiment's end, whatever ends it.
        QVERIFY(ended.isEmpty());
        window.updateMinimalSetupWindow();
        for (CSetupSummaryRow* row : SensorRows(window))
            QVERIFY(!row->IsCheckEnabled());
        // The command goes to the logger and takes effect later; the experiment's end arrives as a
        // signal, hence the long wait.
        f.logic->SendStopCmd(f.logic->ActiveLogger(), true);
        QVERIFY(WaitUntil([&] { return !ended.isEmpty(); }, 15000));
        QTRY_VERIFY(!window.IsRunning());
        // The counterpart of disableSetup above, again called by the test in the window manager's
        // place, once the window no longer counts as running.
        f.controller().enableSetup();
        for (CSetupSummaryRow* row : SensorRows(window))
            QVERIFY(row->IsCheckEnabled());
        CloseLine(Lines(window).at(1));
        // The click that was refused during the run now goes through: {true, true, false} becomes
        // {true, false, false}, with a single write.
        QCOMPARE(f.ActiveFlags(0), (QList<bool> {true, false, false}));
        QCOMPARE(writes.Take(), 1);
    }

    void fullSetupAndThePortIconShowTheFullWindow_data()
    {
        QTest::addColumn<bool>("portIcon");
        QTest::newRow("Full Setup >> pressed") << false;
        QTest::newRow("port icon pressed") << true;
    }
    void fullSetupAndThePortIconShowTheFullWindow()
    {
        QFETCH(bool, portIcon);
        WirelessWindows f;
        QVERIFY(f.Connect({{6, Voltage}}));
        QVERIFY(f.Poll());
        CMinimalSetupWindow& window = Minimal(f);
        if (portIcon) {
            CSetupSummaryRow* row = SensorRows(window).first();
            // There is no release after the press: the icon, like the button below, has to switch
            // on the press alone.
            QTest::mousePress(row, Qt::LeftButton, Qt::NoModifier, row->PortHitArea().center());
        } else {
            // The press, not the click.
            QTest::mousePress(Find<QPushButton>(&window, "FullSetupButton"), Qt::LeftButton);
        }
        QCOMPARE(f.controller().windowType(), CSetupWindow::FullWindow);
        QVERIFY(f.set.full().isVisible());
        QVERIFY(!window.isVisible());
        // The window set keeps its own note that the minimal window is hidden, and it must agree
        // with what is on the screen.
        QVERIFY(f.set.windows->MinimalHidden());
    }

    void closingHidesTheWindow()
    {
        WirelessWindows f;
        CMinimalSetupWindow& window = Minimal(f);
        QVERIFY(window.isVisible());
        window.close();
        QVERIFY(!window.isVisible());
        // Closing must not delete the window or take it out of the area; otherwise the reference
        // used below would be dangling.
        QVERIFY(f.set.area.subWindowList().contains(&window));
        // Shown again on request.
        f.controller().displaySetupWindow(CSetupWindow::MinimalWindow);
        QVERIFY(window.isVisible());
    }

    void itsWorkspaceBlockIsItsBareTag()
    {
        WirelessWindows f;
        CMinimalSetupWindow& window = Minimal(f);
        // The block interface is reached by a cast from the window at run time, so the result is
        // checked before it is used.
        IWorkspaceBlock* block = dynamic_cast<IWorkspaceBlock*>(&window);
        QVERIFY(block);
        QCOMPARE(block->WorkspaceTag(), MinimalSetupBlockTag);
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // 0 is the result for success, and success here means that nothing at all was written.
        QCOMPARE(window.saveToFile(&out), 0);
        QVERIFY(bytes.isEmpty());
        // The length is given explicitly so that exactly these two bytes are in the stream. They
        // are not the window's own, and loading must leave them for whoever reads next.
        QByteArray more("\x04\x5f", 2);
        QDataStream in(more);
        QCOMPARE(window.loadFromFile(&in), 0);
        // Had loading taken even one byte, the position would have moved and the following block
        // would be read from the wrong place.
        QCOMPARE(in.device()->pos(), qint64(0));
        // Made right after the full window: in the area's creation order it follows it.
        const QList<QMdiSubWindow*> windows = f.set.area.subWindowList(QMdiArea::CreationOrder);
        // The position in creation order is compared with the full window's, so a subwindow made
        // between the two would fail this check.
        QCOMPARE(windows.indexOf(&window), windows.indexOf(&f.set.full()) + 1);
    }
};

QTEST_MAIN(TestMinimalSetupWindow)
#include "tst_minimal_setup_window.moc"
