#pragma once

// Reading a range of a stored series where its values are stored, one storage
// chunk at a time, and writing a result's X into the storage of its series:
// what lets the function library read each source once and write each result
// once, with no full-length array in between. GUI thread only, the thread that
// edits series (see CDataBranch::YSpan).

#include "core/DataBranch.h"
#include "core/GlobalConstants.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>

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

// True when a sample of the range is missing (NoSampleValue): it takes part
// in nothing, so the range cannot be used in place.
inline bool HasMissingSample(const CDataBranch& series, int start, int count)
{
    bool missing = false;
    VisitY(series, start, count, [&](const double* y, int n, int) {
        if (!missing)
            missing = std::find(y, y + n, NoSampleValue) != y + n;
    });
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
    return std::trunc(first) == first && std::trunc(step) == step
        && std::fabs(first) + last * std::fabs(step) < Exact;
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
    VisitXY(source, from, count, [&](const double* x, const double*, int n, int position) {
        out->X().write(position, x, n);
    });
    return true;
}

} // namespace SeriesPieces
