/*
 * Plays a data logger at the far end of a simulated serial link, answering binary request frames
 * and producing live runs, snapshots, downloads of stored runs and timing events, with faults on
 * demand. The public setters write a shared configuration under the link's mutex; the model works
 * on the link's thread from a copy it refreshes before each use. CutFrame finds a request in the
 * incoming bytes and OnFrame answers it at once or arms a stream, a timing pattern or a delayed
 * download, which NextDueMs and RunDue then carry forward. Layout decides which values a sampling
 * instant holds and Packet encodes them. Packets of live runs and downloads pass through
 * SendPacket, where most faults act; snapshots and manual samples bypass it.
 */
#include "tools/loggersim/SondrelSimulator.h"

#include "loggers/sondrel/SondrelCatalogue.h"

#include <QHash>
#include <QMutexLocker>
#include <atomic>

using namespace SimBytes;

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

constexpr int DownloadPacketSamples = 100;
constexpr qint64 TicksPerMs = 24000; // the logger's 24 MHz clock

// A logger frame: sync bytes, length (operation code and payload), code, payload.
QByteArray LoggerFrame(unsigned char op, const QByteArray& payload = QByteArray())
{
    QByteArray frame;
    frame.reserve(4 + payload.size());
    frame.append(char(0x3D));
    frame.append(char(0xB7));
    // The length is one byte and counts the code, so an empty payload gives 1 and 254 payload
    // bytes are the most it can express. Packet therefore appends its values after the frame has
    // been built.
    frame.append(char((payload.size() + 1) & 0xFF));
    frame.append(char(op));
    frame.append(payload);
    return frame;
}

// The top byte of a rate is its unit (per second, per minute, per hour) and the low 24 bits are
// the count: 0x0100001E is 30 a minute, giving 0.5. An unknown unit gives 0, which StreamDueMs
// takes as having no pace to keep.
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

// The number of port/mode pairs after the 15 fixed bytes of a run or snapshot
// request; -1 when the request is too short to hold them.
int PairCount(const QByteArray& payload)
{
    if (payload.size() < 15)
        return -1;
    // Read unsigned, so a count of 200 cannot turn negative and slip past the size check. Three
    // pairs need 15 + 6 = 21 bytes.
    const int pairs = quint8(payload[14]);
    return payload.size() < 15 + 2 * pairs ? -1 : pairs;
}

} // namespace

// Builds a sensor from its catalogue slot: the sample format decides both the width of a value and
// the shape of its readings. A negative range keeps what the catalogue gives.
SimSensor SimSensorFromCatalogue(const CSondrelCatalogue& catalogue, int port, int slot, int range)
{
    const SondrelSlotInfo& info = catalogue.Slot(slot);
    SimSensor sensor;
    sensor.port = port;
    sensor.slot = slot;
    sensor.sensorId = info.sensorId & 0xFFFF;
    sensor.valueWidth = SondrelValueWidth(info.sampleFormat);
    switch (info.sampleFormat) {
    case SondrelFormatTicks:
        sensor.shape = SimShapeOf(SimReading::Ticks);
        break;
    case SondrelFormatCount:
        sensor.shape = SimShapeOf(SimReading::Count);
        break;
    case SondrelFormatEchoTime:
        sensor.shape = SimShapeOf(SimReading::EchoTime);
        break;
    default:
        sensor.shape = SimShapeOf(SimReading::Analog12, slot);
        break;
    }
    // Ids above 255 carry the range in their two lowest bits, so choosing range 3 for 0x0204 gives
    // 0x0207; smaller ids keep the range in a field of its own.
    if (sensor.sensorId > 255) {
        sensor.measurementCount = qMax(1, info.measurementIdCount);
        if (range >= 0)
            sensor.sensorId = (sensor.sensorId & ~3) | (range & 3);
    } else if (range >= 0) {
        sensor.range = static_cast<unsigned char>(range);
    }
    return sensor;
}

// Expands sensors into the channels a download lists: one for a sensor with a small id, one per
// measurement for the others. The order of the sensors is kept, since a channel's place in the
// list is also its place in each sampling instant.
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
        channel.shape = sensor.shape;
        if (sensor.sensorId <= 255) {
            run.channels.append(channel);
            continue;
        }
        // Held to 1..4 because the measurement number has only two bits in the id.
        for (int l = 0; l < qBound(1, sensor.measurementCount, 4); ++l) {
            // The measurement goes into bits 2..3 while the range stays in bits 0..1: id 0x0301
            // with measurement 2 becomes 0x0300 + 8 + 1 = 0x0309.
            channel.sensorId = (sensor.sensorId & 0xFF00) | (l << 2) | (sensor.sensorId & 3);
            run.channels.append(channel);
        }
    }
    return run;
}

// What the logger is and how it misbehaves; set from any thread.
struct SimConfig : SimLoggerSettings {
    QVector<SimSensor> sensors;
    qint32 serial = 1001;
    // The explicit length keeps the zero bytes; taken as plain text, the array would end after its
    // first byte.
    QByteArray info = QByteArray("\x01\x00\x01\x00\x01\x00", 6);
    int battery = 90;
    CSondrelSimulator::ValueSource values; // none: the realistic readings of `signal`
    CSimSignal signal;
    CSondrelSimulator::DownloadReply downloadReply = CSondrelSimulator::DownloadReply::Padded;
    int cutPacket = 0; // a data packet's number in its run or download, from 1; 0 for none
    int cutBytes = 0; // the bytes of it that are sent
    int statusInDownload = 0; // the download packet a status reply follows; 0 for none
    int downloadDelayMs = 0; // each download request is answered this long after it arrived
    int twicePacket = 0; // a data packet's number in its run or download sent twice; 0 for none
    bool padLastPacket = false; // the last packet of a run or download sent full size
};

// The logger itself, split by thread: the members under the mutex are shared with the simulator's
// public methods, while cfg, the stream, the timing and the sample counters belong to the link's
// thread and need no lock.
class CSondrelSimulator::Model final : public ISimLoggerModel
{
public:
    explicit Model(CSondrelSimulator* sim)
        : link(sim)
    { }

    CSondrelSimulator* const link; // the simulator, as the link the logger answers on

    // Atomic so that SentInstantCount can read it without the mutex while StreamStep adds to it.
    std::atomic<qint64> sentInstants {0}; // live-run instants handed to the link

    // Guarded by the link's mutex.
    SimConfig config;
    // The rate and sample count a status reply reports, set by SetStoredRate and overwritten by
    // each accepted run request.
    unsigned char rateUnit = 0;
    int rateCount = 0;
    int samples = 0;
    QVector<SimStoredRun> storedRuns;
    QByteArray leds;
    // Port to the id last written to it. It is only a record for WrittenSensorId; the configured
    // sensors keep their ids.
    QHash<int, int> writtenIds;

    // The link thread's own.
    SimConfig cfg; // copy of config, taken before each use
    struct Stream {
        bool active = false;
        // The logger records the run itself: no data packets go out, and a single step at the end
        // stores it.
        bool offline = false;
        QVector<SimStoredChannel> channels; // the values of one sampling instant, in packet order
        int samplesPerPacket = 1;
        qint64 total = 0; // 0: until stopped
        qint64 next = 0; // next sampling instant
        int packetNumber = 0;
        qint64 stalledUntilMs = 0; // the line carries no packet before then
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
    // Neither this counter nor the snapshots' own is cleared by Reset, so single samples keep
    // counting up across runs and resets.
    quint32 manualSample = 0;
    quint32 snapshotSample = 0;
    // When each download request waiting to be answered is due, in arrival order.
    QVector<qint64> downloadsDue;

    // --- ISimLoggerModel
    int CutFrame(const QByteArray& input) override;
    unsigned char OpOf(const QByteArray& frame) override { return quint8(frame[3]); }
    void OnFrame(const QByteArray& frame) override;
    qint64 NextDueMs() override;
    void RunDue() override;
    void Reset() override;
    SimLoggerSettings& Settings() override { return config; }

    void TakeConfig();
    qint64 Now() const { return link->Now(); }
    qint64 StreamDueMs() const;
    qint64 TimingDueMs() const;
    const SimSensor* SensorOnPort(int port) const;
    void Layout(const QByteArray& payload, int pairs, QVector<SimStoredChannel>& channels) const;
    // perSecond: the rate the samples were taken at (0 for single samples).
    QByteArray Packet(quint32 firstSample, int samples, const QVector<SimStoredChannel>& channels, bool hostileCount,
        double perSecond) const;
    // Sends data packet `number` of a run or download, unless the faults leave
    // it out; false when it did not go out whole.
    bool SendPacket(int number, const QByteArray& packet);
    void OnRun(const QByteArray& payload);
    void OnSnapshot(const QByteArray& payload);
    void OnStatus();
    void OnHello();
    void OnDownload();
    void OnTiming(const QByteArray& payload);
    void StreamStep();
    void TimingStep();
    void StopActivity();
};

CSondrelSimulator::CSondrelSimulator()
    : CSimLink(115200)
    , m_model(new Model(this))
{
    // Registered in the body because the base class is constructed before m_model exists.
    SetModel(m_model.get());
}

CSondrelSimulator::~CSondrelSimulator()
{
    // Members are destroyed before the base class, and the link was given a plain pointer to the
    // model, so it has to be closed while m_model still exists.
    Close();
}

void CSondrelSimulator::SetSensors(const QVector<SimSensor>& sensors)
{
    QMutexLocker lock(&Mutex());
    m_model->config.sensors = sensors;
}

QVector<SimSensor> CSondrelSimulator::Sensors() const
{
    QMutexLocker lock(&Mutex());
    return m_model->config.sensors;
}

void CSondrelSimulator::SetSerialNumber(qint32 serial)
{
    QMutexLocker lock(&Mutex());
    m_model->config.serial = serial;
}

void CSondrelSimulator::SetHelloInfo(const QByteArray& sixBytes)
{
    QMutexLocker lock(&Mutex());
    m_model->config.info = sixBytes.left(6);
    // Shorter input is filled with zeros and longer input was cut above, so the block is six bytes
    // long and the serial number after it keeps its place in the hello reply.
    m_model->config.info.append(QByteArray(6 - m_model->config.info.size(), '\0'));
}

void CSondrelSimulator::SetBattery(int level)
{
    QMutexLocker lock(&Mutex());
    m_model->config.battery = level;
}

void CSondrelSimulator::SetStoredRate(unsigned char unit, int count, int samples)
{
    QMutexLocker lock(&Mutex());
    m_model->rateUnit = unit;
    m_model->rateCount = count;
    m_model->samples = samples;
}

void CSondrelSimulator::AddStoredRun(const SimStoredRun& run)
{
    QMutexLocker lock(&Mutex());
    m_model->storedRuns.append(run);
}

void CSondrelSimulator::CutPacket(int number, int bytes)
{
    QMutexLocker lock(&Mutex());
    m_model->config.cutPacket = number;
    m_model->config.cutBytes = qMax(0, bytes);
}

void CSondrelSimulator::SendPacketTwice(int number)
{
    QMutexLocker lock(&Mutex());
    m_model->config.twicePacket = number;
}

void CSondrelSimulator::PadLastPacket(bool on)
{
    QMutexLocker lock(&Mutex());
    m_model->config.padLastPacket = on;
}

void CSondrelSimulator::StatusReplyInDownload(int packet)
{
    QMutexLocker lock(&Mutex());
    m_model->config.statusInDownload = packet;
}

void CSondrelSimulator::SetDownloadReply(DownloadReply form)
{
    QMutexLocker lock(&Mutex());
    m_model->config.downloadReply = form;
}

void CSondrelSimulator::SetDownloadDelay(int ms)
{
    QMutexLocker lock(&Mutex());
    m_model->config.downloadDelayMs = qMax(0, ms);
}

qint64 CSondrelSimulator::SentInstantCount() const
{
    return m_model->sentInstants.load();
}

int CSondrelSimulator::StoredRunCount() const
{
    QMutexLocker lock(&Mutex());
    return m_model->storedRuns.size();
}

void CSondrelSimulator::SetValueSource(ValueSource source)
{
    QMutexLocker lock(&Mutex());
    // An empty function is allowed and makes Packet fall back to the readings of the configured
    // signal.
    m_model->config.values = std::move(source);
}

void CSondrelSimulator::SetSeed(quint32 seed)
{
    QMutexLocker lock(&Mutex());
    m_model->config.signal = CSimSignal(seed);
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

QByteArray CSondrelSimulator::LastLedRequest() const
{
    QMutexLocker lock(&Mutex());
    return m_model->leds;
}

int CSondrelSimulator::WrittenSensorId(int port) const
{
    QMutexLocker lock(&Mutex());
    // -1 tells a port that was never written from one that was given id 0.
    return m_model->writtenIds.value(port, -1);
}

// ---------------------------------------------------------------------------
// The link's thread. What follows runs on it only; it reaches shared members
// under the link's mutex and works on its own copy of the configuration.

void CSondrelSimulator::Model::TakeConfig()
{
    // Settings changed while the link waited apply to what it does next.
    QMutexLocker lock(&link->Mutex());
    // Working on a copy lets the code that follows read settings and send frames without holding
    // the mutex.
    cfg = config;
}

// A positive result is the length of a complete frame at the start of the input, 0 means wait for
// more bytes, and a negative one is the number of leading bytes that cannot start a frame.
int CSondrelSimulator::Model::CutFrame(const QByteArray& input)
{
    // Host frames: BC 9E, length, code, payload. The firmware data packet has
    // length 0 and carries its own 16-bit count.
    int start = 0;
    // The search stops before the last byte, which may be the first half of a sync pair: for 00 11
    // BC the result is -2 and BC stays for the next call.
    while (start + 1 < input.size() && !(quint8(input[start]) == 0xBC && quint8(input[start + 1]) == 0x9E))
        ++start;
    if (start > 0)
        return -start;
    if (input.size() < 4)
        return 0;
    const int length = quint8(input[2]);
    const int op = quint8(input[3]);
    // The length counts the code and the payload but not the two sync bytes or itself, so a
    // request without payload has length 1 and takes 4 bytes.
    int total = 3 + length;
    if (length == 0) {
        // Zero length is valid for firmware data alone; for another code only one byte is given
        // up, so the search for the next sync pair resumes right behind it.
        if (op != OpBootData)
            return -1;
        if (input.size() < 8)
            return 0;
        // The 16-bit count at offset 6 gives the data after the 8 header bytes: 128 data bytes
        // make a frame of 136.
        total = 8 + int(Get(input, 6, 2));
    }
    return input.size() < total ? 0 : total;
}

// When the next stream step is due, or -1 when no stream runs.
qint64 CSondrelSimulator::Model::StreamDueMs() const
{
    if (!stream.active)
        return -1;
    // With no pace to keep, a packet is due at once, held back only by a stall.
    if (cfg.fast || stream.perSecond <= 0.0)
        return qMax(Now(), stream.stalledUntilMs);
    // A packet leaves once its last sampling instant has been taken.
    qint64 last = stream.offline ? stream.total : stream.next + stream.samplesPerPacket;
    // The last packet of a limited run may be short and must not wait for instants that are never
    // taken: with 25 samples in packets of 10, the third is due after 25 samples, not 30.
    if (stream.total > 0)
        last = qMin(last, stream.total);
    // Counted from the start of the run rather than from the previous packet, so late wake-ups do
    // not add up. At 20 samples a second, a packet ending with sample 30 is due 1500 ms after the
    // start.
    return qMax(stream.startMs + qint64(last * 1000.0 / stream.perSecond), stream.stalledUntilMs);
}

// Due time of the next gate event, or -1 without an active pattern. Step 3 is gate 1, edge 1, so
// it falls one gate gap plus one block time after the start of its passage.
qint64 CSondrelSimulator::Model::TimingDueMs() const
{
    if (!timing.active || timing.gates.isEmpty())
        return -1;
    const int gate = timing.step / 2;
    const int edge = timing.step % 2;
    return timing.startMs + timing.passage * cfg.passageMs + gate * cfg.gateGapMs + edge * cfg.blockMs;
}

qint64 CSondrelSimulator::Model::NextDueMs()
{
    TakeConfig(); // the pace and the timing pattern as they stand now
    const qint64 download = downloadsDue.isEmpty() ? -1 : downloadsDue.first();
    return SimEarliestDue(download, SimEarliestDue(StreamDueMs(), TimingDueMs()));
}

void CSondrelSimulator::Model::RunDue()
{
    TakeConfig();
    // CanSend is asked again each time round because answering one download can end the sending,
    // for instance through a disconnect fault.
    while (!downloadsDue.isEmpty() && downloadsDue.first() <= Now() && link->CanSend()) {
        downloadsDue.removeFirst();
        OnDownload();
    }
    if (stream.active && StreamDueMs() <= Now())
        StreamStep();
    // The stream step just above may have asked the link to vanish, so the link is checked before
    // an event goes out.
    if (link->IsOpen() && timing.active && TimingDueMs() <= Now())
        TimingStep();
}

// Drops only the work in progress; settings, stored runs, written ids and the LED state survive.
void CSondrelSimulator::Model::Reset()
{
    downloadsDue.clear();
    stream = Stream();
    timing = Timing();
    link->SetStreaming(false);
}

void CSondrelSimulator::Model::OnFrame(const QByteArray& frame)
{
    TakeConfig();
    // CutFrame passes no frame shorter than four bytes, so the code at index 3 exists.
    const unsigned char op = quint8(frame[3]);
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
        // Stops before acknowledging, so no data packet of the old run follows the reply.
        StopActivity();
        link->Send(LoggerFrame(OpStop));
        break;
    case OpSnapshot:
        OnSnapshot(payload);
        break;
    case OpKeepAlive:
        link->Send(LoggerFrame(OpKeepAlive, QByteArray(1, char(cfg.battery))));
        break;
    case OpDownload:
        if (cfg.downloadDelayMs > 0)
            downloadsDue.append(Now() + cfg.downloadDelayMs);
        else
            OnDownload();
        break;
    case OpTiming:
        OnTiming(payload);
        break;
    case OpSetRange:
        if (payload.size() >= 2) {
            QMutexLocker lock(&link->Mutex());
            // The change goes to the shared configuration, not to cfg, which the next TakeConfig
            // would overwrite. A stream already running keeps the channels laid out when it
            // started.
            for (SimSensor& sensor : config.sensors) {
                if (sensor.port != quint8(payload[0]))
                    continue;
                if (sensor.sensorId > 255)
                    sensor.sensorId = (sensor.sensorId & ~3) | (quint8(payload[1]) & 3);
                else
                    sensor.range = quint8(payload[1]);
            }
        }
        link->Send(LoggerFrame(OpSetRange));
        break;
    case OpWriteId:
        if (payload.size() >= 4) {
            QMutexLocker lock(&link->Mutex());
            writtenIds.insert(quint8(payload[1]), int(Get(payload, 2, 2)));
        }
        link->Send(LoggerFrame(OpWriteId));
        break;
    case OpLeds: {
        // The braces end the lock before the reply is sent, as in the other cases that touch
        // shared members.
        QMutexLocker lock(&link->Mutex());
        leds = payload;
    }
        link->Send(LoggerFrame(OpLeds));
        break;
    case OpGoodbye:
        StopActivity();
        link->Send(LoggerFrame(OpGoodbye));
        break;
    case OpCalibration:
        link->Send(LoggerFrame(OpCalibration));
        break;
    default:
        break; // the logger does not know the request
    }
}

// The pointer leads into cfg and must not be kept across the next TakeConfig, which replaces the
// list.
const SimSensor* CSondrelSimulator::Model::SensorOnPort(int port) const
{
    for (const SimSensor& sensor : cfg.sensors)
        if (sensor.port == port)
            return &sensor;
    return nullptr;
}

void CSondrelSimulator::Model::Layout(
    const QByteArray& pairsBytes, int pairs, QVector<SimStoredChannel>& channels) const
{
    // Turns port/mode pairs into the values of one instant, in request order. A port without a
    // sensor still gets a default channel, so the values behind it do not move up.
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
            channel.shape = sensor->shape;
        }
        if ((mode & 4) && sensor && sensor->sensorId > 255) {
            // One value per selected measurement, measurement order; a download
            // names each by the measurement in bits 2..3 of the type's id.
            for (int l = 0; l < 4; ++l) {
                // Bits 4..7 of the mode select measurements 0..3: mode 0x54 gives measurements 0
                // and 2, while 0x04 selects none and adds no channel.
                if (!(mode & (0x10 << l)))
                    continue;
                SimStoredChannel measurement = channel;
                measurement.sensorId = (sensor->sensorId & 0xFF00) | (l << 2) | (sensor->sensorId & 3);
                channels.append(measurement);
            }
        } else {
            channels.append(channel);
        }
    }
}

QByteArray CSondrelSimulator::Model::Packet(quint32 firstSample, int samples, const QVector<SimStoredChannel>& channels,
    bool hostileCount, double perSecond) const
{
    QByteArray payload;
    Put32(payload, firstSample);
    // The corrupt-packet fault changes only the announced count, to 32767; the values that follow
    // are still the real number of samples.
    Put16(payload, hostileCount ? 0x7FFF : quint32(samples));
    // The frame's length byte covers just this six-byte header. The values come behind it because
    // they soon outgrow one byte: 100 samples of two 2-byte channels take 400.
    QByteArray frame = LoggerFrame(OpData, payload);
    for (int k = 0; k < samples; ++k) {
        for (int c = 0; c < channels.size(); ++c) {
            const quint32 sample = firstSample + quint32(k);
            // A channel is known here by its place in the packet, not by its port, so the same
            // sensor yields other readings when the order of the pairs changes.
            const quint32 value
                = cfg.values ? cfg.values(c, sample) : cfg.signal.Value(channels[c].shape, c, sample, perSecond);
            if (channels[c].valueWidth == 4)
                Put32(frame, value);
            else
                Put16(frame, value);
        }
    }
    return frame;
}

void CSondrelSimulator::Model::OnHello()
{
    QByteArray payload;
    payload.append(char(cfg.bootLoader ? 1 : 0));
    payload.append(cfg.info);
    Put32(payload, quint32(cfg.serial));
    Put16(payload, 0);
    Put16(payload, 0);
    link->Send(LoggerFrame(OpHello, payload));
}

void CSondrelSimulator::Model::OnStatus()
{
    unsigned char unit;
    int count, storedSamples;
    {
        QMutexLocker lock(&link->Mutex());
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
    // A record takes 6 bytes after 15 fixed ones, so 32 records make 207 bytes and still fit the
    // one-byte length; 41 would not.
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
    link->Send(LoggerFrame(OpStatus, payload));
}

void CSondrelSimulator::Model::OnRun(const QByteArray& payload)
{
    const int pairs = PairCount(payload);
    // A request too short for its pairs gets no reply and leaves a running stream alone.
    if (pairs < 0)
        return;
    const quint32 rate = Get(payload, 0, 4);
    const bool offline = payload[4] != 0;
    const qint64 total = Get(payload, 5, 3);
    {
        QMutexLocker lock(&link->Mutex());
        rateUnit = static_cast<unsigned char>(rate >> 24);
        rateCount = int(rate & 0xFFFFFF);
        samples = int(total);
    }
    // The old run is stopped first and the acknowledgement precedes the new run's first packet.
    StopActivity();
    link->Send(LoggerFrame(OpRun));

    Stream run;
    Layout(payload.mid(15), pairs, run.channels);
    if (rate == 0) {
        // Manual sampling: every run request takes one sample.
        link->SendData(Packet(manualSample++, 1, run.channels, false, 0.0));
        return;
    }
    run.active = true;
    run.offline = offline;
    run.rate = rate;
    run.perSecond = PerSecond(rate);
    // A request for 0 samples per packet is raised to 1; otherwise StreamStep would advance by
    // nothing and the run would never end.
    run.samplesPerPacket = qMax<int>(1, int(Get(payload, 12, 2)));
    run.total = total;
    run.startMs = Now();
    // A recording without a number of samples would never end.
    if (run.offline && run.total == 0)
        run.total = 100;
    stream = run;
    link->SetStreaming(true);
}

// Does one due piece of work: stores a finished recording, or sends one data packet of a live run
// and then applies the faults tied to its number.
void CSondrelSimulator::Model::StreamStep()
{
    if (stream.offline) {
        // The logger kept the run to itself: it stores it and says so.
        SimStoredRun stored;
        stored.rateUnit = static_cast<unsigned char>(stream.rate >> 24);
        stored.rateCount = int(stream.rate & 0xFFFFFF);
        stored.samples = int(stream.total);
        stored.channels = stream.channels;
        {
            QMutexLocker lock(&link->Mutex());
            storedRuns.append(stored);
        }
        stream.active = false;
        link->SetStreaming(false);
        link->Send(LoggerFrame(OpExperimentEnded));
        return;
    }
    qint64 count = stream.samplesPerPacket;
    if (stream.total > 0)
        count = qMin<qint64>(count, stream.total - stream.next);
    const int number = ++stream.packetNumber;
    // Padding changes only what is sent. With 25 samples in packets of 10, the third carries 10
    // instants, yet the run and the sent count advance by 5.
    const int sent = cfg.padLastPacket ? stream.samplesPerPacket : int(count);
    if (SendPacket(
            number, Packet(quint32(stream.next), sent, stream.channels, number == cfg.corruptPacket, stream.perSecond)))
        sentInstants += count;
    // Advances even when the packet was dropped or cut, so the host can see the gap from the first
    // sample number of the next one.
    stream.next += count;
    if (stream.total > 0 && stream.next >= stream.total) {
        stream.active = false;
        link->SetStreaming(false);
    }
    if (cfg.disconnectAfter > 0 && number == cfg.disconnectAfter)
        link->VanishWhenDrained(); // the packets sent before the unplugging reach the host
    if (cfg.stallAfter > 0 && number == cfg.stallAfter)
        stream.stalledUntilMs = Now() + cfg.stallMs;
    if (cfg.silentAfter > 0 && number == cfg.silentAfter)
        link->GoSilent(); // still connected, answering nothing
}

// Takes one sample beside whatever is running: neither a stream nor a timing pattern is stopped.
void CSondrelSimulator::Model::OnSnapshot(const QByteArray& payload)
{
    const int pairs = PairCount(payload);
    if (pairs < 0)
        return;
    QVector<SimStoredChannel> channels;
    Layout(payload.mid(15), pairs, channels);
    link->Send(LoggerFrame(OpSnapshot));
    link->SendData(Packet(snapshotSample++, 1, channels, false, 0.0));
}

void CSondrelSimulator::Model::OnDownload()
{
    SimStoredRun run;
    bool have = false;
    {
        QMutexLocker lock(&link->Mutex());
        if (!storedRuns.isEmpty()) {
            // The newest run is copied and stays stored, so it can be downloaded again. With none
            // stored, the reply announces no samples and no channels, and no packets follow.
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
    // A logger has at most 32 sensor records.
    payload.append(char(cfg.downloadReply == DownloadReply::Unreadable ? 200 : channels));
    for (int i = 0; i < channels; ++i) {
        const SimStoredChannel& channel = run.channels[i];
        Put16(payload, quint32(channel.sensorId));
        payload.append(char(channel.gainByte));
        payload.append(char(channel.offsetByte));
    }
    // The host reads one byte less of this reply than its length announces.
    if (cfg.downloadReply != DownloadReply::Unpadded)
        payload.append(char(0));
    link->Send(LoggerFrame(OpDownload, payload));
    if (!have)
        return;
    const QVector<SimStoredChannel> stored = run.channels.mid(0, channels);
    // Packs unit and count back into the form PerSecond reads: unit 1 and count 30 become
    // 0x0100001E. Realistic readings depend on the rate, so this makes the download repeat the
    // values of a live run with the same channels.
    const double perSecond = PerSecond(quint32(run.rateUnit) << 24 | (quint32(run.rateCount) & 0xFFFFFF));
    int number = 0;
    // All packets go out within this one call, unpaced: 250 samples leave as 100, 100 and 50.
    for (qint64 first = 0; first < run.samples && link->CanSend(); first += DownloadPacketSamples) {
        const int count
            = cfg.padLastPacket ? DownloadPacketSamples : int(qMin<qint64>(DownloadPacketSamples, run.samples - first));
        SendPacket(++number, Packet(quint32(first), count, stored, false, perSecond));
        // Puts a status reply between two data packets, as a host must expect when its requests
        // overlap.
        if (number == cfg.statusInDownload)
            OnStatus();
        if (number == cfg.disconnectAfter) {
            link->VanishWhenDrained(); // the packets sent before the unplugging reach the host
            return;
        }
    }
}

bool CSondrelSimulator::Model::SendPacket(int number, const QByteArray& packet)
{
    // The faults are tried in order: a dropped packet is never cut or doubled, and one cut at a
    // fixed byte count skips the general shortening.
    if (number == cfg.dropPacket)
        return false;
    // A cut at or beyond the packet's size changes nothing, so such a packet continues as a whole
    // one.
    if (number == cfg.cutPacket && cfg.cutBytes < packet.size()) {
        link->SendData(packet.left(cfg.cutBytes));
        return false;
    }
    const QByteArray sent = CSimLink::CutShort(cfg, number, packet);
    link->SendData(sent);
    // Only a packet that went out whole is repeated.
    if (number == cfg.twicePacket && sent.size() == packet.size())
        link->SendData(packet);
    return sent.size() == packet.size();
}

void CSondrelSimulator::Model::OnTiming(const QByteArray& payload)
{
    if (payload.size() < 5)
        return;
    StopActivity();
    link->Send(LoggerFrame(OpTiming));
    Timing run;
    // Gate records start at byte 5 and take four bytes each, the port first: a 13-byte payload
    // holds gates at 5 and 9. An incomplete record at the end is ignored.
    for (int at = 5; at + 4 <= payload.size(); at += 4)
        run.gates.append(quint8(payload[at]));
    // Without gates the request is still acknowledged, but no events follow.
    run.active = !run.gates.isEmpty();
    run.startMs = Now();
    timing = run;
}

void CSondrelSimulator::Model::TimingStep()
{
    const int gate = timing.step / 2;
    const int edge = timing.step % 2;
    // The event is stamped with its planned time rather than the current one, so a late wake-up
    // does not distort the intervals the host measures.
    const qint64 at = TimingDueMs();
    QByteArray event;
    event.append(char(timing.gates[gate] & 0x3F));
    event.append(char(edge));
    // An event 500 ms after the start carries 12,000,000 ticks. The count is sent as 40 bits, high
    // byte first and then the low 32, because 32 bits alone would wrap after about 179 seconds.
    const quint64 ticks = quint64(qMax<qint64>(0, at - timing.startMs)) * TicksPerMs;
    event.append(char((ticks >> 32) & 0xFF));
    Put32(event, quint32(ticks));
    link->Send(LoggerFrame(OpTimingEvent, event));
    // A passage has two steps for each gate; with two gates, steps 0 to 3 run through gate 0 edges
    // 0 and 1, then gate 1 edges 0 and 1, before the next passage begins.
    if (++timing.step >= 2 * timing.gates.size()) {
        timing.step = 0;
        ++timing.passage;
    }
}

// Ends the stream and the timing pattern without storing an unfinished recording. Delayed
// downloads stay queued; only Reset clears them.
void CSondrelSimulator::Model::StopActivity()
{
    stream.active = false;
    timing.active = false;
    link->SetStreaming(false);
}
