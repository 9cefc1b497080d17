#include "windowbase/ReadingOrder.h"

#include "core/LeftToRightText.h"
#include "windowbase/MultiLanguage.h"

QString LeftToRight(const QString& text)
{
    return MultiLanguage::isRTL() ? LeftToRightIsolate(text) : text;
}

QString NameWithUnit(const QString& name, const QString& unit)
{
    if (unit.isEmpty())
        return name;
    return name + QStringLiteral(" (") + LeftToRight(unit) + QLatin1Char(')');
}
