/*
 * Each reply handler stores its record and appends an event string under one mutex, and the
 * getters return copies under the same mutex, so a test can poll while another thread delivers
 * replies. Information also flows back: the entries and channels kept from earlier replies
 * determine what PacketLayout answers, and so how later packets are cut. A status or download
 * record, or SetEntries, must therefore come before the packets that depend on it. The event list
 * gives the order of arrival, while the Last getters show only the newest record of each kind.
 */
#pragma once

// Stands in for the wireless manager's run tracker and for the logic manager
// in protocol tests: records what the receive state machine hands on, in order,
// with the records of the replies; and, as the run tracker does, says how the
// packets it expects are laid out: by the sensor entries of the last status or
// download record (or those a test set), the run channels of the plan an
// acknowledgement took, and the snapshot or download a test says is awaited.

#include "loggers/SondrelTestCatalogue.h"
#include "loggers/TestLoggerPorts.h"
#include "loggers/sondrel/SondrelProtocolHandler.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <algorithm>

class SondrelRecorder : public ISondrelReplyHandler, public TestLoggerServices, public TestLoggerCommands
{
public:
    QStringList Events() const
    {
        QMutexLocker lock(&m_mutex);
        return m_events;
    }
    // Empties the event list only. Packets, the last records and the layout state stay, so
    // Packets() still returns what arrived before the call.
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
    // The records of the replies handed on last.
    SondrelHelloReply LastHello() const
    {
        QMutexLocker lock(&m_mutex);
        return m_hello;
    }
    SondrelStatusReply LastStatus() const
    {
        QMutexLocker lock(&m_mutex);
        return m_status;
    }
    SondrelDownloadReply LastDownload() const
    {
        QMutexLocker lock(&m_mutex);
        return m_download;
    }
    SondrelPacketHeader LastHeader() const
    {
        QMutexLocker lock(&m_mutex);
        return m_header;
    }
    SondrelRunAck LastRunAck() const
    {
        QMutexLocker lock(&m_mutex);
        return m_runAck;
    }
    // The sensor entries the packets are cut by.
    void SetEntries(std::initializer_list<SondrelSensorEntry> list)
    {
        QMutexLocker lock(&m_mutex);
        SetEntriesLocked(QVector<SondrelSensorEntry>(list));
    }
    QVector<SondrelSensorEntry> Entries() const
    {
        QMutexLocker lock(&m_mutex);
        return QVector<SondrelSensorEntry>(m_entries, m_entries + m_entryCount);
    }
    // The run's channels: positions in the entry table.
    void SetRunChannels(std::initializer_list<int> positions)
    {
        QMutexLocker lock(&m_mutex);
        m_channelCount = 0;
        for (int position : positions)
            m_channels[m_channelCount++] = static_cast<unsigned char>(position);
    }
    void SetRunChannels(const unsigned char* positions, int count)
    {
        QMutexLocker lock(&m_mutex);
        m_channelCount = count;
        // Copies all 32 bytes whatever count says, so the source must be a full 32-byte table even
        // for a run with two channels.
        std::copy(positions, positions + 32, std::begin(m_channels));
    }
    int RunChannelCount() const
    {
        QMutexLocker lock(&m_mutex);
        return m_channelCount;
    }
    // A snapshot's packet (every entry) or a download's (downloadChannels entries) is awaited.
    void AwaitSnapshot(bool pending)
    {
        QMutexLocker lock(&m_mutex);
        m_snapshot = pending;
    }
    // The count stays in force until the next call or until DownloadAckHandler replaces it with
    // the number of entries in the download record. That handler does not set m_downloading, so a
    // test still has to say here that a download is awaited.
    void AwaitDownload(bool downloading, int downloadChannels)
    {
        QMutexLocker lock(&m_mutex);
        m_downloading = downloading;
        m_downloadChannels = downloadChannels;
    }

    // ILoggerServices
    QString PortFriendlyName() override { return m_friendlyName; }
    QString FirmwareFileName() override { return m_firmwareFile; }
    // ILoggerCommands
    void KeepAliveReplyArrived() override { Add(QStringLiteral("KeepAliveReply")); }

    // ISondrelReplyHandler
    void HelloHandler(const SondrelHelloReply& hello) override
    {
        QMutexLocker lock(&m_mutex);
        m_hello = hello;
        m_events.append(QStringLiteral("Hello"));
    }
    // Replaces the entry table but not the run channels, so channel positions kept from an earlier
    // plan now point into the new entries.
    void StatusHandler(const SondrelStatusReply& status) override
    {
        QMutexLocker lock(&m_mutex);
        m_status = status;
        SetEntriesLocked(status.entries);
        m_events.append(QStringLiteral("Status"));
    }
    void RunAckHandler(const SondrelRunAck& ack) override
    {
        QMutexLocker lock(&m_mutex);
        TakePlan(ack);
        m_events.append(QStringLiteral("RunAck"));
    }
    void StopAckHandler() override { Add(QStringLiteral("StopAck")); }
    void SnapShotAckHandler() override { Add(QStringLiteral("SnapShotAck")); }
    void SetRangeAckHandler() override { Add(QStringLiteral("SetRangeAck")); }
    void DownloadAckHandler(const SondrelDownloadReply& download) override
    {
        QMutexLocker lock(&m_mutex);
        m_download = download;
        SetEntriesLocked(download.entries);
        m_downloadChannels = m_entryCount;
        m_discard = false;
        m_events.append(QStringLiteral("DownloadAck"));
    }
    // Leaves no event, so a test sees it only through PacketLayout. The mark lasts until a
    // download record arrives or an acknowledgement takes a plan.
    void DownloadReplyUnreadable() override
    {
        QMutexLocker lock(&m_mutex);
        m_discard = true;
    }
    // Picks the layout by priority: an awaited download first, then an awaited snapshot, then the
    // run's channels.
    SondrelPacketLayout PacketLayout() override
    {
        QMutexLocker lock(&m_mutex);
        SondrelPacketLayout layout;
        if (m_downloading || m_snapshot) {
            layout.snapshot = m_snapshot && !m_downloading;
            // No channel list is passed here, only a count of entries. With five entries and
            // AwaitDownload(true, 2) the count is 2; with just a snapshot awaited it is 5.
            layout.instantBytes = SondrelInstantBytes(
                m_catalogue, m_entries, nullptr, m_downloading ? m_downloadChannels : m_entryCount);
        } else if (!m_discard) {
            // Skipped after an unreadable download reply, which leaves the layout as it was
            // default-constructed. A download or snapshot marked as awaited is still answered
            // above, whatever m_discard says.
            layout.instantBytes = SondrelInstantBytes(m_catalogue, m_entries, m_channels, m_channelCount);
        }
        return layout;
    }
    void DataPacketHeaderHandler(const SondrelPacketHeader& header) override
    {
        QMutexLocker lock(&m_mutex);
        m_header = header;
        // A header with sample counter 12 and 4 samples per packet is recorded as "Header:12/4".
        m_events.append(QStringLiteral("Header:%1/%2").arg(header.sampleCounter).arg(header.samplesPerPacket));
    }
    // Run data and snapshots end up in the same packet list; only the event's prefix tells them
    // apart.
    void DataPacketHandler(const unsigned char* bytes, int length) override { AddPacket("Data", bytes, length); }
    void SnapShotHandler(const unsigned char* bytes, int length) override { AddPacket("Snapshot", bytes, length); }
    // Takes the plan just as RunAckHandler does, so LastRunAck and the channels change here too;
    // only the event name differs.
    void CreateTimingData(const SondrelRunAck& ack) override
    {
        QMutexLocker lock(&m_mutex);
        TakePlan(ack);
        m_events.append(QStringLiteral("CreateTimingData"));
    }
    void HandleTimingData(const SondrelTimingEvent& event) override
    {
        Add(QStringLiteral("Timing:%1/%2/%3").arg(event.eventCode).arg(event.secondCode).arg(event.ticks));
    }
    void ShutDownAckHAndler() override { Add(QStringLiteral("ShutDown")); }
    void LoggerEndedExperiment() override { Add(QStringLiteral("LoggerEndedExperiment")); }
    void EnterBootLoaderModeAckHandler() override { Add(QStringLiteral("EnterBoot")); }
    void EnterBootLoaderModeInfoAckHandler() override { Add(QStringLiteral("EnterBootInfo")); }
    void BootLoaderInfoPacketAckHandler() override { Add(QStringLiteral("BootPacket")); }
    void BootLoaderEndtAckHandler(bool) override { Add(QStringLiteral("BootEnd")); }

    // Handed out without the mutex, so set this and the firmware file name before another thread
    // can ask for them.
    QString m_friendlyName = QStringLiteral("Port friend");
    QString m_firmwareFile;

private:
    // Takes the mutex itself and must not be called while it is held: QMutex is not recursive by
    // default, and the thread would block on itself. Handlers that also store a record therefore
    // append to m_events directly.
    void Add(const QString& event)
    {
        QMutexLocker lock(&m_mutex);
        m_events.append(event);
    }
    void AddPacket(const char* kind, const unsigned char* bytes, int length)
    {
        // A deep copy, so the packet stays valid once the caller reuses its receive buffer.
        const QByteArray packet(reinterpret_cast<const char*>(bytes), length);
        QMutexLocker lock(&m_mutex);
        // Two lower-case hex digits per byte: the bytes 0x01 0xAB of a data packet give
        // "Data:01ab".
        m_events.append(QStringLiteral("%1:%2").arg(QLatin1String(kind), QString::fromLatin1(packet.toHex())));
        m_packets.append(packet);
    }
    // The caller must hold m_mutex.
    void SetEntriesLocked(const QVector<SondrelSensorEntry>& entries)
    {
        // Resets the whole table first, so a shorter list leaves no entries of a longer one behind
        // it. Entries beyond MaxSensorEntries are dropped, and m_entryCount is limited to match.
        std::fill(std::begin(m_entries), std::end(m_entries), SondrelSensorEntry());
        m_entryCount = std::min<int>(entries.size(), Sondrel::MaxSensorEntries);
        std::copy(entries.cbegin(), entries.cbegin() + m_entryCount, std::begin(m_entries));
    }
    // An acknowledgement that took a plan: its packets are cut by the plan's channels.
    void TakePlan(const SondrelRunAck& ack)
    {
        // Stored before the check, so LastRunAck also shows an acknowledgement that took no plan,
        // while the channels of the previous plan remain in force.
        m_runAck = ack;
        if (!ack.tookPlan)
            return;
        m_discard = false;
        m_channelCount = ack.plan.activeChannelCount;
        // Copies the plan's whole index list, not just its active part; m_channelCount says how
        // many positions count.
        std::copy(std::begin(ack.plan.activeListIndex), std::end(ack.plan.activeListIndex), std::begin(m_channels));
    }

    // Mutable so that the const getters can lock it.
    mutable QMutex m_mutex;
    QStringList m_events;
    QList<QByteArray> m_packets;
    SondrelHelloReply m_hello;
    SondrelStatusReply m_status;
    SondrelDownloadReply m_download;
    SondrelPacketHeader m_header;
    SondrelRunAck m_runAck;
    const CSondrelCatalogue m_catalogue = SondrelTestCatalogue();
    SondrelSensorEntry m_entries[Sondrel::MaxSensorEntries];
    int m_entryCount = 0;
    unsigned char m_channels[32] = {};
    int m_channelCount = 0;
    bool m_snapshot = false;
    bool m_downloading = false;
    int m_downloadChannels = 0;
    bool m_discard = false;
};
