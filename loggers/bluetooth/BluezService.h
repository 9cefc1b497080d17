#pragma once

// The Bluetooth service of the system (BlueZ 5, "org.bluez" on the system
// bus) as the Bluetooth layer reads it: the service's object tree, as
// org.freedesktop.DBus.ObjectManager's GetManagedObjects gives it and its
// InterfacesAdded, InterfacesRemoved and PropertiesChanged signals keep it; the
// adapters (org.bluez.Adapter1) and devices (org.bluez.Device1) in that tree;
// and what they mean for reaching a logger: the service's state and the paired
// loggers, in the service's order.
//
// The service is a peer: values of an unexpected type count as absent.

#include "loggers/bluetooth/BluetoothHelper.h"

#include <QDBusMessage>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class QDBusArgument;
class QDBusPendingCallWatcher;

// Every name the program uses of the Bluetooth service. Code reaches the
// service through these only; a test checks them against the installed daemon.
namespace BluezNames {
constexpr char Service[] = "org.bluez";
constexpr char RootPath[] = "/";
constexpr char ObjectManager[] = "org.freedesktop.DBus.ObjectManager";
constexpr char GetManagedObjects[] = "GetManagedObjects";
constexpr char InterfacesAdded[] = "InterfacesAdded";
constexpr char InterfacesRemoved[] = "InterfacesRemoved";
constexpr char Properties[] = "org.freedesktop.DBus.Properties";
constexpr char PropertiesChanged[] = "PropertiesChanged";
constexpr char Adapter[] = "org.bluez.Adapter1";
constexpr char Device[] = "org.bluez.Device1";

// Properties: of an adapter, Powered; of a device, the rest.
constexpr char Powered[] = "Powered";
constexpr char Address[] = "Address";
constexpr char Alias[] = "Alias";
constexpr char Paired[] = "Paired";
constexpr char DeviceAdapter[] = "Adapter";
constexpr char UUIDs[] = "UUIDs";

constexpr const char* InterfacesAndMembers[] = {Service, ObjectManager, GetManagedObjects, InterfacesAdded,
    InterfacesRemoved, Properties, PropertiesChanged, Adapter, Device};
constexpr const char* PropertyNames[] = {Powered, Address, Alias, Paired, DeviceAdapter, UUIDs};
} // namespace BluezNames

// The service class of the serial port profile, in a device's UUIDs.
constexpr char SerialPortProfileUuid[] = "00001101-0000-1000-8000-00805f9b34fb";

// What the Bluetooth service offers for reaching a logger.
enum class BluetoothState {
    Unknown, // not read yet
    ServiceMissing, // no system bus, no Bluetooth service on it, or it gave no usable answer
    NoAdapter,
    AdapterOff, // adapters, none of them powered
    NoPairedLogger, // a powered adapter, no logger paired with it
    LoggersPaired,
};

struct BluetoothView {
    BluetoothState state = BluetoothState::Unknown;
    // The paired loggers on powered adapters, in the service's order.
    QList<RemoteDeviceProperties> loggers;
};

bool operator==(const RemoteDeviceProperties& a, const RemoteDeviceProperties& b);
bool operator==(const BluetoothView& a, const BluetoothView& b);
inline bool operator!=(const BluetoothView& a, const BluetoothView& b)
{
    return !(a == b);
}

// The service's objects, each with its interfaces and their properties, in
// the order the service listed them (it decides which paired logger is first).
class CBluezObjects
{
public:
    struct Object {
        QString path;
        QMap<QString, QVariantMap> interfaces;
    };

    // Takes the objects of a GetManagedObjects reply (a{oa{sa{sv}}}); false,
    // keeping the objects it had, for an argument of another shape.
    bool Read(const QDBusArgument& argument);
    // The signals' changes: interfaces added to an object (new or not),
    // removed from it (it goes with its last one), properties changed or
    // invalidated.
    void Add(const QString& path, const QMap<QString, QVariantMap>& interfaces);
    void Remove(const QString& path, const QStringList& interfaces);
    void Change(
        const QString& path, const QString& interface, const QVariantMap& changed, const QStringList& invalidated);
    void Clear() { m_objects.clear(); }

    const QList<Object>& Objects() const { return m_objects; }

private:
    QList<Object> m_objects;
};

// The state and the paired loggers of these objects: a logger is a paired
// device of a powered adapter whose alias contains familyName (case-sensitive),
// with a well-formed address, and with the serial port profile among its
// services when it lists any.
BluetoothView ViewOf(const CBluezObjects& objects, const QString& familyName);
// The same from a GetManagedObjects reply; an error or a reply of another
// shape: ServiceMissing.
BluetoothView ViewOfReply(const QDBusMessage& reply, const QString& familyName);
// A GetManagedObjects call to the service.
QDBusMessage ManagedObjectsCall();

// Follows the Bluetooth service on the system bus: reads its objects when it
// starts (or appears on the bus), keeps them with its signals, and says when
// what it offers changed. Lives on the thread that runs its events.
class CBluezWatch : public QObject
{
    Q_OBJECT

public:
    explicit CBluezWatch(const QString& familyName, QObject* parent = nullptr);
    ~CBluezWatch() override;

    // Joins the service's signals and reads its objects; once.
    void Start();
    bool Started() const { return m_started; }
    const BluetoothView& View() const { return m_view; }

signals:
    // The state or the paired loggers changed; previous is what was offered before.
    void ViewChanged(const BluetoothView& previous, const BluetoothView& current);

private slots:
    void OnInterfacesAdded(const QDBusMessage& message);
    void OnInterfacesRemoved(const QDBusMessage& message);
    void OnPropertiesChanged(const QDBusMessage& message);
    void OnServiceUnregistered();
    void OnObjectsRead(QDBusPendingCallWatcher* call);

private:
    void ReadObjects();
    void Update(BluetoothView view);
    void Update();

    const QString m_familyName;
    bool m_started = false;
    // Only the answer to the latest read counts.
    QDBusPendingCallWatcher* m_pendingRead = nullptr;
    CBluezObjects m_objects;
    bool m_objectsRead = false; // m_objects hold the service's answer
    BluetoothView m_view;
};
