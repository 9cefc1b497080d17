/*
 * Turns the object tree BlueZ publishes on D-Bus into a BluetoothView and reports when that view
 * changes. CBluezWatch subscribes to the service's signals, then asks for the whole tree; the
 * answer fills a CBluezObjects, and later signals edit that copy in place. After an accepted
 * change the view is worked out afresh by ViewOf and compared with the last one, so ViewChanged
 * goes out for real differences alone. When the service leaves the bus or its answer is unusable,
 * the copy is emptied, and signals cannot alter the view until another read succeeds.
 */
#include "loggers/bluetooth/BluezService.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QRegularExpression>
#include <QSet>

namespace {

using namespace BluezNames;

// A missing key gives an invalid QVariant, whose type fails the test, so absent and wrongly typed
// both read as false. The type is tested first because toBool() would also convert numbers and
// strings.
bool BoolProperty(const QVariantMap& properties, const char* name)
{
    const QVariant value = properties.value(QLatin1String(name));
    return value.userType() == QMetaType::Bool && value.toBool();
}

QString StringProperty(const QVariantMap& properties, const char* name)
{
    const QVariant value = properties.value(QLatin1String(name));
    return value.userType() == QMetaType::QString ? value.toString() : QString();
}

QString PathProperty(const QVariantMap& properties, const char* name)
{
    const QVariant value = properties.value(QLatin1String(name));
    // D-Bus object paths have a Qt type of their own, so a path sent as a plain string yields an
    // empty result here.
    return value.userType() == qMetaTypeId<QDBusObjectPath>() ? value.value<QDBusObjectPath>().path() : QString();
}

QStringList StringListProperty(const QVariantMap& properties, const char* name)
{
    const QVariant value = properties.value(QLatin1String(name));
    return value.userType() == QMetaType::QStringList ? value.toStringList() : QStringList();
}

// The form str2ba reads; anything else would connect to a zero address.
bool IsBluetoothAddress(const QString& address)
{
    // Static, so the pattern is compiled once and not for each device looked at.
    static const QRegularExpression form(QStringLiteral("^[0-9A-Fa-f]{2}(:[0-9A-Fa-f]{2}){5}$"));
    return form.match(address).hasMatch();
}

// The argument as a D-Bus container of this signature.
bool Container(const QVariant& value, const char* signature, QDBusArgument& argument)
{
    if (value.userType() != qMetaTypeId<QDBusArgument>())
        return false;
    // Assigned before the signature is compared, so the caller must not use argument when the
    // result is false.
    argument = value.value<QDBusArgument>();
    return argument.currentSignature() == QLatin1String(signature);
}

bool ObjectPathArgument(const QVariant& value, QString& path)
{
    if (value.userType() != qMetaTypeId<QDBusObjectPath>())
        return false;
    path = value.value<QDBusObjectPath>().path();
    return true;
}

// The objects of a GetManagedObjects reply; false for an error or a reply of another shape.
bool ReadReply(const QDBusMessage& reply, CBluezObjects& objects)
{
    QDBusArgument argument;
    // The order matters: first() needs a non-empty list, and an error reply may carry a message
    // text as its argument. On failure objects is left as it was.
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
        && Container(reply.arguments().first(), "a{oa{sa{sv}}}", argument) && objects.Read(argument);
}

BluetoothView ViewIn(BluetoothState state)
{
    BluetoothView view;
    view.state = state;
    return view;
}

} // namespace

bool operator==(const RemoteDeviceProperties& a, const RemoteDeviceProperties& b)
{
    return a.name == b.name && a.address == b.address;
}

bool operator==(const BluetoothView& a, const BluetoothView& b)
{
    // The lists are compared in order, so the same loggers in another order count as a change.
    return a.state == b.state && a.loggers == b.loggers;
}

// ---------------------------------------------------------------- the objects

bool CBluezObjects::Read(const QDBusArgument& argument)
{
    if (argument.currentSignature() != QLatin1String("a{oa{sa{sv}}}"))
        return false;
    // Entry by entry: a map type would sort the objects by path and lose the
    // service's order.
    QList<Object> objects;
    argument.beginMap();
    while (!argument.atEnd()) {
        Object object;
        QDBusObjectPath path;
        argument.beginMapEntry();
        argument >> path >> object.interfaces;
        argument.endMapEntry();
        object.path = path.path();
        objects.append(object);
    }
    argument.endMap();
    // Stored after the whole container has been walked; until then m_objects keeps its former
    // content.
    m_objects = objects;
    return true;
}

void CBluezObjects::Add(const QString& path, const QMap<QString, QVariantMap>& interfaces)
{
    // A known object keeps its place in the list, and with it its rank among the loggers. An
    // interface it already has gets the new property map in place of the old one; the two are not
    // merged.
    for (Object& object : m_objects) {
        if (object.path != path)
            continue;
        for (auto it = interfaces.cbegin(); it != interfaces.cend(); ++it)
            object.interfaces.insert(it.key(), it.value());
        return;
    }
    // A new object goes last, so a logger that turns up later ranks behind those already listed.
    m_objects.append(Object {path, interfaces});
}

void CBluezObjects::Remove(const QString& path, const QStringList& interfaces)
{
    for (int i = 0; i < m_objects.size(); ++i) {
        if (m_objects[i].path != path)
            continue;
        for (const QString& interface : interfaces)
            m_objects[i].interfaces.remove(interface);
        // An object without interfaces offers nothing to ViewOf. Removing it shifts the later
        // indexes, which does no harm because the loop ends here; a path not in the list changes
        // nothing.
        if (m_objects[i].interfaces.isEmpty())
            m_objects.removeAt(i);
        return;
    }
}

void CBluezObjects::Change(
    const QString& path, const QString& interface, const QVariantMap& changed, const QStringList& invalidated)
{
    for (Object& object : m_objects) {
        if (object.path != path)
            continue;
        auto found = object.interfaces.find(interface);
        // Properties of an object or interface not in the list are dropped, not stored: an entry
        // made from a partial change would lack the rest of its properties.
        if (found == object.interfaces.end())
            return;
        for (auto it = changed.cbegin(); it != changed.cend(); ++it)
            found->insert(it.key(), it.value());
        // An invalidated property has changed without its new value being sent, so the old one
        // must go. It then reads as absent: an adapter whose Powered is invalidated counts as off
        // until a value arrives. This runs after the inserts, so a name in both lists ends up
        // removed.
        for (const QString& name : invalidated)
            found->remove(name);
        return;
    }
}

// ---------------------------------------------------------------- what they offer

BluetoothView ViewOf(const CBluezObjects& objects, const QString& familyName)
{
    // The adapters are gathered in a pass of their own because a device may be listed before the
    // adapter it belongs to.
    bool anyAdapter = false;
    QSet<QString> powered;
    for (const CBluezObjects::Object& object : objects.Objects()) {
        const auto adapter = object.interfaces.constFind(QLatin1String(Adapter));
        if (adapter == object.interfaces.cend())
            continue;
        anyAdapter = true;
        if (BoolProperty(*adapter, Powered))
            powered.insert(object.path);
    }
    if (!anyAdapter)
        return ViewIn(BluetoothState::NoAdapter);
    if (powered.isEmpty())
        return ViewIn(BluetoothState::AdapterOff);

    BluetoothView view = ViewIn(BluetoothState::NoPairedLogger);
    for (const CBluezObjects::Object& object : objects.Objects()) {
        const auto device = object.interfaces.constFind(QLatin1String(Device));
        if (device == object.interfaces.cend() || !BoolProperty(*device, Paired))
            continue;
        // A device lies below its adapter's path, should it not name the adapter.
        QString adapter = PathProperty(*device, DeviceAdapter);
        // Cuts the last path element: "/org/bluez/hci0/dev_X" gives "/org/bluez/hci0", which is
        // the form the powered set holds.
        if (adapter.isEmpty())
            adapter = object.path.section(QLatin1Char('/'), 0, -2);
        if (!powered.contains(adapter))
            continue;
        const QString alias = StringProperty(*device, Alias);
        // A missing alias reads as empty and so cannot match a non-empty familyName.
        if (!alias.contains(familyName))
            continue;
        // A device that lists its services and has no serial port among them
        // cannot be reached as a terminal; one that has not listed them yet
        // is tried on its name.
        const QStringList services = StringListProperty(*device, UUIDs);
        // Case is ignored because the hex digits of a UUID may be written either way.
        if (!services.isEmpty() && !services.contains(QLatin1String(SerialPortProfileUuid), Qt::CaseInsensitive))
            continue;
        const QString address = StringProperty(*device, Address);
        if (!IsBluetoothAddress(address))
            continue;
        view.loggers.append(RemoteDeviceProperties {alias, address});
    }
    // The state was set to NoPairedLogger before the loop; a single accepted device is enough to
    // raise it.
    if (!view.loggers.isEmpty())
        view.state = BluetoothState::LoggersPaired;
    return view;
}

BluetoothView ViewOfReply(const QDBusMessage& reply, const QString& familyName)
{
    CBluezObjects objects;
    return ReadReply(reply, objects) ? ViewOf(objects, familyName) : ViewIn(BluetoothState::ServiceMissing);
}

QDBusMessage ManagedObjectsCall()
{
    return QDBusMessage::createMethodCall(QLatin1String(Service), QLatin1String(RootPath), QLatin1String(ObjectManager),
        QLatin1String(GetManagedObjects));
}

// ---------------------------------------------------------------- the watch

CBluezWatch::CBluezWatch(const QString& familyName, QObject* parent)
    : QObject(parent)
    , m_familyName(familyName)
{ }

// The arguments must match those of the connects in Start, or the subscriptions are not found. The
// service watcher and a pending read are children of this object and go with it.
CBluezWatch::~CBluezWatch()
{
    if (!m_started)
        return;
    QDBusConnection bus = QDBusConnection::systemBus();
    bus.disconnect(QLatin1String(Service), QLatin1String(RootPath), QLatin1String(ObjectManager),
        QLatin1String(InterfacesAdded), this, SLOT(OnInterfacesAdded(QDBusMessage)));
    bus.disconnect(QLatin1String(Service), QLatin1String(RootPath), QLatin1String(ObjectManager),
        QLatin1String(InterfacesRemoved), this, SLOT(OnInterfacesRemoved(QDBusMessage)));
    bus.disconnect(QLatin1String(Service), QString(), QLatin1String(Properties), QLatin1String(PropertiesChanged), this,
        SLOT(OnPropertiesChanged(QDBusMessage)));
}

void CBluezWatch::Start()
{
    if (m_started)
        return;
    // Set before the bus is checked, so a Start that finds no system bus is not repeated by a
    // second call; the view then stays at ServiceMissing.
    m_started = true;
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        Update(ViewIn(BluetoothState::ServiceMissing));
        return;
    }
    // Subscribed before the tree is requested: a change between the answer and a later
    // subscription would otherwise be lost.
    bus.connect(QLatin1String(Service), QLatin1String(RootPath), QLatin1String(ObjectManager),
        QLatin1String(InterfacesAdded), this, SLOT(OnInterfacesAdded(QDBusMessage)));
    bus.connect(QLatin1String(Service), QLatin1String(RootPath), QLatin1String(ObjectManager),
        QLatin1String(InterfacesRemoved), this, SLOT(OnInterfacesRemoved(QDBusMessage)));
    // Every object's properties: an empty path stands for any.
    bus.connect(QLatin1String(Service), QString(), QLatin1String(Properties), QLatin1String(PropertiesChanged), this,
        SLOT(OnPropertiesChanged(QDBusMessage)));
    auto* owner = new QDBusServiceWatcher(QLatin1String(Service), bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(owner, &QDBusServiceWatcher::serviceRegistered, this, &CBluezWatch::ReadObjects);
    connect(owner, &QDBusServiceWatcher::serviceUnregistered, this, &CBluezWatch::OnServiceUnregistered);
    // A service already on the bus causes no serviceRegistered, so the first read is started here;
    // without a service the call fails and leads to ServiceMissing.
    ReadObjects();
}

void CBluezWatch::ReadObjects()
{
    // Deleting the earlier watcher drops its answer, so two reads in quick succession leave one
    // result. It is null when no read is under way, which delete accepts.
    delete m_pendingRead;
    m_pendingRead = new QDBusPendingCallWatcher(QDBusConnection::systemBus().asyncCall(ManagedObjectsCall()), this);
    connect(m_pendingRead, &QDBusPendingCallWatcher::finished, this, &CBluezWatch::OnObjectsRead);
}

void CBluezWatch::OnObjectsRead(QDBusPendingCallWatcher* call)
{
    // Deferred, because the watcher is still emitting the signal that led here and its reply is
    // read below.
    call->deleteLater();
    if (call != m_pendingRead)
        return;
    // Cleared because the watcher is about to be deleted; the next ReadObjects would otherwise
    // delete it a second time.
    m_pendingRead = nullptr;
    // Signals sent before the answer are in it; those after it follow it.
    CBluezObjects objects;
    if (!ReadReply(call->reply(), objects)) {
        m_objects.Clear();
        // Keeps later signals from building a view out of a partial tree; a read that succeeds
        // sets it again.
        m_objectsRead = false;
        Update(ViewIn(BluetoothState::ServiceMissing));
        return;
    }
    m_objects = objects;
    m_objectsRead = true;
    Update();
}

// Drops a read still under way, so an answer from the departed service cannot bring its objects
// back. The signal subscriptions stay, and serviceRegistered starts a new read when the service
// returns.
void CBluezWatch::OnServiceUnregistered()
{
    delete m_pendingRead;
    m_pendingRead = nullptr;
    m_objects.Clear();
    m_objectsRead = false;
    Update(ViewIn(BluetoothState::ServiceMissing));
}

void CBluezWatch::OnInterfacesAdded(const QDBusMessage& message)
{
    const QList<QVariant> arguments = message.arguments();
    QString path;
    QDBusArgument interfacesArgument;
    // The size is tested before either element is touched; a signal of another shape is ignored
    // and the tree stays as it is.
    if (arguments.size() < 2 || !ObjectPathArgument(arguments[0], path)
        || !Container(arguments[1], "a{sa{sv}}", interfacesArgument))
        return;
    QMap<QString, QVariantMap> interfaces;
    interfacesArgument >> interfaces;
    m_objects.Add(path, interfaces);
    Update();
}

void CBluezWatch::OnInterfacesRemoved(const QDBusMessage& message)
{
    const QList<QVariant> arguments = message.arguments();
    QString path;
    if (arguments.size() < 2 || !ObjectPathArgument(arguments[0], path)
        || arguments[1].userType() != QMetaType::QStringList)
        return;
    m_objects.Remove(path, arguments[1].toStringList());
    Update();
}

void CBluezWatch::OnPropertiesChanged(const QDBusMessage& message)
{
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() < 3 || arguments[0].userType() != QMetaType::QString
        || arguments[2].userType() != QMetaType::QStringList)
        return;
    QVariantMap changed;
    QDBusArgument changedArgument;
    // The map may come already unpacked or still as a raw D-Bus argument; both forms are taken,
    // and anything else drops the signal.
    if (arguments[1].userType() == QMetaType::QVariantMap)
        changed = arguments[1].toMap();
    else if (Container(arguments[1], "a{sv}", changedArgument))
        changedArgument >> changed;
    else
        return;
    // The signal's arguments name the interface but not the object, so the object is taken from
    // the path the message was sent from.
    m_objects.Change(message.path(), arguments[0].toString(), changed, arguments[2].toStringList());
    Update();
}

// Called after signals and after a read. A change to a property ViewOf does not look at gives an
// equal view, which the other overload discards.
void CBluezWatch::Update()
{
    // Until the objects are read, signals only change what the read replaces.
    if (m_objectsRead)
        Update(ViewOf(m_objects, m_familyName));
}

void CBluezWatch::Update(BluetoothView view)
{
    if (view == m_view)
        return;
    const BluetoothView previous = m_view;
    // Stored before the signal goes out, so a handler that calls View() already sees the new
    // state.
    m_view = view;
    emit ViewChanged(previous, m_view);
}
