// The Bluetooth access on a machine whose system bus cannot be reached. A
// program of its own: the system bus connection is made once per process.

#include "loggers/BluetoothFixture.h"

#include <QTemporaryDir>
#include <QtTest>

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

    void withoutABusTheUserIsAskedForAnAdapter()
    {
        RfcommKernelDouble kernel;
        CBluetoothHelper_linux helper(kernel);
        CriticalMessages messages;

        QVERIFY(!helper.pairedRemoteDevices());
        QVERIFY(!helper.init());
        QCOMPARE(messages.Count(QStringLiteral("Insert Bluetooth adapter")), 2);
        QVERIFY(!helper.IsConnected2Serial());
        QVERIFY(kernel.Calls().isEmpty());
        QCOMPARE(helper.OpenTerminal("/dev/rfcomm0"), -1);
    }

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestBluetoothWithoutABus)
#include "tst_bluetooth_without_a_bus.moc"
