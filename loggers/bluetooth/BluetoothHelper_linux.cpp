#include "loggers/bluetooth/BluetoothHelper_linux.h"

#include "loggers/bluetooth/BluetoothLog.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QtConcurrent>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>

const char* const CBluetoothHelper_linux::LoggerFamilyName = "Sondrel";

namespace {

void diagnostic(const QString& text)
{
    qCDebug(lcBluetooth, "%s", qPrintable(text));
}

QString ErrorText(int error)
{
    return qt_error_string(error);
}

bool OnGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

bool Listed(const QList<RemoteDeviceProperties>& loggers, const QString& address)
{
    for (const RemoteDeviceProperties& logger : loggers)
        if (logger.address.compare(address, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

CBluetoothHelper_linux::CBluetoothHelper_linux(QObject* parent)
    : CBluetoothHelper(parent)
    , m_system(nullptr)
    , m_ownSystem(new CKernelRfcomm)
{
    m_system = m_ownSystem.get();
    m_setupThread.setMaxThreadCount(1);
    m_watch = new CBluezWatch(QLatin1String(LoggerFamilyName), this);
    connect(m_watch, &CBluezWatch::ViewChanged, this, &CBluetoothHelper_linux::OnServiceViewChanged);
}

CBluetoothHelper_linux::CBluetoothHelper_linux(IRfcommSystem& system, QObject* parent)
    : CBluetoothHelper(parent)
    , m_system(&system)
{
    m_setupThread.setMaxThreadCount(1);
    m_watch = new CBluezWatch(QLatin1String(LoggerFamilyName), this);
    connect(m_watch, &CBluezWatch::ViewChanged, this, &CBluetoothHelper_linux::OnServiceViewChanged);
}

CBluetoothHelper_linux::~CBluetoothHelper_linux()
{
    Shutdown();
    m_setupThread.waitForDone();
    // A terminal device left behind would keep the link to the logger up.
    release();
    CloseControlSocket();
}

void CBluetoothHelper_linux::SetTimings(const CBluetoothTimings& timings)
{
    m_timings = timings;
}

QList<RemoteDeviceProperties> CBluetoothHelper_linux::PairedDevices() const
{
    QMutexLocker lock(&m_mutex);
    return m_paired;
}

int CBluetoothHelper_linux::DeviceNumber() const
{
    QMutexLocker lock(&m_mutex);
    return m_deviceNumber;
}

QString CBluetoothHelper_linux::TerminalPath() const
{
    // A failed creation leaves a negative number; the next set-up asks for 0.
    return QStringLiteral("/dev/rfcomm%1").arg(qMax(0, DeviceNumber()));
}

bool CBluetoothHelper_linux::IsConnected2Serial()
{
    QMutexLocker lock(&m_mutex);
    return m_connected;
}

// ---------------------------------------------------------------- set-up

bool CBluetoothHelper_linux::init()
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_connected || m_terminalOpen)
            return true;
    }
    if (m_waits.ShuttingDown())
        return false;
    if (!OnGuiThread())
        return SetUp();
    // The connect attempts block for up to half a minute and more: they run on
    // the set-up thread while the GUI thread goes on handling events.
    QFutureWatcher<bool> watcher;
    QEventLoop loop;
    connect(&watcher, &QFutureWatcher<bool>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run(&m_setupThread, [this] { return SetUp(); }));
    if (!watcher.isFinished())
        loop.exec();
    return watcher.result();
}

bool CBluetoothHelper_linux::SetUp()
{
    QMutexLocker setup(&m_setupMutex);
    {
        QMutexLocker lock(&m_mutex);
        if (m_connected || m_terminalOpen)
            return true;
    }
    if (m_waits.ShuttingDown() || !pairedRemoteDevices())
        return IsConnected2Serial();

    // A connection still in progress from an earlier set-up is given up.
    EndPendingConnection();
    CloseControlSocket();
    const int control = m_system->Socket(SOCK_RAW);
    if (control < 0)
        diagnostic(QStringLiteral("Can't open RFCOMM control socket"));
    {
        QMutexLocker lock(&m_mutex);
        m_connected = false;
        m_controlSocket = control;
        m_deviceNumber = 0;
        std::memset(&m_localAdapter, 0, sizeof m_localAdapter);
    }
    createRFCOMM_dev();

    QMutexLocker lock(&m_mutex);
    // Without a terminal device, or a connection that may still bring one, the
    // control socket has nothing to release: it goes, so no set-up leaves one open.
    if (!m_connected && m_pendingSocket < 0 && m_controlSocket >= 0) {
        const int socket = m_controlSocket;
        m_controlSocket = -1;
        lock.unlock();
        CloseSocket(socket);
        return false;
    }
    return m_connected;
}

bool CBluetoothHelper_linux::pairedRemoteDevices()
{
    {
        QMutexLocker lock(&m_mutex);
        m_paired.clear();
    }
    // One blocking call with D-Bus's default timeout. Without a bus, or
    // without the service on it, the reply is an error.
    const BluetoothView view
        = ViewOfReply(QDBusConnection::systemBus().call(ManagedObjectsCall()), QLatin1String(LoggerFamilyName));
    NoteState(view.state);
    for (const RemoteDeviceProperties& device : view.loggers)
        diagnostic(QStringLiteral("Paired device name: (%1) , Address(%2)\n").arg(device.name, device.address));

    QMutexLocker lock(&m_mutex);
    m_paired = view.loggers;
    return !m_paired.isEmpty();
}

void CBluetoothHelper_linux::NoteState(BluetoothState state)
{
    {
        QMutexLocker lock(&m_mutex);
        if (state == m_notedState)
            return;
        m_notedState = state;
    }
    switch (state) {
    case BluetoothState::ServiceMissing:
        qCInfo(lcBluetooth, "Bluetooth service is not running");
        break;
    case BluetoothState::NoAdapter:
        qCInfo(lcBluetooth, "Insert Bluetooth adapter");
        break;
    case BluetoothState::AdapterOff:
        qCInfo(lcBluetooth, "Bluetooth adapter is powered off");
        break;
    case BluetoothState::NoPairedLogger:
        qCInfo(lcBluetooth, "No paired logger");
        break;
    case BluetoothState::Unknown:
    case BluetoothState::LoggersPaired:
        break;
    }
}

// ---------------------------------------------------------------- the service's watch

void CBluetoothHelper_linux::WatchService()
{
    OnOwnThread([this] { m_watch->Start(); });
}

void CBluetoothHelper_linux::AnnouncePairedLoggers(QextSerialEnumerator& enumerator)
{
    connect(this, &CBluetoothHelper_linux::PairedLoggerArrived, &enumerator, &QextSerialEnumerator::deviceDiscovered,
        Qt::UniqueConnection);
    connect(this, &CBluetoothHelper_linux::PairedLoggerLeft, &enumerator, &QextSerialEnumerator::deviceRemoved,
        Qt::UniqueConnection);
    WatchService();
}

QextPortInfo CBluetoothHelper_linux::PortOf(const RemoteDeviceProperties& logger) const
{
    // The Bluetooth enumerator's name, by which the hot-plug manager and the
    // detection know a Bluetooth port; the port is the terminal the set-up makes.
    QextPortInfo port;
    port.portName = TerminalPath();
    port.physName = port.portName;
    port.friendName = logger.name;
    port.enumName = QStringLiteral("BTHENUM");
    return port;
}

void CBluetoothHelper_linux::OnServiceViewChanged(const BluetoothView& previous, const BluetoothView& current)
{
    emit ServiceViewChanged();
    // The first answer holds what the start-up detection finds by itself. A
    // service that went away leaves the kernel's RFCOMM links as they are.
    if (previous.state == BluetoothState::Unknown || current.state == BluetoothState::ServiceMissing)
        return;
    for (const RemoteDeviceProperties& logger : current.loggers)
        if (!Listed(previous.loggers, logger.address))
            emit PairedLoggerArrived(PortOf(logger));

    QString connectedTo;
    {
        QMutexLocker lock(&m_mutex);
        if (m_connected) {
            char address[18] = {};
            ba2str(&m_remote.rc_bdaddr, address);
            connectedTo = QString::fromLatin1(address);
        }
    }
    for (const RemoteDeviceProperties& logger : previous.loggers)
        if (!Listed(current.loggers, logger.address) && logger.address.compare(connectedTo, Qt::CaseInsensitive) == 0)
            emit PairedLoggerLeft(PortOf(logger));
}

void CBluetoothHelper_linux::createRFCOMM_dev()
{
    QList<RemoteDeviceProperties> paired;
    bool connected = false;
    {
        QMutexLocker lock(&m_mutex);
        paired = m_paired;
        connected = m_connected;
    }
    if (paired.isEmpty() || connected) {
        diagnostic(QStringLiteral("bluetooth_linux not initialized\n"));
        return;
    }
    EndPendingConnection();

    sockaddr_rc local {};
    sockaddr_rc remote {};
    local.rc_family = AF_BLUETOOTH;
    local.rc_channel = 0;
    remote.rc_family = AF_BLUETOOTH;
    {
        QMutexLocker lock(&m_mutex);
        m_connected = false;
        bacpy(&local.rc_bdaddr, &m_localAdapter);
        m_local = local;
        m_remote = remote;
    }

    // Bound to any local adapter; a socket that does not bind is closed and a
    // fresh one tried for the next device.
    int sk = -1;
    RemoteDeviceProperties device;
    for (const RemoteDeviceProperties& entry : qAsConst(paired)) {
        sk = m_system->Socket(SOCK_STREAM);
        if (sk < 0)
            return;
        str2ba(entry.address.toLatin1().constData(), &remote.rc_bdaddr);
        remote.rc_channel = LoggerChannel;
        if (m_system->Bind(sk, local) == 0) {
            device = entry;
            break;
        }
        diagnostic(
            QStringLiteral("Can't bind RFCOMM socket to device: %1 error: %2").arg(entry.name, ErrorText(errno)));
        CloseSocket(sk);
        sk = -1;
    }
    if (sk < 0)
        return;
    {
        QMutexLocker lock(&m_mutex);
        m_remote = remote;
    }

    int result = 0;
    for (int counter = m_timings.connectAttempts - 1;; --counter) {
        {
            // Shutdown() may cut a connect under way through this socket.
            QMutexLocker lock(&m_mutex);
            if (m_waits.ShuttingDown()) {
                lock.unlock();
                CloseSocket(sk);
                return;
            }
            m_connectingSocket = sk;
        }
        const int connected = m_system->Connect(sk, remote);
        const int error = errno;
        {
            QMutexLocker lock(&m_mutex);
            m_connectingSocket = -1;
        }
        if (connected == 0) {
            result = counter + 1;
            break;
        }
        if (counter <= 0 || m_waits.ShuttingDown()) {
            result = 0;
            break;
        }
        diagnostic(QStringLiteral("attempt %1 to connect device %2 socket").arg(counter).arg(device.name));
        switch (error) {
        case EBUSY:
            diagnostic(QStringLiteral("Device is busy. attempt %1 to connect socket").arg(counter));
            m_waits.Pause(m_timings.busyPauseMs);
            break;
        case EINPROGRESS:
            // The connection completes later: the terminal device is created
            // when the socket becomes writable.
            diagnostic(QStringLiteral("EINPROGRESS"));
            WatchConnection(sk);
            return;
        case EHOSTDOWN:
        case EHOSTUNREACH:
            diagnostic(QStringLiteral("host is down"));
            Q_FALLTHROUGH();
        default:
            diagnostic(QStringLiteral("Can't connect RFCOMM socket to device: %1 error: %2")
                           .arg(device.name, ErrorText(error)));
            m_waits.WaitHere(m_timings.connectRetryMs);
            break;
        }
    }

    if (!m_waits.ShuttingDown()) {
        diagnostic(QStringLiteral("_try: %1").arg(result));
        // After attempts that all failed the socket is not connected, and the
        // terminal request fails and says so.
        Create_RFCOMM_TTY_device(sk);
    }
    CloseSocket(sk);
}

bool CBluetoothHelper_linux::Create_RFCOMM_TTY_device(int sk)
{
    diagnostic(QStringLiteral("Create_RFCOMM_TTY_device"));
    sockaddr_rc local {};
    if (m_system->GetSockName(sk, local) < 0) {
        diagnostic(QStringLiteral("Can't get RFCOMM socket name of device: %1").arg(ErrorText(errno)));
        return false;
    }
    rfcomm_dev_req request {};
    {
        QMutexLocker lock(&m_mutex);
        m_local = local;
        std::memset(&m_request, 0, sizeof m_request);
        m_request.dev_id = qint16(m_deviceNumber);
        // The device takes over the socket's data link and goes when the terminal hangs up.
        m_request.flags = (1U << RFCOMM_REUSE_DLC) | (1U << RFCOMM_RELEASE_ONHUP);
        bacpy(&m_request.src, &local.rc_bdaddr);
        bacpy(&m_request.dst, &m_remote.rc_bdaddr);
        m_request.channel = m_remote.rc_channel;
        request = m_request;
    }
    const int device = m_system->CreateDevice(sk, request);
    const int error = errno;
    QMutexLocker lock(&m_mutex);
    m_deviceNumber = device;
    if (device < 0) {
        lock.unlock();
        diagnostic(QStringLiteral("Can't create RFCOMM TTY device error: %1").arg(ErrorText(error)));
        return false;
    }
    m_connected = true;
    if (m_waits.ShuttingDown()) {
        // Too late for anyone to use it: the device goes again at once.
        lock.unlock();
        release();
        return false;
    }
    lock.unlock();
    char address[18] = {};
    ba2str(&request.dst, address);
    diagnostic(QStringLiteral("Connected %1 to %2 on channel %3\n")
                   .arg(QStringLiteral("/dev/rfcomm%1").arg(device), QString::fromLatin1(address))
                   .arg(int(request.channel)));
    return true;
}

void CBluetoothHelper_linux::Create_RFCOMM_TTY_device_slot(int sk)
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_pendingSocket != sk)
            return;
        m_pendingSocket = -1;
    }
    // The notifier is in its own signal here: it goes once this returns.
    if (m_connectNotifier) {
        m_connectNotifier->setEnabled(false);
        m_connectNotifier->deleteLater();
        m_connectNotifier = nullptr;
    }
    const bool created = Create_RFCOMM_TTY_device(sk);
    CloseSocket(sk);
    if (!created)
        CloseControlSocket();
}

void CBluetoothHelper_linux::WatchConnection(int sk)
{
    {
        QMutexLocker lock(&m_mutex);
        m_pendingSocket = sk;
    }
    OnOwnThread([this, sk] {
        {
            QMutexLocker lock(&m_mutex);
            if (m_pendingSocket != sk) // given up meanwhile
                return;
        }
        m_connectNotifier = new QSocketNotifier(sk, QSocketNotifier::Write, this);
        connect(m_connectNotifier, &QSocketNotifier::activated, this,
            &CBluetoothHelper_linux::Create_RFCOMM_TTY_device_slot);
        m_connectNotifier->setEnabled(true);
    });
}

void CBluetoothHelper_linux::EndPendingConnection()
{
    int socket = -1;
    {
        QMutexLocker lock(&m_mutex);
        socket = m_pendingSocket;
        m_pendingSocket = -1;
    }
    if (socket < 0)
        return;
    // No terminal device came of it: the control socket has nothing to release.
    CloseControlSocket();
    // The notifier must not outlive its socket's descriptor, and it can only be
    // disabled on its own thread: both go there.
    OnOwnThread([this, socket] {
        if (m_connectNotifier) {
            m_connectNotifier->setEnabled(false);
            delete m_connectNotifier;
            m_connectNotifier = nullptr;
        }
        CloseSocket(socket);
    });
}

void CBluetoothHelper_linux::OnOwnThread(std::function<void()> fn)
{
    if (QThread::currentThread() == thread())
        fn();
    else
        QMetaObject::invokeMethod(this, std::move(fn), Qt::QueuedConnection);
}

void CBluetoothHelper_linux::CloseSocket(int sk)
{
    if (sk >= 0 && m_system->Close(sk) < 0)
        diagnostic(QStringLiteral("Error closing socket: %1").arg(ErrorText(errno)));
}

void CBluetoothHelper_linux::CloseControlSocket()
{
    int socket = -1;
    {
        QMutexLocker lock(&m_mutex);
        socket = m_controlSocket;
        m_controlSocket = -1;
    }
    CloseSocket(socket);
}

// ---------------------------------------------------------------- the terminal

int CBluetoothHelper_linux::open_rfcomm_sys(const char* path)
{
    {
        QMutexLocker lock(&m_mutex);
        if (!m_connected) {
            m_terminal = -1;
            return -1;
        }
        if (m_terminalOpen) {
            // Each caller closes the descriptor it was handed: a second one gets
            // a descriptor of its own for the same terminal.
            return fcntl(m_terminal, F_DUPFD_CLOEXEC, 0);
        }
    }
    for (int attempt = 1;; ++attempt) {
        if (m_waits.ShuttingDown())
            return -1;
        const int fd = m_system->OpenTerminal(path, O_RDWR | O_NOCTTY | O_NONBLOCK);
        const int error = errno;
        if (fd >= 0) {
            QMutexLocker lock(&m_mutex);
            if (!m_connected) { // released meanwhile: the terminal is hung up
                lock.unlock();
                m_system->Close(fd);
                return -1;
            }
            m_terminal = fd;
            m_terminalOpen = true;
            return fd;
        }
        if (attempt >= m_timings.terminalOpenAttempts) {
            diagnostic(QStringLiteral("Can't open RFCOMM fd retires ended"));
            release();
            return -1;
        }
        diagnostic(QStringLiteral("Can't open RFCOMM fd device: %1").arg(ErrorText(error)));
        if (error == EIO || error == EACCES) {
            release();
            return -1;
        }
        m_waits.Pause(m_timings.terminalOpenRetryMs);
    }
}

int CBluetoothHelper_linux::OpenTerminal(const QByteArray& path)
{
    return open_rfcomm_sys(path.constData());
}

void CBluetoothHelper_linux::release()
{
    EndPendingConnection();
    QMutexLocker lock(&m_mutex);
    m_paired.clear();
    m_terminalOpen = false;
    // The serial port that was handed the terminal's descriptor closes it.
    m_terminal = -1;
    if (!m_connected)
        return;
    m_connected = false;
    std::memset(&m_request, 0, sizeof m_request);
    m_request.dev_id = qint16(m_deviceNumber);
    m_request.flags = 1U << RFCOMM_HANGUP_NOW;
    const rfcomm_dev_req request = m_request;
    const int control = m_controlSocket;
    m_controlSocket = -1;
    lock.unlock();
    if (control >= 0 && m_system->ReleaseDevice(control, request) < 0)
        diagnostic(QStringLiteral("Can't release RFCOMM TTY device error: %1").arg(ErrorText(errno)));
    CloseSocket(control);
}

// ---------------------------------------------------------------- waits and exit

void CBluetoothHelper_linux::Shutdown()
{
    m_waits.Shutdown();
    // A connect under way waits for the device's answer, which an absent
    // logger never gives: shutting the socket down ends it now. Under the lock,
    // so the set-up cannot close the descriptor (and the number be reused) first.
    QMutexLocker lock(&m_mutex);
    if (m_connectingSocket >= 0)
        m_system->ShutdownSocket(m_connectingSocket);
}
