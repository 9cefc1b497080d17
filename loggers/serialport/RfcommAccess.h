#pragma once

// How the serial port and the port enumerator reach the Bluetooth layer, which
// owns the RFCOMM terminal of a paired logger. The Bluetooth access object
// registers its three operations once at start; until it does (or when a build has
// no Bluetooth), a port whose name contains "rfcomm" opens like any terminal and
// closing a port touches no Bluetooth connection.
//
// The serial port owns the descriptor that openTerminal hands it: after release()
// it closes that descriptor itself, so the Bluetooth layer must not close it again.

#include <QByteArray>
#include <functional>

struct RfcommAccess {
    std::function<int(const QByteArray& path)> openTerminal; // descriptor of the RFCOMM terminal, or -1
    std::function<bool()> isConnectedToSerial; // an RFCOMM terminal exists for a logger
    std::function<void()> release; // ends the Bluetooth serial connection

    bool isSet() const { return openTerminal && isConnectedToSerial && release; }
};

// Registers (or, with an empty record, removes) the Bluetooth layer's operations.
void SetRfcommAccess(const RfcommAccess& access);
// A copy of the registered operations; isSet() is false when none are registered.
RfcommAccess GetRfcommAccess();
