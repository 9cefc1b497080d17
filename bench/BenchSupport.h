#pragma once

// What the benchmarks that run a GUI share: the offscreen platform and a
// settings folder of their own, waiting on the event loop, and the probe of
// the GUI thread's worst event-loop latency during a run.

#include "EventLoopWait.h"
#include "core/PradovalSignals.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <functional>
#include <vector>

// Made before the application object: offscreen unless a platform is named,
// and settings in a folder that goes with the benchmark.
class BenchEnvironment
{
public:
    BenchEnvironment()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("XDG_CONFIG_HOME", m_Config.path().toLocal8Bit());
    }

private:
    QTemporaryDir m_Config;
};


// The processor time the calling thread has used, in nanoseconds.
inline qint64 ThreadCpuNs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// A 1 ms timer on the GUI thread: the longest it came late between two ticks
// is the worst time the thread went without handling events. Beside it, the
// most processor time the thread used between two ticks: the work of the
// worst stall apart from the time the thread waited for a processor, a figure
// a loaded machine does not inflate.
class LatencyProbe
{
public:
    LatencyProbe()
    {
        m_Timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_Timer, &QTimer::timeout, [this] {
            const qint64 now = m_Clock.elapsed();
            const qint64 cpu = ThreadCpuNs();
            if (m_LastTick >= 0) {
                m_WorstMs = std::max(m_WorstMs, now - m_LastTick - 1);
                m_WorstCpuNs = std::max(m_WorstCpuNs, cpu - m_LastCpuNs);
            }
            m_LastTick = now;
            m_LastCpuNs = cpu;
        });
    }
    void Start()
    {
        m_LastTick = -1;
        m_Clock.start();
        m_Timer.start(1);
    }
    void Stop() { m_Timer.stop(); }
    qint64 WorstMs() const { return m_WorstMs; }
    double WorstCpuMs() const { return m_WorstCpuNs / 1e6; }

private:
    QTimer m_Timer;
    QElapsedTimer m_Clock;
    qint64 m_LastTick = -1;
    qint64 m_LastCpuNs = 0;
    qint64 m_WorstMs = 0;
    qint64 m_WorstCpuNs = 0;
};

struct LiveRunEnd {
    bool ended = false; // false: still running after ten minutes
    double seconds = 0.0;
};

// A run the user starts, the GUI thread in its own event loop until the run
// ends, as in the program; the probe watches the GUI thread meanwhile.
inline LiveRunEnd RunUntilEnd(CPradovalSignals& hub, LatencyProbe& probe)
{
    LiveRunEnd end;
    QEventLoop loop;
    QObject::connect(&hub, &CPradovalSignals::LoggerExperimentEnd, &loop, [&] {
        end.ended = true;
        loop.quit();
    });
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    QElapsedTimer runClock;
    runClock.start();
    probe.Start();
    hub.SignalUserStartedRun();
    loop.exec();
    end.seconds = runClock.nsecsElapsed() / 1e9;
    probe.Stop();
    QCoreApplication::processEvents();
    return end;
}

// The figures of repeated timings: the median, which is what a user meets on
// a loaded machine, and the spread from the fastest to the slowest, which the
// best alone would hide.
struct RepeatFigures {
    double median = 0.0;
    double fastest = 0.0;
    double slowest = 0.0;
};

inline RepeatFigures FiguresOf(std::vector<double> times)
{
    RepeatFigures figures;
    if (times.empty())
        return figures;
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    figures.median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2.0;
    figures.fastest = times.front();
    figures.slowest = times.back();
    return figures;
}

// "12.3 ms (10.1 - 19.8)": the median and the spread, for a table column.
inline void PrintFigures(const RepeatFigures& figures)
{
    std::printf("%8.1f ms (%7.1f - %7.1f)", figures.median, figures.fastest, figures.slowest);
}
