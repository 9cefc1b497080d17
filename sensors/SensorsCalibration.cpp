#include "sensors/SensorsCalibration.h"

#include "sensors/SensorCatalogueData.h"

#include <QMutexLocker>

#include <cmath>

namespace {

bool validSlot(int slot)
{
    return slot >= 0 && slot < SensorSlotCount;
}

// The ion-selective electrode amplifiers; their two-point calibration is a line
// from log10 of the concentration to the electrode potential.
bool isISESlot(int slot)
{
    return slot == 130 || slot == 131;
}

} // namespace

CSensorsCalibration::CSensorsCalibration()
{
    qRegisterMetaType<CalibrationValues>("CalibrationValues");
    // Until the first logger detection resets the table, records hold the same
    // defaults as after it.
    for (int slot = 0; slot < SensorSlotCount; ++slot)
        resetRecord(slot);
}

CSensorsCalibration::~CSensorsCalibration() = default;

void CSensorsCalibration::init()
{ }

double CSensorsCalibration::DefaultFactor(int slot)
{
    switch (slot) {
    case 33: // "Drop Counter": drop volume in ml
    case 109:
        return 0.04;
    case 48: // "Rotary motion": pulley radius in metres, kept single precision
        return double(0.025f);
    case 49: // "Pressure": the diameter of its volume measurement
        return 1.0;
    case 127: // "Rotary": pulley radius in metres
        return 0.025;
    default: // the smart pulleys' option 0 (smaller pulley); unused elsewhere
        return 0.0;
    }
}

void CSensorsCalibration::resetRecord(int slot)
{
    SensorCalibrationInfo& r = m_Calibration[slot];
    r = SensorCalibrationInfo();
    r.factor = DefaultFactor(slot);
    m_ISECalibrated[slot] = false;
}

bool CSensorsCalibration::deriveISE(SensorCalibrationInfo& record, int ion) const
{
    const int index = ion - ISEFirstIonId;
    if (index < 0 || index >= ISEIonCount)
        return false;
    const double a = SensorCatalogue::kIons[index].millivoltsPerCount;
    const double b = SensorCatalogue::kIons[index].millivoltOffset;
    const double e1 = a * record.raw1 + b;
    const double e2 = a * record.raw2 + b;
    const double l1 = std::log10(record.real1);
    const double l2 = std::log10(record.real2);
    // A concentration of 0 or below has no logarithm, and equal concentrations or
    // equal potentials give no line: the conversion would divide by a zero slope.
    if (!std::isfinite(l1) || !std::isfinite(l2) || l2 - l1 == 0.0)
        return false;
    const double gain = (e2 - e1) / (l2 - l1);
    const double offset = e1 - gain * l1;
    if (!std::isfinite(gain) || !std::isfinite(offset) || gain == 0.0)
        return false;
    record.gain = gain;
    record.offset = offset;
    return true;
}

void CSensorsCalibration::setCalibrationValues(const CalibrationValues& values, int slot)
{
    if (!validSlot(slot))
        return;
    QMutexLocker lock(&m_Lock);
    SensorCalibrationInfo candidate = m_Calibration[slot];
    candidate.type = values.type;
    candidate.real1 = values.real1;
    candidate.measured1 = values.measured1;
    candidate.raw1 = values.raw1;
    candidate.real2 = values.real2;
    candidate.measured2 = values.measured2;
    candidate.raw2 = values.raw2;
    candidate.date = values.date;
    candidate.inUse = true;

    if (isISESlot(slot) && values.type == CalibrationTwoPoint) {
        // An ion calibration is taken only whole: a rejected or failed one leaves
        // the record, and so the readings, as they were.
        if (values.raw1 == values.raw2 || !deriveISE(candidate, values.iseIon))
            return;
        m_Calibration[slot] = candidate;
        m_ISECalibrated[slot] = true;
        return;
    }

    switch (values.type) {
    case CalibrationOffset:
        candidate.offset = candidate.real1 - candidate.measured1;
        break;
    case CalibrationTwoPoint:
        if (candidate.raw1 == candidate.raw2) {
            candidate.type = CalibrationNone;
        } else {
            const double rawSpan = double(qint64(candidate.raw2) - candidate.raw1);
            candidate.gain = (candidate.real2 - candidate.real1) / rawSpan;
            candidate.offset = candidate.real1 - candidate.gain * candidate.raw1;
        }
        break;
    default: // the factor kinds keep the factor the dialogs stored; the others derive nothing
        break;
    }
    m_Calibration[slot] = candidate;
    m_ISECalibrated[slot] = false;
}

void CSensorsCalibration::setISECalibration(int slot, int ion)
{
    if (!validSlot(slot))
        return;
    QMutexLocker lock(&m_Lock);
    if (deriveISE(m_Calibration[slot], ion))
        m_ISECalibrated[slot] = true;
}

void CSensorsCalibration::setUseCalibration(bool use, int slot)
{
    if (!validSlot(slot))
        return;
    QMutexLocker lock(&m_Lock);
    m_Calibration[slot].inUse = use;
}

void CSensorsCalibration::RestoreSensorDefault(int slot)
{
    const SensorCatalogue::SlotRow* row = SensorCatalogue::slotRow(slot);
    if (!row || row->calibration == CalibrationNone)
        return;
    QMutexLocker lock(&m_Lock);
    resetRecord(slot);
}

void CSensorsCalibration::RestoreDefaults()
{
    QMutexLocker lock(&m_Lock);
    for (int slot = 0; slot < SensorSlotCount; ++slot)
        resetRecord(slot);
}

void CSensorsCalibration::SaveSensorsCalibrationInfo()
{ }

SensorCalibrationInfo CSensorsCalibration::GetCalibrationInfo(int slot) const
{
    if (!validSlot(slot))
        return SensorCalibrationInfo();
    QMutexLocker lock(&m_Lock);
    return m_Calibration[slot];
}

void CSensorsCalibration::SetFactor(int slot, double factor)
{
    if (!validSlot(slot))
        return;
    QMutexLocker lock(&m_Lock);
    m_Calibration[slot].factor = factor;
}

void CSensorsCalibration::SetType(int slot, int type)
{
    if (!validSlot(slot))
        return;
    QMutexLocker lock(&m_Lock);
    m_Calibration[slot].type = type;
}

bool CSensorsCalibration::GetISECalibration(int slot, double& slope, double& standardPotential) const
{
    if (!validSlot(slot))
        return false;
    QMutexLocker lock(&m_Lock);
    if (!m_ISECalibrated[slot] || !m_Calibration[slot].inUse)
        return false;
    slope = m_Calibration[slot].gain;
    standardPotential = m_Calibration[slot].offset;
    return true;
}
