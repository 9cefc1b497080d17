// Random bytes from a USB sensor-link "logger" (a broken or hostile device):
// through the receive ring and the reply reader into the handler, in pieces,
// with the handler in any of the states the program puts it in.
//
// Input: byte 0 chooses the situation (bits 0..1: idle, sampling run, run
// waiting for its first packet, timing run; bit 2: a snapshot is pending;
// bit 3: the logger is in auto-detect mode; bits 4..7: the command the
// transmit thread is sending); byte 1 the run's active inputs (bits 0..5) and
// the firmware step (bits 6..7); byte 2 the size of the reads; byte 3 the
// first set-up list position; the rest is what the logger sends.

#include "loggers/CordaxTestCatalogue.h"
#include "loggers/TestLoggerHost.h"
#include "loggers/cordax/CordaxProtocolHandler.h"

#include <QFileInfo>

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

// Checks what the handler hands on: every count and index the program's data
// store and windows rely on.
class CheckingHost : public TestLoggerHost
{
public:
    void ConvertAndStore(ILogger*, const double* values, int samples, int count, const unsigned char* positions,
        bool) override
    {
        if (!values || samples <= 0 || samples > 64 || count < 0 || count > 32)
            __builtin_trap();
        for (int i = 0; i < samples * count; ++i)
            if (!std::isfinite(values[i]))
                __builtin_trap();
        for (int i = 0; positions && i < count; ++i)
            if (positions[i] >= 32)
                __builtin_trap();
    }
    void StoreSnapshotReading(int position, int slot, double reading) override
    {
        if (position < 0 || position >= 32 || !CCordaxCatalogue::IsValidSlot(slot) || !std::isfinite(reading))
            __builtin_trap();
    }
    double CalculateTimingValue(unsigned char, double a, double b, double c, double d, double e, ILogger*) override
    {
        for (double v : {a, b, c, d, e})
            if (!std::isfinite(v))
                __builtin_trap();
        return a;
    }
    bool AppendTimingValue(double, double y) override { return std::isfinite(y); }
};

struct Fixture {
    CheckingHost host;
    CCordaxProtocolHandler* handler = new CCordaxProtocolHandler(host);

    Fixture()
    {
        // The protocol's diagnostics would only slow the search down.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        handler->InitializeRateInfoArray();
        handler->SetCatalogue(CordaxTest::Catalogue());
    }
};

// The commands the transmit thread may be sending while replies come in.
const uint8_t Commands[16] = {CMD_STATUS, CMD_RUN, CMD_STOP, CMD_SNAPSHOT, CMD_MANUAL_SAMPLE, CMD_SETUP_PART1,
    CMD_SETUP_PART2, CMD_SET_AUTO_DETECT, CMD_TIMING_RUN, CMD_UPLOAD_FIRMWARE, CMD_GOODBYE, CMD_HELLO, CMD_SETUP,
    CMD_STATUS, CMD_RUN, CMD_SNAPSHOT};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // A handshake saves the settings, which syncs them to disk; in memory the
    // search runs many times faster.
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        qputenv("TMPDIR", "/dev/shm");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Fixture* f = new Fixture; // one handler for the whole run, as the program keeps one
    if (size < 4)
        return 0;
    const unsigned char* bytes = data + 4;
    const int length = int(size - 4);

    CCordaxProtocolHandler& h = *f->handler;
    h.ClearCyclicCBuffer();
    h.ResetReceiveState();
    h.ResetCmdRecivedEvent();
    const int situation = data[0] & 3;
    h.m_Running = situation == 1 || situation == 2;
    h.m_RunCommandSent = h.m_Running.load();
    h.m_ExperimentType = situation == 3 ? CCordaxProtocolHandler::TimingExperiment
                                        : CCordaxProtocolHandler::SamplingExperiment;
    h.m_RunStartMarker = situation == 2 ? -1 : 0;
    h.m_SnapshotPending = (data[0] & 4) != 0;
    h.m_AutoDetectMode = (data[0] & 8) != 0;
    h.m_StatusSeen = true;
    h.m_ReceivedCount = 0;
    // Each stop request pauses 100 ms before it is written to the (closed) port;
    // counted as sent already, they would only slow the search down.
    h.m_StopRequestCount = CCordaxProtocolHandler::MaxStopRequests;
    h.m_ActiveCount = data[1] & 0x3F;
    for (int j = 0; j < 32; ++j)
        h.m_ActiveIndex[j] = static_cast<unsigned char>((data[3] + j) % 32);

    CommandParametersStruct current;
    current.command = Commands[data[0] >> 4];
    current.firmwareStep = static_cast<uint8_t>(data[1] >> 6);

    const int chunk = 1 + data[2];
    for (int at = 0; at < length; at += chunk) {
        const int n = length - at < chunk ? length - at : chunk;
        h.WriteCycliceBuffer(n, bytes + at);
        h.ProcessReceivedBytes(current);
    }
    h.WaitforCmdRecivedEvent(0);
    // What a status reports is bounded by the logger's ports whatever it says.
    if (h.m_NumberOfSensors < 0 || h.m_NumberOfSensors > Cordax::PortCount)
        __builtin_trap();
    return 0;
}
