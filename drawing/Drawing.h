#pragma once

#include <QPixmap>
#include <QString>

class CSensorInfo;
class QPainter;

// Width in pixels of text in the painter's current font; 0 without a painter.
int StringWidth(QPainter* painter, const QString& text);

// The icon of a series of this kind (catalogue slot or special kind) and sensor
// id, from the given sensor catalogue. The sensor id decides before the kind.
QPixmap GetSensorIcon(const CSensorInfo& catalogue, int kind, int sensorId);
