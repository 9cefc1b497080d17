/*
 * Puts Unicode isolate marks around text. PathText converts separators first, then AsWrittenText
 * checks the layout direction on each call, so a later change of direction takes effect.
 */
#include "core/LeftToRightText.h"

#include <QDir>
#include <QGuiApplication>

QString LeftToRightIsolate(const QString& text)
{
    if (text.isEmpty())
        return text;
    // Left-to-right isolate ... pop directional isolate.
    return QChar(0x2066) + text + QChar(0x2069);
}

QString AsWrittenText(const QString& text)
{
    return QGuiApplication::layoutDirection() == Qt::RightToLeft ? LeftToRightIsolate(text) : text;
}

QString PathText(const QString& pathOrCommand)
{
    return AsWrittenText(QDir::toNativeSeparators(pathOrCommand));
}
