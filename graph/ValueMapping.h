#pragma once

#include <QRect>

#include <cmath>

// The graph's one mapping between values and pixels of a plot area (the plot
// area's first and last column and row are its edges). Pixel results are
// truncated toward zero and kept within -32000 ... 32000, a painter's safe
// range; a value that has no place (a range of zero width, a value that is not
// finite) maps to -32000.
//
// The result is that of extended-precision arithmetic on the single-precision
// arguments. The line drawing maps every sample it visits, so the offset is
// worked out in double first and again in extended precision only when the
// double result lies so close to a whole pixel that the two could truncate
// apart (the double result is off by far less than 1e-6 pixel).
namespace ValueMapping {

constexpr int PixelLimit = 32000;

// One axis of a plot area with its range, ready to map many values.
class CAxis
{
public:
    // edge: the left column (X) or the bottom row (Y); span: the area's last
    // column (row) less its first. Rows grow downward: Y truncates only the
    // offset from the bottom row.
    CAxis(float min, float max, int edge, int span, bool rows)
        : m_Min(min)
        , m_Max(max)
        , m_Scale(span / (double(max) - double(min)))
        , m_Edge(edge)
        , m_Span(span)
        , m_Rows(rows)
    { }

    int Map(float value) const
    {
        const double offset = (double(value) - m_Min) * m_Scale;
        if (!std::isfinite(offset))
            return -PixelLimit;
        // Only the fraction of the offset decides the truncation (the edge is whole).
        if (std::fabs(offset) < 1e15) {
            // A conversion truncates as std::trunc does, without a call.
            const qint64 whole = qint64(offset);
            const double fraction = offset - double(whole);
            if (std::fabs(fraction) > 1e-6 && std::fabs(fraction) < 1.0 - 1e-6)
                return Clamp(m_Rows ? m_Edge - whole : qint64(m_Edge + offset));
        }
        const long double exact = ((long double)value - m_Min) / ((long double)m_Max - m_Min) * m_Span;
        if (!std::isfinite(exact))
            return -PixelLimit;
        return Clamp(m_Rows ? m_Edge - std::trunc(exact) : std::trunc(m_Edge + exact));
    }

private:
    template <typename Real> static int Clamp(Real r)
    {
        return r < -PixelLimit ? -PixelLimit : (r > PixelLimit ? PixelLimit : int(r));
    }

    float m_Min;
    float m_Max;
    double m_Scale;
    int m_Edge;
    int m_Span;
    bool m_Rows;
};

inline CAxis XAxis(float min, float max, const QRect& rect)
{
    return CAxis(min, max, rect.left(), rect.right() - rect.left(), false);
}

inline CAxis YAxis(float min, float max, const QRect& rect)
{
    return CAxis(min, max, rect.bottom(), rect.bottom() - rect.top(), true);
}

// The pixel column of X value x for the range min ... max.
inline int RealXToPtX(float x, float min, float max, const QRect& rect)
{
    return XAxis(min, max, rect).Map(x);
}

// The pixel row of Y value y: larger values lie higher.
inline int RealYToPtY(float y, float min, float max, const QRect& rect)
{
    return YAxis(min, max, rect).Map(y);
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
