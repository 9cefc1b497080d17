#pragma once

// The sensor-link logger's last status, as its runs read it: the sensors it
// identified and their catalogue slots and zeros, its rate, sample count and
// trigger, and the converter's calibration from its last handshake. Written
// under the lock of the receive steps; the questions may come from any thread
// and read momentary values.

#include "loggers/cordax/CordaxFrames.h"

#include <atomic>
#include <cstdint>

class CCordaxLoggerStatus
{
public:
    // A new link: the calibration is the handshake's, no trigger, and 25 per
    // second until a status says otherwise.
    void TakeHandshake(const CordaxHandshake& handshake);
    void TakeStatus(const CordaxStatus& status);
    // A run waiting for its trigger takes the input and level from the set-up;
    // they stand in for the status reply's until the next reply.
    void SetTriggerInput(int channel, int rawLevel);

    int NumberOfSensors() const { return m_NumberOfSensors; } // as reported, at most 8 when sane
    // The identified sensors clamped to the ports the logger has.
    int SensorCount() const;
    // Writes the catalogue slot of each identified sensor; their count.
    int SensorSlots(unsigned char* slotList) const;
    unsigned char SensorSlot(int port) const;
    int LoggerRateCode() const { return m_LoggerRateCode; } // 0: manual sampling
    int NumberOfSamples() const { return m_NumberOfSamples; }
    int ZeroConst(int channel) const;
    int TriggerType() const { return m_TriggerType; }
    int TriggerChannel() const { return m_TriggerChannel; }
    int TriggerLevel() const { return m_TriggerLevel; }
    double AdcGain() const { return m_AdcGain; }
    double AdcOffset() const { return m_AdcOffset; }

private:
    std::atomic<int> m_NumberOfSensors {0}; // identified from port 0 on
    unsigned char m_SensorSlot[Cordax::PortCount] = {};
    std::atomic<int> m_LoggerRateCode {0};
    std::atomic<int> m_NumberOfSamples {0};
    int m_ZeroConst[Cordax::PortCount] = {};
    std::atomic<unsigned char> m_TriggerType {0};
    std::atomic<unsigned char> m_TriggerChannel {0};
    std::atomic<int16_t> m_TriggerLevel {0};
    double m_AdcGain = 0.0;
    double m_AdcOffset = 0.0;
};
