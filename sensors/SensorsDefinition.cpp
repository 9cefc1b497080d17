/*
 * Keeps a small fixed table of sensors the user defines by two voltage/value points, and persists
 * it in one binary file. Construction runs Initialize, which sets the path and calls Load; a
 * missing file is replaced by the built-in defaults and written at once, and destruction saves
 * again. Serialize holds the file layout for both directions and takes its direction from
 * m_Storing, which Save and Load set under m_FileLock. Editing methods change only the entered
 * points; the integer scaling parameters are worked out from them separately.
 */
#include "sensors/SensorsDefinition.h"

#include "files/CheckedSave.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QStandardPaths>

#include <climits>
#include <cmath>

namespace {

const char kFileName[] = "Defined Sensors.ds";
// Must begin with kHeaderTag and carry its version from character kVersionAt on, because Serialize
// cuts it there: "1.2" here.
const char kHeader[] = "SensorsDefinitionFile v.1.2";
const char kHeaderTag[] = "SensorsDefinitionFile"; // 21 characters
const int kVersionAt = 24; // the version follows "SensorsDefinitionFile v."

// Voltage1 belongs with value1 and voltage2 with value2: the Sound row means 40 dB at 0.4 V and
// 110 dB at 1.1 V.
struct DefaultSensor {
    const char* name;
    const char* unit;
    double voltage1, voltage2, value1, value2;
};

// clang-format off
const DefaultSensor kDefaults[CSensorsDefinition::MaxSensors] = {
    {"Sound",          "dB",  0.4, 1.1, 40.0,   110.0},
    {"CO2",            "ppm", 0.0, 2.5, 0.0,    5000.0},
    {"Charge ±0.25",   "uC",  0.0, 5.0, -0.25,  0.25},
    {"Light-150K",     "klx", 0.0, 5.0, 0.0,    150.0},
    {"Light-6000",     "lx",  0.0, 5.0, 0.0,    6000.0},
    {"Light-600",      "lx",  0.0, 5.0, 0.0,    600.0},
    {"Turbidity",      "NTU", 1.0, 5.0, 0.0,    200.0},
    {"ISE",            "V",   2.5, 5.0, 0.0,    0.31},
    {"Soil",           "CB",  2.4, 4.8, 0.0,    199.0},
    {"Charge ±0.025",  "uC",  0.0, 5.0, -0.025, 0.025},
};
// clang-format on

bool validIndex(short index)
{
    // Tests against the table's capacity, not m_Count, so entries not yet in use pass too.
    return index >= 0 && index < CSensorsDefinition::MaxSensors;
}

} // namespace

CSensorsDefinition::CSensorsDefinition()
{
    Initialize();
}

CSensorsDefinition::~CSensorsDefinition()
{
    Save();
}

void CSensorsDefinition::Initialize()
{
    // Load can return without filling anything, so the count must already be 0.
    m_Count = 0;
    // The user's configuration folder, not the working directory, which may be
    // read-only or shared.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    m_FileName = QDir(folder).filePath(QLatin1String(kFileName));
    Load();
}

QString CSensorsDefinition::GetFileName() const
{
    return m_FileName;
}

bool CSensorsDefinition::HaveMoreRoom() const
{
    return m_Count < MaxSensors;
}

bool CSensorsDefinition::AddNewSensor(QString name)
{
    if (!HaveMoreRoom())
        return false;
    DefinedSensorsInfoStruct& s = m_Sensors[m_Count];
    s.name = name;
    s.unit = QLatin1String("");
    // With both voltages equal, CalculateMarqenSensorsParameters returns false until two different
    // ones are entered.
    s.voltage1 = s.voltage2 = s.value1 = s.value2 = 0.0;
    ++m_Count;
    return true;
}

// Accepts only entries already counted, unlike the getters. The multiplier, divider, scale and
// offset keep their old values here; Serialize recalculates before it writes.
void CSensorsDefinition::SetSensorInfo(
    short index, QString& name, QString& unit, double voltage1, double voltage2, double value1, double value2)
{
    if (index < 0 || index >= m_Count)
        return;
    DefinedSensorsInfoStruct& s = m_Sensors[index];
    s.name = name;
    s.unit = unit;
    s.voltage1 = voltage1;
    s.voltage2 = voltage2;
    s.value1 = value1;
    s.value2 = value2;
}

short CSensorsDefinition::GetTotalNewDefinedSensors() const
{
    return m_Count;
}

QString CSensorsDefinition::GetSensorName(short index) const
{
    return validIndex(index) ? m_Sensors[index].name : QString();
}

// Points into the table itself, so writes through it change the stored entry. It must not outlive
// this object.
DefinedSensorsInfoStruct* CSensorsDefinition::GetDefinedSensorsInfo(short index)
{
    return validIndex(index) ? &m_Sensors[index] : nullptr;
}

// Returns a copy; an index outside the table yields entry 0, not an empty record.
DefinedSensorsInfoStruct CSensorsDefinition::GetDefinedSensorInfo(short index) const
{
    return validIndex(index) ? m_Sensors[index] : m_Sensors[0];
}

// Turns the two points into integer scaling parameters. Any false return leaves the entry's
// earlier parameters untouched, since they are assigned only at the end.
bool CSensorsDefinition::CalculateMarqenSensorsParameters(short index)
{
    if (!validIndex(index))
        return false;
    DefinedSensorsInfoStruct& s = m_Sensors[index];
    const double a = s.voltage1, b = s.voltage2, c = s.value1, d = s.value2;
    if (a == b)
        return false;
    // The straight line through both points. Turbidity (1 V = 0, 5 V = 200) gives slope 50, zero
    // -50 and 200 at 5 V.
    const double slope = (c - d) / (a - b);
    const double zero = (a * d - b * c) / (a - b); // the value at 0 V
    const double at5V = 5.0 * slope + zero;
    // Written as a negated comparison so that NaN is refused along with 0 and negatives, which
    // have no usable logarithm below.
    if (!std::isfinite(slope) || !std::isfinite(zero) || !(at5V > 0.0))
        return false;
    // Picks the largest power of ten, capped at 1000, that keeps the 5 V value within 10000. For
    // 200, 10000 / 200 = 50, whose logarithm truncates to 1, so scale is 10.
    const double decades = std::trunc(std::log10(10000.0 / at5V));
    int scale = decades >= 3.0 ? 1000 : int(std::pow(10.0, decades));
    if (scale <= 0) // a value above 100000 at 5 V leaves no decimal scale
        return false;
    // Range-checked while still a double, because converting an out-of-range double to int is
    // undefined.
    const double negZero = std::trunc(-zero);
    if (negZero < INT_MIN || negZero > INT_MAX)
        return false;

    int multiplier = 1, divider = 1;
    // The zero cancels out, leaving the span from 0 to 5 V: for Turbidity 10 * 250 / 1024, about
    // 2.44.
    FindClosestMulDiv(scale * (at5V - zero) * (1.0 / 4096) * 4, multiplier, divider);
    // Multiplying by divider before the integer division loses less to truncation, and 64 bits
    // hold the product until the range check. FindClosestMulDiv never yields a multiplier of 0.
    const qint64 offset = qint64(int(negZero)) * divider / multiplier * 4 * scale;
    if (offset < INT_MIN || offset > INT_MAX)
        return false;
    s.multiplier = multiplier;
    s.divider = divider;
    s.scale = scale / 10;
    s.offset = int(offset);
    return true;
}

// Tries every fraction m/q with both parts in 1..255. An x beyond that range ends at 255/1 or
// 1/255.
void CSensorsDefinition::FindClosestMulDiv(double x, int& multiplier, int& divider)
{
    int bestM = 1, bestD = 1;
    double bestError = std::fabs(x - 1.0);
    for (int m = 1; m <= 255; ++m) {
        for (int q = 1; q <= 255; ++q) {
            const double error = std::fabs(x - double(m) / q);
            // Strictly less, so the first of equal fractions wins: 2.5 gives 5/2, not 10/4.
            if (error < bestError) {
                bestError = error;
                bestM = m;
                bestD = q;
            }
        }
    }
    multiplier = bestM;
    divider = bestD;
}

// Fills every entry, so AddNewSensor finds no room afterwards.
void CSensorsDefinition::RestoreDefaults()
{
    m_Count = 0;
    for (const DefaultSensor& d : kDefaults) {
        DefinedSensorsInfoStruct& s = m_Sensors[m_Count];
        // Some names contain "±", which needs UTF-8 decoding.
        s.name = QString::fromUtf8(d.name);
        s.unit = QString::fromUtf8(d.unit);
        s.voltage1 = d.voltage1;
        s.voltage2 = d.voltage2;
        s.value1 = d.value1;
        s.value2 = d.value2;
        CalculateSensorsParameters(m_Count);
        ++m_Count;
    }
}

void CSensorsDefinition::Serialize(QDataStream& stream)
{
    if (m_Storing) {
        stream << QString::fromLatin1(kHeader) << qint16(m_Count);
        for (short i = 0; i < m_Count; ++i) {
            CalculateSensorsParameters(i);
            const DefinedSensorsInfoStruct& s = m_Sensors[i];
            // The values go before the voltages, unlike the order in SetSensorInfo; the reading
            // branch must match this sequence and these fixed integer widths.
            stream << s.name << s.unit << s.value1 << s.value2 << s.voltage1 << s.voltage2 << qint32(s.multiplier)
                   << qint32(s.divider) << qint32(s.scale) << qint32(s.offset);
        }
        return;
    }

    QString header;
    stream >> header;
    if (!header.startsWith(QLatin1String(kHeaderTag)) || header.size() <= kVersionAt)
        return;
    bool ok = false;
    float version = header.mid(kVersionAt).toFloat(&ok);
    if (!ok)
        version = 0.0f;
    if (version < 1.0f)
        return;
    // Files from 1.0 up to but excluding 1.2 are not read further; the defaults take their place.
    if (version < 1.2f) {
        RestoreDefaults();
        return;
    }
    qint16 count = 0;
    stream >> count;
    // The table has room for ten; a count beyond that (or below 0) is not this
    // program's file, and reading it would run past the table.
    if (count < 0 || count > MaxSensors) {
        RestoreDefaults();
        return;
    }
    m_Count = count;
    for (short i = 0; i < m_Count; ++i) {
        DefinedSensorsInfoStruct& s = m_Sensors[i];
        qint32 multiplier = 0, divider = 0, scale = 0, offset = 0;
        stream >> s.name >> s.unit >> s.value1 >> s.value2 >> s.voltage1 >> s.voltage2 >> multiplier >> divider >> scale
            >> offset;
        s.multiplier = multiplier;
        s.divider = divider;
        s.scale = scale;
        s.offset = offset;
    }
}

bool CSensorsDefinition::Save()
{
    QMutexLocker lock(&m_FileLock);
    // The configuration folder may not exist yet on a first run.
    QDir().mkpath(QFileInfo(m_FileName).absolutePath());
    CCheckedSave file(m_FileName);
    if (file.Open()) {
        QDataStream stream(&file.Device());
        m_Storing = true;
        Serialize(stream);
        file.Commit();
    }
    // Taken whether or not Open succeeded, so a failed open is reported as well.
    m_SaveFailure = file.Failure();
    return !m_SaveFailure.Failed();
}

void CSensorsDefinition::Load()
{
    if (QFile::exists(m_FileName)) {
        // Locked only inside this branch: Save below takes the same lock itself.
        QMutexLocker lock(&m_FileLock);
        QFile file(m_FileName);
        if (!file.open(QIODevice::ReadOnly))
            return;
        QDataStream stream(&file);
        m_Storing = false;
        Serialize(stream);
        return;
    }
    RestoreDefaults();
    Save();
}
