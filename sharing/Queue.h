#pragma once

#include "sharing/XMLStructures.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVector>
#include <QWaitCondition>

#include <memory>

class CUploadSamples;
class XMLRPC;

// The longest chunk of one data request, in samples.
constexpr int MaxChunkSamples = 10001;

// How much of an upload is done, in percent: 100 when the total is not known
// or not above 0 (nothing to divide by), never above 100.
int UploadPercent(qint64 index, qint64 total);

// One sample as the service reads it: C's %g with 6 significant digits (ties
// rounded to even, as the C library does) and "." for the decimal point,
// whatever the locale; empty for a missing sample (the store's mark or no
// number at all).
QString SampleText(double value);

// A range of stored samples an upload waits for: count samples of a series
// (its place in the upload, its key in the store) from the stored sample from.
struct CSampleWant {
    std::shared_ptr<CUploadSamples> source;
    int series = 0;
    int key = 0;
    int from = 0;
    int count = 0;
};

// What the store gave for a want: its samples (X and Y alike long), or that
// the series has left the store.
struct CSampleCopy {
    QVector<double> x;
    QVector<double> y;
    bool gone = false;
};

// The packets of the uploads, sent one request at a time: the sender takes
// the next packet only when no request of an upload waits for its answer. A
// data packet goes out in chunks of at most MaxChunkSamples, as its samples
// are there.
//
// The engine's worker runs the sender (Run); the packet signals reach the
// engine's slots on the GUI thread, queued, each carrying a packet the slot
// takes over with Take. Everything here is guarded by the queue's own lock:
// the packet list, the flags and the uploads' samples; the flags are changed
// and the worker waits on them under that lock, so no wake-up is lost.
class CDataQueue : public QObject
{
    Q_OBJECT

public:
    // chunkWaitMs: how long a live run's chunk waits for more samples.
    CDataQueue(XMLRPC& owner, int chunkWaitMs, QObject* parent = nullptr);
    ~CDataQueue() override;

    // --- GUI thread; each takes the queue's lock.
    // Takes over the packet and acts on its type: a log-in becomes a
    // validation, start, data and end packets are queued, a stop packet stops,
    // anything else is dropped. A log-in is refused (false, dropped) while an
    // upload is in progress.
    bool Add2Queue(XMLPacket* packet);
    // Stops at once every upload but `keep` (0 for none): their queued
    // packets are dropped and, when the service has been told of the current
    // upload, its end is sent next. True when there was anything to stop.
    bool StopUploading(int keep = 0);
    // Queues the end of an upload after its last queued packet (first, when
    // none is queued); nothing when its end is queued or the upload is over.
    void QueueEnd(int upload);
    // The answer to the request in flight lets the next one go.
    void Released();
    // The log-in being checked is called off: a validation still queued is
    // dropped, one that went out lets the next request go without its
    // answer. True when it had gone out (its call, or the signal for it).
    bool CancelValidation();
    // The current upload failed: its packets are dropped and the sender is
    // free. With tellService (the service opened its experiment) the
    // upload's end goes out next, ahead of anything queued, and the upload
    // ends with it; otherwise it ends at once. The upload that failed, 0 when
    // none was current (the failed request ended an upload).
    int EndUpload(bool tellService);
    // A packet the sender emitted, handed over to the slot that received it;
    // null when it is not ours (any more).
    template <typename T> std::unique_ptr<T> Take(T* packet)
    {
        return std::unique_ptr<T>(static_cast<T*>(TakePacket(packet)));
    }
    // The current upload (its start request went out and its end did not), 0
    // for none, and whether the user stopped it.
    int CurrentUpload() const;
    bool CurrentStopped() const;
    // The upload whose end request went out last was stopped by the user, or
    // failed.
    bool EndedByStop() const;
    bool EndedByFailure() const;
    // An upload is current or queued.
    bool IsUploading() const;
    // The worker leaves its loop; nothing is sent from now on.
    void Exit();

    // The samples the uploads wait for, which the engine copies out of the
    // store without the lock; the sender's ask for them is answered.
    QVector<CSampleWant> Wanted();
    // Hands over what the store gave for each want (copies in the same
    // order), and wakes the sender when anything was new.
    void Fed(const QVector<CSampleWant>& wants, const QVector<CSampleCopy>& copies);
    // A live upload's run ended: each series holds the stored samples
    // counted now, or has left the store (a negative count).
    void CloseSeries(const std::shared_ptr<CUploadSamples>& source, const QVector<int>& counts);

    // --- The engine's worker thread.
    // The worker's loop: sleeps until the sender may go on, runs a sender
    // step, until Exit.
    void Run();
    // One sender step, with the queue's lock held by `lock`: takes packets
    // while no request is in flight, until one is sent or none is left.
    void ProcessData_XMLRPC(QMutexLocker& lock);

signals:
    void ValidateUser();
    void StartExperiement(XMLStartPacket* oData);
    void SendReading(XMLDataPacket* oData);
    void EndExperiement(XMLPacket* oData);
    // The worker waits for samples the GUI thread has still to copy.
    void SamplesWanted();

private:
    // With the queue's lock held.
    void Push(XMLPacket* packet);
    XMLPacket* Pop();
    void Flush();
    void DropUpload(int upload);
    bool HasWork() const;
    bool InProgress() const;
    void Emitting(XMLPacket* packet) { m_Emitted.insert(packet); }
    void AskForSamples();
    void StartStep(XMLStartPacket* packet);
    void DataStep(XMLDataPacket* packet, QMutexLocker& lock);
    void EndStep(XMLPacket* packet);

    XMLPacket* TakePacket(XMLPacket* packet);

    XMLRPC& m_Owner;
    const int m_ChunkWaitMs;
    mutable QMutex m_Mutex;
    // The worker waits on it, with m_Mutex, for a packet or samples.
    QWaitCondition m_Wake;
    QList<XMLPacket*> m_List; // oldest first
    bool m_Ready = true; // no request of the queue waits for its answer
    bool m_Validating = false; // the request in flight is a validation
    bool m_Exit = false;
    int m_Current = 0;
    bool m_CurrentStopped = false;
    bool m_CurrentFailed = false;
    bool m_EndedByStop = false;
    bool m_EndedByFailure = false;
    int m_SampleIndex = 0; // the current upload's next sample to send
    // Stops and failures change it; a step that let go of the lock sees that
    // its chunk is no longer wanted.
    quint64 m_Generation = 0;
    std::unique_ptr<XMLDataPacket> m_pPending; // the rest of the data packet being sent
    QMap<int, std::shared_ptr<CUploadSamples>> m_Sources; // by upload
    QSet<XMLPacket*> m_Emitted; // sent to the engine's slots, not yet taken
    bool m_FeedAsked = false;
};
