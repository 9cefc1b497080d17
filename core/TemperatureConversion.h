#pragma once

// Raw readings of the temperature sensors to degrees Celsius: NTC thermistors,
// 100 ohm platinum elements and thermocouple-type probes. Plain functions without
// state; the conversion object calls them per catalogue slot and derives the
// other units itself. A reading at a formula's pole (an open or shorted divider)
// yields NoConversionValue rather than an infinity.
namespace TemperatureConversion {

// 10 kohm NTC (B = 3977) in a 4.7 kohm divider on a 4095-count scale.
double ThermistorM40P140(double raw);

// 10 kohm NTC (B = 3977) on the wireless loggers' 3.3 V divider.
double SondrelThermistorM40P140(double raw);

// 10 kohm NTC (B = 3380) on the wireless loggers' divider, computed in single
// precision, before the logger corrections (the caller subtracts them).
double ThermistorM30P50Uncorrected(double raw);

// The logger corrections of the -30..50 C probe: 1 C always, 1 C more on a
// wireless logger whose fourth version number is 1.
double ThermistorM30P50Correction(double loggerType, int fourthVersion);

// Platinum 100 ohm element from its resistance in ohms, with the iteration
// tolerance of the caller's sensor. Below 100 ohm the quadratic-plus-cubic
// curve above 100 C is solved by fixed-point iteration; a resistance for which
// that does not settle yields NoConversionValue.
double PlatinumFromResistance(double ohms, double tolerance);

// The two platinum probes: resistance from the raw reading, then the element.
double PlatinumM200P400(double raw);
double PlatinumM200P400En(double raw);

// 0..750 C probe: seventh-order polynomial in raw / 74.76.
double Polynomial750(double raw);

// 0..1200 C probes: selector 20 the cubic fit on the raw reading; any other
// selector the type K thermocouple (NIST ITS-90 inverse polynomials) on the
// amplifier's millivolts.
double Polynomial1200(double raw, int selector);

// NIST ITS-90 type K inverse polynomials, millivolts to C.
double TypeKLowRange(double millivolts); // 0 .. 500 C
double TypeKHighRange(double millivolts); // 500 .. 1372 C

// Steinhart-Hart curve of the companion thermistors of the wireless chemistry
// sensors, resistance in ohms to C.
double CompanionThermistor(double ohms);

} // namespace TemperatureConversion
