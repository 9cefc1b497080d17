#pragma once

// The commands the program gives a logger family, as records queued on the
// family, and what the program does with what a logger reports of itself: the
// set-up model takes over its sensors and settings, and a keep-alive reply
// keeps the keep-alive clock going.

#include "loggers/KeepAliveClock.h"
#include "loggers/LoggerPorts.h"

#include <atomic>
#include <functional>

class CSondrelManager;
class ILogicManagerHost;

class CLoggerCommands : public ILoggerCommands
{
public:
    // Each part outlives this. wireless: the wireless family once it is built
    // (null before), whose sensors report the ports they sit on.
    CLoggerCommands(CSetupInfo& setup, ILogicManagerHost& host, CKeepAliveClock& keepAlive,
        std::function<const CSondrelManager*()> wireless);

    // --- ILoggerCommands
    int CurrentRunMode() override;
    void SendRunCmd(ILogger* logger, bool startNow) override;
    // The set-up model's run settings, read under its lock.
    void SendSetupCmd(ILogger* logger, bool startNow) override;
    void SendTimingRunCmd(ILogger* logger, bool startNow) override;
    void SendManualSampleCmd(ILogger* logger, bool startNow) override;
    // Only to a connected logger.
    void SendUploadFirmwareCmd(ILogger* logger, bool startNow) override;
    bool IsRelayOn() override { return m_relayOn; }
    void SetRelayOn(bool on) override { m_relayOn = on; }
    void StoreSnapshotReading(int position, int slot, double reading) override;
    void UpdateSenosrsInfo(ILogger* logger) override;
    void UpdateSetupInfoFromCore(ILogger* logger) override;
    void KeepAliveReplyArrived() override { m_keepAlive.ReplyArrived(); }

    // --- The other commands
    void SendStatusReqCmd(ILogger* logger, bool startNow);
    void SendDownloadCmd(ILogger* logger, bool startNow);
    // Also stops the keep-alive clock.
    void SendStopCmd(ILogger* logger, bool startNow);
    void SendSnapshotCmd(ILogger* logger, bool startNow);
    void SendSetAutoDetectCmd(ILogger* logger, bool autoDetect, bool startNow);
    void SendSetSensorRange(ILogger* logger, bool startNow);
    // Only to firmware 1.8 or later, which knows the request.
    void SendWriteSensorId(ILogger* logger, bool startNow);
    void SendKeepAliveCmd(ILogger* logger, bool startNow);
    void SendCode(ILogger* logger, unsigned char code, bool startNow);

private:
    CSetupInfo& m_setup;
    ILogicManagerHost& m_host;
    CKeepAliveClock& m_keepAlive;
    const std::function<const CSondrelManager*()> m_wireless;
    std::atomic<bool> m_relayOn {false};
};
