#pragma once

// Reading a range of a stored series where its values are stored, one storage
// chunk at a time, and writing a result's X into the storage of its series:
// what lets the function library read each source once and write each result
// once, with no full-length array in between. GUI thread only, the thread that
// edits series (see CDataBranch::YSpan).

#include "core/DataBranch.h"
#include "core/GlobalConstants.h"
#include "core/SeriesCalculus.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace SeriesPieces {

// Implicit X values are made this many at a time into a block on the stack.
constexpr int XBlock = 512;

// X[i] of a progression, as the series computes it: the first value itself
// at 0, first + i * step beyond.
inline double ProgressionAt(double first, double step, int i)
{
    return i == 0 ? first : first + double(i) * step;
}

// Calls visit(y, n, position) for the Y values of samples start ... start +
// count - 1 of series, piece after piece, position counting from 0 at start.
template <typename Visit> void VisitY(const CDataBranch& series, int start, int count, const Visit& visit)
{
    for (int position = 0; position < count;) {
        int length = 0;
        const double* y = series.YSpan(start + position, &length);
        length = qMin(length, count - position);
        visit(y, length, position);
        position += length;
    }
}

// The same with X and Y side by side, visit(x, y, n, position): stored X in
// place, implicit X made block by block by the series' own formula.
template <typename Visit> void VisitXY(const CDataBranch& series, int start, int count, const Visit& visit)
{
    double first = 0.0;
    double step = 0.0;
    const bool implicit = series.GetXProgression(&first, &step);
    VisitY(series, start, count, [&](const double* y, int n, int position) {
        if (!implicit) {
            // Both columns have the same chunks, so the X piece has the Y piece's length.
            int length = 0;
            visit(series.XSpan(start + position, &length), y, n, position);
            return;
        }
        double x[XBlock];
        for (int done = 0; done < n;) {
            const int block = qMin(n - done, XBlock);
            const int at = start + position + done;
            for (int j = 0; j < block; ++j)
                x[j] = ProgressionAt(first, step, at + j);
            visit(x, y + done, block, position + done);
            done += block;
        }
    });
}

// Reads the Y values of a series one after another from a position on,
// where they are stored; only positions below the count may be read.
class YReader
{
public:
    YReader(const CDataBranch& series, int first)
        : m_Series(series)
        , m_Next(first)
    { }
    double Get()
    {
        if (m_At == m_End) {
            int length = 0;
            m_At = m_Series.YSpan(m_Next, &length);
            m_End = m_At + length;
            m_Next += length;
        }
        return *m_At++;
    }

private:
    const CDataBranch& m_Series;
    int m_Next; // the position after the current piece
    const double* m_At = nullptr;
    const double* m_End = nullptr;
};

// True when a value of y[0 ... n - 1] is a missing sample, or, with
// notANumber, not a number either. Every function looks through its whole
// range for them, so two values are compared at a time where the processor
// can (the compiler does not do it by itself for a search).
inline bool HasMissingValue(const double* y, int n, bool notANumber = false)
{
    int j = 0;
#ifdef __SSE2__
    const __m128d missing = _mm_set1_pd(NoSampleValue);
    __m128d found = _mm_setzero_pd();
    for (; j + 2 <= n; j += 2) {
        const __m128d v = _mm_loadu_pd(y + j);
        found = _mm_or_pd(found, _mm_cmpeq_pd(v, missing));
        if (notANumber)
            found = _mm_or_pd(found, _mm_cmpunord_pd(v, v));
    }
    if (_mm_movemask_pd(found) != 0)
        return true;
#endif
    for (; j < n; ++j)
        if (y[j] == NoSampleValue || (notANumber && std::isnan(y[j])))
            return true;
    return false;
}

// Calls visit(y, n, position) as VisitY does, in blocks of at most XBlock
// values, each looked through for a missing sample first while it is in the
// cache: false (and no more visits) at the first block that holds one. So a
// function reads its range once, and goes the general way only where a
// sample is missing. Without look, a caller that looks for missing samples
// itself as it computes gets every block, and true.
template <typename Visit>
bool VisitPresentY(const CDataBranch& series, int start, int count, const Visit& visit, bool look = true)
{
    bool present = true;
    VisitY(series, start, count, [&](const double* y, int n, int position) {
        for (int done = 0; done < n && present; done += XBlock) {
            const int block = qMin(n - done, XBlock);
            present = !look || !HasMissingValue(y + done, block);
            if (present)
                visit(y + done, block, position + done);
        }
    });
    return present;
}

// The same with X beside Y, visit(x, y, n, position), as VisitXY.
template <typename Visit>
bool VisitPresentXY(const CDataBranch& series, int start, int count, const Visit& visit, bool look = true)
{
    bool present = true;
    VisitXY(series, start, count, [&](const double* x, const double* y, int n, int position) {
        for (int done = 0; done < n && present; done += XBlock) {
            const int block = qMin(n - done, XBlock);
            present = !look || !HasMissingValue(y + done, block);
            if (present)
                visit(x + done, y + done, block, position + done);
        }
    });
    return present;
}

// True when a sample of the range is missing (NoSampleValue): it takes part
// in nothing, so the range cannot be used in place.
inline bool HasMissingSample(const CDataBranch& series, int start, int count)
{
    bool missing = false;
    VisitY(series, start, count, [&](const double* y, int n, int) { missing = missing || HasMissingValue(y, n); });
    return missing;
}

// True when X of samples from ... from + count - 1 of a series whose X is the
// progression (first, step) is also the progression that starts at its own
// first value with the same step, to the last bit: at the series' start, or
// where every value is a whole number exactly representable (sample numbers).
inline bool SameProgressionFrom(double first, double step, int from, int count)
{
    if (from == 0)
        return true;
    constexpr double Exact = 9007199254740992.0; // 2^53
    const double last = double(from) + double(count);
    return std::trunc(first) == first && std::trunc(step) == step && std::fabs(first) + last * std::fabs(step) < Exact;
}

// True when two series' samples pair by position alone: X of both is the
// same progression of distinct whole numbers (the sample numbers of one
// run), so sample j of one has the X of sample j of the other and no other.
inline bool SameSampleNumbers(const CDataBranch& one, const CDataBranch& other)
{
    double first1 = 0.0;
    double step1 = 0.0;
    double first2 = 0.0;
    double step2 = 0.0;
    if (!one.GetXProgression(&first1, &step1) || !other.GetXProgression(&first2, &step2))
        return false;
    const int count = qMax(one.GetSampleCount(), other.GetSampleCount());
    return first1 == first2 && step1 == step2 && step1 >= 1.0 && SameProgressionFrom(first1, step1, 1, count);
}

// Gives out (whose Y holds count result values) the X of samples from ...
// from + count - 1 of source, which those values belong to one to one: the
// progression when the source's X is implicit and keeps its bits from there,
// else written out into out's X. False when the memory cannot be had.
inline bool TakeSourceX(const CDataBranch& source, int from, int count, CNewSamples* out)
{
    double first = 0.0;
    double step = 0.0;
    if (source.GetXProgression(&first, &step) && SameProgressionFrom(first, step, from, count)) {
        out->SetRegularX(ProgressionAt(first, step, from), step);
        return true;
    }
    if (!out->X().reserve(count))
        return false;
    VisitXY(source, from, count,
        [&](const double* x, const double*, int n, int position) { out->X().write(position, x, n); });
    return true;
}

// The range start ... end of a series, normalised: its first sample and its
// number of samples (0: none).
struct SampleRange {
    int start = 0;
    int count = 0;
};

inline SampleRange RangeOf(const CDataBranch& series, long start, long end)
{
    ValidateStartEndIndexes(start, end, series.GetSampleCount());
    SampleRange range;
    if (end >= start) {
        range.start = int(start);
        range.count = int(end - start + 1);
    }
    return range;
}

} // namespace SeriesPieces
