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
#include <cstdlib>
#include <functional>
#include <vector>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <unistd.h>
#endif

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

// The machine's load: the average number of threads running or waiting to
// run over the last minute, as the kernel reports it; -1 where it does not.
inline double MachineLoad()
{
    double load = -1.0;
    if (FILE* file = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(file, "%lf", &load) != 1)
            load = -1.0;
        std::fclose(file);
    }
    return load;
}

// The time the thread that made it has waited for a processor while ready to
// run, in nanoseconds, as the kernel's scheduler counts it; 0 where it does not.
class ThreadWaits
{
public:
    ThreadWaits()
    {
#ifdef Q_OS_LINUX
        m_File = open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
#endif
    }
    ~ThreadWaits()
    {
#ifdef Q_OS_LINUX
        if (m_File >= 0)
            close(m_File);
#endif
    }
    ThreadWaits(const ThreadWaits&) = delete;
    ThreadWaits& operator=(const ThreadWaits&) = delete;

    // Its fields: time on a processor, time waiting for one, times run.
    qint64 ForProcessorNs() const
    {
#ifdef Q_OS_LINUX
        char text[96];
        const ssize_t length = m_File >= 0 ? pread(m_File, text, sizeof text - 1, 0) : -1;
        if (length <= 0)
            return 0;
        text[length] = 0;
        char* end = nullptr;
        std::strtoll(text, &end, 10);
        return std::strtoll(end, nullptr, 10);
#else
        return 0;
#endif
    }

private:
    int m_File = -1;
};

// A 1 ms timer on the GUI thread: the longest it came late between two ticks
// is the worst time the thread went without handling events, what the user
// waits. Beside it, the most processor time the thread used between two
// ticks. And the worst stall itself taken apart: the processor time in it,
// the time the thread waited for a processor (a busy machine's share), and
// the rest, when the thread slept though it had work: a lock, a page the
// kernel had to make, a disk.
class LatencyProbe
{
public:
    LatencyProbe()
    {
        m_Timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_Timer, &QTimer::timeout, [this] {
            const qint64 now = m_Clock.elapsed();
            const qint64 nowNs = m_Clock.nsecsElapsed();
            const qint64 cpu = ThreadCpuNs();
            const qint64 waited = m_Waits.ForProcessorNs();
            if (m_LastTick >= 0) {
                const qint64 late = now - m_LastTick - 1;
                if (late > m_WorstMs) {
                    m_WorstMs = late;
                    m_Worst = {nowNs - m_LastTickNs, cpu - m_LastCpuNs, waited - m_LastWaitedNs};
                }
                m_WorstCpuNs = std::max(m_WorstCpuNs, cpu - m_LastCpuNs);
            }
            m_LastTick = now;
            m_LastTickNs = nowNs;
            m_LastCpuNs = cpu;
            m_LastWaitedNs = waited;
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

    // The worst stall (the ticks around it included), taken apart.
    struct Stall {
        qint64 ns = 0; // from tick to tick
        qint64 cpuNs = 0; // on a processor
        qint64 waitedNs = 0; // ready, waiting for a processor
        double Ms() const { return ns / 1e6; }
        double CpuMs() const { return cpuNs / 1e6; }
        double WaitedMs() const { return waitedNs / 1e6; }
        // Neither: asleep on something.
        double BlockedMs() const { return std::max<qint64>(ns - cpuNs - waitedNs, 0) / 1e6; }
    };
    const Stall& WorstStall() const { return m_Worst; }

private:
    QTimer m_Timer;
    QElapsedTimer m_Clock;
    ThreadWaits m_Waits;
    qint64 m_LastTick = -1;
    qint64 m_LastTickNs = 0;
    qint64 m_LastCpuNs = 0;
    qint64 m_LastWaitedNs = 0;
    qint64 m_WorstMs = 0;
    qint64 m_WorstCpuNs = 0;
    Stall m_Worst;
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

// The ratios of timings taken in pairs, the i-th of each in the same run one
// after the other, run by run.
inline std::vector<double> PairRatios(const std::vector<double>& numerators, const std::vector<double>& denominators)
{
    std::vector<double> ratios;
    for (size_t i = 0; i < std::min(numerators.size(), denominators.size()); ++i)
        if (denominators[i] > 0.0)
            ratios.push_back(numerators[i] / denominators[i]);
    return ratios;
}

// Their median: a change of the machine's speed from run to run falls on
// both of a pair alike, where a ratio of two medians may set a timing of a
// fast stretch against one of a slow stretch.
inline double MedianRatio(const std::vector<double>& numerators, const std::vector<double>& denominators)
{
    return FiguresOf(PairRatios(numerators, denominators)).median;
}

// "2.17x 2.21x 2.05x": ratios in turn, for a line of figures.
inline void PrintRatios(const std::vector<double>& ratios)
{
    for (size_t i = 0; i < ratios.size(); ++i)
        std::printf("%s%.2fx", i ? " " : "", ratios[i]);
}

// "12.3 ms (10.1 - 19.8)": the median and the spread, for a table column.
inline void PrintFigures(const RepeatFigures& figures)
{
    std::printf("%8.1f ms (%7.1f - %7.1f)", figures.median, figures.fastest, figures.slowest);
}
