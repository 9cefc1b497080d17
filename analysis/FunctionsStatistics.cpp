// The statistics of the function library: the range is looked up on the
// calling (GUI) thread and read and computed where the statistics dialog
// asks, on the thread pool. The numbers are in Statistics.
#include "analysis/Functions.h"

#include "analysis/SeriesPieces.h"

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
        return series->Name();
    //: A series named with its run: "Voltage (Run 2)".
    return QCoreApplication::translate("CFunctions", "%1 (%2)").arg(series->Name(), run->Name());
}

CStatisticsSource CFunctions::StatisticsSource(int key, long start, long end)
{
    const CDataBranch* series = m_Parts.store.GetDataBranch(key);
    if (!series || series->GetSampleCount() == 0)
        return CStatisticsSource();
    MyOutputDebugString("Start calculate statistics", TraceGui);
    // A long computation must not let the wireless logger's watchdog give up on it.
    m_Parts.hub.SignalUserStopKeepAliveTimer();
    const SeriesPieces::SampleRange range = SeriesPieces::RangeOf(*series, start, end);
    return CStatisticsSource(*series, range.start, range.count);
}

CStatisticsInfo CFunctions::FunctionStatistics(const CStatisticsSource& source)
{
    return AnalysisMath::Statistics(source);
}

CStatisticsInfo CFunctions::FunctionStatistics(int key, long start, long end)
{
    return FunctionStatistics(StatisticsSource(key, start, end));
}
