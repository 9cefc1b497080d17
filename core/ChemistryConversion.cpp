/*
 * Computes gas, conductivity, salinity and ethanol values from raw readings, with no state kept
 * between calls. A result that passes through Checked is either finite or NoConversionValue, so a
 * caller can test for that one marker before it calculates further.
 */
#include "core/ChemistryConversion.h"

#include "core/GlobalConstants.h"

#include <cmath>

namespace ChemistryConversion {

namespace {

double Checked(double value)
{
    return std::isfinite(value) ? value : NoConversionValue;
}

} // namespace

double Co2Ppm(double raw, double calibrationOffset)
{
    // The logger reports a negative offset in sign-magnitude; the probe's curve
    // takes it as 128 - offset.
    const double v = calibrationOffset < 0.0 ? 128.0 - calibrationOffset : calibrationOffset;
    // An offset of -5 gives v = 133, and a raw value of 2136 then makes the exponent 0 and the
    // result 390 ppm.
    const double ppm = 390.0 * std::pow(10.0, 0.002067 * (16.0 * v + 8.0 - raw));
    // NaN fails both comparisons below and would pass through them; infinity is caught by the
    // upper limit.
    if (std::isnan(ppm))
        return NoConversionValue;
    if (ppm > Co2MaxPpm)
        return Co2MaxPpm;
    if (ppm < Co2MinPpm)
        return Co2MinPpm;
    return ppm;
}

double DissolvedOxygenBase(double raw)
{
    return raw * 8.26 / 1.932 * 3.0 / 4095.0;
}

double OxygenSolubility(double celsius)
{
    const double k = 1.0 / (celsius + 273.15);
    const double lnC
        = -139.344 + 157570.1 * k - 66423080.0 * k * k + 1.2438e10 * k * k * k - 8.621949e11 * k * k * k * k;
    return std::exp(lnC);
}

double DissolvedOxygen(double base, double celsius)
{
    // Divides out the 8.26 that DissolvedOxygenBase multiplied in, putting the solubility at this
    // temperature in its place.
    return Checked(OxygenSolubility(celsius) / 8.26 * base);
}

double ConductivityUncompensated(double raw)
{
    return Checked((3549.0 - raw) * 1000.0 / (raw * 1000.0));
}

double CompensateTo25C(double conductivity, double celsius)
{
    // Two percent per degree: 1100 read at 30 degrees is divided by 1.1 and gives 1000.
    return Checked(conductivity / (1.0 + 0.02 * (celsius - 25.0)));
}

double SalinityConductivity(double raw)
{
    return Checked((3549.0 - raw) * 1000000.0 / (raw * 1000.0));
}

double SalinityThermistorOhms(double raw)
{
    return (12285.0 / (3.0 * raw) - 1.0) * 10000.0;
}

double SalinityFromConductivity(double b)
{
    if (std::isnan(b) || b < 0.0)
        return 0.0;
    const double b2 = b * b;
    const double b3 = b2 * b;
    const double b4 = b3 * b;
    const double b5 = b4 * b;
    double s;
    if (b <= 350.0)
        s = 4e-5 * b2 + 0.4692 * b - 0.1119;
    else if (b <= 15000.0)
        s = -6e-19 * b5 + 4e-14 * b4 - 8e-10 * b3 + 1e-5 * b2 + 0.4888 * b - 5.2133;
    else if (b <= 17360.0)
        s = 6e-22 * b5 - 2e-16 * b4 + 3e-11 * b3 - 1e-6 * b2 + 0.6496 * b - 1279.7;
    else
        s = -3e-17 * b4 + 9e-12 * b3 - 1e-7 * b2 + 0.6232 * b - 1015.4;
    return Checked(s);
}

double EthanolThermistorOhms(double raw)
{
    return 30000.0 * raw / (10237.5 - 3.0 * raw);
}

double EthanolPercent(double raw, double celsius, double u, double v)
{
    const double r0 = std::pow(10.0, (v + 127.0) / 181.68059653914335 + 3.9582771255476974);
    const double n = u / 7.01508 + 0.38685;
    if (n == 0.0)
        return 0.0;
    const double rs = 274.0 * (4504.5 - raw) / raw;
    // A raw value of 4504.5 or more gives no positive rs, and the logarithm below needs one; the
    // negated test also refuses NaN.
    if (!(rs > 0.0) || !std::isfinite(rs))
        return NoConversionValue;
    const double e = std::pow(10.0, std::log10(r0 / rs) / n);
    const double t = celsius;
    const double f = 4e-5 * t * t * t - 0.0023 * t * t + 0.0165 * t + 1.51;
    return Checked(e * f / 10000.0);
}

int FindArrayPosition(const int* table, int count, double value)
{
    if (count <= 0 || !table)
        return 0;
    // Expects ascending entries: in {10, 20, 30} the value 25 stops at 30 and gives 1, 5 gives 0,
    // and 30 or more gives 2.
    for (int i = 0; i < count; ++i)
        if (table[i] > value)
            return i == 0 ? 0 : i - 1;
    return count - 1;
}

int ReverseFindArrayPosition(const int* table, int start, double value)
{
    if (!table)
        return 0;
    int i = start;
    // Walks down to the nearest entry above value: in {30, 20, 10} from start 2, 15 gives 1. No
    // count is passed, so start must not lie past the table's end.
    while (i >= 0 && !(table[i] > value))
        --i;
    return i < 0 ? 0 : i;
}

} // namespace ChemistryConversion
