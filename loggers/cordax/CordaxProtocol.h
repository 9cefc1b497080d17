#pragma once

// The frame layer of the USB sensor-link logger family: every request it sends
// and the two reply parsers that keep the logger's state, over the family's
// serial link and receive ring. The bytes themselves are built and parsed by the
// pure functions of CordaxFrames.h; this class gathers their inputs from the
// set-up model and keeps what the replies report.

#include "loggers/CyclicBuffer.h"
#include "loggers/LoggerPorts.h"
#include "loggers/SerialPort.h"
#include "loggers/cordax/CordaxCatalogue.h"
#include "loggers/cordax/CordaxFrames.h"
#include "loggers/cordax/CordaxProtocolTables.h"
#include "loggers/cordax/CordaxTimings.h"

#include <atomic>

class CCordaxProtocol : public CCordaxProtocolTables, public CCyclicBuffer, public CSerialPort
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
    void StopReq();
    void RunReq();
    void SnapshotReq();
    void StatusReq();
    void GoodbyeReq();
    void DetectStringReq();
    void AutoDetectReq(bool on);
    void TimingRunReq();
    void TurnOnControlRelayReq();
    void TurnOffControlRelayReq();
    void Setup1Req(CommandParametersStruct record);
    void Setup2Req(CommandParametersStruct record);

    // --- Reply parsers
    // The 28-byte handshake record. A record whose two reference readings are
    // equal is refused: nothing changes and false is returned.
    bool HandShakeRes(const unsigned char* record, int length = Cordax::HandshakeRecordLength);
    // The 61-byte status payload; false, changing nothing, for a short one.
    bool StatusRes(const unsigned char* payload, int length = Cordax::StatusPayloadLength);

    // Creates the data entry of a timing run before its request goes out.
    virtual void CreateTimingData() = 0;

    // The set-up as the requests read it (empty without a set-up model).
    CordaxRequestSetup CurrentRequestSetup() const;

    ILoggerServices& m_services;
    CCordaxCatalogue m_Catalogue;

    // Logger state, written on the process-data thread (the set-up part also on
    // the transmit thread) and read by the others as momentary readings.
    std::atomic<int> m_NumberOfSensors {0}; // identified from port 0 on, at most 8
    unsigned char m_SensorSlot[Cordax::PortCount] = {};
    std::atomic<int> m_LoggerRateCode {0}; // 0: manual sampling
    std::atomic<int> m_NumberOfSamples {0};
    std::atomic<bool> m_AutoDetectMode {false};
    std::atomic<int> m_RunStartMarker {0}; // -1 while a run's first data packet is awaited
    std::atomic<int16_t> m_TriggerLevel {0};
    std::atomic<unsigned char> m_TriggerChannel {0};
    std::atomic<unsigned char> m_TriggerType {0};
    std::atomic<double> m_LoggerType {0.0}; // 12 from the first handshake on
    std::atomic<unsigned char> m_TimingKind {0};
    std::atomic<int> m_GateCount {0};
    std::atomic<unsigned char> m_FlagWidth {0};
    std::atomic<unsigned char> m_GateDistance {0};
    int m_SnapshotReading[Cordax::PortCount] = {};
    int m_ZeroConst[Cordax::PortCount] = {};
    std::atomic<int> m_ExperimentType {0}; // 1 sampling run, 3 timing run
    double m_FirmwareVersion = 0.0;
    double m_HardwareVersion = 0.0;
    // Set-up list positions taking part in the run, stored by the manager when it
    // queues a set-up.
    std::atomic<int> m_ActiveCount {0};
    unsigned char m_ActiveIndex[32] = {};

protected:
    void Send(const QByteArray& frame);
    void Send(const unsigned char (&frame)[4]);

private:
    // The stop request waits this long before it is written, in ms, unless
    // the owner says otherwise.
    std::atomic<int> m_StopDelayMs {CordaxTimings().stopDelayMs};
};
