/*
 * Reduces each channel's pressures to one flag, set above the upper limit and cleared below the
 * lower, and records an ended cycle when a set flag is cleared by a reading. HandOverEndedCycles
 * posts those records to the GUI thread; until it is called they only accumulate.
 */
#include "core/BloodPressureCalc.h"

#include "core/Trace.h"

#include <QMetaObject>
#include <QObject>

CBloodPressureCalc::CBloodPressureCalc(QObject* guiContext, Host& host)
    : m_GuiContext(guiContext)
    , m_Host(host)
{ }

void CBloodPressureCalc::ResetRun()
{
    m_CuffInflated.fill(false);
}

bool CBloodPressureCalc::IsCuffInflated(int channel) const
{
    return channel >= 0 && channel < ChannelCount && m_CuffInflated[channel];
}

void CBloodPressureCalc::CalculateBloodPressureInfo(
    double pressure, int channel, ILogger* logger, int activeSensorCount, bool oneOff)
{
    if (!logger || oneOff || channel < 0 || channel >= ChannelCount)
        return;
    if (pressure > InflatedPressure) {
        m_CuffInflated[channel] = true;
        return;
    }
    // Written as a negation so that NaN also returns here. Readings of 180, 120 and 49 end one
    // cycle; a following 40 finds the flag cleared and ends none.
    if (!(pressure < DeflatedPressure) || !m_CuffInflated[channel])
        return;

    // The cycle is complete.
    m_CuffInflated[channel] = false;
    const int key = m_Host.CurrentPressureSeriesKey(channel);
    m_Ended.push_back({activeSensorCount == 1, key, logger});
}

void CBloodPressureCalc::HandOverEndedCycles()
{
    if (m_Ended.empty())
        return;
    std::vector<EndedCycle> ended;
    // Emptied before the context check, so cycles that cannot be delivered are dropped rather than
    // kept for a later call.
    ended.swap(m_Ended);
    QObject* context = m_GuiContext.data();
    if (!context) {
        MyOutputDebugString("Blood pressure cycle ended without a GUI context", TraceDataManager);
        return;
    }
    Host* host = &m_Host;
    for (const EndedCycle& cycle : ended)
        QMetaObject::invokeMethod(
            context,
            [cycle, host]() {
                if (cycle.stop)
                    host->StopRunAfterCycle(cycle.logger);
                if (cycle.seriesKey >= 0)
                    host->AnalyseCycleSeries(cycle.seriesKey);
            },
            Qt::QueuedConnection);
}
