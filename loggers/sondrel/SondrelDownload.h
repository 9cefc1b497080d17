#pragma once

// One download of a run stored in a wireless logger, from its request to its
// last packet, as the family's run tracker keeps it: whether it is awaited or
// under way, what its reply described (the sensors the run was recorded with,
// kept apart from the logger's report, which a status reply meanwhile
// replaces), the samples it missed, whether its packets are dropped, and
// whether it fills the run the logger recorded by itself.
//
// Thread rules: Requested comes from the thread that asks for the download;
// UnderWay, Awaited, UnansweredFor and EndAwait may be called from any thread
// and read momentary values; everything else runs on the process-data thread,
// under the lock of the receive steps.

#include "loggers/KeptSamples.h"
#include "loggers/sondrel/SondrelReplies.h"

#include <QVector>

#include <atomic>

class CSondrelCatalogue;

class CSondrelDownload
{
public:
    // Where a download's packets go.
    enum class Target {
        OwnRun, // a run of its own, its series the logger's list
        RecordedRun, // the run opened as the logger started recording it
        // a run of its own; the recorded run, whose channels it does not
        // match, is over without its download
        OwnRunInsteadOfRecorded,
    };

    // --- Any thread
    bool UnderWay() const { return m_underWay; }
    // From the request until the download ended, or its reply said there was
    // nothing to send.
    bool Awaited() const { return m_awaited; }
    // A download was asked for: awaited from now on, and the next reply read
    // is its download, whichever sending of the request it answers.
    void Requested();
    // Asked for more than waitMs ago, and not under way.
    bool UnansweredFor(int waitMs) const;
    // Awaited no longer; whether it was.
    bool EndAwait() { return m_awaited.exchange(false); }

    // --- Process-data thread
    // A readable reply came: false when one to this request was taken already
    // (the reply to a later sending, which brings the same run again).
    bool TakeReply() { return !m_replyTaken.exchange(true); }
    // The reply could not be read: its packets cannot be cut and are dropped,
    // and another sending's reply is still taken.
    void ReplyUnreadable();
    // Packets are dropped from a reply that could not be read, or that brought
    // the same run again, until a run's plan or a readable reply is taken.
    bool DropsPackets() const { return m_dropPackets; }
    void DropPackets() { m_dropPackets = true; }
    void KeepPackets() { m_dropPackets = false; }
    // The reply's description becomes the download's; nothing missed yet.
    void Describe(const SondrelDownloadReply& reply);
    qint32 SampleCount() const { return m_sampleCount; }
    int ChannelCount() const { return m_channelCount; }
    // The download's sensor entries, ChannelCount() of them.
    const SondrelSensorEntry* Entries() const { return m_entries; }
    // Bytes of one sampling instant of its packets; -1 as SondrelInstantBytes.
    int InstantBytes(const CSondrelCatalogue& catalogue) const;

    // A run was opened; recordedByLogger: the run a logger records by itself,
    // which its download fills.
    void RunOpened(bool recordedByLogger) { m_recordedRunAwaitsDownload = recordedByLogger; }
    // The download described starts: under way and awaited; where it goes,
    // given the channels of the run last opened.
    Target Start(int runChannels);
    bool IntoRecordedRun() const { return m_intoRecordedRun; }
    // Its packets come no more (under way no longer).
    void Stop() { m_underWay = false; }
    // Samples of it that never came, or came damaged.
    void Missed(const SampleRange& range) { m_missed.Missed(range); }
    // What it announced and never came whole, up to nextSample, the number
    // the next sample would have had; the missed samples are forgotten.
    SampleShortfall Shortfall(qint64 nextSample);
    // It ended: awaited no longer; whether it filled the recorded run, which
    // a later download then does not.
    bool Ended();
    // The link closed: no download goes on or is awaited. One under way keeps
    // what it kept and missed, up to nextSample (the number its next sample
    // would have had), for the word on the loss.
    void LinkClosed(qint64 nextSample);
    // What the download under way at the last close of the link missed, its
    // samples never sent included, taken once; false, leaving shortfall as it
    // is, when none was under way.
    bool TakeLost(SampleShortfall& shortfall);

private:
    std::atomic<bool> m_underWay {false};
    std::atomic<bool> m_awaited {false};
    std::atomic<qint64> m_askedAtMs {0}; // on the steady clock
    // A reply to the download asked for last has been read.
    std::atomic<bool> m_replyTaken {false};

    // The download's own description, from its reply, for its whole length.
    qint32 m_sampleCount = 0;
    SondrelSensorEntry m_entries[Sondrel::MaxSensorEntries];
    qint32 m_channelCount = 0;
    // The samples of the download that never came, or came damaged.
    CMissedSamples m_missed;
    bool m_dropPackets = false;
    // The last run opened is one the logger records by itself, whose download
    // has not come yet; the download under way goes into it.
    bool m_recordedRunAwaitsDownload = false;
    bool m_intoRecordedRun = false;
    // Lost with the link: what the download under way then missed.
    bool m_lost = false;
    SampleShortfall m_lostShortfall;
};
