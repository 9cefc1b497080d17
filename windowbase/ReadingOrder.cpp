/*
 * Adds direction isolates to text according to the program's language, and filters direction
 * controls out of it again.
 */
#include "windowbase/ReadingOrder.h"

#include "core/LeftToRightText.h"
#include "windowbase/MultiLanguage.h"

namespace {

bool IsDirectionControl(QChar c)
{
    const ushort u = c.unicode();
    // All these controls are single UTF-16 units, so surrogate halves never match and pairs pass
    // through whole.
    return u == 0x200E || u == 0x200F || u == 0x061C || (u >= 0x202A && u <= 0x202E)
        || (u >= 0x2066 && u <= 0x2069);
}

} // namespace

QString LeftToRight(const QString& text)
{
    return MultiLanguage::isRTL() ? LeftToRightIsolate(text) : text;
}

QString NameWithUnit(const QString& name, const QString& unit)
{
    if (unit.isEmpty())
        return name;
    // The brackets stay outside the isolate and so follow the surrounding text's direction.
    return name + QStringLiteral(" (") + LeftToRight(unit) + QLatin1Char(')');
}

QString VisibleText(const QString& text)
{
    QString visible;
    visible.reserve(text.size());
    for (const QChar c : text) {
        if (!IsDirectionControl(c))
            visible += c;
    }
    return visible;
}
