// The Name and Range cells of the full set-up table: which sensors the name
// list offers for each logger family and for the adapters, in which order; the
// ion choice of an ion electrode; the ranges shown or offered; and a range
// choice locked until the simulated logger confirms it, asked again meanwhile,
// and given up on when the logger never does. Nothing is written into a
// sensor that the user did not name.

#include "SetupWindowsFixture.h"

#include "core/Utilities.h"
#include "setup/FullSetupSensorNameColumn.h"
#include "setup/FullSetupSensorRangeColumn.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace {

constexpr int Voltage = 88; // one range: "±25V"
constexpr int Light150k = 74; // three ranges, the first its own
constexpr int Light600 = 76; // the same three, the third its own
constexpr int RangedVoltage = 123; // ±25V, ±10V, ±1V; a combined sensor id
constexpr int DualAxisPart = 162; // two ranges, but a part of a combined sensor
constexpr int MagneticAdapter = 119;
constexpr int ForceAdapter = 159;
constexpr int StrongForceAdapter = 160; // the one a logger can report: 159 shares its id with a current sensor
constexpr int WritableEmpty = 122;
constexpr int IonAmplifier = 130;
constexpr int Ammonium = 5000;
constexpr int Calcium = 5002;
constexpr int Chloride = 5003;
constexpr int LinkVoltage = 1;
constexpr int LinkLight = 5;

constexpr unsigned char OpSetRange = 0x06;
constexpr unsigned char OpWriteId = 0x42;

// What the user's pick in a list does: the entry shown, then reported.
void Choose(QComboBox* combo, int index)
{
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

QStringList Texts(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// The controller's sensor names, without a logger.
struct Names {
    Names()
        : set(h)
    { }
    FullSetupSensorNameColumn* Cell(int loggerType, int slot, int ion = 0)
    {
        auto* cell = new FullSetupSensorNameColumn(2, h.logic->SensorInfo(), &parent);
        cell->init();
        cell->setLoggerType(loggerType);
        cell->setNames(set.controller.Sensors().Names(), slot, ion);
        return cell;
    }
    QuickHarness h;
    SetupController set;
    QWidget parent;
};

// The order the list must have, worked out apart from the cell: the names
// upper-cased in character-code order, equal names with the higher slot first.
QList<int> SortedByName(const QStringList& names, QList<int> sensors)
{
    std::sort(sensors.begin(), sensors.end(), [&](int a, int b) {
        const QString x = names[a].toUpper();
        const QString y = names[b].toUpper();
        return x != y ? x < y : a > b;
    });
    return sensors;
}

QList<int> Slots(int from, int to, const QList<int>& without = {})
{
    QList<int> sensors;
    for (int s = from; s <= to; ++s)
        if (!without.contains(s))
            sensors << s;
    return sensors;
}

template <typename F> FullSetupSensorNameColumn* NameCell(F& f, int channel)
{
    return qobject_cast<FullSetupSensorNameColumn*>(
        f.set.full().Rows().Table().CellAt(channel, CFullSetupWindow::NameColumn));
}
template <typename F> FullSetupSensorRangeColumn* RangeCell(F& f, int channel)
{
    return qobject_cast<FullSetupSensorRangeColumn*>(
        f.set.full().Rows().Table().CellAt(channel, CFullSetupWindow::RangeColumn));
}

// The full window shown, the poll in the test's hands, the logger's report
// reconciled and the snapshot asked after it answered.
template <typename F> bool Shown(F& f)
{
    f.controller().stopTimers(true);
    f.controller().displaySetupWindow(CSetupWindow::FullWindow);
    return f.Poll() && WaitUntil([&] { return !f.controller().Requests().Busy(); });
}

} // namespace

class TestNameAndRangeCells : public QObject
{
    Q_OBJECT

private slots:
    void theNameListOffersTheLoggersSensorsSortedByName_data()
    {
        QTest::addColumn<int>("loggerType");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QList<int>>("offered"); // before sorting; "Empty" (0) first when offered
        QTest::addColumn<bool>("withEmpty");
        QTest::newRow("sensor-link logger") << 12 << LinkVoltage << Slots(1, 70) << true;
        QTest::newRow("wireless logger") << 70 << Voltage << Slots(1, 70, {21, 23, 25, 48, 61, 62, 63, 64}) << true;
        QTest::newRow("wireless, writable empty") << 70 << WritableEmpty << Slots(1, 70, {25, 62, 63, 64}) << true;
        QTest::newRow("force adapter") << 70 << ForceAdapter << QList<int> {38, 42} << false;
        QTest::newRow("second force adapter") << 12 << 160 << QList<int> {38, 42} << false;
        QTest::newRow("magnetic adapter, wireless") << 70 << MagneticAdapter << QList<int> {39} << false;
        QTest::newRow("magnetic adapter, sensor-link") << 12 << 120 << QList<int> {39, 62} << false;
    }
    void theNameListOffersTheLoggersSensorsSortedByName()
    {
        QFETCH(int, loggerType);
        QFETCH(int, slot);
        QFETCH(QList<int>, offered);
        QFETCH(bool, withEmpty);
        Names n;
        FullSetupSensorNameColumn* cell = n.Cell(loggerType, slot);
        QList<int> expected = SortedByName(n.set.controller.Sensors().Names(), offered);
        if (withEmpty)
            expected.prepend(0);
        QCOMPARE(cell->offeredSlots(), expected);
        QCOMPARE(cell->sensorCombo()->count(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(cell->sensorCombo()->itemText(i), n.set.controller.Sensors().Names()[expected[i]]);
    }

    void theListsHaveTheirSizes()
    {
        Names n;
        QCOMPARE(n.Cell(12, LinkVoltage)->sensorCombo()->count(), 71);
        QCOMPARE(n.Cell(70, Voltage)->sensorCombo()->count(), 63);
        QCOMPARE(n.Cell(70, WritableEmpty)->sensorCombo()->count(), 67);
        QCOMPARE(n.Cell(70, MagneticAdapter)->sensorCombo()->count(), 1);
        // Equal names: the later slot stands first.
        FullSetupSensorNameColumn* cell = n.Cell(12, LinkVoltage);
        const QStringList& names = n.set.controller.Sensors().Names();
        for (int i = 2; i < cell->offeredSlots().size(); ++i) {
            const int a = cell->offeredSlots()[i - 1];
            const int b = cell->offeredSlots()[i];
            QVERIFY(names[a].toUpper() <= names[b].toUpper());
            if (names[a].toUpper() == names[b].toUpper())
                QVERIFY(a > b);
        }
    }

    void aReportedSensorShowsItsNameAndAChosenOneReportsIt()
    {
        Names n;
        FullSetupSensorNameColumn* cell = n.Cell(70, Voltage);
        QSignalSpy picked(cell, &FullSetupSensorNameColumn::sensorModified);
        cell->setAuto(Voltage);
        QVERIFY(cell->sensorCombo()->isHidden());
        QVERIFY(!cell->nameLabel()->isHidden());
        QCOMPARE(cell->nameLabel()->text(), QStringLiteral("Voltage"));
        QCOMPARE(cell->currentSensorName(), n.set.controller.Sensors().Names()[Voltage]);

        // The list offers the first block of the catalogue.
        cell->setManual(LinkVoltage);
        QVERIFY(!cell->sensorCombo()->isHidden());
        QVERIFY(cell->nameLabel()->isHidden());
        QCOMPARE(cell->getCurrentSensor(), LinkVoltage);
        QCOMPARE(picked.count(), 0);
        Choose(cell->sensorCombo(), cell->offeredSlots().indexOf(0));
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.first(), (QList<QVariant> {0, 2}));
        // A slot the list does not offer: nothing selected, nothing reported.
        cell->setManual(Voltage);
        QCOMPARE(cell->getCurrentSensor(), -1);
        QCOMPARE(picked.count(), 1);
    }

    void anIonElectrodeOffersItsIons()
    {
        Names n;
        FullSetupSensorNameColumn* none = n.Cell(70, IonAmplifier);
        none->setAuto(IonAmplifier);
        QVERIFY(!none->ionCombo()->isHidden());
        QVERIFY(none->sensorCombo()->isHidden());
        QVERIFY(none->nameLabel()->isHidden());
        QCOMPARE(none->ionCombo()->count(), 10);
        QCOMPARE(none->ionCombo()->currentIndex(), 0);
        QCOMPARE(none->ionCombo()->itemText(0), QStringLiteral("ISE amplifier"));
        QCOMPARE(none->ionCombo()->itemText(3), QStringLiteral("Calcium"));

        QSignalSpy ions(none, &FullSetupSensorNameColumn::subSensorModified);
        Choose(none->ionCombo(), 3);
        QCOMPARE(ions.first(), (QList<QVariant> {Calcium, 2}));
        // The "ISE amplifier" entry goes with the first real choice.
        QCOMPARE(none->ionCombo()->count(), 9);
        QCOMPARE(none->ionCombo()->itemText(0), QStringLiteral("Ammonium"));

        FullSetupSensorNameColumn* chosen = n.Cell(70, IonAmplifier, Chloride);
        QCOMPARE(chosen->ionCombo()->count(), 9);
        QCOMPARE(chosen->ionCombo()->currentIndex(), 3);
        QCOMPARE(chosen->ionCombo()->currentText(), QStringLiteral("Chloride"));
    }

    void rangesAreShownOrOffered_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("ion");
        QTest::addColumn<QString>("label"); // "" when the ranges are offered
        QTest::addColumn<QStringList>("ranges");
        QTest::addColumn<int>("selected");
        QTest::newRow("one range") << Voltage << 0 << "±25V" << QStringList() << -1;
        QTest::newRow("no sensor") << 0 << 0 << "" << QStringList() << -1;
        QTest::newRow("part of a combined sensor") << DualAxisPart << 0 << "±20mT" << QStringList() << -1;
        QTest::newRow("ion electrode without ion") << IonAmplifier << 0 << "0 - 5" << QStringList() << -1;
        QTest::newRow("ion electrode, ammonium") << IonAmplifier << Ammonium << "0.1 - 14000" << QStringList() << -1;
        QTest::newRow("first of three") << Light150k << 0 << ""
                                        << QStringList {"0-150klx", "0-6000lx", "0-600lx"} << 0;
        QTest::newRow("third of three") << Light600 << 0 << "" << QStringList {"0-150klx", "0-6000lx", "0-600lx"}
                                        << 2;
        QTest::newRow("combined voltage") << RangedVoltage << 0 << "" << QStringList {"± 25V", "± 10V", "± 1V"} << 0;
    }
    void rangesAreShownOrOffered()
    {
        QFETCH(int, slot);
        QFETCH(int, ion);
        QFETCH(QString, label);
        QFETCH(QStringList, ranges);
        QFETCH(int, selected);
        Names n;
        n.h.setup.SetIseSubSensor(2, ion);
        CScriptedPrompts prompts;
        FullSetupSensorRangeColumn cell(2, slot, n.set.controller, n.h.hub, prompts);
        cell.init();
        if (ranges.isEmpty()) {
            QVERIFY(cell.rangeCombo()->isHidden());
            QVERIFY(!cell.rangeLabel()->isHidden());
            QCOMPARE(cell.rangeLabel()->text(), label);
            return;
        }
        QVERIFY(cell.rangeLabel()->isHidden());
        QVERIFY(!cell.rangeCombo()->isHidden());
        QCOMPARE(Texts(cell.rangeCombo()), ranges);
        QCOMPARE(cell.rangeCombo()->currentIndex(), selected);
        QCOMPARE(cell.rangeCombo()->toolTip(), ranges[selected]);
    }

    void anotherSensorShowsItsRangesAndTheSameOneKeepsAChoice()
    {
        Names n;
        CScriptedPrompts prompts;
        FullSetupSensorRangeColumn cell(2, Voltage, n.set.controller, n.h.hub, prompts);
        cell.init();
        cell.update(Light600);
        QCOMPARE(Texts(cell.rangeCombo()), (QStringList {"0-150klx", "0-6000lx", "0-600lx"}));
        QCOMPARE(cell.rangeCombo()->currentIndex(), 2);
        QVERIFY(cell.rangeLabel()->isHidden());
        // Once placed, only the range count decides: a combined sensor's part offers its ranges.
        cell.update(DualAxisPart);
        QCOMPARE(cell.rangeCombo()->count(), 2);
        QVERIFY(!cell.rangeCombo()->isHidden());

        cell.update(Light150k);
        Choose(cell.rangeCombo(), 1);
        QVERIFY(cell.changePending());
        QVERIFY(!cell.rangeCombo()->isEnabled());
        cell.update(Light150k);
        QVERIFY(cell.changePending());
        QVERIFY(!cell.rangeCombo()->isEnabled());
        // Another sensor: the choice made for the old one is over.
        cell.update(Voltage);
        QVERIFY(!cell.changePending());
        QCOMPARE(cell.rangeLabel()->text(), QStringLiteral("±25V"));
    }

    void aRangeChoiceIsLockedUntilTheLoggerConfirmsIt()
    {
        WirelessWindows f;
        QVERIFY(f.Connect({{6, RangedVoltage}, {8, Voltage}}));
        QVERIFY(Shown(f));
        FullSetupSensorRangeColumn* cell = RangeCell(f, 0);
        QVERIFY(cell);
        QVERIFY(cell->isEnabled());
        QCOMPARE(cell->rangeCombo()->currentIndex(), 0);
        QCOMPARE(RangeCell(f, 1)->rangeLabel()->text(), QStringLiteral("±25V"));
        QSignalSpy choices(cell, &FullSetupSensorRangeColumn::sensorRangeModified);

        Choose(cell->rangeCombo(), 1);
        QCOMPARE(choices.count(), 1);
        QCOMPARE(choices.first(), (QList<QVariant> {1, 0}));
        QVERIFY(!cell->rangeCombo()->isEnabled());
        QCOMPARE(cell->rangeCombo()->toolTip(), QStringLiteral("± 10V"));
        QCOMPARE(int(f.setup.RangeSensorIndex()), 0);
        QCOMPARE(int(f.setup.RangeValue()), 1);

        // The logger switches and says so; the list is the user's again.
        QVERIFY(f.sim.WaitForFrames(OpSetRange, 1, 3000));
        QCOMPARE(f.sim.ReceivedFrames().last().bytes.mid(4, 2), QByteArray::fromHex("0601")); // port 6, range 1
        QTRY_VERIFY(cell->rangeCombo()->isEnabled());
        QVERIFY(!cell->changePending());
        QTRY_VERIFY(!f.controller().Requests().Busy());
        QCOMPARE(f.sim.Sensors().first().sensorId & 3, 1);
        // Nothing is asked again once confirmed.
        cell->setResendInterval(20);
        QTest::qWait(120);
        QCOMPARE(choices.count(), 1);
        QCOMPARE(f.sim.CountFrames(OpSetRange), 1);
    }

    void anUnconfirmedRangeIsAskedAgainThenGivenUp()
    {
        WirelessWindows f;
        QVERIFY(f.Connect({{6, RangedVoltage}}));
        QVERIFY(Shown(f));
        f.sim.SetNoAck(OpSetRange);
        FullSetupSensorRangeColumn* cell = RangeCell(f, 0);
        cell->setResendInterval(20);
        QSignalSpy choices(cell, &FullSetupSensorRangeColumn::sensorRangeModified);

        Choose(cell->rangeCombo(), 2);
        QVERIFY(!cell->rangeCombo()->isEnabled());
        // Asked again, with the same choice, up to the limit.
        QTRY_COMPARE(choices.count(), 1 + FullSetupSensorRangeColumn::MaxResends);
        for (const QList<QVariant>& choice : choices)
            QCOMPARE(choice, (QList<QVariant> {2, 0}));
        QVERIFY(f.sim.WaitForFrames(OpSetRange, 1, 3000));

        // Then the user is told, and the list shows the range in force again.
        QTRY_VERIFY(cell->rangeCombo()->isEnabled());
        QVERIFY(!cell->changePending());
        QCOMPARE(cell->rangeCombo()->currentIndex(), 0);
        QCOMPARE(f.set.prompts.texts(),
            QStringList {QStringLiteral("The logger did not confirm the new range. Check the connection to the "
                                        "logger and choose the range again.")});
        // Six intervals on: nothing is asked any more.
        QTest::qWait(120);
        QCOMPARE(choices.count(), 1 + FullSetupSensorRangeColumn::MaxResends);
    }

    void aConfirmationUnlocksOnlyTheCellOfItsChannel()
    {
        WirelessWindows f;
        QVERIFY(f.Connect({{6, RangedVoltage}, {8, RangedVoltage}}));
        QVERIFY(Shown(f));
        f.sim.SetNoAck(OpSetRange);
        FullSetupSensorRangeColumn* first = RangeCell(f, 0);
        FullSetupSensorRangeColumn* second = RangeCell(f, 1);
        Choose(first->rangeCombo(), 1);
        Choose(second->rangeCombo(), 2);
        QCOMPARE(int(f.setup.RangeSensorIndex()), 1);

        // The logger confirms the request the set-up holds: channel 1's.
        f.hub.SignalLoggerSetRangeFinished();
        QTRY_VERIFY(second->rangeCombo()->isEnabled());
        QVERIFY(!second->changePending());
        QVERIFY(first->changePending());
        QVERIFY(!first->rangeCombo()->isEnabled());
    }

    void anAdapterPreselectsItsFirstSensorAndWritesOnlyTheUsersChoice()
    {
        WirelessWindows f;
        QVERIFY(f.Connect({{6, StrongForceAdapter}, {8, MagneticAdapter}}));
        QVERIFY(Shown(f));
        FullSetupSensorNameColumn* force = NameCell(f, 0);
        QVERIFY(force);
        QCOMPARE(force->offeredSlots(), (QList<int> {38, 42}));
        QVERIFY(!force->sensorCombo()->isHidden());
        QCOMPARE(force->sensorCombo()->currentIndex(), 0);
        FullSetupSensorNameColumn* magnetic = NameCell(f, 1);
        QCOMPARE(magnetic->offeredSlots(), QList<int> {39});
        QCOMPARE(magnetic->sensorCombo()->currentIndex(), 0);

        // Nothing is written while nobody chose: the adapters stay as reported,
        // past the time a report of the preselection once took.
        QTest::qWait(700);
        QVERIFY(f.Poll());
        QCOMPARE(f.ListedSlots(), (QList<int> {StrongForceAdapter, MagneticAdapter}));
        QCOMPARE(f.sim.CountFrames(OpWriteId), 0);
        QCOMPARE(f.sim.WrittenSensorId(6), -1);

        // The user's pick names the sensor and writes its identity.
        QTRY_VERIFY(!f.controller().Requests().Busy());
        Choose(NameCell(f, 0)->sensorCombo(), 1);
        QCOMPARE(f.ListedSlots(), (QList<int> {42, MagneticAdapter}));
        QVERIFY(f.sim.WaitForFrames(OpWriteId, 1, 3000));
        QTRY_VERIFY(f.sim.WrittenSensorId(6) != -1);
        QCOMPARE(f.sim.WrittenSensorId(8), -1);
        QCOMPARE(NameCell(f, 0)->getCurrentSensor(), 42);
    }

    void anIonChoiceInTheTableAsksForTheIonsRangeAndShowsItsSpan()
    {
        WirelessWindows f;
        QVERIFY(f.Connect({{6, IonAmplifier}}));
        QVERIFY(Shown(f));
        FullSetupSensorNameColumn* name = NameCell(f, 0);
        QVERIFY(!name->ionCombo()->isHidden());
        QCOMPARE(name->ionCombo()->count(), 10);
        QCOMPARE(RangeCell(f, 0)->rangeLabel()->text(), QStringLiteral("0 - 5"));

        Choose(name->ionCombo(), 3);
        QCOMPARE(f.setup.IseSubSensor(0), Calcium);
        QVERIFY(f.sim.WaitForFrames(OpSetRange, 1, 3000));
        QCOMPARE(f.sim.ReceivedFrames().last().bytes.mid(4, 2), QByteArray::fromHex("0601"));
        const ISEIonInfo calcium = f.logic->SensorInfo().getISEInfo(Calcium);
        QCOMPARE(RangeCell(f, 0)->rangeLabel()->text(),
            Double2String(calcium.m_MinConcentration, 3) + " - " + Double2String(calcium.m_MaxConcentration, 3));
        QCOMPARE(name->ionCombo()->count(), 9);

        // A name cell built again shows the ion chosen.
        f.set.full().Rows().setNameColumn(0, true);
        QCOMPARE(NameCell(f, 0)->ionCombo()->currentText(), QStringLiteral("Calcium"));
        QCOMPARE(NameCell(f, 0)->ionCombo()->count(), 9);
    }

    void aSensorLinkLoggerInManualDetectionOffersEveryOneOfItsSensors()
    {
        SensorLinkWindows f;
        QVERIFY(f.Connect({LinkVoltage, LinkLight}));
        QVERIFY(Shown(f));
        QVERIFY(NameCell(f, 0)->sensorCombo()->isHidden());
        f.controller().detectionTypeChanged(1);
        for (int channel = 0; channel < 8; ++channel) {
            FullSetupSensorNameColumn* cell = NameCell(f, channel);
            QVERIFY(!cell->sensorCombo()->isHidden());
            QCOMPARE(cell->sensorCombo()->count(), 71);
        }
        QCOMPARE(NameCell(f, 1)->getCurrentSensor(), LinkLight);
        QCOMPARE(NameCell(f, 5)->getCurrentSensor(), 0);

        // The user's choice reaches the set-up.
        Choose(NameCell(f, 1)->sensorCombo(), NameCell(f, 1)->offeredSlots().indexOf(LinkVoltage));
        QCOMPARE(f.ListedSlots().value(1), LinkVoltage);
        QCOMPARE(f.setup.AdaptersSelectionList(1), LinkVoltage);
        QCOMPARE(NameCell(f, 1)->getCurrentSensor(), LinkVoltage);
    }
};

QTEST_MAIN(TestNameAndRangeCells)
#include "tst_name_and_range_cells.moc"
