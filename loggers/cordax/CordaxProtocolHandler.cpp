/*
 * Drives the reply reader over the receive ring and turns each finished reply into its effects: a
 * call to the run tracker, a verdict for the detection, or the release of the sender waiting for
 * an answer. Sending and receiving meet in the command record, whose code decides which
 * acknowledgements count, and in a semaphore used as a one-shot event. ResetCmdRecivedEvent has to
 * come before a send whose answer is waited for, or a leftover answer would end the wait at once.
 * The run tracker is optional, and its pointer is tested before each use.
 */
#include "loggers/cordax/CordaxProtocolHandler.h"

#include "core/PradovalSignals.h"
#include "core/Trace.h"

#include <QMutexLocker>

namespace {

// The receive ring as the reply reader's byte source, with when its bytes came.
class RingSource : public ICordaxByteSource
{
public:
    RingSource(CCyclicBuffer& ring, const CCordaxArrivals& arrivals, bool lineQuiet)
        : m_ring(ring)
        , m_arrivals(arrivals)
        , m_lineQuiet(lineQuiet)
    { }
    const unsigned char* Read(int n) override
    {
        long sum = 0;
        return m_ring.ReadCycliceBuffer(n, sum);
    }
    // Copies up to n bytes without consuming them and returns how many were copied, which may be
    // fewer than n, or 0 when the ring is empty or refuses the peek.
    int Peek(int n, unsigned char* out) override
    {
        // Only the process-data thread reads the ring: what it holds now stays.
        const int seen = qMin(n, m_ring.numAvailableBytes());
        return seen > 0 && m_ring.PeekCycliceBuffer(0, seen, out) ? seen : 0;
    }
    // The offset counts from the next unread byte, while arrivals are kept by position in the
    // whole stream: with 100 bytes consumed, offset 3 asks for position 103.
    qint64 ArrivalMs(int offset) override { return m_arrivals.ArrivalMs(m_ring.ConsumedTotal() + offset); }
    bool LineQuiet() override { return m_lineQuiet; }

private:
    CCyclicBuffer& m_ring;
    const CCordaxArrivals& m_arrivals;
    const bool m_lineQuiet;
};

} // namespace

CCordaxProtocolHandler::CCordaxProtocolHandler(const CLoggerPorts& ports)
    : CCordaxProtocol(ports.services)
    , m_runData(ports.runData)
    , m_commands(ports.commands)
{
    // Gives the receive state and the threshold their starting values from the reader before any
    // byte is handled.
    ResetReceiveState();
}

CCordaxProtocolHandler::~CCordaxProtocolHandler() = default;

void CCordaxProtocolHandler::Trace(const char* text) const
{
    MyOutputDebugString(text, TraceCordaxHandler);
}

void CCordaxProtocolHandler::ResetReceiveState()
{
    m_Reader.Reset();
    FollowReader();
}

// Copies the reader's state and the byte count it needs next. It has to follow each reset, step
// and change of line quiet, or the threshold would still belong to the previous state.
void CCordaxProtocolHandler::FollowReader()
{
    m_ReceiveState = m_Reader.State();
    m_threshold = LineQuiet() ? m_Reader.NeededWhenQuiet() : m_Reader.Needed();
}

void CCordaxProtocolHandler::SetLineQuiet(bool quiet)
{
    // Quiet is remembered as the number of bytes written so far, so it lapses by itself: set at
    // 240 bytes, it no longer holds once byte 241 is written, with no call to clear it.
    m_QuietAt = quiet ? WrittenTotal() : LineBusy;
    FollowReader();
}

bool CCordaxProtocolHandler::LineQuiet()
{
    const qint64 quietAt = m_QuietAt;
    // AlwaysQuiet holds whatever arrives. The test against zero keeps a negative marker from being
    // compared with a byte count.
    return quietAt == AlwaysQuiet || (quietAt >= 0 && quietAt == WrittenTotal());
}

int CCordaxProtocolHandler::DataReceivedHandler(CommandParametersStruct& current)
{
    RingSource source(*this, m_Arrivals, LineQuiet());
    CordaxReply reply;
    const bool ran = m_Reader.Step(source, GateCount(), reply);
    // What came before the next unread byte is done with.
    m_Arrivals.Forget(ConsumedTotal());
    FollowReader();
    if (reply.kind != CordaxReply::None)
        HandleReply(reply, current);
    // Tells whether the reader could take a step, not whether a reply was finished: a step may run
    // and leave the reply kind at None.
    return ran ? 1 : 0;
}

int CCordaxProtocolHandler::ProcessReceivedBytes(CommandParametersStruct& current)
{
    int steps = 0;
    while (SomethingInCycliceBufferFunction()) {
        // A step that could not run must end the loop, since bytes that are too few for the reader
        // would otherwise keep it turning on this thread.
        if (!DataReceivedHandler(current))
            break;
        ++steps;
    }
    return steps;
}

// Acts on one finished reply. An acknowledgement is mostly matched with the command in flight, so
// a late one does not end the wait of a different command. The tracker hears of a run
// acknowledgement whatever the command, but of a stop acknowledgement only during a stop.
void CCordaxProtocolHandler::HandleReply(CordaxReply& reply, CommandParametersStruct& current)
{
    ICordaxReplyHandler* run = m_pReplyHandler;
    switch (reply.kind) {
    case CordaxReply::RunAck:
        if (run)
            run->RunAckHandler();
        if (current.command == CMD_RUN)
            SignalCmdRecivedEvent();
        break;
    case CordaxReply::StopAck:
        if (current.command == CMD_STOP) {
            if (run)
                run->StopAckHandler();
            SignalCmdRecivedEvent();
        }
        break;
    case CordaxReply::SnapshotAck:
        if (current.command == CMD_SNAPSHOT) {
            if (run)
                run->SnapShotAckHandler();
        } else if (current.command == CMD_MANUAL_SAMPLE) {
            ManualSampleShotAckHandler();
        }
        SignalCmdRecivedEvent();
        break;
    case CordaxReply::Status:
        // Set-up acknowledgements arrive as status replies and are told apart by their op. Op and
        // command must both match, so a late answer to part 1 does not pass for the answer to part
        // 2.
        if ((reply.op == Cordax::OpSetup1Ack && current.command == CMD_SETUP_PART1)
            || (reply.op == Cordax::OpSetup2Ack && current.command == CMD_SETUP_PART2))
            SignalCmdRecivedEvent();
        Trace("CORDAX_STATUS_RECIVED");
        StatusResHandler(current.command, reply.payload);
        break;
    case CordaxReply::BootLoaderHandshake:
        Trace("Wait_bootloader_handshake 3");
        if (m_Detection.GaveUp())
            break;
        m_BootLoaderMode = true;
        BootLoaderHandShake();
        break;
    case CordaxReply::Handshake: {
        // Nothing is announced of a port the detection gave up.
        if (m_Detection.GaveUp())
            break;
        m_BootLoaderMode = false;
        CordaxHandshake handshake;
        // A refused handshake reaches neither the tracker nor the detection, which goes on
        // waiting. An accepted one is given to the tracker before the detection is told.
        if (HandShakeRes(reply.payload, reply.length, handshake)) {
            if (run)
                run->HandshakeHandler(handshake);
            HandShakeHandler();
        }
        break;
    }
    case CordaxReply::DataPacket:
        if (run) {
            CordaxDataPacket packet;
            packet.payload = reply.payload;
            packet.rate = CurrentRateInfo();
            packet.arrivalMs = reply.arrivalMs;
            run->DataPacketHandler(packet);
        }
        break;
    case CordaxReply::DataPacketLost:
        if (run)
            run->DataPacketLost();
        break;
    case CordaxReply::DataPacketCut:
    // During a sampling run the logger sends data packets only: a frame given
    // up at its sync bytes is one of them (the run tracker counts it only then).
    case CordaxReply::FrameCutAtSync:
        // A cut packet has no payload to pass on, but its rate and arrival time still tell the
        // tracker which stretch of data is missing.
        if (run) {
            CordaxDataPacket packet;
            packet.rate = CurrentRateInfo();
            packet.arrivalMs = reply.arrivalMs;
            run->DataPacketCut(packet);
        }
        break;
    case CordaxReply::InputModeAck:
        if (current.command == CMD_SET_AUTO_DETECT) {
            // The new mode is taken from the command, not from the reply, so it changes only while
            // that command is in flight.
            SetAutoDetectMode(current.autoDetect != 0);
            SignalCmdRecivedEvent();
        }
        break;
    case CordaxReply::TimingRunAck:
        if (run)
            run->TimingRunAckHandler();
        if (current.command == CMD_TIMING_RUN)
            SignalCmdRecivedEvent();
        break;
    case CordaxReply::TimingData:
    case CordaxReply::TimingDataLost:
        OnTimingData(reply);
        break;
    case CordaxReply::FirmwareStep:
        OnFirmwareStep(reply.op, current);
        break;
    case CordaxReply::FirmwareBlockCheck:
        OnFirmwareBlockCheck(reply, current);
        break;
    case CordaxReply::None:
        break;
    }
}

void CCordaxProtocolHandler::OnTimingData(const CordaxReply& reply)
{
    CordaxTimingReport report;
    report.timingKind = TimingKind();
    // A lost or unreadable timing reply is still reported, with read left false, so the tracker
    // learns that an event is missing.
    report.read = reply.kind == CordaxReply::TimingData
        && ParseCordaxTimingData(reply.payload, reply.length, GateCount(), report.event);
    if (m_pReplyHandler)
        m_pReplyHandler->TimingDataHandler(report);
}

// Moves the upload on by one reply: step 1 leads to 2, step 2 to 3, and the block check takes 3
// back to 1. A reply that does not fit the current step is ignored, so a repeated one cannot
// advance the offset twice.
void CCordaxProtocolHandler::OnFirmwareStep(unsigned char op, CommandParametersStruct& current)
{
    switch (op) {
    case Cordax::OpFirmwareStep1:
        if (current.firmwareStep == 1) {
            current.firmwareOffset = current.firmwareChunkSize;
            current.firmwareStep = 2;
            m_FirmwareBusy = true;
            UploadFirmware(current);
        }
        break;
    case Cordax::OpFirmwareStep2:
        if (current.firmwareStep == 2) {
            current.firmwareOffset = int16_t(current.firmwareOffset + current.firmwareChunkSize);
            current.firmwareStep = 3;
            m_FirmwareBusy = true;
            UploadFirmware(current);
        }
        break;
    case Cordax::OpFirmwareStep4:
        if (current.firmwareStep == 0)
            SignalCmdRecivedEvent();
        break;
    default:
        break;
    }
}

void CCordaxProtocolHandler::OnFirmwareBlockCheck(const CordaxReply& reply, CommandParametersStruct& current)
{
    int offset = 0;
    int block = 0;
    if (current.firmwareStep != 3 || !ParseCordaxFirmwareBlockCheck(reply.payload, reply.length, offset, block))
        return;
    current.firmwareOffset = int16_t(current.firmwareOffset + current.firmwareChunkSize);
    // Both counters are signed 16-bit, while the logger's figures are compared as unsigned: an
    // offset of 32768 is stored as -32768 and still matches after the cast. Only a match moves on
    // to the next block, for example from 128 to 192; otherwise the same block starts over at step
    // 1.
    if (quint16(current.firmwareOffset) == offset && quint16(current.firmwareBlock) == block)
        current.firmwareBlock = int16_t(current.firmwareBlock + 64);
    current.firmwareStep = 1;
    m_FirmwareBusy = true;
    UploadFirmware(current);
}

void CCordaxProtocolHandler::SendCommandHandler(CommandParametersStruct& command, unsigned char& attempt)
{
    ICordaxReplyHandler* run = m_pReplyHandler;
    switch (command.command) {
    case CMD_STATUS:
        StatusReq();
        break;
    case CMD_RUN:
        // The tracker is told before the request is written, so it is prepared when the
        // acknowledgement comes in. The flag is true for the first attempt and false for a repeat.
        if (run)
            run->RunRequested(attempt == 0);
        RunReq();
        break;
    case CMD_STOP:
        StopReq();
        // Told only after StopReq returns, and so after its delay: packets arriving during the
        // delay still belong to the run.
        if (run)
            run->StopRequested();
        break;
    case CMD_TIMING_RUN:
        if (run)
            run->TimingRunRequested(attempt == 0);
        TimingRunReq();
        break;
    case CMD_MANUAL_SAMPLE:
    case CMD_SNAPSHOT:
        if (run)
            run->SampleRequested();
        SnapshotReq();
        break;
    case CMD_SET_AUTO_DETECT:
        AutoDetectReq(command.autoDetect != 0);
        break;
    case CMD_UPLOAD_FIRMWARE:
        m_FirmwareBusy = true;
        UploadFirmware(command);
        m_FirmwareBusy = false;
        break;
    case CMD_SETUP_PART1:
        Setup1Req(command);
        break;
    case CMD_SETUP_PART2:
        Setup2Req(command);
        break;
    default:
        break;
    }
}

void CCordaxProtocolHandler::SignalCmdRecivedEvent()
{
    // The lock makes the test and the release one step, which keeps the count at one at most. Two
    // answers before a wait therefore satisfy a single wait.
    QMutexLocker lock(&m_AckMutex);
    if (m_AckSemaphore.available() == 0)
        m_AckSemaphore.release();
}

void CCordaxProtocolHandler::ResetCmdRecivedEvent()
{
    QMutexLocker lock(&m_AckMutex);
    const int available = m_AckSemaphore.available();
    if (available > 0)
        m_AckSemaphore.tryAcquire(available);
}

bool CCordaxProtocolHandler::WaitforCmdRecivedEvent(int ms)
{
    // Returns false when the time runs out, and uses up the answer otherwise. The mutex is not
    // taken here: holding it while waiting would block the very signal that is awaited.
    return m_AckSemaphore.tryAcquire(1, ms);
}

void CCordaxProtocolHandler::HandShakeHandler()
{
    Trace("HandShakeHandler");
    // A handshake handled after the detection closed its port (a late answer
    // on a busy machine) would leave a logger marked found on a closed port,
    // never looked for again: the detection's verdict stands.
    quint16 previous = CCordaxDetectionState::DetectionIdle;
    if (!m_Detection.TakeFound(CCordaxDetectionState::DetectionFound, previous)) {
        Trace("HandShakeHandler: the detection gave this port up");
        return;
    }
    m_Connected = true;
    m_LoggerType = LoggerTypeCordax;
    m_runData.SetTables(m_pLogger);
    // A logger that handshakes again while already marked found does not announce the end of the
    // detection a second time.
    if (previous != CCordaxDetectionState::DetectionFound)
        m_services.Hub().SignalLoggerEndDetection(true);
}

void CCordaxProtocolHandler::BootLoaderHandShake()
{
    Trace(" BootLoaderHandShake");
    quint16 previous = CCordaxDetectionState::DetectionIdle;
    if (!m_Detection.TakeFound(CCordaxDetectionState::DetectionBootLoader, previous)) {
        Trace("BootLoaderHandShake: the detection gave this port up");
        return;
    }
    m_LoggerType = LoggerTypeCordax;
    m_Connected = true;
    // A logger in its boot loader is marked connected and gets an upload command straight away,
    // without the end of detection being signalled here.
    m_commands.SendUploadFirmwareCmd(m_pLogger, true);
}

void CCordaxProtocolHandler::StatusResHandler(int commandCode, const unsigned char* payload)
{
    // The exchange both tests and sets the flag, so only the first status can stop here, and only
    // with automatic sensor detection off.
    if (!m_StatusSeen.exchange(true) && !AutoDetectMode())
        return; // it only tells the status ticks that the logger answers
    CPradovalSignals& hub = m_services.Hub();
    CordaxStatus status;
    switch (commandCode) {
    case CMD_SETUP_PART1:
    case CMD_RUN:
        hub.SignalLoggerStatusArrived(0);
        return;
    case CMD_SETUP_PART2:
        // StatusRes stands first in the condition because it also updates the remembered mode,
        // rates and timing set-up, which must happen even without a tracker.
        if (StatusRes(payload, Cordax::StatusPayloadLength, status) && m_pReplyHandler)
            m_pReplyHandler->StatusHandler(status);
        hub.SignalLoggerStatusArrived(0);
        return;
    default:
        if (StatusRes(payload, Cordax::StatusPayloadLength, status) && m_pReplyHandler)
            m_pReplyHandler->StatusHandler(status);
        // Comes after the parse, so the set-up is refreshed when the values of this status are
        // already stored.
        m_commands.UpdateSetupInfoFromCore(m_pLogger);
        hub.SignalLoggerStatusArrived(1);
        SignalCmdRecivedEvent();
        return;
    }
}

void CCordaxProtocolHandler::UploadFirmware(CommandParametersStruct& record)
{
    // The firmware steps run on the replies, but no image is sent.
    record.firmwareChunkSize = 0;
}
