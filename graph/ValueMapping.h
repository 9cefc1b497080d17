#pragma once

#include <QRect>

#include <cmath>

// The graph's one mapping between values and pixels of a plot area (the plot
// area's first and last column and row are its edges). Pixel results are
// truncated toward zero and kept within -32000 ... 32000, a painter's safe
// range; a value that has no place (a range of zero width, a value that is not
// finite) maps to -32000.
//
// The arithmetic is that of extended precision on the single-precision
// arguments. The line drawing maps every visible sample, so the sum is worked
// out in double first and again in extended precision only when the double
// result lies so close to a whole pixel that the two could truncate apart.
namespace ValueMapping {

constexpr int PixelLimit = 32000;

namespace detail {

template <typename Real> int Clamp(Real r)
{
    return r < -PixelLimit ? -PixelLimit : (r > PixelLimit ? PixelLimit : int(r));
}

// left + q * span truncated toward zero, q = (value - min) / (max - min); or
// with offsetOnly, edge - trunc(q * span) (rows grow downward).
inline int Map(float value, float min, float max, int edge, int span, bool offsetOnly)
{
    const double q = (double(value) - double(min)) / (double(max) - double(min));
    if (!std::isfinite(q))
        return -PixelLimit;
    const double t = q * span;
    // Only the fraction of t decides the truncation (edge is whole).
    if (std::fabs(t - std::nearbyint(t)) >= 1e-6)
        return Clamp(offsetOnly ? edge - std::trunc(t) : std::trunc(edge + t));
    const long double exact = ((long double)value - min) / ((long double)max - min) * span;
    return Clamp(offsetOnly ? edge - std::trunc(exact) : std::trunc(edge + exact));
}

} // namespace detail

// The pixel column of X value x for the range min ... max.
inline int RealXToPtX(float x, float min, float max, const QRect& rect)
{
    return detail::Map(x, min, max, rect.left(), rect.right() - rect.left(), false);
}

// The pixel row of Y value y: larger values lie higher. Only the offset from
// the bottom row is truncated.
inline int RealYToPtY(float y, float min, float max, const QRect& rect)
{
    return detail::Map(y, min, max, rect.bottom(), rect.bottom() - rect.top(), true);
}

// The value at a pixel column or row.
inline float XPtToRealX(int px, float min, float max, const QRect& rect)
{
    const int span = rect.right() - rect.left();
    if (span == 0)
        return min;
    return float(min + (long double)(px - rect.left()) / span * ((long double)max - min));
}

inline float YPtToRealY(int py, float min, float max, const QRect& rect)
{
    const int span = rect.bottom() - rect.top();
    if (span == 0)
        return min;
    return float(min + (long double)(rect.bottom() - py) / span * ((long double)max - min));
}

} // namespace ValueMapping
