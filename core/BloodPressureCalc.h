#pragma once

#include <QPointer>

#include <array>
#include <vector>

class ILogger;
class QObject;

// Watches each blood-pressure channel for a complete cuff cycle: pumped above
// 170 mmHg, then let down below 50 mmHg. At the end of a cycle the run is stopped
// when the cuff is the only active sensor, and the current run's pressure series
// is analysed. Both happen on the GUI thread: the data thread only decides and
// hands the series key over, so the analysis never runs on the data thread nor
// on a series deleted meanwhile. The hand-over waits for HandOverEndedCycles,
// which the data thread calls once the packet's values are stored: the cycle
// ends in the middle of a packet, and the analysis must see all of it.
class CBloodPressureCalc
{
public:
    static constexpr int ChannelCount = 32;
    static constexpr double InflatedPressure = 170.0; // mmHg
    static constexpr double DeflatedPressure = 50.0; // mmHg

    // What a finished cycle asks of the run data store, which implements it.
    class Host
    {
    public:
        // Data thread, at the end of a cycle: the key of the current run's
        // pressure series of the channel, or -1 when there is none.
        virtual int CurrentPressureSeriesKey(int channel) = 0;
        // GUI thread: send the stop command to the logger.
        virtual void StopRunAfterCycle(ILogger* logger) = 0;
        // GUI thread: look the series up by key; when it still exists and holds
        // at least one value, run the blood-pressure analysis on it.
        virtual void AnalyseCycleSeries(int seriesKey) = 0;

    protected:
        ~Host() = default;
    };

    // guiContext is an object living on the GUI thread; the end-of-cycle work is
    // queued to it, and dropped if it is gone by then. host outlives this and
    // the work it queued.
    CBloodPressureCalc(QObject* guiContext, Host& host);

    // The per-run reset: every cuff flag cleared.
    void ResetRun();

    // One converted pressure of a channel. activeSensorCount is the set-up's
    // number of sensors with an active measurement. Single readings (oneOff) and
    // calls without a logger change nothing.
    void CalculateBloodPressureInfo(
        double pressure, int channel, ILogger* logger, int activeSensorCount, bool oneOff = false);

    // Data thread, after the converted values are stored: queues the work of the
    // cycles that ended since the last call to the GUI thread.
    void HandOverEndedCycles();

    bool IsCuffInflated(int channel) const;

private:
    struct EndedCycle {
        bool stop;
        int seriesKey;
        ILogger* logger;
    };

    std::array<bool, ChannelCount> m_CuffInflated {};
    std::vector<EndedCycle> m_Ended; // data thread only
    QPointer<QObject> m_GuiContext;
    Host& m_Host;
};
