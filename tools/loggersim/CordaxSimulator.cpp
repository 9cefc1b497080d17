/*
 * Plays the logger's side of the byte protocol: it cuts host requests out of the input, answers
 * them with framed replies and sends run data on a schedule. The link works through Model, where
 * CutFrame finds a request, OnFrame answers it, and NextDueMs and RunDue pace what is sent
 * unasked. The public setters write the shared config under the link's mutex; Model copies it at
 * each frame and each due step, so a change takes hold at the next one. What the host has set is
 * kept apart, under the same mutex, and is echoed in the status.
 */
#include "tools/loggersim/CordaxSimulator.h"

#include "loggers/cordax/CordaxCatalogue.h"
#include "loggers/cordax/CordaxFrames.h"
#include "loggers/cordax/CordaxProtocolTables.h"

#include <QMutexLocker>

#include <algorithm>

using namespace SimBytes;

namespace {

// 24,000,000 ticks a second make 24,000 a millisecond. The 64-bit type keeps tick products from
// overflowing before they are cut to the 32-bit wire field.
constexpr qint64 TicksPerMs = 24000; // the logger's 24 MHz clock
constexpr int PacketPayload = Cordax::DataPacketPayloadLength;

// The frame carries neither a length nor a checksum, so the receiver has to know the payload
// length from the op.
QByteArray LoggerFrame(unsigned char op, const QByteArray& payload = QByteArray())
{
    QByteArray frame;
    frame.append(char(Cordax::LoggerSync1));
    frame.append(char(Cordax::LoggerSync2));
    frame.append(char(op));
    frame.append(payload);
    return frame;
}

// The readings of a sensor of this data kind, unless a value source is set.
SimSignalShape ShapeOfKind(int dataKind)
{
    // Any other kind is treated as analog, with 12-bit readings.
    switch (CordaxKindOf(dataKind)) {
    case CordaxKindTimer:
        return SimShapeOf(SimReading::Ticks);
    case CordaxKindCounter:
        return SimShapeOf(SimReading::Count);
    case CordaxKindDistance:
        return SimShapeOf(SimReading::EchoTime);
    default:
        return SimShapeOf(SimReading::Analog12);
    }
}

} // namespace

SimCordaxSensor SimCordaxSensorFromCatalogue(const CCordaxCatalogue& catalogue, int port, int slot)
{
    SimCordaxSensor sensor;
    sensor.port = port;
    sensor.slot = slot;
    // The id shares a 16-bit status word with the data kind, which owns the top four bits, so it
    // is held to 12 bits here.
    sensor.id = catalogue.IdMidpoint(slot) & 0x0FFF;
    sensor.dataKind = CordaxKindOf(catalogue.Slot(slot).dataKind);
    return sensor;
}

// What the logger is and how it misbehaves; set from any thread.
struct SimCordaxConfig : SimLoggerSettings {
    QVector<SimCordaxSensor> sensors;
    int upper = 4095;
    int lower = 2047;
    int versions[4] = {2, 15, 1, 5};
    int rawZero = 2048;
    int runAckDelayMs = 0;
    CCordaxSimulator::ValueSource values; // none: the realistic readings of `signal`
    CSimSignal signal;
};

// What the host set and what the logger shows; read by other threads.
struct SimCordaxLoggerState {
    bool autoDetect = true;
    bool setup1Received = false;
    int portWords[Cordax::PortCount] = {};
    int rateByte1 = 255; // one sample per second until a set-up says otherwise
    int rateByte2 = 245;
    int rateCount = 4;
    int samplesPerPacket = 0;
    int samples = 100;
    int rateCode = 4;
    int timingKind = 0;
    int gateCount = 1;
    int flagWidth = 0;
    int gateDistance = 0;
    int triggerLevel = 0;
    int triggerByte = 0; // high four bits type, low four bits channel
    int relayBits = 0;
    QVector<int> relayHistory;
    int timingEvents = 0;
    int runRequestsTaken = 0;
};

// Holds two copies of the settings: config, which any thread may change, and cfg, which the link
// thread uses without locking. Methods that lock the mutex themselves are called only after the
// caller's own lock scope has ended; StatusLocked is for callers that already hold it.
class CCordaxSimulator::Model final : public ISimLoggerModel
{
public:
    explicit Model(CCordaxSimulator* sim)
        : link(sim)
    { }

    CCordaxSimulator* const link; // the simulator, as the link the logger answers on
    // Guarded by the link's mutex.
    SimCordaxConfig config;
    SimCordaxLoggerState logger;

    // The link thread's own.
    SimCordaxConfig cfg;
    // Progress of one run. next counts samples and packetNumber counts packets, both from the
    // start of the run, and due times are worked out from startMs.
    struct Stream {
        bool active = false;
        QVector<int> kinds; // data kind of each sensor in the packet
        int samplesPerPacket = 1;
        qint64 total = 0; // 0: until stopped
        qint64 next = 0;
        int packetNumber = 0;
        qint64 stalledUntilMs = 0; // the line carries no packet before then
        double perSecond = 1.0;
        qint64 startMs = 0;
    } stream;
    // Progress of a photogate run; passage is the index, from 0, of the next event to send.
    struct Timing {
        bool active = false;
        int gates = 1;
        qint64 startMs = 0;
        qint64 passage = 0;
    } timing;
    // Numbers snapshot samples across runs and resets; it is not set back when a run starts.
    quint32 snapshotSample = 0;
    // When each run request waiting to be taken is due, in arrival order.
    QVector<qint64> runRequestsDue;

    // One copy per step means that a whole reply or packet is built from a single consistent set
    // of settings, even if a setter is called meanwhile.
    void TakeConfig()
    {
        QMutexLocker lock(&link->Mutex());
        cfg = config;
    }

    // The sensors the logger reports: port 0 up to the first port without one.
    QVector<SimCordaxSensor> Reported(const SimCordaxConfig& c) const
    {
        // Sensors on ports 0, 1 and 3 give a list of two, because port 2 ends it. The list has no
        // gaps, so an index into it is also the port number.
        QVector<SimCordaxSensor> out;
        for (int port = 0; port < Cordax::PortCount; ++port) {
            auto it = std::find_if(
                c.sensors.begin(), c.sensors.end(), [port](const SimCordaxSensor& s) { return s.port == port; });
            if (it == c.sensors.end())
                break;
            out.append(*it);
        }
        return out;
    }

    // Under the link's mutex.
    QByteArray StatusLocked() const
    {
        // The fields are read by position, so their order and widths are fixed. With eight ports
        // they add up to 1 + 16 + 8 + 4 + 16 + 16 = 61 bytes. It reads config and not cfg, since
        // other threads get here through StatusPayload.
        QByteArray p;
        p.append(char(logger.autoDetect ? 1 : 0));
        const QVector<SimCordaxSensor> plugged = Reported(config);
        for (int port = 0; port < Cordax::PortCount; ++port) {
            int word = Cordax::NoSensorWord;
            // The host's own port words count only once auto-detect is off and a first set-up has
            // arrived; until then the plugged sensors show. A counter (0x3000) with id 0x045 gives
            // the word 0x3045.
            if (!logger.autoDetect && logger.setup1Received)
                word = logger.portWords[port]; // the host placed the sensors
            else if (port < plugged.size())
                word = (plugged[port].dataKind & 0xF000) | (plugged[port].id & 0x0FFF);
            Put16(p, quint32(word));
        }
        p.append(char(logger.rateByte1));
        p.append(char(logger.rateByte2));
        Put16(p, quint32(logger.rateCount));
        p.append(char(0));
        Put16(p, quint32(logger.samples));
        p.append(char(logger.rateCode));
        p.append(QByteArray(4, '\0'));
        for (int port = 0; port < Cordax::PortCount; ++port)
            Put16(p, quint32(config.rawZero));
        p.append(char(logger.timingKind));
        p.append(char(logger.gateCount));
        p.append(char(logger.flagWidth));
        p.append(char(logger.gateDistance));
        Put16(p, quint32(logger.triggerLevel));
        p.append(char(logger.triggerByte));
        p.append(QByteArray(9, '\0'));
        return p;
    }

    QByteArray Status()
    {
        QMutexLocker lock(&link->Mutex());
        return StatusLocked();
    }

    // Only ends what is running: run requests still waiting in runRequestsDue stay queued and are
    // taken when due.
    void StopActivity()
    {
        stream.active = false;
        timing.active = false;
        link->SetStreaming(false);
    }

    // --- ISimLoggerModel

    int CutFrame(const QByteArray& input) override
    {
        // A positive result is the length of a whole frame, 0 asks for more bytes, and a negative
        // one is the number of bytes to discard. Three stray bytes before a sync byte give -3;
        // without a sync byte the whole buffer goes. The input must not be empty.
        if (quint8(input[0]) != Cordax::HostSync1) {
            const int next = input.indexOf(char(Cordax::HostSync1), 1);
            return next < 0 ? -input.size() : -next;
        }
        // A single sync byte may still become a frame, so it waits. If the second byte is wrong
        // only one byte is dropped, because that second byte may itself be the first sync of a
        // real frame.
        if (input.size() < 3)
            return input.size() == 2 && quint8(input[1]) != Cordax::HostSync2 ? -1 : 0;
        if (quint8(input[1]) != Cordax::HostSync2)
            return -1;
        const int length = Cordax::HostFrameLength(quint8(input[2]));
        if (length == 0)
            return -1; // not a request the logger knows: hunt on
        return input.size() < length ? 0 : length;
    }

    unsigned char OpOf(const QByteArray& frame) override { return frame.size() > 2 ? quint8(frame[2]) : 0; }

    // CutFrame hands over whole frames only, so the handlers read fixed offsets without checking
    // the size again.
    void OnFrame(const QByteArray& frame) override
    {
        TakeConfig();
        switch (quint8(frame[2])) {
        case Cordax::HostDetect:
            OnDetect();
            break;
        case Cordax::HostStatus:
            link->Send(LoggerFrame(Cordax::OpStatus, Status()));
            break;
        case Cordax::HostSetup1:
            OnSetup1(frame);
            break;
        case Cordax::HostSetup2:
            OnSetup2(frame);
            break;
        // The braces end the lock before the acknowledgement is sent.
        case Cordax::HostInputMode: {
            QMutexLocker lock(&link->Mutex());
            logger.autoDetect = frame[3] != 0;
        }
            link->Send(LoggerFrame(Cordax::OpInputModeAck));
            break;
        case Cordax::HostRun:
            // The due time is fixed on arrival, so a later change of the delay does not move
            // requests already waiting.
            if (cfg.runAckDelayMs > 0)
                runRequestsDue.append(link->Now() + cfg.runAckDelayMs);
            else
                TakeRunRequest();
            break;
        case Cordax::HostStop:
            StopActivity();
            link->Send(LoggerFrame(Cordax::OpStopAck));
            break;
        case Cordax::HostSnapshot:
            OnSnapshot();
            break;
        case Cordax::HostTimingRun:
            StopActivity();
            link->Send(LoggerFrame(Cordax::OpTimingRunAck));
            // A fresh Timing sets the passage count back to 0, and the clock starts after the
            // acknowledgement has been handed to the link. Any gate count other than 2 is run as
            // one gate.
            timing = Timing();
            timing.active = true;
            timing.gates = quint8(frame[3]) == 2 ? 2 : 1;
            timing.startMs = link->Now();
            break;
        // Relay requests get no reply. The byte is a mask: with 0x30 on, switching off 0x10 leaves
        // 0x20. Each request adds a history entry, even if the bits stay the same.
        case Cordax::HostRelayOn:
        case Cordax::HostRelayOff: {
            QMutexLocker lock(&link->Mutex());
            if (quint8(frame[2]) == Cordax::HostRelayOn)
                logger.relayBits |= quint8(frame[3]);
            else
                logger.relayBits &= ~int(quint8(frame[3]));
            logger.relayHistory.append(logger.relayBits);
            link->NotifyChanged();
            break;
        }
        case Cordax::HostGoodbye:
            StopActivity();
            break;
        default:
            break;
        }
    }

    // The time the next packet is due, or -1 without a run. It is worked out from the run's start
    // and not from the previous packet, so rounding does not add up: at 10 samples a second, one
    // per packet, packets fall due 100, 200 and 300 ms after the start. A stall holds back even
    // the fast mode.
    qint64 StreamDueMs() const
    {
        if (!stream.active)
            return -1;
        if (cfg.fast)
            return qMax(link->Now(), stream.stalledUntilMs);
        // A packet leaves once its last sample has been taken.
        qint64 last = stream.next + stream.samplesPerPacket;
        // The last packet may be short: with 100 samples at 8 per packet, the one starting at 96
        // is due after sample 100, not 104.
        if (stream.total > 0)
            last = qMin(last, stream.total);
        return qMax(stream.startMs + qint64(last * 1000.0 / stream.perSecond), stream.stalledUntilMs);
    }

    qint64 TimingDueMs() const
    {
        if (!timing.active)
            return -1;
        // An event is sent at the last edge of its passage.
        const qint64 last = timing.gates == 2 ? cfg.gateGapMs + cfg.blockMs : cfg.blockMs;
        return timing.startMs + timing.passage * cfg.passageMs + last;
    }

    qint64 NextDueMs() override
    {
        // The queue is in arrival order, so its head alone decides when the next request is taken.
        const qint64 request = runRequestsDue.isEmpty() ? -1 : runRequestsDue.first();
        return SimEarliestDue(request, SimEarliestDue(StreamDueMs(), TimingDueMs()));
    }

    void RunDue() override
    {
        TakeConfig();
        const qint64 now = link->Now();
        // Every request already due is taken, each stopping the run before it. After that at most
        // one data packet goes out per call; a run that is behind stays due and catches up over
        // further calls.
        while (!runRequestsDue.isEmpty() && runRequestsDue.first() <= now) {
            runRequestsDue.removeFirst();
            TakeRunRequest();
        }
        if (stream.active && StreamDueMs() <= now)
            StreamStep();
        if (link->IsOpen() && timing.active && TimingDueMs() <= now)
            TimingStep();
    }

    // Drops runs and waiting requests but leaves the logger state alone: the host's set-up, the
    // relay bits and the event counters outlive it.
    void Reset() override
    {
        runRequestsDue.clear();
        stream = Stream();
        timing = Timing();
        link->SetStreaming(false);
    }

    // The reference leads into config, so the caller has to hold the link's mutex while using it.
    SimLoggerSettings& Settings() override { return config; }

    // --- Requests

    // A run request: whatever ran stops, the request is acknowledged and the
    // run starts afresh.
    void TakeRunRequest()
    {
        // The acknowledgement goes out before StartRun, so the host sees it ahead of the run's
        // first packet. StartRun locks the mutex itself, so the lock here is taken only
        // afterwards; the count rises last, when a waiting thread can rely on the run having been
        // started.
        StopActivity();
        link->Send(LoggerFrame(Cordax::OpRunAck));
        StartRun();
        QMutexLocker lock(&link->Mutex());
        ++logger.runRequestsTaken;
        link->NotifyChanged();
    }

    void OnDetect()
    {
        QByteArray p;
        p.append(char(cfg.bootLoader ? 1 : 0));
        for (int v : cfg.versions)
            p.append(char(v));
        p.append(QByteArray(4, '\0'));
        Put16(p, quint32(cfg.upper));
        Put16(p, quint32(cfg.lower));
        p.append(QByteArray(16, '\0'));
        link->Send(LoggerFrame(Cordax::OpHandshake, p));
    }

    // The two sync bytes and the op take offsets 0 to 2, so the port words fill 4 to 19; port 3 is
    // at 10. The status is built after the lock scope ends and therefore echoes the values just
    // stored.
    void OnSetup1(const QByteArray& frame)
    {
        {
            QMutexLocker lock(&link->Mutex());
            logger.setup1Received = true;
            logger.autoDetect = frame[3] != 0;
            for (int port = 0; port < Cordax::PortCount; ++port)
                logger.portWords[port] = int(Get(frame, 4 + 2 * port, 2));
            logger.rateByte1 = quint8(frame[20]);
            logger.rateByte2 = quint8(frame[21]);
            logger.rateCount = int(Get(frame, 22, 2));
            logger.samplesPerPacket = quint8(frame[24]);
            logger.samples = int(Get(frame, 25, 2));
            logger.rateCode = quint8(frame[27]);
        }
        link->Send(LoggerFrame(Cordax::OpSetup1Ack, Status()));
    }

    void OnSetup2(const QByteArray& frame)
    {
        {
            QMutexLocker lock(&link->Mutex());
            logger.timingKind = quint8(frame[3]);
            logger.gateCount = quint8(frame[4]);
            logger.flagWidth = quint8(frame[5]);
            logger.gateDistance = quint8(frame[6]);
            logger.triggerLevel = int(Get(frame, 7, 2));
            // StartRun shifts the type out of the high half: 0x21 is type 2 on channel 1.
            logger.triggerByte = quint8(frame[9]);
        }
        link->Send(LoggerFrame(Cordax::OpSetup2Ack, Status()));
    }

    // perSecond: the rate the samples were taken at (0 for single samples).
    QByteArray Packet(quint32 first, int count, const QVector<int>& kinds, double perSecond) const
    {
        // After one zero byte the fields follow sample by sample, and within a sample sensor by
        // sensor. Two analog sensors and two samples fill 1 + 2 * 2 * 2 = 9 bytes.
        QByteArray p(1, '\0');
        for (int k = 0; k < count; ++k) {
            for (int j = 0; j < kinds.size(); ++j) {
                const quint32 sample = first + quint32(k);
                // A value source, if set, replaces the signal for every sensor.
                const quint32 value = cfg.values ? cfg.values(j, sample)
                                                 : cfg.signal.Value(ShapeOfKind(kinds[j]), j, sample, perSecond);
                if (CordaxFieldWidth(kinds[j]) == 4)
                    Put32(p, value);
                else if (CordaxFieldWidth(kinds[j]) == 2)
                    Put16(p, value & 0x0FFF);
            }
        }
        // Cutting first keeps the padding size from going negative. The padding gives each packet
        // the same length, however few samples it holds.
        p = p.left(PacketPayload);
        p.append(QByteArray(PacketPayload - p.size(), '\0'));
        return LoggerFrame(Cordax::OpDataPacket, p);
    }

    // The order here is the packet's field order, and so the sensor index a value source is given.
    QVector<int> PacketKinds() const
    {
        QVector<int> kinds;
        for (const SimCordaxSensor& s : Reported(cfg))
            kinds.append(s.dataKind);
        return kinds;
    }

    void OnSnapshot()
    {
        link->Send(LoggerFrame(Cordax::OpSnapshotAck, QByteArray(Cordax::SnapshotAckPayloadLength, '\0')));
        link->SendData(Packet(snapshotSample++, 1, PacketKinds(), 0.0));
    }

    void StartRun()
    {
        SimCordaxLoggerState state;
        {
            QMutexLocker lock(&link->Mutex());
            // Works on a copy so that the lock is not held while the run is planned.
            state = logger;
        }
        // Manual sampling: each snapshot request takes the run's next sample.
        if (state.rateCode == 0)
            return;
        Stream run;
        run.kinds = PacketKinds();
        int sampleBytes = 0;
        for (int kind : run.kinds)
            sampleBytes += CordaxFieldWidth(kind);
        run.samplesPerPacket = 1;
        // samplesPerPacket counts only at the maximum rate; at other rates each sample travels
        // alone.
        if (state.rateCode == CCordaxProtocolTables::MaximumLoggerRateCode)
            run.samplesPerPacket = qMax(1, state.samplesPerPacket);
        // The check avoids a division by zero when no sensor is reported. The 1 taken off is the
        // packet's leading byte; whole samples only are packed, so with 8 bytes per sample the
        // limit is the rest divided by 8, rounded down.
        if (sampleBytes > 0)
            run.samplesPerPacket = qBound(1, run.samplesPerPacket, (PacketPayload - 1) / sampleBytes);
        const CCordaxProtocolTables tables;
        const int ui = CCordaxProtocolTables::GetUiRateCode(state.rateCode);
        const double seconds = tables.GetLoggertExperimentInterval(short(ui), short(qMax(1, run.kinds.size()))).seconds;
        // The rate must stay above zero because StreamDueMs divides by it; an interval that is not
        // positive falls back to one sample a second.
        run.perSecond = seconds > 0.0 ? 1.0 / seconds : 1.0;
        // A trigger is judged by the host on the streamed samples, so the logger
        // streams until it is stopped; so it does for the continuous count.
        const int triggerType = state.triggerByte >> 4;
        const bool continuous = state.samples == 0 || state.samples == Cordax::ContinuousSamples || triggerType == 1
            || triggerType == 2 || triggerType == 3;
        run.total = continuous ? 0 : state.samples;
        run.startMs = link->Now();
        run.active = true;
        // Replacing the whole struct starts the packet numbers again, so faults given by packet
        // number apply to each run anew.
        stream = run;
        link->SetStreaming(true);
    }

    void StreamStep()
    {
        // Ten samples at 4 per packet go out as 4, 4 and 2.
        qint64 count = stream.samplesPerPacket;
        if (stream.total > 0)
            count = qMin<qint64>(count, stream.total - stream.next);
        // Numbers start at 1, so a fault set for packet 0 never strikes.
        const int number = ++stream.packetNumber;
        const QByteArray packet = Packet(quint32(stream.next), int(count), stream.kinds, stream.perSecond);
        // Three header bytes and half the payload are sent. A dropped or cut packet still uses up
        // its samples, so the host sees a gap and not a repeat.
        if (number == cfg.corruptPacket)
            link->SendData(packet.left(3 + PacketPayload / 2));
        else if (number != cfg.dropPacket)
            link->SendData(CSimLink::CutShort(cfg, number, packet));
        stream.next += count;
        if (stream.total > 0 && stream.next >= stream.total) {
            stream.active = false;
            link->SetStreaming(false);
        }
        // These faults come after the send, so packet n itself is dealt with before the link
        // vanishes, stalls or falls silent.
        if (cfg.disconnectAfter > 0 && number == cfg.disconnectAfter)
            link->VanishWhenDrained(); // the packets sent before the unplugging reach the host
        if (cfg.stallAfter > 0 && number == cfg.stallAfter)
            stream.stalledUntilMs = link->Now() + cfg.stallMs;
        if (cfg.silentAfter > 0 && number == cfg.silentAfter)
            link->GoSilent(); // still connected, answering nothing
    }

    void TimingStep()
    {
        const qint64 base = timing.passage * cfg.passageMs;
        QByteArray p;
        // Edge times count from the start of the timing run. Passage 2 at 1000 ms spacing with a
        // 20 ms block sends 48,000,000 and 48,480,000; a second gate 100 ms on adds 50,400,000 and
        // 50,880,000. The 32-bit field wraps after about 179 seconds.
        Put32(p, quint32(base * TicksPerMs));
        Put32(p, quint32((base + cfg.blockMs) * TicksPerMs));
        if (timing.gates == 2) {
            Put32(p, quint32((base + cfg.gateGapMs) * TicksPerMs));
            Put32(p, quint32((base + cfg.gateGapMs + cfg.blockMs) * TicksPerMs));
        }
        link->Send(LoggerFrame(Cordax::OpTimingData, p));
        ++timing.passage;
        QMutexLocker lock(&link->Mutex());
        ++logger.timingEvents;
        link->NotifyChanged();
    }
};

// The model is handed over in the body because it is a member, created only after the CSimLink
// base.
CCordaxSimulator::CCordaxSimulator()
    : CSimLink(19200)
    , m_model(new Model(this))
{
    SetModel(m_model.get());
}

CCordaxSimulator::~CCordaxSimulator()
{
    // Members are destroyed before the base class, so the link is closed here, while the model it
    // uses still exists.
    Close();
}

// The status shows new sensors at once, but a run in progress keeps the sensor kinds it started
// with.
void CCordaxSimulator::SetSensors(const QVector<SimCordaxSensor>& sensors)
{
    QMutexLocker lock(&Mutex());
    m_model->config.sensors = sensors;
}

QVector<SimCordaxSensor> CCordaxSimulator::Sensors() const
{
    QMutexLocker lock(&Mutex());
    return m_model->config.sensors;
}

void CCordaxSimulator::SetReferenceReadings(int upper, int lower)
{
    QMutexLocker lock(&Mutex());
    m_model->config.upper = upper;
    m_model->config.lower = lower;
}

void CCordaxSimulator::SetVersions(int firmwareMajor, int firmwareMinor, int hardwareMajor, int hardwareMinor)
{
    QMutexLocker lock(&Mutex());
    m_model->config.versions[0] = firmwareMajor;
    m_model->config.versions[1] = firmwareMinor;
    m_model->config.versions[2] = hardwareMajor;
    m_model->config.versions[3] = hardwareMinor;
}

void CCordaxSimulator::SetRawZero(int raw)
{
    QMutexLocker lock(&Mutex());
    m_model->config.rawZero = raw;
}

void CCordaxSimulator::SetRunAckDelay(int ms)
{
    QMutexLocker lock(&Mutex());
    m_model->config.runAckDelayMs = qMax(0, ms);
}

// The source is called on the link thread without the mutex, so whatever it captures must stay
// valid and bear use from that thread. An empty function brings back the seeded signal.
void CCordaxSimulator::SetValueSource(ValueSource source)
{
    QMutexLocker lock(&Mutex());
    m_model->config.values = std::move(source);
}

void CCordaxSimulator::SetSeed(quint32 seed)
{
    QMutexLocker lock(&Mutex());
    m_model->config.signal = CSimSignal(seed);
}

int CCordaxSimulator::SentTimingEventCount() const
{
    QMutexLocker lock(&Mutex());
    return m_model->logger.timingEvents;
}

bool CCordaxSimulator::WaitForTimingEvents(int count, int timeoutMs) const
{
    // The condition reads the count without locking, so it relies on WaitUntil holding the mutex
    // while it is tested. TimingStep notifies after each event.
    return WaitUntil([this, count] { return m_model->logger.timingEvents >= count; }, timeoutMs);
}

int CCordaxSimulator::TakenRunRequests() const
{
    QMutexLocker lock(&Mutex());
    return m_model->logger.runRequestsTaken;
}

int CCordaxSimulator::RelayBits() const
{
    QMutexLocker lock(&Mutex());
    return m_model->logger.relayBits;
}

QVector<int> CCordaxSimulator::RelayHistory() const
{
    QMutexLocker lock(&Mutex());
    return m_model->logger.relayHistory;
}

bool CCordaxSimulator::AutoDetectMode() const
{
    QMutexLocker lock(&Mutex());
    return m_model->logger.autoDetect;
}

QByteArray CCordaxSimulator::StatusPayload() const
{
    QMutexLocker lock(&Mutex());
    // The lock is already held here, hence StatusLocked and not Status.
    return m_model->StatusLocked();
}
