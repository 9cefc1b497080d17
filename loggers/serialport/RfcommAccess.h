#pragma once

// How the serial ports and the port enumerator reach the Bluetooth layer, which
// owns the RFCOMM terminal of a paired logger. The application hands one access
// object to the logic manager, which passes it to the logger families' ports and
// to the hot-plug enumerator; a port built without one (tests, tools) opens an
// "rfcomm" name like any terminal.
//
// The serial port owns the descriptor that OpenTerminal hands it: after
// Release() it closes that descriptor itself, so the Bluetooth layer must not
// close it again.

#include <QByteArray>

class QextSerialEnumerator;

class IRfcommAccess
{
public:
    // Descriptor of the RFCOMM terminal at path, opened read-write, not as the
    // controlling terminal, non-blocking; -1 when it cannot be opened.
    virtual int OpenTerminal(const QByteArray& path) = 0;
    // An RFCOMM terminal exists for a logger (a serial connection is held).
    virtual bool IsConnectedToSerial() = 0;
    // Ends the Bluetooth serial connection.
    virtual void Release() = 0;
    // Makes the paired loggers' RFCOMM terminals appear before a detection
    // lists the ports for Bluetooth loggers.
    virtual void PreparePorts() = 0;
    // The program is exiting: a preparation under way ends at once and none
    // starts again. A layer with nothing that lasts has nothing to end.
    virtual void Shutdown() { }
    // Paired loggers come and go through the Bluetooth service, not through
    // udev: a layer that follows the service announces them on the hot-plug
    // enumerator's deviceDiscovered and deviceRemoved, as ports whose enumName
    // is "BTHENUM". A layer without a Bluetooth service has none to announce.
    virtual void AnnouncePairedLoggers(QextSerialEnumerator&) { }

protected:
    ~IRfcommAccess() = default;
};

// The access of a program without a Bluetooth layer: an RFCOMM terminal opens
// like any terminal, and there is no connection to prepare or end.
class CNoRfcommAccess final : public IRfcommAccess
{
public:
    int OpenTerminal(const QByteArray& path) override;
    bool IsConnectedToSerial() override { return false; }
    void Release() override { }
    void PreparePorts() override { }
};
