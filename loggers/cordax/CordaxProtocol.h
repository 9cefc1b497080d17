#pragma once

// The frame layer of the USB sensor-link logger family: every request it sends
// and the two reply parsers, over the family's serial link and receive ring.
// The bytes themselves are built and parsed by the pure functions of
// CordaxFrames.h; this class gathers their inputs from the set-up model and
// keeps what its requests and parsers need of the logger's answers: the
// handshake's calibration and versions, the input mode and the timing set-up.
// What a reply means for a run is the run tracker's, which takes the records.

#include "loggers/CyclicBuffer.h"
#include "loggers/LoggerPorts.h"
#include "loggers/SerialPort.h"
#include "loggers/cordax/CordaxCatalogue.h"
#include "loggers/cordax/CordaxFrames.h"
#include "loggers/cordax/CordaxProtocolTables.h"
#include "loggers/cordax/CordaxReplyHandler.h"
#include "loggers/cordax/CordaxTimings.h"

#include <atomic>

class CCordaxProtocol : public CCordaxProtocolTables,
                        public CCyclicBuffer,
                        public CSerialPort,
                        public ICordaxRunRequests
{
public:
    // Line speed of the sensor-link family.
    static constexpr int BaudRate = 19200;
    // The services outlive the protocol.
    explicit CCordaxProtocol(ILoggerServices& services);
    ~CCordaxProtocol() override;

    // The catalogue facts the requests and the status read; the owner sets them
    // once the sensor catalogue is loaded.
    void SetCatalogue(const CCordaxCatalogue& catalogue) { m_Catalogue = catalogue; }
    const CCordaxCatalogue& Catalogue() const { return m_Catalogue; }

    void SetStopDelay(int ms) { m_StopDelayMs = ms; }

    // --- Requests (a closed port sends nothing)
    void StopReq() override;
    void RunReq();
    void SnapshotReq();
    void StatusReq();
    void GoodbyeReq();
    void DetectStringReq();
    void AutoDetectReq(bool on);
    void TimingRunReq();
    void TurnOnControlRelayReq(unsigned char channel) override;
    void TurnOffControlRelayReq(unsigned char channel) override;
    // The set-up requests; the second also becomes the logger's timing set-up.
    void Setup1Req(CommandParametersStruct record);
    void Setup2Req(CommandParametersStruct record);

    // --- Reply parsers
    // The 28-byte handshake record. A record whose two reference readings are
    // equal is refused: nothing changes and false is returned.
    bool HandShakeRes(const unsigned char* record, int length, CordaxHandshake& handshake);
    // The 61-byte status payload; false, changing nothing, for a short one.
    bool StatusRes(const unsigned char* payload, int length, CordaxStatus& status);

    // The set-up as the requests read it (empty without a set-up model).
    CordaxRequestSetup CurrentRequestSetup() const;

    // --- What the logger told of itself (any thread)
    double FirmwareVersion() const { return m_FirmwareVersion; }
    double HardwareVersion() const { return m_HardwareVersion; }
    // The analog calibration of the last handshake: value = reading x gain + offset.
    double AdcGain() const { return m_AdcGain; }
    double AdcOffset() const { return m_AdcOffset; }
    // Whether the logger identifies its sensors by itself.
    bool AutoDetectMode() const { return m_AutoDetectMode; }
    void SetAutoDetectMode(bool on) { m_AutoDetectMode = on; }
    // The logger's photogate timing set-up: the last one sent or reported.
    unsigned char TimingKind() const { return m_TimingKind; }
    int GateCount() const { return m_GateCount; }
    unsigned char FlagWidth() const { return m_FlagWidth; }
    unsigned char GateDistance() const { return m_GateDistance; }

protected:
    void Send(const QByteArray& frame);
    void Send(const unsigned char (&frame)[4]);

    ILoggerServices& m_services;

private:
    CCordaxCatalogue m_Catalogue;
    // Written on the process-data thread (the timing set-up also on the
    // transmit thread), read by the others as momentary readings.
    std::atomic<bool> m_AutoDetectMode {false};
    std::atomic<unsigned char> m_TimingKind {0};
    std::atomic<int> m_GateCount {0};
    std::atomic<unsigned char> m_FlagWidth {0};
    std::atomic<unsigned char> m_GateDistance {0};
    std::atomic<double> m_FirmwareVersion {0.0};
    std::atomic<double> m_HardwareVersion {0.0};
    std::atomic<double> m_AdcGain {0.0};
    std::atomic<double> m_AdcOffset {0.0};
    // The stop request waits this long before it is written, in ms, unless
    // the owner says otherwise.
    std::atomic<int> m_StopDelayMs {CordaxTimings().stopDelayMs};
};
