#include "core/RunRecorder.h"

#include "core/DataBranch.h"

#include "core/PradovalSignals.h"
#include "core/SetupInfo.h"
#include "core/Trace.h"
#include "core/Utilities.h"
#include "loggerapi/ILogger.h"
#include "sensors/SensorInfo.h"

#include <QStringList>
#include <QTime>
#include <algorithm>
#include <cmath>

namespace {

// Size of the buffers handed to the logger's list queries: they write one byte
// per sensor (after zeroing four), and the count they return is not trusted.
constexpr int LoggerListBuffer = 256;

// One selected sensor as the acquisition needs it, copied under the set-up's lock.
struct SensorCopy {
    bool present = false;
    int slot = 0;
    bool active[AcquisitionMeasurements] = {};
    int activeCount = 0;
};

// The selected sensors at the given list positions (missing ones not present).
void CopySensors(CSetupInfo* setup, const unsigned char* positions, int count, SensorCopy* out)
{
    if (!setup)
        return;
    CSetupInfo::Locker lock(setup);
    const QList<CSesnorProperties*>& list = setup->SelectedSensorList();
    for (int i = 0; i < count; ++i) {
        const int position = positions ? positions[i] : i;
        out[i] = SensorCopy();
        if (position >= list.size() || !list[position])
            continue;
        const CSesnorProperties* sensor = list[position];
        out[i].present = true;
        out[i].slot = sensor->SensorSlot();
        for (int j = 0; j < AcquisitionMeasurements && j < sensor->GetNumMeasurements(); ++j) {
            const CMeasurementSetup* m = sensor->GetMeasurement(j);
            out[i].active[j] = m && m->active;
        }
        out[i].activeCount = sensor->ActiveMeasurementCount();
    }
}

// The set-up's photogate choices, read under its lock.
TimingSetup TimingSetupOf(CSetupInfo* setup)
{
    TimingSetup timing;
    if (!setup)
        return timing;
    CSetupInfo::Locker lock(setup);
    timing.measurement = setup->TimingMeasurement();
    timing.method = setup->TimingMethod();
    timing.widthCm = setup->TimingWidth();
    timing.distanceCm = setup->TimingDistance();
    return timing;
}

} // namespace

CRunRecorder::CRunRecorder(const CRunDataParts& parts, IRunSeriesStore& store, COnLineFunctionTable& functions,
    IDataStoreHost& host, QObject* guiContext)
    : m_Parts(parts)
    , m_Store(store)
    , m_Functions(functions)
    , m_Host(host)
    , m_DataConversion(
          parts, guiContext, *this, [this](int input, int measurement) { m_Distance.Reset(input, measurement); })
{ }

void CRunRecorder::StopRunAfterCycle(ILogger* logger)
{
    m_Host.SendStopCmd(logger, true);
}

void CRunRecorder::AnalyseCycleSeries(int seriesKey)
{
    CDataBranch* series = m_Store.Series(seriesKey);
    if (series && series->GetSampleCount() > 0)
        emit m_Parts.hub.bloodPressureCycleEnded(seriesKey);
}

void CRunRecorder::CreateDataEntries(ILogger* logger, unsigned char mode)
{
    m_Targets.Clear();
    if (!logger)
        return;
    if (mode != DataEntryDownload && mode != DataEntryTiming)
        mode = DataEntryLive;

    unsigned char active[LoggerListBuffer] = {};
    const int activeCount = std::clamp(logger->GetActiveSensorListIndex(active), 0, AcquisitionInputs);
    unsigned char loggerSlots[LoggerListBuffer] = {};
    int loggerCount = 0;
    if (mode == DataEntryDownload)
        loggerCount = std::clamp(logger->GetLoggerSensorList(loggerSlots), 0, AcquisitionInputs);

    m_Distance.ClearFirstInputs();
    // Only the key is kept: the GUI thread may delete the run meanwhile.
    const int folderKey = m_Store.OpenRun();

    int rateCode = 0;
    int activeSensors = 0;
    bool manualX = false;
    QString manualXTitle;
    QString manualXUnit;
    int timingMeasurement = -1;
    {
        CSetupInfo::Locker lock(&m_Parts.setup);
        rateCode = m_Parts.setup.RateCode();
        activeSensors = m_Parts.setup.GetActiveSensorsCount();
        manualX = m_Parts.setup.ManualX();
        manualXTitle = m_Parts.setup.ManualXTitle();
        manualXUnit = m_Parts.setup.ManualXUnit();
        timingMeasurement = m_Parts.setup.TimingMeasurement();
    }

    ExperimentInterval interval;
    if (mode == DataEntryTiming)
        interval = ExperimentInterval {1.0, 1.0, 0};
    else if (mode == DataEntryDownload)
        // Downloaded samples were taken at the rate stored with them in the
        // logger, whatever the set-up now says: the conversions run at that rate.
        interval = logger->GetExperimentInterval(
            static_cast<short>(logger->GetUiRateCode(logger->GetSampleRateCode())), static_cast<short>(loggerCount));
    else
        interval = logger->GetExperimentInterval(static_cast<short>(rateCode), static_cast<short>(activeSensors));
    m_DataConversion.SetRunInterval(interval);

    m_Targets.Open(folderKey, mode == DataEntryDownload);
    auto addSeries = [&](int kind, double seconds, int listIndex, int measurement) {
        return m_Store.AddRunSeries(folderKey, kind, seconds, listIndex, measurement);
    };

    if (mode == DataEntryDownload) {
        for (int i = 0; i < loggerCount; ++i) {
            // A slot the catalogue does not have gets no series; its values are not stored.
            if (m_Parts.catalogue.Slot(loggerSlots[i]))
                m_Targets.SetSeriesKey(i, 0, addSeries(loggerSlots[i], interval.seconds, i, 0));
        }
        m_Targets.Resolve([this](int key) { return m_Store.Series(key); });
        return; // a download gets no function or manual-X series and no run notice
    }

    if (mode == DataEntryTiming) {
        const int key = addSeries(SpecialSensorNone, 1.0, 0, 0);
        if (CDataBranch* timing = m_Store.Series(key)) {
            timing->SetKind(SpecialSensorTimer);
            timing->SetSampleInterval(1.0);
            timing->SetRateCode(0);
            switch (timingMeasurement) {
            case 0:
                timing->Rename(tr("Time"));
                timing->SetUnit(tr("s"));
                break;
            case 1:
                timing->Rename(tr("Velocity"));
                timing->SetUnit(tr("m/s"));
                break;
            case 2:
                timing->Rename(tr("Acceleration"));
                timing->SetUnit(tr("m/s²"));
                break;
            default:
                break;
            }
        }
    } else {
        SensorCopy sensors[AcquisitionInputs];
        CopySensors(&m_Parts.setup, active, activeCount, sensors);
        for (int p = 0; p < activeCount; ++p) {
            const int position = active[p];
            const CSensorParametersInfo* info = sensors[p].present ? m_Parts.catalogue.Slot(sensors[p].slot) : nullptr;
            // Companion channels only feed another sensor's compensation.
            if (!info || info->m_Hidden || position >= AcquisitionInputs)
                continue;
            const int measurements = std::min<int>(info->m_NumMeasurements, AcquisitionMeasurements);
            for (int j = 0; j < measurements; ++j) {
                if (sensors[p].active[j])
                    m_Targets.SetSeriesKey(position, j, addSeries(sensors[p].slot, interval.seconds, position, j));
            }
        }
    }

    // One result series per online function, bound to this run's sources. Each
    // record is copied out, bound and put back, so the table's lock is never
    // held while series are made.
    auto sourceKey = [this](int position, int measurement) { return m_Targets.SeriesKey(position, measurement); };
    const int functions = m_Functions.Count();
    for (int f = 0; f < functions; ++f) {
        OnLineFunctionsInfo record = m_Functions.Record(f);
        const int resultKey = addSeries(SpecialSensorNone, interval.seconds, -1, -1);
        CDataBranch* result = m_Store.Series(resultKey);
        if (!result)
            continue;
        result->Rename(record.Name);
        result->SetUnit(record.Unit);
        result->SetUnitPrefix(record.UnitPrefix);
        // A source that is not a live input names no series of this run.
        record.G1Key = -1;
        record.G2Key = -1;
        if (record.G1SensorIndex != -1) {
            record.G1Key = sourceKey(record.G1SensorIndex, record.G1MeasurementIndex);
            result->SetMeasurementIndex(record.G1MeasurementIndex);
        }
        if (record.G2SensorIndex != -1) {
            record.G2Key = sourceKey(record.G2SensorIndex, record.G2MeasurementIndex);
            result->SetMeasurementIndex(record.G2MeasurementIndex);
        }
        record.ResetProgress();
        record.OutputKey = resultKey;
        result->SetKind(SpecialSensorFunction);
        m_Functions.SetRecord(f, record);
    }

    if (manualX && rateCode == 0) {
        m_Targets.SetManualXKey(addSeries(SpecialSensorNone, interval.seconds, -1, -1));
        if (CDataBranch* xSeries = m_Store.Series(m_Targets.ManualXKey())) {
            xSeries->SetKind(SpecialSensorManualX);
            xSeries->Rename(manualXTitle);
            xSeries->SetUnit(manualXUnit);
            xSeries->SetUnitPrefix(0);
        }
    }

    m_Targets.Resolve([this](int key) { return m_Store.Series(key); });
    m_Parts.hub.SignalLoggerStartedRun();
}

int CRunRecorder::ConvertAndStorePacket(
    ILogger* logger, const double* values, int samples, int count, const unsigned char* listIndex, bool fromLoggerList)
{
    if (!values || !logger || !logger->RunState() || samples <= 0)
        return 0;
    LoggerRunState& run = *logger->RunState();
    count = std::clamp(count, 0, AcquisitionInputs);

    // The set-up is read once per packet, under one hold of its lock.
    int rateCode = 0;
    bool lowRateModel = false;
    int activeSensors = 0;
    bool manualX = false;
    double manualXValue = 0.0;
    SensorCopy sensors[AcquisitionInputs];
    {
        CSetupInfo::Locker lock(&m_Parts.setup);
        rateCode = m_Parts.setup.RateCode();
        lowRateModel = m_Parts.setup.LowRateModel();
        activeSensors = m_Parts.setup.GetActiveSensorsCount();
        manualX = m_Parts.setup.ManualX();
        manualXValue = m_Parts.setup.ManualXValue();
        if (!fromLoggerList)
            CopySensors(&m_Parts.setup, listIndex, count, sensors);
    }
    // The low-rate model streams frames in manual sampling; only a frame that
    // follows a manual-sample request is kept.
    const bool lowRateManual = lowRateModel && rateCode == 0;

    // A download brings its own sensor list: the live set-up may list none.
    if (!fromLoggerList && activeSensors == 0)
        return 0;
    if (m_Store.RunCount() == 0) {
        MyOutputDebugString("ConvertAndStore Error No Folders", TraceDataManager);
        return 0;
    }
    if (!m_Store.RunHasSeries(m_Targets.FolderKey())) {
        MyOutputDebugString("ConvertAndStore Error No Branches", TraceDataManager);
        return 0;
    }

    // A download's sensors are those it began with.
    const unsigned char* loggerSlots = m_LoggerSlots;
    const int loggerCount = fromLoggerList ? m_LoggerSlotCount : 0;

    if (run.runStarted == 0) {
        run.runStarted = 1;
        run.inputPosition[0] = 0;
        run.manualSampleCount = 0;
        run.frameCount = 0;
        // The LEDs follow the value only when the frame's one sensor has value
        // feedback: that is the sensor of the frame's first input.
        int firstSlot = -1;
        if (count > 0) {
            const int first = listIndex ? listIndex[0] : 0;
            if (fromLoggerList)
                firstSlot = first < loggerCount ? loggerSlots[first] : -1;
            else
                firstSlot = sensors[0].present ? sensors[0].slot : -1;
        }
        m_DataConversion.StartLedMeasuring(count > 1, lowRateModel, firstSlot);
    }

    // A sensor whose readings give no value for a second in a row is out of
    // range: its series stop growing, and the user is told once per run. Shorter
    // gaps are no reason to speak: a step through the low-pass filter, or a
    // rule's start-up (the rotary rates wait for 40 readings), hence at least 50.
    const double interval = m_DataConversion.RunInterval().seconds;
    const int outOfRangeReadings = std::max(50, interval > 0.0 ? int(std::ceil(1.0 / interval)) : 1);
    QStringList outOfRange;

    // The packet's converted values, gathered per series of the run: each
    // series takes them in one append at the end.
    m_Targets.BeginPacket();
    int kept = 0;
    for (int s = 0; s < samples; ++s) {
        const double* frame = values + qint64(s) * count;
        // Read and cleared in one step, so a request made while this frame is
        // handled is kept for the next frame rather than lost.
        const bool keep = m_ManualSampleRequest.exchange(false) || !lowRateManual;
        // Frames that never arrived keep their numbers: this one is stored at its own.
        run.frameCount += run.framesLost.exchange(0);
        const double x = run.frameCount;

        short aux = 0;
        for (int i = 0; i < count; ++i) {
            const int position = listIndex ? listIndex[i] : i;
            m_Targets.SetInputPosition(i, position);
            int slot;
            const bool* active = nullptr;
            int activeCount;
            static const bool firstOnly[AcquisitionMeasurements] = {true};
            if (fromLoggerList) {
                if (position >= loggerCount) {
                    run.inputPosition[i] += 1;
                    continue;
                }
                slot = loggerSlots[position];
                activeCount = 1;
                active = firstOnly;
            } else {
                if (!sensors[i].present) {
                    run.inputPosition[i] += 1;
                    continue;
                }
                slot = sensors[i].slot;
                activeCount = sensors[i].activeCount;
                active = sensors[i].active;
            }
            const CSensorParametersInfo* info = m_Parts.catalogue.Slot(slot);
            if (!info) {
                run.inputPosition[i] += 1;
                continue;
            }
            const int measurements = std::min<int>(info->m_NumMeasurements, AcquisitionMeasurements);
            const long sample = run.inputPosition[i];
            int processed = 0;
            bool recorded = false; // the reading has a series of this run
            bool converted = false; // and gave a value for one of them
            for (int j = 0; j < measurements; ++j) {
                if (!active[j])
                    continue;
                ++processed;
                // Companions are converted too: their value feeds their main sensor.
                const double v = m_DataConversion.ConvertDataSample(logger, i, position, slot, frame[i], sample, aux,
                    static_cast<short>(j), processed == activeCount, false);
                const int target = m_Targets.Download() ? 0 : j;
                const int key = m_Targets.SeriesKey(position, target);
                if (info->m_Hidden || !keep || key < 0)
                    continue;
                recorded = true;
                if (v == NoConversionValue)
                    continue;
                converted = true;
                m_Targets.Add(position, target, x, v);
            }
            if (recorded && m_Targets.NoteReading(position, converted, outOfRangeReadings))
                outOfRange << tr("The readings of %1 (input %2) are out of the sensor's range: they cannot be "
                                 "converted, and nothing is recorded for it while they stay there.")
                                  .arg(info->m_Name.trimmed())
                                  .arg(position + 1);
            run.inputPosition[i] += 1;
        }
        if (!keep)
            continue;
        ++kept;
        run.frameCount += 1;
    }

    // Every value goes to the series of this run that has its key; a series the
    // GUI deleted meanwhile is simply gone, and one it created (a crop, a
    // function) is never a target. The targets' lock, not the series list's,
    // keeps a series from being freed while it is appended to: one hold of it
    // and one append per series for the whole packet.
    m_Targets.AppendPacket();
    // Only now may the GUI thread analyse a cuff cycle that ended in this packet.
    m_DataConversion.HandOverEndedBloodPressureCycles();
    if (!outOfRange.isEmpty())
        m_Parts.hub.SignalGuiModallessMsg(tr("Readings out of range"),
            outOfRange.join(QLatin1Char('\n')) + QLatin1Char('\n') + tr("Check the sensor and its connection."), true,
            false);
    if (kept > 0)
        m_Host.CalculateOnLineFunctions();
    // Manual sampling: each kept frame gets its manual X entry once its values are stored.
    if (manualX && rateCode == 0 && m_Targets.ManualXKey() >= 0)
        for (int k = 0; k < kept; ++k)
            StoreManualX(run, manualXValue);
    return kept;
}

void CRunRecorder::StoreManualX(LoggerRunState& run, double manualXValue)
{
    const bool stored = m_Targets.WithManualX([&](CDataBranch& xSeries) {
        const QTime now = QTime::currentTime();
        double elapsed = 0.0;
        if (run.manualSampleCount == 0) {
            xSeries.SetTimeBase(now);
        } else {
            int ms = xSeries.TimeBase().msecsTo(now);
            if (ms < 0)
                ms += 24 * 60 * 60 * 1000; // the run went past midnight
            elapsed = ms / 1000.0;
        }
        xSeries.AddElapsedTime(elapsed);
        xSeries.AddSample(run.manualSampleCount, manualXValue);
        run.manualSampleCount += 1;
    });
    if (stored)
        m_Parts.hub.SingalUserAskXValue();
}

int CRunRecorder::ConvertAndStoreLastOnlineSamples(ILogger* logger, int count, unsigned char* listIndex)
{
    if (!logger || !logger->RunState())
        return 0;
    count = std::clamp(count, 0, AcquisitionInputs);
    SensorCopy sensors[AcquisitionInputs];
    CopySensors(&m_Parts.setup, listIndex, count, sensors);
    LoggerRunState& run = *logger->RunState();
    for (int k = 0; k < count; ++k) {
        const CSensorParametersInfo* info = sensors[k].present ? m_Parts.catalogue.Slot(sensors[k].slot) : nullptr;
        if (sensors[k].slot != 25 || !info || info->m_NumMeasurements < 1)
            continue;
        for (int j = 0; j < AcquisitionMeasurements; ++j)
            if (sensors[k].active[j])
                run.positionTable[k][j] = run.inputPosition[k];
    }
    return 0;
}

void CRunRecorder::VisitActiveEntries(ILogger* logger, const ActiveEntryVisitor& visit)
{
    unsigned char active[LoggerListBuffer] = {};
    const int count = std::clamp(logger->GetActiveSensorListIndex(active), 0, AcquisitionInputs);
    SensorCopy sensors[AcquisitionInputs];
    CopySensors(&m_Parts.setup, active, count, sensors);
    for (int i = 0; i < count; ++i) {
        const CSensorParametersInfo* info = sensors[i].present ? m_Parts.catalogue.Slot(sensors[i].slot) : nullptr;
        if (!info)
            continue;
        for (int j = 0; j < std::min<int>(info->m_NumMeasurements, AcquisitionMeasurements); ++j)
            if (sensors[i].active[j] && !visit(active[i], sensors[i].slot, *info, j))
                return;
    }
}

int CRunRecorder::GetNumberOfInputViewsEntries(ILogger* logger)
{
    if (!logger)
        return 0;
    int entries = 0;
    VisitActiveEntries(logger, [&](int, int, const CSensorParametersInfo&, int) {
        ++entries;
        return true;
    });
    return entries;
}

void CRunRecorder::GetPlotData(ILogger* logger, short entry, QString& name, QString& unit, short& unitPrefix,
    short& slot, short& measurement, unsigned char mode)
{
    if (!logger)
        return;
    int e = 0;
    VisitActiveEntries(logger, [&](int position, int sensorSlot, const CSensorParametersInfo& info, int j) {
        if (e++ != entry)
            return true;
        slot = static_cast<short>(sensorSlot);
        if (mode != DataEntryTiming) {
            const CSensorMeasuremntInfo& m = info.m_Measurements[j];
            name = m.m_Name + QLatin1Char(' ') + tr("Input %1").arg(position + 1);
            unit = GetUnitPrefix(m.m_UnitPrefix) + m.m_Unit;
            unitPrefix = m.m_UnitPrefix;
            measurement = static_cast<short>(j);
        }
        return false;
    });
}

double CRunRecorder::CalculateTimingValue(
    unsigned char kind, double a, double b, double c, double d, double e, ILogger* logger)
{
    bool valid = false;
    const double value
        = m_Timing.CalculateTimingValue(kind, a, b, c, d, e, logger, TimingSetupOf(&m_Parts.setup), &valid);
    // The sensor-link layer stores every result from -1000 up; an event without a
    // value (a pendulum passage that ends no period, a bad report) must stay below.
    return valid ? value : CTimingValueCalc::NotYetValue;
}

double CRunRecorder::CalculateSondrelTimingValue(int gate, long time, int edgeFlag, ILogger* logger, bool& valid)
{
    return m_Timing.CalculateSondrelTimingValue(
        gate, static_cast<qint64>(time), edgeFlag, logger, valid, TimingSetupOf(&m_Parts.setup));
}

void CRunRecorder::InitBeforRun(ILogger* logger)
{
    m_DataConversion.InitBeforRun(logger);
    unsigned char listed[LoggerListBuffer] = {};
    m_LoggerSlotCount = logger ? std::clamp(logger->GetLoggerSensorList(listed), 0, AcquisitionInputs) : 0;
    std::copy(listed, listed + AcquisitionInputs, m_LoggerSlots);
    // Every run's crossing-event trigger starts without a previous value, so a
    // level left from the last run never counts as a crossing.
    m_TriggerPrevious = -1;
}
