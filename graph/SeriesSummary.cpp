#include "graph/SeriesSummary.h"

#include "core/DataBranch.h"
#include "core/GlobalConstants.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Samples read at a time while summarising: a bounded buffer, and appends on
// the acquisition thread never wait behind one long copy.
constexpr int ReadChunk = 1 << 16;

bool Missing(double y)
{
    return y == NoSampleValue;
}

} // namespace

void CSeriesSummary::YFigures::Add(const YFigures& other)
{
    if (other.finite > 0) {
        if (finite == 0) {
            min = other.min;
            max = other.max;
        } else {
            min = std::min(min, other.min);
            max = std::max(max, other.max);
        }
    }
    valid += other.valid;
    finite += other.finite;
    nan = nan || other.nan;
    plusInfinity = plusInfinity || other.plusInfinity;
    minusInfinity = minusInfinity || other.minusInfinity;
}

bool CSeriesSummary::ScaleRange(const YFigures& figures, float* min, float* max)
{
    if (figures.finite == 0 && !figures.plusInfinity && !figures.minusInfinity)
        return false;
    const float infinity = std::numeric_limits<float>::infinity();
    *min = figures.minusInfinity ? -infinity : (figures.finite > 0 ? figures.min : infinity);
    *max = figures.plusInfinity ? infinity : (figures.finite > 0 ? figures.max : -infinity);
    return true;
}

void CSeriesSummary::Reset()
{
    for (std::vector<Block>& level : m_Blocks)
        level.clear();
    m_AllY = YFigures();
    m_AllX = YFigures();
    m_Count = 0;
    m_XAscending = true;
    m_LastX = 0.0;
}

void CSeriesSummary::AddX(double value)
{
    const float f = float(value);
    if (!std::isfinite(f) || (m_Count > 0 && f < float(m_LastX)))
        m_XAscending = false;
    m_LastX = f;
    if (!Missing(value))
        m_AllX.Add(value);
}

void CSeriesSummary::Update(const CDataBranch& series)
{
    // Another series under the same key (the store's keys start again after
    // it was emptied), or an edit: everything is read again. The version is
    // read before the samples, so an edit made while they are read shows next time.
    const quint64 version = series.GetVersion();
    if (version != m_Version) {
        Reset();
        m_Version = version;
    }
    const int n = series.GetSampleCount();
    if (n <= m_Count)
        return;
    // Asked after the count: while X is implicit, every X below n is a value of
    // one progression, which rises or falls evenly between its ends.
    const bool implicitX = series.HasImplicitX();
    std::vector<Block>& blocks = m_Blocks[0];
    blocks.resize(size_t((n + Fan - 1) >> Shift));
    while (m_Count < n) {
        const int first = m_Count;
        const int length = std::min(ReadChunk, n - first);
        series.CopySamples(first, length, nullptr, &m_Buffer);
        const double* y = m_Buffer.constData();

        const double x0 = series.GetXSample(first);
        const double x1 = series.GetXSample(first + length - 1);
        if (implicitX && !Missing(x0) && !Missing(x1)) {
            AddX(x0);
            m_Count = first + 1; // so that the last X is compared with the first
            AddX(x1);
        } else {
            series.CopySamples(first, length, &m_XBuffer, nullptr);
            for (int j = 0; j < length; ++j) {
                AddX(m_XBuffer[j]);
                m_Count = first + j + 1;
            }
        }

        for (int j = 0; j < length;) {
            const int i = first + j;
            const int blockEnd = std::min(length, j + (Fan - (i & (Fan - 1))));
            YFigures& figures = blocks[size_t(i >> Shift)].figures;
            for (; j < blockEnd; ++j)
                if (!Missing(y[j]))
                    figures.Add(y[j]);
        }
        Propagate(first >> Shift, (first + length - 1) >> Shift);
        m_Count = first + length;
    }
    m_AllY = YFigures();
    for (const Block& top : m_Blocks[Levels - 1])
        m_AllY.Add(top.figures);
}

void CSeriesSummary::Propagate(int lo, int hi)
{
    for (int level = 1; level < Levels; ++level) {
        const std::vector<Block>& children = m_Blocks[level - 1];
        std::vector<Block>& parents = m_Blocks[level];
        lo >>= Shift;
        hi >>= Shift;
        if (parents.size() <= size_t(hi))
            parents.resize(size_t(hi) + 1);
        for (int p = lo; p <= hi; ++p) {
            YFigures figures;
            const size_t end = std::min(children.size(), size_t(p + 1) << Shift);
            for (size_t c = size_t(p) << Shift; c < end; ++c)
                figures.Add(children[c].figures);
            parents[size_t(p)].figures = figures;
        }
    }
}

const double* CSeriesSummary::ReadY(const CDataBranch& series, int a, int b) const
{
    series.CopySamples(a, b - a, nullptr, &m_Buffer);
    return m_Buffer.constData();
}

namespace {

// The largest level whose block starts at i and ends at or before end; -1 when
// not even a level-0 block fits.
template <int Shift, int Levels> int FittingLevel(int i, int end)
{
    int found = -1;
    for (int level = 0; level < Levels; ++level) {
        const qint64 size = qint64(1) << (Shift * (level + 1));
        if (i % size != 0 || i + size > end)
            break;
        found = level;
    }
    return found;
}

} // namespace

CSeriesSummary::YFigures CSeriesSummary::Y(const CDataBranch& series, int first, int end) const
{
    YFigures figures;
    first = std::max(first, 0);
    end = std::min(end, m_Count);
    int i = first;
    while (i < end) {
        const int level = FittingLevel<Shift, Levels>(i, end);
        if (level < 0) {
            // Up to the next block boundary, or to the end, sample by sample.
            const int stop = std::min(end, (i | (Fan - 1)) + 1);
            const double* y = ReadY(series, i, stop);
            for (int j = 0; j < stop - i; ++j)
                if (!Missing(y[j]))
                    figures.Add(y[j]);
            i = stop;
            continue;
        }
        const int shift = Shift * (level + 1);
        figures.Add(m_Blocks[level][size_t(i >> shift)].figures);
        i += 1 << shift;
    }
    return figures;
}

int CSeriesSummary::FirstValid(const CDataBranch& series, int first, int end) const
{
    first = std::max(first, 0);
    end = std::min(end, m_Count);
    int i = first;
    while (i < end) {
        int level = FittingLevel<Shift, Levels>(i, end);
        if (level < 0) {
            const int stop = std::min(end, (i | (Fan - 1)) + 1);
            const double* y = ReadY(series, i, stop);
            for (int j = 0; j < stop - i; ++j)
                if (!Missing(y[j]))
                    return i + j;
            i = stop;
            continue;
        }
        if (m_Blocks[level][size_t(i >> (Shift * (level + 1)))].figures.valid == 0) {
            i += 1 << (Shift * (level + 1));
            continue;
        }
        // The block holds one: down to its first child that does.
        while (level > 0) {
            --level;
            const int shift = Shift * (level + 1);
            while (m_Blocks[level][size_t(i >> shift)].figures.valid == 0)
                i += 1 << shift;
        }
        const double* y = ReadY(series, i, i + Fan);
        for (int j = 0; j < Fan; ++j)
            if (!Missing(y[j]))
                return i + j;
        return -1; // not reached: the block counted a valid sample
    }
    return -1;
}

int CSeriesSummary::LastValid(const CDataBranch& series, int first, int end) const
{
    first = std::max(first, 0);
    end = std::min(end, m_Count);
    int i = end; // samples below i are left to look at
    while (i > first) {
        // The largest block that ends at i and starts at or after first.
        int level = -1;
        for (int l = 0; l < Levels; ++l) {
            const qint64 size = qint64(1) << (Shift * (l + 1));
            if (i % size != 0 || i - size < first)
                break;
            level = l;
        }
        if (level < 0) {
            const int start = std::max(first, (i - 1) & ~(Fan - 1));
            const double* y = ReadY(series, start, i);
            for (int j = i - start - 1; j >= 0; --j)
                if (!Missing(y[j]))
                    return start + j;
            i = start;
            continue;
        }
        int shift = Shift * (level + 1);
        if (m_Blocks[level][size_t((i - 1) >> shift)].figures.valid == 0) {
            i -= 1 << shift;
            continue;
        }
        while (level > 0) {
            --level;
            shift = Shift * (level + 1);
            while (m_Blocks[level][size_t((i - 1) >> shift)].figures.valid == 0)
                i -= 1 << shift;
        }
        const double* y = ReadY(series, i - Fan, i);
        for (int j = Fan - 1; j >= 0; --j)
            if (!Missing(y[j]))
                return i - Fan + j;
        return -1;
    }
    return -1;
}
