#pragma once

// The kernel's RFCOMM calls in tests, on a machine without Bluetooth: every
// request is recorded, sockets are real descriptors (of /dev/null) so that a
// leak shows, connects and terminal requests answer as the test scripts them,
// and the terminal device the create request makes (/dev/rfcommN) opens a
// pseudo-terminal the test names, on which the logger simulator runs.

#include "loggers/bluetooth/RfcommSystem.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QWaitCondition>

#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

class RfcommKernelDouble : public IRfcommSystem
{
public:
    struct Request {
        explicit Request(const QString& c = QString(), int fd = -1, int t = 0)
            : call(c)
            , descriptor(fd)
            , type(t)
        { }
        QString call; // "socket", "bind", "connect", "shutdown", "getsockname", "create", "release", "open", "close"
        int descriptor = -1; // the socket or descriptor the call was on (or made)
        int type = 0; // socket: SOCK_RAW or SOCK_STREAM; open: the flags
        QString address; // bind, connect: the address; create, release: the destination
        int channel = -1;
        rfcomm_dev_req request {}; // create, release
        QByteArray path; // open
        int result = 0;
    };

    // --- What the kernel answers (set before the calls)
    int rawSocketError = 0; // errno of a failing control socket, 0 to succeed
    int streamSocketError = 0;
    int bindError = 0;
    // errno of the connect attempts in order (0 connects); past the list, connectDefault.
    QList<int> connectScript;
    int connectDefault = 0;
    // A connect waits until its socket is shut down, as one to an absent device
    // waits for the page timeout.
    bool connectHangs = false;
    int createError = 0;
    // errno of the terminal opens in order (0 opens); past the list, they open.
    QList<int> openScript;
    // What /dev/rfcommN opens once the device exists.
    QString terminal;

    ~RfcommKernelDouble()
    {
        for (int fd : qAsConst(m_open))
            ::close(fd);
    }

    int Socket(int type) override
    {
        QMutexLocker lock(&m_mutex);
        const int error = type == SOCK_RAW ? rawSocketError : streamSocketError;
        const int fd = error ? -1 : ::open("/dev/null", O_RDWR | O_CLOEXEC);
        if (fd >= 0)
            m_open.insert(fd);
        Record(lock, Request(QStringLiteral("socket"), fd, type), fd, error);
        return fd;
    }

    int Bind(int socket, const sockaddr_rc& local) override
    {
        QMutexLocker lock(&m_mutex);
        Request r(QStringLiteral("bind"), socket);
        r.address = Address(local.rc_bdaddr);
        r.channel = local.rc_channel;
        int error = m_open.contains(socket) ? bindError : EBADF;
        if (!error)
            m_bound.insert(socket);
        return Record(lock, r, error ? -1 : 0, error);
    }

    int Connect(int socket, const sockaddr_rc& remote) override
    {
        QMutexLocker lock(&m_mutex);
        Request r(QStringLiteral("connect"), socket);
        r.address = Address(remote.rc_bdaddr);
        r.channel = remote.rc_channel;
        const int attempt = m_connectsBegun++;
        m_changed.wakeAll();
        int error = attempt < connectScript.size() ? connectScript.at(attempt) : connectDefault;
        if (!m_open.contains(socket) || !m_bound.contains(socket))
            error = EBADFD;
        else if (connectHangs) {
            while (!m_shutDown.contains(socket))
                m_changed.wait(&m_mutex);
        }
        if (m_shutDown.contains(socket))
            error = ECONNABORTED;
        // A connection in progress has completed by the time its socket is writable.
        if (!error || error == EINPROGRESS)
            m_connected.insert(socket);
        return Record(lock, r, error ? -1 : 0, error);
    }

    int ShutdownSocket(int socket) override
    {
        QMutexLocker lock(&m_mutex);
        const int error = m_open.contains(socket) ? 0 : EBADF;
        if (!error)
            m_shutDown.insert(socket);
        m_changed.wakeAll();
        return Record(lock, Request(QStringLiteral("shutdown"), socket), error ? -1 : 0, error);
    }

    int GetSockName(int socket, sockaddr_rc& local) override
    {
        QMutexLocker lock(&m_mutex);
        const int error = m_open.contains(socket) ? 0 : EBADF;
        if (!error) {
            local = {};
            local.rc_family = AF_BLUETOOTH;
            str2ba(LocalAdapter, &local.rc_bdaddr);
        }
        return Record(lock, Request(QStringLiteral("getsockname"), socket), error ? -1 : 0, error);
    }

    int CreateDevice(int socket, const rfcomm_dev_req& request) override
    {
        QMutexLocker lock(&m_mutex);
        Request r(QStringLiteral("create"), socket);
        r.request = request;
        r.address = Address(request.dst);
        r.channel = request.channel;
        int error = !m_connected.contains(socket) ? ENOTCONN : createError;
        const int device = request.dev_id < 0 ? 0 : request.dev_id;
        if (!error && m_devices.contains(device))
            error = EADDRINUSE;
        if (!error)
            m_devices.insert(device);
        return Record(lock, r, error ? -1 : device, error);
    }

    int ReleaseDevice(int controlSocket, const rfcomm_dev_req& request) override
    {
        QMutexLocker lock(&m_mutex);
        Request r(QStringLiteral("release"), controlSocket);
        r.request = request;
        int error = !m_open.contains(controlSocket) ? EBADF : (m_devices.remove(request.dev_id) ? 0 : ENODEV);
        return Record(lock, r, error ? -1 : 0, error);
    }

    int OpenTerminal(const char* path, int flags) override
    {
        QMutexLocker lock(&m_mutex);
        Request r(QStringLiteral("open"), -1, flags);
        r.path = path;
        const int attempt = Count(QStringLiteral("open"));
        int error = attempt < openScript.size() ? openScript.at(attempt) : 0;
        int fd = -1;
        if (!error) {
            const QByteArray name(path);
            const bool exists = name.startsWith("/dev/rfcomm") && m_devices.contains(name.mid(11).toInt());
            fd = exists ? ::open(terminal.toLocal8Bit().constData(), flags) : -1;
            error = fd < 0 ? (exists ? errno : ENOENT) : 0;
        }
        r.descriptor = fd;
        return Record(lock, r, fd, error);
    }

    int Close(int descriptor) override
    {
        QMutexLocker lock(&m_mutex);
        // Terminal descriptors belong to the serial port, which closes them itself.
        const bool ours = m_open.remove(descriptor);
        m_bound.remove(descriptor);
        m_connected.remove(descriptor);
        m_shutDown.remove(descriptor);
        const int result = ours ? ::close(descriptor) : -1;
        return Record(lock, Request(QStringLiteral("close"), descriptor), result, ours ? 0 : EBADF);
    }

    // --- Observing
    QList<Request> Requests(const QString& call = QString()) const
    {
        QMutexLocker lock(&m_mutex);
        QList<Request> out;
        for (const Request& r : m_requests)
            if (call.isEmpty() || r.call == call)
                out.append(r);
        return out;
    }
    QStringList Calls() const
    {
        QMutexLocker lock(&m_mutex);
        QStringList out;
        for (const Request& r : m_requests)
            out.append(r.call);
        return out;
    }
    int CountOf(const QString& call) const { return Requests(call).size(); }
    // Sockets made and not closed yet.
    int OpenSockets() const
    {
        QMutexLocker lock(&m_mutex);
        return m_open.size();
    }
    bool DeviceExists(int device) const
    {
        QMutexLocker lock(&m_mutex);
        return m_devices.contains(device);
    }
    void ClearRequests()
    {
        QMutexLocker lock(&m_mutex);
        m_requests.clear();
    }
    // Waits until count connects have begun in all (one may still be waiting).
    bool WaitForConnects(int count, int timeoutMs)
    {
        QMutexLocker lock(&m_mutex);
        while (m_connectsBegun < count)
            if (!m_changed.wait(&m_mutex, ulong(timeoutMs)))
                return false;
        return true;
    }
    // Waits until a call of this kind has been made count times in all.
    bool WaitForCalls(const QString& call, int count, int timeoutMs)
    {
        QMutexLocker lock(&m_mutex);
        while (Count(call) < count)
            if (!m_changed.wait(&m_mutex, ulong(timeoutMs)))
                return false;
        return true;
    }

    static constexpr const char* LocalAdapter = "AA:BB:CC:DD:EE:01";

    static QString Address(const bdaddr_t& address)
    {
        char text[18] = {};
        ba2str(&address, text);
        return QString::fromLatin1(text);
    }

private:
    int Count(const QString& call) const
    {
        int n = 0;
        for (const Request& r : m_requests)
            n += r.call == call;
        return n;
    }
    // Records the call and answers it: errno is set last, after the unlock.
    int Record(QMutexLocker& lock, Request request, int result, int error)
    {
        request.result = result;
        m_requests.append(request);
        m_changed.wakeAll();
        lock.unlock();
        errno = error;
        return result;
    }

    mutable QMutex m_mutex;
    QWaitCondition m_changed;
    QList<Request> m_requests;
    QSet<int> m_open;
    QSet<int> m_bound;
    QSet<int> m_connected;
    QSet<int> m_shutDown;
    QSet<int> m_devices;
    int m_connectsBegun = 0;
};
