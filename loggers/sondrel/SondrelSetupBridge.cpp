/*
 * Copies the set-up model into a plain request structure and passes the values of replies back
 * through the model's setters. The two directions share no state of their own; a caller reads a
 * fresh copy for the set-up as it stands.
 */
#include "loggers/sondrel/SondrelSetupBridge.h"

#include "core/SetupInfo.h"

SondrelRequestSetup ReadSondrelRequestSetup(const CSetupInfo& setup)
{
    SondrelRequestSetup out;
    // Held until the return: the scalars and the lists below then belong together, and the loops
    // walk lists that code taking the same lock can't change under them.
    const CSetupInfo::Locker lock(&setup);
    out.rateCode = setup.RateCode();
    out.numberOfSamples = setup.NumberOfSamples();
    out.triggerType = setup.TriggerType();
    out.triggerSensor = setup.TriggerSensor();
    out.rawTriggerLevel = setup.TriggerRawLevel();
    out.lowRateModel = setup.LowRateModel();
    out.activeSensorsCount = setup.GetActiveSensorsCount();
    unsigned char positions[32] = {};
    const int count = setup.GetSensorListIndex(positions, 32);
    // The count is also held to the buffer's 32 entries, so a larger one reads nothing past the
    // array.
    for (int i = 0; i < count && i < 32; ++i)
        out.sensorListIndex.append(positions[i]);
    // A null sensor still adds a 0, which keeps each later slot at its place in the selection.
    for (const CSesnorProperties* sensor : setup.SelectedSensorList())
        out.selectedSlots.append(sensor ? sensor->SensorSlot() : 0);
    for (const CLoggerChannel& channel : setup.GetLoggerStatus().m_Channels)
        out.channels.append({channel.port, channel.sensor});
    out.timingMethod = setup.TimingMethod();
    out.timingMeasurement = setup.TimingMeasurement();
    out.rangeChannel = setup.RangeSensorIndex();
    out.rangeValue = setup.RangeValue();
    out.writeIdPort = setup.WriteIdPort();
    out.writeIdSensor = setup.WriteIdSlot();
    out.ledSensor = setup.GetLedRequest(out.leds);
    // The set-up keeps no calibration requests: the request goes out empty.
    return out;
}

void ApplySondrelHello(CSetupInfo& setup, bool lowRateModel)
{
    setup.SetLowRateModel(lowRateModel);
}

void ApplySondrelStatus(CSetupInfo& setup, const QVector<SondrelCalibrationRecord>& calibrations)
{
    // A record number out of range is skipped alone; the others are still applied.
    for (const SondrelCalibrationRecord& record : calibrations)
        if (record.record >= 0 && record.record < Sondrel::MaxCalibrationRecords)
            setup.SetSensorCalibration(record.record, record.gain, record.offset);
}

void ApplySondrelDownload(CSetupInfo& setup, int numberOfSamples)
{
    setup.SetDownloadSampleCount(numberOfSamples);
}
