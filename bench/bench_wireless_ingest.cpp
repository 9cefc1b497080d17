// Sustained ingest through the real path: the simulated wireless logger streams
// runs as fast as the pseudo-terminal carries them, and the program's receive,
// process-data and conversion threads store them. For each run it prints the
// stored samples per second beside the rate at which the simulator handed its
// samples to the link (the baseline: the program keeps up when they match), the
// samples lost against what the simulator reports it sent, stored values that
// differ from the simulator's data pattern, and the GUI thread's worst
// event-loop latency while a live reader copies the new samples of every series
// on each new-data notice (into buffers it keeps, their room taken before the
// run) and, 200 ms into the run and once a second from then on, a whole series
// on a pool thread (into buffers it keeps, as a live window does). Below the
// runs, the median and spread of their worst latencies and notice reads.
//
// Goal: at least 4,000,000 stored samples per second, none lost, no value
// wrong, worst latency under 20 ms, over 3 runs.
//
// Usage: bench_wireless_ingest [instants per channel, default 2000000] [runs, default 3]

#include "bench/SimulatedLogger.h"
#include "core/PradovalSignals.h"
#include "core/SetupInfo.h"
#include "loggers/LogicManager.h"
#include "loggers/sondrel/SondrelCatalogueFill.h"
#include "loggers/sondrel/SondrelManager.h"
#include "tools/loggersim/SondrelSimulator.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <QFuture>
#include <QHash>
#include <QtConcurrent>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Two microphones (slots 89 and 118): two-byte sensors whose values go through
// no filter and no logger correction, so each stored value is a plain function
// of the raw value the simulator sent.
constexpr int Slots[] = {89, 118};
constexpr int Channels = 2;
constexpr int FullRateCode = 14; // 100000 samples per second shared by the sensors

// The simulator's data pattern: channel c at instant n reads this raw value.
quint32 PatternValue(int channel, quint32 sample)
{
    return 1024 + (sample + 300 * quint32(channel)) % 2048;
}

// The reference conversion hands its value back in single precision, so a
// stored double agrees with it to float rounding.
bool SameValue(double stored, double reference)
{
    return qAbs(stored - reference) <= 1e-6 * qMax(1.0, qAbs(reference));
}

// Samples a series can gain between two new-data notices at the fastest
// rate, with room to spare.
constexpr int NoticeRoom = 1 << 21;

struct RunFigures {
    bool ended = false;
    double seconds = 0.0;
    qint64 sent = 0; // samples the simulator handed to the link
    qint64 stored = 0;
    qint64 wrongValues = 0;
    qint64 wrongX = 0;
    qint64 worstLatencyMs = 0;
    qint64 worstNoticeReadUs = 0;
    qint64 worstWholeCopyUs = 0;
    qint64 notices = 0;
    double sendSeconds = 0.0; // from the run request to the simulator's last packet
};

} // namespace

int main(int argc, char** argv)
{
    BenchEnvironment environment;
    QGuiApplication app(argc, argv);
    const int instants = argc > 1 ? QByteArray(argv[1]).toInt() : 2000000;
    const int runs = argc > 2 ? QByteArray(argv[2]).toInt() : 3;
    if (instants <= 0 || instants > 0xFFFFFF || runs <= 0) {
        std::fprintf(stderr, "usage: bench_wireless_ingest [instants per channel, 1 to 16777215] [runs]\n");
        return 2;
    }

    BenchLogic program;
    CPradovalSignals& hub = program.hub;
    CSetupInfo& setup = program.setup;
    CLogicManager* logic = program.logic;

    CSondrelSimulator sim;
    SimulateSensors(sim, *logic, Slots);
    sim.SetValueSource(PatternValue);
    QTemporaryDir dir;
    if (!ConnectSimulator(sim, *logic, hub, dir.path()))
        return 1;
    SelectSensors(setup, Slots, FullRateCode, instants);
    // The stored values of each channel for every raw value of the pattern.
    QHash<quint32, double> reference[Channels];
    for (int c = 0; c < Channels; ++c)
        for (quint32 raw = 1024; raw < 1024 + 2048; ++raw)
            reference[c].insert(raw, logic->ConvertDataSample(c, c, Slots[c], 0, int(raw)));

    std::printf("wireless ingest: %d runs of %d instants x %d channels at rate code %d, simulator streaming back to "
                "back\n",
        runs, instants, Channels, FullRateCode);
    std::printf("  run  ended  stored/s     simulator sent/s  ratio  lost  wrong  GUI worst  notice read  last whole "
                "copy (pool)\n");
    bool allGood = true;
    std::vector<qint64> latencies;
    std::vector<qint64> noticeReads;
    for (int r = 0; r < runs; ++r) {
        RunFigures f;
        // The live reader: on each notice it copies what is new in every series
        // of the run, and now and then one whole series. Buffers are kept from
        // copy to copy, as a live window keeps its plot arrays.
        QVector<double> newX[Channels], newY[Channels], wholeX, wholeY;
        // Room for a notice's worth of samples, its pages touched before the
        // run: a buffer grown during the run would fault in fresh memory on
        // the GUI thread, the very stall this measures.
        for (int c = 0; c < Channels; ++c)
            for (QVector<double>* buffer : {&newX[c], &newY[c]}) {
                buffer->reserve(NoticeRoom);
                buffer->resize(NoticeRoom);
                buffer->resize(0);
            }
        QFuture<qint64> wholeCopy;
        int seen[Channels] = {};
        QElapsedTimer sinceWholeCopy;
        sinceWholeCopy.start();
        int wholeCopyPeriodMs = 200;
        QMetaObject::Connection reader = QObject::connect(&hub, &CPradovalSignals::LoggerNewDataArrived, &hub, [&] {
            ++f.notices;
            QElapsedTimer timer;
            timer.start();
            CDataFolder* run = logic->DataManager().GetLastDataFolder();
            for (int c = 0; run && c < Channels && c < run->GetNumberBranches(); ++c)
                if (CDataBranch* series = logic->DataManager().GetDataBranch(run->BranchKeys().GetAt(c)))
                    seen[c] += series->CopySamples(seen[c], -1, &newX[c], &newY[c]);
            f.worstNoticeReadUs = qMax(f.worstNoticeReadUs, timer.nsecsElapsed() / 1000);
            // A whole series is copied on a pool thread, as a window does for a
            // full redraw: the GUI thread only starts it and goes on.
            if (run && sinceWholeCopy.elapsed() >= wholeCopyPeriodMs && wholeCopy.isFinished()) {
                const int key = run->BranchKeys().GetAt(0);
                wholeCopy = QtConcurrent::run([&, key] {
                    QElapsedTimer copyTimer;
                    copyTimer.start();
                    if (CDataBranch* series = logic->DataManager().GetDataBranch(key)) {
                        // Room for the series to double before the buffers move again.
                        const int count = series->GetSampleCount();
                        if (wholeY.capacity() < count) {
                            wholeX.reserve(2 * count);
                            wholeY.reserve(2 * count);
                        }
                        series->CopySamples(0, -1, &wholeX, &wholeY);
                    }
                    return copyTimer.nsecsElapsed() / 1000;
                });
                sinceWholeCopy.restart();
                wholeCopyPeriodMs = 1000;
            }
        });
        LatencyProbe probe;
        const qint64 sentBefore = sim.SentInstantCount();
        QElapsedTimer runClock;
        runClock.start();
        probe.Start();
        // The simulator's sending is watched from a timer: when its count stops
        // growing at the run's total, the send time is known.
        QTimer sendWatch;
        QObject::connect(&sendWatch, &QTimer::timeout, &hub, [&] {
            if (f.sendSeconds == 0.0 && sim.SentInstantCount() - sentBefore >= instants)
                f.sendSeconds = runClock.nsecsElapsed() / 1e9;
        });
        sendWatch.start(1);
        // The GUI thread runs its own event loop for the whole run, as in the program.
        QEventLoop loop;
        QObject::connect(&hub, &CPradovalSignals::LoggerExperimentEnd, &loop, [&] {
            f.ended = true;
            loop.quit();
        });
        QTimer::singleShot(600000, &loop, &QEventLoop::quit);
        hub.SignalUserStartedRun();
        loop.exec();
        f.seconds = runClock.nsecsElapsed() / 1e9;
        probe.Stop();
        f.worstLatencyMs = probe.WorstMs();
        sendWatch.stop();
        QCoreApplication::processEvents();
        QObject::disconnect(reader);
        wholeCopy.waitForFinished();
        if (wholeCopy.resultCount() > 0)
            f.worstWholeCopyUs = wholeCopy.result();
        if (f.sendSeconds == 0.0)
            f.sendSeconds = f.seconds;

        f.sent = (sim.SentInstantCount() - sentBefore) * Channels;
        CDataFolder* run = logic->DataManager().GetLastDataFolder();
        for (int c = 0; run && c < Channels && c < run->GetNumberBranches(); ++c) {
            CDataBranch* series = logic->DataManager().GetDataBranch(run->BranchKeys().GetAt(c));
            if (!series)
                continue;
            QVector<double> x, y;
            series->CopySamples(0, -1, &x, &y);
            f.stored += y.size();
            for (int i = 0; i < y.size(); ++i) {
                if (x[i] != i)
                    ++f.wrongX;
                if (!SameValue(y[i], reference[c].value(PatternValue(c, quint32(i)))))
                    ++f.wrongValues;
            }
        }
        const qint64 lost = f.sent - f.stored;
        const bool good
            = f.ended && lost == 0 && f.wrongValues == 0 && f.wrongX == 0 && f.stored == qint64(instants) * Channels;
        allGood = allGood && good;
        std::printf("  %3d  %-5s  %10.0f   %14.0f   %5.2f  %4lld  %5lld  %6lld ms  %8lld us  %7lld us\n", r + 1,
            f.ended ? "yes" : "NO", f.stored / f.seconds, f.sent / f.sendSeconds,
            (f.stored / f.seconds) / (f.sent / f.sendSeconds), static_cast<long long>(lost),
            static_cast<long long>(f.wrongValues + f.wrongX), static_cast<long long>(f.worstLatencyMs),
            static_cast<long long>(f.worstNoticeReadUs), static_cast<long long>(f.worstWholeCopyUs));
        latencies.push_back(f.worstLatencyMs);
        noticeReads.push_back(f.worstNoticeReadUs);
        // The next run stores into a new run of the same workspace.
    }
    std::sort(latencies.begin(), latencies.end());
    std::sort(noticeReads.begin(), noticeReads.end());
    std::printf("  GUI worst latency over the runs: median %lld ms (%lld - %lld); notice read median %lld us (%lld - "
                "%lld)\n",
        static_cast<long long>(latencies[latencies.size() / 2]), static_cast<long long>(latencies.front()),
        static_cast<long long>(latencies.back()), static_cast<long long>(noticeReads[noticeReads.size() / 2]),
        static_cast<long long>(noticeReads.front()), static_cast<long long>(noticeReads.back()));
    std::printf("  goals: stored/s >= 4000000, lost 0, wrong 0, GUI worst < 20 ms\n");

    program.End();
    sim.Close();
    return allGood ? 0 : 1;
}
