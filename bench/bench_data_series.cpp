// Storage of one data series, each figure beside a baseline measured in the same
// run: the series as it was before X became implicit (X and Y each in a
// CSafeArray, a copy allocated inside both locks), kept below as ExplicitSeries,
// and for copies also a plain copy of two std::vector into fresh ones.
//
// 1. Memory per stored sample of 10,000,000 samples, evenly sampled (X = frame
//    number) and irregular (X jittered). Goals: <= 9 and <= 17 bytes.
// 2. Appends per second from one thread while a second thread reads what is
//    new every millisecond, one sample per call and in packets of 100.
// 3. Whole-series copies of 10,000,000 samples while another thread goes on
//    appending and a live reader reads what is new: the copy time (goal <= 100
//    ms), the longest append and the longest read of the new samples (goal: a
//    few milliseconds each). A copy into fresh buffers frees the buffers of the
//    one before; an append that maps a new chunk meanwhile waits for the kernel
//    to unmap them, which copies into kept buffers do not cause.
//
// Run from the build folder: bench/bench_data_series.
#include "core/DataBranch.h"

#include <QFile>
#include <QVector>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int SampleCount = 10000000;
constexpr int CopyRounds = 5;
constexpr int PacketSize = 100;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The series before this change: X and Y each a CSafeArray, appended under both
// locks, copied with the copy allocated (and zero-filled) inside both.
class ExplicitSeries
{
public:
    void AddSample(double x, double y)
    {
        m_X.WithList([&](CArrayList<double>& xs) {
            m_Y.WithList([&](CArrayList<double>& ys) {
                if (xs.ensureRoom(1) && ys.ensureRoom(1)) {
                    xs.append(x);
                    ys.append(y);
                }
            });
        });
    }
    int CopySamples(int first, int count, QVector<double>* x, QVector<double>* y) const
    {
        return m_X.WithList([&](const CArrayList<double>& xs) {
            return m_Y.WithList([&](const CArrayList<double>& ys) {
                const int size = qMin(xs.size(), ys.size());
                int n = 0;
                if (first >= 0 && first < size)
                    n = count < 0 || count > size - first ? size - first : count;
                x->resize(n);
                y->resize(n);
                if (n > 0) {
                    std::memcpy(x->data(), xs.constData() + first, size_t(n) * sizeof(double));
                    std::memcpy(y->data(), ys.constData() + first, size_t(n) * sizeof(double));
                }
                return n;
            });
        });
    }
    int GetSampleCount() const { return m_Y.GetSize(); }
    qint64 GetSampleBytes() const
    {
        return m_X.WithList([&](const CArrayList<double>& xs) {
            return m_Y.WithList([&](const CArrayList<double>& ys) {
                return (qint64(xs.capacity()) + ys.capacity()) * qint64(sizeof(double));
            });
        });
    }

private:
    CSafeArray<double> m_X;
    CSafeArray<double> m_Y;
};

// Packets for the series that has a bulk append; the baseline had none.
void appendPacket(CDataBranch& series, int first, const double* y, int n)
{
    series.AppendSamples(double(first), 1.0, y, n);
}
void appendPacket(ExplicitSeries& series, int first, const double* y, int n)
{
    for (int i = 0; i < n; ++i)
        series.AddSample(first + i, y[i]);
}

double yOf(int i)
{
    return 0.5 * i;
}
double evenX(int i)
{
    return i;
}
// Times of a logger whose clock jitters: no two steps alike.
double irregularX(int i)
{
    return i * 0.01 + (i % 7) * 1e-5;
}

double residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0.0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) : 0.0;
}

struct MemoryFigure {
    double held = 0.0;
    double resident = 0.0;
};

template <typename Series> MemoryFigure memoryPerSample(double (*x)(int))
{
    malloc_trim(0);
    const double before = residentBytes();
    auto* series = new Series;
    for (int i = 0; i < SampleCount; ++i)
        series->AddSample(x(i), yOf(i));
    MemoryFigure figure;
    figure.held = double(series->GetSampleBytes() + qint64(sizeof(Series))) / SampleCount;
    figure.resident = (residentBytes() - before) / SampleCount;
    delete series;
    return figure;
}

struct RateFigure {
    double perSecond = 0.0;
    bool complete = false;
};

// One thread appends, another reads what is new every millisecond and checks it.
template <typename Series> RateFigure appendRate(bool packets)
{
    auto* series = new Series;
    std::atomic<bool> writing {true};
    std::atomic<bool> ok {true};
    std::atomic<int> seen {0};
    std::thread reader([&] {
        QVector<double> x;
        QVector<double> y;
        int next = 0;
        for (;;) {
            const bool last = !writing.load();
            const int n = series->CopySamples(next, -1, &x, &y);
            for (int i = 0; i < n; ++i)
                if (x.at(i) != next + i || y.at(i) != yOf(next + i))
                    ok = false;
            next += n;
            if (last)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        seen = next;
    });
    std::vector<double> ys(SampleCount);
    for (int i = 0; i < SampleCount; ++i)
        ys[size_t(i)] = yOf(i);
    const auto start = Clock::now();
    if (packets) {
        for (int i = 0; i < SampleCount; i += PacketSize)
            appendPacket(*series, i, ys.data() + i, qMin(PacketSize, SampleCount - i));
    } else {
        for (int i = 0; i < SampleCount; ++i)
            series->AddSample(i, ys[size_t(i)]);
    }
    const double ms = msSince(start);
    writing = false;
    reader.join();
    RateFigure figure;
    figure.perSecond = SampleCount / (ms / 1000.0);
    figure.complete = ok && seen == SampleCount && series->GetSampleCount() == SampleCount;
    delete series;
    return figure;
}

struct CopyFigure {
    double medianCopyMs = 0.0;
    double longestCopyMs = 0.0;
    double medianKeptCopyMs = 0.0;
    double longestAppendMs = 0.0; // during copies into fresh buffers
    double longestKeptAppendMs = 0.0; // during copies into kept buffers
    double longestNewReadMs = 0.0;
    double longestAppendAloneMs = 0.0;
    bool complete = false;
};

// Whole-series copies of a 10M-sample series while one thread appends packets
// (about a million samples a second, as a fast run) and a live reader reads
// the new samples every millisecond.
template <typename Series> CopyFigure copiesWhileAppending()
{
    auto* series = new Series;
    std::vector<double> ys(size_t(SampleCount) * 2);
    for (size_t i = 0; i < ys.size(); ++i)
        ys[i] = yOf(int(i));
    for (int i = 0; i < SampleCount; i += PacketSize)
        appendPacket(*series, i, ys.data() + i, PacketSize);

    std::atomic<bool> stop {false};
    std::atomic<bool> copying {false};
    std::atomic<bool> keptBuffers {false};
    std::atomic<bool> ok {true};
    double longestAppend = 0.0;
    double longestKeptAppend = 0.0;
    double longestAlone = 0.0;
    double longestNewRead = 0.0;
    std::thread appender([&] {
        int next = SampleCount;
        while (!stop && next + 10 * PacketSize <= int(ys.size())) {
            for (int k = 0; k < 10; ++k, next += PacketSize) {
                const bool during = copying;
                const bool kept = keptBuffers;
                const auto start = Clock::now();
                appendPacket(*series, next, ys.data() + next, PacketSize);
                double& longest = !during ? longestAlone : kept ? longestKeptAppend : longestAppend;
                longest = qMax(longest, msSince(start));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    std::thread live([&] {
        QVector<double> x;
        QVector<double> y;
        int next = series->GetSampleCount();
        while (!stop) {
            const auto start = Clock::now();
            const int n = series->CopySamples(next, -1, &x, &y);
            if (copying)
                longestNewRead = qMax(longestNewRead, msSince(start));
            if (n > 0 && (x.at(n - 1) != next + n - 1 || y.at(n - 1) != yOf(next + n - 1)))
                ok = false;
            next += n;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });

    // Appends alone first, for the time an append takes by itself (its own growth).
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    copying = true;
    // Into fresh buffers, then into buffers kept from the copy before, as a
    // window that copies again and again keeps them.
    std::vector<double> copyMs;
    std::vector<double> keptMs;
    QVector<double> keptX;
    QVector<double> keptY;
    for (int round = 0; round < 2 * CopyRounds; ++round) {
        const bool kept = round >= CopyRounds;
        keptBuffers = kept;
        QVector<double> freshX;
        QVector<double> freshY;
        QVector<double>& x = kept ? keptX : freshX;
        QVector<double>& y = kept ? keptY : freshY;
        const auto start = Clock::now();
        const int n = series->CopySamples(0, -1, &x, &y);
        (kept ? keptMs : copyMs).push_back(msSince(start));
        if (n < SampleCount || x.size() != n || y.size() != n || x.at(n - 1) != n - 1 || y.at(n - 1) != yOf(n - 1)
            || x.at(n / 3) != n / 3)
            ok = false;
        if (round == CopyRounds - 1) {
            keptX = x;
            keptY = y;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    copying = false;
    stop = true;
    appender.join();
    live.join();

    std::sort(copyMs.begin(), copyMs.end());
    std::sort(keptMs.begin(), keptMs.end());
    CopyFigure figure;
    figure.medianCopyMs = copyMs[copyMs.size() / 2];
    figure.medianKeptCopyMs = keptMs[keptMs.size() / 2];
    figure.longestCopyMs = copyMs.back();
    figure.longestAppendMs = longestAppend;
    figure.longestKeptAppendMs = longestKeptAppend;
    figure.longestAppendAloneMs = longestAlone;
    figure.longestNewReadMs = longestNewRead;
    figure.complete = ok;
    delete series;
    return figure;
}

// The floor: two plain vectors copied into fresh ones, no lock, no other thread.
double plainVectorCopyMs()
{
    std::vector<double> x(SampleCount);
    std::vector<double> y(SampleCount);
    for (int i = 0; i < SampleCount; ++i) {
        x[size_t(i)] = i;
        y[size_t(i)] = yOf(i);
    }
    std::vector<double> times;
    for (int round = 0; round < CopyRounds; ++round) {
        const auto start = Clock::now();
        std::vector<double> cx(x);
        std::vector<double> cy(y);
        times.push_back(msSince(start));
        if (cx.back() != SampleCount - 1 || cy.back() != yOf(SampleCount - 1))
            return -1.0;
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main()
{
    bool ok = true;
    // Unprinted warm-up of the allocator and the machine's memory.
    memoryPerSample<CDataBranch>(evenX);

    std::printf("%d samples per series; baseline = X and Y each stored, as before\n\n", SampleCount);

    std::printf("bytes per stored sample (held by the series / resident)\n");
    const MemoryFigure even = memoryPerSample<CDataBranch>(evenX);
    const MemoryFigure evenBase = memoryPerSample<ExplicitSeries>(evenX);
    const MemoryFigure odd = memoryPerSample<CDataBranch>(irregularX);
    const MemoryFigure oddBase = memoryPerSample<ExplicitSeries>(irregularX);
    std::printf("  evenly sampled:  %5.2f / %5.2f   baseline %5.2f / %5.2f   (goal <= 9)\n", even.held, even.resident,
        evenBase.held, evenBase.resident);
    std::printf("  irregular:       %5.2f / %5.2f   baseline %5.2f / %5.2f   (goal <= 17)\n\n", odd.held, odd.resident,
        oddBase.held, oddBase.resident);

    std::printf("appends per second, a reader taking the new samples every millisecond\n");
    const RateFigure single = appendRate<CDataBranch>(false);
    const RateFigure singleBase = appendRate<ExplicitSeries>(false);
    const RateFigure packet = appendRate<CDataBranch>(true);
    std::printf("  one sample per call:      %6.1f million   baseline %6.1f million\n", single.perSecond / 1e6,
        singleBase.perSecond / 1e6);
    std::printf("  packets of %d samples:   %6.1f million   (baseline has no bulk append: see above)\n\n", PacketSize,
        packet.perSecond / 1e6);
    ok = ok && single.complete && singleBase.complete && packet.complete;

    std::printf("whole-series copies (%d rounds) while another thread appends about 1M samples/s\n", CopyRounds);
    const CopyFigure copies = copiesWhileAppending<CDataBranch>();
    const CopyFigure copiesBase = copiesWhileAppending<ExplicitSeries>();
    const double plain = plainVectorCopyMs();
    std::printf("  copy of the whole series:  median %7.1f ms, longest %7.1f ms   (goal <= 100)\n", copies.medianCopyMs,
        copies.longestCopyMs);
    std::printf("      baseline:              median %7.1f ms, longest %7.1f ms\n", copiesBase.medianCopyMs,
        copiesBase.longestCopyMs);
    std::printf("      two std::vector copied: median %6.1f ms\n", plain);
    std::printf("  into the buffers of the copy before: median %7.1f ms   baseline %7.1f ms\n", copies.medianKeptCopyMs,
        copiesBase.medianKeptCopyMs);
    std::printf("  longest append meanwhile:  %7.2f ms   baseline %7.2f ms   (goal: a few ms)\n",
        copies.longestAppendMs, copiesBase.longestAppendMs);
    std::printf("      while copying into kept buffers: %.2f ms   baseline %.2f ms\n", copies.longestKeptAppendMs,
        copiesBase.longestKeptAppendMs);
    std::printf("      without copies:                  %.2f ms   baseline %.2f ms\n", copies.longestAppendAloneMs,
        copiesBase.longestAppendAloneMs);
    std::printf("  longest read of the new samples meanwhile: %7.2f ms   baseline %7.2f ms\n", copies.longestNewReadMs,
        copiesBase.longestNewReadMs);
    ok = ok && copies.complete && copiesBase.complete && plain >= 0.0;

    std::printf("\nevery copy and read checked: %s\n", ok ? "values and lengths right" : "SAMPLES LOST OR TORN");
    return ok ? 0 : 1;
}
