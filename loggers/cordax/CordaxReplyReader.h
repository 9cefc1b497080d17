#pragma once

// Finds the sensor-link logger's reply frames in a byte stream, one step at a
// time, and hands out each complete reply with its payload. It only recognises
// frames; what a reply means is the receive handler's business. Every state
// needs a fixed number of bytes, so the caller runs a step only once that many
// are unread (the receive ring's threshold); a data packet needs the two bytes
// after it too, or a quiet line (NeededWhenQuiet).

#include "loggers/cordax/CordaxFrames.h"

#include <QtGlobal>

// Where the reader takes its bytes from: the receive ring in the program, a
// plain buffer in tests.
class ICordaxByteSource
{
public:
    // Consumes the next n bytes and returns them, or returns null and consumes
    // nothing when fewer than n are unread.
    virtual const unsigned char* Read(int n) = 0;
    // Copies up to n of the next unread bytes into out without consuming them;
    // the number copied.
    virtual int Peek(int n, unsigned char* out) = 0;
    // When the unread byte `offset` places on came, in ms on the receive side's
    // clock; -1 when that is not known.
    virtual qint64 ArrivalMs(int offset) = 0;
    // No byte has come for a while: what is unread is all there is for now.
    virtual bool LineQuiet() = 0;

protected:
    ~ICordaxByteSource() = default;
};

// States of the receive state machine, with the bytes each needs.
enum CordaxReceiveState : quint16 {
    CORDAX_WAIT_SYNC_1 = 15, // 1
    CORDAX_WAIT_SYNC_2 = 16, // 1
    CORDAX_READ_OPCODE = 17, // 1
    CORDAX_STATUS_PAYLOAD = 19, // 61
    CORDAX_HANDSHAKE_RECORD = 20, // 28
    CORDAX_DATA_PACKET = 21, // 29 and the 2 after them; what came, on a quiet line
    CORDAX_HANDSHAKE_FLAG = 22, // 1
    CORDAX_TIMING_DATA = 23, // 8 or 16
    CORDAX_FIRMWARE_BLOCK_CHECK = 24, // 4
    // The 29 bytes that follow a snapshot acknowledgement are awaited and skipped
    // as a whole, never scanned for frames.
    CORDAX_SNAPSHOT_ACK_PAYLOAD = 25, // 29
};

struct CordaxReply {
    enum Kind {
        None,
        RunAck, // 0x01
        StopAck, // 0x02
        SnapshotAck, // 0x03, its 29 bytes skipped
        Status, // 0x04, 0x06, 0x07 (op says which), 61 bytes
        BootLoaderHandshake, // 0x08 whose flag byte is not zero
        Handshake, // 0x08: the 28-byte record
        DataPacket, // 0x09: 29 bytes
        DataPacketLost, // the packet's bytes vanished from under the reader (the ring was emptied)
        DataPacketCut, // 0x09 given up by the logger part-way: dropped, the next frame stands in its place
        FrameCutAtSync, // a frame given up right after its sync bytes: the next frame's follow them
        InputModeAck, // 0x0A
        TimingRunAck, // 0x0C
        TimingData, // 0x11: 8 or 16 bytes
        TimingDataLost, // the timing bytes vanished
        FirmwareStep, // 0xF1, 0xF2, 0xF4 (op says which)
        FirmwareBlockCheck, // 0xF3: 4 bytes
    };
    static constexpr int MaxPayload = Cordax::StatusPayloadLength;

    Kind kind = None;
    unsigned char op = 0;
    qint64 arrivalMs = -1; // when the frame's first byte came (ArrivalMs)
    int length = 0; // bytes of payload
    unsigned char payload[MaxPayload] = {};
};

// Where, in the bytes of a data packet's payload (with the bytes after it that
// have come, `seen` in all), a frame begins that reaches to the packet's end or
// past it: the logger gave the packet up there and went on with that frame,
// whose bytes stand in the packet's place. -1 when none does. Only a frame
// whose code can be read counts. Frames carry no checksum: a sync pair with a
// logger's code among whole readings would be taken for one, by a rare chance
// of the readings, so it is looked for only where the packet-end rule says.
int CordaxFrameInsidePacket(const unsigned char* bytes, int seen, int gateCount);

// The packet-end rule. A data packet has no end mark and no checksum, and the
// logger may give one up part-way and go on with its next frame, whose bytes
// then stand where the packet's last bytes should be. The packet is whole when
// the next frame's sync bytes follow its payload, or when the line stays quiet
// after it; only when other bytes follow is it cut, and only then is the frame
// that cut it looked for inside it: found, the packet was cut there; not found,
// the bytes after it are stray ones the line added between two frames, and the
// packet is whole. Readings that hold a frame start never make a whole packet
// cut. Until the two bytes after the payload have come, or the line is quiet,
// the end cannot be told.
enum class CordaxPacketEnd { Whole, Cut, Unknown };
// bytes: the payload and the bytes after it, `seen` in all (at least the
// payload). For Cut, resumeAt is where the frame that cut it begins.
CordaxPacketEnd JudgeCordaxPacketEnd(
    const unsigned char* bytes, int seen, int gateCount, bool lineQuiet, int& resumeAt);

class CCordaxReplyReader
{
public:
    // One step. Returns false, having changed nothing but the state where a
    // state says so, when the bytes the step needs cannot be read (or a data
    // packet's end cannot be told yet); true when it ran. `reply` is set when
    // the step completed a reply (kind None otherwise). gateCount (the logger's
    // current timing set-up) fixes the length of timing data.
    bool Step(ICordaxByteSource& source, int gateCount, CordaxReply& reply);
    // Back to hunting for the first sync byte.
    void Reset() { Goto(CORDAX_WAIT_SYNC_1, 1); }

    quint16 State() const { return m_state; }
    // Bytes the current state needs before it can run.
    int Needed() const { return m_needed; }
    // ... when the line is quiet: a data packet needs no bytes after it, nor all of its own.
    int NeededWhenQuiet() const;

private:
    void Goto(quint16 state, int needed);
    bool Complete(CordaxReply& reply, CordaxReply::Kind kind, const unsigned char* payload, int length);

    // One function per state.
    bool WaitSync1(ICordaxByteSource& source);
    bool WaitSync2(ICordaxByteSource& source);
    bool ReadOpcode(ICordaxByteSource& source, int gateCount, CordaxReply& reply);
    bool StatusPayload(ICordaxByteSource& source, CordaxReply& reply);
    bool HandshakeFlag(ICordaxByteSource& source, CordaxReply& reply);
    bool HandshakeRecord(ICordaxByteSource& source, CordaxReply& reply);
    bool DataPacket(ICordaxByteSource& source, int gateCount, CordaxReply& reply);
    bool TimingData(ICordaxByteSource& source, CordaxReply& reply);
    bool FirmwareBlockCheck(ICordaxByteSource& source, CordaxReply& reply);
    bool SnapshotAckPayload(ICordaxByteSource& source, CordaxReply& reply);

    quint16 m_state = CORDAX_WAIT_SYNC_1;
    int m_needed = 1;
    unsigned char m_statusOp = 0; // which reply a status payload belongs to
    qint64 m_frameArrivalMs = -1; // when the current frame's first sync byte came
};
