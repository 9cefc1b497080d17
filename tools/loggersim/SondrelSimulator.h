#pragma once

// A wireless/USB logger on the far side of a pseudo-terminal: it answers the
// host's requests as the logger does (hello, status, run with streamed data
// packets, stop, snapshot, keep-alive, download of stored runs, timing runs,
// set range, write sensor id, LEDs, goodbye, calibration), sends the logger's
// unsolicited reports on request, and can be told to misbehave. Tests use it
// in-process; velmo-loggersim wraps it for people.
//
// Its rules: it sends nothing before the host's first request; it keeps the
// pseudo-terminal open while the host closes and reopens the port; it writes
// each reply with one write.

#include <QByteArray>
#include <QElapsedTimer>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QVector>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class CSondrelCatalogue;

// One sensor plugged into the simulated logger.
struct SimSensor {
    int port = 0;
    int slot = 0; // catalogue slot it was chosen by (for reports only)
    int sensorId = 0; // 16-bit id in status replies; above 255 a combined sensor
    int measurementCount = 1; // values a combined sensor can deliver
    int valueWidth = 2; // bytes per value in data packets (2 or 4)
    unsigned char range = 0; // range byte of status replies
    unsigned char gainByte = 0x64; // 1.00
    unsigned char offsetByte = 0; // 0
};

// The sensor a catalogue slot describes, as a logger reports it. range replaces
// the range selector bits of a combined sensor's id when not negative.
SimSensor SimSensorFromCatalogue(const CSondrelCatalogue& catalogue, int port, int slot, int range = -1);

// One channel of a run recorded inside the logger.
struct SimStoredChannel {
    int sensorId = 0; // as the download reply reports it
    int valueWidth = 2;
    unsigned char gainByte = 0x64;
    unsigned char offsetByte = 0;
};

struct SimStoredRun {
    unsigned char rateUnit = 0; // 0 per second, 1 per minute, 2 per hour
    int rateCount = 10;
    int samples = 0;
    QVector<SimStoredChannel> channels;
};

// A run of every measurement of these sensors, stored at 10 per second, as the
// logger names its channels in a download: a combined sensor's measurement l as
// its type's id with l in bits 2..3 and the sensor's range in bits 0..1.
SimStoredRun SimStoredRunOf(const QVector<SimSensor>& sensors, int samples);

// One frame the host sent, with when it arrived.
struct SimFrameRecord {
    qint64 elapsedMs = 0; // since the simulator opened
    qint64 wallClockMs = 0; // milliseconds since the epoch
    unsigned char op = 0;
    QByteArray bytes; // the whole frame, sync bytes included
};

class CSondrelSimulator
{
public:
    // The value of channel `channel` (its place in the packet) at sampling instant `sample`.
    using ValueSource = std::function<quint32(int channel, quint32 sample)>;

    CSondrelSimulator();
    ~CSondrelSimulator();
    CSondrelSimulator(const CSondrelSimulator&) = delete;
    CSondrelSimulator& operator=(const CSondrelSimulator&) = delete;

    // --- What the logger is (any time; used from the next request on)
    void SetSensors(const QVector<SimSensor>& sensors);
    QVector<SimSensor> Sensors() const;
    void SetSerialNumber(qint32 serial);
    // Information bytes 1..6 of the hello reply; 5 and 6 of 2 and 0 make a low-rate model.
    void SetHelloInfo(const QByteArray& sixBytes);
    void SetBootLoaderMode(bool on);
    void SetBattery(int level);
    // The rate and number of samples the status reply reports until the next run request.
    void SetStoredRate(unsigned char unit, int count, int samples);
    void AddStoredRun(const SimStoredRun& run);
    int StoredRunCount() const;
    // Send packets back to back instead of at the run's rate.
    void SetFastStreaming(bool on);
    void SetValueSource(ValueSource source);
    // Timing runs: a passage every passageMs; each gate stays blocked blockMs;
    // the second gate is reached gateGapMs after the first.
    void SetTimingPattern(int passageMs, int blockMs, int gateGapMs);

    // --- Faults
    // Requests with this operation code get no answer and are not acted on.
    void SetNoAck(unsigned char op, bool on = true);
    // Reads and logs requests but sends nothing at all.
    void SetSilent(bool on);
    // Bytes written (in a write of their own) before every reply and packet.
    void SetGarbageBeforeReplies(const QByteArray& garbage);
    // Data packet number n (from 1) of each run is not sent.
    void DropPacket(int number);
    // Data packet number n (from 1) of each run announces an absurd number of
    // sampling instants (0x7FFF) in its header.
    void CorruptPacket(int number);
    // The pseudo-terminal is closed after n data packets of a run.
    void DisconnectAfterPackets(int number);

    // --- The link
    // Creates the pseudo-terminal, makes linkPath (when given) a symbolic link to
    // it and starts answering. An existing symbolic link of that name is
    // replaced; any other file of that name makes the call fail.
    bool Open(const QString& linkPath = QString());
    // Stops answering, closes the pseudo-terminal and removes the link.
    void Close();
    bool IsOpen() const;
    QString SlavePath() const;
    QString LinkPath() const;
    // What the host should open: the link when there is one, else the terminal.
    QString PortPath() const;
    QString LastError() const;
    // Fault: the logger vanishes now, as if unplugged.
    void Disconnect();

    // --- Unsolicited reports (false, and nothing sent, before the host's first request)
    bool SendExperimentEnded();
    bool SendButton(bool pressed = true);
    bool SendShutdown();
    // Raw bytes, for hostile or malformed frames.
    bool InjectBytes(const QByteArray& bytes);

    // --- Observing
    QVector<SimFrameRecord> ReceivedFrames() const;
    int CountFrames(unsigned char op) const;
    // Waits until `count` frames with this operation code have arrived in total.
    bool WaitForFrames(unsigned char op, int count, int timeoutMs) const;
    void ClearFrameLog();
    // Called on the simulator's thread for every frame the host sends.
    void SetFrameObserver(std::function<void(const SimFrameRecord&)> observer);
    // Data packets sent (run, manual sample, snapshot and download packets).
    int SentPacketCount() const;
    bool WaitForSentPackets(int count, int timeoutMs) const;
    bool IsStreaming() const;
    QByteArray LastLedRequest() const; // the 25 bytes after the operation code
    int WrittenSensorId(int port) const; // -1 when none was written

private:
    struct State;
    void Loop();
    void Wake();

    std::unique_ptr<State> d;
    std::thread m_thread;
};
