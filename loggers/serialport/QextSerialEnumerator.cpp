/*
 * Lists terminal devices from udev and from an environment variable, and turns udev hot-plug
 * events into signals. A listing opens and closes a udev context of its own, while the monitor
 * lives on the context the private part makes at construction. Set-up announces the present ports
 * first and then starts the monitor, whose descriptor wakes a socket notifier. The notifier calls
 * the public object's slot, which forwards to the private part; that reads one event and emits the
 * matching signal.
 */
#include "loggers/serialport/QextSerialEnumerator.h"
#include "loggers/LoggersLog.h"
#include "loggers/serialport/QextSerialEnumerator_p.h"
#include "loggers/serialport/RfcommAccess.h"

#include <QSocketNotifier>
#include <QtGlobal>

#include <cctype>
#include <cstring>
#include <libudev.h>

namespace {
// Null, empty or non-hexadecimal text gives 0, so a device without USB ids is still listed. For
// example "0483" gives 1155.
int parseHexId(const char* text)
{
    if (!text)
        return 0;
    bool ok = false;
    const int value = QByteArray(text).trimmed().toInt(&ok, 16);
    return ok ? value : 0;
}

// One id of a VELMO_SERIAL_PORTS entry: one to four hexadecimal digits.
bool parseEntryId(const QByteArray& text, int& value)
{
    if (text.isEmpty() || text.size() > 4)
        return false;
    // toInt alone would also take a sign or a "0x" prefix. After this check the conversion below
    // cannot fail, and four digits keep the value within 65535. The cast is needed because
    // isxdigit is undefined for negative char values.
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    value = text.toInt(nullptr, 16);
    return true;
}
} // namespace

// ---------------------------------------------------------------- private part

QextSerialEnumeratorPrivate::QextSerialEnumeratorPrivate(QextSerialEnumerator* q)
    : q_ptr(q)
{
    // Without a context the object still lists ports, since getPorts_sys does not use this one;
    // only setUpNotifications_sys fails.
    udevContext = udev_new();
    if (!udevContext)
        qCDebug(lcLoggers, "Unable to initialize udev notifications");
}

QextSerialEnumeratorPrivate::~QextSerialEnumeratorPrivate()
{
    if (rfcomm)
        rfcomm->Release();
    // The notifier watches the monitor's descriptor, so it goes before the monitor is released and
    // the descriptor closed.
    if (notifier) {
        notifier->setEnabled(false);
        delete notifier;
    }
    if (monitor)
        udev_monitor_unref(monitor);
    if (udevContext)
        udev_unref(udevContext);
}

QextPortInfo QextSerialEnumeratorPrivate::portInfoFromProperties(
    const char* devnode, const char* vendorId, const char* modelId)
{
    QextPortInfo info;
    info.portName = QString::fromLatin1(devnode);
    info.physName = info.portName;
    info.vendorID = parseHexId(vendorId);
    info.productID = parseHexId(modelId);
    return info;
}

QextPortInfo QextSerialEnumeratorPrivate::portInfoFromDevice(udev_device* device)
{
    // The strings udev returns belong to the device; portInfoFromProperties copies them, so the
    // result outlives the device's release.
    return portInfoFromProperties(udev_device_get_devnode(device),
        udev_device_get_property_value(device, "ID_VENDOR_ID"), udev_device_get_property_value(device, "ID_MODEL_ID"));
}

QList<QextPortInfo> QextSerialEnumeratorPrivate::portsFromEnvironment(const QByteArray& value)
{
    QList<QextPortInfo> ports;
    for (const QByteArray& raw : value.split(',')) {
        const QByteArray entry = raw.trimmed();
        // An unset variable splits into one empty entry, and a trailing comma leaves another; both
        // are passed over without a warning.
        if (entry.isEmpty())
            continue;
        // The ids follow the last "=", so a path may itself hold one.
        const int equals = entry.lastIndexOf('=');
        // With no "=" (-1) or nothing before it (0), path and ids stay empty and the entry is
        // refused below. "/tmp/a=1=0483:5740" splits at index 8 into "/tmp/a=1" and the two ids.
        const QByteArray path = equals > 0 ? entry.left(equals).trimmed() : QByteArray();
        const QList<QByteArray> ids = equals > 0 ? entry.mid(equals + 1).split(':') : QList<QByteArray>();
        int vendor = 0;
        int product = 0;
        // The size test must come before ids[0] and ids[1] are read.
        if (path.isEmpty() || ids.size() != 2 || !parseEntryId(ids[0].trimmed(), vendor)
            || !parseEntryId(ids[1].trimmed(), product)) {
            qCWarning(lcLoggers, "VELMO_SERIAL_PORTS: ignoring malformed entry \"%s\" (expected path=vvvv:pppp)",
                entry.constData());
            continue;
        }
        QextPortInfo info;
        info.portName = QString::fromLocal8Bit(path);
        info.physName = info.portName;
        info.vendorID = vendor;
        info.productID = product;
        ports.append(info);
    }
    return ports;
}

namespace {

// The machine's terminal devices, as udev lists them now.
QList<QextPortInfo> MachinePorts()
{
    // When udev gives no context or no enumeration, the list is returned empty.
    QList<QextPortInfo> ports;
    udev* context = udev_new();
    if (!context) {
        qCDebug(lcLoggers, "Unable to enumerate ports because udev is not initialized.");
    } else {
        qCDebug(lcLoggers, "Start udev serial enumeration");
        udev_enumerate* enumerate = udev_enumerate_new(context);
        if (enumerate) {
            udev_enumerate_add_match_subsystem(enumerate, "tty");
            udev_enumerate_scan_devices(enumerate);
            udev_list_entry* entry = nullptr;
            udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumerate))
            {
                udev_device* device = udev_device_new_from_syspath(context, udev_list_entry_get_name(entry));
                // A device can disappear between the scan and this lookup.
                if (!device)
                    continue;
                ports.append(QextSerialEnumeratorPrivate::portInfoFromDevice(device));
                udev_device_unref(device);
            }
            udev_enumerate_unref(enumerate);
        }
        udev_unref(context);
    }
    return ports;
}

} // namespace

QList<QextPortInfo> QextSerialEnumeratorPrivate::getPorts_sys()
{
    // Only the stand-in's ports when the machine's are hidden: a test run sees
    // the same ports on any machine.
    QList<QextPortInfo> ports = machinePortsHidden() ? QList<QextPortInfo>() : MachinePorts();
    ports += portsFromEnvironment(qgetenv("VELMO_SERIAL_PORTS"));
    return ports;
}

bool QextSerialEnumeratorPrivate::setUpNotifications_sys()
{
    if (!udevContext) {
        qCDebug(lcLoggers, "Unable to initialize notifications because udev is not initialized.");
        return false;
    }
    // Tested before the listing, so a repeated call does not announce the ports again once a
    // monitor exists.
    if (monitor) // already monitoring; a second monitor would only leak
        return true;
    const QList<QextPortInfo> ports = getPorts_sys();
    for (const QextPortInfo& info : ports)
        emit q_ptr->deviceDiscovered(info);

    // The "udev" source delivers events after the udev rules have run, when the id properties have
    // been set.
    monitor = udev_monitor_new_from_netlink(udevContext, "udev");
    if (!monitor) {
        // Without a monitor there is nothing to watch: no notifier, and set-up fails.
        qCDebug(lcLoggers, "monitor error");
        return false;
    }
    // The filter has to be in place before receiving is enabled.
    udev_monitor_filter_add_match_subsystem_devtype(monitor, "tty", nullptr);
    udev_monitor_enable_receiving(monitor);
    notifierFd = udev_monitor_get_fd(monitor);
    // The notifier has no parent, so the destructor deletes it. It fires through the event loop of
    // the thread that runs this set-up.
    notifier = new QSocketNotifier(notifierFd, QSocketNotifier::Read);
    QObject::connect(notifier, SIGNAL(activated(int)), q_ptr, SLOT(_q_deviceEvent()));
    notifier->setEnabled(true);
    return true;
}

void QextSerialEnumeratorPrivate::dispatchDeviceEvent(const char* action, const QextPortInfo& info)
{
    if (!action)
        return;
    // Other actions, such as "change", emit nothing.
    if (strcmp(action, "add") == 0)
        emit q_ptr->deviceDiscovered(info);
    else if (strcmp(action, "remove") == 0)
        emit q_ptr->deviceRemoved(info);
}

void QextSerialEnumeratorPrivate::_q_deviceEvent()
{
    udev_device* device = monitor ? udev_monitor_receive_device(monitor) : nullptr;
    if (!device) {
        qCDebug(lcLoggers, "udev_monitor_receive_device failed");
        return;
    }
    const QextPortInfo info = portInfoFromDevice(device);
    // The event is received even when the machine's ports are hidden: left unread, it would keep
    // the descriptor readable and the notifier firing.
    if (!machinePortsHidden())
        dispatchDeviceEvent(udev_device_get_action(device), info);
    udev_device_unref(device);
}

// ---------------------------------------------------------------- public face

QextSerialEnumerator::QextSerialEnumerator(QObject* parent)
    : QObject(parent)
    , d_ptr(new QextSerialEnumeratorPrivate(this))
{
    // Registration lets the type travel through queued signal connections.
    if (!QMetaType::type("QextPortInfo"))
        qRegisterMetaType<QextPortInfo>("QextPortInfo");
}

QextSerialEnumerator::QextSerialEnumerator(IRfcommAccess* rfcomm, QObject* parent)
    : QextSerialEnumerator(parent)
{
    d_ptr->rfcomm = rfcomm;
}

QextSerialEnumerator::~QextSerialEnumerator()
{
    delete d_ptr;
}

QList<QextPortInfo> QextSerialEnumerator::getPorts()
{
    return QextSerialEnumeratorPrivate::getPorts_sys();
}

void QextSerialEnumerator::setUpNotifications()
{
    if (!d_ptr->setUpNotifications_sys())
        qCWarning(lcLoggers, "Setup Notification Failed...");
    // Runs even when udev monitoring failed, as the paired loggers do not depend on it.
    if (d_ptr->rfcomm)
        d_ptr->rfcomm->AnnouncePairedLoggers(*this);
}

// ---------------------------------------------------------------- the design's names: forwards only

void QextSerialEnumerator::_q_deviceEvent()
{
    d_ptr->_q_deviceEvent();
}
