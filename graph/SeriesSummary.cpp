#include "graph/SeriesSummary.h"

#include "core/DataBranch.h"
#include "core/GlobalConstants.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

namespace {

bool Missing(double y)
{
    return y == NoSampleValue;
}

} // namespace

bool CSeriesSummary::ScaleRange(const YFigures& figures, float* min, float* max)
{
    if (figures.finite == 0 && !figures.plusInfinity && !figures.minusInfinity)
        return false;
    const float infinity = std::numeric_limits<float>::infinity();
    *min = figures.minusInfinity ? -infinity : (figures.finite > 0 ? figures.min : infinity);
    *max = figures.plusInfinity ? infinity : (figures.finite > 0 ? figures.max : -infinity);
    return true;
}

template <typename Entry> size_t CSeriesSummary::CLevel<Entry>::ChunkBytes(int chunk)
{
    return size_t(ChunkSize(chunk)) * sizeof(Entry);
}

template <typename Entry> int CSeriesSummary::CLevel<Entry>::ChunkStart(int chunk)
{
    if (chunk < GrowingChunks)
        return ((1 << chunk) - 1) << FirstShift;
    return GrowingBlocks + ((chunk - GrowingChunks) << FullShift);
}

template <typename Entry>
CSeriesSummary::CLevel<Entry>& CSeriesSummary::CLevel<Entry>::operator=(const CLevel& other)
{
    if (this == &other)
        return *this;
    Clear();
    Grow(other.m_Size);
    // Entries are plain values: each chunk's part below the size is copied whole.
    for (int chunk = 0; chunk < int(m_Chunks.size()); ++chunk) {
        const int first = ChunkStart(chunk);
        if (first >= m_Size)
            break;
        const int n = std::min(ChunkSize(chunk), m_Size - first);
        std::memcpy(
            static_cast<void*>(m_Chunks[size_t(chunk)]), other.m_Chunks[size_t(chunk)], size_t(n) * sizeof(Entry));
    }
    return *this;
}

template <typename Entry>
CSeriesSummary::CLevel<Entry>& CSeriesSummary::CLevel<Entry>::operator=(CLevel&& other) noexcept
{
    if (this != &other) {
        Clear();
        m_Chunks = std::move(other.m_Chunks);
        m_Size = other.m_Size;
        m_Capacity = other.m_Capacity;
        other.m_Chunks.clear();
        other.m_Size = other.m_Capacity = 0;
    }
    return *this;
}

template <typename Entry> void CSeriesSummary::CLevel<Entry>::Grow(int size)
{
    while (m_Capacity < size) {
        const int chunk = int(m_Chunks.size());
        // Not written here: its entries are made as the series reaches them.
        const size_t bytes = ChunkBytes(chunk);
        auto* entries = static_cast<Entry*>(std::malloc(bytes));
        if (!entries)
            throw std::bad_alloc();
        m_Chunks.push_back(entries);
        m_Capacity += ChunkSize(chunk);
    }
    for (int i = m_Size; i < size; ++i)
        new (&(*this)[i]) Entry();
    m_Size = std::max(m_Size, size);
}

template <typename Entry> void CSeriesSummary::CLevel<Entry>::Clear()
{
    for (Entry* entries : m_Chunks)
        std::free(entries);
    m_Chunks.clear();
    m_Size = 0;
    m_Capacity = 0;
}

template class CSeriesSummary::CLevel<CSeriesSummary::Block>;
template class CSeriesSummary::CLevel<CSeriesSummary::Range>;

namespace {

// Adds n values that are not known to be there: a run of ordinary values (the
// most of any series) is taken whole, anything else one value at a time.
// Single precision keeps the order of doubles, so the smallest and largest
// double give the smallest and largest float; a value beyond single
// precision's largest (or not a number) sends the run the long way.
void AddValues(CSeriesSummary::YFigures& figures, const double* __restrict y, int n)
{
    if (n <= 0)
        return;
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    bool plain = true;
    for (int j = 0; j < n; ++j) {
        const double v = y[j];
        plain = plain & (v != NoSampleValue) & (std::fabs(v) <= double(std::numeric_limits<float>::max()));
        low = std::min(low, v);
        high = std::max(high, v);
    }
    if (!plain) {
        for (int j = 0; j < n; ++j)
            if (!Missing(y[j]))
                figures.Add(y[j]);
        return;
    }
    if (figures.finite == 0) {
        figures.min = float(low);
        figures.max = float(high);
    } else {
        figures.min = std::min(figures.min, float(low));
        figures.max = std::max(figures.max, float(high));
    }
    figures.valid += n;
    figures.finite += n;
}

} // namespace

void CSeriesSummary::Reset()
{
    for (CLevel<Block>& level : m_Blocks)
        level.Clear();
    m_Pieces.Clear();
    m_AllY = YFigures();
    m_AllX = YFigures();
    m_Count = 0;
    m_XAscending = true;
    m_LastX = 0.0;
}

void CSeriesSummary::AddX(double value, bool follows)
{
    const float f = float(value);
    if (!std::isfinite(f) || (follows && f < float(m_LastX)))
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
    const CSamplesReader samples = series.Reader();
    const int n = samples.Count();
    if (n <= m_Count)
        return;
    const int first = m_Count;

    // While X is implicit, every X below n is a value of one progression,
    // which rises or falls evenly between its ends.
    const double x0 = samples.X(first);
    const double x1 = samples.X(n - 1);
    if (samples.ImplicitX() && !Missing(x0) && !Missing(x1)) {
        AddX(x0, first > 0);
        if (n - 1 > first)
            AddX(x1, true);
    } else {
        bool follows = first > 0;
        samples.VisitX(first, n - first, &m_XBuffer, [&](const double* x, int length, int) {
            for (int j = 0; j < length; ++j) {
                AddX(x[j], follows);
                follows = true;
            }
        });
    }

    CLevel<Block>& blocks = m_Blocks[0];
    blocks.Grow((n + Fan - 1) >> Shift);
    m_Pieces.Grow((n + PieceSize - 1) >> PieceShift);
    samples.VisitY(first, n - first, [&](const double* y, int length, int position) {
        for (int j = 0; j < length;) {
            const int i = position + j;
            const int stretch = std::min(length - j, PieceSize - (i & (PieceSize - 1)));
            YFigures figures;
            AddValues(figures, y + j, stretch);
            blocks[i >> Shift].figures.Add(figures);
            if (figures.finite > 0) {
                Range& piece = m_Pieces[i >> PieceShift];
                piece.min = std::min(piece.min, figures.min);
                piece.max = std::max(piece.max, figures.max);
            }
            j += stretch;
        }
    });
    Propagate(first >> Shift, (n - 1) >> Shift);
    m_Count = n;
    m_AllY = YFigures();
    const CLevel<Block>& top = m_Blocks[Levels - 1];
    for (int b = 0; b < top.Size(); ++b)
        m_AllY.Add(top[b].figures);
}

void CSeriesSummary::Propagate(int lo, int hi)
{
    for (int level = 1; level < Levels; ++level) {
        const CLevel<Block>& children = m_Blocks[level - 1];
        CLevel<Block>& parents = m_Blocks[level];
        lo >>= Shift;
        hi >>= Shift;
        parents.Grow(hi + 1);
        for (int p = lo; p <= hi; ++p) {
            YFigures figures;
            const int end = std::min(children.Size(), (p + 1) << Shift);
            for (int c = p << Shift; c < end; ++c)
                figures.Add(children[c].figures);
            parents[p].figures = figures;
        }
    }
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

CSeriesSummary::YFigures CSeriesSummary::Y(const CSamplesReader& samples, int first, int end) const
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
            samples.VisitY(i, stop - i, [&](const double* y, int length, int) { AddValues(figures, y, length); });
            i = stop;
            continue;
        }
        const int shift = Shift * (level + 1);
        figures.Add(m_Blocks[level][i >> shift].figures);
        i += 1 << shift;
    }
    return figures;
}

int CSeriesSummary::FirstValid(const CSamplesReader& samples, int first, int end) const
{
    first = std::max(first, 0);
    end = std::min(end, m_Count);
    int i = first;
    while (i < end) {
        int level = FittingLevel<Shift, Levels>(i, end);
        if (level < 0) {
            const int stop = std::min(end, (i | (Fan - 1)) + 1);
            for (; i < stop; ++i)
                if (!Missing(samples.Y(i)))
                    return i;
            continue;
        }
        if (m_Blocks[level][i >> (Shift * (level + 1))].figures.valid == 0) {
            i += 1 << (Shift * (level + 1));
            continue;
        }
        // The block holds one: down to its first child that does.
        while (level > 0) {
            --level;
            const int shift = Shift * (level + 1);
            while (m_Blocks[level][i >> shift].figures.valid == 0)
                i += 1 << shift;
        }
        for (const int stop = i + Fan; i < stop; ++i)
            if (!Missing(samples.Y(i)))
                return i;
        return -1; // not reached: the block counted a valid sample
    }
    return -1;
}

int CSeriesSummary::LastValid(const CSamplesReader& samples, int first, int end) const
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
            for (int j = i - 1; j >= start; --j)
                if (!Missing(samples.Y(j)))
                    return j;
            i = start;
            continue;
        }
        int shift = Shift * (level + 1);
        if (m_Blocks[level][(i - 1) >> shift].figures.valid == 0) {
            i -= 1 << shift;
            continue;
        }
        while (level > 0) {
            --level;
            shift = Shift * (level + 1);
            while (m_Blocks[level][(i - 1) >> shift].figures.valid == 0)
                i -= 1 << shift;
        }
        for (int j = i - 1; j >= i - Fan; --j)
            if (!Missing(samples.Y(j)))
                return j;
        return -1;
    }
    return -1;
}
