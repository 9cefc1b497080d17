#pragma once

#include <QColor>
#include <QString>

// Unit-prefix codes: 0 none, 1 kilo, 2 milli, 3 micro.
enum UnitPrefixCode : short { UnitPrefixNone = 0, UnitPrefixKilo = 1, UnitPrefixMilli = 2, UnitPrefixMicro = 3 };

// Time units of an experiment interval's display unit.
enum TimeUnitCode : short { TimeUnitMilliseconds = 0, TimeUnitSeconds = 1, TimeUnitMinutes = 2, TimeUnitHours = 3 };

// Number text for scales, cursors, tables and meters: N decimals with trailing
// zeros of the scaled value dropped, or the exponent form for values too small
// to show with N decimals (or when forced). Always a full stop as decimal point.
QString Double2String(double value, int decimals, bool plusSign = false, bool forceExponent = false);

// Number text for read-outs and fitted coefficients: as Double2String gives it
// with N decimals, or with more where a small value needs them to show three
// significant digits (0.0122, not 0.01); below a thousandth the exponent form
// with three digits. A full stop as decimal point, no group separators, in
// every language.
QString Double2Significant(double value, int decimals, bool plusSign = false);

// Factor from a quantity written with prefix fromCode to the same quantity written
// with prefix toCode (2 with kilo is 2000 without prefix).
double GetMultiplier(short fromCode, short toCode);

// The prefix text put before a unit ("k", "m", "µ"), empty for none or unknown.
QString GetUnitPrefix(short code);

// Mode 0: milliseconds per time unit; mode 1: seconds per time unit.
double GetTimeMultiplier(short timeUnit, short mode);

// The next multiple of step beyond value, away from zero (scale limits).
float GetRoundVal(float value, float step);

// The shared sequence of plot colours; each call takes one position, from any thread.
const QColor& GetNextGlobalColor();
const QColor& GetCurrentGlobalColor();
const QColor& GetColorAtIndex(int index);

// Connection kind of a port name: 2 "HALVORIC", 3 "BTHLE", 1 "USB", else 0 (any case).
int GetConnectionTypeFromPort(QString portName);

bool isWin8Plus();
