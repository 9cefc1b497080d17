/*
 * Drives a Linux terminal device through termios and presents it as a QIODevice. The public
 * methods that touch shared state take the recursive lock of the private object, then hand the
 * work to it, so the private methods expect the lock to be held already; the notifier slot takes
 * it itself. Settings are kept as wanted values plus dirty flags, and updatePortSettings turns the
 * flagged ones into termios calls once the port is open. In event-driven mode a socket notifier
 * moves arriving bytes into the receive buffer and announces them; reads empty that buffer first
 * and then ask the device.
 */
#include "loggers/serialport/QextSerialPort.h"
#include "loggers/LoggersLog.h"
#include "loggers/serialport/QextSerialPort_p.h"
#include "loggers/serialport/RfcommAccess.h"

#include <QReadLocker>
#include <QSocketNotifier>
#include <QThread>
#include <QWriteLocker>
#include <QtGlobal>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// The values follow the field order of PortSettings; the last one is the timeout in milliseconds.
const PortSettings defaultSettings = {BAUD9600, DATA_8, PAR_NONE, STOP_1, FLOW_OFF, 10};

// The text goes through "%s", so a percent sign in a port name is not taken for a format
// directive.
void diagnostic(const QString& text)
{
    qCDebug(lcLoggers, "%s", qPrintable(text));
}

// The enumerators carry the plain rate (BAUD9600 is 9600), while termios wants its own B
// constants, whose values are not the rate on Linux. A cast would therefore not do.
speed_t speedConstant(BaudRateType rate)
{
    switch (rate) {
    case BAUD50:
        return B50;
    case BAUD75:
        return B75;
    case BAUD110:
        return B110;
    case BAUD134:
        return B134;
    case BAUD150:
        return B150;
    case BAUD200:
        return B200;
    case BAUD300:
        return B300;
    case BAUD600:
        return B600;
    case BAUD1200:
        return B1200;
    case BAUD1800:
        return B1800;
    case BAUD2400:
        return B2400;
    case BAUD4800:
        return B4800;
    case BAUD9600:
        return B9600;
    case BAUD19200:
        return B19200;
    case BAUD38400:
        return B38400;
    case BAUD57600:
        return B57600;
    case BAUD115200:
        return B115200;
    case BAUD230400:
        return B230400;
    case BAUD460800:
        return B460800;
    case BAUD500000:
        return B500000;
    case BAUD576000:
        return B576000;
    case BAUD921600:
        return B921600;
    case BAUD1000000:
        return B1000000;
    case BAUD1152000:
        return B1152000;
    case BAUD1500000:
        return B1500000;
    case BAUD2000000:
        return B2000000;
    case BAUD2500000:
        return B2500000;
    case BAUD3000000:
        return B3000000;
    case BAUD3500000:
        return B3500000;
    case BAUD4000000:
        return B4000000;
    }
    // Reached by a value outside the enumeration. setBaudRate turns such values down, but
    // setPortSettings stores what it is given unchecked.
    return B9600;
}

} // namespace

// ---------------------------------------------------------------- receive buffer

void QextReadBuffer::clear()
{
    // Only the positions go back to 0; the storage and its capacity stay for the next bytes.
    m_length = 0;
    m_readPos = 0;
}

// Copies out the oldest unread bytes and returns how many, which may be fewer than asked for; an
// empty buffer or a maxSize of 0 or less gives 0. With 10 bytes stored and 4 already read,
// take(data, 8) returns the remaining 6.
qint64 QextReadBuffer::take(char* data, qint64 maxSize)
{
    const qint64 n = qMin(size(), maxSize);
    if (n <= 0)
        return 0;
    memcpy(data, m_storage.constData() + m_readPos, size_t(n));
    m_readPos += n;
    if (m_readPos == m_length)
        clear();
    return n;
}

// Searches the unread part only; a line feed that was already taken does not count.
bool QextReadBuffer::containsLineFeed() const
{
    return size() > 0 && memchr(m_storage.constData() + m_readPos, '\n', size_t(size())) != nullptr;
}

// Makes room for n bytes behind the unread ones and counts them as stored at once, so the caller
// must chop whatever it does not fill. With 10 bytes stored and 4 read, reserve(5) moves the 6
// unread bytes to the front, returns a pointer to offset 6 and leaves the length at 11. The
// pointer holds only until the buffer is next changed.
char* QextReadBuffer::reserve(qint64 n)
{
    if (m_readPos > 0) {
        // Source and destination can overlap, which memmove allows and memcpy does not.
        memmove(m_storage.data(), m_storage.constData() + m_readPos, size_t(size()));
        m_length -= m_readPos;
        m_readPos = 0;
    }
    if (m_capacity - m_length < n) {
        qint64 capacity = qMax<qint64>(m_capacity, GrowthStep);
        // Doubling keeps the number of reallocations low. From a capacity of 1000 with 900 bytes
        // kept and 1500 wanted, 2000 leaves only 1100 free, so the result is 4000.
        while (capacity - m_length < n)
            capacity *= 2;
        m_storage.resize(int(capacity));
        m_capacity = capacity;
    }
    // Taken after the resize, which may have moved the storage.
    char* end = m_storage.data() + m_length;
    m_length += n;
    return end;
}

// ---------------------------------------------------------------- private part

QextSerialPortPrivate::QextSerialPortPrivate(QextSerialPort* q)
    : lock(QReadWriteLock::Recursive)
    , settings(defaultSettings)
    , q_ptr(q)
{ }

// Closes nothing itself: ~QextSerialPort closes an open port before it deletes this object.
QextSerialPortPrivate::~QextSerialPortPrivate() = default;

// Accepts both short names and paths: "ttyS0" becomes "/dev/ttyS0", while "/dev/ttyS0" is left
// alone.
QString QextSerialPortPrivate::fullPortName(const QString& name)
{
    return name.startsWith(QLatin1Char('/')) ? name : QStringLiteral("/dev/") + name;
}

// Maps the errno of a failed open to a lastError() code. EWOULDBLOCK is the same number as EAGAIN
// on Linux, so a port refused because of its lock ends as E_AGAIN. For a number that has no case,
// such as ENOENT, only lastOpenError() tells the cause.
void QextSerialPortPrivate::translateError(unsigned long error)
{
    switch (error) {
    case EINTR:
        lastErr = E_CAUGHT_NON_BLOCKED_SIGNAL;
        break;
    case EBADF:
    case ENOTTY:
        lastErr = E_INVALID_FD;
        break;
    case EAGAIN:
        lastErr = E_AGAIN;
        break;
    case ENOMEM:
        lastErr = E_NO_MEMORY;
        break;
    case EACCES:
        lastErr = E_PERMISSION_DENIED;
        break;
    default:
        break; // other numbers leave the last error as it was
    }
}

// The pattern of all the setters here: check, raise the dirty flag, store, and apply at once if
// update is set and the port is open. On a closed port the stored value waits for open_sys, which
// raises every flag anyway. An unknown rate returns before anything is changed.
void QextSerialPortPrivate::setBaudRate(BaudRateType rate, bool update)
{
    switch (rate) {
    case BAUD110:
    case BAUD300:
    case BAUD600:
    case BAUD1200:
    case BAUD2400:
    case BAUD4800:
    case BAUD9600:
    case BAUD19200:
    case BAUD38400:
    case BAUD57600:
    case BAUD115200:
        break;
    case BAUD50:
    case BAUD75:
    case BAUD134:
    case BAUD150:
    case BAUD200:
    case BAUD1800:
    case BAUD230400:
    case BAUD460800:
    case BAUD500000:
    case BAUD576000:
    case BAUD921600:
    case BAUD1000000:
    case BAUD1152000:
    case BAUD1500000:
    case BAUD2000000:
    case BAUD2500000:
    case BAUD3000000:
    case BAUD3500000:
    case BAUD4000000:
        // A warning only; these rates are stored and applied like the others.
        qCWarning(lcLoggers, "QextSerialPort Portability Warning: Windows does not support baudRate: %d", int(rate));
        break;
    default:
        qCWarning(lcLoggers, "QextSerialPort does not support baudRate: %d", int(rate));
        return;
    }
    settingsDirtyFlags |= DFE_BaudRate;
    settings.BaudRate = rate;
    if (update && q_ptr->isOpen())
        updatePortSettings();
}

void QextSerialPortPrivate::setParity(ParityType parity, bool update)
{
    // These checks only warn and do not stop the change. Space parity has no termios setting of
    // its own here: updatePortSettings makes it from one extra data bit, for which 8 data bits
    // leave no room.
    if (parity == PAR_SPACE && settings.DataBits == DATA_8)
        qCWarning(lcLoggers, "Space parity with 8 data bits is not supported by POSIX systems.");
    else if (parity < PAR_NONE || parity > PAR_SPACE)
        qCWarning(lcLoggers, "QextSerialPort does not support Parity: %d", int(parity));
    settingsDirtyFlags |= DFE_Parity;
    settings.Parity = parity;
    if (update && q_ptr->isOpen())
        updatePortSettings();
}

// 5 data bits together with 2 stop bits are refused, here and in setStopBits, and the old value
// stays. The order of calls therefore matters: to go from 8 data and 2 stop bits to 5 and 1, set
// the stop bits first.
void QextSerialPortPrivate::setDataBits(DataBitsType bits, bool update)
{
    switch (bits) {
    case DATA_5:
        if (settings.StopBits == STOP_2) {
            qCWarning(lcLoggers, "QextSerialPort: 5 Data bits cannot be used with 2 stop bits.");
            return;
        }
        break;
    case DATA_6:
    case DATA_7:
    case DATA_8:
        break;
    default:
        qCWarning(lcLoggers, "QextSerialPort does not support Data bits: %d", int(bits));
        return;
    }
    settingsDirtyFlags |= DFE_DataBits;
    settings.DataBits = bits;
    if (update && q_ptr->isOpen())
        updatePortSettings();
}

// The counterpart of the check in setDataBits: to go from 5 data and 1 stop bit to 8 and 2, set
// the data bits first.
void QextSerialPortPrivate::setStopBits(StopBitsType bits, bool update)
{
    switch (bits) {
    case STOP_1:
        break;
    case STOP_2:
        if (settings.DataBits == DATA_5) {
            qCWarning(lcLoggers, "QextSerialPort: 2 stop bits cannot be used with 5 data bits");
            return;
        }
        break;
    default:
        qCWarning(lcLoggers, "QextSerialPort does not support stop bits: %d", int(bits));
        return;
    }
    settingsDirtyFlags |= DFE_StopBits;
    settings.StopBits = bits;
    if (update && q_ptr->isOpen())
        updatePortSettings();
}

void QextSerialPortPrivate::setFlowControl(FlowType flow, bool update)
{
    settingsDirtyFlags |= DFE_Flow;
    settings.FlowControl = flow;
    if (update && q_ptr->isOpen())
        updatePortSettings();
}

// The value is in milliseconds; -1 selects non-blocking reads and writes instead of a timeout.
void QextSerialPortPrivate::setTimeout(long millisec, bool update)
{
    settingsDirtyFlags |= DFE_TimeOut;
    settings.Timeout_Millisec = millisec;
    if (update && q_ptr->isOpen())
        updatePortSettings();
}

// Replaces the whole set without the checks of the single setters, so the caller answers for the
// combination. All flags are raised because any field may differ.
void QextSerialPortPrivate::setPortSettings(const PortSettings& s, bool update)
{
    settings = s;
    settingsDirtyFlags = DFE_ALL;
    if (update && q_ptr->isOpen())
        updatePortSettings();
}

// Opens and checks the descriptor, marks the QIODevice open, then applies the line settings. The
// port must be closed on entry. On failure fd is -1, openError holds the errno and the QIODevice
// stays closed.
bool QextSerialPortPrivate::open_sys(QIODevice::OpenMode mode)
{
    const QString full = fullPortName(port);
    const QByteArray path = full.toLatin1();
    diagnostic(QStringLiteral("Openning port: %1").arg(full));

    // Both conditions are needed: without a Bluetooth layer an rfcomm name is opened like any
    // other device and also takes the lock below.
    const bool viaBluetooth = path.contains("rfcomm") && rfcomm;
    // No O_TRUNC: it does nothing to a terminal and would empty a regular file
    // that a stored or configured port name happens to point at.
    // Close-on-exec: a program started from here must not keep the port, nor its lock.
    fd = viaBluetooth ? rfcomm->OpenTerminal(path)
                      : ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    // Saved at once, since later calls, close() among them, may overwrite errno.
    int error = errno;
    // A descriptor that is not a terminal cannot take the line settings; refusing it
    // keeps a wrong device from passing for an open logger port.
    if (fd != -1 && tcgetattr(fd, &oldTermios) != 0) {
        error = errno;
        ::close(fd);
        fd = -1;
    }
    // One program at a time on a logger's line: a port another program (or
    // another Velmo) holds locked is refused, EWOULDBLOCK, and ours is held
    // until the close. The Bluetooth layer keeps its terminals itself.
    if (fd != -1 && !viaBluetooth && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        error = errno;
        ::close(fd);
        fd = -1;
    }
    if (fd == -1) {
        openError = error;
        translateError(unsigned(error));
        diagnostic(QStringLiteral("Failed open port: %1 Error: %2").arg(full, qt_error_string(error)));
        return false;
    }
    openError = 0;
    // Remembered for close_sys, because the port name may be changed while the port is open.
    openedThroughRfcomm = viaBluetooth;
    diagnostic(QStringLiteral("Port : %1 opened").arg(full));

    // Unbuffered: the port has its own receive buffer, and QIODevice's would be
    // touched by the receive thread while another thread closes the port.
    q_ptr->QIODevice::open(mode | QIODevice::Unbuffered);

    // oldTermios stays untouched as the state that close_sys puts back; the changes go into the
    // copy.
    currentTermios = oldTermios;
    cfmakeraw(&currentTermios);
    // CREAD turns the receiver on, CLOCAL ignores the modem control lines, and HUPCL lowers them
    // at the last close. PARENB and CS8 are only a starting point, as updatePortSettings sets
    // parity and character size from the settings below.
    currentTermios.c_cflag |= CREAD | CLOCAL | HUPCL | PARENB | CS8;
    // Logger data is binary, so the terminal must not interpret it: with these flags on, a
    // carriage return could arrive as a newline, and the bytes 0x11 and 0x13 could be swallowed as
    // flow control.
    currentTermios.c_lflag &= tcflag_t(~(ICANON | ECHO | ECHOE | ECHOK | ECHONL | ISIG));
    currentTermios.c_iflag
        &= tcflag_t(~(IGNBRK | BRKINT | IGNPAR | PARMRK | INPCK | ISTRIP | ICRNL | IXON | IXOFF | IXANY));
    currentTermios.c_oflag &= tcflag_t(~OPOST);
    // With VMIN at 0 a read does not wait for a minimum count; VTIME alone bounds the wait. A read
    // can thus return 0 on a healthy idle line, which readData_sys has to tell from a hang-up.
    currentTermios.c_cc[VMIN] = 0;
    // The value that switches a control character off is asked of the device itself; the system's
    // constant serves when the device gives none.
    long disable = fpathconf(fd, _PC_VDISABLE);
    if (disable == -1)
        disable = _POSIX_VDISABLE;
    currentTermios.c_cc[VINTR] = cc_t(disable);
    currentTermios.c_cc[VQUIT] = cc_t(disable);
    currentTermios.c_cc[VSTART] = cc_t(disable);
    currentTermios.c_cc[VSTOP] = cc_t(disable);
    currentTermios.c_cc[VSUSP] = cc_t(disable);

    // Must follow QIODevice::open, because updatePortSettings does nothing while the port is not
    // open.
    settingsDirtyFlags = DFE_ALL;
    updatePortSettings();

    // The mode is looked at only here, so a setQueryMode on an open port takes effect at the next
    // open. Without the notifier nothing fills the receive buffer, and reads go straight to the
    // device.
    if (queryMode == QextSerialPort::EventDriven) {
        readNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, q_ptr);
        QObject::connect(readNotifier, SIGNAL(activated(int)), q_ptr, SLOT(_q_canRead()));
    }
    return true;
}

// Needs a valid fd. Returns false if the descriptor could not be closed cleanly, but the port
// counts as closed either way.
bool QextSerialPortPrivate::close_sys()
{
    bool closed = true;
    if (openedThroughRfcomm && rfcomm && rfcomm->IsConnectedToSerial()) {
        rfcomm->Release();
    } else {
        // Waits until the written bytes are sent before the old settings return; otherwise the
        // tail of the output could leave at the wrong rate.
        tcdrain(fd);
        tcsetattr(fd, TCSANOW, &oldTermios);
    }
    // The descriptor is closed on every path, the Bluetooth one included, so no
    // close leaks it.
    if (::close(fd) == -1) {
        diagnostic(QStringLiteral("Error closing fd: %1").arg(qt_error_string(errno)));
        closed = false;
    }
    // -1 is the closed mark that readData, writeData and _q_canRead test. It is set even after a
    // failed close, since Linux frees the number anyway and may give it to another file.
    fd = -1;
    openedThroughRfcomm = false;
    if (readNotifier) {
        // Detached first, so that the port's destructor does not delete it as a child as well. A
        // notifier must be destroyed in its own thread; when the close comes from another one,
        // deleteLater leaves that to the notifier's event loop.
        readNotifier->setParent(nullptr);
        if (readNotifier->thread() == QThread::currentThread())
            delete readNotifier;
        else
            readNotifier->deleteLater();
        readNotifier = nullptr;
    }
    return closed;
}

// Waits for the output to be sent; nothing is discarded.
void QextSerialPortPrivate::flush_sys()
{
    tcdrain(fd);
}

// Counts only what waits in the kernel, not what is already in readBuffer. Gives -1 on failure and
// leaves lastErr alone.
qint64 QextSerialPortPrivate::bytesAvailable_sys() const
{
    int pending = 0;
    if (ioctl(fd, FIONREAD, &pending) == -1) {
        diagnostic(QStringLiteral("bytesAvailable_sys error: %1").arg(qt_error_string(errno)));
        return -1;
    }
    return pending;
}

// Returns the number of bytes read, 0 when nothing is there at the moment, and -1 with lastErr set
// when the read failed or the line was hung up.
qint64 QextSerialPortPrivate::readData_sys(char* data, qint64 maxSize)
{
    const ssize_t n = ::read(fd, data, size_t(maxSize));
    if (n == -1) {
        // A non-blocking port with nothing pending, or a signal, is not a failure.
        if (errno == EAGAIN || errno == EINTR)
            return 0;
        tcdrain(fd);
        lastErr = E_READ_FAILED;
        return -1;
    }
    if (n == 0) {
        // A terminal that was hung up (device unplugged, peer gone) reads as empty
        // for ever; only the hang-up tells it from an idle line.
        pollfd p = {fd, POLLIN, 0};
        // The timeout of 0 makes poll look without waiting. The three bits tested are reported
        // even though only POLLIN was asked for.
        if (poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL))) {
            lastErr = E_READ_FAILED;
            return -1;
        }
    }
    return n;
}

// May write fewer bytes than given. The rest is not retried; the returned count tells the caller
// where to go on.
qint64 QextSerialPortPrivate::writeData_sys(const char* data, qint64 maxSize)
{
    const ssize_t n = ::write(fd, data, size_t(maxSize));
    if (n == -1) {
        diagnostic(QStringLiteral("writeData_sys error: %1 %2").arg(qt_error_string(errno)).arg(fd));
        lastErr = E_WRITE_FAILED;
    }
    return n;
}

// Reads all modem lines, changes one bit and writes them back, so the other lines keep their
// state. The caller's write lock keeps a simultaneous setRts from undoing the change. If the lines
// cannot be read, nothing is changed.
void QextSerialPortPrivate::setDtr_sys(bool set)
{
    int status = 0;
    if (ioctl(fd, TIOCMGET, &status) == -1)
        return;
    status = set ? (status | TIOCM_DTR) : (status & ~TIOCM_DTR);
    ioctl(fd, TIOCMSET, &status);
}

void QextSerialPortPrivate::setRts_sys(bool set)
{
    int status = 0;
    if (ioctl(fd, TIOCMGET, &status) == -1)
        return;
    status = set ? (status | TIOCM_RTS) : (status & ~TIOCM_RTS);
    ioctl(fd, TIOCMSET, &status);
}

// Translates the kernel's bits to the LS_ ones: CTS and DTR raised give 0x01 | 0x20 = 0x21. A
// result of 0 means either no line raised or a failed query.
unsigned long QextSerialPortPrivate::lineStatus_sys()
{
    int status = 0;
    if (ioctl(fd, TIOCMGET, &status) == -1)
        return 0;
    unsigned long result = 0;
    if (status & TIOCM_CTS)
        result |= LS_CTS;
    if (status & TIOCM_DSR)
        result |= LS_DSR;
    if (status & TIOCM_CAR)
        result |= LS_DCD;
    if (status & TIOCM_RNG)
        result |= LS_RI;
    if (status & TIOCM_RTS)
        result |= LS_RTS;
    if (status & TIOCM_DTR)
        result |= LS_DTR;
    if (status & TIOCM_ST)
        result |= LS_ST;
    if (status & TIOCM_SR)
        result |= LS_SR;
    return result;
}

// Carries the flagged settings into currentTermios and on to the device. The blocks run in a fixed
// order, since parity can raise the data bits flag and the timeout block builds on the attributes
// set before it.
void QextSerialPortPrivate::updatePortSettings()
{
    if (!q_ptr->isOpen() || !settingsDirtyFlags)
        return;

    if (settingsDirtyFlags & DFE_BaudRate) {
        const speed_t speed = speedConstant(settings.BaudRate);
        cfsetospeed(&currentTermios, speed);
        cfsetispeed(&currentTermios, speed);
    }
    if (settingsDirtyFlags & DFE_Parity) {
        switch (settings.Parity) {
        case PAR_NONE:
            currentTermios.c_cflag &= tcflag_t(~PARENB);
            break;
        // Odd parity needs both bits: PARENB turns parity on, PARODD picks the kind. The even case
        // must therefore clear PARODD, which may be left from an earlier odd setting.
        case PAR_ODD:
            currentTermios.c_cflag |= PARENB | PARODD;
            break;
        case PAR_EVEN:
            currentTermios.c_cflag |= PARENB;
            currentTermios.c_cflag &= tcflag_t(~PARODD);
            break;
        case PAR_SPACE:
            // Space parity changes the character size, so the next block has to run even if the
            // data bits themselves did not change.
            settingsDirtyFlags |= DFE_DataBits;
            break;
        }
    }
    if (settingsDirtyFlags & DFE_DataBits) {
        int bits = settings.DataBits;
        if (settings.Parity == PAR_SPACE) {
            // Space parity as one more data bit that is always 0; with 8 data bits
            // there is no larger size, so the line stays at 8.
            currentTermios.c_cflag &= tcflag_t(~PARENB);
            // 7 data bits with space parity become 8 bits on the line without a parity bit; 5
            // become 6.
            bits = qMin(bits + 1, 8);
        }
        // The size is a field of several bits, so the old value must be cleared before the new one
        // is or-ed in. CS5 is 0 on Linux and would otherwise have no effect.
        currentTermios.c_cflag &= tcflag_t(~CSIZE);
        switch (bits) {
        case 5:
            currentTermios.c_cflag |= CS5;
            break;
        case 6:
            currentTermios.c_cflag |= CS6;
            break;
        case 7:
            currentTermios.c_cflag |= CS7;
            break;
        default:
            currentTermios.c_cflag |= CS8;
            break;
        }
    }
    if (settingsDirtyFlags & DFE_StopBits) {
        if (settings.StopBits == STOP_2)
            currentTermios.c_cflag |= CSTOPB;
        else
            currentTermios.c_cflag &= tcflag_t(~CSTOPB);
    }
    if (settingsDirtyFlags & DFE_Flow) {
        // Hardware and software flow control exclude each other here; each case also clears the
        // bits of the other kind.
        switch (settings.FlowControl) {
        case FLOW_OFF:
            currentTermios.c_cflag &= tcflag_t(~CRTSCTS);
            currentTermios.c_iflag &= tcflag_t(~(IXON | IXOFF | IXANY));
            break;
        case FLOW_HARDWARE:
            currentTermios.c_cflag |= CRTSCTS;
            currentTermios.c_iflag &= tcflag_t(~(IXON | IXOFF | IXANY));
            break;
        case FLOW_XONXOFF:
            currentTermios.c_cflag &= tcflag_t(~CRTSCTS);
            currentTermios.c_iflag |= IXON | IXOFF | IXANY;
            break;
        }
    }
    // The changes gathered above go out in one call. TCSAFLUSH lets pending output finish and
    // drops input the kernel holds unread; bytes already in readBuffer stay.
    if (settingsDirtyFlags & DFE_Settings_Mask)
        tcsetattr(fd, TCSAFLUSH, &currentTermios);

    if (settingsDirtyFlags & DFE_TimeOut) {
        if (settings.Timeout_Millisec == -1)
            fcntl(fd, F_SETFL, O_NONBLOCK);
        else
            fcntl(fd, F_SETFL, O_SYNC); // also turns non-blocking off
        // Read back from the device so that VTIME is added to the attributes really in force. 500
        // ms give a VTIME of 5, and 25500 ms give 255, the most a cc_t holds.
        tcgetattr(fd, &currentTermios);
        // VTIME counts tenths of a second; the default 10 ms gives 0, so a read
        // returns at once with what is pending.
        currentTermios.c_cc[VTIME] = cc_t(settings.Timeout_Millisec == -1 ? 0 : settings.Timeout_Millisec / 100);
        tcsetattr(fd, TCSAFLUSH, &currentTermios);
    }
    settingsDirtyFlags = 0;
}

// Runs when the notifier finds the descriptor readable: moves everything pending into readBuffer
// under the lock, then emits readyRead.
void QextSerialPortPrivate::_q_canRead()
{
    {
        QWriteLocker locker(&lock);
        // Another thread may have closed the port between the notifier's signal and this lock.
        if (fd == -1)
            return;
        const qint64 pending = bytesAvailable_sys();
        if (pending == 0) {
            // Readable with nothing pending means the other end hung up; without
            // this the notifier would fire for ever.
            pollfd p = {fd, POLLIN, 0};
            if (readNotifier && poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR)))
                readNotifier->setEnabled(false);
            return;
        }
        // The byte count could not be had, so the notifier is stopped rather than left to fire
        // repeatedly. The next open creates a fresh one.
        if (pending < 0) {
            if (readNotifier)
                readNotifier->setEnabled(false);
            return;
        }
        char* room = readBuffer.reserve(pending);
        const qint64 n = readData_sys(room, pending);
        // Gives back the room that was not filled: with 20 bytes reserved and 12 read, 8 are
        // chopped; after a failed read all 20 are.
        readBuffer.chop(pending - qMax<qint64>(n, 0));
        if (n <= 0)
            return;
    }
    // Emitted after the inner block has released the lock, so other threads can use the port while
    // the connected slots run.
    emit q_ptr->readyRead();
}

// ---------------------------------------------------------------- public face

QextSerialPort::QextSerialPort(QueryMode mode, QObject* parent)
    : QIODevice(parent)
    , d_ptr(new QextSerialPortPrivate(this))
{
    d_ptr->port = QStringLiteral("/dev/ttyS0");
    d_ptr->queryMode = mode;
}

QextSerialPort::QextSerialPort(const QString& name, QueryMode mode, QObject* parent)
    : QIODevice(parent)
    , d_ptr(new QextSerialPortPrivate(this))
{
    d_ptr->port = name;
    d_ptr->queryMode = mode;
}

QextSerialPort::QextSerialPort(const PortSettings& settings, QueryMode mode, QObject* parent)
    : QextSerialPort(mode, parent)
{
    // Stored only; the port is not open yet, and open_sys applies the settings.
    d_ptr->setPortSettings(settings, false);
}

QextSerialPort::QextSerialPort(const QString& name, const PortSettings& settings, QueryMode mode, QObject* parent)
    : QextSerialPort(name, mode, parent)
{
    d_ptr->setPortSettings(settings, false);
}

QextSerialPort::QextSerialPort(IRfcommAccess* rfcomm, QueryMode mode, QObject* parent)
    : QextSerialPort(mode, parent)
{
    // The layer has to last until the port is closed, because close_sys calls it again to release
    // the terminal.
    d_ptr->rfcomm = rfcomm;
}

QextSerialPort::~QextSerialPort()
{
    // Has to come before the delete, since close() works with the lock, the descriptor and the
    // buffer in d_ptr.
    if (isOpen())
        close();
    delete d_ptr;
}

// This and the getters below return the stored value under the read lock; the device is not asked.
QString QextSerialPort::portName() const
{
    QReadLocker locker(&d_ptr->lock);
    return d_ptr->port;
}

QextSerialPort::QueryMode QextSerialPort::queryMode() const
{
    QReadLocker locker(&d_ptr->lock);
    return d_ptr->queryMode;
}

BaudRateType QextSerialPort::baudRate() const
{
    QReadLocker locker(&d_ptr->lock);
    return d_ptr->settings.BaudRate;
}

DataBitsType QextSerialPort::dataBits() const
{
    QReadLocker locker(&d_ptr->lock);
    return d_ptr->settings.DataBits;
}

ParityType QextSerialPort::parity() const
{
    QReadLocker locker(&d_ptr->lock);
    return d_ptr->settings.Parity;
}

StopBitsType QextSerialPort::stopBits() const
{
    QReadLocker locker(&d_ptr->lock);
    return d_ptr->settings.StopBits;
}

FlowType QextSerialPort::flowControl() const
{
    QReadLocker locker(&d_ptr->lock);
    return d_ptr->settings.FlowControl;
}

long QextSerialPort::timeout() const
{
    QReadLocker locker(&d_ptr->lock);
    return d_ptr->settings.Timeout_Millisec;
}

// The last code recorded by a failed open, read or write. A later success does not reset it, so it
// means something only after a call that reported failure.
unsigned long QextSerialPort::lastError() const
{
    QReadLocker locker(&d_ptr->lock);
    return d_ptr->lastErr;
}

int QextSerialPort::lastOpenError() const
{
    QReadLocker locker(&d_ptr->lock);
    return d_ptr->openError;
}

// Used by the next open; a port that is already open stays on its device.
void QextSerialPort::setPortName(const QString& name)
{
    QWriteLocker locker(&d_ptr->lock);
    d_ptr->port = name;
}

void QextSerialPort::setQueryMode(QueryMode mode)
{
    QWriteLocker locker(&d_ptr->lock);
    d_ptr->queryMode = mode;
}

// An unchanged value is skipped here and in the setters below, which matters on an open port:
// applying settings again would discard input that is still unread.
void QextSerialPort::setBaudRate(BaudRateType rate)
{
    QWriteLocker locker(&d_ptr->lock);
    if (d_ptr->settings.BaudRate != rate)
        d_ptr->setBaudRate(rate, true);
}

void QextSerialPort::setDataBits(DataBitsType bits)
{
    QWriteLocker locker(&d_ptr->lock);
    if (d_ptr->settings.DataBits != bits)
        d_ptr->setDataBits(bits, true);
}

void QextSerialPort::setParity(ParityType parity)
{
    QWriteLocker locker(&d_ptr->lock);
    if (d_ptr->settings.Parity != parity)
        d_ptr->setParity(parity, true);
}

void QextSerialPort::setStopBits(StopBitsType bits)
{
    QWriteLocker locker(&d_ptr->lock);
    if (d_ptr->settings.StopBits != bits)
        d_ptr->setStopBits(bits, true);
}

void QextSerialPort::setFlowControl(FlowType flow)
{
    QWriteLocker locker(&d_ptr->lock);
    if (d_ptr->settings.FlowControl != flow)
        d_ptr->setFlowControl(flow, true);
}

void QextSerialPort::setTimeout(long millisec)
{
    QWriteLocker locker(&d_ptr->lock);
    if (d_ptr->settings.Timeout_Millisec != millisec)
        d_ptr->setTimeout(millisec, true);
}

// Returns whether the port is open afterwards, so calling it on an open port gives true and
// changes nothing, not even the mode.
bool QextSerialPort::open(OpenMode mode)
{
    QWriteLocker locker(&d_ptr->lock);
    if (mode != NotOpen && !isOpen())
        d_ptr->open_sys(mode);
    return isOpen();
}

bool QextSerialPort::isSequential() const
{
    return true;
}

// The QIODevice part closes first and emits aboutToClose while the descriptor still works; the
// recursive lock lets a slot in this thread call the port again. The buffer is emptied last, so no
// old bytes turn up after the next open.
void QextSerialPort::close()
{
    QWriteLocker locker(&d_ptr->lock);
    if (!isOpen())
        return;
    QIODevice::close();
    d_ptr->close_sys();
    d_ptr->readBuffer.clear();
}

// Keeps the write lock while the output drains, so other threads' calls on the port wait that
// long.
void QextSerialPort::flush()
{
    QWriteLocker locker(&d_ptr->lock);
    if (isOpen())
        d_ptr->flush_sys();
}

// Adds up the kernel's queue, the receive buffer and QIODevice's own bytes; 5 pending and 3
// buffered give 8. The lock spans the sum so that _q_canRead cannot move bytes from one to the
// other midway. Gives 0 on a closed port and -1 if the query fails.
qint64 QextSerialPort::bytesAvailable() const
{
    QWriteLocker locker(&d_ptr->lock);
    if (!isOpen())
        return 0;
    const qint64 pending = d_ptr->bytesAvailable_sys();
    if (pending == -1)
        return -1;
    return pending + d_ptr->readBuffer.size() + QIODevice::bytesAvailable();
}

// Looks at buffered bytes only; a line still waiting in the kernel is not seen.
bool QextSerialPort::canReadLine() const
{
    QReadLocker locker(&d_ptr->lock);
    return QIODevice::canReadLine() || d_ptr->readBuffer.containsLineFeed();
}

bool QextSerialPort::waitForReadyRead(int msecs)
{
    int fd;
    {
        QReadLocker locker(&d_ptr->lock);
        // Bytes already buffered would not make the descriptor readable, so they are answered at
        // once with true. A closed port gives false.
        if (!isOpen() || !d_ptr->readBuffer.isEmpty())
            return isOpen();
        fd = d_ptr->fd;
    }
    pollfd p = {fd, POLLIN, 0};
    int n;
    // A signal restarts the wait with the full msecs. A negative msecs waits without limit.
    do {
        n = poll(&p, 1, msecs);
    } while (n == -1 && errno == EINTR);
    return n > 0;
}

// Reads what is there now without waiting for more. A closed port, an idle line and a failed query
// all give an empty array.
QByteArray QextSerialPort::readAll()
{
    const qint64 n = bytesAvailable();
    if (n > 0)
        return read(n);
    return QByteArray();
}

// 0 also stands for a closed port.
unsigned long QextSerialPort::lineStatus()
{
    QWriteLocker locker(&d_ptr->lock);
    return isOpen() ? d_ptr->lineStatus_sys() : 0;
}

void QextSerialPort::setDtr(bool set)
{
    QWriteLocker locker(&d_ptr->lock);
    if (isOpen())
        d_ptr->setDtr_sys(set);
}

void QextSerialPort::setRts(bool set)
{
    QWriteLocker locker(&d_ptr->lock);
    if (isOpen())
        d_ptr->setRts_sys(set);
}

// Describes lastErr, not the system's errno; for the cause of a failed open, lastOpenError() is
// more exact.
QString QextSerialPort::errorString()
{
    QReadLocker locker(&d_ptr->lock);
    switch (d_ptr->lastErr) {
    case E_NO_ERROR:
        return QStringLiteral("No Error has occurred");
    case E_INVALID_FD:
        return QStringLiteral("Invalid file descriptor (port was not opened correctly)");
    case E_NO_MEMORY:
        return QStringLiteral("Unable to allocate memory tables (POSIX)");
    case E_CAUGHT_NON_BLOCKED_SIGNAL:
        return QStringLiteral("Caught a non-blocked signal (POSIX)");
    case E_PORT_TIMEOUT:
        return QStringLiteral("Operation timed out (POSIX)");
    case E_INVALID_DEVICE:
        return QStringLiteral("The file opened by the port is not a valid device");
    case E_BREAK_CONDITION:
        return QStringLiteral("The port detected a break condition");
    case E_FRAMING_ERROR:
        return QStringLiteral("The port detected a framing error (usually caused by incorrect baud rate settings)");
    case E_IO_ERROR:
        return QStringLiteral("There was an I/O error while communicating with the port");
    case E_BUFFER_OVERRUN:
        return QStringLiteral("Character buffer overrun");
    case E_RECEIVE_OVERFLOW:
        return QStringLiteral("Receive buffer overflow");
    case E_RECEIVE_PARITY_ERROR:
        return QStringLiteral("The port detected a parity error in the received data");
    case E_TRANSMIT_OVERFLOW:
        return QStringLiteral("Transmit buffer overflow");
    case E_READ_FAILED:
        return QStringLiteral("General read operation failure");
    case E_WRITE_FAILED:
        return QStringLiteral("General write operation failure");
    case E_FILE_NOT_FOUND:
        return QStringLiteral("The %1 file doesn't exists").arg(d_ptr->port);
    case E_PERMISSION_DENIED:
        return QStringLiteral("Permission denied");
    case E_AGAIN:
        return QStringLiteral("Device is already locked");
    default:
        return QStringLiteral("Unknown error: %1").arg(d_ptr->lastErr);
    }
}

// Called by QIODevice's read functions. The buffered bytes are older than those in the kernel, so
// they must go out first to keep the order.
qint64 QextSerialPort::readData(char* data, qint64 maxSize)
{
    QWriteLocker locker(&d_ptr->lock);
    if (d_ptr->fd == -1)
        return -1;
    const qint64 fromBuffer = d_ptr->readBuffer.take(data, maxSize);
    if (fromBuffer == maxSize)
        return fromBuffer;
    // Fills the remainder behind the buffered bytes: with 10 wanted and 4 buffered, up to 6 are
    // read to data + 4, and if 3 come the result is 7.
    const qint64 n = d_ptr->readData_sys(data + fromBuffer, maxSize - fromBuffer);
    if (n < 0) // bytes already taken from the buffer are handed over, not lost
        return fromBuffer > 0 ? fromBuffer : -1;
    return fromBuffer + n;
}

// Called by QIODevice's write functions; the write lock keeps the writes of two threads from
// running at the same time.
qint64 QextSerialPort::writeData(const char* data, qint64 maxSize)
{
    QWriteLocker locker(&d_ptr->lock);
    if (d_ptr->fd == -1)
        return -1;
    return d_ptr->writeData_sys(data, maxSize);
}

// ---------------------------------------------------------------- the design's names: forwards only

void QextSerialPort::_q_canRead()
{
    // Connected by its name as text in open_sys, so a rename here would show only when the
    // connection fails at run time.
    d_ptr->_q_canRead();
}
