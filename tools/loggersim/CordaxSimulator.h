#pragma once

// A USB sensor-link logger on the far side of a pseudo-terminal: it answers the
// host's requests as the logger does (detect with its handshake, status, the
// two set-up requests with a status echoing what the host set, input mode, run
// with one data packet per sample, or several per packet at the maximum rate,
// stop, snapshot and manual samples, photogate timing runs, the relay output,
// goodbye), and can be told to misbehave. Tests use it in-process;
// velmo-loggersim --family sensorlink wraps it for people. The link, its faults
// and its frame log are CSimLink's.

#include "tools/loggersim/SimLink.h"
#include "tools/loggersim/SimSignal.h"

#include <QVector>

#include <functional>
#include <memory>

class CCordaxCatalogue;

// One sensor plugged into the simulated logger.
struct SimCordaxSensor {
    int port = 0; // 0..7; the logger reports the sensors from port 0 up to the first empty port
    int slot = 0; // catalogue slot it was chosen by (for reports only)
    int id = 0; // 12-bit sensor-link id
    int dataKind = 0x1000; // 0x1000 analog (2 bytes), 0x2000 timer, 0x3000 counter, 0x4000 distance (4 bytes)
};

// The sensor a catalogue slot describes: its id is the middle of the slot's
// identification window.
SimCordaxSensor SimCordaxSensorFromCatalogue(const CCordaxCatalogue& catalogue, int port, int slot);

class CCordaxSimulator : public CSimLink
{
public:
    // The raw field value of sensor `sensor` (its place in the packet) at sample
    // `sample`; analog sensors send the low 12 bits.
    using ValueSource = std::function<quint32(int sensor, quint32 sample)>;

    CCordaxSimulator();
    ~CCordaxSimulator() override;

    // --- What the logger is, besides what CSimLink sets (any time; used from the
    // next request on)
    void SetSensors(const QVector<SimCordaxSensor>& sensors);
    QVector<SimCordaxSensor> Sensors() const;
    // The handshake's readings of the upper and lower analog references (the
    // default 4095 and 2047 make the host's calibration the identity).
    void SetReferenceReadings(int upper, int lower);
    void SetVersions(int firmwareMajor, int firmwareMinor, int hardwareMajor, int hardwareMinor);
    // The raw zero reading the status reports for every port.
    void SetRawZero(int raw);
    // The readings of every sensor; without a source (the default) each sends a
    // smooth wave with a little noise in its own range (SimSignal.h), the same
    // for the same seed. SimCountingSensorLink gives exact values.
    void SetValueSource(ValueSource source);
    void SetSeed(quint32 seed);

    // --- Faults are the link's; CorruptPacket(n) cuts data packet n of each run
    // to half its payload, so the host's framing has to find its way back.
    // A slow logger: each run request is taken (acknowledged, its run started)
    // ms after it arrived, one after the other; 0 (the default) at once.
    void SetRunAckDelay(int ms);
    // Run requests taken so far (acknowledged, their runs started).
    int TakenRunRequests() const;

    // --- Observing (besides the link's frame log, packet count and streaming)
    // Timing data packets sent.
    int SentTimingEventCount() const;
    bool WaitForTimingEvents(int count, int timeoutMs) const;
    // The relay outputs switched on (bits 0x10..0x80), and every change in order.
    int RelayBits() const;
    QVector<int> RelayHistory() const;
    bool AutoDetectMode() const;
    // The status payload the logger would send now (61 bytes).
    QByteArray StatusPayload() const;

private:
    class Model;
    std::unique_ptr<Model> m_model;
};
