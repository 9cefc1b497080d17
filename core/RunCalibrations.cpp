/*
 * Supplies the sample conversion with slot calibrations and user-set zeros. Calibration() and
 * Zero() look in m_Calibration and m_Zero first and come to TakeCalibration() and ReadZero() when
 * no cached entry fits. ResetRun() empties both caches.
 */
#include "core/RunCalibrations.h"

#include "core/SetupInfo.h"
#include "sensors/SensorsCalibration.h"

CRunCalibrations::CRunCalibrations(const CRunDataParts& parts)
    : m_Parts(parts)
{ }

CRunCalibrations::Applied CRunCalibrations::TakeCalibration(int channel, int slot, bool oneOff)
{
    const SensorCalibrationInfo record = m_Parts.calibration.GetCalibrationInfo(slot);
    // Only offset and two-point records heed inUse; other types keep their type even when it is
    // false.
    const bool off = !record.inUse && (record.type == CalibrationOffset || record.type == CalibrationTwoPoint);
    const Applied calibration {
        slot, off ? int(CalibrationNone) : record.type, record.gain, record.offset, record.factor};
    // A single reading must not replace the entry a run relies on.
    if (!oneOff)
        m_Calibration[channel] = calibration;
    return calibration;
}

double CRunCalibrations::ReadZero(int sensorIndex, short measurement) const
{
    CSetupInfo* setup = &m_Parts.setup;
    CSetupInfo::Locker lock(setup);
    if (sensorIndex >= setup->SelectedSensorList().size())
        return 0.0;
    const CSesnorProperties* sensor = setup->SelectedSensorList()[sensorIndex];
    const CMeasurementSetup* ms = sensor ? sensor->GetMeasurement(measurement) : nullptr;
    return ms && ms->zeroSet ? ms->zeroValue : 0.0;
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
        // The default slot of -1 matches no real slot, which forces a fresh read.
        m_Calibration[c] = Applied();
        for (RunZero& zero : m_Zero[c])
            zero = RunZero();
    }
}
