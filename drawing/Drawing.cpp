/*
 * Measures text and picks a series' icon: special kinds have fixed pictures whatever the sensor
 * id, and other kinds go by sensor id, then by catalogue slot.
 */
#include "drawing/Drawing.h"

#include "core/GlobalConstants.h"
#include "sensors/SensorInfo.h"

#include <QFontMetrics>
#include <QPainter>

int StringWidth(QPainter* painter, const QString& text)
{
    if (!painter)
        return 0;
    return painter->fontMetrics().horizontalAdvance(text);
}

QPixmap GetSensorIcon(const CSensorInfo& catalogue, int kind, int sensorId)
{
    switch (kind) {
    case SpecialSensorFunction:
    case SpecialSensorFittedCurve:
        return QPixmap(QStringLiteral(":/images/History/Function_normal.png"));
    case SpecialSensorVideoTrack:
        return QPixmap(QStringLiteral(":/images/Video/VideoTrack_Normal.png"));
    case SpecialSensorTimer:
        return QPixmap(QStringLiteral(":/images/Setup/watch-Icon.png"));
    case SpecialSensorManualX:
        return QPixmap(QStringLiteral(":/images/Sensors/general_icon.png"));
    default:
        break;
    }
    // -1 stands for no sensor id; with any other value the kind is no longer looked at.
    if (sensorId != -1)
        return catalogue.GetIconByID(sensorId);
    // Slot() gets only 0 to SensorSlotCount - 1; other kinds fall to the general picture.
    if (kind >= 0 && kind < SensorSlotCount)
        return catalogue.Slot(kind)->m_Icon;
    return QPixmap(QStringLiteral("://images/Sensors/Sensor-Icon.png"));
}
