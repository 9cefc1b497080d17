#include "core/DataConversion.h"

#include "core/ChemistryConversion.h"
#include "core/PradovalSignals.h"
#include "core/SetupInfo.h"
#include "core/TemperatureConversion.h"
#include "core/Trace.h"
#include "loggerapi/ILogger.h"
#include "sensors/SensorInfo.h"
#include "sensors/SensorsCalibration.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

// 1.8 as the single-precision constant the Fahrenheit conversion has always used.
const double FahrenheitFactor = static_cast<double>(1.8f);

double Fahrenheit(double celsius)
{
    return celsius * FahrenheitFactor + 32.0;
}

double Kelvin(double celsius)
{
    return celsius + 273.15;
}

// A temperature in the unit of measurement 0 (C), 1 (F) or 2 (K); a reading that
// gave no value stays without one.
double TemperatureUnit(double celsius, short measurement, bool withKelvin)
{
    if (celsius == NoConversionValue)
        return NoConversionValue;
    if (measurement == 1)
        return Fahrenheit(celsius);
    if (measurement == 2 && withKelvin)
        return Kelvin(celsius);
    return celsius;
}

// Truncates towards zero into an int; readings beyond the int range saturate
// instead of overflowing.
int TruncateToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

} // namespace

struct CDataConversion::RuleContext {
    ILogger* logger;
    int channel;
    int sensorIndex;
    int slot;
    double raw;
    long sample;
    short* aux;
    short measurement;
    bool lastMeasurement;
    bool oneOff;
    int zero;
    double linear; // the slot's linear value L with the zero above
    int versions[6];
    double loggerType;
    const CSensorParametersInfo* info;
};

CDataConversion::CDataConversion(const CRunDataParts& parts, QObject* guiContext,
    CBloodPressureCalc::Host& bloodPressure, CDistanceCalc::WorkDataReset distanceReset)
    : m_Chemistry(parts.setup, [this] { return ActiveLoggerRunning(); })
    , m_Calibrations(parts)
    , m_Distance(std::move(distanceReset))
    , m_BloodPressure(guiContext, bloodPressure)
    // An LED decision is kept whole in the set-up model, where the logger stack
    // reads it when it sends the LED command; the hub then announces it.
    , m_Led([this](const CLedRequest& request) {
        m_Parts.setup.SetLedRequest(request.kind, request.first, request.second, request.third);
        m_Parts.hub.SignalSetSondLeds();
    })
    , m_Parts(parts)
{
    for (long& sample : m_CountLastSample)
        sample = 0;
    ResetVar();
}

CDataConversion::~CDataConversion() = default;

// ---------------------------------------------------------------------------
// Helpers

double CDataConversion::SampleInterval() const
{
    return m_RunInterval.seconds;
}

bool CDataConversion::ActiveLoggerRunning() const
{
    ILogger* logger = m_pRunLogger.load();
    return logger && logger->IsRunning();
}

int CDataConversion::GetZero(ILogger* logger, short channel, int slot)
{
    if (!logger) {
        const CSensorParametersInfo* info = m_Parts.catalogue.Slot(slot);
        return info ? info->m_ZeroOffset : 0;
    }
    return TruncateToInt(logger->GetZeroConst(channel, slot));
}

double CDataConversion::GetTrueVal(double raw, int zero, int slot) const
{
    const CSensorParametersInfo* info = m_Parts.catalogue.Slot(slot);
    const double gain = info ? static_cast<double>(info->m_Gain) : 0.0;
    return gain * (raw - zero);
}

// ---------------------------------------------------------------------------
// Object lifecycle

void CDataConversion::SetTables(ILogger* logger)
{
    if (logger)
        m_RawFullScale = 4096;
}

void CDataConversion::ResetVar()
{
    MyOutputDebugString("Reset Variable", TraceDataManager);
    for (int c = 0; c < ConversionChannels; ++c) {
        m_CountTotal[c] = 0.0;
        m_HeartRateCalc[c].InitHeartRateMembers_newVersion();
        m_HeartRateSample[c] = -1;
    }
    m_Chemistry.ResetRun();
    m_Calibrations.ResetRun();
    m_Distance.ResetRun();
    m_Rotary.ResetRun();
    m_BloodPressure.ResetRun();
    m_Led.ResetRun();
    // The sliding windows are sized and allocated at each channel's first sample;
    // a channel the next run does not use keeps none.
    m_SoundLevel.ResetRun();
    m_Rms.ResetRun();
    m_Filters.ResetRun();
}

void CDataConversion::InitBeforRun(ILogger* logger)
{
    m_pRunLogger = logger;
    ResetVar();
}

double CDataConversion::FunctionAverage(CSafeArray<double>* array, int index, int width)
{
    if (!array || index < 0)
        return 0.0;
    const int half = (width - 1) / 2;
    const int right = width / 2;
    const int count = array->GetSize();
    double sum = 0.0;
    int added = 0;
    // GetAt reads 0.0 at or past the current end, should the array have shrunk.
    for (int k = 1; k <= half && index - k >= 0; ++k) {
        sum += array->GetAt(index - k);
        ++added;
    }
    if (index < count) {
        for (int p = index; p <= index + right && p <= count - 1; ++p) {
            sum += array->GetAt(p);
            ++added;
        }
    }
    return added ? sum / added : 0.0;
}

// ---------------------------------------------------------------------------
// The pipeline

double CDataConversion::ConvertBySensorType(ILogger* logger, int channel, int sensorIndex, int slot, double raw)
{
    short aux = 0;
    return ConvertDataSample(logger, channel, sensorIndex, slot, raw, 1, aux, 0, false, true);
}

double CDataConversion::ConvertDataSample(ILogger* logger, int channel, int sensorIndex, int slot, double raw,
    long sample, short& aux, short measurement, bool lastMeasurement, bool oneOff)
{
    const CSensorParametersInfo* info = m_Parts.catalogue.Slot(slot);
    if (!info || !ValidConversionChannel(channel)) {
        // A slot outside the catalogue converts to 0.0; a channel without state
        // yields nothing.
        aux = 0;
        return ValidConversionChannel(channel) ? 0.0 : NoConversionValue;
    }

    const bool useCalibration = info->m_UseCalibration;
    const CRunCalibrations::Applied calibration
        = useCalibration ? m_Calibrations.Calibration(channel, slot, sample, oneOff) : CRunCalibrations::Applied();

    raw = m_Filters.Filtered(channel, info->m_FilterCutoff, raw, sample, oneOff, SampleInterval());

    int zero = 0;
    double r = ConvertDefaultSample(
        logger, channel, sensorIndex, slot, raw, sample, aux, measurement, lastMeasurement, oneOff, zero);
    // "No value" is a marker, not a reading: calibration, clamp and zero would turn
    // it into a stored number.
    if (r == NoConversionValue)
        return r;

    if (useCalibration) {
        switch (calibration.type) {
        case CalibrationOffset:
            r += calibration.offset;
            break;
        case CalibrationTwoPoint: {
            // The calibrated line replaces the slot's linear value; the rule's scaling
            // for the measurement stays in the result.
            const double calibrated = raw * calibration.gain + calibration.offset;
            const double linear = GetTrueVal(raw, zero, slot);
            if (linear != 0.0)
                r = r / linear * calibrated;
            else if (IsLinearValueRule(slot))
                // At the zero reading the ratio is undefined; a rule of L alone is
                // simply applied to the calibrated value.
                r = LinearValueRule(
                    slot, measurement, oneOff, calibrated, calibration.factor, m_Calibrations.SetupFactor(sensorIndex));
            else
                return NoConversionValue;
            if (!std::isfinite(r))
                return NoConversionValue;
            break;
        }
        case CalibrationFactor:
            if (measurement == 1)
                r = m_CountTotal[channel] * calibration.factor;
            break;
        default:
            break;
        }
    }

    if (measurement >= 0 && measurement < SensorMeasurementCount) {
        const CSensorMeasuremntInfo& range = info->m_Measurements[measurement];
        if (range.m_ClampToMax && r > range.m_Max)
            r = range.m_Max;
        if (range.m_ClampToMin && r < range.m_Min)
            r = range.m_Min;
    }

    if (info->m_CanSetZero && sensorIndex >= 0)
        r -= m_Calibrations.Zero(channel, sensorIndex, slot, measurement, sample, oneOff);
    return r;
}

double CDataConversion::ConvertDefaultSample(ILogger* logger, int channel, int sensorIndex, int slot, double raw,
    long sample, short& aux, short measurement, bool lastMeasurement, bool oneOff, int& zero)
{
    RuleContext ctx {};
    ctx.logger = logger;
    ctx.channel = channel;
    ctx.sensorIndex = sensorIndex;
    ctx.slot = slot;
    ctx.raw = raw;
    ctx.sample = sample;
    ctx.aux = &aux;
    ctx.measurement = measurement;
    ctx.lastMeasurement = lastMeasurement;
    ctx.oneOff = oneOff;
    if (logger) {
        logger->GetVersion(
            ctx.versions[0], ctx.versions[1], ctx.versions[2], ctx.versions[3], ctx.versions[4], ctx.versions[5]);
        ctx.loggerType = logger->GetType();
    }
    aux = 0;

    ctx.info = m_Parts.catalogue.Slot(slot);
    if (!ctx.info) {
        zero = 0;
        return 0.0;
    }
    ctx.zero = (logger && logger->IsAutoDetectMode()) ? GetZero(logger, static_cast<short>(channel), slot)
                                                      : ctx.info->m_ZeroOffset;
    zero = ctx.zero;
    if (!ValidConversionChannel(channel))
        return NoConversionValue;

    double r;
    try {
        r = ApplyRule(ctx);
    } catch (...) {
        return 0.0;
    }
    zero = ctx.zero;
    // A reading at a formula's pole (division by zero, a zero interval) gives no
    // value rather than an infinity that would be stored and drawn.
    return std::isfinite(r) ? r : NoConversionValue;
}

// ---------------------------------------------------------------------------
// The rules of the slots, kept in table form: one slot group per line.

bool CDataConversion::IsLinearValueRule(int slot)
{
    static const auto table = [] {
        std::array<bool, SensorSlotCount> linear {};
        for (int s : {1, 2, 3, 7, 9, 11, 13, 16, 24, 26, 27, 30, 32, 35, 37, 40, 52, 53, 54, 55, 56, 57, 58, 59, 60, 65,
                 66, 67, 68, 69, 70, 74, 75, 76, 77, 78, 81, 84, 85, 86, 87, 88, 90, 92, 95, 112, 113, 114, 115, 116,
                 117, 119, 120, 123, 124, 125, 132, 133, 138, 139, 140, 141, 143, 148, 154, 156, 157, 4, 10, 12, 45, 14,
                 17, 144, 5, 6, 44, 39, 43, 50, 96, 41, 71, 49, 62, 63, 64, 38, 42, 98, 99, 159, 160})
            linear[s] = true;
        return linear;
    }();
    return slot >= 0 && slot < SensorSlotCount && table[slot];
}

// clang-format off
double CDataConversion::LinearValueRule(int slot, short m, bool oneOff, double L, double calibrationFactor,
                                        double setupFactor)
{
    switch (slot) {
    case 4: case 10: case 12: case 45:
        return L / 1000.0;
    case 14: case 17:
        return m == 1 ? Fahrenheit(L) : L;
    case 144:
        return m == 1 ? Fahrenheit(L) : (m == 2 ? Kelvin(L) : L);
    case 5:
        return (m == 1 && !oneOff) ? L / 0.683 : L;
    case 6: case 44:
        return (m == 1 && !oneOff) ? L / 683.0 : L;
    case 39: case 43:
        return (m == 1 && !oneOff) ? L * 10.0 : L;
    case 50:
        return (m == 1 && !oneOff) ? L / 10000.0 : L;
    case 96:
        return m == 1 ? L / 1013.25 : (m == 2 ? L / 10.0 : L);
    case 41:
        return m == 1 ? L * 10.0 : (m == 2 ? L * 0.009869 : L);
    case 71:
        return m == 1 ? L * 10.0 : (m == 2 ? L * 0.00986923267 : L);
    case 49:
        if (oneOff)
            return L;
        switch (m) {
        case 1: return L / 100.0;
        case 2: return L * 0.009869;
        case 3: return L * 10.19784;
        case 4: return L * 10.19784 * M_PI * calibrationFactor * calibrationFactor / 4000.0;
        default: return L;
        }
    case 42:
        if (oneOff)
            return L;
        [[fallthrough]];
    case 38:
        switch (m) {
        case 0: return -L;
        case 2: return L * 0.10197;
        case 3: return L * 101.97;
        default: return L;
        }
    case 98: case 99: {
        // The force is scaled by the calibration factor the logger reports; its
        // kilogram and gram readings are magnitudes.
        const double f = L * setupFactor;
        switch (m) {
        case 0: return -f;
        case 2: return std::fabs(f * 0.10197);
        case 3: return std::fabs(f * 101.97);
        default: return f;
        }
    }
    case 159:
        switch (m) {
        case 1: return -L;
        case 2: return std::fabs(L * 0.10197);
        case 3: return std::fabs(L * 101.97);
        default: return L;
        }
    case 160:
        return m == 1 ? -L : L;
    default: // the plain linear slots and the dual-axis magnetic slots 62 to 64
        return L;
    }
}

double CDataConversion::ApplyRule(RuleContext& ctx)
{
    const int k = ctx.slot;
    const short m = ctx.measurement;
    const double v = ctx.raw;
    const int c = ctx.channel;
    const long n = ctx.sample;

    if (k == 62 || k == 63 || k == 64) {
        // The dual-axis magnetic sensors always take the logger's zero.
        ctx.zero = GetZero(ctx.logger, static_cast<short>(c), k);
    }
    ctx.linear = GetTrueVal(v, ctx.zero, k);
    const double L = ctx.linear;

    if (IsLinearValueRule(k)) {
        double value = L;
        double setupFactor = 1.0;
        if (k == 98 || k == 99) {
            value = GetTrueVal(static_cast<double>(static_cast<float>(v)), ctx.zero, k);
            setupFactor = m_Calibrations.SetupFactor(ctx.sensorIndex);
        }
        const double calibrationFactor = (k == 49) ? m_Parts.calibration.GetCalibrationInfo(k).factor : 0.0;
        return LinearValueRule(k, m, ctx.oneOff, value, calibrationFactor, setupFactor);
    }

    switch (k) {
    // Linear value with an offset or a logger-dependent term.
    case 22: // flow per second
        return L / SampleInterval();
    case 23: {
        const double p = L + 106.0;
        if (ctx.oneOff)
            return p;
        return m == 1 ? p / 1013.25 : (m == 2 ? p / 10.0 : p);
    }
    case 73: // the humidity sensor of firmware variant 1 reads 12 % low
        return ctx.versions[3] == 1 ? L + 12.0 : L;
    case 91:
        return m == 1 ? v * 0.007925 : L;
    case 61:
        return BloodPressureStep(ctx, L / 1000.0);

    // Fixed formulas of the raw reading.
    case 0:
        return 0.0;
    case 80: case 122:
        return v;
    case 8: {
        const double a = (v - 2048.0) * 108.0 / 28.0 / 10.0 / 100.0;
        return m == 1 ? a * 9.81 : a;
    }
    case 28:
        return v * 0.06125;
    case 46:
        return m == 1 ? v * 0.007907 : v * 0.003125;
    case 51:
        return v * 0.1221;
    case 82: {
        const double p = (v + 34.48) / 9.91;
        return m == 1 ? p * 10.0 : (m == 2 ? p * 0.009869 : p);
    }
    case 89: case 118:
        return 1.5 * (v / 2048.0) - 1.5;
    case 94:
        return BloodPressureStep(ctx, (v / 4095.0 * 3.0 - 0.132) * 126.26);
    case 106: case 107: {
        const double a = v * 0.00332998778998779 - 7.5;
        return m == 1 ? a * 9.81 : a;
    }
    case 111:
        return std::trunc(v / 2048.0) >= 1.0 ? 3.0 : 0.0;
    case 121: {
        const double factor = m_Calibrations.SetupFactor(ctx.sensorIndex);
        const double offset = m_Calibrations.SetupOffset(ctx.sensorIndex);
        const float volts
            = static_cast<float>(((v + offset) - 2047.5) / 0.04704 * factor * 0.0007326007326007326);
        if (m == 0)
            return static_cast<double>(volts);
        return m_Rms.CalcSondrelVoltageTRMS(c, volts, n, SampleInterval(), !ctx.oneOff && ActiveLoggerRunning());
    }
    case 161: {
        const double factor = m_Calibrations.SetupFactor(ctx.sensorIndex);
        const double offset = m_Calibrations.SetupOffset(ctx.sensorIndex);
        return ((v + offset) - 2048.0) * 3.3 / 3094.77376 * (-20.0) * factor;
    }
    case 162:
        return (v - 2048.0) * 3.3 / 3094.77376 * (-20.0);
    case 163: case 164: case 165:
        return (v - 2048.0) * 0.000227;
    case 166: {
        const double r = v / 65536.0 * 125.0 - 6.0;
        m_Led.updateHumidityLedSequence(static_cast<float>(r));
        return r;
    }
    case 167: {
        const double r = v / 65536.0 * 175.72 - 46.85;
        m_Led.updateAmbientTemperatureLedSequence(static_cast<float>(r));
        return TemperatureUnit(r, m, true);
    }
    case 168:
        return m == 1 ? v * 10.0 : (m == 2 ? v * 0.00986923267 : v);
    case 169:
        return TemperatureUnit(2.0 * v, m, true);
    case 170: case 171: case 172:
        return v / 65536.0 * 16.0 - 8.0;
    case 173: case 174: case 175:
        return v / 65536.0 * 32.0 - 16.0;
    case 176:
        return v * 0.01 + 0.5;
    case 177:
        return 2.0 * v;
    case 31: case 108: {
        double litres;
        if (v >= 0.0 && v < 1392.0)
            litres = 0.102 * v - 342.85;
        else if (v >= 1392.0 && v < 2705.0) // 1392 itself belongs to the middle segment
            litres = 0.303 * v - 621.0;
        else if (v >= 2705.0 && v <= 4095.0)
            litres = 0.102 * v - 75.102;
        else
            litres = 0.0;
        return m == 1 ? litres / 60.0 : litres; // litres per minute to litres per second
    }
    case 130: case 131:
        return IonElectrodeRule(ctx);
    case 135: case 137:
        return ThermistorRule(ctx);

    // Temperature sensors.
    case 15:
        return TemperatureUnit(CalcTempM40P140(15, v), m, false);
    case 158:
        return TemperatureUnit(CalcTempM40P140(158, v), m, true);
    case 18:
        return TemperatureUnit(CalcTempM200P400(v), m, false);
    case 105:
        return TemperatureUnit(CalcTempM200P400_EN(v), m, true);
    case 19:
        return TemperatureUnit(CalcTemp750(v), m, false);
    case 20: case 97:
        return TemperatureUnit(CalcTemp1200(v, k), m, false);
    case 155:
        return TemperatureUnit(CalcTemp1200(v, 20), m, true);
    case 72:
        return TemperatureUnit(CalcTempM30P50(v, ctx.logger), m, true);
    case 101: case 102: case 153:
        return TemperatureUnit(CalcSondrelTempM40P140(k, v), m, true);
    case 179: {
        const double r = CalcSondrelTempM40P140(179, v);
        if (r != NoConversionValue)
            m_Led.updateSondTemperatureLedSequence(static_cast<float>(r));
        return TemperatureUnit(r, m, true);
    }

    // Heart rate.
    case 21: case 29: case 128: case 129:
        return HeartRateRule(ctx);
    case 79: case 93: case 126:
        if (ctx.oneOff || m != 0)
            return v * 5.0 / 4095.0;
        return HeartRateRule(ctx);
    case 178: {
        const double rate = HeartRateRule(ctx);
        if (m == 0)
            m_Led.updateHeartRateLedSequence(static_cast<float>(rate));
        return rate;
    }

    // Chemistry.
    case 104:
        return m_Chemistry.CalcCo2(static_cast<short>(ctx.sensorIndex), v, static_cast<int>(n), ctx.oneOff);
    case 134:
        return m_Chemistry.CalcDissolvedOxygen(v, static_cast<int>(n), c);
    case 136:
        return m_Chemistry.CalcConductivity(v, static_cast<int>(n), c);
    case 145: case 146:
        return m_Chemistry.CalcSalinity(v, static_cast<int>(n), c, k == 146);
    case 150: case 151:
        return m_Chemistry.CalcEthanol(v, static_cast<int>(n), ctx.sensorIndex, k == 151, k);

    // Other calculators.
    // A single reading gets no sound level or RMS: the windows belong to the run.
    case 83:
        return m_SoundLevel.CalcSondrelSoundSensorRange48_80(
            c, static_cast<float>(v), n, SampleInterval(), !ctx.oneOff && ActiveLoggerRunning());
    case 100:
        return m_SoundLevel.CalcSondrelSoundSensor(
            c, static_cast<float>(v), n, SampleInterval(), !ctx.oneOff && ActiveLoggerRunning());
    case 149:
        return GeigerRule(ctx);
    case 142:
        return m_Distance.calcNewDistance(TruncateToInt(v), m, c, n, SampleInterval(), ctx.oneOff);
    case 25: case 103:
        return m_Distance.ConvertDistanceRule(k, v, ctx.versions[1], static_cast<int>(ctx.loggerType), ctx.oneOff, m,
            n, c, SampleInterval(), ctx.logger ? ctx.logger->RunState() : nullptr);
    case 48: case 127: {
        // The full scale is set at the logger's handshake; before it, the 12-bit
        // range the sensors report.
        const int rawFullScale = m_RawFullScale.load();
        const int fullScale = rawFullScale > 0 ? rawFullScale : 4096;
        return m_Rotary.CalcRotary2(m, c, v, ctx.zero, static_cast<double>(ctx.info->m_Gain),
            m_Parts.calibration.GetCalibrationInfo(k).factor, n, SampleInterval(), fullScale, ctx.oneOff);
    }
    case 34: case 147:
        return WindSpeedRule(ctx);
    case 36: case 110:
        return SmartPulleyRule(ctx);
    case 33: case 47: case 109: case 152:
        return CountingRule(ctx);
    default:
        return 0.0;
    }
}

// clang-format on

double CDataConversion::BloodPressureStep(const RuleContext& ctx, double pressure)
{
    // Single readings and downloads (experiment type 2) never complete a cuff cycle.
    if (ctx.logger && !ctx.oneOff && ctx.logger->GetExpirmentType() != 2) {
        CSetupInfo* setup = Setup();
        m_BloodPressure.CalculateBloodPressureInfo(
            pressure, ctx.channel, ctx.logger, setup ? setup->GetActiveSensorsCount() : 0);
    }
    return pressure;
}

double CDataConversion::CountingRule(const RuleContext& ctx)
{
    const int c = ctx.channel;
    if (ctx.sample == 0) {
        // The reading of sample 0 is not added.
        m_CountTotal[c] = 0.0;
        m_CountLastSample[c] = 0;
    } else if (m_CountLastSample[c] != ctx.sample) {
        // Once per sample, however many measurements are converted.
        m_CountTotal[c] += ctx.raw;
        m_CountLastSample[c] = ctx.sample;
    }
    const double total = m_CountTotal[c];
    switch (ctx.slot) {
    case 33:
        return ctx.measurement == 1 ? 0.2 * total : total;
    case 109:
        return ctx.measurement == 1 ? 0.04 * total : total;
    default: // 47 and 152 have one measurement
        return 0.2 * total;
    }
}

double CDataConversion::SmartPulleyRule(const RuleContext& ctx)
{
    // The pulley's radius in metres: the small wheel when the slot's calibration
    // factor is exactly 0 (also a factor that is not a number picks the large one).
    const double factor = m_Parts.calibration.GetCalibrationInfo(ctx.slot).factor;
    const double radius = factor == 0.0 ? 0.0238 : 0.0318;
    const float interval = static_cast<float>(SampleInterval());
    if (ctx.oneOff) {
        CSensor_SmartPully single;
        return single.calcVal_SmartPully(ctx.raw, ctx.sample, interval, ctx.measurement, ctx.slot == 36, radius);
    }
    // The calculator starts its run at sample 0 itself.
    return m_SmartPulley[ctx.channel].calcVal_SmartPully(
        ctx.raw, ctx.sample, interval, ctx.measurement, ctx.slot == 36, radius);
}

double CDataConversion::WindSpeedRule(const RuleContext& ctx)
{
    // The three measurements are labelled km/h, mph and knots; each gets its unit's factor.
    const int unit = CSensor_WindSpeed::UnitIndexOfMeasurement(ctx.measurement);
    const double interval = SampleInterval();
    const float rate = interval > 0.0 ? static_cast<float>(1.0 / interval) : 0.0f;
    if (ctx.oneOff) {
        CSensor_WindSpeed single;
        return single.calcWindSpeed(static_cast<float>(ctx.raw), ctx.sample, unit, rate);
    }
    return m_WindSpeed[ctx.channel].calcWindSpeed(static_cast<float>(ctx.raw), ctx.sample, unit, rate);
}

double CDataConversion::GeigerRule(const RuleContext& ctx)
{
    if (ctx.oneOff) {
        CGeigerCalc single;
        return single.CalcGMCounter(ctx.channel, ctx.sample, ctx.raw, ctx.measurement, SampleInterval());
    }
    return m_Geiger.CalcGMCounter(ctx.channel, ctx.sample, ctx.raw, ctx.measurement, SampleInterval());
}

double CDataConversion::HeartRateRule(const RuleContext& ctx)
{
    CSondrelHeartRateCalc& calc = m_HeartRateCalc[ctx.channel];
    // Every reading the calculator takes advances its clock by one interval, so a
    // further measurement of the same sample, or a single reading, only reads the rate.
    if (ctx.oneOff || ctx.sample == m_HeartRateSample[ctx.channel])
        return calc.Rate();
    m_HeartRateSample[ctx.channel] = ctx.sample;
    return calc.CalcSondrelHeartRateAnalog_newVersion(ctx.raw, SampleInterval());
}

double CDataConversion::IonElectrodeRule(const RuleContext& ctx)
{
    int ion = 0;
    CSetupInfo* setup = Setup();
    if (setup) {
        CSetupInfo::Locker lock(setup);
        ion = setup->IseSubSensor(ctx.sensorIndex);
    }
    const ISEIonInfo electrode = m_Parts.catalogue.getISEInfo(ion);
    double slope = electrode.m_Slope;
    double standardPotential = electrode.m_StandardPotential;
    // A completed two-point ion calibration of the slot replaces the electrode's
    // slope and standard potential.
    m_Parts.calibration.GetISECalibration(ctx.slot, slope, standardPotential);
    // Without a chosen ion the slope is 0 and the reading has no concentration;
    // the caller's finite check turns that into no value.
    return ISEConcentration(electrode, ctx.raw, slope, standardPotential);
}

double CDataConversion::ThermistorRule(const RuleContext& ctx)
{
    const double v = ctx.raw;
    const double ohms = ctx.slot == 135 ? 30000.0 * v / (13513.5 - 3.0 * v) : 10000.0 * (12285.0 / (3.0 * v) - 1.0);
    const double t = TemperatureConversion::CompanionThermistor(ohms);
    // The main sensor of the pair sits on the channel just below.
    if (t != NoConversionValue && ctx.channel > 0) {
        m_Chemistry.TakeCompanionTemperature(
            ctx.slot == 135 ? CChemistryCompanions::Oxygen : CChemistryCompanions::Conductivity, ctx.channel - 1, t);
    }
    return t;
}

// ---------------------------------------------------------------------------
// Temperature sensors

double CDataConversion::CalcTempM40P140(int slot, double raw)
{
    (void)slot;
    return TemperatureConversion::ThermistorM40P140(raw);
}

double CDataConversion::CalcSondrelTempM40P140(int slot, double raw)
{
    (void)slot;
    return TemperatureConversion::SondrelThermistorM40P140(raw);
}

double CDataConversion::CalcTempM30P50(double raw, ILogger* logger)
{
    const double t = TemperatureConversion::ThermistorM30P50Uncorrected(raw);
    if (t == NoConversionValue)
        return t;
    int v[6] = {0, 0, 0, 0, 0, 0};
    double type = 0.0;
    if (logger) {
        logger->GetVersion(v[0], v[1], v[2], v[3], v[4], v[5]);
        type = logger->GetType();
    }
    return t - TemperatureConversion::ThermistorM30P50Correction(type, v[3]);
}

double CDataConversion::CalcTempM200P400(double raw)
{
    return TemperatureConversion::PlatinumM200P400(raw);
}

double CDataConversion::CalcTempM200P400_EN(double raw)
{
    return TemperatureConversion::PlatinumM200P400En(raw);
}

double CDataConversion::CalcTemp750(double raw)
{
    return TemperatureConversion::Polynomial750(raw);
}

double CDataConversion::CalcTemp1200(double raw, int selector)
{
    return TemperatureConversion::Polynomial1200(raw, selector);
}
