#pragma once

// A wireless/USB logger on the far side of a pseudo-terminal: it answers the
// host's requests as the logger does (hello, status, run with streamed data
// packets, stop, snapshot, keep-alive, download of stored runs, timing runs,
// set range, write sensor id, LEDs, goodbye, calibration), sends the logger's
// unsolicited reports on request, and can be told to misbehave. Tests use it
// in-process; velmo-loggersim wraps it for people.
//
// The link, its faults and its frame log are CSimLink's.

#include "tools/loggersim/SimLink.h"
#include "tools/loggersim/SimSignal.h"

#include <QByteArray>
#include <QVector>

#include <functional>
#include <memory>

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
    SimSignalShape shape; // its readings, unless a value source is set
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
    SimSignalShape shape;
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

class CSondrelSimulator : public CSimLink
{
public:
    // The value of channel `channel` (its place in the packet) at sampling instant `sample`.
    using ValueSource = std::function<quint32(int channel, quint32 sample)>;

    CSondrelSimulator();
    ~CSondrelSimulator() override;

    // --- What the logger is, besides what CSimLink sets (any time; used from the
    // next request on)
    void SetSensors(const QVector<SimSensor>& sensors);
    QVector<SimSensor> Sensors() const;
    void SetSerialNumber(qint32 serial);
    // Information bytes 1..6 of the hello reply; 5 and 6 of 2 and 0 make a low-rate model.
    void SetHelloInfo(const QByteArray& sixBytes);
    void SetBattery(int level);
    // The rate and number of samples the status reply reports until the next run request.
    void SetStoredRate(unsigned char unit, int count, int samples);
    void AddStoredRun(const SimStoredRun& run);
    int StoredRunCount() const;
    // The readings of every channel; without a source (the default) each sensor
    // sends a smooth wave with a little noise in its own range (SimSignal.h),
    // the same for the same seed. SimCountingWireless gives exact values.
    void SetValueSource(ValueSource source);
    void SetSeed(quint32 seed);

    // --- Faults are the link's; CorruptPacket(n) makes data packet n of each run
    // announce an absurd number of sampling instants (0x7FFF) in its header. A
    // download's packets are numbered like a run's, from 1: DropPacket leaves
    // its packet n out too.
    // The logger gives up data packet n (from 1) of each run and download after
    // its first `bytes` bytes, sync bytes included, as a logger does with a frame
    // it cannot finish writing: the rest of that frame is never sent, and the
    // next frame follows. 0 for none.
    void CutPacket(int number, int bytes);
    // Data packet n (from 1) of each run and download goes out twice, back to
    // back, with the same sample counter, as from a logger that sends again a
    // frame it believes lost. 0 for none.
    void SendPacketTwice(int number);
    // The last data packet of each run and download goes out full size, as
    // some loggers send it: the instants past the run's end are padding (the
    // readings the logger would have taken next).
    void PadLastPacket(bool on);
    // DisconnectAfterPackets(n) acts on downloads too: the logger vanishes
    // after data packet n of a download.
    // A status reply goes out right after data packet n (from 1) of each
    // download, as from a logger asked for its status while it sends a stored
    // run. 0 for none.
    void StatusReplyInDownload(int packet);
    // The download reply, as loggers send it: its length counting one byte more
    // than its fields with a zero byte there (Padded), counting its fields only
    // (Unpadded), or announcing more sensor records than a logger has (Unreadable).
    enum class DownloadReply { Padded, Unpadded, Unreadable };
    void SetDownloadReply(DownloadReply form);
    // A logger slow to gather its stored run: each download request is
    // answered (its reply and all its packets sent) ms after it arrived, one
    // after the other; 0 (the default) at once.
    void SetDownloadDelay(int ms);

    // --- Unsolicited reports (false, and nothing sent, before the host's first request)
    bool SendExperimentEnded();
    bool SendButton(bool pressed = true);
    bool SendShutdown();

    // --- Observing (besides the link's frame log, packet count and streaming)
    QByteArray LastLedRequest() const; // the 25 bytes after the operation code
    int WrittenSensorId(int port) const; // -1 when none was written
    // Sampling instants sent in the data packets of live runs since the simulator
    // was made (a dropped or cut packet's instants are not counted).
    qint64 SentInstantCount() const;

private:
    class Model;
    std::unique_ptr<Model> m_model;
};
