#pragma once

// The Bluetooth service as the Bluetooth access meets it, for tests on a
// machine without one: a private dbus-daemon standing in for the system bus
// (reached through DBUS_SYSTEM_BUS_ADDRESS), and on it a stand-in of BlueZ 5's
// "org.bluez" with the adapters and devices a test gives it. It speaks the
// service's object manager: GetManagedObjects on "/" lists /org/bluez, the
// adapters (/org/bluez/hci0, org.bluez.Adapter1) and their devices
// (/org/bluez/hci0/dev_00_11_22_33_44_55, org.bluez.Device1) with the
// properties BlueZ gives them; pairing, removing a device and switching an
// adapter on or off while a program runs are sent as the service sends them
// (InterfacesAdded, InterfacesRemoved, PropertiesChanged).
// The stand-in is a peer of its own on the bus: its own connection, answering
// on its own thread, so a caller blocked in a call on any thread is answered.

#include <QByteArray>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QFile>
#include <QMutex>
#include <QPair>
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

// The serial port profile and two services a phone lists besides it.
inline QString SerialPortUuid()
{
    return QStringLiteral("00001101-0000-1000-8000-00805f9b34fb");
}
inline QString HandsFreeUuid()
{
    return QStringLiteral("0000111e-0000-1000-8000-00805f9b34fb");
}
inline QString AudioSinkUuid()
{
    return QStringLiteral("0000110b-0000-1000-8000-00805f9b34fb");
}

// One device an adapter knows.
struct StandInDevice {
    QString alias;
    QString address;
    bool paired = true; // false: only seen by a scan
    QStringList uuids = {SerialPortUuid()}; // the services it lists
};

struct StandInAdapter {
    int index = 0; // hci<index>
    QString address = QStringLiteral("00:1A:7D:DA:71:13");
    bool powered = true;
    QList<StandInDevice> devices;
};

// An object's interfaces with their properties, and the service's objects in
// the order it lists them (a QMap would sort them by path).
using StandInInterfaces = QMap<QString, QVariantMap>;
struct StandInObjects {
    QList<QPair<QString, StandInInterfaces>> objects;
};
Q_DECLARE_METATYPE(StandInInterfaces)
Q_DECLARE_METATYPE(StandInObjects)

inline QDBusArgument& operator<<(QDBusArgument& argument, const StandInObjects& objects)
{
    argument.beginMap(qMetaTypeId<QDBusObjectPath>(), qMetaTypeId<StandInInterfaces>());
    for (const auto& object : objects.objects) {
        argument.beginMapEntry();
        argument << QDBusObjectPath(object.first) << object.second;
        argument.endMapEntry();
    }
    argument.endMap();
    return argument;
}

inline const QDBusArgument& operator>>(const QDBusArgument& argument, StandInObjects& objects)
{
    argument.beginMap();
    while (!argument.atEnd()) {
        QDBusObjectPath path;
        StandInInterfaces interfaces;
        argument.beginMapEntry();
        argument >> path >> interfaces;
        argument.endMapEntry();
        objects.objects.append(qMakePair(path.path(), interfaces));
    }
    argument.endMap();
    return argument;
}

class BluezStandIn
{
public:
    static QString AdapterPath(int index) { return QStringLiteral("/org/bluez/hci%1").arg(index); }
    static QString DevicePath(const QString& adapterPath, const QString& address)
    {
        return adapterPath + QStringLiteral("/dev_") + QString(address).replace(QLatin1Char(':'), QLatin1Char('_'));
    }

    // Joins the bus at address and takes the service's name.
    explicit BluezStandIn(const QByteArray& busAddress)
        : m_connection(QDBusConnection::connectToBus(QString::fromLatin1(busAddress), ConnectionName()))
    {
        qDBusRegisterMetaType<StandInInterfaces>();
        qDBusRegisterMetaType<StandInObjects>();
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

    // The service owns its name on the bus (it started), or is gone (it stopped).
    bool SetServicePresent(bool present)
    {
        return present ? m_connection.registerService(QStringLiteral("org.bluez"))
                       : m_connection.unregisterService(QStringLiteral("org.bluez"));
    }

    // What the service knows, as it would at its start: nothing is sent.
    void SetAdapters(const QList<StandInAdapter>& adapters)
    {
        QMutexLocker lock(&m_mutex);
        m_adapters = adapters;
    }
    // One powered adapter, hci0, with these devices in this order.
    void SetPairedDevices(const QList<StandInDevice>& devices)
    {
        StandInAdapter adapter;
        adapter.devices = devices;
        SetAdapters({adapter});
    }

    // --- What happens while a program runs, sent as BlueZ sends it

    // A device found by a scan (InterfacesAdded, not paired yet), then paired
    // with it (PropertiesChanged: Paired).
    void PairDevice(int adapterIndex, StandInDevice device)
    {
        const bool pair = device.paired;
        device.paired = false;
        QString adapterPath;
        StandInInterfaces interfaces;
        {
            QMutexLocker lock(&m_mutex);
            StandInAdapter* adapter = Adapter(adapterIndex);
            if (!adapter)
                return;
            adapter->devices.append(device);
            adapterPath = AdapterPath(adapterIndex);
            interfaces = DeviceInterfaces(*adapter, device);
        }
        // A scan reports the signal strength too.
        interfaces[QStringLiteral("org.bluez.Device1")].insert(
            QStringLiteral("RSSI"), QVariant::fromValue(qint16(-58)));
        const QString path = DevicePath(adapterPath, device.address);
        Send(ObjectManagerSignal(QStringLiteral("InterfacesAdded"), path, QVariant::fromValue(interfaces)));
        if (!pair)
            return;
        {
            QMutexLocker lock(&m_mutex);
            Device(device.address)->paired = true;
        }
        Send(PropertiesChanged(path, QStringLiteral("org.bluez.Device1"),
            {{QStringLiteral("Paired"), true}, {QStringLiteral("Trusted"), true}}));
    }

    // The device removed from the service (RemoveDevice): its object goes.
    void RemoveDevice(const QString& address)
    {
        QString path;
        {
            QMutexLocker lock(&m_mutex);
            for (StandInAdapter& adapter : m_adapters)
                for (int i = 0; i < adapter.devices.size(); ++i)
                    if (adapter.devices[i].address == address) {
                        path = DevicePath(AdapterPath(adapter.index), address);
                        adapter.devices.removeAt(i);
                        break;
                    }
        }
        if (path.isEmpty())
            return;
        Send(ObjectManagerSignal(QStringLiteral("InterfacesRemoved"), path,
            QStringList {QStringLiteral("org.freedesktop.DBus.Properties"),
                QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("org.bluez.Device1")}));
    }

    // The adapter switched on or off (its Powered property, and a scan ends).
    void SetPowered(int adapterIndex, bool powered)
    {
        {
            QMutexLocker lock(&m_mutex);
            StandInAdapter* adapter = Adapter(adapterIndex);
            if (!adapter)
                return;
            adapter->powered = powered;
        }
        QVariantMap changed {{QStringLiteral("Powered"), powered}};
        if (!powered)
            changed.insert(QStringLiteral("Discovering"), false);
        Send(PropertiesChanged(AdapterPath(adapterIndex), QStringLiteral("org.bluez.Adapter1"), changed));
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

    // Caller holds m_mutex.
    StandInAdapter* Adapter(int index)
    {
        for (StandInAdapter& adapter : m_adapters)
            if (adapter.index == index)
                return &adapter;
        return nullptr;
    }
    StandInDevice* Device(const QString& address)
    {
        for (StandInAdapter& adapter : m_adapters)
            for (StandInDevice& device : adapter.devices)
                if (device.address == address)
                    return &device;
        return nullptr;
    }

    // Every object of the service also has these two, without properties.
    static StandInInterfaces Interfaces(const QString& name, const QVariantMap& properties)
    {
        return StandInInterfaces {{QStringLiteral("org.freedesktop.DBus.Introspectable"), QVariantMap()},
            {QStringLiteral("org.freedesktop.DBus.Properties"), QVariantMap()}, {name, properties}};
    }

    static StandInInterfaces AdapterInterfaces(const StandInAdapter& adapter)
    {
        return Interfaces(QStringLiteral("org.bluez.Adapter1"),
            {{QStringLiteral("Address"), adapter.address}, {QStringLiteral("AddressType"), QStringLiteral("public")},
                {QStringLiteral("Name"), QStringLiteral("lab-pc")}, {QStringLiteral("Alias"), QStringLiteral("lab-pc")},
                {QStringLiteral("Class"), QVariant::fromValue(quint32(0x6c010c))},
                {QStringLiteral("Powered"), adapter.powered}, {QStringLiteral("Discoverable"), false},
                {QStringLiteral("DiscoverableTimeout"), QVariant::fromValue(quint32(180))},
                {QStringLiteral("Pairable"), true},
                {QStringLiteral("PairableTimeout"), QVariant::fromValue(quint32(0))},
                {QStringLiteral("Discovering"), false},
                {QStringLiteral("UUIDs"),
                    QStringList {QStringLiteral("0000110e-0000-1000-8000-00805f9b34fb"), AudioSinkUuid()}},
                {QStringLiteral("Modalias"), QStringLiteral("usb:v1D6Bp0246d0542")},
                {QStringLiteral("Roles"), QStringList {QStringLiteral("central"), QStringLiteral("peripheral")}}});
    }

    static StandInInterfaces DeviceInterfaces(const StandInAdapter& adapter, const StandInDevice& device)
    {
        return Interfaces(QStringLiteral("org.bluez.Device1"),
            {{QStringLiteral("Address"), device.address}, {QStringLiteral("AddressType"), QStringLiteral("public")},
                {QStringLiteral("Name"), device.alias}, {QStringLiteral("Alias"), device.alias},
                {QStringLiteral("Class"), QVariant::fromValue(quint32(0x1f00))},
                {QStringLiteral("Paired"), device.paired}, {QStringLiteral("Trusted"), device.paired},
                {QStringLiteral("Blocked"), false}, {QStringLiteral("LegacyPairing"), false},
                {QStringLiteral("Connected"), false}, {QStringLiteral("UUIDs"), device.uuids},
                {QStringLiteral("Adapter"), QVariant::fromValue(QDBusObjectPath(AdapterPath(adapter.index)))},
                {QStringLiteral("ServicesResolved"), false}});
    }

    // Caller holds m_mutex.
    StandInObjects ManagedObjects() const
    {
        StandInObjects objects;
        objects.objects.append(qMakePair(QStringLiteral("/org/bluez"),
            StandInInterfaces {{QStringLiteral("org.freedesktop.DBus.Introspectable"), QVariantMap()},
                {QStringLiteral("org.bluez.AgentManager1"), QVariantMap()},
                {QStringLiteral("org.bluez.ProfileManager1"), QVariantMap()}}));
        for (const StandInAdapter& adapter : m_adapters) {
            objects.objects.append(qMakePair(AdapterPath(adapter.index), AdapterInterfaces(adapter)));
            for (const StandInDevice& device : adapter.devices)
                objects.objects.append(qMakePair(
                    DevicePath(AdapterPath(adapter.index), device.address), DeviceInterfaces(adapter, device)));
        }
        return objects;
    }

    static QDBusMessage ObjectManagerSignal(const QString& name, const QString& path, const QVariant& second)
    {
        QDBusMessage signal = QDBusMessage::createSignal(
            QStringLiteral("/"), QStringLiteral("org.freedesktop.DBus.ObjectManager"), name);
        signal << QVariant::fromValue(QDBusObjectPath(path)) << second;
        return signal;
    }

    static QDBusMessage PropertiesChanged(const QString& path, const QString& interface, const QVariantMap& changed)
    {
        QDBusMessage signal = QDBusMessage::createSignal(
            path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"));
        signal << interface << changed << QStringList();
        return signal;
    }

    void Send(const QDBusMessage& signal) { m_connection.send(signal); }

    QDBusMessage Answer(const QDBusMessage& call)
    {
        QMutexLocker lock(&m_mutex);
        const QString what = call.interface() + QLatin1Char('.') + call.member();
        m_calls.append(what + QLatin1Char(' ') + call.path());
        if (what == QLatin1String("org.freedesktop.DBus.ObjectManager.GetManagedObjects")
            && call.path() == QLatin1String("/"))
            return call.createReply(QVariant::fromValue(ManagedObjects()));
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
