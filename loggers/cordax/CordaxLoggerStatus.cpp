// The sensor-link logger's last status; see the header.

#include "loggers/cordax/CordaxLoggerStatus.h"

#include <algorithm>
#include <cstring>

// A handshake sets only the calibration and the run defaults; sensors, zeros, sample count and
// trigger input stay from before until TakeStatus replaces them.
void CCordaxLoggerStatus::TakeHandshake(const CordaxHandshake& handshake)
{
    m_AdcGain = handshake.adcGain;
    m_AdcOffset = handshake.adcOffset;
    m_TriggerType = Cordax::TriggerNone;
    m_LoggerRateCode = 6;
}

void CCordaxLoggerStatus::TakeStatus(const CordaxStatus& status)
{
    std::memcpy(m_SensorSlot, status.sensorSlot, sizeof m_SensorSlot);
    m_NumberOfSensors = status.numberOfSensors;
    m_NumberOfSamples = status.numberOfSamples;
    m_LoggerRateCode = status.loggerRateCode;
    std::memcpy(m_ZeroConst, status.zeroConst, sizeof m_ZeroConst);
    m_TriggerLevel = status.triggerLevel;
    m_TriggerType = status.triggerType;
    m_TriggerChannel = status.triggerChannel;
}

void CCordaxLoggerStatus::SetTriggerInput(int channel, int rawLevel)
{
    m_TriggerChannel = static_cast<unsigned char>(channel);
    // Kept in 16 bits: a raw level of 40000 would be stored as -25536.
    m_TriggerLevel = static_cast<int16_t>(rawLevel);
}

int CCordaxLoggerStatus::SensorCount() const
{
    // TakeStatus stores the count unchecked; this clamp keeps the copy in SensorSlots inside
    // m_SensorSlot.
    return std::clamp<int>(m_NumberOfSensors, 0, Cordax::PortCount);
}

int CCordaxLoggerStatus::SensorSlots(unsigned char* slotList) const
{
    // Read once, so the bytes copied and the count returned agree even if a status arrives
    // between; slotList needs room for PortCount bytes.
    const int count = SensorCount();
    std::memcpy(slotList, m_SensorSlot, size_t(count));
    return count;
}

unsigned char CCordaxLoggerStatus::SensorSlot(int port) const
{
    // Checked against the ports, not the sensor count.
    return port >= 0 && port < Cordax::PortCount ? m_SensorSlot[port] : 0;
}

int CCordaxLoggerStatus::ZeroConst(int channel) const
{
    return channel >= 0 && channel < Cordax::PortCount ? m_ZeroConst[channel] : 0;
}
