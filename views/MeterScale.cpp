/*
 * Arithmetic and painting shared by the meter displays: a tick step found from the span's
 * logarithm, a value turned into a fraction from 0 to 1, and a background fill with a centred
 * picture.
 */
#include "views/MeterScale.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <cmath>

float NiceStep(float lo, float hi, int limit)
{
    const float span = hi - lo;
    if (!std::isfinite(lo) || !std::isfinite(hi) || !std::isfinite(span) || !(span > 0.0f) || limit < 1)
        return 0.0f;
    const double exponent = std::log10(double(span));
    double whole = 0.0;
    const double fraction = std::modf(exponent, &whole); // with the sign of the logarithm
    // Span 50 has the logarithm 1.699, so e is 1 + 1 - 1 = 1 and the step starts at 10. Below span
    // 1 the fraction is negative and never adds the one.
    const int e = int(std::floor(exponent)) + (fraction > 0.5 ? 1 : 0) - 1;
    float step = float(std::pow(10.0, e));
    // A step rounded to zero would keep the doubling below running forever.
    if (!(step > 0.0f) || !std::isfinite(step))
        return 0.0f;
    while (span / step > float(limit))
        step *= 2.0f;
    // A step that single precision loses against the scale's own values would
    // never reach the end of the scale.
    if (lo + step == lo || hi + step == hi)
        return 0.0f;
    return step;
}

double MeterFraction(double value, double min, double max)
{
    const double fraction = (value - min) / (max - min);
    if (!std::isfinite(fraction))
        return 0.5;
    return fraction < 0.0 ? 0.0 : (fraction > 1.0 ? 1.0 : fraction);
}

void DrawMeterBackground(QPainter& painter, const QWidget& view, const QColor& fill, const QImage* image)
{
    painter.fillRect(view.rect(), fill);
    if (image && !image->isNull())
        painter.drawImage(view.width() / 2 - image->width() / 2, view.height() / 2 - image->height() / 2, *image);
}
