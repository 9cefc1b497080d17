/*
 * Runs one simulated logger behind a pseudo-terminal. Open creates the terminal and starts a
 * thread whose loop polls for host bytes, has the model cut them into frames, logs each frame,
 * lets the model answer it, sends injected bytes and runs the model's timed work. Other threads
 * steer that loop through fields guarded by one mutex, a few atomics and an eventfd that
 * interrupts its poll. Callers that wait sleep on a condition signalled when the log, the packet
 * count or the streaming flag changes. A model must be set before Open, and Close joins the thread
 * before it touches the descriptors.
 */
#include "tools/loggersim/SimLink.h"

#include <QDateTime>
#include <QMutexLocker>
#include <QThread>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Host bytes kept while a frame is incomplete.
constexpr int MaxInput = 1 << 20;
// A write that the terminal takes nothing of for this long is given up: the host
// has closed the port or hangs, and the link must go on hearing it.
constexpr int DefaultWriteStallMs = 1000;

// A rate outside the list is no error: 4800, for example, yields B115200.
speed_t SpeedOf(int baud)
{
    switch (baud) {
    case 9600:
        return B9600;
    case 19200:
        return B19200;
    case 38400:
        return B38400;
    case 57600:
        return B57600;
    default:
        return B115200;
    }
}

} // namespace

// State in three groups: what callers and the link's thread share under the mutex, what they share
// as atomics or hand over when the thread starts and ends, and what belongs to the thread alone.
struct CSimLink::State {
    ISimLoggerModel* model = nullptr;
    int baud = 115200;

    // Guarded by mutex.
    mutable QMutex mutex;
    mutable QWaitCondition changed;
    QSet<int> noAck;
    bool silent = false;
    QByteArray garbage;
    QVector<SimFrameRecord> log;
    std::function<void(const SimFrameRecord&)> observer;
    // Runs on over reopening and ClearFrameLog, so WaitForSentPackets compares with a total, not
    // with a count per run.
    int sentPackets = 0;
    bool streaming = false;
    // Set by the first whole frame and cleared by Open; InjectBytes refuses until then, which
    // keeps the link mute before the host speaks.
    bool hostSpoke = false;
    // Bytes queued by InjectBytes. RunPending takes them out, so the terminal is written by the
    // link's thread and replies are not torn apart.
    QVector<QByteArray> pendingSends;
    bool pendingDisconnect = false;
    QString slavePath;
    QString linkPath;
    QString error;

    // Asks the loop and a write in progress to end; Open clears it again before it starts a
    // thread.
    std::atomic<bool> stop {false};
    std::atomic<bool> open {false};
    std::atomic<int> writeStallMs {DefaultWriteStallMs};
    std::atomic<int> pieceBytes {0};
    std::atomic<int> pieceGapUs {0};
    // Both descriptors are -1 while the link is closed; the loop and the writers take a negative
    // master as the sign that the logger vanished.
    int master = -1;
    int slave = -1;
    // Outlives Vanish and is closed by Close after the join, so the poll never watches a
    // descriptor that has been closed under it.
    int wakeFd = -1;
    QElapsedTimer clock;

    // The link thread's own.
    QByteArray input;
    // The thread's copies of silent and garbage, refreshed once per turn of the loop, so that a
    // send needs no lock.
    bool silentNow = false;
    QByteArray garbageNow;

    void Loop();
    void ReadHost();
    void Handle(const QByteArray& frame);
    void RunPending();
    bool Write(const QByteArray& bytes);
    bool WriteAll(const char* bytes, int size);
    void Vanish();
};

CSimLink::CSimLink(int baud)
    : d(new State)
{
    d->baud = baud;
}

CSimLink::~CSimLink()
{
    Close();
}

void CSimLink::SetModel(ISimLoggerModel* model)
{
    d->model = model;
}

// A step that fails closes what earlier steps opened, leaves its text for LastError and returns
// false before any thread is started. An open link returns true at once, whatever path is given.
bool CSimLink::Open(const QString& linkPath)
{
    if (d->open)
        return true;
    // After Vanish the thread has ended or is about to, but its object stays joinable; assigning a
    // new thread over a joinable one would terminate the process.
    if (m_thread.joinable())
        Close(); // the logger vanished earlier; start afresh
    auto fail = [this](const QString& text) {
        QMutexLocker lock(&d->mutex);
        d->error = text;
        return false;
    };

    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0)
        return fail(QStringLiteral("posix_openpt: %1").arg(QString::fromLocal8Bit(strerror(errno))));
    char name[PATH_MAX] = {};
    if (::grantpt(master) != 0 || ::unlockpt(master) != 0 || ::ptsname_r(master, name, sizeof name) != 0) {
        ::close(master);
        return fail(QStringLiteral("cannot prepare the pseudo-terminal"));
    }
    // Holding the terminal side open keeps it alive, with its raw settings, while
    // the host closes and reopens the port.
    const int slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave < 0) {
        ::close(master);
        return fail(QStringLiteral("cannot open %1").arg(QString::fromLocal8Bit(name)));
    }
    // Frames are binary. Without raw mode the terminal would echo them, translate carriage returns
    // and hold bytes back until a line end.
    termios tio {};
    if (::tcgetattr(slave, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::cfsetispeed(&tio, SpeedOf(d->baud));
        ::cfsetospeed(&tio, SpeedOf(d->baud));
        ::tcsetattr(slave, TCSANOW, &tio);
    }
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);

    if (!linkPath.isEmpty()) {
        const QByteArray link = linkPath.toLocal8Bit();
        struct stat st {
        };
        // lstat looks at the link itself. With stat, a link whose terminal is gone would seem
        // absent, and symlink would then fail because the name exists.
        if (::lstat(link.constData(), &st) == 0) {
            // Only a stale link of an earlier simulator is replaced, never a file.
            if (!S_ISLNK(st.st_mode) || ::unlink(link.constData()) != 0) {
                ::close(slave);
                ::close(master);
                return fail(QStringLiteral("%1 exists and is not a link that can be replaced").arg(linkPath));
            }
        }
        if (::symlink(name, link.constData()) != 0) {
            // Taken before the two closes, which may change errno.
            const QString reason = QString::fromLocal8Bit(strerror(errno));
            ::close(slave);
            ::close(master);
            return fail(QStringLiteral("cannot create %1: %2").arg(linkPath, reason));
        }
    }

    {
        // Requests left from the last session must not act on the new one. The frame log, the
        // packet count and the fault switches are kept.
        QMutexLocker lock(&d->mutex);
        d->slavePath = QString::fromLocal8Bit(name);
        d->linkPath = linkPath;
        d->error.clear();
        d->hostSpoke = false;
        d->pendingSends.clear();
        d->pendingDisconnect = false;
    }
    d->master = master;
    d->slave = slave;
    d->wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    d->input.clear();
    // Started before the thread, so that the model's due times and the record times count from the
    // same zero.
    d->clock.start();
    d->model->Reset();
    d->stop = false;
    // Set before the thread starts: the thread may vanish at once and clear it, and a later store
    // here would declare a dead link open.
    d->open = true;
    m_thread = std::thread([this] { d->Loop(); });
    return true;
}

// The order matters: stop and wake first, then join, and only then touch the descriptors, which
// the thread uses without a lock. A second call finds nothing left to do.
void CSimLink::Close()
{
    d->stop = true;
    Wake();
    if (m_thread.joinable())
        m_thread.join();
    // A logger that vanished before has nothing left to close; its model may be
    // gone already (the link's own destructor).
    if (d->master >= 0 || d->slave >= 0)
        d->Vanish();
    if (d->wakeFd >= 0) {
        ::close(d->wakeFd);
        d->wakeFd = -1;
    }
}

bool CSimLink::IsOpen() const
{
    return d->open;
}

QString CSimLink::SlavePath() const
{
    QMutexLocker lock(&d->mutex);
    return d->slavePath;
}

QString CSimLink::LinkPath() const
{
    QMutexLocker lock(&d->mutex);
    return d->linkPath;
}

QString CSimLink::PortPath() const
{
    QMutexLocker lock(&d->mutex);
    return d->linkPath.isEmpty() ? d->slavePath : d->linkPath;
}

QString CSimLink::LastError() const
{
    QMutexLocker lock(&d->mutex);
    return d->error;
}

// Leaves a request for RunPending, because the descriptors belong to the link's thread. IsOpen may
// still be true for a moment after the return.
void CSimLink::Disconnect()
{
    {
        QMutexLocker lock(&d->mutex);
        d->pendingDisconnect = true;
    }
    Wake();
}

void CSimLink::SetBootLoaderMode(bool on)
{
    QMutexLocker lock(&d->mutex);
    d->model->Settings().bootLoader = on;
}

void CSimLink::SetFastStreaming(bool on)
{
    QMutexLocker lock(&d->mutex);
    d->model->Settings().fast = on;
}

void CSimLink::SetWriteStall(int ms)
{
    d->writeStallMs = qMax(0, ms);
}

void CSimLink::SetByteByByte(int bytes, int gapUs)
{
    // Write reads the piece size first and the gap second. Storing them the other way round here
    // means that a write which sees the new size also sees its gap.
    d->pieceGapUs = qMax(0, gapUs);
    d->pieceBytes = qMax(0, bytes);
}

void CSimLink::SetTimingPattern(int passageMs, int blockMs, int gateGapMs)
{
    QMutexLocker lock(&d->mutex);
    SimLoggerSettings& settings = d->model->Settings();
    // A period and a blocked time below 1 ms are raised to 1, while the gates may be reached
    // together, with a gap of 0.
    settings.passageMs = qMax(1, passageMs);
    settings.blockMs = qMax(1, blockMs);
    settings.gateGapMs = qMax(0, gateGapMs);
}

void CSimLink::DropPacket(int number)
{
    QMutexLocker lock(&d->mutex);
    d->model->Settings().dropPacket = number;
}

void CSimLink::CorruptPacket(int number)
{
    QMutexLocker lock(&d->mutex);
    d->model->Settings().corruptPacket = number;
}

void CSimLink::CutPacketShort(int number, int bytes)
{
    QMutexLocker lock(&d->mutex);
    SimLoggerSettings& settings = d->model->Settings();
    settings.cutShortPacket = number;
    settings.cutShortBytes = qMax(0, bytes);
}

void CSimLink::CutEveryPacketShort(int every, int bytes)
{
    QMutexLocker lock(&d->mutex);
    SimLoggerSettings& settings = d->model->Settings();
    settings.cutEvery = qMax(0, every);
    settings.cutEveryBytes = qMax(0, bytes);
}

void CSimLink::CutPacketToSync(int number)
{
    QMutexLocker lock(&d->mutex);
    d->model->Settings().cutToSync = number;
}

// At most one fault applies, tested in the order sync, single packet, every nth. With cutEvery 3
// and cutEveryBytes 5, packet 6 of 20 bytes keeps 15; with cutEveryBytes 30 the result is -10,
// which the bound lifts to 0, so nothing is left of it.
QByteArray CSimLink::CutShort(const SimLoggerSettings& settings, int number, const QByteArray& packet)
{
    int kept = packet.size();
    // Both families' frames begin with two sync bytes.
    if (settings.cutToSync > 0 && number == settings.cutToSync)
        kept = 2;
    else if (settings.cutShortPacket > 0 && number == settings.cutShortPacket)
        kept = packet.size() - settings.cutShortBytes;
    else if (settings.cutEvery > 0 && number % settings.cutEvery == 0)
        kept = packet.size() - settings.cutEveryBytes;
    return packet.left(qBound(0, kept, int(packet.size())));
}

void CSimLink::StallAfterPackets(int number, int ms)
{
    QMutexLocker lock(&d->mutex);
    SimLoggerSettings& settings = d->model->Settings();
    settings.stallAfter = number;
    settings.stallMs = qMax(0, ms);
}

void CSimLink::DisconnectAfterPackets(int number)
{
    QMutexLocker lock(&d->mutex);
    d->model->Settings().disconnectAfter = number;
}

void CSimLink::SilentAfterPackets(int number)
{
    QMutexLocker lock(&d->mutex);
    d->model->Settings().silentAfter = number;
}

void CSimLink::SetNoAck(unsigned char op, bool on)
{
    QMutexLocker lock(&d->mutex);
    if (on)
        d->noAck.insert(op);
    else
        d->noAck.remove(op);
}

// Takes effect when the loop next copies its switches; replies of the turn in progress still go
// out.
void CSimLink::SetSilent(bool on)
{
    QMutexLocker lock(&d->mutex);
    d->silent = on;
}

void CSimLink::SetGarbageBeforeReplies(const QByteArray& garbage)
{
    QMutexLocker lock(&d->mutex);
    d->garbage = garbage;
}

// True means queued, not written: the bytes are dropped if the link is silent when RunPending
// reaches them.
bool CSimLink::InjectBytes(const QByteArray& bytes)
{
    {
        QMutexLocker lock(&d->mutex);
        if (!d->open || !d->hostSpoke)
            return false;
        d->pendingSends.append(bytes);
    }
    Wake();
    return true;
}

QVector<SimFrameRecord> CSimLink::ReceivedFrames() const
{
    QMutexLocker lock(&d->mutex);
    // A copy of its own: one sharing the log's memory would have the link's
    // thread append in place once the caller let it go, ordered by no more
    // than Qt's unsynchronised look at how many share it.
    return QVector<SimFrameRecord>(d->log.cbegin(), d->log.cend());
}

int CSimLink::CountFrames(unsigned char op) const
{
    QMutexLocker lock(&d->mutex);
    int count = 0;
    for (const SimFrameRecord& record : d->log)
        count += record.op == op ? 1 : 0;
    return count;
}

bool CSimLink::WaitForFrames(unsigned char op, int count, int timeoutMs) const
{
    return WaitUntil(
        [this, op, count] {
            // WaitUntil already holds the mutex here. Calling CountFrames instead would lock the
            // non-recursive mutex a second time and hang.
            int seen = 0;
            for (const SimFrameRecord& record : d->log)
                seen += record.op == op ? 1 : 0;
            return seen >= count;
        },
        timeoutMs);
}

bool CSimLink::IsStreaming() const
{
    QMutexLocker lock(&d->mutex);
    return d->streaming;
}

bool CSimLink::WaitUntil(const std::function<bool()>& predicate, int timeoutMs) const
{
    QElapsedTimer timer;
    timer.start();
    QMutexLocker lock(&d->mutex);
    for (;;) {
        // Tested before the clock, so a timeout of 0 still makes one check.
        if (predicate())
            return true;
        const qint64 left = timeoutMs - timer.elapsed();
        if (left <= 0)
            return false;
        // Releases the mutex while asleep and holds it again on return. The remaining time is
        // worked out afresh each round, so wakes for other changes do not lengthen the wait.
        d->changed.wait(&d->mutex, static_cast<unsigned long>(left));
    }
}

void CSimLink::ClearFrameLog()
{
    QMutexLocker lock(&d->mutex);
    d->log.clear();
}

// Handle copies the observer before calling it, so the old one may still run for a frame in
// progress after this returns.
void CSimLink::SetFrameObserver(std::function<void(const SimFrameRecord&)> observer)
{
    QMutexLocker lock(&d->mutex);
    d->observer = std::move(observer);
}

int CSimLink::SentPacketCount() const
{
    QMutexLocker lock(&d->mutex);
    return d->sentPackets;
}

bool CSimLink::WaitForSentPackets(int count, int timeoutMs) const
{
    return WaitUntil([this, count] { return d->sentPackets >= count; }, timeoutMs);
}

qint64 CSimLink::Now() const
{
    return d->clock.elapsed();
}

bool CSimLink::CanSend() const
{
    return !d->stop && d->master >= 0;
}

void CSimLink::Send(const QByteArray& frame)
{
    if (d->silentNow)
        return;
    if (!d->garbageNow.isEmpty())
        d->Write(d->garbageNow);
    d->Write(frame);
}

void CSimLink::SendData(const QByteArray& packet)
{
    // Counted before the write: a host that has read the packet must find it
    // counted.
    {
        QMutexLocker lock(&d->mutex);
        ++d->sentPackets;
        d->changed.wakeAll();
    }
    Send(packet);
}

// Both flags are needed: the shared one keeps later turns silent, the thread's own one stops sends
// still to come in this turn.
void CSimLink::GoSilent()
{
    {
        QMutexLocker lock(&d->mutex);
        d->silent = true;
    }
    d->silentNow = true; // the link's thread, which sends
}

void CSimLink::SetStreaming(bool on)
{
    QMutexLocker lock(&d->mutex);
    d->streaming = on;
    d->changed.wakeAll();
}

void CSimLink::VanishWhenDrained()
{
    // The terminal hands written bytes on asynchronously: look at its queue only
    // after a moment.
    QElapsedTimer drain;
    drain.start();
    int pending = 0;
    do
        QThread::msleep(10);
    // FIONREAD on the terminal side tells how much the host has not read yet. The first 50 ms pass
    // without looking; after that an empty queue ends the wait, and so does a full second, for a
    // host that reads nothing.
    while (!d->stop && d->slave >= 0 && drain.elapsed() < 1000
        && (drain.elapsed() < 50 || (::ioctl(d->slave, FIONREAD, &pending) == 0 && pending > 0)));
    d->Vanish();
}

QMutex& CSimLink::Mutex() const
{
    return d->mutex;
}

void CSimLink::NotifyChanged()
{
    d->changed.wakeAll();
}

void CSimLink::Wake()
{
    if (d->wakeFd >= 0) {
        // An eventfd takes an 8-byte number and adds it to its counter. Several wakes before the
        // loop reads merge into one, which is enough, as a turn handles whatever is pending.
        const quint64 one = 1;
        const ssize_t n = ::write(d->wakeFd, &one, sizeof one);
        (void)n;
    }
}

// ---------------------------------------------------------------------------
// The link's thread. What follows runs on it only.

void CSimLink::State::Loop()
{
    while (!stop && master >= 0) {
        const qint64 due = model->NextDueMs();
        // Sleeps until the model's next due time, but 50 ms at most, so a changed schedule is
        // noticed soon. Due at 1200 with the clock at 1180 gives 20; a time already past gives 0.
        int timeout = 50;
        if (due >= 0)
            timeout = int(qBound<qint64>(0, due - clock.elapsed(), 50));
        pollfd fds[2] = {{master, POLLIN, 0}, {wakeFd, POLLIN, 0}};
        const int ready = ::poll(fds, 2, timeout);
        if (ready < 0 && errno != EINTR)
            break;
        if (fds[1].revents & POLLIN) {
            // Reading sets the counter back to zero; left alone, it would make each following poll
            // return at once.
            quint64 count = 0;
            const ssize_t n = ::read(wakeFd, &count, sizeof count);
            (void)n;
        }
        // The switches as they stand now, for everything this turn sends.
        {
            QMutexLocker lock(&mutex);
            silentNow = silent;
            garbageNow = garbage;
        }
        if (fds[0].revents & POLLIN)
            ReadHost();
        // Comes after ReadHost, so replies to frames just read precede injected bytes.
        RunPending();
        if (master < 0)
            break;
        // Asked again, since the frames handled in this turn may have started, moved or ended
        // timed work.
        const qint64 next = model->NextDueMs();
        if (next >= 0 && next <= clock.elapsed())
            model->RunDue();
    }
}

// Empties the non-blocking terminal into the input buffer, then hands on each whole frame. An
// incomplete tail stays for the next call.
void CSimLink::State::ReadHost()
{
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(master, chunk, sizeof chunk);
        if (n <= 0)
            break;
        input.append(chunk, int(n));
    }
    // Drops the oldest bytes, so input that never completes a frame cannot grow without limit.
    if (input.size() > MaxInput)
        input.remove(0, input.size() - MaxInput);
    // The master is tested each round because answering a frame can make the logger vanish.
    while (!input.isEmpty() && master >= 0) {
        const int cut = model->CutFrame(input);
        if (cut == 0)
            return;
        if (cut < 0) {
            // A cut of -3 drops three bytes and tries again at the next one; the minimum covers a
            // model that asks for more than is there.
            input.remove(0, qMin(-cut, input.size()));
            continue;
        }
        const QByteArray frame = input.left(cut);
        input.remove(0, cut);
        Handle(frame);
    }
}

// The frame is logged before it is answered, so a host that has its reply finds the request in the
// log. Observer and model run without the lock, which lets them call the link's locking methods.
void CSimLink::State::Handle(const QByteArray& frame)
{
    SimFrameRecord record;
    record.elapsedMs = clock.elapsed();
    record.wallClockMs = QDateTime::currentMSecsSinceEpoch();
    record.op = model->OpOf(frame);
    record.bytes = frame;
    std::function<void(const SimFrameRecord&)> observe;
    bool answer = true;
    {
        QMutexLocker lock(&mutex);
        log.append(record);
        hostSpoke = true;
        observe = observer;
        answer = !noAck.contains(record.op);
        changed.wakeAll();
    }
    if (observe)
        observe(record);
    if (answer)
        model->OnFrame(frame);
}

// The queue is swapped out under the lock and written without it, since a stalled write would
// otherwise block the setters and waiters. Queued bytes go before a pending disconnect.
void CSimLink::State::RunPending()
{
    QVector<QByteArray> sends;
    bool vanish = false;
    {
        QMutexLocker lock(&mutex);
        sends.swap(pendingSends);
        vanish = pendingDisconnect;
        pendingDisconnect = false;
    }
    for (const QByteArray& bytes : sends)
        if (!silentNow)
            Write(bytes);
    if (vanish)
        Vanish();
}

bool CSimLink::State::Write(const QByteArray& bytes)
{
    const int pieces = pieceBytes;
    if (pieces <= 0)
        return WriteAll(bytes.constData(), int(bytes.size()));
    const int gapUs = pieceGapUs;
    int size = 1;
    // With pieceBytes 3 the sizes run 1, 2, 3, 1, 2 and so on; 8 bytes go out as 1, 2, 3, 1, 1,
    // the last piece cut to what is left.
    for (int at = 0; at < bytes.size(); at += size, size = size % pieces + 1) {
        if (at > 0 && gapUs > 0)
            ::usleep(useconds_t(gapUs));
        if (!WriteAll(bytes.constData() + at, qMin(size, int(bytes.size()) - at)))
            return false;
    }
    return true;
}

bool CSimLink::State::WriteAll(const char* bytes, int size)
{
    if (master < 0)
        return false;
    // One write per frame; the rest only when the terminal's queue was full. What
    // nobody takes for the write stall is lost, as from a logger's full send buffer.
    int done = 0;
    const qint64 stallMs = writeStallMs;
    QElapsedTimer stalled;
    stalled.start();
    while (done < size && !stop && master >= 0) {
        const ssize_t n = ::write(master, bytes + done, size_t(size - done));
        if (n > 0) {
            done += int(n);
            // The stall time counts from the last progress, so a slow host that keeps reading
            // never runs into it.
            stalled.restart();
            continue;
        }
        // A full queue or an interrupting signal is tried again; another error ends the write.
        // With a stall of 0 the first full queue ends it.
        if ((n < 0 && errno != EAGAIN && errno != EINTR) || stalled.elapsed() >= stallMs)
            return false;
        pollfd out = {master, POLLOUT, 0};
        ::poll(&out, 1, 50);
    }
    return done == size;
}

// Runs on the link's thread, or in Close once that thread is joined, so the descriptors need no
// lock.
void CSimLink::State::Vanish()
{
    if (master >= 0) {
        ::close(master);
        master = -1;
    }
    if (slave >= 0) {
        ::close(slave);
        slave = -1;
    }
    model->Reset();
    QString link, target;
    {
        QMutexLocker lock(&mutex);
        link = linkPath;
        target = slavePath;
        changed.wakeAll();
    }
    if (!link.isEmpty()) {
        char buffer[PATH_MAX] = {};
        const QByteArray path = link.toLocal8Bit();
        // The link is removed only while it still names this terminal; another simulator may have
        // put its own there since. readlink adds no terminator, hence the length n.
        const ssize_t n = ::readlink(path.constData(), buffer, sizeof buffer - 1);
        if (n > 0 && QString::fromLocal8Bit(buffer, int(n)) == target)
            ::unlink(path.constData());
    }
    // Cleared last: whoever sees the link closed also finds its symbolic link dealt with.
    open = false;
}
