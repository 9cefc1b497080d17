#include "loggers/cordax/CordaxReplyReader.h"

#include <cstring>

void CCordaxReplyReader::Goto(quint16 state, int needed)
{
    m_state = state;
    m_needed = needed;
}

bool CCordaxReplyReader::Complete(CordaxReply& reply, CordaxReply::Kind kind, const unsigned char* payload, int length)
{
    reply.kind = kind;
    reply.length = 0;
    if (payload && length > 0) {
        reply.length = qMin(length, int(CordaxReply::MaxPayload));
        std::memcpy(reply.payload, payload, size_t(reply.length));
    }
    return true;
}

namespace {

// The payload bytes of a logger frame; -1 for a code the logger does not send.
int LoggerPayloadLength(unsigned char op, int gateCount)
{
    switch (op) {
    case Cordax::OpRunAck:
    case Cordax::OpStopAck:
    case Cordax::OpInputModeAck:
    case Cordax::OpTimingRunAck:
    case Cordax::OpFirmwareStep1:
    case Cordax::OpFirmwareStep2:
    case Cordax::OpFirmwareStep4:
        return 0;
    case Cordax::OpSnapshotAck:
        return Cordax::SnapshotAckPayloadLength;
    case Cordax::OpStatus:
    case Cordax::OpSetup1Ack:
    case Cordax::OpSetup2Ack:
        return Cordax::StatusPayloadLength;
    case Cordax::OpHandshake:
        return Cordax::HandshakePayloadLength;
    case Cordax::OpDataPacket:
        return Cordax::DataPacketPayloadLength;
    case Cordax::OpTimingData:
        return Cordax::TimingDataLength(gateCount);
    case Cordax::OpFirmwareBlockCheck:
        return Cordax::FirmwareBlockCheckLength;
    default:
        return -1;
    }
}

// A packet's payload and the two bytes after it: the next frame's sync bytes,
// or enough to read the code of a frame that begins at the payload's last byte.
constexpr int PacketView = Cordax::DataPacketPayloadLength + 2;

// Where the first frame with a logger's code begins in the bytes; -1 for none.
int FirstFrameIn(const unsigned char* bytes, int seen, int gateCount)
{
    for (int j = 0; j + 2 < seen; ++j)
        if (bytes[j] == Cordax::LoggerSync1 && bytes[j + 1] == Cordax::LoggerSync2
            && LoggerPayloadLength(bytes[j + 2], gateCount) >= 0)
            return j;
    return -1;
}

} // namespace

int CordaxFrameInsidePacket(const unsigned char* bytes, int seen, int gateCount)
{
    const int packet = Cordax::DataPacketPayloadLength;
    for (int j = 0; j < packet && j + 2 < seen; ++j) {
        if (bytes[j] != Cordax::LoggerSync1 || bytes[j + 1] != Cordax::LoggerSync2)
            continue;
        const int payload = LoggerPayloadLength(bytes[j + 2], gateCount);
        if (payload >= 0 && j + 3 + payload >= packet)
            return j;
    }
    return -1;
}

CordaxPacketEnd JudgeCordaxPacketEnd(
    const unsigned char* bytes, int seen, int gateCount, bool lineQuiet, int& resumeAt)
{
    const int packet = Cordax::DataPacketPayloadLength;
    resumeAt = -1;
    if (seen < packet)
        return CordaxPacketEnd::Unknown;
    // Both bytes after the payload have come, or the line said there are no more.
    const bool told = seen >= PacketView || lineQuiet;
    const bool syncFollows = (seen <= packet || bytes[packet] == Cordax::LoggerSync1)
        && (seen <= packet + 1 || bytes[packet + 1] == Cordax::LoggerSync2);
    if (syncFollows)
        return told ? CordaxPacketEnd::Whole : CordaxPacketEnd::Unknown;
    // Other bytes follow: the rest of a frame that began inside the packet,
    // or stray bytes between two frames.
    const int frame = CordaxFrameInsidePacket(bytes, seen, gateCount);
    if (frame >= 0) {
        resumeAt = frame;
        return CordaxPacketEnd::Cut;
    }
    return told ? CordaxPacketEnd::Whole : CordaxPacketEnd::Unknown;
}

int CCordaxReplyReader::NeededWhenQuiet() const
{
    // A packet the line fell quiet inside is judged with what came of it.
    return m_state == CORDAX_DATA_PACKET ? 1 : m_needed;
}

bool CCordaxReplyReader::Step(ICordaxByteSource& source, int gateCount, CordaxReply& reply)
{
    reply.kind = CordaxReply::None;
    reply.length = 0;
    reply.arrivalMs = -1;
    switch (m_state) {
    case CORDAX_WAIT_SYNC_1:
        return WaitSync1(source);
    case CORDAX_WAIT_SYNC_2:
        return WaitSync2(source);
    case CORDAX_READ_OPCODE:
        return ReadOpcode(source, gateCount, reply);
    case CORDAX_STATUS_PAYLOAD:
        return StatusPayload(source, reply);
    case CORDAX_HANDSHAKE_FLAG:
        return HandshakeFlag(source, reply);
    case CORDAX_HANDSHAKE_RECORD:
        return HandshakeRecord(source, reply);
    case CORDAX_DATA_PACKET:
        return DataPacket(source, gateCount, reply);
    case CORDAX_TIMING_DATA:
        return TimingData(source, reply);
    case CORDAX_FIRMWARE_BLOCK_CHECK:
        return FirmwareBlockCheck(source, reply);
    case CORDAX_SNAPSHOT_ACK_PAYLOAD:
        return SnapshotAckPayload(source, reply);
    default:
        return false;
    }
}

bool CCordaxReplyReader::WaitSync1(ICordaxByteSource& source)
{
    const qint64 arrival = source.ArrivalMs(0);
    const unsigned char* p = source.Read(1);
    if (!p)
        return false;
    if (*p == Cordax::LoggerSync1) {
        m_frameArrivalMs = arrival;
        Goto(CORDAX_WAIT_SYNC_2, 1);
    }
    return true;
}

bool CCordaxReplyReader::WaitSync2(ICordaxByteSource& source)
{
    const qint64 arrival = source.ArrivalMs(0);
    const unsigned char* p = source.Read(1);
    if (!p) {
        Reset();
        return false;
    }
    if (*p == Cordax::LoggerSync2)
        Goto(CORDAX_READ_OPCODE, 1);
    else if (*p == Cordax::LoggerSync1)
        m_frameArrivalMs = arrival; // a repeated first sync byte begins the frame
    else
        Reset();
    return true;
}

bool CCordaxReplyReader::ReadOpcode(ICordaxByteSource& source, int gateCount, CordaxReply& reply)
{
    Reset();
    const qint64 arrival = source.ArrivalMs(0);
    const unsigned char* p = source.Read(1);
    if (!p)
        return false;
    const unsigned char op = *p;
    reply.op = op;
    reply.arrivalMs = m_frameArrivalMs;
    switch (op) {
    case Cordax::OpRunAck:
        return Complete(reply, CordaxReply::RunAck, nullptr, 0);
    case Cordax::OpStopAck:
        return Complete(reply, CordaxReply::StopAck, nullptr, 0);
    case Cordax::OpSnapshotAck:
        Goto(CORDAX_SNAPSHOT_ACK_PAYLOAD, Cordax::SnapshotAckPayloadLength);
        return true;
    case Cordax::OpStatus:
    case Cordax::OpSetup1Ack:
    case Cordax::OpSetup2Ack:
        m_statusOp = op;
        Goto(CORDAX_STATUS_PAYLOAD, Cordax::StatusPayloadLength);
        return true;
    case Cordax::OpHandshake:
        Goto(CORDAX_HANDSHAKE_FLAG, 1);
        return true;
    case Cordax::OpDataPacket:
        // Its end is told by the two bytes after it.
        Goto(CORDAX_DATA_PACKET, PacketView);
        return true;
    case Cordax::OpInputModeAck:
        return Complete(reply, CordaxReply::InputModeAck, nullptr, 0);
    case Cordax::OpTimingRunAck:
        return Complete(reply, CordaxReply::TimingRunAck, nullptr, 0);
    case Cordax::OpTimingData:
        Goto(CORDAX_TIMING_DATA, Cordax::TimingDataLength(gateCount));
        return true;
    case Cordax::OpFirmwareStep1:
    case Cordax::OpFirmwareStep2:
    case Cordax::OpFirmwareStep4:
        return Complete(reply, CordaxReply::FirmwareStep, nullptr, 0);
    case Cordax::OpFirmwareBlockCheck:
        Goto(CORDAX_FIRMWARE_BLOCK_CHECK, Cordax::FirmwareBlockCheckLength);
        return true;
    case Cordax::LoggerSync1:
        // No code: the logger gave its frame up after the sync bytes, and
        // this may be the first of the next frame's.
        Goto(CORDAX_WAIT_SYNC_2, 1);
        Complete(reply, CordaxReply::FrameCutAtSync, nullptr, 0);
        m_frameArrivalMs = arrival;
        return true;
    default:
        return true; // unknown reply: hunt for the next frame
    }
}

bool CCordaxReplyReader::StatusPayload(ICordaxByteSource& source, CordaxReply& reply)
{
    Reset();
    reply.op = m_statusOp;
    const unsigned char* p = source.Read(Cordax::StatusPayloadLength);
    if (!p)
        return false;
    return Complete(reply, CordaxReply::Status, p, Cordax::StatusPayloadLength);
}

bool CCordaxReplyReader::HandshakeFlag(ICordaxByteSource& source, CordaxReply& reply)
{
    Reset();
    reply.op = Cordax::OpHandshake;
    const unsigned char* p = source.Read(1);
    if (!p)
        return false;
    if (*p != 0)
        return Complete(reply, CordaxReply::BootLoaderHandshake, nullptr, 0);
    Goto(CORDAX_HANDSHAKE_RECORD, Cordax::HandshakeRecordLength);
    return true;
}

bool CCordaxReplyReader::HandshakeRecord(ICordaxByteSource& source, CordaxReply& reply)
{
    Reset();
    reply.op = Cordax::OpHandshake;
    const unsigned char* p = source.Read(Cordax::HandshakeRecordLength);
    if (!p)
        return false;
    return Complete(reply, CordaxReply::Handshake, p, Cordax::HandshakeRecordLength);
}

bool CCordaxReplyReader::DataPacket(ICordaxByteSource& source, int gateCount, CordaxReply& reply)
{
    // Looked at before it is taken: the bytes after it tell whether it is whole.
    unsigned char view[PacketView] = {};
    const int seen = source.Peek(PacketView, view);
    reply.op = Cordax::OpDataPacket;
    reply.arrivalMs = m_frameArrivalMs;
    const bool quiet = source.LineQuiet();
    if (seen == 0) {
        // Its bytes vanished from under the reader (the ring was emptied).
        Reset();
        return Complete(reply, CordaxReply::DataPacketLost, nullptr, 0);
    }
    if (seen < Cordax::DataPacketPayloadLength) {
        if (!quiet)
            return false;
        // The line fell quiet inside the packet: the logger gave it up (its
        // run's last packet, or before a pause), and a frame that began in it,
        // however short, is read on.
        Reset();
        const int frame = FirstFrameIn(view, seen, gateCount);
        source.Read(frame >= 0 ? frame : seen);
        return Complete(reply, CordaxReply::DataPacketCut, nullptr, 0);
    }
    int resumeAt = -1;
    const CordaxPacketEnd end = JudgeCordaxPacketEnd(view, seen, gateCount, quiet, resumeAt);
    if (end == CordaxPacketEnd::Unknown)
        return false; // the next bytes, or a quiet line, tell
    Reset();
    if (end == CordaxPacketEnd::Cut) {
        // The reader goes on at the frame that cut it.
        if (resumeAt > 0)
            source.Read(resumeAt);
        return Complete(reply, CordaxReply::DataPacketCut, nullptr, 0);
    }
    const unsigned char* p = source.Read(Cordax::DataPacketPayloadLength);
    if (!p)
        return Complete(reply, CordaxReply::DataPacketLost, nullptr, 0);
    return Complete(reply, CordaxReply::DataPacket, p, Cordax::DataPacketPayloadLength);
}

bool CCordaxReplyReader::TimingData(ICordaxByteSource& source, CordaxReply& reply)
{
    const int length = m_needed;
    Reset();
    reply.op = Cordax::OpTimingData;
    const unsigned char* p = source.Read(length);
    if (!p)
        return Complete(reply, CordaxReply::TimingDataLost, nullptr, 0);
    return Complete(reply, CordaxReply::TimingData, p, length);
}

bool CCordaxReplyReader::FirmwareBlockCheck(ICordaxByteSource& source, CordaxReply& reply)
{
    const unsigned char* p = source.Read(Cordax::FirmwareBlockCheckLength);
    if (!p)
        return false; // stays until the four bytes are there
    Reset();
    reply.op = Cordax::OpFirmwareBlockCheck;
    return Complete(reply, CordaxReply::FirmwareBlockCheck, p, Cordax::FirmwareBlockCheckLength);
}

bool CCordaxReplyReader::SnapshotAckPayload(ICordaxByteSource& source, CordaxReply& reply)
{
    if (!source.Read(Cordax::SnapshotAckPayloadLength))
        return false; // stays until all 29 are there
    Reset();
    reply.op = Cordax::OpSnapshotAck;
    return Complete(reply, CordaxReply::SnapshotAck, nullptr, 0);
}
