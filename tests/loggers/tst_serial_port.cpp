// The serial port on real pseudo-terminals: what open does to the line, the
// settings rules and their warnings, failures, and an unplugged device.

#include "RefusedPorts.h"
#include "loggers/PortOpenFailure.h"
#include "loggers/PseudoTerminal.h"
#include "loggers/RfcommDouble.h"
#include "loggers/SerialPort.h"
#include "loggers/serialport/QextSerialPort.h"

#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

namespace {
// termios reports speeds as B constants, which need not equal the rate in number, so the tests
// compare through this mapping. A rate not listed here gives B0; a data row with a new rate that
// the line should take needs its own case.
speed_t speedOf(int rate)
{
    switch (rate) {
    case 9600:
        return B9600;
    case 19200:
        return B19200;
    case 115200:
        return B115200;
    case 230400:
        return B230400;
    default:
        return B0;
    }
}

// Call this just before a successful open. Both lines are matched in full, spelling included, and
// a line that does not come fails the case; they appear because initTestCase switches the debug
// category on. The name is the full device path, even if the port was given a short one.
void expectOpenMessages(const QString& fullName)
{
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Openning port: %1").arg(fullName)));
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Port : %1 opened").arg(fullName)));
}
} // namespace

// Each case makes the ports and pseudo-terminals it needs, so cases do not depend on one another.
// They share the debug filter set for the whole run and m_NoBluetooth, used by the CSerialPort
// cases that involve no Bluetooth.
class TestSerialPort : public QObject
{
    Q_OBJECT

    CNoRfcommAccess m_NoBluetooth;

private slots:
    // The port's diagnostic lines, off by default, are what some cases check.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("velmo.loggers.debug=true")); }
    // An empty rule string removes the rule set above, which would otherwise stay in force for the
    // process.
    void cleanupTestCase() { QLoggingCategory::setFilterRules(QString()); }
    void openingSetsRawEightNoneOneAtTheRequestedSpeed_data();
    void openingSetsRawEightNoneOneAtTheRequestedSpeed();
    void readWithNothingPendingReturnsAtOnce();
    void waitingForBytesEndsWhenTheyArriveOrTheTimeRunsOut();
    void nameWithoutSlashIsOpenedUnderDev();
    void missingDeviceFailsWithItsMessageAndStaysClosed();
    void fileThatIsNoTerminalIsRefusedAndLeftIntact();
    void openTwiceOrWithNotOpenChangesNothing();
    void baudRatesOutsideTheFamilyListAreWarnedOrRefused_data();
    void baudRatesOutsideTheFamilyListAreWarnedOrRefused();
    void fiveDataBitsAndTwoStopBitsExcludeEachOther();
    void settingsChangedWhileClosedApplyAtNextOpen();
    void bytesFlowBothWaysAndAreCounted();
    void closedPortCountsNothingAndSendsNothing();
    void eventDrivenPortBuffersArrivingBytesAndAnnouncesThem();
    void unpluggedDeviceReportsReadAndWriteFailuresAndCloseStillClosesTheDescriptor();
    void rfcommPortTakesItsDescriptorFromBluetoothAndCloseReleasesAndCloses();
    void rfcommInCapitalsOrWithoutBluetoothOpensAsAnOrdinaryTerminal();
    void framesFromTwoThreadsNeverInterleave();
    void aPortAnotherProgramHoldsIsRefusedAndAnOpenPortIsHeld();
    void aPortTheUserMayNotOpenIsRefusedWithTheGroupToJoin();
};

void TestSerialPort::openingSetsRawEightNoneOneAtTheRequestedSpeed_data()
{
    QTest::addColumn<int>("baud");
    QTest::newRow("sensor-link 19200") << 19200;
    QTest::newRow("wireless 115200") << 115200;
}

void TestSerialPort::openingSetsRawEightNoneOneAtTheRequestedSpeed()
{
    QFETCH(int, baud);
    PseudoTerminal pty;
    QVERIFY(pty.isValid());
    // Start from a cooked line so that every raw setting is the port's doing.
    termios cooked {};
    QVERIFY(pty.slaveAttributes(cooked));

    CSerialPort port(m_NoBluetooth);
    port.SetPortName(pty.slavePath());
    expectOpenMessages(pty.slavePath());
    QVERIFY(port.OpenPort(baud));
    // In polling mode the caller fetches the bytes with Read; the port does not gather them
    // through the event loop.
    QCOMPARE(port.queryMode(), QextSerialPort::Polling);

    // The settings are read back from the terminal itself, so the checks below show what reached
    // the line and not what the port object has stored.
    termios t {};
    QVERIFY(pty.slaveAttributes(t));
    QCOMPARE(cfgetospeed(&t), speedOf(baud));
    QCOMPARE(cfgetispeed(&t), speedOf(baud));
    QCOMPARE(t.c_cflag & CSIZE, tcflag_t(CS8));
    // No parity, one stop bit and no hardware flow control: with the eight data bits above, the
    // usual 8N1.
    QCOMPARE(t.c_cflag & (PARENB | CSTOPB | CRTSCTS), tcflag_t(0));
    // CREAD switches the receiver on, CLOCAL ignores the modem's carrier line, and HUPCL drops the
    // control lines at the last close.
    QCOMPARE(t.c_cflag & (CREAD | CLOCAL | HUPCL), tcflag_t(CREAD | CLOCAL | HUPCL));
    // With ICANON set, bytes would be held back until a line end; with ISIG, a data byte such as
    // 0x03 could be taken as an interrupt; with echo, the device would get its own bytes back.
    QCOMPARE(t.c_lflag & (ICANON | ECHO | ECHOE | ECHOK | ECHONL | ISIG), tcflag_t(0));
    // These flags would alter or swallow binary data: ICRNL turns 0x0D into 0x0A, ISTRIP clears
    // the top bit, and IXON takes 0x13 and 0x11 as stop and start.
    QCOMPARE(
        t.c_iflag & (IGNBRK | BRKINT | IGNPAR | PARMRK | INPCK | ISTRIP | ICRNL | IXON | IXOFF | IXANY), tcflag_t(0));
    // Output processing could expand a 0x0A inside a frame to 0x0D 0x0A.
    QCOMPARE(t.c_oflag & OPOST, tcflag_t(0));
    // VMIN and VTIME both 0 make a read return at once with whatever is there, possibly nothing.
    // The next case depends on this.
    QCOMPARE(int(t.c_cc[VMIN]), 0);
    QCOMPARE(int(t.c_cc[VTIME]), 0);
    // _POSIX_VDISABLE takes the special meaning away from a control character, so no byte value is
    // reserved even if its flag were set again.
    QCOMPARE(int(t.c_cc[VINTR]), int(_POSIX_VDISABLE));
    QCOMPARE(int(t.c_cc[VSTOP]), int(_POSIX_VDISABLE));

    QVERIFY(port.ClosePort());
    QVERIFY(!port.isOpen());
}

void TestSerialPort::readWithNothingPendingReturnsAtOnce()
{
    PseudoTerminal pty;
    QVERIFY(pty.isValid());
    CSerialPort port(m_NoBluetooth);
    port.SetPortName(pty.slavePath());
    QVERIFY(port.OpenPort(115200));
    char buffer[64];
    QElapsedTimer timer;
    timer.start();
    // An idle open port gives 0, which is no error; -1 is kept for a closed or failed port.
    QCOMPARE(port.Read(buffer, sizeof buffer), qint64(0));
    QVERIFY2(timer.elapsed() < 50, "a read of an idle port must not wait");
}

void TestSerialPort::waitingForBytesEndsWhenTheyArriveOrTheTimeRunsOut()
{
    PseudoTerminal pty;
    QVERIFY(pty.isValid());
    CSerialPort port(m_NoBluetooth);
    port.SetPortName(pty.slavePath());
    QVERIFY(!port.waitForReadyRead(0)); // closed
    QVERIFY(port.OpenPort(115200));

    QElapsedTimer timer;
    timer.start();
    QVERIFY(!port.waitForReadyRead(30));
    // The limit is 5 ms below the requested 30 so that timer rounding does not fail the test,
    // while a wait that returns at once still does.
    QVERIFY(timer.elapsed() >= 25);

    // The peer writes after a delay, so the bytes normally arrive while the port is already
    // waiting.
    std::thread peer([&] {
        QThread::msleep(20);
        pty.write("x");
    });
    // The 5000 ms are an upper bound; the wait ends when the byte arrives.
    QVERIFY(port.waitForReadyRead(5000));
    peer.join();
    char c = 0;
    // Waiting does not consume the byte: it is still there to be read.
    QCOMPARE(port.Read(&c, 1), qint64(1));
    QCOMPARE(c, 'x');
}

void TestSerialPort::nameWithoutSlashIsOpenedUnderDev()
{
    PseudoTerminal pty;
    QVERIFY(pty.isValid());
    QVERIFY(pty.slavePath().startsWith("/dev/"));
    // Five characters make up "/dev/", so "/dev/pts/3" becomes "pts/3".
    const QString shortName = pty.slavePath().mid(5); // "pts/N"

    QextSerialPort port(shortName, QextSerialPort::Polling);
    // The expected messages carry the full path although the port was given the short name, which
    // shows where the name was completed.
    expectOpenMessages(pty.slavePath());
    QVERIFY(port.open(QIODevice::ReadWrite));
    QCOMPARE(port.portName(), shortName); // the stored name is left as given
}

void TestSerialPort::missingDeviceFailsWithItsMessageAndStaysClosed()
{
    QTemporaryDir dir;
    // A name inside a fresh temporary folder cannot exist.
    const QString missing = dir.path() + "/no-logger-here";
    CSerialPort port(m_NoBluetooth);
    port.SetPortName(missing);
    QTest::ignoreMessage(QtDebugMsg, qPrintable("Openning port: " + missing));
    QTest::ignoreMessage(
        QtDebugMsg, qPrintable(QString("Failed open port: %1 Error: No such file or directory").arg(missing)));
    QVERIFY(!port.OpenPort(115200));
    QVERIFY(!port.isOpen());
    // ENOENT is not among the translated errors: the last error stays as it was.
    QCOMPARE(port.lastError(), 0ul);
    QCOMPARE(port.errorString(), QString("No Error has occurred"));
    // A closed port reports 0 bytes here, not -1 as Read does.
    QCOMPARE(port.bytesAvailable(), qint64(0));
}

void TestSerialPort::fileThatIsNoTerminalIsRefusedAndLeftIntact()
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/settings.ini";
    {
        // The inner block closes the file, so its text is on disk and its descriptor gone before
        // the descriptors are counted.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("LastPort=/dev/ttyACM0\n");
    }
    const int descriptorsBefore = OpenDescriptorCount();
    QextSerialPort port(path, QextSerialPort::Polling);
    QTest::ignoreMessage(QtDebugMsg, qPrintable("Openning port: " + path));
    // The text is that of ENOTTY: the path can be opened as a file, but the first terminal request
    // on it fails.
    QTest::ignoreMessage(
        QtDebugMsg, qPrintable(QString("Failed open port: %1 Error: Inappropriate ioctl for device").arg(path)));
    QVERIFY(!port.open(QIODevice::ReadWrite));
    QCOMPARE(port.errorString(), QString("Invalid file descriptor (port was not opened correctly)"));
    // "LastPort=" has 9 characters, the device path 12 and the line end 1, together 22.
    QCOMPARE(QFileInfo(path).size(), qint64(22)); // not truncated
    // The descriptor obtained before the refusal has to be closed again, or each failed attempt
    // would leak one.
    QCOMPARE(OpenDescriptorCount(), descriptorsBefore);
}

void TestSerialPort::openTwiceOrWithNotOpenChangesNothing()
{
    PseudoTerminal pty;
    QVERIFY(pty.isValid());
    QextSerialPort port(pty.slavePath(), QextSerialPort::Polling);
    QVERIFY(!port.open(QIODevice::NotOpen));
    QVERIFY(port.open(QIODevice::ReadWrite));
    const int descriptors = OpenDescriptorCount();
    // Opening an open port reports success but changes nothing: no second descriptor is taken, and
    // the mode stays ReadWrite although ReadOnly was asked for, as the last check shows.
    QVERIFY(port.open(QIODevice::ReadOnly));
    QCOMPARE(OpenDescriptorCount(), descriptors);
    QVERIFY(port.isWritable());
}

// An empty warning means that none is expected. The last column is the rate in force afterwards:
// 14400 is refused, so the 115200 from OpenPort remains.
void TestSerialPort::baudRatesOutsideTheFamilyListAreWarnedOrRefused_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<int>("expected");
    QTest::newRow("19200 silent") << 19200 << QString() << 19200;
    QTest::newRow("9600 silent") << 9600 << QString() << 9600;
    QTest::newRow("230400 warned, applied")
        << 230400 << "QextSerialPort Portability Warning: Windows does not support baudRate: 230400" << 230400;
    QTest::newRow("14400 refused") << 14400 << "QextSerialPort does not support baudRate: 14400" << 115200;
}

void TestSerialPort::baudRatesOutsideTheFamilyListAreWarnedOrRefused()
{
    QFETCH(int, rate);
    QFETCH(QString, warning);
    QFETCH(int, expected);
    PseudoTerminal pty;
    QVERIFY(pty.isValid());
    CSerialPort port(m_NoBluetooth);
    port.SetPortName(pty.slavePath());
    // Opening at 115200 gives a refused rate a known value to fall back on.
    QVERIFY(port.OpenPort(115200));

    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    // The cast lets the test pass a rate that need not be one of the enumerators.
    port.setBaudRate(BaudRateType(rate));
    QCOMPARE(int(port.baudRate()), expected);
    // The stored rate and the line's rate are checked separately, since a refused value must reach
    // neither.
    termios t {};
    QVERIFY(pty.slaveAttributes(t));
    QCOMPARE(cfgetospeed(&t), speedOf(expected));
}

void TestSerialPort::fiveDataBitsAndTwoStopBitsExcludeEachOther()
{
    // This port has no name and is not opened: the settings rules apply to the stored values
    // alone.
    QextSerialPort port(QextSerialPort::Polling);
    port.setDataBits(DATA_5);
    QTest::ignoreMessage(QtWarningMsg, "QextSerialPort: 2 stop bits cannot be used with 5 data bits");
    port.setStopBits(STOP_2);
    // The setting that came first wins; the conflicting request is dropped with its warning and
    // the old value stays.
    QCOMPARE(port.stopBits(), STOP_1);

    // Going back to eight data bits first is what allows two stop bits. The conflict is then tried
    // from the other side, where the data bits are the value that must not change.
    port.setDataBits(DATA_8);
    port.setStopBits(STOP_2);
    QTest::ignoreMessage(QtWarningMsg, "QextSerialPort: 5 Data bits cannot be used with 2 stop bits.");
    port.setDataBits(DATA_5);
    QCOMPARE(port.dataBits(), DATA_8);

    QTest::ignoreMessage(QtWarningMsg, "QextSerialPort does not support Data bits: 9");
    port.setDataBits(DataBitsType(9));
    QCOMPARE(port.dataBits(), DATA_8);
}

void TestSerialPort::settingsChangedWhileClosedApplyAtNextOpen()
{
    PseudoTerminal pty;
    QVERIFY(pty.isValid());
    QextSerialPort port(pty.slavePath(), QextSerialPort::Polling);
    // While the port is closed the setters just store their values; open then writes them to the
    // line together.
    port.setBaudRate(BAUD57600);
    port.setDataBits(DATA_7);
    port.setParity(PAR_EVEN);
    port.setStopBits(STOP_2);
    port.setFlowControl(FLOW_HARDWARE);
    termios before {};
    QVERIFY(pty.slaveAttributes(before));
    QVERIFY(cfgetospeed(&before) != B57600); // nothing reached the line yet

    QVERIFY(port.open(QIODevice::ReadWrite));
    termios t {};
    QVERIFY(pty.slaveAttributes(t));
    QCOMPARE(cfgetospeed(&t), speed_t(B57600));
    QCOMPARE(t.c_cflag & CSTOPB, tcflag_t(CSTOPB));
    // CRTSCTS is the hardware flow control stored above; the open in the first case leaves this
    // flag cleared.
    QCOMPARE(t.c_cflag & CRTSCTS, tcflag_t(CRTSCTS));
    // (A pseudo-terminal forces 8 bits without parity whatever it is given, so the
    // character size and parity cannot be seen on it.)
}

void TestSerialPort::bytesFlowBothWaysAndAreCounted()
{
    PseudoTerminal pty;
    QVERIFY(pty.isValid());
    CSerialPort port(m_NoBluetooth);
    port.SetPortName(pty.slavePath());
    QVERIFY(port.OpenPort(115200));

    const QByteArray reply = QByteArray::fromHex("3db70401020304");
    QVERIFY(pty.write(reply));
    // Waiting until all 7 bytes are counted lets the single Read below fetch the whole reply; an
    // earlier read could return part of it.
    QTRY_COMPARE(port.bytesAvailable(), qint64(reply.size()));
    char buffer[64];
    QCOMPARE(port.Read(buffer, sizeof buffer), qint64(reply.size()));
    QCOMPARE(QByteArray(buffer, reply.size()), reply);

    const uchar hello[4] = {0xBC, 0x9E, 0x01, 0x04};
    // The return value is the number of bytes sent, here the whole four-byte frame.
    QCOMPARE(port.SendToMulti(hello), 4);
    QByteArray frame = QByteArray::fromHex("bc9e0511223344");
    port.SendToMulti(frame);
    // The peer reads 4 + 7 = 11 bytes, so the two frames must arrive complete, in order and with
    // nothing between them.
    QCOMPARE(pty.read(11), QByteArray::fromHex("bc9e0104") + frame);
}

void TestSerialPort::closedPortCountsNothingAndSendsNothing()
{
    PseudoTerminal pty;
    QVERIFY(pty.isValid());
    CSerialPort port(m_NoBluetooth);
    port.SetPortName(pty.slavePath());
    QCOMPARE(port.bytesAvailable(), qint64(0));
    const uchar hello[4] = {0xBC, 0x9E, 0x01, 0x04};
    // Sending on a closed port gives 0, whereas a write that fails on an open one gives -1, as the
    // unplugged case shows.
    QCOMPARE(port.SendToMulti(hello), 0);
    // The length is given because the frame ends in a zero byte, at which a plain C string would
    // stop after three.
    QByteArray frame("\xBC\x9E\x02\x00", 4);
    port.SendToMulti(frame);
    char buffer[8];
    QCOMPARE(port.Read(buffer, sizeof buffer), qint64(-1));
    QCOMPARE(pty.read(1, 100), QByteArray());
}

void TestSerialPort::eventDrivenPortBuffersArrivingBytesAndAnnouncesThem()
{
    PseudoTerminal pty;
    QVERIFY(pty.isValid());
    // An event-driven port collects arriving bytes while this thread's event loop runs, so the
    // test has to keep that loop going.
    QextSerialPort port(pty.slavePath(), QextSerialPort::EventDriven);
    QVERIFY(port.open(QIODevice::ReadWrite));
    QSignalSpy readyRead(&port, &QIODevice::readyRead);

    // More than one growth step, so the receive buffer has to grow.
    QByteArray sent(3 * 4096 + 17, Qt::Uninitialized);
    // The pattern repeats every 251 bytes, which does not divide 4096. A lost block of 4096 bytes
    // would shift the rest by 80 positions and show up in the comparison.
    for (int i = 0; i < sent.size(); ++i)
        sent[i] = char(i % 251);
    sent[100] = '\n';
    // Written from another thread: a pseudo-terminal takes only a few kilobytes
    // before its reader has to run, and the reader here is this thread's event loop.
    std::thread peer([&] { pty.write(sent); });
    QByteArray received;
    // The condition is evaluated again and again with the event loop running in between. Each pass
    // appends what has arrived since the last, so the expression itself gathers the data.
    QTRY_VERIFY((received += port.readAll()).size() >= sent.size());
    peer.join();
    QVERIFY(readyRead.count() > 0);
    QCOMPARE(received, sent);
}

void TestSerialPort::unpluggedDeviceReportsReadAndWriteFailuresAndCloseStillClosesTheDescriptor()
{
    // Counted before the terminal and the port exist and again after both are gone, the number
    // shows whether either left a descriptor open.
    const int descriptorsBefore = OpenDescriptorCount();
    {
        PseudoTerminal pty;
        QVERIFY(pty.isValid());
        CSerialPort port(m_NoBluetooth);
        port.SetPortName(pty.slavePath());
        QVERIFY(port.OpenPort(115200));
        // Closing the master side stands in for pulling the plug: the port's descriptor stays
        // open, but the device behind it is gone.
        pty.closeMaster();

        char buffer[16];
        QCOMPARE(port.Read(buffer, sizeof buffer), qint64(-1));
        QCOMPARE(port.errorString(), QString("General read operation failure"));

        // A pattern is used because the test leaves the error text and the number after it open.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^writeData_sys error: .+ \\d+$"));
        const uchar hello[4] = {0xBC, 0x9E, 0x01, 0x04};
        QCOMPARE(port.SendToMulti(hello), -1);
        QCOMPARE(port.errorString(), QString("General write operation failure"));

        // Closing has to succeed although the device no longer answers; otherwise the descriptor
        // would stay behind.
        QVERIFY(port.ClosePort());
        QVERIFY(!port.isOpen());
    }
    QCOMPARE(OpenDescriptorCount(), descriptorsBefore);
}

void TestSerialPort::rfcommPortTakesItsDescriptorFromBluetoothAndCloseReleasesAndCloses()
{
    PseudoTerminal pty;
    QVERIFY(pty.isValid());
    RfcommDouble bluetooth;
    // The double supplies a descriptor on this terminal when the port asks Bluetooth for one, so
    // real bytes can pass without a radio.
    bluetooth.terminal = pty.slavePath();

    QTemporaryDir dir;
    const QString rfcommName = dir.path() + "/rfcomm0"; // never opened by the port itself
    // Taken after the pseudo-terminal is open, so its own descriptors are part of the count.
    const int descriptorsBefore = OpenDescriptorCount();
    {
        CSerialPort port(bluetooth);
        port.SetPortName(rfcommName);
        QVERIFY(port.OpenPort(115200));
        // The name ends in "rfcomm0" and no such file exists, so the open can succeed only through
        // the Bluetooth layer.
        QCOMPARE(bluetooth.opens.load(), 1);
        QVERIFY(pty.write("hello"));
        QTRY_COMPARE(port.bytesAvailable(), qint64(5));
        char buffer[8];
        QCOMPARE(port.Read(buffer, sizeof buffer), qint64(5));

        QVERIFY(port.ClosePort());
        QCOMPARE(bluetooth.releases.load(), 1);
        // Releasing the connection does not replace closing the descriptor: both must have
        // happened when ClosePort returns.
        QCOMPARE(OpenDescriptorCount(), descriptorsBefore);
    }
    // Destroying a port that is already closed must not release the connection a second time.
    QCOMPARE(bluetooth.releases.load(), 1);
}

void TestSerialPort::rfcommInCapitalsOrWithoutBluetoothOpensAsAnOrdinaryTerminal()
{
    PseudoTerminal pty;
    QVERIFY(pty.isValid());
    QTemporaryDir dir;
    // Symlinks to the slave stand in for device names.
    const QString upper = dir.path() + "/RFCOMM0";
    const QString lower = dir.path() + "/rfcomm1";
    // Links give the same terminal two names, so the way it is opened depends on the name alone.
    QVERIFY(QFile::link(pty.slavePath(), upper));
    QVERIFY(QFile::link(pty.slavePath(), lower));

    RfcommDouble bluetooth;
    {
        CSerialPort port(bluetooth);
        port.SetPortName(upper);
        QVERIFY(port.OpenPort(115200));
        QVERIFY(port.ClosePort());
        // The match on "rfcomm" is case-sensitive: with the name in capitals the double is not
        // asked for a descriptor.
        QCOMPARE(bluetooth.opens.load(), 0);
        QCOMPARE(bluetooth.releases.load(), 0); // an ordinary terminal leaves Bluetooth alone
    }
    // A port built without a Bluetooth layer opens an "rfcomm" name like any terminal.
    QextSerialPort port(lower, QextSerialPort::Polling);
    QVERIFY(port.open(QIODevice::ReadWrite));
}

void TestSerialPort::framesFromTwoThreadsNeverInterleave()
{
    PseudoTerminal pty;
    QVERIFY(pty.isValid());
    CSerialPort port(m_NoBluetooth);
    port.SetPortName(pty.slavePath());
    QVERIFY(port.OpenPort(115200));

    // Two writers (the transmit thread and a direct request) each send 200 frames
    // of 100 identical bytes; the peer must see every frame whole.
    const int frames = 200;
    const int frameSize = 100;
    // Each writer fills its frames with one letter, so a frame cut by the other thread would hold
    // both.
    auto writer = [&](char fill) {
        QByteArray frame(frameSize, fill);
        for (int i = 0; i < frames; ++i)
            port.SendToMulti(frame);
    };
    std::thread a(writer, 'A');
    std::thread b(writer, 'B');
    // The peer reads 2 * 200 * 100 = 40000 bytes while the writers run. Joining them first would
    // hang, since the terminal holds just a few kilobytes and a writer waits when it is full.
    const QByteArray received = pty.read(2 * frames * frameSize, 10000);
    a.join();
    b.join();
    QCOMPARE(received.size(), 2 * frames * frameSize);
    // Each slice of 100 bytes is compared with its own first letter. The order in which the
    // threads take turns does not matter, but a slice such as 60 A followed by 40 B fails.
    for (int i = 0; i < received.size(); i += frameSize)
        QVERIFY2(received.mid(i, frameSize) == QByteArray(frameSize, received[i]), "frames interleaved");
}

void TestSerialPort::aPortAnotherProgramHoldsIsRefusedAndAnOpenPortIsHeld()
{
    PseudoTerminal pty;
    QVERIFY(pty.isValid());
    CSerialPort port(m_NoBluetooth);
    port.SetPortName(pty.slavePath());
    {
        // The inner block limits how long the other holder keeps the port; leaving it lets go, and
        // the open further down can succeed.
        HeldPort other(pty.slavePath());
        QVERIFY(other.IsHeld());
        QVERIFY(!port.OpenPort(115200));
        QVERIFY(!port.isOpen());
        // EWOULDBLOCK is the answer of a lock that does not wait, so a held port is refused at
        // once.
        QCOMPARE(port.lastOpenError(), EWOULDBLOCK);
        QCOMPARE(port.errorString(), QStringLiteral("Device is already locked"));
        // The port keeps the bare error number; this function turns it, with the port's name, into
        // the kind of failure shown to the user.
        const PortOpenFailure failure = DescribePortOpenFailure(port.PortName(), port.lastOpenError());
        QCOMPARE(failure.kind, PortOpenFailure::InUse);
        QCOMPARE(failure.port, pty.slavePath());
    }
    // Let go of, the port opens; and while it is open, no other program takes it.
    QVERIFY(port.OpenPort(115200));
    // A successful open resets the error left by the refused one.
    QCOMPARE(port.lastOpenError(), 0);
    // The roles are reversed: a second holder tries the port while it is open and must fail. After
    // ClosePort the same attempt succeeds.
    QVERIFY(!HeldPort(pty.slavePath()).IsHeld());
    QVERIFY(port.ClosePort());
    QVERIFY(HeldPort(pty.slavePath()).IsHeld());
}

void TestSerialPort::aPortTheUserMayNotOpenIsRefusedWithTheGroupToJoin()
{
    PseudoTerminal pty;
    QVERIFY(pty.isValid());
    CSerialPort port(m_NoBluetooth);
    port.SetPortName(pty.slavePath());
    // These are declared outside the block because the rights come back when it ends; the results
    // are kept for the checks after it.
    PortOpenFailure failure;
    QString user;
    QString group;
    {
        ForbiddenPort forbidden(pty.slavePath());
        // Where access cannot be taken away, the case is skipped with the stated reason and not
        // failed.
        if (!forbidden.IsReady())
            QSKIP(qPrintable(forbidden.Problem()));
        QVERIFY(!port.OpenPort(115200));
        failure = DescribePortOpenFailure(port.PortName(), port.lastOpenError());
        user = forbidden.User();
        group = forbidden.Group();
    }
    // The error number outlasts the block: restoring the rights does not clear it, the next open
    // does.
    QCOMPARE(port.lastOpenError(), EACCES);
    QCOMPARE(port.errorString(), QStringLiteral("Permission denied"));
    QCOMPARE(failure.kind, PortOpenFailure::PermissionDenied);
    QCOMPARE(failure.port, pty.slavePath());
    // Without this check two empty names would compare equal below and prove nothing.
    QVERIFY(!user.isEmpty());
    QCOMPARE(failure.user, user);
    QCOMPARE(failure.group, group);
    // Given the right, the same port opens.
    QVERIFY(port.OpenPort(115200));
    QVERIFY(port.ClosePort());
}

// A QCoreApplication without a display is enough: its event loop serves the event-driven port and
// the QTRY waits.
QTEST_GUILESS_MAIN(TestSerialPort)
#include "tst_serial_port.moc"
