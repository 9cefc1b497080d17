#pragma once

#include "core/DataBranch.h"

#include <QVector>
#include <QtGlobal>

#include <algorithm>
#include <limits>
#include <type_traits>
#include <vector>

// What a graph keeps of one series so that neither a redraw nor a rescale has to
// read the whole series again: the smallest and largest Y value of every block
// of 32 samples, of every block of 32 blocks and so on, kept up to date by
// reading only the samples that arrived since the last look, plus the range of
// X and whether X never falls. The smallest and largest value of any sample
// range then costs a few dozen reads, whatever the series' length, and so does
// finding a range's first or last sample that is not missing. Below the blocks
// of 32, the smallest and largest finite value of every piece of 8 samples:
// where a block of 32 spans two pixel columns, a drawing takes the pieces that
// do not, and reads only the samples of the piece where the line crosses.
//
// Memory per sample summarised: 1 byte for the pieces (two floats per 8
// samples), 0.65 for the blocks (20 bytes per 32, and a 32nd of that again
// for the blocks above them); a sample itself takes 8 or 16.
//
// Values are taken in single precision, as the graph maps them to pixels and
// auto-scales them. A sample whose Y is NoSampleValue is missing and counts
// nowhere. An edit of a stored value (the table window), or another series
// met under the same key, makes the next update read the series from the start.
//
// The blocks lie in chunks that stay where they are as a series grows: an
// update during a fast run writes the new blocks and touches no block it
// wrote before, and never copies a level to a larger place. New samples are
// read where the series keeps them, without a copy.
//
// GUI thread only; reads the series through a reader (CSamplesReader), never
// holding a lock between two calls. The figures of samples take a reader
// made at or after the last update.
class CSeriesSummary
{
public:
    // Y figures of a sample range, over the samples that are not missing.
    struct YFigures {
        int valid = 0; // samples not missing
        int finite = 0; // of those, finite in single precision
        float min = 0.0f; // smallest and largest finite value (meaningful when finite > 0)
        float max = 0.0f;
        bool nan = false; // a value that is not a number
        bool plusInfinity = false; // a value beyond single precision, upward
        bool minusInfinity = false; // ... downward

        // A value that is not missing.
        void Add(double value)
        {
            ++valid;
            const float f = float(value);
            if (f - f == 0.0f) { // finite
                if (finite == 0) {
                    min = max = f;
                } else {
                    min = f < min ? f : min;
                    max = f > max ? f : max;
                }
                ++finite;
            } else if (f != f) {
                nan = true;
            } else if (f > 0.0f) {
                plusInfinity = true;
            } else {
                minusInfinity = true;
            }
        }
        void Add(const YFigures& other)
        {
            if (other.finite > 0) {
                if (finite == 0) {
                    min = other.min;
                    max = other.max;
                } else {
                    min = other.min < min ? other.min : min;
                    max = other.max > max ? other.max : max;
                }
            }
            valid += other.valid;
            finite += other.finite;
            nan = nan || other.nan;
            plusInfinity = plusInfinity || other.plusInfinity;
            minusInfinity = minusInfinity || other.minusInfinity;
        }
        bool AnyNonFinite() const { return nan || plusInfinity || minusInfinity; }
    };

    // The smallest and largest value of a range as the auto-scaling takes them:
    // single precision, missing samples and values that are not numbers left
    // out, infinities taken. False when no value was taken.
    static bool ScaleRange(const YFigures& figures, float* min, float* max);

    // Reads what arrived since the last update (everything after an edit).
    void Update(const CDataBranch& series);

    // Samples summarised.
    int Count() const { return m_Count; }
    // The version of the series summarised (GetVersion): another series or
    // an edit gives another.
    quint64 Version() const { return m_Version; }

    // Figures of samples first ... end - 1 (clipped to Count()).
    YFigures Y(const CSamplesReader& samples, int first, int end) const;
    YFigures Y(const CDataBranch& series, int first, int end) const { return Y(series.Reader(), first, end); }
    const YFigures& AllY() const { return m_AllY; }
    // The first (last) sample of first ... end - 1 whose Y is not missing; -1 for none.
    int FirstValid(const CSamplesReader& samples, int first, int end) const;
    int LastValid(const CSamplesReader& samples, int first, int end) const;
    int FirstValid(const CDataBranch& series, int first, int end) const
    {
        return FirstValid(series.Reader(), first, end);
    }
    int LastValid(const CDataBranch& series, int first, int end) const
    {
        return LastValid(series.Reader(), first, end);
    }

    // Every X so far finite in single precision and none below the one before:
    // pixel columns then follow the sample order.
    bool XAscending() const { return m_XAscending; }
    // The X values as the auto-scaling takes them (see ScaleRange).
    const YFigures& AllX() const { return m_AllX; }

    // The blocks whose figures Y gives without reading a sample: Fan^k
    // samples from a multiple of Fan^k, for Fan^k up to LargestBlock.
    static constexpr int Shift = 5; // 32 entries per block at every level
    static constexpr int Fan = 1 << Shift;
    static constexpr int Levels = 6; // 32^6 samples: beyond any series
    static constexpr int LargestBlock = 1 << (Shift * Levels);

    // The figures of block b of a level: Fan^(level + 1) samples from b times
    // that, all of them below Count().
    const YFigures& BlockFigures(int level, int b) const { return m_Blocks[level][b].figures; }

    // The smallest and largest finite value of a piece of samples; min above
    // max for a piece without one.
    struct Range {
        float min = std::numeric_limits<float>::infinity();
        float max = -std::numeric_limits<float>::infinity();
    };
    // The pieces: PieceSize samples from a multiple of PieceSize, those of
    // the blocks of Fan samples in order. Piece p of samples below Count().
    static constexpr int PieceShift = 3;
    static constexpr int PieceSize = 1 << PieceShift;
    const Range& Piece(int p) const { return m_Pieces[p]; }

private:
    struct Block {
        YFigures figures;
    };
    static_assert(std::is_trivially_copyable<Block>::value && std::is_trivially_destructible<Block>::value,
        "blocks live in raw memory, copied whole");
    static_assert(std::is_trivially_copyable<Range>::value && std::is_trivially_destructible<Range>::value,
        "pieces live in raw memory, copied whole");

    // The entries of one level (blocks, or pieces), in chunks that never
    // move: 256 entries, then twice as many in each next chunk up to 65,536
    // (1.25 MiB of blocks), then chunks of that size. A series of millions of
    // samples takes a dozen allocations, not one every 8,192 samples, and a
    // chunk's entries are made only when the series reaches them.
    template <typename Entry> class CLevel
    {
    public:
        CLevel() = default;
        ~CLevel() { Clear(); }
        CLevel(const CLevel& other) { *this = other; }
        CLevel& operator=(const CLevel& other);
        CLevel(CLevel&& other) noexcept { *this = std::move(other); }
        CLevel& operator=(CLevel&& other) noexcept;

        int Size() const { return m_Size; }
        Entry& operator[](int i)
        {
            int chunk = 0;
            const int offset = Locate(i, &chunk);
            return m_Chunks[size_t(chunk)][offset];
        }
        const Entry& operator[](int i) const
        {
            int chunk = 0;
            const int offset = Locate(i, &chunk);
            return m_Chunks[size_t(chunk)][offset];
        }
        // Makes entries up to size - 1 exist, new ones empty.
        void Grow(int size);
        void Clear();

    private:
        static constexpr int FirstShift = 8; // 256 blocks
        static constexpr int GrowingChunks = 9; // 256 ... 65,536 blocks
        static constexpr int GrowingBlocks = ((1 << GrowingChunks) - 1) << FirstShift;
        static constexpr int FullShift = FirstShift + GrowingChunks - 1;
        static int ChunkSize(int chunk) { return 1 << (FirstShift + std::min(chunk, GrowingChunks - 1)); }
        static int ChunkStart(int chunk);
        static size_t ChunkBytes(int chunk);
        // The chunk of block i, and its offset there.
        static int Locate(int i, int* chunk)
        {
            if (i < GrowingBlocks) {
                const unsigned q = (unsigned(i) >> FirstShift) + 1;
                *chunk = 31 - __builtin_clz(q);
                return i - (((1 << *chunk) - 1) << FirstShift);
            }
            const int j = i - GrowingBlocks;
            *chunk = GrowingChunks + (j >> FullShift);
            return j & ((1 << FullShift) - 1);
        }

        std::vector<Entry*> m_Chunks; // raw memory, entries below m_Size constructed
        int m_Size = 0;
        int m_Capacity = 0; // entries the chunks hold
    };

    void Reset();
    void AddX(double value, bool follows);
    // Level-0 blocks lo ... hi changed: their parents follow.
    void Propagate(int lo, int hi);

    CLevel<Block> m_Blocks[Levels];
    CLevel<Range> m_Pieces;
    YFigures m_AllY;
    YFigures m_AllX;
    int m_Count = 0;
    quint64 m_Version = 0; // of the series summarised
    bool m_XAscending = true;
    double m_LastX = 0.0;
    QVector<double> m_XBuffer;
};
