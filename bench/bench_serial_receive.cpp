// Throughput of the logger receive path on a pseudo-terminal: a writer thread
// pushes a checked byte pattern into the master side; the serial link's receive
// thread (a CThreadWorker polling every 10 ms) moves it through the ring to a
// consumer that cuts it out in pieces, as a process-data thread does. The same
// run measures a plain read loop on the same kind of pseudo-terminal as the raw
// figure. Goal: at least 50 % of raw, and no byte lost.

#include "core/ThreadWorker.h"
#include "loggers/CyclicBuffer.h"
#include "loggers/SerialPort.h"
#include "loggers/serialport/RfcommAccess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QWaitCondition>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr qint64 TotalBytes = 64LL << 20; // per measurement
constexpr int Period = 65521; // prime, so pattern and chunk sizes never line up
constexpr int Runs = 3;

// Two periods of the pattern, so any piece of up to one period starting at offset
// (position mod Period) can be compared with one memcmp.
const std::vector<uchar>& patternBuffer()
{
    static const std::vector<uchar> buffer = [] {
        std::vector<uchar> b(2 * Period);
        for (int i = 0; i < 2 * Period; ++i)
            b[size_t(i)] = uchar(((i % Period) * 131 + (i % Period) / 256) & 0xFF);
        return b;
    }();
    return buffer;
}

struct Check {
    qint64 received = 0;
    qint64 mismatches = 0; // pieces that differ from the pattern

    void piece(const uchar* bytes, int n)
    {
        for (int done = 0; done < n;) {
            const int part = std::min(n - done, Period);
            if (memcmp(bytes + done, patternBuffer().data() + ((received + done) % Period), size_t(part)) != 0)
                ++mismatches;
            done += part;
        }
        received += n;
    }
};

struct Pty {
    int master = -1;
    QByteArray slave;

    Pty()
    {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
            master = -1;
            return;
        }
        slave = ptsname(master);
        termios t {};
        tcgetattr(master, &t);
        cfmakeraw(&t);
        tcsetattr(master, TCSANOW, &t);
    }
    ~Pty()
    {
        if (master >= 0)
            close(master);
    }
};

void writeAll(int fd, qint64 total)
{
    const std::vector<uchar>& pattern = patternBuffer();
    qint64 sent = 0;
    while (sent < total) {
        const int offset = int(sent % Period);
        const qint64 n = std::min<qint64>(total - sent, Period);
        const ssize_t w = write(fd, pattern.data() + offset, size_t(n));
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return;
        sent += w;
    }
}

double rawReadLoop(Check& check)
{
    Pty pty;
    if (pty.master < 0)
        return 0;
    const int fd = open(pty.slave.constData(), O_RDWR | O_NOCTTY);
    termios t {};
    tcgetattr(fd, &t);
    cfmakeraw(&t);
    t.c_cc[VMIN] = 1; // a plain blocking read loop
    t.c_cc[VTIME] = 0;
    tcsetattr(fd, TCSANOW, &t);

    QElapsedTimer timer;
    timer.start();
    std::thread writer(writeAll, pty.master, TotalBytes);
    uchar buffer[SerialReadChunk];
    while (check.received < TotalBytes) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        check.piece(buffer, int(n));
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    writer.join();
    close(fd);
    return check.received / seconds / 1e6;
}

CNoRfcommAccess g_noBluetooth;

class Link : public CCyclicBuffer, public CSerialPort
{
public:
    Link()
        : CSerialPort(g_noBluetooth)
    { }
};

struct ReceivePath {
    Link& link;
    QMutex mutex;
    QWaitCondition dataArrived;
    std::atomic<bool> failed {false};

    static void poll(void* self)
    {
        auto* path = static_cast<ReceivePath*>(self);
        if (path->link.ReceiveIntoRing(path->link, [path] { path->dataArrived.wakeOne(); }) < 0)
            path->failed = true;
    }
};

double receivePath(Check& check)
{
    Pty pty;
    if (pty.master < 0)
        return 0;
    auto link = std::make_unique<Link>();
    link->SetPortName(QString::fromLatin1(pty.slave));
    if (!link->OpenPort(115200))
        return 0;

    ReceivePath path {*link, {}, {}, {}};
    CThreadWorker rx;
    rx.InitProc(&ReceivePath::poll, &path);

    QElapsedTimer timer;
    timer.start();
    rx.StartWork(10);
    std::thread writer(writeAll, pty.master, TotalBytes);
    QElapsedTimer idle;
    idle.start();
    while (check.received < TotalBytes && !path.failed && idle.elapsed() < 5000) {
        const int n = std::min(link->numAvailableBytes(), 16384);
        long sum = 0;
        const uchar* bytes = n > 0 ? link->ReadCycliceBuffer(n, sum) : nullptr;
        if (bytes) {
            check.piece(bytes, n);
            idle.restart();
            continue;
        }
        QMutexLocker locker(&path.mutex);
        path.dataArrived.wait(&path.mutex, 1); // short: a wake given before the wait is lost
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    writer.join();
    rx.StopWork();
    rx.Exit();
    rx.wait(2000);
    link->ClosePort();
    return check.received / seconds / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The port's open messages are not part of the figures.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    std::vector<double> raw;
    std::vector<double> path;
    qint64 lost = 0;
    qint64 mismatches = 0;
    for (int run = 0; run < Runs; ++run) {
        Check rawCheck;
        raw.push_back(rawReadLoop(rawCheck));
        Check pathCheck;
        path.push_back(receivePath(pathCheck));
        lost += TotalBytes - pathCheck.received;
        mismatches += pathCheck.mismatches + rawCheck.mismatches;
        printf("run %d: raw read loop %8.1f MB/s   receive path %8.1f MB/s\n", run + 1, raw.back(), path.back());
    }
    const double rawMedian = median(raw);
    const double pathMedian = median(path);
    const double share = rawMedian > 0 ? 100.0 * pathMedian / rawMedian : 0;
    printf("\nreceive path over a pseudo-terminal, %lld MB per run, median of %d runs\n", TotalBytes >> 20, Runs);
    printf("  raw pty read loop          %8.1f MB/s\n", rawMedian);
    printf("  receive thread + ring      %8.1f MB/s  (%.0f %% of raw; goal >= 50 %%)\n", pathMedian, share);
    printf("  bytes lost %lld, pieces out of order or changed %lld\n", lost, mismatches);
    const bool met = share >= 50.0 && lost == 0 && mismatches == 0;
    printf("  goal %s\n", met ? "met" : "NOT met");
    return met ? 0 : 1;
}
