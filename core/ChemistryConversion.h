#pragma once

// Formulas of the chemistry sensors: carbon dioxide, and the dissolved-oxygen,
// conductivity, salinity and ethanol sensors of the wireless logger family. Plain
// functions without state; the conversion object keeps the per-channel state
// (warm-up hold, companion temperatures, previous conductivity) and calls these.
// A reading at a formula's pole yields NoConversionValue rather than an infinity.
namespace ChemistryConversion {

// The CO2 probe's range in ppm; readings outside it read as its nearer end.
constexpr double Co2MinPpm = 350.0;
constexpr double Co2MaxPpm = 10000.0;
// Raw reading the probe reaches once warmed up.
constexpr double Co2WarmUpThreshold = 2000.0;

// ppm from the raw reading and the signed calibration offset the logger reports
// for the sensor (whole numbers -127..127).
double Co2Ppm(double raw, double calibrationOffset);

// Dissolved oxygen before temperature correction: the probe voltage relative to
// its 1.932 V saturation output, scaled to 8.26 mg/L.
double DissolvedOxygenBase(double raw);

// Oxygen solubility in mg/L at t C (Benson-Krause).
double OxygenSolubility(double celsius);

// Dissolved oxygen in mg/L from the uncorrected value and the water temperature.
double DissolvedOxygen(double base, double celsius);

// Conductivity in mS/cm before temperature compensation.
double ConductivityUncompensated(double raw);

// Compensates a conductivity to 25 C with 2 % per kelvin.
double CompensateTo25C(double conductivity, double celsius);

// Salinity sensor: conductivity in uS/cm, companion thermistor resistance in ohms.
double SalinityConductivity(double raw);
double SalinityThermistorOhms(double raw);

// Salinity in ppm from a conductivity in uS/cm compensated to 25 C (piecewise fit).
double SalinityFromConductivity(double microSiemens);

// Ethanol sensor: companion thermistor resistance in ohms, and the concentration
// in % from the raw reading, the companion temperature and the sensor's
// calibration factor and offset as the logger reports them.
double EthanolThermistorOhms(double raw);
double EthanolPercent(double raw, double celsius, double calibrationFactor, double calibrationOffset);

// Table lookups: the index before the first element greater than value (0 when
// the first already is or count is not positive, count - 1 when none is); and the
// index at or below start where a downward scan meets an element greater than
// value (0 when it runs past the first). start must lie inside the table.
int FindArrayPosition(const int* table, int count, double value);
int ReverseFindArrayPosition(const int* table, int start, double value);

} // namespace ChemistryConversion
