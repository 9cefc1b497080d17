/*
 * Builds each request frame of the sensor-link logger, hands it to the serial link, and takes the
 * values later calls need out of the handshake and status replies. Fixed requests send a constant
 * frame, while the others are built from their arguments, the set-up model or values remembered
 * here. The handshake has to be taken before a status, because its gain and offset, zero until
 * then, go into the status parser. The timing set-up is shared in the same way: Setup2Req or
 * StatusRes stores it and TimingRunReq reads it.
 */
#include "loggers/cordax/CordaxProtocol.h"

#include "core/PradovalSignals.h"
#include "core/Settings.h"
#include "core/Trace.h"
#include "loggers/cordax/CordaxSetupBridge.h"

#include <QCoreApplication>
#include <QThread>

#include <cstring>

namespace {

void Trace(const char* text)
{
    MyOutputDebugString(text, TraceCordaxProtocol);
}

// The name the sensor-link logger goes by: it has none of its own.
QString LoggerName()
{
    return QCoreApplication::translate("CCordaxProtocol", "TESKLink");
}

} // namespace

CCordaxProtocol::CCordaxProtocol(ILoggerServices& services)
    : CSerialPort(services.Rfcomm())
    , m_services(services)
{ }

CCordaxProtocol::~CCordaxProtocol() = default;

void CCordaxProtocol::Send(const QByteArray& frame)
{
    QByteArray bytes = frame;
    SendToMulti(bytes);
}

void CCordaxProtocol::Send(const unsigned char (&frame)[4])
{
    SendToMulti(frame);
}

CordaxRequestSetup CCordaxProtocol::CurrentRequestSetup() const
{
    return ReadCordaxRequestSetup(m_services.SetupInfo());
}

void CCordaxProtocol::StopReq()
{
    Trace("StopReq");
    const int delayMs = m_StopDelayMs;
    // The wait holds the calling thread. A delay of zero or less sends at once, and the setting is
    // read once so that the test and the sleep use the same value.
    if (delayMs > 0)
        QThread::msleep(static_cast<unsigned long>(delayMs));
    Send(CordaxStopString);
}

void CCordaxProtocol::RunReq()
{
    Trace("RunReq");
    Send(CordaxRunString);
}

void CCordaxProtocol::SnapshotReq()
{
    Trace("SnapshotReq");
    Send(CordaxSnapshotString);
}

void CCordaxProtocol::StatusReq()
{
    Trace("StatusReq");
    Send(CordaxStatusString);
}

void CCordaxProtocol::GoodbyeReq()
{
    Trace("GoodByeReq");
    Send(CordaxGoodByeString);
}

void CCordaxProtocol::DetectStringReq()
{
    Trace("DetectStringReq");
    // The length is given explicitly because a QByteArray made from a bare pointer would end at
    // the first zero byte.
    Send(QByteArray(reinterpret_cast<const char*>(CordaxDetectString), int(sizeof CordaxDetectString)));
}

void CCordaxProtocol::AutoDetectReq(bool on)
{
    Trace("AutoDetectReq");
    Send(BuildCordaxInputModeRequest(on));
}

void CCordaxProtocol::TimingRunReq()
{
    Trace("TimingRunReq");
    // The count comes from the last second set-up request or parsed status, and is 0 before
    // either.
    Send(BuildCordaxTimingRunRequest(m_GateCount));
}

void CCordaxProtocol::TurnOnControlRelayReq(unsigned char channel)
{
    Trace("TurnOnControlRelayReq");
    Send(BuildCordaxRelayOnRequest(channel));
}

void CCordaxProtocol::TurnOffControlRelayReq(unsigned char channel)
{
    Trace("TurnOffControlRelayReq");
    Send(BuildCordaxRelayOffRequest(channel));
}

void CCordaxProtocol::Setup1Req(CommandParametersStruct record)
{
    Trace("Setup1Req");
    // One reading of the set-up serves both the active positions and the frame, so the rate looked
    // up below matches the sensors the frame describes.
    const CordaxRequestSetup setup = CurrentRequestSetup();
    const int rateByte = CordaxSetup1RateByte(record);
    const int active = CordaxSetup1ActivePositions(setup);
    const RateInfo rate = GetRateInfo(static_cast<unsigned char>(rateByte), static_cast<unsigned char>(active));
    Send(BuildCordaxSetup1Request(record, setup, m_Catalogue, m_AutoDetectMode, rate));
}

void CCordaxProtocol::Setup2Req(CommandParametersStruct record)
{
    Trace("Setup2Req");
    const CordaxTimingSetup timing = CordaxTimingSetupOf(CurrentRequestSetup());
    // Stored before the frame goes out, so a reply that comes quickly is already read with the new
    // gate count. The four values are separate atomics: another thread may briefly see new ones
    // beside old ones.
    m_TimingKind = timing.timingKind;
    m_GateCount = timing.gateCount;
    m_FlagWidth = timing.flagWidth;
    m_GateDistance = timing.gateDistance;
    Send(BuildCordaxSetup2Request(record, timing));
}

bool CCordaxProtocol::HandShakeRes(const unsigned char* record, int length, CordaxHandshake& out)
{
    Trace("HandShakeRes");
    CordaxHandshake handshake;
    if (!ParseCordaxHandshake(record, length, handshake)) {
        // Equal reference readings give no calibration: every analog value would
        // be infinite. The logger is not taken.
        Trace("HandShakeRes refused: short record or equal reference readings");
        return false;
    }
    m_FirmwareVersion = handshake.firmwareVersion;
    m_HardwareVersion = handshake.hardwareVersion;
    m_AdcGain = handshake.adcGain;
    m_AdcOffset = handshake.adcOffset;
    out = handshake;
    m_services.Hub().SignalLoggerNameUpdate(LoggerName());
    m_services.Hub().SignalLoggerConnected(LoggerName());
    // Remembered only: the detection saves the settings when it announces the
    // logger. A file write here would hold the receive path, and the handshake
    // with it, for as long as a busy disk or another writer of the file takes.
    m_services.Settings().SetLastPort(LoggerName());
    return true;
}

bool CCordaxProtocol::StatusRes(const unsigned char* payload, int length, CordaxStatus& out)
{
    Trace("StatusRes");
    CordaxStatus status;
    // Parsed into a local record with the last handshake's calibration, so a refused payload
    // leaves both the caller's record and the remembered values untouched.
    if (!ParseCordaxStatus(payload, length, m_Catalogue, m_AdcGain, m_AdcOffset, status))
        return false;
    m_AutoDetectMode = status.autoDetect;
    UpdateRateInfo(status.rateByte1, status.rateByte2, status.rateCount);
    // The logger's own report replaces what Setup2Req remembered of the timing set-up.
    m_TimingKind = status.timingKind;
    m_GateCount = status.gateCount;
    m_FlagWidth = status.flagWidth;
    m_GateDistance = status.gateDistance;
    out = status;
    return true;
}
