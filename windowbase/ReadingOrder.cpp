#include "windowbase/ReadingOrder.h"

#include "windowbase/MultiLanguage.h"

namespace {

// Left-to-right isolate and pop directional isolate.
constexpr QChar LeftToRightIsolate(0x2066);
constexpr QChar PopIsolate(0x2069);

bool IsDirectionControl(QChar c)
{
    const ushort u = c.unicode();
    return u == 0x200E || u == 0x200F || u == 0x061C || (u >= 0x202A && u <= 0x202E)
        || (u >= 0x2066 && u <= 0x2069);
}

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
