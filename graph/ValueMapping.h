#pragma once

#include <QRect>

#include <cmath>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

    // Maps values[0 ... n - 1], each taken in single precision, into
    // pixels[0 ... n - 1]: what Map gives each. Two at a time where the
    // processor can, for the drawings that map every sample.
    void MapMany(const double* values, int n, int* pixels) const
    {
        int j = 0;
#ifdef __SSE2__
        // The quick case of Map, for offsets far inside an int; the others go to Map.
        const __m128d min = _mm_set1_pd(double(m_Min));
        const __m128d scale = _mm_set1_pd(m_Scale);
        const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffffLL));
        const __m128d inside = _mm_set1_pd(1e9);
        const __m128d nearWhole = _mm_set1_pd(1e-6);
        const __m128d farFromWhole = _mm_set1_pd(1.0 - 1e-6);
        const __m128d edge = _mm_set1_pd(double(m_Edge));
        const __m128d lowest = _mm_set1_pd(-double(PixelLimit));
        const __m128d highest = _mm_set1_pd(double(PixelLimit));
        for (; j + 2 <= n; j += 2) {
            const __m128d value = _mm_cvtps_pd(_mm_cvtpd_ps(_mm_loadu_pd(values + j)));
            const __m128d offset = _mm_mul_pd(_mm_sub_pd(value, min), scale);
            // False for a value that is not finite: the comparison of a NaN fails.
            __m128d quick = _mm_cmplt_pd(_mm_and_pd(offset, magnitude), inside);
            const __m128d safe = _mm_and_pd(offset, quick);
            const __m128d whole = _mm_cvtepi32_pd(_mm_cvttpd_epi32(safe));
            const __m128d fraction = _mm_and_pd(_mm_sub_pd(safe, whole), magnitude);
            quick = _mm_and_pd(
                quick, _mm_and_pd(_mm_cmpgt_pd(fraction, nearWhole), _mm_cmplt_pd(fraction, farFromWhole)));
            // Clamped before the truncation: the same whole pixel as after it.
            const __m128d pixel = m_Rows ? _mm_sub_pd(edge, whole) : _mm_add_pd(edge, safe);
            const __m128i result = _mm_cvttpd_epi32(_mm_min_pd(_mm_max_pd(pixel, lowest), highest));
            const int lanes = _mm_movemask_pd(quick);
            pixels[j] = lanes & 1 ? _mm_cvtsi128_si32(result) : Map(float(values[j]));
            pixels[j + 1] = lanes & 2 ? _mm_cvtsi128_si32(_mm_srli_si128(result, 4)) : Map(float(values[j + 1]));
        }
#endif
        for (; j < n; ++j)
            pixels[j] = Map(float(values[j]));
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
