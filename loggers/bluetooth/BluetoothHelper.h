#pragma once

// The Bluetooth access of the wireless/USB logger family: a paired logger is
// connected over RFCOMM and appears as a terminal device (/dev/rfcommN) that
// the serial port opens like any other.

#include <QObject>
#include <QString>

// One paired device as the Bluetooth service reports it.
struct RemoteDeviceProperties {
    QString name; // the device's alias
    QString address; // as the service gives it, "00:11:22:33:44:55"
};

class CBluetoothHelper : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Sets up the serial connection of a paired logger; true when its terminal exists.
    virtual bool init() { return false; }
    // Ends the serial connection.
    virtual void release() { }
    // A terminal device exists for the connection.
    virtual bool IsConnected2Serial() { return false; }
};
