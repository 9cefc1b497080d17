#include "windowbase/ReadingOrder.h"

#include "windowbase/MultiLanguage.h"

namespace {

// Left-to-right isolate and pop directional isolate.
constexpr QChar LeftToRightIsolate(0x2066);
constexpr QChar PopIsolate(0x2069);

} // namespace

QString LeftToRight(const QString& text)
{
    if (text.isEmpty() || !MultiLanguage::isRTL())
        return text;
    return LeftToRightIsolate + text + PopIsolate;
}

QString NameWithUnit(const QString& name, const QString& unit)
{
    if (unit.isEmpty())
        return name;
    return name + QStringLiteral(" (") + LeftToRight(unit) + QLatin1Char(')');
}
