#pragma once

// What a logger family needs of the program around it, in three ports: the run
// data sink its receive handlers store into, the logic manager's commands and
// answers to what the logger reports, and the program's services. Each layer of
// a family (frame layer, receive handler, manager) takes only the ports it
// calls. The logic manager implements all three and hands them to the families
// it builds; protocol tests hand over small doubles of the ports they need.

#include <QString>

class CPradovalSignals;
struct SampleShortfall;
class CSettings;
class CSetupInfo;
class ILogger;
class IRfcommAccess;
struct PortOpenFailure;
struct QextPortInfo;

// The run data store and its conversion, on the family's process-data thread.
class ILoggerRunData
{
public:
    // A new run folder with its series for the logger's active channels (kind 1
    // live run, 2 download, 3 timing run); emits hub LoggerStartedRun.
    virtual void CreateDataEntries(ILogger* logger, unsigned char kind) = 0;
    // A packet of samples sampling instants, each count raw values (one instant
    // after the other) of the set-up list positions in positions (null:
    // position = input), converted and stored in the last run in one step;
    // download: the values are of the logger's own sensor list.
    virtual void ConvertAndStore(
        ILogger* logger, const double* values, int samples, int count, const unsigned char* positions, bool download)
        = 0;
    // At a sensor-link run's end: stores the samples the conversion still holds.
    virtual void ConvertAndStoreLastOnlineSamples(ILogger* logger, int sensors) = 0;
    // The logger identified itself: the conversion takes its version.
    virtual void SetTables(ILogger* logger) = 0;
    // Resets the conversion before a run.
    virtual void InitBeforRun(ILogger* logger) = 0;
    // Photogate timing values. Sensor-link: one timing report (kind 255 resets);
    // below -1000 when it gives no value. Wireless: one edge (a negative gate
    // resets); valid is set when a value is produced.
    virtual double CalculateTimingValue(
        unsigned char kind, double a, double b, double c, double d, double e, ILogger* logger)
        = 0;
    virtual double CalculateSondrelTimingValue(int gate, long time, int edgeFlag, ILogger* logger, bool& valid) = 0;
    // Appends (x, y) to the first series of the last run folder; false when there
    // is no such series.
    virtual bool AppendTimingValue(double x, double y) = 0;
    // The previous value of the sensor-link crossing-event trigger (negative:
    // none), kept from packet to packet.
    virtual short PreviousCrossingValue() = 0;
    virtual void SetPreviousCrossingValue(short value) = 0;
    // New samples were stored; the windows are told, notices coalesced.
    virtual void NotifyNewData() = 0;
    // The run ends: a notice still held back goes out ahead of the end notice.
    virtual void FlushNewDataNotice() = 0;

protected:
    ~ILoggerRunData() = default;
};

// The logic manager's commands to the logger and its answers to what the
// logger reports.
class ILoggerCommands
{
public:
    // The main window's run mode (0 auto sampling, 1 event-based time measuring).
    virtual int CurrentRunMode() = 0;
    // Commands queued through the logic manager.
    virtual void SendRunCmd(ILogger* logger, bool startNow) = 0;
    virtual void SendSetupCmd(ILogger* logger, bool startNow) = 0;
    virtual void SendTimingRunCmd(ILogger* logger, bool startNow) = 0;
    virtual void SendManualSampleCmd(ILogger* logger, bool startNow) = 0;
    virtual void SendUploadFirmwareCmd(ILogger* logger, bool startNow) = 0;
    // The relay-on flag of relay control by level; cleared whenever a run starts.
    virtual bool IsRelayOn() = 0;
    virtual void SetRelayOn(bool on) = 0;
    // A sensor-link snapshot reading of identified sensor position, at the index
    // of its catalogue slot.
    virtual void StoreSnapshotReading(int position, int slot, double reading) = 0;
    // The logger reported its sensors: the logic manager takes them over.
    virtual void UpdateSenosrsInfo(ILogger* logger) = 0;
    // The set-up model takes over the logger's sensors and settings.
    virtual void UpdateSetupInfoFromCore(ILogger* logger) = 0;
    // The wireless logger answered a keep-alive request.
    virtual void KeepAliveReplyArrived() = 0;

protected:
    ~ILoggerCommands() = default;
};

// The program's parts and services, alive as long as the family.
class ILoggerServices
{
public:
    virtual CPradovalSignals& Hub() = 0;
    virtual CSetupInfo& SetupInfo() = 0;
    virtual CSettings& Settings() = 0;
    virtual IRfcommAccess& Rfcomm() = 0;
    // The family's device went away (lost link, silent logger, shutdown);
    // handled on the GUI thread like an unplugged device.
    virtual void ReportDeviceRemoved(const QextPortInfo& info) = 0;
    // The run under way was ended short of its samples because the logger on
    // port stopped sending; the user is told once, on the GUI thread, what it
    // kept and missed.
    virtual void ReportRunEndedShort(const QString& port, const SampleShortfall& shortfall) = 0;
    // A live run ended without some of its samples (packets lost or cut on the
    // line); the user is told once, on the GUI thread, what it kept and missed.
    virtual void ReportRunIncomplete(const SampleShortfall& shortfall) = 0;
    // A download ended without every sample its reply announced; the user is
    // told what was kept and missed, and offered the download again, once, on
    // the GUI thread after the download's end notice.
    virtual void ReportDownloadIncomplete(const SampleShortfall& shortfall) = 0;
    // Why the family could not open a logger's port, or a record of kind None
    // when a detection starts afresh; any thread. What the user is told when
    // the detection finds no logger.
    virtual void ReportPortOpenFailure(const PortOpenFailure& failure) = 0;
    // Waits ms on the calling thread, ending early at exit.
    virtual void WaitHere(int ms) = 0;
    // The set-up controller's status poll; any thread may ask, it runs on the GUI thread.
    virtual void StopSetupTimers(bool stop) = 0;
    // The firmware update's time-out of the hot-plug manager; any thread may ask.
    virtual void StartFirmwareTimeout() = 0;
    virtual void StopFirmwareTimeout() = 0;
    // The firmware image a firmware update sends.
    virtual QString FirmwareFileName() = 0;
    // Friendly name of the port the detection is trying (the low-rate model's name).
    virtual QString PortFriendlyName() = 0;

protected:
    ~ILoggerServices() = default;
};

// The three ports together, for a family's manager, which hands each of its
// layers the ones that layer calls.
struct CLoggerPorts {
    ILoggerRunData& runData;
    ILoggerCommands& commands;
    ILoggerServices& services;
};
