/*
 * Converts points between video pixels, the scaled picture and the turned axis system, and decides
 * whether a point hits the axis. Drawing and hit testing share AxisLineY, so the line reacts where
 * it is seen.
 */
#include "video/VideoGeometry.h"

#include <cmath>

QPoint PointToVideoView(QPoint p, QSize frame, QSize picture)
{
    if (frame.width() <= 0 || frame.height() <= 0)
        return p;
    // Fractions are cut, so a round trip can lose a pixel: in a frame 640 wide shown at 320, x =
    // 101 becomes 50 and comes back as 100.
    return QPoint(
        int(double(p.x()) / frame.width() * picture.width()), int(double(p.y()) / frame.height() * picture.height()));
}

QPoint VideoViewPointToView(QPoint p, QSize frame, QSize picture)
{
    if (frame.width() <= 0 || frame.height() <= 0 || picture.width() <= 0 || picture.height() <= 0)
        return p;
    return QPoint(
        int(double(p.x()) / picture.width() * frame.width()), int(double(p.y()) / picture.height() * frame.height()));
}

QPointF PointToAxisPoint(QPointF p, QPoint origin, double angleDegrees)
{
    const double theta = angleDegrees * VideoPi / 180.0;
    const double dx = p.x() - origin.x();
    const double dy = origin.y() - p.y();
    if (dx == 0 && dy == 0)
        return QPointF(0, 0);
    double phi = 0;
    // atan covers only the right half plane, so points to the left get half a turn more, and dx =
    // 0 avoids the division. For dx = -30, dy = 40, phi is about 127 degrees and r is 50.
    if (dx > 0)
        phi = std::atan(dy / dx);
    else if (dx < 0)
        phi = std::atan(dy / dx) + VideoPi;
    else
        phi = dy > 0 ? VideoPi / 2 : -VideoPi / 2;
    const double r = std::sqrt(dx * dx + dy * dy);
    return QPointF(r * std::cos(phi - theta), r * std::sin(phi - theta));
}

double AxisAngleTowards(QPoint p, QPoint origin, double current)
{
    const double dx = p.x() - origin.x();
    const double dy = origin.y() - p.y();
    if (dx == 0 && dy == 0)
        return current;
    const double angle = std::atan2(dy, dx) * 180.0 / VideoPi;
    // A point straight left of the origin gives 180 degrees and is held at 80.
    return qBound(MinAxisAngle, angle, MaxAxisAngle);
}

namespace {

float AxisTangent(double angleDegrees)
{
    // Single precision, as the axis has always been drawn and hit.
    return std::tan(float(angleDegrees * VideoPi / 180.0));
}

} // namespace

int AxisLineY(int x, QPoint origin, double angleDegrees)
{
    return origin.y() - int((x - origin.x()) * AxisTangent(angleDegrees));
}

bool NearAxisLine(QPoint p, QPoint origin, double angleDegrees)
{
    const int y = AxisLineY(p.x(), origin, angleDegrees);
    // The tolerance is vertical, so a steep axis has a narrower band across the line.
    return p.y() >= y - 4 && p.y() <= y + 4;
}

bool AtAxisOrigin(QPoint p, QPoint origin)
{
    return qAbs(p.x() - origin.x()) <= 5 && qAbs(p.y() - origin.y()) <= 5;
}
