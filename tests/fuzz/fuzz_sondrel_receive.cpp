// Random bytes from a "logger": through the wireless receive state machine, in
// pieces, with random run channel sets; and straight into every reply parser.
//
// Input: byte 0 chooses the path (bit 7: parsers, else the state machine) and
// the situation (bits 0..1: live run, snapshot, download, no run); byte 1 the
// run's channel count; byte 2 the first run position; byte 3 the size of the
// reads; the rest is what the logger sends.

#include "core/PradovalSignals.h"
#include "core/SetupInfo.h"
#include "loggers/SondrelRecorder.h"
#include "loggers/SondrelTestCatalogue.h"
#include "loggers/sondrel/SondrelReplies.h"

#include <cstddef>
#include <cstdint>

namespace {

struct Fixture {
    SondrelRecorder recorder;
    CSondrelProtocolHandler* handler = new CSondrelProtocolHandler(recorder, recorder);
    CSondrelCatalogue catalogue = SondrelTestCatalogue();

    Fixture()
    {
        // The protocol's diagnostics would only slow the search down.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        handler->SetCatalogue(catalogue);
        handler->SetReplyHandler(&recorder);
    }
};

void Parsers(const CSondrelCatalogue& catalogue, const unsigned char* p, int n)
{
    SondrelHelloReply hello;
    ParseHelloReply(p, n, hello);
    SondrelStatusReply status;
    ParseStatusReply(p, n, false, 0, catalogue, status);
    ParseStatusReply(p, n, true, 16, catalogue, status);
    SondrelDownloadReply download;
    ParseDownloadReply(p, n, catalogue, download);
    SondrelPacketHeader header;
    ParseDataPacketHeader(p, n, header);
    SondrelTimingEvent event;
    ParseTimingEvent(p, n, event);
    unsigned char battery = 0;
    ParseKeepAliveReply(p, n, battery);
    bool flag = false;
    ParseButtonReport(p, n, flag);
    ParseLeaveBootloaderReply(p, n, flag);
    quint16 value = 0;
    ParseBootLoaderInfoPacketReply(p, n, value);
    for (const SondrelSensorEntry& entry : status.entries)
        if (!CSondrelCatalogue::IsValidSlot(entry.slot))
            __builtin_trap();
    for (const SondrelSensorEntry& entry : download.entries)
        if (!CSondrelCatalogue::IsValidSlot(entry.slot))
            __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Fixture* f = new Fixture; // one 2.25 MB handler for the whole run
    if (size < 4)
        return 0;
    const unsigned char* bytes = data + 4;
    const int length = int(size - 4);
    if (data[0] & 0x80) {
        Parsers(f->catalogue, bytes, length);
        return 0;
    }

    CSondrelProtocolHandler& h = *f->handler;
    h.ClearCyclicCBuffer();
    h.ResetReceiveState();
    h.ResetLoggerInfo();
    f->recorder.Clear();
    f->recorder.SetEntries({});
    const int situation = data[0] & 3;
    f->recorder.AwaitSnapshot(situation == 1);
    f->recorder.AwaitDownload(situation == 2, data[1] % 40);
    unsigned char positions[32];
    for (int j = 0; j < 32; ++j)
        positions[j] = static_cast<unsigned char>((data[2] + j) % 40);
    f->recorder.SetRunChannels(positions, situation == 3 ? 0 : data[1] % 40);
    h.ResetCmdRecivedEvent(data[1]);

    const int chunk = 1 + data[3];
    for (int at = 0; at < length; at += chunk) {
        const int n = length - at < chunk ? length - at : chunk;
        h.WriteCycliceBuffer(n, bytes + at);
        h.ProcessReceivedBytes();
    }
    h.WaitforCmdRecivedEvent(0);
    // The machine always ends waiting for no more than the ring can hand out.
    if (h.ReceiveThreshold() < 0 || h.ReceiveThreshold() >= CCyclicBuffer::ReadOutSize)
        __builtin_trap();
    const int entries = f->recorder.Entries().size();
    if (entries < 0 || entries > Sondrel::MaxSensorEntries)
        __builtin_trap();
    return 0;
}
