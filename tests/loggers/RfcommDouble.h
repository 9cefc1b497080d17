#pragma once

// The Bluetooth layer in serial tests: hands out a descriptor of a pseudo-
// terminal slave as the RFCOMM terminal and records what is asked of it.

#include "loggers/serialport/RfcommAccess.h"

#include <QString>
#include <atomic>
#include <fcntl.h>

class RfcommDouble : public IRfcommAccess
{
public:
    int OpenTerminal(const QByteArray&) override
    {
        ++opens;
        return ::open(terminal.toLatin1().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    }
    bool IsConnectedToSerial() override { return connected; }
    void Release() override
    {
        ++releases;
        connected = false;
    }
    void PreparePorts() override { ++preparations; }

    QString terminal = QStringLiteral("/nonexistent");
    std::atomic<int> opens {0};
    std::atomic<int> releases {0};
    std::atomic<int> preparations {0};
    std::atomic<bool> connected {true};
};
