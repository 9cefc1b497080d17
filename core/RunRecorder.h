#pragma once

#include "core/DataConversion.h"
#include "core/DistanceWorkData.h"
#include "core/OnLineFunctionsInfo.h"
#include "core/RunDataParts.h"
#include "core/RunSeriesStore.h"
#include "core/RunTargets.h"
#include "core/SafeArray.h"
#include "core/TimingValueCalc.h"

#include <QCoreApplication>
#include <QString>
#include <atomic>
#include <functional>

class CDataBranch;
class CSensorParametersInfo;
struct LoggerRunState;
class QObject;

// How CreateDataEntries opens a run; any other value is taken as a live run.
enum DataEntryMode : unsigned char { DataEntryLive = 1, DataEntryDownload = 2, DataEntryTiming = 3 };

// The acquisition side of the run data store: opening a run for a logger and
// storing its frames, with the sample conversion, the run's targets, the
// distance work data and the photogate timing state it keeps. Runs on the
// logger's process-data thread while the GUI thread reads (and may delete or
// crop) the same runs and series; see CDataManager for the operations.
class CRunRecorder : private CBloodPressureCalc::Host
{
    // The texts keep the run data store's translation context.
    Q_DECLARE_TR_FUNCTIONS(CDataManager)

public:
    // guiContext lives on the GUI thread: the end of a blood-pressure cuff
    // cycle is queued to it.
    CRunRecorder(const CRunDataParts& parts, IRunSeriesStore& store, COnLineFunctionTable& functions,
        IDataStoreHost& host, QObject* guiContext);
    CRunRecorder(const CRunRecorder&) = delete;
    CRunRecorder& operator=(const CRunRecorder&) = delete;

    void CreateDataEntries(ILogger* logger, unsigned char mode);
    int ConvertAndStorePacket(ILogger* logger, const double* values, int samples, int count,
        const unsigned char* listIndex, bool fromLoggerList);
    int ConvertAndStoreLastOnlineSamples(ILogger* logger, int count, unsigned char* listIndex);
    int GetNumberOfInputViewsEntries(ILogger* logger);
    void GetPlotData(ILogger* logger, short entry, QString& name, QString& unit, short& unitPrefix, short& slot,
        short& measurement, unsigned char mode);
    double CalculateTimingValue(unsigned char kind, double a, double b, double c, double d, double e, ILogger* logger);
    double CalculateSondrelTimingValue(int gate, long time, int edgeFlag, ILogger* logger, bool& valid);
    // Every run starts from reset conversion state with no previous
    // crossing-event value, and takes the logger's sensor list as it stands.
    void InitBeforRun(ILogger* logger);

    short PreviousCrossingValue() const { return m_TriggerPrevious; }
    void SetPreviousCrossingValue(short value) { m_TriggerPrevious = value; }
    void RequestManualSample() { m_ManualSampleRequest = true; }
    // GUI thread, before a series is freed: no frame reaches it afterwards.
    void ForgetSeries(const CDataBranch* series) { m_Targets.Forget(series); }

    // The sample conversion, the distance work data per input and measurement
    // slot, and the photogate timing state kept across the events of a timing run.
    CDataConversion& Conversion() { return m_DataConversion; }
    CDistanceWorkData& Distance() { return m_Distance; }
    CTimingValueCalc& Timing() { return m_Timing; }

private:
    // --- The end of a blood-pressure cuff cycle: the data thread only names the
    // run's pressure series; stopping the run and the analysis happen on the GUI
    // thread, where a series can only be deleted, so a key that still resolves
    // stays valid there.
    int CurrentPressureSeriesKey(int channel) override { return m_Targets.CurrentSeriesKey(channel); }
    void StopRunAfterCycle(ILogger* logger) override;
    void AnalyseCycleSeries(int seriesKey) override;

    // Calls visit(list position, catalogue slot, catalogue entry, measurement) for
    // each active measurement of the logger's active sensors, in order, until it
    // returns false.
    using ActiveEntryVisitor = std::function<bool(int, int, const CSensorParametersInfo&, int)>;
    void VisitActiveEntries(ILogger* logger, const ActiveEntryVisitor& visit);
    // One manual-X entry for a kept frame of a manual-sampling run; the hub then asks for the next X.
    void StoreManualX(LoggerRunState& run, double manualXValue);

    CRunDataParts m_Parts;
    IRunSeriesStore& m_Store;
    COnLineFunctionTable& m_Functions;
    IDataStoreHost& m_Host;
    // Set on the GUI thread, taken by the acquisition thread with the frame it lets through.
    std::atomic<bool> m_ManualSampleRequest {false};
    std::atomic<short> m_TriggerPrevious {0}; // the sensor-link logger's trigger detection
    // Where the frames of the run opened last go.
    CRunTargets m_Targets;
    // The logger's own sensor list (catalogue slots) as the run or download
    // began: a download's values are of these sensors to its end, whatever
    // the logger reports meanwhile.
    unsigned char m_LoggerSlots[AcquisitionInputs] = {};
    int m_LoggerSlotCount = 0;
    CDistanceWorkData m_Distance;
    CTimingValueCalc m_Timing;
    CDataConversion m_DataConversion;
};
