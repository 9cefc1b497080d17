#pragma once

// The part of a simulated logger that every logger family shares: a
// pseudo-terminal (with an optional symbolic link that names it), a thread that
// reads the host's bytes and cuts them into frames, a log of those frames for
// observers, timed work, and the fault switches that act on the link (no
// answer to chosen requests, silence, garbage before replies, vanishing). A
// family's simulator derives from CSimLink and plugs in its logger as an
// ISimLoggerModel, which runs on the link's thread only.
//
// Its rules: it sends nothing before the host's first frame; it keeps the
// pseudo-terminal open while the host closes and reopens the port; it writes
// each reply with one write, unless told to hand its bytes on a few at a time.

#include <QByteArray>
#include <QElapsedTimer>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QVector>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

// One frame the host sent, with when it arrived.
struct SimFrameRecord {
    qint64 elapsedMs = 0; // since the simulator opened
    qint64 wallClockMs = 0; // milliseconds since the epoch
    unsigned char op = 0;
    QByteArray bytes; // the whole frame, sync bytes included
};

// Big-endian fields, as both logger families write them.
namespace SimBytes {
inline void Put16(QByteArray& out, quint32 v)
{
    out.append(char((v >> 8) & 0xFF));
    out.append(char(v & 0xFF));
}
inline void Put24(QByteArray& out, quint32 v)
{
    out.append(char((v >> 16) & 0xFF));
    Put16(out, v);
}
inline void Put32(QByteArray& out, quint32 v)
{
    out.append(char((v >> 24) & 0xFF));
    Put24(out, v);
}
// The caller has checked that `bytes` bytes stand at `at`.
inline quint32 Get(const QByteArray& b, int at, int bytes)
{
    quint32 v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | quint8(b[at + i]);
    return v;
}
} // namespace SimBytes

// The earlier of two due times (ms since the link opened); -1 stands for never.
inline qint64 SimEarliestDue(qint64 a, qint64 b)
{
    if (a < 0)
        return b;
    if (b < 0)
        return a;
    return qMin(a, b);
}

// What a logger of every family can be told besides its identity and sensors;
// a family's configuration derives from it. Guarded by the link's mutex.
struct SimLoggerSettings {
    bool bootLoader = false;
    bool fast = false; // packets back to back instead of at the run's rate
    int passageMs = 500; // timing runs
    int blockMs = 30;
    int gateGapMs = 100;
    int dropPacket = 0; // packet faults: 0 for none, else the packet's number in its run (from 1)
    int corruptPacket = 0;
    // Packets given up short of their end (0 for none): packet cutShortPacket
    // loses its last cutShortBytes bytes, every cutEvery-th its last
    // cutEveryBytes, and packet cutToSync all but its two sync bytes.
    int cutShortPacket = 0;
    int cutShortBytes = 0;
    int cutEvery = 0;
    int cutEveryBytes = 0;
    int cutToSync = 0;
    int disconnectAfter = 0;
    int silentAfter = 0; // 0 for never, else the packet after which the logger answers nothing
    int stallAfter = 0; // 0 for never, else the packet after which the run's packets wait stallMs
    int stallMs = 0;
};

// A logger family's behaviour on the link. Every call comes on the link's
// thread, except Reset, which Open also makes before the thread starts.
class ISimLoggerModel
{
public:
    // The length of the host frame at the front of `input` when it is whole; 0
    // when more bytes are needed; -n to drop n bytes that start no frame.
    virtual int CutFrame(const QByteArray& input) = 0;
    // The frame's operation code, for the log and the no-answer switch.
    virtual unsigned char OpOf(const QByteArray& frame) = 0;
    // Acts on a host frame (not called for requests that get no answer).
    virtual void OnFrame(const QByteArray& frame) = 0;
    // When (ms since the link opened) the model next wants RunDue; -1 for never.
    virtual qint64 NextDueMs() = 0;
    virtual void RunDue() = 0;
    // The link (re)opened or vanished: forget what a connection had going.
    virtual void Reset() = 0;
    // The model's shared settings, reached under the link's mutex from any thread.
    virtual SimLoggerSettings& Settings() = 0;

protected:
    ~ISimLoggerModel() = default;
};

class CSimLink
{
public:
    virtual ~CSimLink();
    CSimLink(const CSimLink&) = delete;
    CSimLink& operator=(const CSimLink&) = delete;

    // --- The link
    // Creates the pseudo-terminal (raw, at the family's baud rate), makes
    // linkPath (when given) a symbolic link to it and starts answering. An
    // existing symbolic link of that name is replaced; any other file of that
    // name makes the call fail.
    bool Open(const QString& linkPath = QString());
    // Stops answering, closes the pseudo-terminal and removes the link.
    void Close();
    bool IsOpen() const;
    QString SlavePath() const;
    QString LinkPath() const;
    // What the host should open: the link when there is one, else the terminal.
    QString PortPath() const;
    QString LastError() const;
    // Fault: the logger vanishes now, as if unplugged.
    void Disconnect();

    // --- What the logger is (any time; used from the next request on)
    void SetBootLoaderMode(bool on);
    // Send packets back to back instead of at the run's rate.
    void SetFastStreaming(bool on);
    // How long a write the host's terminal takes nothing of is kept trying
    // before its bytes are dropped (1000 ms unless set).
    void SetWriteStall(int ms);
    // Every reply and packet is handed on in pieces of 1, 2, ... up to
    // `bytes` bytes in turn, gapUs microseconds apart, as a slow line reaches
    // the host through a USB serial adapter (19200 baud: a byte every 0.52
    // ms); 0 bytes (the default) writes each in one go.
    void SetByteByByte(int bytes, int gapUs);
    // Timing runs: a passage every passageMs; each gate stays blocked blockMs;
    // the second gate is reached gateGapMs after the first.
    void SetTimingPattern(int passageMs, int blockMs, int gateGapMs);

    // --- Faults of a run's data packets
    // Data packet number n (from 1) of each run is not sent.
    void DropPacket(int number);
    // Data packet number n (from 1) of each run is spoiled, in the way the
    // family's header says.
    void CorruptPacket(int number);
    // The logger gives up data packet n (from 1) of each run and download
    // `bytes` bytes short of its end, as a logger does with a frame it cannot
    // finish writing (a radio link or a worn cable losing bytes has the same
    // effect): the rest is never sent, and the next frame follows.
    void CutPacketShort(int number, int bytes);
    // The same for every nth data packet of each run and download: n, 2n, ...
    void CutEveryPacketShort(int every, int bytes);
    // Data packet n of each run and download is given up right after its two
    // sync bytes.
    void CutPacketToSync(int number);
    // After data packet n of a run the line carries none of the run's packets
    // for ms, as a radio link that drops out for a while: the logger goes on
    // sampling, and the packets that waited follow at once when it clears.
    void StallAfterPackets(int number, int ms);
    // The pseudo-terminal is closed after n data packets of a run.
    void DisconnectAfterPackets(int number);
    // After n data packets of a run the logger goes silent, as SetSilent(true)
    // does, but at that very packet: it stays connected and answers nothing.
    void SilentAfterPackets(int number);

    // --- Faults on the link
    // Requests with this operation code are logged, not answered and not acted on.
    void SetNoAck(unsigned char op, bool on = true);
    // Reads and logs requests but sends nothing at all.
    void SetSilent(bool on);
    // Bytes written (in a write of their own) before every reply and packet.
    void SetGarbageBeforeReplies(const QByteArray& garbage);

    // Raw bytes, for hostile or malformed frames; false, and nothing sent,
    // before the host's first frame.
    bool InjectBytes(const QByteArray& bytes);

    // --- Observing
    QVector<SimFrameRecord> ReceivedFrames() const;
    int CountFrames(unsigned char op) const;
    // Waits until `count` frames with this operation code have arrived in total.
    bool WaitForFrames(unsigned char op, int count, int timeoutMs) const;
    void ClearFrameLog();
    // Called on the link's thread for every frame the host sends.
    void SetFrameObserver(std::function<void(const SimFrameRecord&)> observer);
    // Data packets sent (SendData: the family's run, sample, snapshot and
    // download packets), counted as each is handed to the link.
    int SentPacketCount() const;
    bool WaitForSentPackets(int count, int timeoutMs) const;
    // A run streams its data packets.
    bool IsStreaming() const;

protected:
    explicit CSimLink(int baud);
    // Once, in the family's constructor (the setters above reach the model's
    // settings). The link's thread calls into the model until Close returns, so
    // a family closes in its own destructor, while its model lives.
    void SetModel(ISimLoggerModel* model);

    // Waits until `predicate` (called under the link's lock) holds.
    bool WaitUntil(const std::function<bool()>& predicate, int timeoutMs) const;
    // Guards what the model shares with other threads; wake the waiters after
    // changing it.
    QMutex& Mutex() const;
    void NotifyChanged();

    // --- For the model, on the link's thread
    // What goes out of data packet `number` (from 1) under the cut faults of
    // `settings`: the whole packet, or its first bytes.
    static QByteArray CutShort(const SimLoggerSettings& settings, int number, const QByteArray& packet);
    qint64 Now() const;
    // False once the logger vanished or the link is closing.
    bool CanSend() const;
    // A reply: the garbage first, nothing while silent.
    void Send(const QByteArray& frame);
    // A data packet: sent as a reply, and counted for the observers whether or
    // not silence swallows it.
    void SendData(const QByteArray& packet);
    // What IsStreaming reports; wakes the waiters.
    void SetStreaming(bool on);
    // Silent from the next send on (SilentAfterPackets).
    void GoSilent();
    // The logger vanishes once the host has read what was sent before (closing
    // the terminal throws away what is unread), or after a second at most.
    void VanishWhenDrained();

private:
    struct State;
    void Wake();

    std::unique_ptr<State> d;
    std::thread m_thread;
};
