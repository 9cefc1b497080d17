#pragma once

// What the Bluetooth tests share: the private bus with the stand-in service,
// the recorded kernel calls, the helper's shortened pace and the diagnostics
// it writes.

#include "loggers/BluezStandIn.h"
#include "loggers/RfcommKernelDouble.h"
#include "loggers/bluetooth/BluetoothHelper_linux.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QStringList>

#include <memory>

// The connect attempts and terminal opens keep their numbers; their waits shrink.
inline CBluetoothTimings QuickBluetoothTimings()
{
    CBluetoothTimings t;
    t.connectRetryMs = 20;
    t.busyPauseMs = 10;
    t.terminalOpenRetryMs = 5;
    return t;
}

// A paired logger as the stand-in lists it: with the serial port profile.
inline StandInDevice PairedLogger(
    const QString& alias = QStringLiteral("Sondrel 42"), const QString& address = QStringLiteral("00:11:22:33:44:55"))
{
    StandInDevice device;
    device.alias = alias;
    device.address = address;
    return device;
}

// Collects, while it lives, the Bluetooth layer's debug lines (its steps and
// failures) and info lines, written on any thread; it switches both on.
class LoggedMessages
{
public:
    LoggedMessages()
    {
        QMutexLocker lock(&Mutex());
        Current() = this;
        m_previous = qInstallMessageHandler(&Handle);
        QLoggingCategory::setFilterRules(
            QStringLiteral("velmo.loggers.bluetooth.info=true\nvelmo.loggers.bluetooth.debug=true"));
    }
    ~LoggedMessages()
    {
        QMutexLocker lock(&Mutex());
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(m_previous);
        Current() = nullptr;
    }
    LoggedMessages(const LoggedMessages&) = delete;
    LoggedMessages& operator=(const LoggedMessages&) = delete;

    // The debug lines.
    QStringList All() const
    {
        QMutexLocker lock(&Mutex());
        return m_messages;
    }
    // The Bluetooth layer's info lines.
    QStringList Info() const
    {
        QMutexLocker lock(&Mutex());
        return m_info;
    }
    int Count(const QString& text) const { return All().count(text); }
    int CountStartingWith(const QString& start) const
    {
        int n = 0;
        for (const QString& message : All())
            n += message.startsWith(start);
        return n;
    }
    void Clear()
    {
        QMutexLocker lock(&Mutex());
        m_messages.clear();
        m_info.clear();
    }

private:
    static QMutex& Mutex()
    {
        static QMutex mutex;
        return mutex;
    }
    static LoggedMessages*& Current()
    {
        static LoggedMessages* current = nullptr;
        return current;
    }
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        QMutexLocker lock(&Mutex());
        if (!Current())
            return;
        if (qstrcmp(context.category, "velmo.loggers.bluetooth") != 0)
            return;
        if (type == QtDebugMsg)
            Current()->m_messages.append(message);
        else if (type == QtInfoMsg)
            Current()->m_info.append(message);
    }

    QtMessageHandler m_previous = nullptr;
    QStringList m_messages;
    QStringList m_info;
};

// The private bus as the system bus of this test program, with the stand-in
// service on it. The system bus connection is made once per process: start
// this before anything reaches it.
class BluetoothServiceRig
{
public:
    QString Start()
    {
        const QString failure = m_bus.Start();
        if (!failure.isEmpty())
            return failure;
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_bus.Address());
        m_service.reset(new BluezStandIn(m_bus.Address()));
        return m_service->IsConnected() ? QString() : QStringLiteral("the stand-in does not reach the private bus");
    }
    BluezStandIn& Service() { return *m_service; }

private:
    PrivateBus m_bus;
    std::unique_ptr<BluezStandIn> m_service;
};
