#include "tools/loggersim/SondrelSimulator.h"

#include "loggers/sondrel/SondrelCatalogue.h"

#include <QDateTime>
#include <QHash>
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

// Operation codes as the logger knows them.
enum : unsigned char {
    OpRun = 0x01,
    OpStop = 0x02,
    OpStatus = 0x04,
    OpSetRange = 0x06,
    OpSnapshot = 0x07,
    OpHello = 0x08,
    OpData = 0x09,
    OpGoodbye = 0x0B,
    OpTiming = 0x0C,
    OpTimingEvent = 0x0D,
    OpDownload = 0x12,
    OpShutdown = 0x14,
    OpKeepAlive = 0x15,
    OpExperimentEnded = 0x16,
    OpCalibration = 0x40,
    OpWriteId = 0x42,
    OpLeds = 0x50,
    OpButton = 0x52,
    OpBootData = 0xF3,
};

constexpr int MaxInput = 1 << 20; // host bytes kept while a frame is incomplete
constexpr int DownloadPacketSamples = 100;
constexpr qint64 TicksPerMs = 24000; // the logger's 24 MHz clock

void Put16(QByteArray& out, quint32 v)
{
    out.append(char((v >> 8) & 0xFF));
    out.append(char(v & 0xFF));
}

void Put24(QByteArray& out, quint32 v)
{
    out.append(char((v >> 16) & 0xFF));
    Put16(out, v);
}

void Put32(QByteArray& out, quint32 v)
{
    out.append(char((v >> 24) & 0xFF));
    Put24(out, v);
}

quint32 Get(const QByteArray& b, int at, int bytes)
{
    quint32 v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | quint8(b[at + i]);
    return v;
}

// A logger frame: sync bytes, length (operation code and payload), code, payload.
QByteArray LoggerFrame(unsigned char op, const QByteArray& payload = QByteArray())
{
    QByteArray frame;
    frame.reserve(4 + payload.size());
    frame.append(char(0x3D));
    frame.append(char(0xB7));
    frame.append(char((payload.size() + 1) & 0xFF));
    frame.append(char(op));
    frame.append(payload);
    return frame;
}

double PerSecond(quint32 rate)
{
    const double count = rate & 0xFFFFFF;
    switch (rate >> 24) {
    case 0:
        return count;
    case 1:
        return count / 60.0;
    case 2:
        return count / 3600.0;
    default:
        return 0.0;
    }
}

quint32 DefaultValue(int channel, quint32 sample)
{
    return quint32(1000 * (channel + 1)) + sample;
}

} // namespace

SimSensor SimSensorFromCatalogue(const CSondrelCatalogue& catalogue, int port, int slot, int range)
{
    const SondrelSlotInfo& info = catalogue.Slot(slot);
    SimSensor sensor;
    sensor.port = port;
    sensor.slot = slot;
    sensor.sensorId = info.sensorId & 0xFFFF;
    sensor.valueWidth = SondrelValueWidth(info.sampleFormat);
    if (sensor.sensorId > 255) {
        sensor.measurementCount = qMax(1, info.measurementIdCount);
        if (range >= 0)
            sensor.sensorId = (sensor.sensorId & ~3) | (range & 3);
    } else if (range >= 0) {
        sensor.range = static_cast<unsigned char>(range);
    }
    return sensor;
}

SimStoredRun SimStoredRunOf(const QVector<SimSensor>& sensors, int samples)
{
    SimStoredRun run;
    run.samples = samples;
    for (const SimSensor& sensor : sensors) {
        SimStoredChannel channel;
        channel.sensorId = sensor.sensorId;
        channel.valueWidth = sensor.valueWidth;
        channel.gainByte = sensor.gainByte;
        channel.offsetByte = sensor.offsetByte;
        if (sensor.sensorId <= 255) {
            run.channels.append(channel);
            continue;
        }
        for (int l = 0; l < qBound(1, sensor.measurementCount, 4); ++l) {
            channel.sensorId = (sensor.sensorId & 0xFF00) | (l << 2) | (sensor.sensorId & 3);
            run.channels.append(channel);
        }
    }
    return run;
}

// What the logger is and how it misbehaves; set from any thread.
struct SimConfig {
    QVector<SimSensor> sensors;
    qint32 serial = 1001;
    QByteArray info = QByteArray("\x01\x00\x01\x00\x01\x00", 6);
    bool bootLoader = false;
    int battery = 90;
    bool fast = false;
    CSondrelSimulator::ValueSource values = DefaultValue;
    int passageMs = 500;
    int blockMs = 30;
    int gateGapMs = 100;
    QSet<int> noAck;
    bool silent = false;
    QByteArray garbage;
    int dropPacket = 0;
    int corruptPacket = 0;
    int disconnectAfter = 0;
};

struct CSondrelSimulator::State {
    // Guarded by mutex.
    mutable QMutex mutex;
    mutable QWaitCondition changed;
    SimConfig config;
    unsigned char rateUnit = 0;
    int rateCount = 0;
    int samples = 0;
    QVector<SimStoredRun> storedRuns;
    QVector<SimFrameRecord> log;
    std::function<void(const SimFrameRecord&)> observer;
    int sentPackets = 0;
    bool streaming = false;
    QByteArray leds;
    QHash<int, int> writtenIds;
    bool hostSpoke = false;
    QVector<QByteArray> pendingSends;
    bool pendingDisconnect = false;
    QString slavePath;
    QString linkPath;
    QString error;

    std::atomic<bool> stop {false};
    std::atomic<bool> open {false};
    int master = -1;
    int slave = -1;
    int wakeFd = -1;
    QElapsedTimer clock;

    // The simulator thread's own state.
    SimConfig cfg; // copy of config taken at every turn of the loop
    QByteArray input;
    struct Stream {
        bool active = false;
        bool offline = false;
        QVector<int> widths; // bytes of each value of one sampling instant, in packet order
        QVector<SimStoredChannel> channels;
        int samplesPerPacket = 1;
        qint64 total = 0; // 0: until stopped
        qint64 next = 0; // next sampling instant
        int packetNumber = 0;
        double perSecond = 0.0;
        qint64 startMs = 0;
        quint32 rate = 0;
    } stream;
    struct Timing {
        bool active = false;
        QVector<int> gates; // ports
        qint64 startMs = 0;
        qint64 passage = 0;
        int step = 0; // event within a passage: gate * 2 + edge
    } timing;
    quint32 manualSample = 0;
    quint32 snapshotSample = 0;

    void Loop();
    qint64 Now() const { return clock.elapsed(); }
    qint64 NextDueMs() const;
    qint64 StreamDueMs() const;
    qint64 TimingDueMs() const;
    void ReadHost();
    void Handle(const QByteArray& frame);
    void RunPending();
    void RunDue();
    bool Write(const QByteArray& bytes);
    void Send(const QByteArray& frame);
    void SendData(const QByteArray& packet);
    const SimSensor* SensorOnPort(int port) const;
    void Layout(const QByteArray& payload, int pairs, QVector<int>& widths, QVector<SimStoredChannel>& channels) const;
    QByteArray Packet(quint32 firstSample, int samples, const QVector<int>& widths, bool hostileCount) const;
    void OnRun(const QByteArray& payload);
    void OnSnapshot(const QByteArray& payload);
    void OnStatus();
    void OnHello();
    void OnDownload();
    void OnTiming(const QByteArray& payload);
    void StreamStep();
    void TimingStep();
    void StopActivity();
    void Vanish();
    void SetStreaming(bool on);
};

CSondrelSimulator::CSondrelSimulator()
    : d(new State)
{ }

CSondrelSimulator::~CSondrelSimulator()
{
    Close();
}

void CSondrelSimulator::SetSensors(const QVector<SimSensor>& sensors)
{
    QMutexLocker lock(&d->mutex);
    d->config.sensors = sensors;
}

QVector<SimSensor> CSondrelSimulator::Sensors() const
{
    QMutexLocker lock(&d->mutex);
    return d->config.sensors;
}

void CSondrelSimulator::SetSerialNumber(qint32 serial)
{
    QMutexLocker lock(&d->mutex);
    d->config.serial = serial;
}

void CSondrelSimulator::SetHelloInfo(const QByteArray& sixBytes)
{
    QMutexLocker lock(&d->mutex);
    d->config.info = sixBytes.left(6);
    d->config.info.append(QByteArray(6 - d->config.info.size(), '\0'));
}

void CSondrelSimulator::SetBootLoaderMode(bool on)
{
    QMutexLocker lock(&d->mutex);
    d->config.bootLoader = on;
}

void CSondrelSimulator::SetBattery(int level)
{
    QMutexLocker lock(&d->mutex);
    d->config.battery = level;
}

void CSondrelSimulator::SetStoredRate(unsigned char unit, int count, int samples)
{
    QMutexLocker lock(&d->mutex);
    d->rateUnit = unit;
    d->rateCount = count;
    d->samples = samples;
}

void CSondrelSimulator::AddStoredRun(const SimStoredRun& run)
{
    QMutexLocker lock(&d->mutex);
    d->storedRuns.append(run);
}

int CSondrelSimulator::StoredRunCount() const
{
    QMutexLocker lock(&d->mutex);
    return d->storedRuns.size();
}

void CSondrelSimulator::SetFastStreaming(bool on)
{
    QMutexLocker lock(&d->mutex);
    d->config.fast = on;
}

void CSondrelSimulator::SetValueSource(ValueSource source)
{
    QMutexLocker lock(&d->mutex);
    d->config.values = source ? std::move(source) : ValueSource(DefaultValue);
}

void CSondrelSimulator::SetTimingPattern(int passageMs, int blockMs, int gateGapMs)
{
    QMutexLocker lock(&d->mutex);
    d->config.passageMs = qMax(1, passageMs);
    d->config.blockMs = qMax(1, blockMs);
    d->config.gateGapMs = qMax(0, gateGapMs);
}

void CSondrelSimulator::SetNoAck(unsigned char op, bool on)
{
    QMutexLocker lock(&d->mutex);
    if (on)
        d->config.noAck.insert(op);
    else
        d->config.noAck.remove(op);
}

void CSondrelSimulator::SetSilent(bool on)
{
    QMutexLocker lock(&d->mutex);
    d->config.silent = on;
}

void CSondrelSimulator::SetGarbageBeforeReplies(const QByteArray& garbage)
{
    QMutexLocker lock(&d->mutex);
    d->config.garbage = garbage;
}

void CSondrelSimulator::DropPacket(int number)
{
    QMutexLocker lock(&d->mutex);
    d->config.dropPacket = number;
}

void CSondrelSimulator::CorruptPacket(int number)
{
    QMutexLocker lock(&d->mutex);
    d->config.corruptPacket = number;
}

void CSondrelSimulator::DisconnectAfterPackets(int number)
{
    QMutexLocker lock(&d->mutex);
    d->config.disconnectAfter = number;
}

bool CSondrelSimulator::Open(const QString& linkPath)
{
    if (d->open)
        return true;
    if (m_thread.joinable())
        Close(); // the logger vanished earlier (Disconnect); start afresh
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
    termios tio {};
    if (::tcgetattr(slave, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::cfsetispeed(&tio, B115200);
        ::cfsetospeed(&tio, B115200);
        ::tcsetattr(slave, TCSANOW, &tio);
    }
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);

    if (!linkPath.isEmpty()) {
        const QByteArray link = linkPath.toLocal8Bit();
        struct stat st {
        };
        if (::lstat(link.constData(), &st) == 0) {
            // Only a stale link of an earlier simulator is replaced, never a file.
            if (!S_ISLNK(st.st_mode) || ::unlink(link.constData()) != 0) {
                ::close(slave);
                ::close(master);
                return fail(QStringLiteral("%1 exists and is not a link that can be replaced").arg(linkPath));
            }
        }
        if (::symlink(name, link.constData()) != 0) {
            const QString reason = QString::fromLocal8Bit(strerror(errno));
            ::close(slave);
            ::close(master);
            return fail(QStringLiteral("cannot create %1: %2").arg(linkPath, reason));
        }
    }

    {
        QMutexLocker lock(&d->mutex);
        d->slavePath = QString::fromLocal8Bit(name);
        d->linkPath = linkPath;
        d->error.clear();
        d->hostSpoke = false;
        d->pendingSends.clear();
        d->pendingDisconnect = false;
        d->streaming = false;
    }
    d->master = master;
    d->slave = slave;
    d->wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    d->input.clear();
    d->stream = State::Stream();
    d->timing = State::Timing();
    d->clock.start();
    d->stop = false;
    d->open = true;
    m_thread = std::thread([this] { d->Loop(); });
    return true;
}

void CSondrelSimulator::Close()
{
    d->stop = true;
    Wake();
    if (m_thread.joinable())
        m_thread.join();
    d->Vanish();
    if (d->wakeFd >= 0) {
        ::close(d->wakeFd);
        d->wakeFd = -1;
    }
}

bool CSondrelSimulator::IsOpen() const
{
    return d->open;
}

QString CSondrelSimulator::SlavePath() const
{
    QMutexLocker lock(&d->mutex);
    return d->slavePath;
}

QString CSondrelSimulator::LinkPath() const
{
    QMutexLocker lock(&d->mutex);
    return d->linkPath;
}

QString CSondrelSimulator::PortPath() const
{
    QMutexLocker lock(&d->mutex);
    return d->linkPath.isEmpty() ? d->slavePath : d->linkPath;
}

QString CSondrelSimulator::LastError() const
{
    QMutexLocker lock(&d->mutex);
    return d->error;
}

void CSondrelSimulator::Disconnect()
{
    {
        QMutexLocker lock(&d->mutex);
        d->pendingDisconnect = true;
    }
    Wake();
}

bool CSondrelSimulator::SendExperimentEnded()
{
    return InjectBytes(LoggerFrame(OpExperimentEnded));
}

bool CSondrelSimulator::SendButton(bool pressed)
{
    return InjectBytes(LoggerFrame(OpButton, QByteArray(1, pressed ? '\x01' : '\x00')));
}

bool CSondrelSimulator::SendShutdown()
{
    return InjectBytes(LoggerFrame(OpShutdown));
}

bool CSondrelSimulator::InjectBytes(const QByteArray& bytes)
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

QVector<SimFrameRecord> CSondrelSimulator::ReceivedFrames() const
{
    QMutexLocker lock(&d->mutex);
    return d->log;
}

int CSondrelSimulator::CountFrames(unsigned char op) const
{
    QMutexLocker lock(&d->mutex);
    int count = 0;
    for (const SimFrameRecord& record : d->log)
        count += record.op == op ? 1 : 0;
    return count;
}

bool CSondrelSimulator::WaitForFrames(unsigned char op, int count, int timeoutMs) const
{
    QElapsedTimer timer;
    timer.start();
    QMutexLocker lock(&d->mutex);
    for (;;) {
        int seen = 0;
        for (const SimFrameRecord& record : d->log)
            seen += record.op == op ? 1 : 0;
        if (seen >= count)
            return true;
        const qint64 left = timeoutMs - timer.elapsed();
        if (left <= 0)
            return false;
        d->changed.wait(&d->mutex, static_cast<unsigned long>(left));
    }
}

void CSondrelSimulator::ClearFrameLog()
{
    QMutexLocker lock(&d->mutex);
    d->log.clear();
}

void CSondrelSimulator::SetFrameObserver(std::function<void(const SimFrameRecord&)> observer)
{
    QMutexLocker lock(&d->mutex);
    d->observer = std::move(observer);
}

int CSondrelSimulator::SentPacketCount() const
{
    QMutexLocker lock(&d->mutex);
    return d->sentPackets;
}

bool CSondrelSimulator::WaitForSentPackets(int count, int timeoutMs) const
{
    QElapsedTimer timer;
    timer.start();
    QMutexLocker lock(&d->mutex);
    while (d->sentPackets < count) {
        const qint64 left = timeoutMs - timer.elapsed();
        if (left <= 0)
            return false;
        d->changed.wait(&d->mutex, static_cast<unsigned long>(left));
    }
    return true;
}

bool CSondrelSimulator::IsStreaming() const
{
    QMutexLocker lock(&d->mutex);
    return d->streaming;
}

QByteArray CSondrelSimulator::LastLedRequest() const
{
    QMutexLocker lock(&d->mutex);
    return d->leds;
}

int CSondrelSimulator::WrittenSensorId(int port) const
{
    QMutexLocker lock(&d->mutex);
    return d->writtenIds.value(port, -1);
}

void CSondrelSimulator::Wake()
{
    if (d->wakeFd >= 0) {
        const quint64 one = 1;
        const ssize_t n = ::write(d->wakeFd, &one, sizeof one);
        (void)n;
    }
}

// ---------------------------------------------------------------------------
// The simulator's thread. What follows runs on it only; it reaches shared
// members under the mutex and works on its own copy of the configuration.

void CSondrelSimulator::State::Loop()
{
    while (!stop && master >= 0) {
        {
            QMutexLocker lock(&mutex);
            cfg = config;
        }
        const qint64 due = NextDueMs();
        int timeout = 50;
        if (due >= 0)
            timeout = int(qBound<qint64>(0, due - Now(), 50));
        pollfd fds[2] = {{master, POLLIN, 0}, {wakeFd, POLLIN, 0}};
        const int ready = ::poll(fds, 2, timeout);
        if (ready < 0 && errno != EINTR)
            break;
        if (fds[1].revents & POLLIN) {
            quint64 count = 0;
            const ssize_t n = ::read(wakeFd, &count, sizeof count);
            (void)n;
        }
        // Settings changed while waiting apply to what arrived meanwhile.
        {
            QMutexLocker lock(&mutex);
            cfg = config;
        }
        if (fds[0].revents & POLLIN)
            ReadHost();
        RunPending();
        if (master >= 0)
            RunDue();
    }
}

qint64 CSondrelSimulator::State::StreamDueMs() const
{
    if (!stream.active)
        return -1;
    if (cfg.fast || stream.perSecond <= 0.0)
        return Now();
    // A packet leaves once its last sampling instant has been taken.
    qint64 last = stream.offline ? stream.total : stream.next + stream.samplesPerPacket;
    if (stream.total > 0)
        last = qMin(last, stream.total);
    return stream.startMs + qint64(last * 1000.0 / stream.perSecond);
}

qint64 CSondrelSimulator::State::TimingDueMs() const
{
    if (!timing.active || timing.gates.isEmpty())
        return -1;
    const int gate = timing.step / 2;
    const int edge = timing.step % 2;
    return timing.startMs + timing.passage * cfg.passageMs + gate * cfg.gateGapMs + edge * cfg.blockMs;
}

qint64 CSondrelSimulator::State::NextDueMs() const
{
    const qint64 a = StreamDueMs();
    const qint64 b = TimingDueMs();
    if (a < 0)
        return b;
    if (b < 0)
        return a;
    return qMin(a, b);
}

void CSondrelSimulator::State::ReadHost()
{
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(master, chunk, sizeof chunk);
        if (n <= 0)
            break;
        input.append(chunk, int(n));
    }
    if (input.size() > MaxInput)
        input.remove(0, input.size() - MaxInput);

    // Cut host frames: BC 9E, length, code, payload. The firmware data packet
    // has length 0 and carries its own 16-bit count.
    for (;;) {
        int start = 0;
        while (start + 1 < input.size() && !(quint8(input[start]) == 0xBC && quint8(input[start + 1]) == 0x9E))
            ++start;
        input.remove(0, start);
        if (input.size() < 4)
            return;
        const int length = quint8(input[2]);
        const int op = quint8(input[3]);
        int total = 3 + length;
        if (length == 0) {
            if (op != OpBootData) {
                input.remove(0, 1);
                continue;
            }
            if (input.size() < 8)
                return;
            total = 8 + int(Get(input, 6, 2));
        }
        if (input.size() < total)
            return;
        const QByteArray frame = input.left(total);
        input.remove(0, total);
        Handle(frame);
        if (master < 0)
            return;
    }
}

void CSondrelSimulator::State::Handle(const QByteArray& frame)
{
    SimFrameRecord record;
    record.elapsedMs = Now();
    record.wallClockMs = QDateTime::currentMSecsSinceEpoch();
    record.op = quint8(frame[3]);
    record.bytes = frame;
    std::function<void(const SimFrameRecord&)> observer;
    {
        QMutexLocker lock(&mutex);
        log.append(record);
        hostSpoke = true;
        observer = this->observer;
        changed.wakeAll();
    }
    if (observer)
        observer(record);

    const unsigned char op = record.op;
    if (cfg.noAck.contains(op))
        return;
    const QByteArray payload = frame.mid(4);
    switch (op) {
    case OpHello:
        OnHello();
        break;
    case OpStatus:
        OnStatus();
        break;
    case OpRun:
        OnRun(payload);
        break;
    case OpStop:
        StopActivity();
        Send(LoggerFrame(OpStop));
        break;
    case OpSnapshot:
        OnSnapshot(payload);
        break;
    case OpKeepAlive:
        Send(LoggerFrame(OpKeepAlive, QByteArray(1, char(cfg.battery))));
        break;
    case OpDownload:
        OnDownload();
        break;
    case OpTiming:
        OnTiming(payload);
        break;
    case OpSetRange:
        if (payload.size() >= 2) {
            QMutexLocker lock(&mutex);
            for (SimSensor& sensor : config.sensors) {
                if (sensor.port != quint8(payload[0]))
                    continue;
                if (sensor.sensorId > 255)
                    sensor.sensorId = (sensor.sensorId & ~3) | (quint8(payload[1]) & 3);
                else
                    sensor.range = quint8(payload[1]);
            }
        }
        Send(LoggerFrame(OpSetRange));
        break;
    case OpWriteId:
        if (payload.size() >= 4) {
            QMutexLocker lock(&mutex);
            writtenIds.insert(quint8(payload[1]), int(Get(payload, 2, 2)));
        }
        Send(LoggerFrame(OpWriteId));
        break;
    case OpLeds: {
        QMutexLocker lock(&mutex);
        leds = payload;
    }
        Send(LoggerFrame(OpLeds));
        break;
    case OpGoodbye:
        StopActivity();
        Send(LoggerFrame(OpGoodbye));
        break;
    case OpCalibration:
        Send(LoggerFrame(OpCalibration));
        break;
    default:
        break; // the logger does not know the request
    }
}

void CSondrelSimulator::State::RunPending()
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
        if (!cfg.silent)
            Write(bytes);
    if (vanish)
        Vanish();
}

void CSondrelSimulator::State::RunDue()
{
    if (stream.active && StreamDueMs() <= Now())
        StreamStep();
    if (master >= 0 && timing.active && TimingDueMs() <= Now())
        TimingStep();
}

bool CSondrelSimulator::State::Write(const QByteArray& bytes)
{
    if (master < 0)
        return false;
    // One write per frame; the rest only when the terminal's queue was full.
    int done = 0;
    while (done < bytes.size() && !stop && master >= 0) {
        const ssize_t n = ::write(master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += int(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        pollfd out = {master, POLLOUT, 0};
        ::poll(&out, 1, 50);
    }
    return done == bytes.size();
}

void CSondrelSimulator::State::Send(const QByteArray& frame)
{
    if (cfg.silent)
        return;
    if (!cfg.garbage.isEmpty())
        Write(cfg.garbage);
    Write(frame);
}

// A data packet; counted for the observers whether or not silence swallows it.
void CSondrelSimulator::State::SendData(const QByteArray& packet)
{
    Send(packet);
    QMutexLocker lock(&mutex);
    ++sentPackets;
    changed.wakeAll();
}

const SimSensor* CSondrelSimulator::State::SensorOnPort(int port) const
{
    for (const SimSensor& sensor : cfg.sensors)
        if (sensor.port == port)
            return &sensor;
    return nullptr;
}

void CSondrelSimulator::State::Layout(
    const QByteArray& pairsBytes, int pairs, QVector<int>& widths, QVector<SimStoredChannel>& channels) const
{
    widths.clear();
    channels.clear();
    for (int i = 0; i < pairs; ++i) {
        const int port = quint8(pairsBytes[2 * i]);
        const int mode = quint8(pairsBytes[2 * i + 1]);
        const SimSensor* sensor = SensorOnPort(port);
        SimStoredChannel channel;
        if (sensor) {
            channel.valueWidth = sensor->valueWidth;
            channel.gainByte = sensor->gainByte;
            channel.offsetByte = sensor->offsetByte;
            channel.sensorId = sensor->sensorId;
        }
        if ((mode & 4) && sensor && sensor->sensorId > 255) {
            // One value per selected measurement, measurement order; a download
            // names each by the measurement in bits 2..3 of the type's id.
            for (int l = 0; l < 4; ++l) {
                if (!(mode & (0x10 << l)))
                    continue;
                SimStoredChannel measurement = channel;
                measurement.sensorId = (sensor->sensorId & 0xFF00) | (l << 2) | (sensor->sensorId & 3);
                widths.append(measurement.valueWidth);
                channels.append(measurement);
            }
        } else {
            widths.append(channel.valueWidth);
            channels.append(channel);
        }
    }
}

QByteArray CSondrelSimulator::State::Packet(
    quint32 firstSample, int samples, const QVector<int>& widths, bool hostileCount) const
{
    QByteArray payload;
    Put32(payload, firstSample);
    Put16(payload, hostileCount ? 0x7FFF : quint32(samples));
    QByteArray frame = LoggerFrame(OpData, payload);
    for (int k = 0; k < samples; ++k) {
        for (int c = 0; c < widths.size(); ++c) {
            const quint32 value = cfg.values(c, firstSample + quint32(k));
            if (widths[c] == 4)
                Put32(frame, value);
            else
                Put16(frame, value);
        }
    }
    return frame;
}

void CSondrelSimulator::State::OnHello()
{
    QByteArray payload;
    payload.append(char(cfg.bootLoader ? 1 : 0));
    payload.append(cfg.info);
    Put32(payload, quint32(cfg.serial));
    Put16(payload, 0);
    Put16(payload, 0);
    Send(LoggerFrame(OpHello, payload));
}

void CSondrelSimulator::State::OnStatus()
{
    unsigned char unit;
    int count, storedSamples;
    {
        QMutexLocker lock(&mutex);
        unit = rateUnit;
        count = rateCount;
        storedSamples = samples;
    }
    QByteArray payload;
    payload.append(char(0));
    payload.append(char(unit));
    Put24(payload, quint32(count));
    Put32(payload, quint32(storedSamples));
    payload.append(char(cfg.battery));
    Put32(payload, 0);
    const int records = qMin(cfg.sensors.size(), 32);
    payload.append(char(records));
    for (int i = 0; i < records; ++i) {
        const SimSensor& sensor = cfg.sensors[i];
        payload.append(char(sensor.port));
        Put16(payload, quint32(sensor.sensorId));
        payload.append(char(sensor.range));
        payload.append(char(sensor.gainByte));
        payload.append(char(sensor.offsetByte));
    }
    Send(LoggerFrame(OpStatus, payload));
}

void CSondrelSimulator::State::OnRun(const QByteArray& payload)
{
    if (payload.size() < 15)
        return;
    const int pairs = quint8(payload[14]);
    if (payload.size() < 15 + 2 * pairs)
        return;
    const quint32 rate = Get(payload, 0, 4);
    const bool offline = payload[4] != 0;
    const qint64 total = Get(payload, 5, 3);
    {
        QMutexLocker lock(&mutex);
        rateUnit = static_cast<unsigned char>(rate >> 24);
        rateCount = int(rate & 0xFFFFFF);
        samples = int(total);
    }
    StopActivity();
    Send(LoggerFrame(OpRun));

    State::Stream run;
    Layout(payload.mid(15), pairs, run.widths, run.channels);
    if (rate == 0) {
        // Manual sampling: every run request takes one sample.
        SendData(Packet(manualSample++, 1, run.widths, false));
        return;
    }
    run.active = true;
    run.offline = offline;
    run.rate = rate;
    run.perSecond = PerSecond(rate);
    run.samplesPerPacket = qMax<int>(1, int(Get(payload, 12, 2)));
    run.total = total;
    run.startMs = Now();
    // A recording without a number of samples would never end.
    if (run.offline && run.total == 0)
        run.total = 100;
    stream = run;
    SetStreaming(true);
}

void CSondrelSimulator::State::StreamStep()
{
    if (stream.offline) {
        // The logger kept the run to itself: it stores it and says so.
        SimStoredRun stored;
        stored.rateUnit = static_cast<unsigned char>(stream.rate >> 24);
        stored.rateCount = int(stream.rate & 0xFFFFFF);
        stored.samples = int(stream.total);
        stored.channels = stream.channels;
        {
            QMutexLocker lock(&mutex);
            storedRuns.append(stored);
        }
        stream.active = false;
        SetStreaming(false);
        Send(LoggerFrame(OpExperimentEnded));
        return;
    }
    qint64 count = stream.samplesPerPacket;
    if (stream.total > 0)
        count = qMin<qint64>(count, stream.total - stream.next);
    const int number = ++stream.packetNumber;
    if (number != cfg.dropPacket)
        SendData(Packet(quint32(stream.next), int(count), stream.widths, number == cfg.corruptPacket));
    stream.next += count;
    if (stream.total > 0 && stream.next >= stream.total) {
        stream.active = false;
        SetStreaming(false);
    }
    if (cfg.disconnectAfter > 0 && number == cfg.disconnectAfter) {
        // Closing the terminal throws away what the host has not read yet; the
        // packets sent before the unplugging did reach it.
        // The terminal hands written bytes on asynchronously, so the queue is
        // watched only after a moment.
        QElapsedTimer drain;
        drain.start();
        int pending = 0;
        do
            QThread::msleep(10);
        while (!stop && drain.elapsed() < 1000
            && (drain.elapsed() < 50 || (::ioctl(slave, FIONREAD, &pending) == 0 && pending > 0)));
        Vanish();
    }
}

void CSondrelSimulator::State::OnSnapshot(const QByteArray& payload)
{
    if (payload.size() < 15)
        return;
    const int pairs = quint8(payload[14]);
    if (payload.size() < 15 + 2 * pairs)
        return;
    QVector<int> widths;
    QVector<SimStoredChannel> channels;
    Layout(payload.mid(15), pairs, widths, channels);
    Send(LoggerFrame(OpSnapshot));
    SendData(Packet(snapshotSample++, 1, widths, false));
}

void CSondrelSimulator::State::OnDownload()
{
    SimStoredRun run;
    bool have = false;
    {
        QMutexLocker lock(&mutex);
        if (!storedRuns.isEmpty()) {
            run = storedRuns.last();
            have = true;
        }
    }
    const int channels = qMin(run.channels.size(), 32);
    QByteArray payload;
    Put32(payload, 0);
    Put32(payload, have ? quint32(run.samples) : 0);
    payload.append(char(run.rateUnit));
    Put24(payload, quint32(run.rateCount));
    Put32(payload, quint32(run.samples));
    payload.append(char(channels));
    QVector<int> widths;
    for (int i = 0; i < channels; ++i) {
        const SimStoredChannel& channel = run.channels[i];
        Put16(payload, quint32(channel.sensorId));
        payload.append(char(channel.gainByte));
        payload.append(char(channel.offsetByte));
        widths.append(channel.valueWidth);
    }
    // The host reads one byte less of this reply than its length announces.
    payload.append(char(0));
    Send(LoggerFrame(OpDownload, payload));
    if (!have)
        return;
    for (qint64 first = 0; first < run.samples && master >= 0 && !stop; first += DownloadPacketSamples) {
        const int count = int(qMin<qint64>(DownloadPacketSamples, run.samples - first));
        SendData(Packet(quint32(first), count, widths, false));
    }
}

void CSondrelSimulator::State::OnTiming(const QByteArray& payload)
{
    if (payload.size() < 5)
        return;
    StopActivity();
    Send(LoggerFrame(OpTiming));
    State::Timing run;
    for (int at = 5; at + 4 <= payload.size(); at += 4)
        run.gates.append(quint8(payload[at]));
    run.active = !run.gates.isEmpty();
    run.startMs = Now();
    timing = run;
}

void CSondrelSimulator::State::TimingStep()
{
    const int gate = timing.step / 2;
    const int edge = timing.step % 2;
    const qint64 at = TimingDueMs();
    QByteArray event;
    event.append(char(timing.gates[gate] & 0x3F));
    event.append(char(edge));
    const quint64 ticks = quint64(qMax<qint64>(0, at - timing.startMs)) * TicksPerMs;
    event.append(char((ticks >> 32) & 0xFF));
    Put32(event, quint32(ticks));
    Send(LoggerFrame(OpTimingEvent, event));
    if (++timing.step >= 2 * timing.gates.size()) {
        timing.step = 0;
        ++timing.passage;
    }
}

void CSondrelSimulator::State::StopActivity()
{
    stream.active = false;
    timing.active = false;
    SetStreaming(false);
}

void CSondrelSimulator::State::SetStreaming(bool on)
{
    QMutexLocker lock(&mutex);
    streaming = on;
    changed.wakeAll();
}

void CSondrelSimulator::State::Vanish()
{
    stream.active = false;
    timing.active = false;
    if (master >= 0) {
        ::close(master);
        master = -1;
    }
    if (slave >= 0) {
        ::close(slave);
        slave = -1;
    }
    QString link, target;
    {
        QMutexLocker lock(&mutex);
        link = linkPath;
        target = slavePath;
        streaming = false;
        changed.wakeAll();
    }
    if (!link.isEmpty()) {
        char buffer[PATH_MAX] = {};
        const QByteArray path = link.toLocal8Bit();
        const ssize_t n = ::readlink(path.constData(), buffer, sizeof buffer - 1);
        if (n > 0 && QString::fromLocal8Bit(buffer, int(n)) == target)
            ::unlink(path.constData());
    }
    open = false;
}
