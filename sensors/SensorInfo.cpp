/*
 * Builds the sensor catalogue in memory from constant tables and answers look-ups in it.
 * LoadSensorInfo fills each slot from its own row, then adds the ranges that several slots share,
 * and last the ion table; look-ups by id or identification reading search what it stored, so it
 * has to run first. The texts go through one function that picks a translation key by slot, kind
 * of text and measurement. FixStringTranslation overwrites some of those texts and therefore
 * belongs after the load. The electrode formulas work only on the values handed to them.
 */
#include "sensors/SensorInfo.h"

#include "images/VelmoImages.h"
#include "sensors/SensorCatalogueData.h"

#include <QCoreApplication>

#include <cmath>

namespace SensorCatalogue {

// Ion-selective electrodes, indexed by ion id - 5000. The amplifier maps raw 0..4095
// symmetrically onto ±302.873 mV (singly charged ions) or ±187.664 mV (calcium, lead).
// clang-format off
const IonRow kIons[ISEIonCount] = {
    // name         min ppm  max ppm    mV per count  mV offset  mV/decade  mV at 1 ppm
    {"Ammonium",    0.1,     14000,     0.147923372,  -302.873,   56,        0},
    {"Bromide",     0.4,     79000,     0.147923372,  -302.873,  -56,        169.715},
    {"Calcium",     0.02,    40000,     0.09165521,   -187.664,   28,        2},
    {"Chloride",    1.8,     35000,     0.147923372,  -302.873,  -56,        286},
    {"Fluoride",    0.02,    1000000,   0.147923372,  -302.873,  -56,        120},
    {"Lead",        0.2,     20700,     0.09165521,   -187.664,   28,       -136.428},
    {"Nitrate",     0.1,     14000,     0.147923372,  -302.873,  -56,        168},
    {"Potassium",   0.04,    36000,     0.147923372,  -302.873,   56,       -6},
    {"Sodium",      0.1,     23000,     0.147923372,  -302.873,   56,       -12},
};
// clang-format on

const SlotRow* slotRow(int slot)
{
    // Slots are numbered through both blocks: slot 70 is the last link row, slot 71 is wireless
    // row 0 and slot 179 is wireless row 108.
    if (slot >= 0 && slot < LinkBlockSize)
        return &kLinkBlock[slot];
    if (slot >= LinkBlockSize && slot < SensorSlotCount)
        return &kWirelessBlock[slot - LinkBlockSize];
    return nullptr;
}

} // namespace SensorCatalogue

using namespace SensorCatalogue;

namespace {

const char kDefaultIcon[] = ":/images/Sensors/Sensor-Icon.png";
const char kIconFolder[] = ":/images/Sensors/";

// The texts of a slot, for choosing their translation key.
enum TextField : unsigned {
    SlotName = 1u << 0,
    MeasurementName = 1u << 1,
    UnitText = 1u << 2,
    RangeText = 1u << 3,
    RangeName = 1u << 4,
};

// Both ends are included. The default of -1 to -1 matches no slot, so a rule may leave the rest of
// its six spans unset.
struct Span {
    short first = -1;
    short last = -1;
};

// A text of the listed slots (and measurements from fromMeasurement on) is looked
// up under this context and comment; a null context leaves it untranslated. The
// comments are the translation keys as they stand, odd spellings included.
struct TranslationRule {
    // A set of TextField bits, so that one rule can serve several kinds of text. The spans hold
    // catalogue slot numbers and have to follow when rows of the catalogue move.
    unsigned fields;
    const char* context;
    const char* comment;
    short fromMeasurement;
    Span spans[6];
};

// The first matching rule wins; every other text uses "CSensorInfo"/"Sensors List".
// clang-format off
const TranslationRule kTranslationRules[] = {
    {MeasurementName | UnitText | RangeText, "QObject", "Sensors List", 1, {{34, 34}}},
    {SlotName,                               "QObject", "Sensors List", 0, {{119, 120}, {122, 125}, {127, 148}, {150, 151}, {161, 165}, {170, 175}}},
    {MeasurementName | UnitText | RangeText, "QObject", "Sensors List", 0, {{119, 120}, {122, 125}, {128, 129}, {147, 148}}},
    {UnitText,                               "QObject", "Sensors List", 0, {{130, 146}, {150, 151}, {161, 165}, {170, 175}}},
    {MeasurementName | RangeText,            "QObject", "sensors List", 0, {{131, 131}, {133, 146}, {150, 151}, {161, 165}, {170, 175}}},
    {RangeText,                              "QObject", "sensors List", 0, {{130, 130}, {132, 132}}},
    {MeasurementName,                        "QObject", "ensors List", 0, {{130, 130}, {132, 132}}},
    {SlotName,                               "CSensorInfo", "Sensors List internal UV", 0, {{77, 78}, {176, 176}}},
    {RangeName,                              "CSensorInfo", "Light Sensor range", 0, {{74, 76}, {84, 86}}},
    {RangeName,                              "CSensorInfo", "UVA Sensor range", 0, {{77, 78}, {112, 114}}},
    {RangeName,                              "CSensorInfo", "UVB Sensor range", 0, {{115, 117}}},
    {RangeName,                              "CSensorInfo", "Sound range", 0, {{83, 83}, {100, 100}}},
    {RangeName,                              "CSensorInfo", "Microphone", 0, {{89, 89}, {118, 118}}},
    {RangeName,                              "CSensorInfo", "force range", 0, {{98, 99}}},
    {RangeName,                              "CSensorInfo", "Voltage Multi-Range", 0, {{123, 125}}},
    {RangeName,                              "CSensorInfo", "Magnetic range", 0, {{161, 165}}},
    {RangeName,                              nullptr, nullptr, 0, {{130, 130}}}, // "ISE0", "ISE1" stay as they are
    {RangeName,                              "CSensorInfo", nullptr, 0, {{131, 133}}},
};
// clang-format on

QString translated(const char* text, int slot, TextField field, int measurement = 0)
{
    // Blank units and ranges, the defaults of a measurement row, stay blank without a look-up.
    if (!text || !*text)
        return QString();
    // Order matters where a text fits two rules. The unit of slot 34's measurement 1 matches the
    // first rule; that of measurement 0 is below the rule's fromMeasurement, fits no later rule
    // and ends at the default key after the loop.
    for (const TranslationRule& rule : kTranslationRules) {
        if (!(rule.fields & field) || measurement < rule.fromMeasurement)
            continue;
        for (const Span& span : rule.spans) {
            if (slot >= span.first && slot <= span.last) {
                if (!rule.context)
                    return QString::fromUtf8(text);
                return QCoreApplication::translate(rule.context, text, rule.comment);
            }
        }
    }
    return QCoreApplication::translate("CSensorInfo", text, "Sensors List");
}

// Expects a fresh entry: only the measurements the row names are written, and the ranges are left
// to fillRanges.
void fillSlot(CSensorParametersInfo& s, const SlotRow& row)
{
    const int slot = row.slot;
    s.m_Name = translated(row.name, slot, SlotName);
    s.m_MinRateCode = row.minRate;
    s.m_MaxRateCode = row.maxRate;
    short count = 0;
    // The first row without a name ends the list, so measurements have to be filled without holes;
    // one placed after a hole would be neither copied nor counted.
    for (int i = 0; i < SensorMeasurementCount - 1 && row.m[i].name; ++i, ++count) {
        const MeasurementRow& r = row.m[i];
        CSensorMeasuremntInfo& m = s.m_Measurements[i];
        m.m_Name = translated(r.name, slot, MeasurementName, i);
        m.m_Unit = translated(r.unit, slot, UnitText, i);
        m.m_UnitPrefix = r.prefix;
        m.m_RangeText = translated(r.range, slot, RangeText, i);
        m.m_Min = r.min;
        m.m_Max = r.max;
        // The clamp value is a pair of bits: ClampBoth (3) sets both flags, ClampMin (2) only the
        // lower one.
        m.m_ClampToMax = (r.clamp & ClampMax) != 0;
        m.m_ClampToMin = (r.clamp & ClampMin) != 0;
        m.m_MinRateCode = r.minRate;
        m.m_MaxRateCode = r.maxRate;
        m.m_ActiveByDefault = i == 0 || r.active;
        m.m_CalibrationType = r.calibration;
    }
    s.m_NumMeasurements = count;
    s.m_IdWindowLow = row.windowLow;
    s.m_IdWindowHigh = row.windowHigh;
    s.m_InputKind = row.inputKind;
    s.m_UseLoggerCorrection = (row.flags & LoggerCorrection) != 0;
    s.m_SensorId = row.id;
    s.m_Gain = row.gain;
    s.m_ZeroOffset = row.zero;
    s.m_Icon = QPixmap(QLatin1String(kIconFolder) + QLatin1String(row.icon));
    s.m_CalibrationType = row.calibration;
    s.m_CanSetZero = (row.flags & CanSetZero) != 0;
    // The flag is stored inverted, as is NoCalibration below: a row with NoFlags supports
    // triggering and uses calibration.
    s.m_TriggerSupported = (row.flags & NoTrigger) == 0;
    s.m_ReverseTrigger = (row.flags & ReverseTrigger) != 0;
    s.m_Hidden = (row.flags & Hidden) != 0;
    s.m_FilterCutoff = row.filterCutoff;
    s.m_AlternativeId = row.altId;
    s.m_UseCalibration = (row.flags & NoCalibration) == 0;
}

// Starts both counts at 0, so for a slot named in two range rows the later row decides how many
// entries are valid.
void fillRanges(CSensorParametersInfo& s, int slot, const RangeRow& row)
{
    s.m_RangeCount = 0;
    for (const RangeChoice& r : row.ranges) {
        if (!r.name)
            break;
        s.m_RangeSensorIds[s.m_RangeCount] = r.id;
        s.m_RangeNames[s.m_RangeCount] = translated(r.name, slot, RangeName);
        ++s.m_RangeCount;
    }
    s.m_SubSensorCount = 0;
    // The first 0 ends the list, so the ids in use have to come first in the row.
    for (int id : row.subSensorIds) {
        if (id == 0)
            break;
        s.m_SubSensorIds[s.m_SubSensorCount++] = id;
    }
}

} // namespace

// A straight line from raw count to millivolts. With 0.147923372 per count and an offset of
// -302.873, raw 0 gives -302.873 mV and raw 4095 about +302.873 mV.
double ISEMillivolts(const ISEIonInfo& ion, double raw)
{
    return ion.m_MillivoltsPerCount * raw + ion.m_MillivoltOffset;
}

// Uses the slope and standard potential stored with the ion; the overload below takes them from
// the caller instead, for instance from a calibration.
double ISEConcentration(const ISEIonInfo& ion, double raw)
{
    return ISEConcentration(ion, raw, ion.m_Slope, ion.m_StandardPotential);
}

// Inverts mV = standardPotential + slope * log10(concentration), so the slope must not be 0. For
// chloride (slope -56, 286 mV at 1 ppm) a potential of 230 mV gives (230 - 286) / -56 = 1, which
// is 10 ppm. The result isn't limited to the ion's minimum and maximum concentration.
double ISEConcentration(const ISEIonInfo& ion, double raw, double slope, double standardPotential)
{
    return std::pow(10.0, (ISEMillivolts(ion, raw) - standardPotential) / slope);
}

CSensorInfo::CSensorInfo() = default;

CSensorInfo::~CSensorInfo() = default;

void CSensorInfo::LoadSensorInfo()
{
    InitVelmoImages();
    for (int slot = 0; slot < SensorSlotCount; ++slot) {
        // Reset first, so that a second load starts clean: the range pass below touches only the
        // slots listed in a range row, and any other slot would keep what it had.
        m_Sensors[slot] = CSensorParametersInfo();
        fillSlot(m_Sensors[slot], *slotRow(slot));
    }
    for (int i = 0; i < kWirelessRangeCount; ++i) {
        for (short slot : kWirelessRanges[i].members) {
            // Unused member places hold 0, which this test skips; slot 0 therefore can't be given
            // ranges.
            if (slot > 0 && slot < SensorSlotCount)
                fillRanges(m_Sensors[slot], slot, kWirelessRanges[i]);
        }
    }
    initISE();
}

// Returns the lowest slot when several share an id, and -1 when none has it.
int CSensorInfo::GetIndexbyID(int id) const
{
    for (int slot = 0; slot < SensorSlotCount; ++slot) {
        if (m_Sensors[slot].m_SensorId == id)
            return slot;
    }
    return -1;
}

int CSensorInfo::GetIndexbyIdReading(int reading) const
{
    // Slot 0 is left out, so it is never the answer to a reading.
    for (int slot = 1; slot < SensorSlotCount; ++slot) {
        const CSensorParametersInfo& s = m_Sensors[slot];
        // The window includes its low end but not its high end: one from 100 to 110 takes 109 and
        // leaves 110 to a neighbour that begins there. Equal ends match nothing. Where windows
        // overlap, the lowest slot wins.
        if (s.m_IdWindowLow <= reading && reading < s.m_IdWindowHigh)
            return slot;
    }
    return -1;
}

// The sign of the id selects the search: non-negative ids are compared with the sensor ids of the
// wireless block, negative ones with the alternative ids of the link block, after a few fixed
// cases. An id that isn't found gets the default icon, not an empty pixmap.
QPixmap CSensorInfo::GetIconByID(int id) const
{
    const QPixmap defaultIcon {QLatin1String(kDefaultIcon)};
    if (id >= 0) {
        // Non-negative ids are those of the wireless family; the sensor-link ids
        // 180..249 of imported series are not looked up here.
        for (int slot = LinkBlockSize; slot < SensorSlotCount; ++slot) {
            if (m_Sensors[slot].m_SensorId == id)
                return m_Sensors[slot].m_Icon;
        }
        return defaultIcon;
    }
    if (id == -100)
        return QPixmap(QStringLiteral(":/images/Sensors/Acceleration.png"));
    if (id == -101)
        return QPixmap(QStringLiteral(":/images/Sensors/Microphone.png"));
    // Answered before the search below, so an alternative id of -102 or -103 in the table would
    // have no effect here.
    if (id == -102 || id == -103)
        return defaultIcon;
    for (int slot = 0; slot < LinkBlockSize; ++slot) {
        if (m_Sensors[slot].m_AlternativeId == id)
            return m_Sensors[slot].m_Icon;
    }
    return defaultIcon;
}

int CSensorInfo::getCalibrationType(int slot, int measurement) const
{
    if (slot < 0 || slot >= SensorSlotCount)
        return CalibrationNone;
    const CSensorParametersInfo& sensor = m_Sensors[slot];
    // The measurement is looked at only for slots marked CalibrationPerMeasurement; for the others
    // even an invalid measurement number returns the slot's kind.
    if (sensor.m_CalibrationType != CalibrationPerMeasurement)
        return sensor.m_CalibrationType;
    if (measurement < 0 || measurement >= sensor.m_NumMeasurements || measurement >= SensorMeasurementCount)
        return CalibrationNone;
    return sensor.m_Measurements[measurement].m_CalibrationType;
}

// Tied to positions in the catalogue, as is isMagneticAdapter: if rows are inserted before these
// slots, the numbers here have to move too.
bool CSensorInfo::isForceAdapter(int slot)
{
    return slot == 159 || slot == 160;
}

bool CSensorInfo::isMagneticAdapter(int slot)
{
    return slot == 119 || slot == 120;
}

ISEIonInfo CSensorInfo::getISEInfo(int ionId) const
{
    // Ion ids run on from ISEFirstIonId in the order of kIons, so ISEFirstIonId + 5 is lead.
    // Reordering that table would change the meaning of ids already in use.
    const int index = ionId - ISEFirstIonId;
    if (index < 0 || index >= ISEIonCount)
        return ISEIonInfo();
    return m_IonTable[index];
}

QString CSensorInfo::getISEName(int ionId) const
{
    const int index = ionId - ISEFirstIonId;
    // An id outside the table is named as the bare amplifier, so the caller still has a text to
    // show.
    if (index < 0 || index >= ISEIonCount)
        return QCoreApplication::translate("CSensorInfo", "ISE Amplifier", "ISE sensor");
    return QCoreApplication::translate("CSensorInfo", kIons[index].name);
}

void CSensorInfo::initISE()
{
    for (int i = 0; i < ISEIonCount; ++i) {
        const IonRow& row = kIons[i];
        ISEIonInfo& ion = m_IonTable[i];
        // The name is translated now and stored; after a change of language the table keeps the
        // old one until the next load, while getISEName translates at each call.
        ion.m_Name = getISEName(ISEFirstIonId + i);
        ion.m_MinConcentration = row.minConcentration;
        ion.m_MaxConcentration = row.maxConcentration;
        ion.m_MillivoltsPerCount = row.millivoltsPerCount;
        ion.m_MillivoltOffset = row.millivoltOffset;
        ion.m_Slope = row.slope;
        ion.m_StandardPotential = row.standardPotential;
    }
}

// Translates chosen units and range texts again from the source tables and replaces what the load
// stored. It uses the default key for all of them, not the rules above, so the range names of
// slots 77 and 78 are looked up under "Sensors List" here and under "UVA Sensor range" during the
// load.
void CSensorInfo::FixStringTranslation()
{
    const auto again = [](const char* text) {
        // Round trip through UTF-8 so that "²" reaches the translator as one character.
        const QByteArray source = QString::fromUtf8(text).toUtf8();
        return QCoreApplication::translate("CSensorInfo", source.constData(), "Sensors List");
    };
    const auto fixMeasurement = [&](int slot, int m) {
        const MeasurementRow& row = slotRow(slot)->m[m];
        m_Sensors[slot].m_Measurements[m].m_Unit = again(row.unit);
        m_Sensors[slot].m_Measurements[m].m_RangeText = again(row.range);
    };
    for (int slot : {5, 6, 44})
        fixMeasurement(slot, 1);
    for (int slot = 65; slot <= 70; ++slot)
        fixMeasurement(slot, 0);
    for (int slot : {77, 78}) {
        fixMeasurement(slot, 0);
        // A range row is found through its members, as its position in the table says nothing
        // about the slot.
        for (const RangeRow* r = kWirelessRanges; r != kWirelessRanges + kWirelessRangeCount; ++r) {
            for (short s : r->members) {
                if (s == slot) {
                    // Only the first two names are replaced; a third range would keep the text
                    // from the load.
                    m_Sensors[slot].m_RangeNames[0] = again(r->ranges[0].name);
                    m_Sensors[slot].m_RangeNames[1] = again(r->ranges[1].name);
                }
            }
        }
    }
}
