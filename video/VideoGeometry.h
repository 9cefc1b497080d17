#pragma once

#include <QPoint>
#include <QPointF>
#include <QSize>

// The geometry of the video analysis as plain functions: the maps between video
// pixels (the frame's own, top-left origin, Y down) and picture coordinates
// (the label showing the scaled frame), and the user's axis system (origin in
// video pixels, Y up, turned by an angle in degrees). Angles turn between
// degrees and radians with 3.14159 for pi, as the window always has.

constexpr double VideoPi = 3.14159;
// The axis may be turned from -45 to 80 degrees.
constexpr double MinAxisAngle = -45.0;
constexpr double MaxAxisAngle = 80.0;

// Video pixels to picture coordinates; p unchanged while the frame or the
// picture has no size.
QPoint PointToVideoView(QPoint p, QSize frame, QSize picture);
// Picture coordinates to video pixels; p unchanged likewise.
QPoint VideoViewPointToView(QPoint p, QSize frame, QSize picture);
// Video pixels to axis coordinates (still video pixels; the origin gives (0, 0)).
QPointF PointToAxisPoint(QPointF p, QPoint origin, double angleDegrees);
// The axis angle that points the X axis from the origin at p (the direction's
// full-quadrant angle, limited to the allowed range); current when p is the
// origin itself.
double AxisAngleTowards(QPoint p, QPoint origin, double current);
// The X axis line's y at x, as the axis is drawn and hit (single-precision tangent).
int AxisLineY(int x, QPoint origin, double angleDegrees);
bool NearAxisLine(QPoint p, QPoint origin, double angleDegrees);
bool AtAxisOrigin(QPoint p, QPoint origin);
