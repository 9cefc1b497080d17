#include "loggers/sondrel/SondrelSetupBridge.h"

#include "core/SetupInfo.h"

SondrelRequestSetup ReadSondrelRequestSetup(const CSetupInfo& setup)
{
    SondrelRequestSetup out;
    const CSetupInfo::Locker lock(&setup);
    out.rateCode = setup.m_RateCode;
    out.numberOfSamples = setup.m_NumberOfSamples;
    out.triggerType = setup.m_TriggerType;
    out.triggerSensor = setup.m_TriggerSensor;
    out.rawTriggerLevel = setup.m_TriggerRawLevel;
    out.lowRateModel = setup.m_LowRateModel;
    out.activeSensorsCount = setup.GetActiveSensorsCount();
    unsigned char positions[32] = {};
    const int count = setup.GetSensorListIndex(positions, 32);
    for (int i = 0; i < count && i < 32; ++i)
        out.sensorListIndex.append(positions[i]);
    for (const CSesnorProperties* sensor : setup.m_SelectedSensorList)
        out.selectedSlots.append(sensor ? sensor->m_SensorSlot : 0);
    for (const CLoggerChannel& channel : setup.GetLoggerStatus().m_Channels)
        out.channels.append({channel.port, channel.sensor});
    out.timingMethod = setup.m_TimingMethod;
    out.timingMeasurement = setup.m_TimingMeasurement;
    out.rangeChannel = setup.m_RangeSensorIndex;
    out.rangeValue = setup.m_RangeValue;
    out.writeIdPort = setup.m_WriteIdPort;
    out.writeIdSensor = setup.m_WriteIdSlot;
    out.ledSensor = setup.GetLedRequest(out.leds);
    // The set-up keeps no calibration requests: the request goes out empty.
    return out;
}

void ApplySondrelHello(CSetupInfo& setup, bool lowRateModel)
{
    setup.m_LowRateModel = lowRateModel;
}

void ApplySondrelStatus(CSetupInfo& setup, const QVector<SondrelCalibrationRecord>& calibrations)
{
    for (const SondrelCalibrationRecord& record : calibrations)
        if (record.record >= 0 && record.record < Sondrel::MaxCalibrationRecords)
            setup.SetSensorCalibration(record.record, record.gain, record.offset);
}

void ApplySondrelDownload(CSetupInfo& setup, int numberOfSamples)
{
    setup.m_DownloadSampleCount = numberOfSamples;
}
