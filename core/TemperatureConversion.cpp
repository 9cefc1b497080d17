#include "core/TemperatureConversion.h"

#include "core/GlobalConstants.h"

#include <cmath>

namespace TemperatureConversion {

namespace {

// A result that is not a number means the reading sat at or past a pole of the
// formula (open or shorted sensor, a reading beyond the scale): no value.
double Checked(double value)
{
    return std::isfinite(value) ? value : NoConversionValue;
}

// Beta equation of a 10 kohm NTC referred to 25 C; betaOver29815 is B / 298.15.
double BetaEquation(double ohms, double beta, double betaOver29815)
{
    if (!(ohms > 0.0) || !std::isfinite(ohms))
        return NoConversionValue;
    return Checked(beta / (std::log(ohms / 10000.0) + betaOver29815) - 273.15);
}

// Resistance of the wireless loggers' thermistor divider (13513.5 = 3.3 V x 4095).
double SondrelDividerOhms(double raw)
{
    return raw * 10000.0 * 3.0 / (13513.5 - raw * 3.0);
}

} // namespace

double ThermistorM40P140(double raw)
{
    return BetaEquation(raw * 4700.0 / (4095.0 - raw), 3977.0, 13.338923360724468);
}

double SondrelThermistorM40P140(double raw)
{
    return BetaEquation(SondrelDividerOhms(raw), 3977.0, 13.338923360724468);
}

double ThermistorM30P50Uncorrected(double raw)
{
    // Single precision throughout, as the probe's calibration was made with it.
    const float r = static_cast<float>(raw);
    const float ohms = r * 10000.0f * 3.0f / (13513.5f - r * 3.0f);
    if (!(ohms > 0.0f) || !std::isfinite(ohms))
        return NoConversionValue;
    const float t = 3380.0f / (std::log(ohms / 10000.0f) + 11.3365755f) - 273.15f;
    return Checked(static_cast<double>(t));
}

double ThermistorM30P50Correction(double loggerType, int fourthVersion)
{
    double correction = 1.0;
    if (loggerType == 70.0 && fourthVersion == 1)
        correction += 1.0;
    return correction;
}

double PlatinumFromResistance(double ohms, double tolerance)
{
    if (!std::isfinite(ohms))
        return NoConversionValue;
    const double r = ohms / 100.0;
    if (ohms < 100.0) {
        // Solve r = 1.3849981 + 0.003791962 u - 5.8019e-7 u^2 - 4.2735e-12 u^3 for u,
        // the temperature above 100 C. Converges in a few steps for real elements;
        // the cap stops a reading far off the curve from looping for ever.
        double u = 0.0;
        for (int i = 0; i < 1000; ++i) {
            const double next = (r - 1.3849981 + 5.8019e-7 * u * u + 4.2735e-12 * u * u * u) / 0.003791962;
            if (!std::isfinite(next))
                return NoConversionValue;
            const bool settled = std::fabs(next - u) <= tolerance;
            u = next;
            if (settled)
                return u + 100.0;
        }
        return NoConversionValue;
    }
    // Inverse of r = 1 + 0.003908 T - 5.8019e-7 T^2; past the curve's top the root
    // is not real.
    return Checked((std::sqrt(1.5272464e-5 - 2.32076e-6 * (r - 1.0)) - 0.003908) / (-1.16038e-6));
}

double PlatinumM200P400(double raw)
{
    return PlatinumFromResistance((raw + 181.02) / 13.6619646, 0.1);
}

double PlatinumM200P400En(double raw)
{
    return PlatinumFromResistance(raw * 3.0 / 4096.0 * 1300.0 / 15.3125, 0.01);
}

double Polynomial750(double raw)
{
    const double v = raw / 74.76;
    const double v2 = v * v;
    const double v3 = v2 * v;
    const double v4 = v3 * v;
    const double v5 = v4 * v;
    const double v6 = v5 * v;
    const double v7 = v6 * v;
    return Checked(19.8 * v - 0.2 * v2 + 0.0104 * v3 - 0.000255 * v4 + 3.59e-6 * v5 - 5.34e-8 * v6 + 5.1e-10 * v7);
}

double TypeKLowRange(double mv)
{
    // NIST ITS-90 type K inverse, 0 C to 500 C (0 to 20.644 mV); d0 = 0.
    static const double d[10] = {0.0, 2.508355e+01, 7.860106e-02, -2.503131e-01, 8.315270e-02, -1.228034e-02,
        9.804036e-04, -4.413030e-05, 1.057734e-06, -1.052755e-08};
    double t = 0.0;
    for (int i = 9; i >= 0; --i)
        t = t * mv + d[i];
    return t;
}

double TypeKHighRange(double mv)
{
    // NIST ITS-90 type K inverse, 500 C to 1372 C (20.644 to 54.886 mV).
    static const double d[7]
        = {-1.318058e+02, 4.830222e+01, -1.646031e+00, 5.464731e-02, -9.650715e-04, 8.802193e-06, -3.110810e-08};
    double t = 0.0;
    for (int i = 6; i >= 0; --i)
        t = t * mv + d[i];
    return t;
}

double Polynomial1200(double raw, int selector)
{
    if (selector == 20)
        return Checked(6e-9 * raw * raw * raw - 2e-5 * raw * raw + 0.3898 * raw - 2.4742);
    const double mv = (124.825 * raw - 17038.677) / 10000.0;
    const double low = TypeKLowRange(mv);
    if (low >= 0.0 && low <= 500.0)
        return low;
    return Checked(TypeKHighRange(mv));
}

double CompanionThermistor(double ohms)
{
    if (!(ohms > 0.0) || !std::isfinite(ohms))
        return NoConversionValue;
    const double a = 0.00112914815977492;
    const double b = 0.000234124574152889;
    const double c = 8.76741378796317e-8;
    const double l = std::log(ohms);
    return Checked(1.0 / (a + b * l + c * l * l * l) - 273.15);
}

} // namespace TemperatureConversion
