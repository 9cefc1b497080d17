#pragma once

// The Bluetooth service as the Bluetooth access meets it, for tests on a
// machine without one: a private dbus-daemon standing in for the system bus
// (reached through DBUS_SYSTEM_BUS_ADDRESS), and on it a stand-in of the BlueZ 4
// service "org.bluez" with the adapters and paired devices a test gives it.
// The stand-in is a peer of its own on the bus: its own connection, answering
// on its own thread, so a caller blocked in a call on any thread is answered.

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QVariantMap>

#include <memory>

// A dbus-daemon of the test's own, listening in a temporary folder.
class PrivateBus
{
public:
    PrivateBus() = default;
    ~PrivateBus() { Stop(); }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // Starts the daemon; empty on success, else why it did not start.
    QString Start()
    {
        if (!m_dir.isValid())
            return QStringLiteral("no temporary folder");
        const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return QStringLiteral("cannot write %1").arg(config);
        // Anyone of this machine may own any name and call anyone: the bus is
        // the test's alone.
        file.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                   " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                   "<busconfig>\n"
                   "  <listen>unix:path="
            + QFile::encodeName(m_dir.filePath(QStringLiteral("system_bus_socket")))
            + "</listen>\n"
              "  <auth>EXTERNAL</auth>\n"
              "  <policy context=\"default\">\n"
              "    <allow user=\"*\"/>\n"
              "    <allow own=\"*\"/>\n"
              "    <allow send_destination=\"*\"/>\n"
              "    <allow receive_sender=\"*\"/>\n"
              "  </policy>\n"
              "</busconfig>\n");
        file.close();
        m_daemon.setProgram(QStringLiteral("dbus-daemon"));
        m_daemon.setArguments({QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
            QStringLiteral("--print-address=1")});
        m_daemon.start();
        if (!m_daemon.waitForStarted(10000))
            return QStringLiteral("dbus-daemon does not start: %1").arg(m_daemon.errorString());
        while (!m_daemon.canReadLine())
            if (!m_daemon.waitForReadyRead(10000))
                return QStringLiteral("dbus-daemon gave no address");
        m_address = m_daemon.readLine().trimmed();
        return m_address.isEmpty() ? QStringLiteral("dbus-daemon gave an empty address") : QString();
    }

    void Stop()
    {
        if (m_daemon.state() == QProcess::NotRunning)
            return;
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(5000)) {
            m_daemon.kill();
            m_daemon.waitForFinished(5000);
        }
    }

    QByteArray Address() const { return m_address; }

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QByteArray m_address;
};

// One paired device of an adapter.
struct StandInDevice {
    QString alias;
    QString address;
    bool answers = true; // false: its GetProperties call fails
};

struct StandInAdapter {
    QString path;
    QList<StandInDevice> devices;
};

class BluezStandIn
{
public:
    static QString AdapterPath(int index) { return QStringLiteral("/org/bluez/4242/hci%1").arg(index); }
    static QString DevicePath(const QString& adapterPath, const QString& address)
    {
        return adapterPath + QStringLiteral("/dev_") + QString(address).replace(QLatin1Char(':'), QLatin1Char('_'));
    }

    // Joins the bus at address and takes the service's name.
    explicit BluezStandIn(const QByteArray& busAddress)
        : m_connection(QDBusConnection::connectToBus(QString::fromLatin1(busAddress), ConnectionName()))
    {
        m_peer.reset(new Peer(*this));
        m_connection.registerVirtualObject(QStringLiteral("/"), m_peer.get(), QDBusConnection::SubPath);
        m_peer->moveToThread(&m_thread);
        m_thread.start();
        SetServicePresent(true);
    }
    ~BluezStandIn()
    {
        m_connection.unregisterObject(QStringLiteral("/"), QDBusConnection::UnregisterTree);
        m_connection.unregisterService(QStringLiteral("org.bluez"));
        m_thread.quit();
        m_thread.wait();
        m_peer.reset();
        QDBusConnection::disconnectFromBus(ConnectionName());
    }
    BluezStandIn(const BluezStandIn&) = delete;
    BluezStandIn& operator=(const BluezStandIn&) = delete;

    bool IsConnected() const { return m_connection.isConnected(); }

    // The service owns its name on the bus, or is gone.
    bool SetServicePresent(bool present)
    {
        return present ? m_connection.registerService(QStringLiteral("org.bluez"))
                       : m_connection.unregisterService(QStringLiteral("org.bluez"));
    }

    // The adapters, the first of them the default one; none: "no adapter".
    void SetAdapters(const QList<StandInAdapter>& adapters)
    {
        QMutexLocker lock(&m_mutex);
        m_adapters = adapters;
    }
    // One adapter with these devices, in this order.
    void SetPairedDevices(const QList<StandInDevice>& devices)
    {
        SetAdapters({StandInAdapter {AdapterPath(0), devices}});
    }

    // The calls answered so far, "interface.method path", oldest first.
    QStringList Calls() const
    {
        QMutexLocker lock(&m_mutex);
        return m_calls;
    }
    void ClearCalls()
    {
        QMutexLocker lock(&m_mutex);
        m_calls.clear();
    }

private:
    class Peer : public QDBusVirtualObject
    {
    public:
        explicit Peer(BluezStandIn& owner)
            : m_owner(owner)
        { }
        bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
        {
            if (message.type() != QDBusMessage::MethodCallMessage)
                return false;
            connection.send(m_owner.Answer(message));
            return true;
        }
        QString introspect(const QString&) const override { return QString(); }

    private:
        BluezStandIn& m_owner;
    };

    static QString ConnectionName() { return QStringLiteral("velmo-bluez-stand-in"); }

    QDBusMessage Answer(const QDBusMessage& call)
    {
        QMutexLocker lock(&m_mutex);
        const QString what = call.interface() + QLatin1Char('.') + call.member();
        m_calls.append(what + QLatin1Char(' ') + call.path());

        if (what == QLatin1String("org.bluez.Manager.DefaultAdapter") && call.path() == QLatin1String("/")) {
            if (m_adapters.isEmpty())
                return call.createErrorReply(
                    QStringLiteral("org.bluez.Error.NoSuchAdapter"), QStringLiteral("No such adapter"));
            return call.createReply(QVariant::fromValue(QDBusObjectPath(m_adapters.first().path)));
        }
        for (const StandInAdapter& adapter : qAsConst(m_adapters)) {
            if (what == QLatin1String("org.bluez.Adapter.ListDevices") && call.path() == adapter.path) {
                QList<QDBusObjectPath> paths;
                for (const StandInDevice& device : adapter.devices)
                    paths.append(QDBusObjectPath(DevicePath(adapter.path, device.address)));
                return call.createReply(QVariant::fromValue(paths));
            }
            for (const StandInDevice& device : adapter.devices) {
                if (what != QLatin1String("org.bluez.Device.GetProperties")
                    || call.path() != DevicePath(adapter.path, device.address))
                    continue;
                if (!device.answers)
                    return call.createErrorReply(QStringLiteral("org.bluez.Error.Failed"), QStringLiteral("Not ready"));
                QVariantMap properties;
                properties.insert(QStringLiteral("Address"), device.address);
                properties.insert(QStringLiteral("Name"), device.alias);
                properties.insert(QStringLiteral("Alias"), device.alias);
                properties.insert(QStringLiteral("Paired"), true);
                properties.insert(QStringLiteral("Trusted"), false);
                properties.insert(QStringLiteral("Connected"), false);
                properties.insert(QStringLiteral("Class"), 0x1f00u);
                return call.createReply(QVariant::fromValue(properties));
            }
        }
        return call.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
            QStringLiteral("No %1 on %2").arg(what, call.path()));
    }

    QDBusConnection m_connection;
    QThread m_thread;
    std::unique_ptr<Peer> m_peer;
    mutable QMutex m_mutex;
    QList<StandInAdapter> m_adapters;
    QStringList m_calls;
};
