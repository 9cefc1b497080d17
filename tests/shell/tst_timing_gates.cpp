// Which of the logger's channels the experiment mode counts as timing gates:
// the sensor-link family by its gate slot, the wireless family by the sensor
// in the catalogue and, for an adapter, by the slot the set-up chose; a
// status reply counts only the gates of active sensors.

#include "core/SetupInfo.h"
#include "sensors/SensorInfo.h"
#include "shell/ExperimentModeCommand.h"

#include <QTest>

#include <memory>

namespace {

// Catalogue slots of the fixture's catalogue and the sensor ids they hold.
constexpr int PhotogateSlot = 10; // id 76, a photogate
constexpr int AdapterSlot = 11; // id 74, a gate adapter
constexpr int VoltageSlot = 12; // no gate
constexpr int ChosenPhotogate = 2; // the set-up's photogate choice for an adapter

} // namespace

class TimingGatesTest : public QObject
{
    Q_OBJECT

private slots:
    void gatesAreCountedByFamilyAndSetUp_data()
    {
        // selected: the set-up's sensor of each channel by position, as its
        // chosen slot; active: whether that sensor measures anything.
        QTest::addColumn<double>("loggerType");
        QTest::addColumn<QList<int>>("channels");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QList<bool>>("active");
        QTest::addColumn<int>("forButton");
        QTest::addColumn<int>("forStatus");

        const QList<int> none;
        const QList<bool> noFlags;
        QTest::newRow("sensor link: its gate slot") << 12.0 << QList<int> {2, 5, 2} << none << noFlags << 2 << 2;
        QTest::newRow("wireless: a photogate")
            << 70.0 << QList<int> {PhotogateSlot, VoltageSlot} << QList<int> {PhotogateSlot, VoltageSlot}
            << QList<bool> {true, true} << 1 << 1;
        QTest::newRow("wireless: inactive photogate")
            << 70.0 << QList<int> {PhotogateSlot} << QList<int> {PhotogateSlot} << QList<bool> {false} << 1 << 0;
        QTest::newRow("wireless: photogate without a set-up row")
            << 70.0 << QList<int> {PhotogateSlot} << none << noFlags << 1 << 0;
        QTest::newRow("wireless: adapter chosen as photogate")
            << 70.0 << QList<int> {AdapterSlot} << QList<int> {ChosenPhotogate} << QList<bool> {true} << 1 << 1;
        QTest::newRow("wireless: adapter chosen otherwise")
            << 70.0 << QList<int> {AdapterSlot} << QList<int> {VoltageSlot} << QList<bool> {true} << 0 << 0;
        QTest::newRow("wireless: slots outside the catalogue")
            << 70.0 << QList<int> {-1, SensorSlotCount, PhotogateSlot} << none << noFlags << 1 << 0;
        // No logger: the button still counts by the catalogue, a status never.
        QTest::newRow("no logger") << 0.0 << QList<int> {PhotogateSlot} << QList<int> {PhotogateSlot}
                                   << QList<bool> {true} << 1 << 0;
    }

    void gatesAreCountedByFamilyAndSetUp()
    {
        QFETCH(double, loggerType);
        QFETCH(QList<int>, channels);
        QFETCH(QList<int>, selected);
        QFETCH(QList<bool>, active);

        auto catalogue = std::make_unique<CSensorInfo>();
        const auto giveId = [&catalogue](int slot, short id) {
            CSensorParametersInfo entry = *catalogue->Slot(slot);
            entry.m_SensorId = id;
            catalogue->ReplaceSlot(slot, entry);
        };
        giveId(PhotogateSlot, 76);
        giveId(AdapterSlot, 74);
        giveId(VoltageSlot, 30);

        QList<CLoggerChannel> reported;
        for (int slot : channels)
            reported.append(CLoggerChannel {0, slot});
        QVector<CSesnorProperties> sensors(selected.size());
        for (int i = 0; i < selected.size(); ++i) {
            sensors[i].Describe(selected.at(i), QString());
            auto* measurement = new CMeasurementSetup;
            measurement->active = active.at(i);
            sensors[i].SetMeasurements({measurement});
        }

        QTEST(CountTimingGates(reported, sensors, *catalogue, loggerType, false), "forButton");
        QTEST(CountTimingGates(reported, sensors, *catalogue, loggerType, true), "forStatus");
    }
};

QTEST_GUILESS_MAIN(TimingGatesTest)
#include "tst_timing_gates.moc"
