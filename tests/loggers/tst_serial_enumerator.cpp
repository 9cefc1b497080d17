// Port enumeration: the record built from udev properties, the mapping of udev
// actions to notices, the VELMO_SERIAL_PORTS stand-in, and notice delivery.

#include "WrittenLines.h"
#include "loggers/RfcommDouble.h"
#include "loggers/serialport/QextSerialEnumerator.h"
#include "loggers/serialport/QextSerialEnumerator_p.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <thread>

namespace {

// The test's own folder; the ports it names lie there (none is opened).
QString Folder()
{
    // The static makes the folder once, at the first call, and keeps it until the program ends. A
    // _data function and the test that reads its rows therefore see the same path; a local object
    // would give each call a new one.
    static QTemporaryDir dir;
    return dir.path();
}

// The text with every "@" standing for the test's folder.
QString At(const char* text)
{
    // The replacement hits every "@", so a text passed in cannot hold one meant literally. With
    // the folder /tmp/x, "@/a,@/b" becomes "/tmp/x/a,/tmp/x/b".
    return QString::fromLatin1(text).replace(QLatin1Char('@'), Folder());
}

} // namespace

// Qt Test runs a case once per row of its _data twin and calls init and cleanup around each run.
// The cases share two things: the process environment, which those two functions reset, and the
// folder behind At().
class TestSerialEnumerator : public QObject
{
    Q_OBJECT

private slots:
    // The tests run with the machine's terminals hidden; these look at them.
    void init()
    {
        // Both variables belong to the whole process, and the first may also be inherited from the
        // shell that starts the test. Clearing them here gives getPorts the same starting point in
        // each case.
        qunsetenv("VELMO_SERIAL_PORTS");
        qunsetenv("VELMO_SERIAL_PORTS_ONLY");
    }
    // A failed QCOMPARE returns from the case at once, so a case cannot be relied on to undo its
    // own qputenv. Qt Test still calls cleanup then.
    void cleanup() { init(); }

    void usbIdsAreReadFromTheUdevPropertiesAsHexadecimal_data();
    void usbIdsAreReadFromTheUdevPropertiesAsHexadecimal();
    void onlyAddAndRemoveActionsBecomeNotices_data();
    void onlyAddAndRemoveActionsBecomeNotices();
    void environmentEntriesBecomePortsWithTheirIds_data();
    void environmentEntriesBecomePortsWithTheirIds();
    void malformedEnvironmentEntriesAreIgnoredWithAWarning_data();
    void malformedEnvironmentEntriesAreIgnoredWithAWarning();
    void listingEndsWithTheEnvironmentPorts();
    void hiddenMachinePortsLeaveOnlyTheEnvironmentPorts();
    void setUpAnnouncesListedPortsOnlyToReceiversAlreadyConnected();
    void removalRaisedOnAWorkerThreadReachesTheGuiThread();
    void destroyingAnEnumeratorEndsTheBluetoothSerialConnection();
    void enumerationWritesItsDiagnosticsOnlyWhenAskedTo();
};

// The expected numbers show the base: "0483" is 4*256 + 8*16 + 3 = 1155 and "5740" is 5*4096 +
// 7*256 + 4*16 = 22336. Read as decimal they would be 483 and 5740.
void TestSerialEnumerator::usbIdsAreReadFromTheUdevPropertiesAsHexadecimal_data()
{
    QTest::addColumn<QByteArray>("vendor");
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<int>("vendorID");
    QTest::addColumn<int>("productID");
    QTest::newRow("wireless logger") << QByteArray("0483") << QByteArray("5740") << 1155 << 22336;
    QTest::newRow("sensor-link logger") << QByteArray("1f0c") << QByteArray("1000") << 0x1F0C << 0x1000;
    // Null byte arrays stand for absent properties; the test turns them into null pointers.
    QTest::newRow("no USB properties") << QByteArray() << QByteArray() << 0 << 0;
    // Here the model is empty but not null, so the function gets a pointer to an empty string, a
    // different input from the row above. Text that is no number gives 0 as well.
    QTest::newRow("not a number") << QByteArray("zz") << QByteArray("") << 0 << 0;
}

void TestSerialEnumerator::usbIdsAreReadFromTheUdevPropertiesAsHexadecimal()
{
    QFETCH(QByteArray, vendor);
    QFETCH(QByteArray, model);
    QFETCH(int, vendorID);
    QFETCH(int, productID);
    // constData() of a null QByteArray points to an empty string, not to null. The explicit
    // isNull() test is what lets the "no USB properties" row pass real null pointers.
    const QextPortInfo info = QextSerialEnumeratorPrivate::portInfoFromProperties(
        "/dev/ttyACM0", vendor.isNull() ? nullptr : vendor.constData(), model.isNull() ? nullptr : model.constData());
    QCOMPARE(info.vendorID, vendorID);
    QCOMPARE(info.productID, productID);
    QCOMPARE(info.portName, QString("/dev/ttyACM0"));
    // With udev properties as the source, both names are the device path, and the two descriptive
    // fields checked next stay empty.
    QCOMPARE(info.physName, QString("/dev/ttyACM0"));
    QVERIFY(info.friendName.isEmpty());
    QVERIFY(info.enumName.isEmpty());
}

// The two counts are the signals expected from one event. Actions other than the exact lower-case
// words "add" and "remove" must raise neither signal.
void TestSerialEnumerator::onlyAddAndRemoveActionsBecomeNotices_data()
{
    QTest::addColumn<QByteArray>("action");
    QTest::addColumn<int>("discovered");
    QTest::addColumn<int>("removed");
    QTest::newRow("add") << QByteArray("add") << 1 << 0;
    QTest::newRow("remove") << QByteArray("remove") << 0 << 1;
    QTest::newRow("change") << QByteArray("change") << 0 << 0;
    QTest::newRow("move") << QByteArray("move") << 0 << 0;
    QTest::newRow("ADD in capitals") << QByteArray("ADD") << 0 << 0;
    // The null array becomes a null action pointer in the test, which has to be accepted and raise
    // nothing.
    QTest::newRow("no action") << QByteArray() << 0 << 0;
}

void TestSerialEnumerator::onlyAddAndRemoveActionsBecomeNotices()
{
    QFETCH(QByteArray, action);
    QFETCH(int, discovered);
    QFETCH(int, removed);
    QextSerialEnumerator enumerator;
    // The spies record from the moment they connect, so they must exist before the event is
    // dispatched.
    QSignalSpy discoveredSpy(&enumerator, &QextSerialEnumerator::deviceDiscovered);
    QSignalSpy removedSpy(&enumerator, &QextSerialEnumerator::deviceRemoved);

    // A separate private object, given the public enumerator, lets the test feed in an event
    // without a udev monitor. Its notices come out as signals of that enumerator, which is where
    // the spies listen.
    QextSerialEnumeratorPrivate events(&enumerator);
    const QextPortInfo info = QextSerialEnumeratorPrivate::portInfoFromProperties("/dev/ttyACM0", "0483", "5740");
    events.dispatchDeviceEvent(action.isNull() ? nullptr : action.constData(), info);

    QCOMPARE(discoveredSpy.count(), discovered);
    QCOMPARE(removedSpy.count(), removed);
    // For rows that expect no notice this picks removedSpy, which is empty by then, and the block
    // below is skipped.
    QSignalSpy& fired = discovered ? discoveredSpy : removedSpy;
    if (!fired.isEmpty()) {
        // First emission, first argument: the record has to come through the signal unchanged, ids
        // included.
        const auto record = fired.at(0).at(0).value<QextPortInfo>();
        QCOMPARE(record.portName, QString("/dev/ttyACM0"));
        QCOMPARE(record.vendorID, 1155);
        QCOMPARE(record.productID, 22336);
    }
}

void TestSerialEnumerator::environmentEntriesBecomePortsWithTheirIds_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QStringList>("paths");
    // The ids are flattened: port i has its vendor at index 2*i and its product at 2*i + 1.
    QTest::addColumn<QList<int>>("ids"); // vendor, product per port
    QTest::newRow("one wireless logger") << At("@/sondrel0=0483:5740").toLocal8Bit() << QStringList {At("@/sondrel0")}
                                         << QList<int> {0x0483, 0x5740};
    // Splitting at the commas gives four pieces, of which two are empty. Those are passed over,
    // the blanks around the others are trimmed, and upper-case hex digits are accepted.
    QTest::newRow("two loggers, blanks and an empty entry")
        << At(" @/sondrel0=0483:5740 ,, @/cordax0=1F0C:1000,").toLocal8Bit()
        << QStringList {At("@/sondrel0"), At("@/cordax0")} << QList<int> {0x0483, 0x5740, 0x1F0C, 0x1000};
    // The ids follow the last equals sign, so "@/a=b=0483:5740" has the path "@/a=b". Cutting at
    // the first sign would leave "b=0483:5740" as ids.
    QTest::newRow("path holding an equals sign")
        << At("@/a=b=0483:5740").toLocal8Bit() << QStringList {At("@/a=b")} << QList<int> {0x0483, 0x5740};
    // An id may have fewer than four digits, "a" being 10, and a path without a slash is kept as
    // written.
    QTest::newRow("short ids") << QByteArray("ttyS9=1:a") << QStringList {"ttyS9"} << QList<int> {1, 10};
    QTest::newRow("empty") << QByteArray() << QStringList() << QList<int>();
}

void TestSerialEnumerator::environmentEntriesBecomePortsWithTheirIds()
{
    QFETCH(QByteArray, value);
    QFETCH(QStringList, paths);
    QFETCH(QList<int>, ids);
    const QList<QextPortInfo> ports = QextSerialEnumeratorPrivate::portsFromEnvironment(value);
    // Comparing the sizes first ends the test on a mismatch, before the loop indexes paths and ids
    // by the position in ports.
    QCOMPARE(ports.size(), paths.size());
    for (int i = 0; i < ports.size(); ++i) {
        QCOMPARE(ports[i].portName, paths[i]);
        QCOMPARE(ports[i].physName, paths[i]);
        QCOMPARE(ports[i].vendorID, ids[2 * i]);
        QCOMPARE(ports[i].productID, ids[2 * i + 1]);
    }
}

void TestSerialEnumerator::malformedEnvironmentEntriesAreIgnoredWithAWarning_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::newRow("no ids") << At("@/sondrel0").toLocal8Bit();
    QTest::newRow("no path") << QByteArray("=0483:5740");
    QTest::newRow("one id") << At("@/sondrel0=0483").toLocal8Bit();
    QTest::newRow("three ids") << At("@/sondrel0=0483:5740:1").toLocal8Bit();
    QTest::newRow("not hexadecimal") << At("@/sondrel0=04g3:5740").toLocal8Bit();
    // As a number 00483 equals 0483, yet its five digits are refused: the length of an id counts,
    // not just its value.
    QTest::newRow("id too long") << At("@/sondrel0=00483:5740").toLocal8Bit();
    QTest::newRow("empty id") << At("@/sondrel0=:5740").toLocal8Bit();
    // A general number parser may take a leading minus as part of a hexadecimal number; the format
    // allows digits alone.
    QTest::newRow("sign") << At("@/sondrel0=-483:5740").toLocal8Bit();
}

void TestSerialEnumerator::malformedEnvironmentEntriesAreIgnoredWithAWarning()
{
    QFETCH(QByteArray, entry);
    // The bad entry stands between two good ones, which shows that parsing goes on after it and
    // keeps the order of the rest.
    const QByteArray value = At("@/good0=0483:5740,").toLocal8Bit() + entry + At(",@/good1=1f0c:1000").toLocal8Bit();
    // The message has to be announced before the call that writes it. Qt Test matches the whole
    // text and fails the case if it does not come, so the warning must quote the entry exactly as
    // given.
    QTest::ignoreMessage(QtWarningMsg,
        qPrintable(QString("VELMO_SERIAL_PORTS: ignoring malformed entry \"%1\" (expected "
                           "path=vvvv:pppp)")
                       .arg(QString::fromLatin1(entry))));
    const QList<QextPortInfo> ports = QextSerialEnumeratorPrivate::portsFromEnvironment(value);
    QCOMPARE(ports.size(), 2);
    QCOMPARE(ports[0].portName, At("@/good0"));
    QCOMPARE(ports[1].portName, At("@/good1"));
}

void TestSerialEnumerator::listingEndsWithTheEnvironmentPorts()
{
    qputenv("VELMO_SERIAL_PORTS", At("@/sondrel0=0483:5740,@/cordax0=1f0c:1000").toLocal8Bit());
    const QList<QextPortInfo> ports = QextSerialEnumerator::getPorts();
    // How many terminals the machine adds is unknown, so the test counts from the end. This check
    // keeps the indexes size - 2 and size - 1 in range.
    QVERIFY(ports.size() >= 2);
    const QextPortInfo& sondrel = ports[ports.size() - 2];
    const QextPortInfo& cordax = ports[ports.size() - 1];
    QCOMPARE(sondrel.portName, At("@/sondrel0"));
    QCOMPARE(sondrel.vendorID, 1155);
    QCOMPARE(sondrel.productID, 22336);
    QCOMPARE(cordax.portName, At("@/cordax0"));
    QCOMPARE(cordax.vendorID, 0x1F0C);
    QCOMPARE(cordax.productID, 0x1000);
    // The udev part lists terminals of this machine, none of them from the variable.
    for (int i = 0; i < ports.size() - 2; ++i)
        QVERIFY(!ports[i].portName.startsWith(Folder()));
}

void TestSerialEnumerator::hiddenMachinePortsLeaveOnlyTheEnvironmentPorts()
{
    qputenv("VELMO_SERIAL_PORTS", At("@/sondrel0=0483:5740").toLocal8Bit());
    qputenv("VELMO_SERIAL_PORTS_ONLY", "1");
    const QList<QextPortInfo> ports = QextSerialEnumerator::getPorts();
    // Exactly one port, whatever terminals the machine has.
    QCOMPARE(ports.size(), 1);
    QCOMPARE(ports[0].portName, At("@/sondrel0"));
    // "0" hides nothing: the machine's own terminals are listed again (a
    // machine without any shows no difference).
    qputenv("VELMO_SERIAL_PORTS_ONLY", "0");
    // Three listings are compared: this one holds the machine's ports plus the one from the
    // variable, the next the machine's ports alone. With two terminals present the sizes are 3 and
    // 2.
    const QList<QextPortInfo> all = QextSerialEnumerator::getPorts();
    qunsetenv("VELMO_SERIAL_PORTS");
    const int machinePorts = QextSerialEnumerator::getPorts().size();
    QCOMPARE(all.size(), machinePorts + 1);
    QCOMPARE(all.last().portName, At("@/sondrel0"));
}

void TestSerialEnumerator::setUpAnnouncesListedPortsOnlyToReceiversAlreadyConnected()
{
    qputenv("VELMO_SERIAL_PORTS", At("@/sondrel0=0483:5740").toLocal8Bit());
    QextSerialEnumerator enumerator;
    QSignalSpy early(&enumerator, &QextSerialEnumerator::deviceDiscovered);
    // The number of announcements depends on the machine, so the expected count is taken from the
    // same listing that setUpNotifications announces.
    const int listed = QextSerialEnumerator::getPorts().size();
    enumerator.setUpNotifications();
    // Connected after the call, this spy shows that the announcements are not repeated for a
    // receiver that comes later.
    QSignalSpy late(&enumerator, &QextSerialEnumerator::deviceDiscovered);

    QCOMPARE(early.count(), listed); // synchronously, before the call returned
    QCOMPARE(early.last().at(0).value<QextPortInfo>().portName, At("@/sondrel0"));
    QCOMPARE(late.count(), 0);
}

void TestSerialEnumerator::removalRaisedOnAWorkerThreadReachesTheGuiThread()
{
    // The wireless stack raises deviceRemoved from its worker threads; the hot-plug
    // manager receives it queued on the GUI thread.
    QextSerialEnumerator enumerator;
    QextPortInfo received;
    QThread* receivedOn = nullptr;
    // The receiver is the connection's context object and lives on this thread, so a signal
    // emitted on another thread is queued to it. Declared after the variables the lambda writes,
    // it is destroyed, and the connection with it, before they are.
    QObject receiver;
    connect(&enumerator, &QextSerialEnumerator::deviceRemoved, &receiver, [&](const QextPortInfo& info) {
        received = info;
        receivedOn = QThread::currentThread();
    });
    // A queued connection by name needs the type registered under that name.
    QVERIFY(QMetaType::type("QextPortInfo") != 0);

    // The record is a temporary on the worker; the queued call carries its own copy, so it may
    // arrive after the worker has ended.
    std::thread worker([&] {
        emit enumerator.deviceRemoved(
            QextSerialEnumeratorPrivate::portInfoFromProperties("/dev/ttyACM3", "0483", "5740"));
    });
    // Joining first means the signal has been emitted and nothing else runs when receivedOn is
    // read. It is still null because this thread has not yet run its event loop.
    worker.join();
    QCOMPARE(receivedOn, nullptr); // not delivered on the worker
    // QTRY_COMPARE runs the event loop while it waits, and that is what delivers the queued call.
    QTRY_COMPARE(received.portName, QString("/dev/ttyACM3"));
    QCOMPARE(receivedOn, QThread::currentThread());
    QCOMPARE(received.productID, 22336);
}

void TestSerialEnumerator::destroyingAnEnumeratorEndsTheBluetoothSerialConnection()
{
    // The double counts releases and outlives both enumerators, so the count can be read after
    // each is destroyed.
    RfcommDouble bluetooth;
    {
        QextSerialEnumerator enumerator(&bluetooth);
        QCOMPARE(bluetooth.releases.load(), 0);
    }
    QCOMPARE(bluetooth.releases.load(), 1);
    {
        // An enumerator built without a Bluetooth layer must also be destroyed without trouble,
        // and the count stays at 1.
        QextSerialEnumerator withoutBluetooth;
    }
    QCOMPARE(bluetooth.releases.load(), 1);
}

// A terminal (and a test log) stays quiet while ports are listed; the
// diagnostic lines are there for a field fault, under the loggers' category.
void TestSerialEnumerator::enumerationWritesItsDiagnosticsOnlyWhenAskedTo()
{
    {
        WrittenLines written;
        QextSerialEnumerator::getPorts();
        QCOMPARE(written.Lines(), QStringList());
    }
    // Filter rules hold for the whole process, and this replaces the rules set by an earlier call.
    QLoggingCategory::setFilterRules(QStringLiteral("velmo.loggers.debug=true"));
    WrittenLines written;
    QextSerialEnumerator::getPorts();
    // The rules are reset before the check, since a failing QVERIFY2 returns at once and would
    // leave the diagnostics switched on.
    QLoggingCategory::setFilterRules(QString());
    QVERIFY2(written.Lines().contains(QStringLiteral("velmo.loggers: Start udev serial enumeration")),
        qPrintable(written.Lines().join('\n')));
}

// This main creates a QCoreApplication, which provides the event loop for queued delivery and
// needs no display.
QTEST_GUILESS_MAIN(TestSerialEnumerator)
#include "tst_serial_enumerator.moc"
