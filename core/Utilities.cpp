#include "core/Utilities.h"

#include "core/GlobalColors.h"

#include <QByteArray>
#include <QObject>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace {

// printf-style %f / %e text, always with a full stop: std::to_chars ignores the
// C locale, which a Qt application sets from the user's environment.
QString formatPrintf(const char* conversion, bool plusSign, int precision, double value)
{
    const auto format = conversion[0] == 'e' ? std::chars_format::scientific : std::chars_format::fixed;
    std::vector<char> buf(size_t(precision) + 400);
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, format, precision);
    QString text = QString::fromLatin1(buf.data(), int(res.ptr - buf.data()));
    if (plusSign && !text.startsWith(QLatin1Char('-')))
        text.prepend(QLatin1Char('+'));
    return text;
}

// Smallest magnitude that N decimals still show in the fixed form; 0 means no limit.
double resolutionLimit(int decimals)
{
    switch (decimals) {
    case 3:
        return 0.0001;
    case 4:
        return 0.00001;
    case 5:
        return 0.000001;
    case 6:
        return 0.0000001;
    default:
        return decimals <= 2 ? 0.001 : 0.0;
    }
}

} // namespace

QString Double2String(double value, int decimals, bool plusSign, bool forceExponent)
{
    const int n0 = decimals < 0 ? 0 : decimals;
    const double limit = resolutionLimit(n0);
    // A NaN is "not zero" but never below the limit, so it takes the fixed form.
    const bool tiny = value != 0.0 && limit > 0.0 && std::fabs(value) < limit;
    if (forceExponent || tiny)
        return formatPrintf("e", plusSign, n0, value).replace(QLatin1Char('e'), QLatin1Char('E'));

    // Drop the decimals that the scaled value rounds to zeros.
    int n = 0;
    const double scaled = value * std::pow(10.0, n0);
    if (std::isfinite(scaled)) {
        QByteArray digits = formatPrintf("f", false, 0, scaled).toLatin1();
        if (digits.startsWith('-'))
            digits.remove(0, 1);
        n = n0;
        bool allZero = true;
        for (char c : digits)
            allZero = allZero && c == '0';
        if (allZero) {
            n = 0;
        } else {
            while (n > 0 && digits.endsWith('0')) {
                --n;
                digits.chop(1);
            }
        }
    }
    return formatPrintf("f", plusSign, n, value);
}

QString Double2Significant(double value, int decimals, bool plusSign)
{
    constexpr int Digits = 3;
    const double magnitude = std::fabs(value);
    if (!std::isfinite(value) || magnitude == 0.0)
        return Double2String(value, decimals, plusSign, false);
    if (magnitude < 0.001)
        return Double2String(value, Digits - 1, plusSign, true);
    // The decimals that put the third significant digit behind the point.
    const int needed = Digits - 1 - int(std::floor(std::log10(magnitude)));
    return Double2String(value, std::max(decimals, needed), plusSign, false);
}

double GetMultiplier(short fromCode, short toCode)
{
    // Rows: from-code 0..3; columns: to-code -1..3.
    static const double table[4][5] = {
        {0.25, 1.0, 0.001, 1000.0, 1000000.0},
        {1.0, 1000.0, 1.0, 1000000.0, 1000000000.0},
        {1.0, 0.001, 0.000001, 1.0, 1000.0},
        {1.0, 0.000001, 0.000000001, 0.001, 1.0},
    };
    if (fromCode < 0 || fromCode > 3 || toCode < -1 || toCode > 3)
        return 1.0;
    return table[fromCode][toCode + 1];
}

QString GetUnitPrefix(short code)
{
    switch (code) {
    case UnitPrefixKilo:
        return QObject::tr("k", "kilo unit");
    case UnitPrefixMilli:
        return QObject::tr("m", "mili unit");
    case UnitPrefixMicro:
        return QString::fromUtf8("\xCE\xBC");
    default:
        return QString();
    }
}

double GetTimeMultiplier(short timeUnit, short mode)
{
    if (mode == 0) {
        switch (timeUnit) {
        case TimeUnitSeconds:
            return 1000.0;
        case TimeUnitMinutes:
            return 60000.0;
        case TimeUnitHours:
            return 3600000.0;
        default:
            return 1.0;
        }
    }
    if (mode == 1) {
        switch (timeUnit) {
        case TimeUnitMilliseconds:
            return 0.001;
        case TimeUnitSeconds:
            return 1.0;
        case TimeUnitMinutes:
            return 60.0;
        case TimeUnitHours:
            return 3600.0;
        default:
            return 1.0;
        }
    }
    return 1.0;
}

float GetRoundVal(float value, float step)
{
    if (value == 0.0f)
        return value;
    const float q = std::trunc(value / step);
    // A zero or non-finite step has no next multiple: keep the value.
    if (!std::isfinite(q))
        return value;
    const float sign = value < 0.0f ? -1.0f : 1.0f;
    return (q + sign) * step;
}

const QColor& GetNextGlobalColor()
{
    // Keep the counter reduced modulo the table so it never overflows.
    int p = globalColorIndex.load();
    while (!globalColorIndex.compare_exchange_weak(p, (p + 1) % colorTableSize)) { }
    return colorsTable[p % colorTableSize];
}

const QColor& GetCurrentGlobalColor()
{
    return colorsTable[globalColorIndex.load() % colorTableSize];
}

const QColor& GetColorAtIndex(int index)
{
    return colorsTable[(index < 0 ? 0 : index) % colorTableSize];
}

int GetConnectionTypeFromPort(QString portName)
{
    portName = portName.toUpper();
    if (portName.contains(QLatin1String("HALVORIC")))
        return 2;
    if (portName.contains(QLatin1String("BTHLE")))
        return 3;
    if (portName.contains(QLatin1String("USB")))
        return 1;
    return 0;
}

bool isWin8Plus()
{
    return false;
}
