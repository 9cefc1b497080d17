#pragma once

class QColor;
class QImage;
class QPainter;
class QWidget;

// Helpers shared by the four meter displays.

// The step between labelled ticks of a scale from lo to hi, in single
// precision as the scales add it up: a power of ten below the span (one power
// higher when the fractional part of the span's logarithm is above 0.5),
// doubled while the span holds more than `limit` steps. Span 10 gives 2, 3
// gives 0.8, 0.5 gives 0.08. 0 when lo and hi make no scale: equal, reversed,
// not finite, or too close for single precision.
float NiceStep(float lo, float hi, int limit);

// Where value lies on a meter's range: 0 at min, 1 at max, kept within. A range
// without width (min = max) puts every value in the middle; so does a range
// too wide for a finite result.
double MeterFraction(double value, double min, double max);

// The most ticks a scale draws, whatever its limits: the loops stop there even
// if single precision could not tell one tick from the next.
constexpr int MaxScaleTicks = 64;

// Fills the view with the colour and centres the background image in it (the
// image's corner at half the view's size less half the image's, each halved
// toward zero). The image may be null.
void DrawMeterBackground(QPainter& painter, const QWidget& view, const QColor& fill, const QImage* image);
