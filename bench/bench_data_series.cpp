// Appends 10,000,000 (x, y) samples to one series while a second thread reads
// the newly arrived samples, as the graph and table do during a run. Prints the
// memory held per stored sample and the appends per second.
//
// Goal: at most 17 bytes per (x, y) sample and at least 20 million appends per
// second on one core.
//
// Two readers are measured: one that reads every millisecond (twenty times as
// often as the graph repaints during a run), and one that reads without pause,
// the worst case for the appending thread. A first, unprinted pass warms up the
// allocator and the memory of the machine.
#include "core/DataBranch.h"

#include <QFile>
#include <QVector>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <unistd.h>

namespace {

constexpr int SampleCount = 10000000;

struct PassResult {
    double appendsPerSecond = 0.0;
    double heldBytesPerSample = 0.0;
    double residentBytesPerSample = 0.0;
    long long reads = 0;
    bool complete = false;
};

// Resident memory of the process in bytes.
double residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0.0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) : 0.0;
}

// Memory the series holds for its samples: both lists' blocks (used or not) plus
// the series object itself.
double heldBytesPerSample(const CDataBranch& branch)
{
    return double(branch.GetSampleBytes() + qint64(sizeof(CDataBranch))) / branch.GetSampleCount();
}

PassResult runPass(std::chrono::microseconds readerPause)
{
    PassResult result;
    const double residentBefore = residentBytes();
    auto* branch = new CDataBranch;
    std::atomic<bool> writing {true};
    std::atomic<long long> readPairs {0};
    std::atomic<long long> readCalls {0};
    std::atomic<bool> readOk {true};

    // The reader copies what arrived since its last read, both lists at one
    // instant, and checks every pair it sees.
    std::thread reader([&] {
        QVector<double> x;
        QVector<double> y;
        int next = 0;
        for (;;) {
            const bool last = !writing.load();
            const int n = branch->CopySamples(next, -1, &x, &y);
            for (int i = 0; i < n; ++i)
                if (x.at(i) != double(next + i) || y.at(i) != 0.5 * (next + i))
                    readOk = false;
            next += n;
            readPairs += n;
            ++readCalls;
            if (last)
                break;
            if (readerPause.count() > 0)
                std::this_thread::sleep_for(readerPause);
        }
    });

    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < SampleCount; ++i)
        branch->AddSample(double(i), 0.5 * i);
    const auto end = std::chrono::steady_clock::now();
    writing = false;
    reader.join();

    result.appendsPerSecond = SampleCount / std::chrono::duration<double>(end - start).count();
    result.heldBytesPerSample = heldBytesPerSample(*branch);
    result.residentBytesPerSample = (residentBytes() - residentBefore) / SampleCount;
    result.reads = readCalls.load();
    result.complete = branch->m_XArray.GetSize() == SampleCount && branch->m_YArray.GetSize() == SampleCount
        && readPairs.load() == SampleCount && readOk.load();
    delete branch;
    return result;
}

bool print(const char* title, const PassResult& r, const char* bytesGoal, const char* rateGoal)
{
    std::printf("%s\n", title);
    std::printf("  bytes per stored sample: %.2f held, %.2f resident%s\n", r.heldBytesPerSample,
        r.residentBytesPerSample, bytesGoal);
    std::printf("  appends per second:      %.1f million%s\n", r.appendsPerSecond / 1e6, rateGoal);
    std::printf("  reader:                  %lld reads, %s\n", r.reads,
        r.complete ? "every sample seen, X and Y equal" : "SAMPLES LOST OR TORN");
    return r.complete;
}

} // namespace

int main()
{
    runPass(std::chrono::milliseconds(1));
    std::printf("%d (x, y) samples appended to one series\n", SampleCount);
    bool ok
        = print("reader every millisecond:", runPass(std::chrono::milliseconds(1)), " (goal <= 17)", " (goal >= 20)");
    ok = print("reader without pause (worst case, for reference):", runPass(std::chrono::microseconds(0)), "", "")
        && ok;
    return ok ? 0 : 1;
}
