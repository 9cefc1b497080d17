/*
 * Keeps the set-up of the next experiment and the latest logger reports as one shared state,
 * changed under one recursive lock. The set-up owns its sensor records and these own their
 * measurement records, so replacing a list deletes the records that drop out of it, while copies
 * are deep. The counts walk the sensor list under the lock and skip null entries; ion choices are
 * looked up by list position. A returned record pointer is good until its list is replaced, so a
 * worker thread must hold its own Locker for as long as it uses one.
 */
#include "core/SetupInfo.h"

#include <algorithm>

namespace {

// Ion-selective electrode amplifiers: one measurement each, counted by the ion
// the user chose rather than by their active flag.
bool isIonAmplifier(int slot)
{
    return slot == 130 || slot == 131;
}

// The caller owns the new records. A null entry stays null in the copy, so an index means the same
// measurement in both lists.
QList<CMeasurementSetup*> deepCopy(const QList<CMeasurementSetup*>& measurements)
{
    QList<CMeasurementSetup*> copy;
    copy.reserve(measurements.size());
    for (const CMeasurementSetup* m : measurements)
        copy.append(m ? new CMeasurementSetup(*m) : nullptr);
    return copy;
}

} // namespace

// A member-wise copy would share the measurement pointers, and both destructors would then delete
// the same records.
CSesnorProperties::CSesnorProperties(const CSesnorProperties& other)
    : m_Name(other.m_Name)
    , m_Channel(other.m_Channel)
    , m_Port(other.m_Port)
    , m_SensorSlot(other.m_SensorSlot)
    , m_IsAdapter(other.m_IsAdapter)
    , m_Measurements(deepCopy(other.m_Measurements))
{ }

CSesnorProperties& CSesnorProperties::operator=(const CSesnorProperties& other)
{
    // Without this test, self-assignment would swap the measurement records for copies and delete
    // the ones callers may still point to.
    if (this != &other) {
        m_Name = other.m_Name;
        m_Channel = other.m_Channel;
        m_Port = other.m_Port;
        m_SensorSlot = other.m_SensorSlot;
        m_IsAdapter = other.m_IsAdapter;
        // The copies are complete before SetMeasurements deletes the old records. None of the old
        // ones is among them, so earlier pointers into this record's measurements end here.
        SetMeasurements(deepCopy(other.m_Measurements));
    }
    return *this;
}

CSesnorProperties::~CSesnorProperties()
{
    qDeleteAll(m_Measurements);
}

int CSesnorProperties::GetNumMeasurements() const
{
    return m_Measurements.size();
}

CMeasurementSetup* CSesnorProperties::GetMeasurement(int index) const
{
    // Null can also come from an index inside the list, when the entry itself is null.
    return index >= 0 && index < m_Measurements.size() ? m_Measurements.at(index) : nullptr;
}

int CSesnorProperties::ActiveMeasurementCount() const
{
    return int(std::count_if(
        m_Measurements.cbegin(), m_Measurements.cend(), [](const CMeasurementSetup* m) { return m && m->active; }));
}

bool CSesnorProperties::IsActive() const
{
    return ActiveMeasurementCount() > 0;
}

void CSesnorProperties::SetMeasurements(const QList<CMeasurementSetup*>& measurements)
{
    // The old list is kept aside so that the new one is in place before anything is deleted. Going
    // from {A, B} to {B, C} deletes A, keeps B and takes over C. A record may stand in a list just
    // once, or it would be deleted twice.
    const QList<CMeasurementSetup*> old = m_Measurements;
    m_Measurements = measurements;
    for (CMeasurementSetup* m : old) {
        if (!measurements.contains(m))
            delete m;
    }
}

void CSesnorProperties::ClearMeasurements()
{
    SetMeasurements({});
}

void CSesnorProperties::Describe(int slot, const QString& name)
{
    // Changes the identity alone: the measurement records stay those of the former sensor until
    // SetMeasurements or ClearMeasurements is called.
    m_SensorSlot = slot;
    m_Name = name;
}

// The set-up must not be null. Its mutex is mutable, so const methods can lock it too.
CSetupInfo::Locker::Locker(const CSetupInfo* setup)
    : m_Locker(&setup->m_Lock)
{ }

CSetupInfo::CSetupInfo(QObject* parent)
    : QObject(parent)
{
    // Neither array has an initializer in the class, so without these fills the choices would
    // start out indeterminate instead of 0, none.
    std::fill(std::begin(m_AdaptersSelectionList), std::end(m_AdaptersSelectionList), 0);
    std::fill(std::begin(m_IseSubSensor), std::end(m_IseSubSensor), 0);
    // The status methods call first() on this list without a test, which needs the record added
    // here.
    m_LoggerStatusList.append(CCurrentLoggerStatus());
}

CSetupInfo::~CSetupInfo()
{
    // No lock is taken, so other threads must be done with the set-up before it is destroyed.
    qDeleteAll(m_SelectedSensorList);
}

void CSetupInfo::Reset()
{
    // Held across the whole reset, so that a worker under a Locker sees the set-up before it or
    // after it, not half cleared. The calls inside lock again, which the recursive mutex allows.
    Locker lock(this);
    ClearSelectedSensors();
    m_WriteIdPort = 0;
    m_RateCode = 0;
    m_NumberOfSamples = -1;
    m_TriggerType = 0;
    m_TriggerSensor = -1;
    m_TriggerValue = -1;
    m_XAxis = XAxisInfo();
    m_AutoDetect = true;
    m_WriteIdSlot = 0;
}

void CSetupInfo::clearAdaptersSelectionList()
{
    Locker lock(this);
    std::fill(std::begin(m_AdaptersSelectionList), std::end(m_AdaptersSelectionList), 0);
}

void CSetupInfo::SetSelectedSensors(const QList<CSesnorProperties*>& sensors)
{
    // The lock covers the deletions as well as the swap, so a record cannot vanish while a worker
    // reads it under a Locker. Going from {A, B, C} to {C, A} deletes B alone.
    Locker lock(this);
    const QList<CSesnorProperties*> old = m_SelectedSensorList;
    m_SelectedSensorList = sensors;
    for (CSesnorProperties* s : old) {
        if (!sensors.contains(s))
            delete s;
    }
}

void CSetupInfo::ClearSelectedSensors()
{
    SetSelectedSensors({});
}

QVector<CSesnorProperties> CSetupInfo::GetSelectedSensorsCopy() const
{
    Locker lock(this);
    QVector<CSesnorProperties> copy;
    copy.reserve(m_SelectedSensorList.size());
    // A null entry becomes a default record (slot 0, channel -1) instead of being left out, so
    // index i of the copy is still list position i.
    for (const CSesnorProperties* s : m_SelectedSensorList)
        copy.append(s ? *s : CSesnorProperties());
    return copy;
}

bool CSetupInfo::xManualRunEnabled() const
{
    Locker lock(this);
    // With manual X off there is nothing to fill in, so the answer is true. With it on, a title
    // without a unit, or a unit without a title, gives false.
    return !m_ManualX || (!m_ManualXTitle.isEmpty() && !m_ManualXUnit.isEmpty());
}

int CSetupInfo::GetSensorListIndex(unsigned char* buffer, int bufferSize) const
{
    if (!buffer)
        return 0;
    // The minimum keeps the zeroing inside a buffer shorter than four bytes: with bufferSize 2,
    // two bytes are cleared.
    std::fill(buffer, buffer + std::min(bufferSize, 4), 0);
    Locker lock(this);
    int written = 0;
    // With active sensors at positions 0 and 2 and an empty slot at 1, the buffer starts 0, 2 and
    // the result is 2. The caller needs that count, since a zero byte may be position 0 or unused.
    for (int pos = 0; pos < m_SelectedSensorList.size() && written < bufferSize; ++pos) {
        const CSesnorProperties* s = m_SelectedSensorList.at(pos);
        if (s && s->SensorSlot() != 0 && s->IsActive())
            buffer[written++] = static_cast<unsigned char>(pos);
    }
    return written;
}

int CSetupInfo::GetNumSelectedSensors() const
{
    Locker lock(this);
    // The same test as in GetSensorListIndex, so this is the number of bytes that method writes
    // when the buffer has room for them.
    return int(std::count_if(m_SelectedSensorList.cbegin(), m_SelectedSensorList.cend(),
        [](const CSesnorProperties* s) { return s && s->SensorSlot() != 0 && s->IsActive(); }));
}

int CSetupInfo::GetActiveSensorsCount() const
{
    Locker lock(this);
    // Unlike GetNumSelectedSensors, this also counts an active record whose slot is 0.
    return int(std::count_if(m_SelectedSensorList.cbegin(), m_SelectedSensorList.cend(),
        [](const CSesnorProperties* s) { return s && s->IsActive(); }));
}

int CSetupInfo::GetActiveMeasurementCount() const
{
    Locker lock(this);
    int count = 0;
    for (int pos = 0; pos < m_SelectedSensorList.size(); ++pos) {
        const CSesnorProperties* s = m_SelectedSensorList.at(pos);
        if (!s)
            continue;
        // An ion amplifier adds all its measurement records once an ion is chosen at its position,
        // and nothing before that, whatever their active flags say. Another identified sensor with
        // two of three measurements active adds 2.
        if (isIonAmplifier(s->SensorSlot())) {
            if (IseSubSensor(pos) != 0)
                count += s->GetNumMeasurements();
        } else if (s->SensorSlot() != 0) {
            count += s->ActiveMeasurementCount();
        }
    }
    return count;
}

int CSetupInfo::GetNumActiveChannelMeasurements(int channel, int slot) const
{
    Locker lock(this);
    int count = 0;
    for (const CSesnorProperties* s : m_SelectedSensorList) {
        // The search goes on after a match, so the last matching record decides, whereas
        // Measurement stops at the first. The two agree while a channel and slot pair occurs once
        // in the list.
        if (s && s->Channel() == channel && s->SensorSlot() == slot)
            count = s->ActiveMeasurementCount();
    }
    return count;
}

CMeasurementSetup* CSetupInfo::Measurement(int channel, int slot, int index) const
{
    Locker lock(this);
    for (const CSesnorProperties* s : m_SelectedSensorList) {
        if (s && s->Channel() == channel && s->SensorSlot() == slot)
            return s->GetMeasurement(index);
    }
    return nullptr;
}

bool CSetupInfo::ISEHasSelections() const
{
    // True also when the list holds no active ion amplifier; a single active one without an ion
    // makes it false.
    Locker lock(this);
    for (int pos = 0; pos < m_SelectedSensorList.size(); ++pos) {
        const CSesnorProperties* s = m_SelectedSensorList.at(pos);
        if (s && isIonAmplifier(s->SensorSlot()) && s->IsActive() && IseSubSensor(pos) == 0)
            return false;
    }
    return true;
}

CSesnorProperties* CSetupInfo::GetSelectedSensor(int position) const
{
    Locker lock(this);
    return position >= 0 && position < m_SelectedSensorList.size() ? m_SelectedSensorList.at(position) : nullptr;
}

CSesnorProperties* CSetupInfo::GetSensorProperties(int slot) const
{
    Locker lock(this);
    // When the same sensor is selected twice, the one at the lower position is returned.
    for (CSesnorProperties* s : m_SelectedSensorList) {
        if (s && s->SensorSlot() == slot)
            return s;
    }
    return nullptr;
}

CCurrentLoggerStatus CSetupInfo::GetLoggerStatus() const
{
    Locker lock(this);
    // Returned by value, so the caller can go on using it after the lock is released.
    return m_LoggerStatusList.first();
}

void CSetupInfo::SetLoggerStatusReport(const CCurrentLoggerStatus& report)
{
    Locker lock(this);
    CCurrentLoggerStatus& status = m_LoggerStatusList.first();
    // Saved first because the assignment overwrites the whole record, readings included; whatever
    // snapshot values the report carries are dropped.
    const QList<int> snapshot = status.m_SnapshotValues;
    status = report;
    status.m_SnapshotValues = snapshot;
}

void CSetupInfo::SetSnapshotValues(const QList<int>& values)
{
    Locker lock(this);
    m_LoggerStatusList.first().m_SnapshotValues = values;
}

void CSetupInfo::ClearLoggerChannels()
{
    Locker lock(this);
    // The readings, versions and sampling values of the last report stay.
    m_LoggerStatusList.first().m_Channels.clear();
}

LoggerSensorCalibration CSetupInfo::GetSensorCalibration(int index) const
{
    if (index < 0 || index >= CalibratedSensors)
        return LoggerSensorCalibration();
    Locker lock(this);
    return m_SensorCalibration[index];
}

void CSetupInfo::SetSensorCalibration(int index, float factor, float offset)
{
    if (index < 0 || index >= CalibratedSensors)
        return;
    Locker lock(this);
    // Both values change under one lock, so GetSensorCalibration cannot pair a new factor with an
    // old offset.
    m_SensorCalibration[index].factor = factor;
    m_SensorCalibration[index].offset = offset;
}

void CSetupInfo::SetLedRequest(
    unsigned char kind, const CLedSequence& first, const CLedSequence& second, const CLedSequence& third)
{
    Locker lock(this);
    m_LedRequestKind = kind;
    m_LedSequences[0] = first;
    m_LedSequences[1] = second;
    m_LedSequences[2] = third;
}

unsigned char CSetupInfo::GetLedRequest(CLedSequence (&sequences)[LedSequenceCount]) const
{
    Locker lock(this);
    // The parameter is a reference to an array of exactly LedSequenceCount elements, so the
    // compiler rejects a shorter one. Reading does not clear the request: a second call returns
    // the same one.
    std::copy(std::begin(m_LedSequences), std::end(m_LedSequences), std::begin(sequences));
    return m_LedRequestKind;
}


int CSetupInfo::AdaptersSelectionList(int channel) const
{
    return channel >= 0 && channel < AdapterPositions ? m_AdaptersSelectionList[channel] : 0;
}

// Takes no lock itself; GetActiveMeasurementCount and ISEHasSelections call it while holding
// theirs.
int CSetupInfo::IseSubSensor(int position) const
{
    // The set-up table has 8 rows; a sensor further down has no ion chosen.
    return position >= 0 && position < IsePositions ? m_IseSubSensor[position] : 0;
}

void CSetupInfo::SetAdaptersSelection(int channel, int slot)
{
    if (channel < 0 || channel >= AdapterPositions)
        return;
    Locker lock(this);
    m_AdaptersSelectionList[channel] = slot;
}

void CSetupInfo::SetRateCode(int rateCode)
{
    Locker lock(this);
    m_RateCode = rateCode;
}

void CSetupInfo::SetNumberOfSamples(int samples)
{
    Locker lock(this);
    m_NumberOfSamples = samples;
}

void CSetupInfo::SetTrigger(int type, int sensor, int value, int rawLevel)
{
    // The four values describe one trigger and change in one step, so a reader under a Locker
    // cannot see the type of one with the level of another.
    Locker lock(this);
    m_TriggerType = type;
    m_TriggerSensor = sensor;
    m_TriggerValue = value;
    m_TriggerRawLevel = rawLevel;
}

void CSetupInfo::SwitchTriggerOff()
{
    SetTrigger(0, -1, -1, 0);
}

void CSetupInfo::SetTriggerType(int type)
{
    // Sensor, value and raw level keep what they had; use SetTrigger when they change too.
    Locker lock(this);
    m_TriggerType = type;
}

void CSetupInfo::SetTriggerSensor(int sensor)
{
    Locker lock(this);
    m_TriggerSensor = sensor;
}

void CSetupInfo::SetAutoDetect(bool on)
{
    Locker lock(this);
    m_AutoDetect = on;
}

void CSetupInfo::SetRangeRequest(unsigned char sensorIndex, unsigned char value)
{
    Locker lock(this);
    m_RangeSensorIndex = sensorIndex;
    m_RangeValue = value;
}

void CSetupInfo::SetWriteIdRequest(unsigned char port, short slot)
{
    // Port and slot change together, so a worker cannot take the slot of one request with the port
    // of another.
    Locker lock(this);
    m_WriteIdPort = port;
    m_WriteIdSlot = slot;
}

void CSetupInfo::SetXAxis(const XAxisInfo& axis)
{
    Locker lock(this);
    m_XAxis = axis;
}

void CSetupInfo::SetTiming(int measurement, int method, double widthCm, double distanceCm)
{
    Locker lock(this);
    m_TimingMeasurement = measurement;
    m_TimingMethod = method;
    m_TimingWidth = widthCm;
    m_TimingDistance = distanceCm;
}

void CSetupInfo::SetIseSubSensor(int position, int ion)
{
    if (position < 0 || position >= IsePositions)
        return;
    Locker lock(this);
    m_IseSubSensor[position] = ion;
}

void CSetupInfo::ClearIseSubSensors()
{
    // Until an ion is chosen again, ion amplifiers add nothing to GetActiveMeasurementCount, and
    // an active one makes ISEHasSelections false.
    Locker lock(this);
    std::fill(std::begin(m_IseSubSensor), std::end(m_IseSubSensor), 0);
}

void CSetupInfo::SetManualX(bool on)
{
    // Title, unit and value are kept when this is switched off, and count again when it is
    // switched back on.
    Locker lock(this);
    m_ManualX = on;
}

void CSetupInfo::SetManualXTitle(const QString& title)
{
    Locker lock(this);
    m_ManualXTitle = title;
}

void CSetupInfo::SetManualXUnit(const QString& unit)
{
    Locker lock(this);
    m_ManualXUnit = unit;
}

void CSetupInfo::SetManualXValue(double value)
{
    // The value plays no part in xManualRunEnabled, which looks at the title and the unit.
    Locker lock(this);
    m_ManualXValue = value;
}
