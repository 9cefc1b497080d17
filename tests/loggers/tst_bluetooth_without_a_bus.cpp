// The Bluetooth access on a machine whose system bus cannot be reached. A
// program of its own: the system bus connection is made once per process.

#include "loggers/BluetoothFixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestBluetoothWithoutABus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        qputenv(
            "DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + QFile::encodeName(m_dir.filePath(QStringLiteral("no-bus-here"))));
    }

    void withoutABusTheServiceCountsAsNotRunning()
    {
        RfcommKernelDouble kernel;
        CBluetoothHelper_linux helper(kernel);
        LoggedMessages messages;

        QVERIFY(!helper.pairedRemoteDevices());
        QVERIFY(!helper.init());
        // A state, said once, not a line of failure on every listing.
        QCOMPARE(messages.Info(), QStringList {QStringLiteral("Bluetooth service is not running")});
        QVERIFY(messages.All().isEmpty());
        QVERIFY(!helper.IsConnected2Serial());
        QVERIFY(kernel.Calls().isEmpty());
        QCOMPARE(helper.OpenTerminal("/dev/rfcomm0"), -1);

        // The watch says so at once, and announces nothing.
        qRegisterMetaType<QextPortInfo>();
        QSignalSpy arrived(&helper, &CBluetoothHelper_linux::PairedLoggerArrived);
        helper.WatchService();
        QCOMPARE(helper.Watch().View().state, BluetoothState::ServiceMissing);
        QVERIFY(helper.Watch().View().loggers.isEmpty());
        QVERIFY(arrived.isEmpty());
    }

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestBluetoothWithoutABus)
#include "tst_bluetooth_without_a_bus.moc"
