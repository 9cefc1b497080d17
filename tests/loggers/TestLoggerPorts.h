#pragma once

// The ports of a logger family in protocol tests, in place of the logic
// manager: services with a hub, a set-up model and settings of their own and no
// Bluetooth layer, and quiet commands and run data. Tests derive from the ports
// their family layer takes to record what they check.

#include "PrivateConfig.h"
#include "core/PradovalSignals.h"
#include "core/Settings.h"
#include "core/SetupInfo.h"
#include "loggers/LoggerPorts.h"
#include "loggers/serialport/RfcommAccess.h"

// Settings of a private configuration folder, made before the settings read it.
struct PrivateSettings {
    PrivateSettings() { UsePrivateConfigFolder(); }
};

class TestLoggerServices : public ILoggerServices, private PrivateSettings
{
public:
    CPradovalSignals hub;
    CSetupInfo setup;
    CSettings settings;
    CNoRfcommAccess noBluetooth;

    CPradovalSignals& Hub() override { return hub; }
    CSetupInfo& SetupInfo() override { return setup; }
    CSettings& Settings() override { return settings; }
    IRfcommAccess& Rfcomm() override { return noBluetooth; }
    void ReportDeviceRemoved(const QextPortInfo&) override { }
    void ReportRunEndedShort(const QString&, const SampleShortfall&) override { }
    void ReportRunIncomplete(const SampleShortfall&) override { }
    void ReportDownloadIncomplete(const SampleShortfall&) override { }
    void ReportPortOpenFailure(const PortOpenFailure&) override { }
    void WaitHere(int) override { }
    void StopSetupTimers(bool) override { }
    void StartFirmwareTimeout() override { }
    void StopFirmwareTimeout() override { }
    QString FirmwareFileName() override { return QString(); }
    QString PortFriendlyName() override { return QString(); }
};

class TestLoggerCommands : public ILoggerCommands
{
public:
    int CurrentRunMode() override { return 0; }
    void SendRunCmd(ILogger*, bool) override { }
    void SendSetupCmd(ILogger*, bool) override { }
    void SendTimingRunCmd(ILogger*, bool) override { }
    void SendManualSampleCmd(ILogger*, bool) override { }
    void SendUploadFirmwareCmd(ILogger*, bool) override { }
    bool IsRelayOn() override { return false; }
    void SetRelayOn(bool) override { }
    void StoreSnapshotReading(int, int, double) override { }
    void UpdateSenosrsInfo(ILogger*) override { }
    void UpdateSetupInfoFromCore(ILogger*) override { }
    void KeepAliveReplyArrived() override { }
};

class TestLoggerRunData : public ILoggerRunData
{
public:
    void CreateDataEntries(ILogger*, unsigned char) override { }
    void ConvertAndStore(ILogger*, const double*, int, int, const unsigned char*, bool) override { }
    void ConvertAndStoreLastOnlineSamples(ILogger*, int) override { }
    void SetTables(ILogger*) override { }
    void InitBeforRun(ILogger*) override { }
    double CalculateTimingValue(unsigned char, double, double, double, double, double, ILogger*) override
    {
        return -2000.0;
    }
    double CalculateSondrelTimingValue(int, long, int, ILogger*, bool& valid) override
    {
        valid = false;
        return 0.0;
    }
    bool AppendTimingValue(double, double) override { return false; }
    short PreviousCrossingValue() override { return -1; }
    void SetPreviousCrossingValue(short) override { }
    void NotifyNewData() override { }
    void FlushNewDataNotice() override { }
};

// All three ports of a double that implements them together.
template <class Host> CLoggerPorts PortsOf(Host& host)
{
    return CLoggerPorts {host, host, host};
}
