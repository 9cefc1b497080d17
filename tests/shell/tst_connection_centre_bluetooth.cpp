// The connection centre's Bluetooth line: what the Bluetooth service (the
// stand-in on a private bus standing in for the system bus) offers as it
// changes under the running program, every text whole in any font. A USB
// logger is connected throughout, so no Bluetooth connection is set up.

#include "HubSpy.h"
#include "LoggerSession.h"
#include "ShellFixture.h"
#include "SimulatedLogger.h"
#include "loggers/BluetoothFixture.h"

#include "shell/ConnectionCenterDialog.h"

#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include <functional>

namespace {

const QString Logger42 = QStringLiteral("00:11:22:33:44:55");
const QString Logger43 = QStringLiteral("00:11:22:33:44:56");

StandInAdapter Adapter(bool powered, const QList<StandInDevice>& devices)
{
    StandInAdapter adapter;
    adapter.powered = powered;
    adapter.devices = devices;
    return adapter;
}

StandInDevice Phone()
{
    StandInDevice phone = PairedLogger(QStringLiteral("Pixel 7"), QStringLiteral("3C:28:6D:11:22:33"));
    phone.uuids = QStringList {HandsFreeUuid(), AudioSinkUuid(), SerialPortUuid()};
    return phone;
}

} // namespace

class ConnectionCentreBluetoothTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        UsePrivateConfigFolder();
        // Before the main window reaches the system bus, once per process.
        const QString failure = m_rig.Start();
        if (!failure.isEmpty())
            QSKIP(qPrintable(failure));
    }

    void theCentreSaysWhatBluetoothOffersAsItChanges()
    {
        BluezStandIn& service = m_rig.Service();
        service.SetAdapters({Adapter(true,
            {PairedLogger(QStringLiteral("Sondrel 42"), Logger42), Phone(),
                PairedLogger(QStringLiteral("Sondrel 43"), Logger43)})});
        SimulatedLogger logger {SimulatedLogger::SensorLink};
        ShellFixture f;
        QVERIFY(Detected(f));
        HubSpy detections(&f.hub(), &CPradovalSignals::LoggerStartDetection);
        CConnectionCenterDialog* centre = f.window->ConnectionCenter();
        centre->showConnectionCenter(true);
        QLabel* line = centre->BluetoothLine();
        QTableWidget* table = centre->Table();

        const QString paired42and43 = QStringLiteral("Paired over Bluetooth: Sondrel 42, Sondrel 43");
        const QString paired42 = QStringLiteral("Paired over Bluetooth: Sondrel 42");
        const QString off
            = QStringLiteral("The Bluetooth adapter is off: switch Bluetooth on to reach paired loggers.");
        const QString noService
            = QStringLiteral("Bluetooth loggers cannot be reached: the Bluetooth service is not running.");
        const QString noAdapter = QStringLiteral("No Bluetooth adapter: insert one to reach Bluetooth loggers.");
        const QString nonePaired
            = QStringLiteral("No logger is paired over Bluetooth: pair one in the system's Bluetooth settings.");
        // The service restarted with other adapters and devices.
        auto restart = [&](const QList<StandInAdapter>& adapters) {
            service.SetServicePresent(false);
            service.SetAdapters(adapters);
            service.SetServicePresent(true);
        };
        const struct {
            const char* what;
            std::function<void()> change;
            QString said;
        } steps[] = {
            {"two loggers and a phone paired", [] {}, paired42and43},
            {"the adapter switched off", [&] { service.SetPowered(0, false); }, off},
            {"the adapter switched on", [&] { service.SetPowered(0, true); }, paired42and43},
            {"a logger removed", [&] { service.RemoveDevice(Logger43); }, paired42},
            {"the service stopped", [&] { service.SetServicePresent(false); }, noService},
            {"started without an adapter", [&] { restart({}); }, noAdapter},
            {"started with a phone only", [&] { restart({Adapter(true, {Phone()})}); }, nonePaired},
            {"a logger paired", [&] { service.PairDevice(0, PairedLogger(QStringLiteral("Sondrel 42"), Logger42)); },
                paired42},
        };
        for (const auto& step : steps) {
            step.change();
            QTRY_COMPARE_WITH_TIMEOUT(line->text(), step.said, 5000);
            // The whole text shows under the list, inside the dialog.
            QVERIFY2(line->isVisible(), step.what);
            QVERIFY2(line->heightForWidth(line->width()) <= line->height(), step.what);
            QVERIFY2(line->geometry().top() >= table->geometry().bottom(), step.what);
            QVERIFY2(line->geometry().bottom() < centre->height(), step.what);
            QVERIFY2(line->geometry().right() < centre->width(), step.what);
            // The USB logger stays listed and connected; nothing looks for another.
            QCOMPARE(table->rowCount(), 1);
            QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Connected"));
        }
        QVERIFY(detections.isEmpty());

        // Until the service answers there is nothing to say: the list alone.
        centre->ShowBluetoothState(BluetoothView {});
        QVERIFY(!line->isVisible());
        QCOMPARE(centre->size(), QSize(232, 341));
        centre->showConnectionCenter(false);
    }

private:
    BluetoothServiceRig m_rig;
};

QTEST_MAIN(ConnectionCentreBluetoothTest)
#include "tst_connection_centre_bluetooth.moc"
