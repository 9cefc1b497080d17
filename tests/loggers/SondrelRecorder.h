#pragma once

// Stands in for the wireless manager's run handlers and for the logic manager
// in protocol tests: records what the receive state machine hands on, in order.

#include "loggers/TestLoggerPorts.h"
#include "loggers/sondrel/SondrelProtocolHandler.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

class SondrelRecorder : public ISondrelReplyHandler, public TestLoggerServices, public TestLoggerCommands
{
public:
    QStringList Events() const
    {
        QMutexLocker lock(&m_mutex);
        return m_events;
    }
    void Clear()
    {
        QMutexLocker lock(&m_mutex);
        m_events.clear();
    }
    // Runs of data packets: each packet's bytes in arrival order.
    QList<QByteArray> Packets() const
    {
        QMutexLocker lock(&m_mutex);
        return m_packets;
    }

    // ILoggerServices
    QString PortFriendlyName() override { return m_friendlyName; }
    QString FirmwareFileName() override { return m_firmwareFile; }
    // ILoggerCommands
    void KeepAliveReplyArrived() override { Add(QStringLiteral("KeepAliveReply")); }

    // ISondrelReplyHandler
    void HelloHandler() override { Add(QStringLiteral("Hello")); }
    void StatusHandler() override { Add(QStringLiteral("Status")); }
    void RunAckHandler() override { Add(QStringLiteral("RunAck")); }
    void StopAckHandler() override { Add(QStringLiteral("StopAck")); }
    void SnapShotAckHandler() override { Add(QStringLiteral("SnapShotAck")); }
    void SetRangeAckHandler() override { Add(QStringLiteral("SetRangeAck")); }
    void DownloadAckHandler() override { Add(QStringLiteral("DownloadAck")); }
    void DataPacketHeaderHandler(const SondrelPacketHeader& header) override
    {
        Add(QStringLiteral("Header:%1/%2").arg(header.sampleCounter).arg(header.samplesPerPacket));
    }
    void DataPacketHandler(const unsigned char* bytes, int length) override { AddPacket("Data", bytes, length); }
    void SnapShotHandler(const unsigned char* bytes, int length) override { AddPacket("Snapshot", bytes, length); }
    void CreateTimingData() override { Add(QStringLiteral("CreateTimingData")); }
    void HandleTimingData(const SondrelTimingEvent& event) override
    {
        Add(QStringLiteral("Timing:%1/%2/%3").arg(event.eventCode).arg(event.secondCode).arg(event.ticks));
    }
    void ShutDownAckHAndler() override { Add(QStringLiteral("ShutDown")); }
    void LoggerEndedExperiment() override { Add(QStringLiteral("LoggerEndedExperiment")); }
    void EnterBootLoaderModeAckHandler() override { Add(QStringLiteral("EnterBoot")); }
    void EnterBootLoaderModeInfoAckHandler() override { Add(QStringLiteral("EnterBootInfo")); }
    void BootLoaderInfoPacketAckHandler() override { Add(QStringLiteral("BootPacket")); }
    void BootLoaderEndtAckHandler() override { Add(QStringLiteral("BootEnd")); }

    QString m_friendlyName = QStringLiteral("Port friend");
    QString m_firmwareFile;

private:
    void Add(const QString& event)
    {
        QMutexLocker lock(&m_mutex);
        m_events.append(event);
    }
    void AddPacket(const char* kind, const unsigned char* bytes, int length)
    {
        const QByteArray packet(reinterpret_cast<const char*>(bytes), length);
        QMutexLocker lock(&m_mutex);
        m_events.append(QStringLiteral("%1:%2").arg(QLatin1String(kind), QString::fromLatin1(packet.toHex())));
        m_packets.append(packet);
    }

    mutable QMutex m_mutex;
    QStringList m_events;
    QList<QByteArray> m_packets;
};
