#pragma once

// Back end of QextSerialEnumerator (libudev). Not part of the public interface;
// tests include it to reach the record building, the event mapping and the
// VELMO_SERIAL_PORTS parsing.

#include "loggers/serialport/QextSerialEnumerator.h"

#include <QByteArray>

class QSocketNotifier;
struct udev;
struct udev_device;
struct udev_monitor;

class IRfcommAccess;

class QextSerialEnumeratorPrivate
{
public:
    explicit QextSerialEnumeratorPrivate(QextSerialEnumerator* q);
    ~QextSerialEnumeratorPrivate();

    bool setUpNotifications_sys();
    void _q_deviceEvent();
    // Emits deviceDiscovered for the udev action exactly "add", deviceRemoved for
    // exactly "remove", nothing for any other action or none.
    void dispatchDeviceEvent(const char* action, const QextPortInfo& info);

    static QList<QextPortInfo> getPorts_sys();
    static QextPortInfo portInfoFromDevice(udev_device* device);
    // The record of a device from its node path and its ID_VENDOR_ID and ID_MODEL_ID
    // texts (each may be null).
    static QextPortInfo portInfoFromProperties(const char* devnode, const char* vendorId, const char* modelId);
    // The ports named by a VELMO_SERIAL_PORTS value; malformed entries are skipped with a warning.
    static QList<QextPortInfo> portsFromEnvironment(const QByteArray& value);
    // VELMO_SERIAL_PORTS_ONLY set (and not "0"): the machine's own terminals are
    // neither listed nor announced, only the VELMO_SERIAL_PORTS entries.
    static bool machinePortsHidden()
    {
        const QByteArray only = qgetenv("VELMO_SERIAL_PORTS_ONLY");
        return !only.isEmpty() && only != "0";
    }

    QSocketNotifier* notifier = nullptr;
    int notifierFd = -1;
    udev* udevContext = nullptr;
    udev_monitor* monitor = nullptr;
    QextSerialEnumerator* q_ptr;
    IRfcommAccess* rfcomm = nullptr; // ended when the enumerator goes; null without a Bluetooth layer
};
