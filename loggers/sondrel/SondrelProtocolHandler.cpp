#include "loggers/sondrel/SondrelProtocolHandler.h"
#include "loggers/LoggersLog.h"

#include "core/PradovalSignals.h"
#include "core/Trace.h"

#include <QMutexLocker>
#include <QtDebug>

namespace {

// Replies that answer a request and so may release the transmit thread's wait.
bool IsAcknowledgement(unsigned char op)
{
    switch (op) {
    case Sondrel::OpRun:
    case Sondrel::OpStop:
    case Sondrel::OpStatus:
    case Sondrel::OpSetSensorRange:
    case Sondrel::OpSnapshot:
    case Sondrel::OpHello:
    case Sondrel::OpGoodbye:
    case Sondrel::OpTimingByTrigger:
    case Sondrel::OpDownload:
    case Sondrel::OpKeepAlive:
    case Sondrel::OpSetCalibration:
    case Sondrel::OpWriteSensorId:
    case Sondrel::OpSetLeds:
        return true;
    default:
        return false;
    }
}

// Replies a logger sends: a sync pair followed by a length and one of these
// codes may begin a frame. Every acknowledgement is one.
bool IsLoggerReply(unsigned char op)
{
    if (IsAcknowledgement(op))
        return true;
    switch (op) {
    case Sondrel::OpDataPacket:
    case Sondrel::OpTimingEvent:
    case Sondrel::OpShutdown:
    case Sondrel::OpExperimentEnded:
    case Sondrel::OpLedsReport:
    case Sondrel::OpButton:
    case Sondrel::OpEnterBootloader:
    case Sondrel::OpBootloaderInfo:
    case Sondrel::OpBootloaderData:
    case Sondrel::OpLeaveBootloader:
        return true;
    default:
        return false;
    }
}

} // namespace

CSondrelProtocolHandler::CSondrelProtocolHandler(ILoggerServices& services, ILoggerCommands& commands)
    : CSondrelProtocol(services, commands)
{
    ResetReceiveState();
}

CSondrelProtocolHandler::~CSondrelProtocolHandler() = default;

void CSondrelProtocolHandler::Trace(const char* text) const
{
    MyOutputDebugString(text, TraceSondrelHandler);
}

void CSondrelProtocolHandler::Goto(quint16 state, int threshold)
{
    m_receiveState = state;
    m_threshold = threshold;
    m_awaitingPacketEnd = false;
}

void CSondrelProtocolHandler::ResetReceiveState()
{
    Goto(SONDREL_STATE_SYNC_1, 1);
}

const unsigned char* CSondrelProtocolHandler::Read(int count)
{
    long sum = 0;
    return ReadCycliceBuffer(count, sum);
}

int CSondrelProtocolHandler::ProcessReceivedBytes()
{
    int steps = 0;
    for (;;) {
        // A state that needs no byte runs even on an empty ring.
        if (!SomethingInCycliceBufferFunction() && m_threshold != 0)
            break;
        if (!DataReceivedHandler())
            break;
        ++steps;
    }
    return steps;
}

SondrelRunAck CSondrelProtocolHandler::TakeRunAck()
{
    SondrelRunAck ack;
    ack.tookPlan = TakeRequestedRunPlan();
    ack.plan = CurrentRunPlan();
    return ack;
}

void CSondrelProtocolHandler::OnOpcode(int length, unsigned char op)
{
    // The length byte counts the operation code and the payload.
    const int payload = length - 1;
    // A reading state whose payload is shorter than its reply drops the frame;
    // the payload is then passed over by the sync states.
    auto readPayload = [this](quint16 state, int bytes, int minimum) {
        if (bytes < minimum) {
            Trace("reply shorter than its fields - frame dropped, returning to 1 sync byte");
            ResetReceiveState();
            return;
        }
        m_payloadLength = bytes;
        Goto(state, bytes);
    };
    // An acknowledgement whose payload is not read waits until it has arrived.
    auto waitPayload = [this, payload](quint16 state) { Goto(state, payload > 0 ? payload : 0); };

    if (length == 0) {
        Trace("frame without operation code - returning to 1 sync byte");
        ResetReceiveState();
        return;
    }
    switch (op) {
    case Sondrel::OpRun:
        waitPayload(SONDREL_STATE_ACK_RUN);
        break;
    case Sondrel::OpStop:
        Goto(SONDREL_STATE_ACK_STOP, 0);
        break;
    case Sondrel::OpStatus:
        readPayload(SONDREL_STATE_RESPOND_TO_STATUS, payload, 15);
        break;
    case Sondrel::OpSetSensorRange:
        waitPayload(SONDREL_STATE_ACK_SET_RANGE);
        break;
    case Sondrel::OpSnapshot:
        waitPayload(SONDREL_STATE_ACK_SNAPSHOT);
        break;
    case Sondrel::OpHello:
        readPayload(SONDREL_STATE_RESPOND_TO_HELLO, payload, 15);
        break;
    // The packet's own header says how long it is; only the header is awaited.
    case Sondrel::OpDataPacket:
        Goto(SONDREL_STATE_STREAMING_DATA_PACKET_HEADER, 6);
        break;
    case Sondrel::OpGoodbye:
        waitPayload(SONDREL_STATE_ACK_GOODBYE);
        break;
    case Sondrel::OpTimingByTrigger:
        readPayload(SONDREL_STATE_ACK_TIMING_BY_TRIGGER, payload, 0);
        break;
    case Sondrel::OpTimingEvent:
        readPayload(SONDREL_STATE_TIMING_DATA, payload, 7);
        break;
    // The logger counts one byte more than the download reply holds. A reply
    // too short for its fields is still read: it is reported, not dropped.
    case Sondrel::OpDownload:
        m_payloadLength = qMax(0, length - 2);
        Goto(SONDREL_STATE_DOWNLOAD_DATA, m_payloadLength);
        break;
    case Sondrel::OpShutdown:
        waitPayload(SONDREL_STATE_SHUTDOWN);
        break;
    case Sondrel::OpKeepAlive:
        readPayload(SONDREL_STATE_RESPOND_TO_KEEP_ALIVE, payload >= 1 ? 1 : 0, 1);
        break;
    case Sondrel::OpExperimentEnded:
        Trace("the logger ended its experiment");
        ResetReceiveState();
        m_services.Hub().SignalLoggerExperimentEnd();
        if (m_pReplyHandler)
            m_pReplyHandler->LoggerEndedExperiment();
        // Asked for directly, not through the command queue.
        DownloadDataReq();
        break;
    case Sondrel::OpSetCalibration:
        waitPayload(SONDREL_STATE_ACK_CALIBRATION);
        break;
    case Sondrel::OpWriteSensorId:
        waitPayload(SONDREL_STATE_ACK_WRITE_SENSOR_ID);
        break;
    case Sondrel::OpSetLeds:
    case Sondrel::OpLedsReport:
        SignalCmdRecivedEvent(op);
        ResetReceiveState();
        break;
    case Sondrel::OpButton:
        readPayload(SONDREL_STATE_BUTTON, payload >= 1 ? 1 : 0, 1);
        break;
    case Sondrel::OpEnterBootloader:
        waitPayload(SONDREL_STATE_ACK_ENTER_BOOTLOADER);
        break;
    case Sondrel::OpBootloaderInfo:
        waitPayload(SONDREL_STATE_ACK_BOOTLOADER_INFO_MODE);
        break;
    case Sondrel::OpBootloaderData:
        readPayload(SONDREL_STATE_ACK_BOOTLOADER_INFO_PACKET, payload, 2);
        break;
    case Sondrel::OpLeaveBootloader:
        readPayload(SONDREL_STATE_LEAVE_BOOTLOADER, payload, 1);
        break;
    default:
        Trace("unknown reply - returning to 1 sync byte");
        ResetReceiveState();
        break;
    }
}

int CSondrelProtocolHandler::DataReceivedHandler()
{
    switch (m_receiveState) {
    case SONDREL_STATE_SYNC_1:
        return Sync1Step();
    case SONDREL_STATE_SYNC_2:
        return Sync2Step();
    case SONDREL_STATE_OPCODE:
        return OpcodeStep();
    case SONDREL_STATE_RESPOND_TO_STATUS:
        return StatusStep();
    case SONDREL_STATE_RESPOND_TO_KEEP_ALIVE:
        return KeepAliveStep();
    case SONDREL_STATE_RESPOND_TO_HELLO:
        return HelloStep();
    case SONDREL_STATE_STREAMING_DATA_PACKET_HEADER:
        return PacketHeaderStep();
    case SONDREL_STATE_STREAMING_DATA_PACKET_DATA:
        return PacketDataStep();
    case SONDREL_STATE_ACK_RUN:
        return RunAckStep();
    case SONDREL_STATE_ACK_TIMING_BY_TRIGGER:
        return TimingAckStep();
    case SONDREL_STATE_TIMING_DATA:
        return TimingEventStep();
    case SONDREL_STATE_DOWNLOAD_DATA:
        return DownloadStep();
    case SONDREL_STATE_DOWNLOAD_DATA_TAIL:
        return DownloadTailStep();
    case SONDREL_STATE_LEAVE_BOOTLOADER:
        return LeaveBootloaderStep();
    case SONDREL_STATE_ACK_BOOTLOADER_INFO_PACKET:
        return BootloaderPacketStep();
    case SONDREL_STATE_BUTTON:
        return ButtonStep();
    case SONDREL_STATE_ACK_STOP:
    case SONDREL_STATE_SHUTDOWN:
    case SONDREL_STATE_ACK_GOODBYE:
    case SONDREL_STATE_ACK_CALIBRATION:
    case SONDREL_STATE_ACK_ENTER_BOOTLOADER:
    case SONDREL_STATE_ACK_BOOTLOADER_INFO_MODE:
    case SONDREL_STATE_ACK_SNAPSHOT:
    case SONDREL_STATE_ACK_SET_RANGE:
    case SONDREL_STATE_ACK_WRITE_SENSOR_ID:
        return AcknowledgementStep();
    default:
        Trace("blackBox protocol handler unknown state recived - returning to 1 sync byte");
        ResetReceiveState();
        return 1;
    }
}

// ---------------------------------------------------------------- finding a frame

int CSondrelProtocolHandler::Sync1Step()
{
    const unsigned char* p = Read(1);
    if (!p)
        return 0;
    if (*p == Sondrel::LoggerSync1)
        Goto(SONDREL_STATE_SYNC_2, 1);
    return 1;
}

int CSondrelProtocolHandler::Sync2Step()
{
    const unsigned char* p = Read(1);
    if (!p)
        return 0;
    if (*p == Sondrel::LoggerSync2)
        Goto(SONDREL_STATE_OPCODE, 2);
    else if (*p != Sondrel::LoggerSync1)
        ResetReceiveState(); // a stray first sync byte: hunt again from here
    return 1;
}

int CSondrelProtocolHandler::OpcodeStep()
{
    unsigned char p[2] = {};
    if (!PeekCycliceBuffer(0, 2, p))
        return 0;
    // A frame the logger gave up at its sync bytes leaves them before the
    // next frame's: what follows them is hunted again from its first byte,
    // which may begin that frame, rather than taken as its length and code.
    if (!IsLoggerReply(p[1])) {
        Trace("unknown reply - returning to 1 sync byte");
        ResetReceiveState();
        return 1;
    }
    MoveSerialBufferIndex(2);
    OnOpcode(p[0], p[1]);
    return 1;
}

// ---------------------------------------------------------------- replies with a payload

int CSondrelProtocolHandler::StatusStep()
{
    const unsigned char* p = Read(m_payloadLength);
    if (!p) {
        Trace("SONDREL_STATE_RESPOND_TO_STATUS FAILED");
        return 0;
    }
    ResetReceiveState();
    SondrelStatusReply status;
    if (StatusRes(p, m_payloadLength, status)) {
        if (m_pReplyHandler)
            m_pReplyHandler->StatusHandler(status);
        SignalCmdRecivedEvent(Sondrel::OpStatus);
    }
    return 1;
}

int CSondrelProtocolHandler::KeepAliveStep()
{
    const unsigned char* p = Read(1);
    if (!p)
        return 0;
    Trace("SONDREL_STATE_RESPOND_TO_KEEP_ALIVE");
    ResetReceiveState();
    if (KeepAliveRes(p, 1))
        SignalCmdRecivedEvent(Sondrel::OpKeepAlive);
    return 1;
}

int CSondrelProtocolHandler::HelloStep()
{
    const unsigned char* p = Read(m_payloadLength);
    if (!p) {
        Trace("SONDREL_STATE_RESPOND_TO_HELLO -FAILED");
        return 0;
    }
    ResetReceiveState();
    SondrelHelloReply hello;
    if (HelloRes(p, m_payloadLength, hello)) {
        if (m_pReplyHandler)
            m_pReplyHandler->HelloHandler(hello);
        SignalCmdRecivedEvent(Sondrel::OpHello);
    }
    return 1;
}

int CSondrelProtocolHandler::TimingEventStep()
{
    const unsigned char* p = Read(m_payloadLength);
    if (!p)
        return 0;
    qCDebug(lcLoggers, "SONDREL_STATE_TIMING_DATA");
    ResetReceiveState();
    SondrelTimingEvent event;
    if (ParseTimingEvent(p, m_payloadLength, event) && m_pReplyHandler)
        m_pReplyHandler->HandleTimingData(event);
    return 1;
}

int CSondrelProtocolHandler::LeaveBootloaderStep()
{
    const unsigned char* p = Read(m_payloadLength);
    if (!p)
        return 0;
    ResetReceiveState();
    bool left = false;
    if (LeaveBootloaderRes(p, m_payloadLength, left) && m_pReplyHandler)
        m_pReplyHandler->BootLoaderEndtAckHandler(left);
    return 1;
}

int CSondrelProtocolHandler::BootloaderPacketStep()
{
    const unsigned char* p = Read(m_payloadLength);
    if (!p) {
        Trace("SONDREL_STATE_ACK_BOOTLOADER_INFO_PACKET -FAILED");
        return 0;
    }
    ResetReceiveState();
    if (BootLoaderInfoPacketRes(p, m_payloadLength) && m_pReplyHandler)
        m_pReplyHandler->BootLoaderInfoPacketAckHandler();
    return 1;
}

int CSondrelProtocolHandler::ButtonStep()
{
    const unsigned char* p = Read(1);
    ResetReceiveState();
    bool pressed = false;
    if (p && ParseButtonReport(p, 1, pressed) && pressed)
        m_services.Hub().SignalSondButtonPressed();
    return 1;
}

// ---------------------------------------------------------------- acknowledgements

int CSondrelProtocolHandler::RunAckStep()
{
    ResetReceiveState();
    // The packets after this acknowledgement are the acknowledged request's.
    const SondrelRunAck ack = TakeRunAck();
    if (m_pReplyHandler)
        m_pReplyHandler->RunAckHandler(ack);
    SignalCmdRecivedEvent(Sondrel::OpRun);
    return 1;
}

int CSondrelProtocolHandler::TimingAckStep()
{
    // The payload carries nothing the host uses.
    if (m_payloadLength > 0 && !Read(m_payloadLength))
        return 0;
    qCDebug(lcLoggers, "Ack TimingByTriggerAfterReq");
    ResetReceiveState();
    const SondrelRunAck ack = TakeRunAck();
    if (m_pReplyHandler)
        m_pReplyHandler->CreateTimingData(ack);
    SignalCmdRecivedEvent(Sondrel::OpTimingByTrigger);
    return 1;
}

int CSondrelProtocolHandler::AcknowledgementStep()
{
    // The replies that carry nothing the host reads: whom each one tells, and
    // the request it acknowledges (0 for none). Their payload, when they have
    // one, has come (the state's threshold) and is passed over by the sync states.
    struct Reply {
        quint16 state;
        void (ISondrelReplyHandler::*handler)();
        unsigned char ack;
        const char* trace;
    };
    static const Reply replies[] = {
        {SONDREL_STATE_ACK_STOP, &ISondrelReplyHandler::StopAckHandler, Sondrel::OpStop, nullptr},
        {SONDREL_STATE_SHUTDOWN, &ISondrelReplyHandler::ShutDownAckHAndler, 0, "Sondrel sent shutting down signal"},
        {SONDREL_STATE_ACK_GOODBYE, nullptr, Sondrel::OpGoodbye, "Sondrel ack the goodbye command"},
        {SONDREL_STATE_ACK_CALIBRATION, nullptr, Sondrel::OpSetCalibration, "SetCalibrationAckHandler"},
        {SONDREL_STATE_ACK_ENTER_BOOTLOADER, &ISondrelReplyHandler::EnterBootLoaderModeAckHandler, 0, nullptr},
        {SONDREL_STATE_ACK_BOOTLOADER_INFO_MODE, &ISondrelReplyHandler::EnterBootLoaderModeInfoAckHandler, 0, nullptr},
        {SONDREL_STATE_ACK_SNAPSHOT, &ISondrelReplyHandler::SnapShotAckHandler, Sondrel::OpSnapshot, nullptr},
        {SONDREL_STATE_ACK_SET_RANGE, &ISondrelReplyHandler::SetRangeAckHandler, Sondrel::OpSetSensorRange, nullptr},
        {SONDREL_STATE_ACK_WRITE_SENSOR_ID, nullptr, Sondrel::OpWriteSensorId, "WriteSensorIdAckHandler"},
    };
    const quint16 state = m_receiveState;
    ResetReceiveState();
    for (const Reply& reply : replies) {
        if (reply.state != state)
            continue;
        if (reply.trace)
            Trace(reply.trace);
        if (reply.handler && m_pReplyHandler)
            (m_pReplyHandler->*reply.handler)();
        if (reply.ack)
            SignalCmdRecivedEvent(reply.ack);
        break;
    }
    return 1;
}

// ---------------------------------------------------------------- downloads

int CSondrelProtocolHandler::DownloadStep()
{
    const unsigned char* p = nullptr;
    if (m_payloadLength > 0 && !(p = Read(m_payloadLength)))
        return 0;
    const QByteArray head(reinterpret_cast<const char*>(p), p ? m_payloadLength : 0);
    ResetReceiveState();
    // A reply whose length byte counts its bytes exactly, without the byte
    // more the logger usually counts, is one byte short here: that byte is
    // the next in the stream, and the reply is read with it.
    const auto* bytes = reinterpret_cast<const unsigned char*>(head.constData());
    if (DownloadReplyLength(bytes, head.size()) == head.size() + 1) {
        m_downloadHead = head;
        Goto(SONDREL_STATE_DOWNLOAD_DATA_TAIL, 1);
        return 1;
    }
    FinishDownloadReply(head);
    return 1;
}

int CSondrelProtocolHandler::DownloadTailStep()
{
    const unsigned char* p = Read(1);
    if (!p)
        return 0;
    QByteArray payload = m_downloadHead;
    payload.append(char(*p));
    m_downloadHead.clear();
    ResetReceiveState();
    FinishDownloadReply(payload);
    return 1;
}

// ---------------------------------------------------------------- data packets

int CSondrelProtocolHandler::PacketHeaderStep()
{
    // Looked at before it is taken: a header the logger gave up part-way
    // holds the next frame's first bytes.
    unsigned char p[PacketHeaderBytes] = {};
    if (!PeekCycliceBuffer(0, PacketHeaderBytes, p)) {
        Trace("SONDREL_STATE_STREAMING_DATA_PACKET_HEADER FAILD TO READ");
        ResetReceiveState();
        return 0;
    }
    SondrelPacketHeader header;
    ParseDataPacketHeader(p, PacketHeaderBytes, header);
    // Counts from the logger are bounded before they size anything: a
    // packet that announces no instant, more than any request asks for, or
    // that no channel set describes is dropped, and its bytes, the header's
    // included, are hunted over.
    const SondrelPacketLayout layout = m_pReplyHandler ? m_pReplyHandler->PacketLayout() : SondrelPacketLayout();
    const int instant = layout.instantBytes;
    const int samples = header.samplesPerPacket;
    if (instant <= 0 || samples <= 0 || samples > MaxSamplesPerPacket
        || qint64(samples) * instant >= CCyclicBuffer::ReadOutSize) {
        Trace("data packet header out of range - frame dropped, returning to 1 sync byte");
        ResetReceiveState();
        return 1;
    }
    // A header no packet of the run has is a frame the logger gave up:
    // its bytes are hunted over at once, never awaited as the samples its
    // count would ask for, and the run goes on with the next frame.
    if (!SondrelHeaderFits(layout, header)) {
        Trace("data packet header not of the run - a cut frame, dropped, returning to 1 sync byte");
        ResetReceiveState();
        return 1;
    }
    // The header stays in the ring with its packet, and is handed on with
    // it, until the packet is known whole; only the run's instants of it are.
    m_packetHeader = header;
    m_packetHeader.samplesPerPacket = SondrelRunInstants(layout, header);
    m_packetBytes = samples * instant;
    m_packetInstantBytes = instant;
    m_packetIsSnapshot = layout.snapshot;
    Goto(SONDREL_STATE_STREAMING_DATA_PACKET_DATA, PacketHeaderBytes + m_packetBytes);
    return 1;
}

int CSondrelProtocolHandler::PacketDataStep()
{
    const int frame = PacketHeaderBytes + m_packetBytes;
    if (numAvailableBytes() < frame) {
        Trace("SONDREL_STATE_STREAMING_DATA_PACKET_DATA FAILED TO READ");
        ResetReceiveState();
        return 0;
    }
    int resumeAt = 0;
    switch (JudgePacketEnd(frame, resumeAt)) {
    case PacketEnd::Wait:
        m_awaitingPacketEnd = true;
        return 0;
    case PacketEnd::Whole:
        HandOnPacket();
        return 1;
    case PacketEnd::CutShort:
        break;
    }
    // The logger gave this frame up part-way and went on with the next one,
    // whose bytes now stand in its place: nothing of it is a sample. The
    // machine goes on at that next frame.
    Trace("data packet cut short by the next frame - dropped, returning to 1 sync byte");
    ResetReceiveState();
    MoveSerialBufferIndex(resumeAt);
    if (m_packetIsSnapshot && m_pReplyHandler)
        m_pReplyHandler->SnapShotHandler(nullptr, 0);
    return 1;
}

CSondrelProtocolHandler::PacketEnd CSondrelProtocolHandler::JudgePacketEnd(int frameBytes, int& resumeAt)
{
    const bool quiet = m_lineQuiet;
    // The two bytes after the packet, as far as they have come: the next
    // frame's sync bytes make it whole.
    unsigned char next[2] = {};
    const int seen = qMin(numAvailableBytes() - frameBytes, 2);
    PeekCycliceBuffer(frameBytes, seen, next);
    const bool syncFollows
        = (seen < 1 || next[0] == Sondrel::LoggerSync1) && (seen < 2 || next[1] == Sondrel::LoggerSync2);
    if (syncFollows)
        return seen == 2 || quiet ? PacketEnd::Whole : PacketEnd::Wait;

    // Other bytes follow: stray bytes the line added between two frames, or
    // the rest of a frame that began inside this packet. The packet is looked
    // at with the bytes after it that a frame beginning at its last byte
    // needs to tell its length: sync 2, length and code 2, a data packet's header.
    const int viewBytes = qMin(numAvailableBytes(), frameBytes + 4 + PacketHeaderBytes);
    m_packetView.resize(size_t(viewBytes));
    if (!PeekCycliceBuffer(0, viewBytes, m_packetView.data()))
        return quiet ? PacketEnd::Whole : PacketEnd::Wait;
    const unsigned char* b = m_packetView.data();
    resumeAt = -1;
    bool unknown = false;
    // A frame that began inside the packet and reaches to its end or past it
    // means the packet was given up; a sync pair among whole samples begins
    // no such frame, except by a rare chance of the readings.
    for (int j = 0; j < frameBytes; ++j) {
        if (b[j] != Sondrel::LoggerSync1 || b[j + 1] != Sondrel::LoggerSync2)
            continue;
        if (j + 3 >= viewBytes) {
            // Its length and code are still on their way.
            unknown = true;
            if (resumeAt < 0)
                resumeAt = j;
            continue;
        }
        const int length = b[j + 2];
        const unsigned char op = b[j + 3];
        if (length == 0 || !IsLoggerReply(op))
            continue;
        // The frame's bytes from its first sync byte on.
        qint64 reach = 3 + length;
        if (op == Sondrel::OpDataPacket) {
            const int header = j + 4;
            if (header + PacketHeaderBytes <= frameBytes) {
                SondrelPacketHeader inner;
                ParseDataPacketHeader(b + header, PacketHeaderBytes, inner);
                if (inner.samplesPerPacket <= 0 || inner.samplesPerPacket > MaxSamplesPerPacket)
                    continue;
                reach = 4 + PacketHeaderBytes + qint64(inner.samplesPerPacket) * qMax(1, m_packetInstantBytes);
            } else {
                reach = frameBytes - j; // its header alone runs past the packet
            }
        }
        if (resumeAt < 0)
            resumeAt = j;
        if (j + reach >= frameBytes)
            return PacketEnd::CutShort;
    }
    // What cannot be told yet waits for more bytes; a line fallen quiet
    // within a frame that began inside the packet means it was cut.
    if (unknown)
        return quiet ? PacketEnd::CutShort : PacketEnd::Wait;
    Trace("stray bytes after a data packet - the packet is whole");
    return PacketEnd::Whole;
}

void CSondrelProtocolHandler::HandOnPacket()
{
    MoveSerialBufferIndex(PacketHeaderBytes);
    const unsigned char* p = Read(m_packetBytes);
    ResetReceiveState();
    if (!p || !m_pReplyHandler)
        return;
    m_pReplyHandler->DataPacketHeaderHandler(m_packetHeader);
    if (m_packetIsSnapshot)
        m_pReplyHandler->SnapShotHandler(p, m_packetBytes);
    else
        m_pReplyHandler->DataPacketHandler(p, m_packetBytes);
}

void CSondrelProtocolHandler::FinishDownloadReply(const QByteArray& payload)
{
    SondrelDownloadReply download;
    if (DownloadDataRes(reinterpret_cast<const unsigned char*>(payload.constData()), payload.size(), download)) {
        if (m_pReplyHandler)
            m_pReplyHandler->DownloadAckHandler(download);
    } else {
        Trace("download reply unreadable - its packets are dropped");
        if (m_pReplyHandler)
            m_pReplyHandler->DownloadReplyUnreadable();
    }
    // Either way the reply answers the request: asked again, the logger would
    // send the same reply and all its packets once more.
    SignalCmdRecivedEvent(Sondrel::OpDownload);
}

void CSondrelProtocolHandler::ResetCmdRecivedEvent(int awaitedReplyOp)
{
    QMutexLocker lock(&m_ackMutex);
    const int available = m_ackSemaphore.available();
    if (available > 0)
        m_ackSemaphore.acquire(available);
    m_awaitedAckOp = awaitedReplyOp;
}

void CSondrelProtocolHandler::SignalCmdRecivedEvent(unsigned char replyOp)
{
    QMutexLocker lock(&m_ackMutex);
    if (!IsAcknowledgement(replyOp) || replyOp != m_awaitedAckOp)
        return;
    if (m_ackSemaphore.available() == 0)
        m_ackSemaphore.release();
}

bool CSondrelProtocolHandler::WaitforCmdRecivedEvent(int ms)
{
    return m_ackSemaphore.tryAcquire(1, ms < 0 ? 0 : ms);
}
