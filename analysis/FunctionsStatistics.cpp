// The statistics of the function library: the range is copied on the calling
// (GUI) thread and computed from the copy, on the thread pool when the
// statistics dialog asks. The numbers are in Statistics.
#include "analysis/Functions.h"

#include "core/DataBranch.h"
#include "core/DataFolder.h"
#include "core/DataManager.h"
#include "core/PradovalSignals.h"
#include "core/Trace.h"

#include <QCoreApplication>

QString CFunctions::SeriesName(int key) const
{
    const CDataBranch* series = m_Parts.store.GetDataBranch(key);
    if (!series)
        return QString();
    const CDataFolder* run = m_Parts.store.GetDataFolderByBranch(key);
    if (!run || run->Name().isEmpty())
        return series->m_Name;
    //: A series named with its run: "Voltage (Run 2)".
    return QCoreApplication::translate("CFunctions", "%1 (%2)").arg(series->m_Name, run->Name());
}

CStatisticsSamples CFunctions::StatisticsSamples(int key, long start, long end)
{
    CStatisticsSamples samples;
    const CDataBranch* series = m_Parts.store.GetDataBranch(key);
    if (!series || series->GetSampleCount() == 0)
        return samples;
    MyOutputDebugString("Start calculate statistics", TraceGui);
    // A long computation must not let the wireless logger's watchdog give up on it.
    m_Parts.hub.SignalUserStopKeepAliveTimer();
    CWorkingBuffers::ReadRange(*series, start, end, &samples.x, &samples.y);
    samples.interval = series->m_SampleInterval;
    samples.unit = series->m_Unit;
    return samples;
}

CStatisticsInfo CFunctions::FunctionStatistics(const CStatisticsSamples& samples)
{
    return AnalysisMath::Statistics(samples.x, samples.y, samples.interval);
}

CStatisticsInfo CFunctions::FunctionStatistics(int key, long start, long end)
{
    return FunctionStatistics(StatisticsSamples(key, start, end));
}
