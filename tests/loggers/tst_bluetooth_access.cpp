// The Bluetooth access against the stand-in service on a private bus and the
// recorded kernel calls: which devices are taken, the set-up's requests to the
// kernel, the terminal opens, the failures and what they leave behind, and the
// set-up's threads and exit.

#include "TestMetaType.h"
#include "loggers/BluetoothFixture.h"
#include "loggers/PseudoTerminal.h"

#include <QElapsedTimer>
#include <QtConcurrent>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The helper over recorded kernel calls, with its messages collected.
struct Rig {
    // The short waits go in before a test can start a set-up. A test that needs one long wait
    // changes its own copy of the timings and sets them again before init.
    Rig() { helper.SetTimings(QuickBluetoothTimings()); }
    // Declared before the helper, which makes its calls through it, so the double is still alive
    // while the helper is destroyed.
    RfcommKernelDouble kernel;
    CBluetoothHelper_linux helper {kernel};
    // Last in, first out: what the helper logs while it is constructed or destroyed is not
    // collected here.
    LoggedMessages messages;
};

// The address of the logger PairedLogger() gives when called without arguments, which init() pairs
// before a test.
const QString LoggerAddress = QStringLiteral("00:11:22:33:44:55");
// One recorded call, written as interface, method and object path. GetManagedObjects on the root
// returns adapters and devices together, so one such entry stands for one complete listing.
const QString ObjectsAsked = QStringLiteral("org.freedesktop.DBus.ObjectManager.GetManagedObjects /");

// The index also ends the adapter's address: 0 gives 00:1A:7D:DA:71:10 and 1 gives
// 00:1A:7D:DA:71:11. It has to stay a single digit, or the last octet would grow to three
// characters.
StandInAdapter AdapterWith(int index, bool powered, const QList<StandInDevice>& devices)
{
    StandInAdapter adapter;
    adapter.index = index;
    adapter.address = QStringLiteral("00:1A:7D:DA:71:1%1").arg(index);
    adapter.powered = powered;
    adapter.devices = devices;
    return adapter;
}

} // namespace

// QTest keeps the values of a data column by their meta type, so the list has to be declared as
// one before addColumn and QFETCH use it.
VELMO_TEST_METATYPE(QList<StandInAdapter>)

class TestBluetoothAccess : public QObject
{
    Q_OBJECT

private slots:
    // Start returns a text on failure and an empty string on success. A skip here skips the whole
    // test class, so a machine that cannot run the private bus reports no failures.
    void initTestCase()
    {
        const QString failure = m_rig.Start();
        if (!failure.isEmpty())
            QSKIP(qPrintable(failure));
    }

    // Runs before each test function and each data row. Rows leave the service absent, without an
    // adapter or with one switched off, so presence and devices are both put back; the tests count
    // on a powered adapter with one logger after this. The calls are cleared last, so that a test
    // counts only its own.
    void init()
    {
        m_rig.Service().SetServicePresent(true);
        m_rig.Service().SetPairedDevices({PairedLogger()});
        m_rig.Service().ClearCalls();
    }

    // Each row gives the adapters, the names expected in the list and the address the set-up
    // connects to. An empty address means that init has to fail.
    void onlyPairedLoggersAreTaken_data()
    {
        QTest::addColumn<QList<StandInAdapter>>("adapters");
        QTest::addColumn<QStringList>("paired");
        QTest::addColumn<QString>("connectedTo");

        // The names differ in where and how the family's name stands: at the start, in lower case,
        // not at all, and after another word. Only the lower-case one and the one without it are
        // to be turned down.
        const StandInDevice first = PairedLogger(QStringLiteral("Sondrel 42"), QStringLiteral("00:11:22:33:44:55"));
        const StandInDevice lower = PairedLogger(QStringLiteral("sondrel 7"), QStringLiteral("00:11:22:33:44:66"));
        const StandInDevice other = PairedLogger(QStringLiteral("Other"), QStringLiteral("00:11:22:33:44:77"));
        const StandInDevice second = PairedLogger(QStringLiteral("My Sondrel"), QStringLiteral("00:11:22:33:44:88"));
        StandInDevice phone = PairedLogger(QStringLiteral("Pixel 7"), QStringLiteral("3C:28:6D:11:22:33"));
        // The phone offers a serial port as a logger does, so its name alone keeps it out.
        phone.uuids = QStringList {HandsFreeUuid(), AudioSinkUuid(), SerialPortUuid()};
        StandInDevice scanned = PairedLogger(QStringLiteral("Sondrel 9"), QStringLiteral("00:11:22:33:44:99"));
        scanned.paired = false;
        StandInDevice speaker = PairedLogger(QStringLiteral("Sondrel speaker"), QStringLiteral("00:11:22:33:44:AA"));
        // The reverse of the phone: the name fits, but the services listed do not include a serial
        // port.
        speaker.uuids = QStringList {AudioSinkUuid()};
        StandInDevice unlisted = PairedLogger(QStringLiteral("Sondrel 11"), QStringLiteral("00:11:22:33:44:BB"));
        // An empty list of services differs from one without a serial port: nothing is known yet,
        // and the device is taken on its name.
        unlisted.uuids.clear();
        // Five octets instead of six. The device is passed over and the next one is used, so one
        // bad entry does not end the listing.
        StandInDevice badAddress = PairedLogger(QStringLiteral("Sondrel 12"), QStringLiteral("00:11:22:33:44"));

        // The logger ending in 88 is listed before the one ending in 55 and has to be connected
        // first. Sorting by address would fail this row.
        QTest::newRow("two loggers and a phone: the loggers, the first in the service's order")
            << QList<StandInAdapter> {AdapterWith(0, true, {phone, second, first})}
            << QStringList {QStringLiteral("My Sondrel"), QStringLiteral("Sondrel 42")} << second.address;
        QTest::newRow("the family's name in its case only")
            << QList<StandInAdapter> {AdapterWith(0, true, {lower, other, first})}
            << QStringList {QStringLiteral("Sondrel 42")} << first.address;
        QTest::newRow("a logger only seen by a scan is not paired")
            << QList<StandInAdapter> {AdapterWith(0, true, {scanned, first})}
            << QStringList {QStringLiteral("Sondrel 42")} << first.address;
        QTest::newRow("a device listing services without a serial port")
            << QList<StandInAdapter> {AdapterWith(0, true, {speaker, first})}
            << QStringList {QStringLiteral("Sondrel 42")} << first.address;
        QTest::newRow("a logger that has not listed its services yet")
            << QList<StandInAdapter> {AdapterWith(0, true, {unlisted})} << QStringList {QStringLiteral("Sondrel 11")}
            << unlisted.address;
        QTest::newRow("an address that is not one") << QList<StandInAdapter> {AdapterWith(0, true, {badAddress, first})}
                                                    << QStringList {QStringLiteral("Sondrel 42")} << first.address;
        // The first adapter is off, so its logger is left out although it is paired, and the
        // search goes on to the second adapter.
        QTest::newRow("the loggers of the powered adapter only")
            << QList<StandInAdapter> {AdapterWith(0, false, {first}), AdapterWith(1, true, {second})}
            << QStringList {QStringLiteral("My Sondrel")} << second.address;
        QTest::newRow("no logger among them")
            << QList<StandInAdapter> {AdapterWith(0, true, {lower, other, phone})} << QStringList() << QString();
        QTest::newRow("nothing paired") << QList<StandInAdapter> {AdapterWith(0, true, {})} << QStringList()
                                        << QString();
    }

    // Lists the devices first and sets up afterwards on the same helper, so that the listing is
    // checked by itself before the kernel comes into play.
    void onlyPairedLoggersAreTaken()
    {
        QFETCH(QList<StandInAdapter>, adapters);
        QFETCH(QStringList, paired);
        QFETCH(QString, connectedTo);
        m_rig.Service().SetAdapters(adapters);
        Rig r;

        // pairedRemoteDevices asks the service and returns whether a logger was found;
        // PairedDevices then hands out the list it kept.
        QCOMPARE(r.helper.pairedRemoteDevices(), !paired.isEmpty());
        QStringList names;
        for (const RemoteDeviceProperties& device : r.helper.PairedDevices())
            names.append(device.name);
        // The whole lists are compared, so the order counts as well as the names.
        QCOMPARE(names, paired);
        // Each logger is announced; the service is asked once.
        QCOMPARE(r.messages.CountStartingWith(QStringLiteral("Paired device name: (")), paired.size());
        // Checked before init, since a first init asks the service too and would add to the calls.
        QCOMPARE(m_rig.Service().Calls(), QStringList {ObjectsAsked});

        // The result of init and the connected state have to agree, with a logger and without one.
        QCOMPARE(r.helper.init(), !connectedTo.isEmpty());
        QCOMPARE(r.helper.IsConnected2Serial(), !connectedTo.isEmpty());
        const QList<RfcommKernelDouble::Request> connects = r.kernel.Requests(QStringLiteral("connect"));
        if (connectedTo.isEmpty()) {
            // Without a logger no socket is opened.
            QCOMPARE(r.kernel.CountOf(QStringLiteral("socket")), 0);
            // The listing and the set-up both met this state, yet it is said once.
            QCOMPARE(r.messages.Info(), QStringList {QStringLiteral("No paired logger")});
        } else {
            // A single connect, even with two loggers in the list: the set-up stops at the first
            // one it reaches.
            QCOMPARE(connects.size(), 1);
            QCOMPARE(connects.first().address, connectedTo);
            QVERIFY(r.messages.Info().isEmpty());
        }
    }

    void aLoggerAnnouncesItsNameAndAddress()
    {
        Rig r;
        QVERIFY(r.helper.pairedRemoteDevices());
        // The text is expected exactly as logged, with the space before the comma and the newline
        // at its end.
        QCOMPARE(
            r.messages.Count(QStringLiteral("Paired device name: (Sondrel 42) , Address(00:11:22:33:44:55)\n")), 1);
    }

    // Each is a state, not a fault: the set-up ends without a line of failure,
    // says which state it found once, and asks nothing of the kernel.
    void withoutAReachableLoggerTheSetUpEndsQuietly_data()
    {
        // The rows without a service and with the adapter off still hold a paired logger, so only
        // the state named in the row can end the set-up.
        QTest::addColumn<bool>("servicePresent");
        QTest::addColumn<QList<StandInAdapter>>("adapters");
        QTest::addColumn<QString>("said");

        QTest::newRow("no Bluetooth service on the bus")
            << false << QList<StandInAdapter> {AdapterWith(0, true, {PairedLogger()})}
            << QStringLiteral("Bluetooth service is not running");
        QTest::newRow("the service without an adapter")
            << true << QList<StandInAdapter>() << QStringLiteral("Insert Bluetooth adapter");
        QTest::newRow("an adapter switched off")
            << true << QList<StandInAdapter> {AdapterWith(0, false, {PairedLogger()})}
            << QStringLiteral("Bluetooth adapter is powered off");
        QTest::newRow("no paired logger")
            << true << QList<StandInAdapter> {AdapterWith(0, true, {})} << QStringLiteral("No paired logger");
    }

    void withoutAReachableLoggerTheSetUpEndsQuietly()
    {
        QFETCH(bool, servicePresent);
        QFETCH(QList<StandInAdapter>, adapters);
        QFETCH(QString, said);
        m_rig.Service().SetServicePresent(servicePresent);
        m_rig.Service().SetAdapters(adapters);
        Rig r;

        // The detection lists the ports again and again: one line for the state.
        for (int round = 0; round < 3; ++round)
            QVERIFY(!r.helper.init());
        QCOMPARE(r.messages.Info(), QStringList {said});
        QVERIFY2(r.messages.All().isEmpty(), qPrintable(r.messages.All().join(QLatin1Char('|'))));
        QVERIFY(r.helper.PairedDevices().isEmpty());
        QVERIFY(!r.helper.IsConnected2Serial());
        QVERIFY(r.kernel.Calls().isEmpty());
        // Only the service's objects were asked for.
        QCOMPARE(m_rig.Service().Calls().size(), servicePresent ? 3 : 0);
        for (const QString& call : m_rig.Service().Calls())
            QCOMPARE(call, ObjectsAsked);

        // A new state is said again, once.
        m_rig.Service().SetServicePresent(true);
        // The service is back with a powered adapter, but its one device is not a logger, so each
        // row now ends in the state "No paired logger".
        m_rig.Service().SetPairedDevices({PairedLogger(QStringLiteral("Other"), LoggerAddress)});
        QVERIFY(!r.helper.init());
        QVERIFY(!r.helper.init());
        // The line is repeated only when the state changes. "Insert Bluetooth adapter" is followed
        // by "No paired logger", which makes two lines; the row that began with "No paired logger"
        // keeps its single one, as nothing changed.
        const QStringList expected = said == QLatin1String("No paired logger")
            ? QStringList {said}
            : QStringList {said, QStringLiteral("No paired logger")};
        QCOMPARE(r.messages.Info(), expected);
    }

    // Port detection may call init again and again, so on a connected helper it has to return true
    // without listing devices or touching sockets. Both records are cleared after the first init,
    // so anything found later comes from the second.
    void aSecondInitMakesNoBusOrKernelCalls()
    {
        Rig r;
        QVERIFY(r.helper.init());
        QCOMPARE(m_rig.Service().Calls(), QStringList {ObjectsAsked});
        m_rig.Service().ClearCalls();
        r.kernel.ClearRequests();

        QVERIFY(r.helper.init());
        QVERIFY(m_rig.Service().Calls().isEmpty());
        QVERIFY(r.kernel.Calls().isEmpty());
    }

    // Follows one connection from the first socket to the release, and checks the arguments of
    // each request as well as the order.
    void theSetUpMakesTheKernelsRequests()
    {
        Rig r;
        QVERIFY(r.helper.init());
        // The order matters. The local address is read after the connect, because the socket was
        // bound to no adapter in particular. The terminal is made while the stream socket is still
        // open, because it takes over that socket's link; only then is the socket closed.
        QCOMPARE(r.kernel.Calls(),
            (QStringList {QStringLiteral("socket"), QStringLiteral("socket"), QStringLiteral("bind"),
                QStringLiteral("connect"), QStringLiteral("getsockname"), QStringLiteral("create"),
                QStringLiteral("close")}));
        const QList<RfcommKernelDouble::Request> sockets = r.kernel.Requests(QStringLiteral("socket"));
        QCOMPARE(sockets[0].type, int(SOCK_RAW)); // the control socket
        QCOMPARE(sockets[1].type, int(SOCK_STREAM));
        // Descriptors are kept to tell the two sockets apart in the later requests: the stream
        // socket carries bind, connect and create, the control socket the release.
        const int control = sockets[0].descriptor;
        const int stream = sockets[1].descriptor;

        // Bound to any local adapter, connected to the logger on channel 1.
        const RfcommKernelDouble::Request bind = r.kernel.Requests(QStringLiteral("bind")).first();
        QCOMPARE(bind.descriptor, stream);
        QCOMPARE(bind.address, QStringLiteral("00:00:00:00:00:00"));
        QCOMPARE(bind.channel, 0);
        const RfcommKernelDouble::Request connect = r.kernel.Requests(QStringLiteral("connect")).first();
        QCOMPARE(connect.address, LoggerAddress);
        QCOMPARE(connect.channel, 1);

        // The terminal asked for as /dev/rfcomm0, reusing the socket's link and
        // released on hang-up, from the adapter the socket is bound to.
        const RfcommKernelDouble::Request create = r.kernel.Requests(QStringLiteral("create")).first();
        // The request goes through the connected socket, not the control socket, since the link to
        // be reused is the one of the descriptor it is made on.
        QCOMPARE(create.descriptor, stream);
        QCOMPARE(int(create.request.dev_id), 0);
        // The flags are bits: 1 for reusing the link plus 2 for the release on hang-up make 3.
        QCOMPARE(create.request.flags, 3u);
        // The source is what getsockname returned, not the zeros given to bind.
        QCOMPARE(
            RfcommKernelDouble::Address(create.request.src), QString::fromLatin1(RfcommKernelDouble::LocalAdapter));
        QCOMPARE(RfcommKernelDouble::Address(create.request.dst), LoggerAddress);
        QCOMPARE(int(create.request.channel), 1);
        QCOMPARE(r.kernel.Requests(QStringLiteral("close")).first().descriptor, stream);
        QCOMPARE(r.helper.DeviceNumber(), 0);
        // The number counts down from 30 with each failed attempt, so 30 means connected at the
        // first one.
        QCOMPARE(r.messages.Count(QStringLiteral("_try: 30")), 1);
        QCOMPARE(r.messages.Count(QStringLiteral("Connected /dev/rfcomm0 to 00:11:22:33:44:55 on channel 1\n")), 1);
        // The control socket stays for the release.
        QCOMPARE(r.kernel.OpenSockets(), 1);

        // Cleared so that the calls compared next are those of the release alone.
        r.kernel.ClearRequests();
        r.helper.release();
        QCOMPARE(r.kernel.Calls(), (QStringList {QStringLiteral("release"), QStringLiteral("close")}));
        const RfcommKernelDouble::Request release = r.kernel.Requests(QStringLiteral("release")).first();
        // The stream socket was closed after the set-up, so the release goes through the control
        // socket, which has to be closed after it and not before.
        QCOMPARE(release.descriptor, control);
        QCOMPARE(int(release.request.dev_id), 0);
        QCOMPARE(release.request.flags, 4u); // hang up now
        QCOMPARE(r.kernel.Requests(QStringLiteral("close")).first().descriptor, control);
        QVERIFY(!r.helper.IsConnected2Serial());
        QVERIFY(r.helper.PairedDevices().isEmpty());
        QCOMPARE(r.kernel.OpenSockets(), 0);
        QVERIFY(!r.kernel.DeviceExists(0));
    }

    // A release forgets the devices as well as the connection, so the next init lists them again.
    // The kernel's record is not cleared here, which is why two create requests are counted, one
    // for each init.
    void afterAReleaseTheNextInitSetsUpAgain()
    {
        Rig r;
        QVERIFY(r.helper.init());
        r.helper.release();
        m_rig.Service().ClearCalls();
        QVERIFY(r.helper.init());
        QCOMPARE(m_rig.Service().Calls(), QStringList {ObjectsAsked});
        QCOMPARE(r.kernel.CountOf(QStringLiteral("create")), 2);
        QVERIFY(r.kernel.DeviceExists(0));
        QCOMPARE(r.kernel.OpenSockets(), 1);
    }

    // Without a connection both ways of opening return -1 at once, with no kernel call and no
    // request to the service.
    void openingBeforeInitFailsWithoutTouchingFiles()
    {
        Rig r;
        QCOMPARE(r.helper.open_rfcomm_sys("/dev/rfcomm0"), -1);
        QCOMPARE(r.helper.OpenTerminal("/dev/rfcomm0"), -1);
        QVERIFY(r.kernel.Calls().isEmpty());
        QVERIFY(m_rig.Service().Calls().isEmpty());
    }

    // Each row gives the errors of the opens in order; once they are used up, an open succeeds. An
    // empty last message is not checked.
    void theTerminalOpensWithRetries_data()
    {
        QTest::addColumn<QList<int>>("failures"); // errno of the failing opens, in order
        QTest::addColumn<int>("opens");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("lastMessage");

        // Exactly as many failures as there are attempts, so the 30th one ends the retries. A
        // missing device node is worth waiting for, as it may appear after the terminal was made;
        // the errors in the last two rows are not retried.
        QList<int> thirty;
        for (int i = 0; i < 30; ++i)
            thirty.append(ENOENT);
        QTest::newRow("at the first attempt") << QList<int>() << 1 << true << QString();
        QTest::newRow("once the device node appears") << QList<int> {
            ENOENT, ENOENT} << 3 << true << QStringLiteral("Can't open RFCOMM fd device: ") + qt_error_string(ENOENT);
        QTest::newRow("30 failed attempts release the connection")
            << thirty << 30 << false << QStringLiteral("Can't open RFCOMM fd retires ended");
        QTest::newRow("an input/output error releases at once")
            << QList<int> {EIO} << 1 << false << QStringLiteral("Can't open RFCOMM fd device: ") + qt_error_string(EIO);
        QTest::newRow("permission denied releases at once") << QList<int> {
            EACCES} << 1 << false << QStringLiteral("Can't open RFCOMM fd device: ") + qt_error_string(EACCES);
    }

    // The kernel double opens a pseudo-terminal in place of the device, so a successful open gives
    // a real descriptor to write through. The open flags are read-write 0x2, no controlling
    // terminal 0x100 and non-blocking 0x800, together 0x902.
    void theTerminalOpensWithRetries()
    {
        QFETCH(QList<int>, failures);
        QFETCH(int, opens);
        QFETCH(bool, opened);
        QFETCH(QString, lastMessage);
        PseudoTerminal terminal;
        QVERIFY(terminal.isValid());
        Rig r;
        r.kernel.terminal = terminal.slavePath();
        r.kernel.openScript = failures;
        QVERIFY(r.helper.init());

        const int fd = r.helper.open_rfcomm_sys("/dev/rfcomm0");
        QCOMPARE(r.kernel.CountOf(QStringLiteral("open")), opens);
        // Read-write, not the controlling terminal, non-blocking.
        QCOMPARE(r.kernel.Requests(QStringLiteral("open")).first().type, 0x902);
        QCOMPARE(fd >= 0, opened);
        QCOMPARE(r.helper.IsConnected2Serial(), opened);
        // Giving up on the terminal also releases the connection, so a later init starts afresh; a
        // successful open leaves it alone.
        QCOMPARE(r.kernel.CountOf(QStringLiteral("release")), opened ? 0 : 1);
        if (!lastMessage.isEmpty())
            QCOMPARE(r.messages.All().last(), lastMessage);
        if (opened) {
            // A terminal, reaching the pseudo-terminal.
            QVERIFY(isatty(fd));
            QVERIFY(::write(fd, "x", 1) == 1);
            QCOMPARE(terminal.read(1), QByteArray("x"));
            ::close(fd);
        } else {
            // The control socket goes with the release, unlike after a successful set-up, where
            // one socket stays open.
            QCOMPARE(r.kernel.OpenSockets(), 0);
            // A released connection hands out nothing.
            QCOMPARE(r.helper.open_rfcomm_sys("/dev/rfcomm0"), -1);
            // The count has not moved: the second call was turned down before it reached the
            // kernel.
            QCOMPARE(r.kernel.CountOf(QStringLiteral("open")), opens);
        }
    }

    // The helper keeps the terminal open and gives out duplicates. Callers therefore own what they
    // get and must close it, and closing one does not end the connection for the others.
    void anOpenTerminalIsHandedToEachCallerAsItsOwnDescriptor()
    {
        PseudoTerminal terminal;
        QVERIFY(terminal.isValid());
        Rig r;
        r.kernel.terminal = terminal.slavePath();
        QVERIFY(r.helper.init());
        const int first = r.helper.open_rfcomm_sys("/dev/rfcomm0");
        QVERIFY(first >= 0);
        QVERIFY(r.helper.init()); // an open terminal: nothing to set up
        const int second = r.helper.open_rfcomm_sys("/dev/rfcomm0");
        QVERIFY(second >= 0);
        // Two different descriptors from a single open in the kernel.
        QVERIFY(second != first);
        QCOMPARE(r.kernel.CountOf(QStringLiteral("open")), 1);
        // Each caller closes its own; the other still reaches the terminal.
        ::close(first);
        QVERIFY(::write(second, "y", 1) == 1);
        QCOMPARE(terminal.read(1), QByteArray("y"));
        ::close(second);
    }

    // The attempts count down from 30 across all kinds of failure. After two failures the next
    // success logs "_try: 28", whether the device was busy or the host down.
    void connectAttemptsFollowTheKernelsAnswers_data()
    {
        QTest::addColumn<QList<int>>("script"); // errno of the connects in order, 0 connects
        QTest::addColumn<int>("otherwise"); // errno of the connects after the script
        QTest::addColumn<int>("connects");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QStringList>("said");

        const QString refused = qt_error_string(ECONNREFUSED);
        // 29 refusals and then a 0 put the success on the last attempt allowed. The first failure
        // logs "attempt 29", the 29th "attempt 1", and the success "_try: 1".
        QList<int> refusedUntilLast;
        for (int i = 0; i < 29; ++i)
            refusedUntilLast.append(ECONNREFUSED);
        refusedUntilLast.append(0);

        QTest::newRow("connected at the 30th attempt")
            << refusedUntilLast << 0 << 30 << true
            << QStringList {QStringLiteral("attempt 29 to connect device Sondrel 42 socket"),
                   QStringLiteral("Can't connect RFCOMM socket to device: Sondrel 42 error: ") + refused,
                   QStringLiteral("attempt 1 to connect device Sondrel 42 socket"), QStringLiteral("_try: 1")};
        // With an empty script every connect gets the default error. The counter runs down to 0,
        // and the failure is then reported at the terminal, for want of a connection.
        QTest::newRow("30 refused attempts")
            << QList<int>() << int(ECONNREFUSED) << 30 << false
            << QStringList {QStringLiteral("_try: 0"),
                   QStringLiteral("Can't create RFCOMM TTY device error: ") + qt_error_string(ENOTCONN)};
        QTest::newRow("busy, then connected")
            << QList<int> {EBUSY, EBUSY, 0} << 0 << 3 << true
            << QStringList {QStringLiteral("Device is busy. attempt 29 to connect socket"),
                   QStringLiteral("Device is busy. attempt 28 to connect socket"), QStringLiteral("_try: 28")};
        // EHOSTDOWN has a line of its own, while EHOSTUNREACH is logged with the general connect
        // error. Both are tried again.
        QTest::newRow("host down, then connected")
            << QList<int> {EHOSTDOWN, EHOSTUNREACH, 0} << 0 << 3 << true
            << QStringList {QStringLiteral("host is down"),
                   QStringLiteral("Can't connect RFCOMM socket to device: Sondrel 42 error: ")
                       + qt_error_string(EHOSTUNREACH),
                   QStringLiteral("_try: 28")};
    }

    // The messages are looked for one by one in the whole log, so a row need not list all of them,
    // and their order is not checked.
    void connectAttemptsFollowTheKernelsAnswers()
    {
        QFETCH(QList<int>, script);
        QFETCH(int, otherwise);
        QFETCH(int, connects);
        QFETCH(bool, connected);
        QFETCH(QStringList, said);
        Rig r;
        // Only the count of attempts matters: thirty of them as close together as may be.
        CBluetoothTimings t = QuickBluetoothTimings();
        t.connectRetryMs = 1;
        r.helper.SetTimings(t);
        r.kernel.connectScript = script;
        r.kernel.connectDefault = otherwise;

        QCOMPARE(r.helper.init(), connected);
        QCOMPARE(r.kernel.CountOf(QStringLiteral("connect")), connects);
        QCOMPARE(r.helper.IsConnected2Serial(), connected);
        for (const QString& text : said)
            QVERIFY2(r.messages.All().contains(text), qPrintable(text));
        // Nothing is left open but the control socket of a connection.
        QCOMPARE(r.kernel.OpenSockets(), connected ? 1 : 0);
        // Called after failed set-ups too, where there is nothing left to release and the count
        // has to stay at 0.
        r.helper.release();
        QCOMPARE(r.kernel.OpenSockets(), 0);
    }

    // Each row lets one more step succeed before the failure: control socket, connection socket,
    // bind, terminal. An empty text means that no particular message is expected.
    void setUpsThatFailLeaveNothingOpen_data()
    {
        QTest::addColumn<int>("rawSocketError");
        QTest::addColumn<int>("streamSocketError");
        QTest::addColumn<int>("bindError");
        QTest::addColumn<int>("createError");
        QTest::addColumn<QString>("said");

        // Both kinds of socket fail together, as on a machine without the address family.
        QTest::newRow("no control socket")
            << int(EAFNOSUPPORT) << int(EAFNOSUPPORT) << 0 << 0 << QStringLiteral("Can't open RFCOMM control socket");
        QTest::newRow("no connection socket") << 0 << int(EMFILE) << 0 << 0 << QString();
        QTest::newRow("no bind") << 0 << 0 << int(EADDRNOTAVAIL) << 0
                                 << QStringLiteral("Can't bind RFCOMM socket to device: Sondrel 42 error: ")
                + qt_error_string(EADDRNOTAVAIL);
        QTest::newRow("terminal refused")
            << 0 << 0 << 0 << int(EADDRINUSE)
            << QStringLiteral("Can't create RFCOMM TTY device error: ") + qt_error_string(EADDRINUSE);
    }

    // Repeats the failing set-up, because a descriptor lost in one round would show as a growing
    // count in the next.
    void setUpsThatFailLeaveNothingOpen()
    {
        QFETCH(int, rawSocketError);
        QFETCH(int, streamSocketError);
        QFETCH(int, bindError);
        QFETCH(int, createError);
        QFETCH(QString, said);
        // Two loggers, so a failed bind is tried again on a fresh socket.
        m_rig.Service().SetPairedDevices(
            {PairedLogger(), PairedLogger(QStringLiteral("Sondrel 43"), QStringLiteral("00:11:22:33:44:56"))});
        Rig r;
        r.kernel.rawSocketError = rawSocketError;
        r.kernel.streamSocketError = streamSocketError;
        r.kernel.bindError = bindError;
        r.kernel.createError = createError;
        // Every init tries again and leaves nothing behind. The first one
        // starts the set-up thread, which holds descriptors of its own.
        int descriptors = -1;
        for (int round = 0; round < 3; ++round) {
            QVERIFY(!r.helper.init());
            QVERIFY(!r.helper.IsConnected2Serial());
            QCOMPARE(r.kernel.OpenSockets(), 0);
            // The count after the first round is the measure for the second and third, so the
            // set-up thread's own descriptors are not taken for a leak.
            if (round == 0)
                descriptors = OpenDescriptorCount();
            QCOMPARE(OpenDescriptorCount(), descriptors);
        }
        if (!said.isEmpty())
            QVERIFY2(r.messages.All().contains(said), qPrintable(said));
        // Two loggers in each of three rounds make 6 binds.
        if (bindError)
            QCOMPARE(r.kernel.CountOf(QStringLiteral("bind")), 3 * 2);
    }

    void aConnectionInProgressMakesTheTerminalWhenItCompletes()
    {
        Rig r;
        // A single entry: the one connect is answered with "in progress", and the set-up has to
        // wait for the socket instead of connecting again.
        r.kernel.connectScript = {EINPROGRESS};
        // The connection completes on this thread's events, which the set-up
        // keeps going: it may complete before init returns, or after.
        r.helper.init();
        QVERIFY(r.messages.All().contains(QStringLiteral("EINPROGRESS")));
        // QTRY_VERIFY handles events while it waits, and the connection needs them to complete on
        // this thread.
        QTRY_VERIFY(r.helper.IsConnected2Serial());
        QCOMPARE(r.kernel.CountOf(QStringLiteral("connect")), 1);
        QCOMPARE(r.kernel.CountOf(QStringLiteral("create")), 1);
        // The connecting socket goes once the terminal exists; the control socket stays.
        QTRY_COMPARE(r.kernel.OpenSockets(), 1);
        // The connection is complete by now, so init has nothing to do and returns true.
        QVERIFY(r.helper.init());
        r.helper.release();
        QCOMPARE(r.kernel.CountOf(QStringLiteral("release")), 1);
        QCOMPARE(r.kernel.OpenSockets(), 0);
    }

    void aReleaseWhileAConnectionIsInProgressClosesItsSockets()
    {
        Rig r;
        r.kernel.connectScript = {EINPROGRESS};
        // Set up on another thread: the helper's own thread watches the socket
        // only once this one runs its events again.
        QVERIFY(!QtConcurrent::run([&] { return r.helper.init(); }).result());
        r.helper.release();
        QTRY_COMPARE(r.kernel.OpenSockets(), 0);
        // Time for a late completion to arrive: had the release left the socket watched, a create
        // request would be counted below.
        QTest::qWait(50);
        QVERIFY(!r.helper.IsConnected2Serial());
        QCOMPARE(r.kernel.CountOf(QStringLiteral("create")), 0);
    }

    void initOnTheGuiThreadKeepsItsEventsGoing()
    {
        Rig r;
        // A device busy once, and a pause after it far longer than any
        // machine takes to turn to its events. Only an event this thread
        // handles during the pause ends it early (it shuts the set-up down),
        // so init returns without its second attempt only when the pause is
        // taken off this thread.
        CBluetoothTimings t = QuickBluetoothTimings();
        t.busyPauseMs = 60000;
        r.helper.SetTimings(t);
        r.kernel.connectScript = {EBUSY, 0};
        bool handledDuringThePause = false;
        QTimer timer;
        // The timer may fire before the first connect, so it repeats until exactly one has been
        // made. The flag keeps a later tick from shutting down again.
        QObject::connect(&timer, &QTimer::timeout, [&] {
            // The first attempt made and the second not: the set-up pauses.
            if (!handledDuringThePause && r.kernel.CountOf(QStringLiteral("connect")) == 1) {
                handledDuringThePause = true;
                r.helper.Shutdown();
            }
        });
        timer.start(10);

        QVERIFY(!r.helper.init());
        QVERIFY(handledDuringThePause);
        // The script's second entry would have connected; it is not reached because the shutdown
        // ended the pause.
        QCOMPARE(r.kernel.CountOf(QStringLiteral("connect")), 1);
        QVERIFY(!r.helper.IsConnected2Serial());
    }

    // The three places where a set-up can spend its time: inside the connect, in the wait before a
    // retry, and in the pause for a busy device.
    void shutdownEndsASetUpUnderWayAtOnce_data()
    {
        QTest::addColumn<bool>("hangs"); // the connect waits for the device
        QTest::addColumn<int>("error"); // otherwise every connect fails with this

        QTest::newRow("a connect waiting for the device") << true << 0;
        QTest::newRow("the wait after a failed attempt") << false << int(ECONNREFUSED);
        QTest::newRow("the pause after a busy device") << false << int(EBUSY);
    }

    // The set-up runs on another thread so that this one is free to shut it down.
    void shutdownEndsASetUpUnderWayAtOnce()
    {
        QFETCH(bool, hangs);
        QFETCH(int, error);
        Rig r;
        // Waits of a minute, far longer than a shutdown takes on any machine.
        CBluetoothTimings t;
        t.connectRetryMs = 60000;
        t.busyPauseMs = 60000;
        r.helper.SetTimings(t);
        r.kernel.connectHangs = hangs;
        r.kernel.connectDefault = error;
        QFuture<bool> setUp = QtConcurrent::run([&] { return r.helper.init(); });
        // Shutdown has to meet a set-up that is under way. Without this wait it could come first,
        // and no connect would be made at all.
        QVERIFY(r.kernel.WaitForConnects(1, 5000));

        QElapsedTimer exit;
        exit.start();
        r.helper.Shutdown();
        setUp.waitForFinished();
        // Half a minute lies well below the waits of one minute, so a wait that was sat out fails
        // here while a slow machine still passes.
        QVERIFY2(exit.elapsed() < 30000, qPrintable(QString::number(exit.elapsed())));
        QVERIFY(!setUp.result());
        QCOMPARE(r.kernel.CountOf(QStringLiteral("connect")), 1);
        QCOMPARE(r.kernel.CountOf(QStringLiteral("create")), 0);
        QCOMPARE(r.kernel.OpenSockets(), 0);
        // None starts again.
        QVERIFY(!r.helper.init());
        QCOMPARE(r.kernel.CountOf(QStringLiteral("connect")), 1);
    }

    // The same for the wait between two opens of the terminal, which happens after a set-up that
    // succeeded.
    void shutdownEndsTheTerminalOpenRetries()
    {
        Rig r;
        // A retry a minute away, far longer than a shutdown takes.
        CBluetoothTimings t = QuickBluetoothTimings();
        t.terminalOpenRetryMs = 60000;
        r.helper.SetTimings(t);
        // More failures than are used: the first starts the wait, and a retry that should not
        // happen would be counted below.
        r.kernel.openScript = QList<int>() << ENOENT << ENOENT << ENOENT;
        QVERIFY(r.helper.init());
        QFuture<int> open = QtConcurrent::run([&] { return r.helper.open_rfcomm_sys("/dev/rfcomm0"); });
        QVERIFY(r.kernel.WaitForCalls(QStringLiteral("open"), 1, 5000));
        QElapsedTimer exit;
        exit.start();
        r.helper.Shutdown();
        QCOMPARE(open.result(), -1);
        QVERIFY2(exit.elapsed() < 30000, qPrintable(QString::number(exit.elapsed())));
        QCOMPARE(r.kernel.CountOf(QStringLiteral("open")), 1);
    }

    // The one test on the real kernel calls, as the helper is constructed without a double. It
    // runs only where the kernel refuses Bluetooth sockets, so the set-up ends at its first step
    // and reaches no device.
    void withoutBluetoothSocketsTheKernelsSetUpFailsCleanly()
    {
        const int probe = ::socket(AF_BLUETOOTH, SOCK_RAW, BTPROTO_RFCOMM);
        if (probe >= 0) {
            ::close(probe);
            QSKIP("this machine has Bluetooth sockets");
        }
        LoggedMessages messages;
        CBluetoothHelper_linux helper;
        QVERIFY(!helper.init());
        QVERIFY(!helper.IsConnected2Serial());
        QVERIFY(messages.All().contains(QStringLiteral("Can't open RFCOMM control socket")));
        // The first set-up started the set-up thread; the next ones add nothing.
        const int descriptors = OpenDescriptorCount();
        QVERIFY(!helper.init());
        QVERIFY(!helper.init());
        QCOMPARE(OpenDescriptorCount(), descriptors);
        QCOMPARE(helper.open_rfcomm_sys("/dev/rfcomm0"), -1);
    }

private:
    // One private bus and service for the whole class, started once in initTestCase; init() puts
    // its state back between the tests.
    BluetoothServiceRig m_rig;
};

// A core application is enough: the tests need an event loop for timers and socket watchers, but
// no display.
QTEST_GUILESS_MAIN(TestBluetoothAccess)
#include "tst_bluetooth_access.moc"
