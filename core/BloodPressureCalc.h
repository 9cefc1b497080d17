#pragma once

#include <QPointer>

#include <array>
#include <functional>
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

    struct Hooks {
        // Data thread, at the end of a cycle: the key of the current run's pressure
        // series of the channel, or -1 when there is none.
        std::function<int(int channel)> currentSeriesKey;
        // GUI thread: send the stop command to the logger (the logic manager's
        // SendStopCmd(logger, true)).
        std::function<void(ILogger* logger)> stopRun;
        // GUI thread: look the series up by key; when it still exists and holds at
        // least one value, run the blood-pressure analysis on it.
        std::function<void(int seriesKey)> analyseSeries;
    };

    // guiContext is an object living on the GUI thread; the end-of-cycle work is
    // queued to it, and dropped if it is gone by then.
    CBloodPressureCalc(QObject* guiContext, Hooks hooks);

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
    Hooks m_Hooks;
};
