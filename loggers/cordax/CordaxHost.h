#pragma once

// What the sensor-link family needs of the program around it: the experiment
// set-up, the settings, the run data store and the logic manager. Kept narrow
// so that the family runs in tests without them; the logic manager implements
// it (a test double lives in the tests).

class CSetupInfo;
class CSettings;
class ILogger;

class ICordaxHost
{
public:
    // --- Set-up model and settings (null while there is none)
    virtual CSetupInfo* SetupInfo() = 0;
    virtual CSettings* Settings() = 0;
    // A snapshot reading of identified sensor `position` into the settings'
    // value array of that position, at the index of the sensor's catalogue slot
    // (when the array is that long).
    virtual void StoreSnapshotReading(int position, int slot, double reading) = 0;

    // --- Logic manager
    // The logger identified itself: the conversion takes its version.
    virtual void SetTables(ILogger* logger) = 0;
    // The set-up model takes over the logger's sensors and settings.
    virtual void UpdateSetupInfoFromCore(ILogger* logger) = 0;
    // Queues the firmware command (a logger that answered from its boot loader).
    virtual void SendUploadFirmwareCmd(ILogger* logger, bool start) = 0;
    // The relay-on flag of relay control by level; cleared whenever a run starts.
    virtual bool IsRelayOn() = 0;
    virtual void SetRelayOn(bool on) = 0;

    // --- Run data store
    // A new run folder with its series for the logger's active channels
    // (kind 1 live run, 3 timing run); emits hub LoggerStartedRun.
    virtual void CreateDataEntries(ILogger* logger, unsigned char kind) = 0;
    // One sampling instant: `count` raw values of the set-up list positions in
    // `positions`, converted and stored in the last run.
    virtual void ConvertAndStore(ILogger* logger, double* values, int count, unsigned char* positions) = 0;
    // At a run's end: stores the samples the conversion still holds.
    virtual void ConvertAndStoreLastOnlineSamples(ILogger* logger, int sensors) = 0;
    // Resets the conversion before a run.
    virtual void InitBeforRun(ILogger* logger) = 0;
    // The photogate timing value of a timing kind from the event times (s); below
    // -1000 when the event gives no value; kind 255 resets the calculation.
    virtual double CalculateTimingValue(
        unsigned char kind, double a, double b, double c, double d, double e, ILogger* logger)
        = 0;
    // Appends (x, y) to the first series of the last run folder; false when there
    // is no such series.
    virtual bool AppendTimingValue(double x, double y) = 0;
    // The previous value of the crossing-event trigger (negative: none), kept in
    // the data store from run to run.
    virtual short PreviousCrossingValue() = 0;
    virtual void SetPreviousCrossingValue(short value) = 0;
    // New samples were stored; the host tells the windows, coalescing notices.
    virtual void NotifyNewData() = 0;
    // The run ends: a notice still held back goes out ahead of the end notice.
    virtual void FlushNewDataNotice() = 0;

protected:
    ~ICordaxHost() = default;
};
