#include "core/RunCalibrations.h"

#include "core/SetupInfo.h"
#include "sensors/SensorsCalibration.h"

CRunCalibrations::CRunCalibrations(const CRunDataParts& parts)
    : m_Parts(parts)
{ }

CRunCalibrations::Applied CRunCalibrations::Calibration(int channel, int slot, long sample, bool oneOff)
{
    Applied& cached = m_Calibration[channel];
    if (!oneOff && sample != 0 && cached.slot == slot)
        return cached;
    const SensorCalibrationInfo record = Stored(slot);
    const bool off = !record.inUse && (record.type == CalibrationOffset || record.type == CalibrationTwoPoint);
    const Applied calibration {
        slot, off ? int(CalibrationNone) : record.type, record.gain, record.offset, record.factor};
    if (!oneOff)
        cached = calibration;
    return calibration;
}

double CRunCalibrations::Zero(int channel, int sensorIndex, int slot, short measurement, long sample, bool oneOff)
{
    if (oneOff || measurement < 0 || measurement >= ConversionMeasurements)
        return ReadZero(sensorIndex, measurement);
    RunZero& cached = m_Zero[channel][measurement];
    if (sample == 0 || cached.slot != slot || cached.sensorIndex != sensorIndex)
        cached = RunZero {slot, sensorIndex, ReadZero(sensorIndex, measurement)};
    return cached.value;
}

double CRunCalibrations::ReadZero(int sensorIndex, short measurement) const
{
    CSetupInfo* setup = &m_Parts.setup;
    CSetupInfo::Locker lock(setup);
    if (sensorIndex >= setup->m_SelectedSensorList.size())
        return 0.0;
    const CSesnorProperties* sensor = setup->m_SelectedSensorList[sensorIndex];
    const CMeasurementSetup* ms = sensor ? sensor->GetMeasurement(measurement) : nullptr;
    return ms && ms->zeroSet ? ms->zeroValue : 0.0;
}

SensorCalibrationInfo CRunCalibrations::Stored(int slot) const
{
    return m_Parts.calibration.GetCalibrationInfo(slot);
}

float CRunCalibrations::SetupFactor(int sensorIndex) const
{
    return m_Parts.setup.GetSensorCalibration(sensorIndex).factor;
}

float CRunCalibrations::SetupOffset(int sensorIndex) const
{
    return m_Parts.setup.GetSensorCalibration(sensorIndex).offset;
}

void CRunCalibrations::ResetRun()
{
    for (int c = 0; c < ConversionChannels; ++c) {
        m_Calibration[c] = Applied();
        for (RunZero& zero : m_Zero[c])
            zero = RunZero();
    }
}
