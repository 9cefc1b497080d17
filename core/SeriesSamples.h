#pragma once

#include "core/MemoryPages.h"

#include <QMutex>
#include <QReadWriteLock>
#include <QVector>
#include <QtGlobal>
#include <atomic>
#include <cstring>
#include <vector>

// The values of one column of a series (its X or its Y) in chunks that never
// move once written, so a reader can copy values that were published to it
// while the writer adds chunks behind them.
//
// Chunks double from 16 values up to 1 MiB, then stay at 2 MiB: a short series
// takes little memory, and a long one holds at most one partly filled chunk
// (under 3 % of a 10-million-value column).
//
// Not thread-safe by itself: CSeriesSamples says who may call what when.
class CSampleColumn
{
public:
    CSampleColumn() = default;
    ~CSampleColumn() { release(); }
    CSampleColumn(const CSampleColumn&) = delete;
    CSampleColumn& operator=(const CSampleColumn&) = delete;
    CSampleColumn(CSampleColumn&& other) noexcept;
    CSampleColumn& operator=(CSampleColumn&& other) noexcept;

    // Writer side.
    int capacity() const { return m_Capacity; }
    // Room for positions 0 ... count - 1; false when the memory cannot be had
    // (chunks already taken stay for the next try).
    bool reserve(int count);
    // Writes n values from position first, inside the reserved room.
    void write(int first, const double* values, int n);
    // Writes n values of a progression: position first + j gets at(first + j).
    template <typename Value> void generate(int first, int n, const Value& at)
    {
        visitChunks(first, n, [&](double* chunk, int length, int position) {
            for (int j = 0; j < length; ++j)
                chunk[j] = at(position + j);
        });
    }
    double* slot(int i);
    // The room from position i to the end of its chunk: its first value, and
    // in *length the number of positions it holds. i must lie in the reserved
    // room; readers use it only below a published count, and clip to it.
    double* span(int i, int* length) const;
    // Gives back whole chunks that hold no position below count.
    void shrink(int count);
    // Frees every chunk; no reader may be reading.
    void release();
    // Memory held: chunks and their directories.
    qint64 heldBytes() const;

    // Reader side: only positions below a count that the owner published after
    // writing them.
    double value(int i) const;
    void read(int first, int n, double* out) const;
    // Calls visit(values, length, position) for the parts of first ... first + n - 1
    // that lie in one chunk each, in order.
    template <typename Visit> void visitChunks(int first, int n, const Visit& visit) const
    {
        const Directory* dir = m_Directory.load(std::memory_order_acquire);
        int chunk = 0;
        int offset = 0;
        locate(first, &chunk, &offset);
        while (n > 0) {
            const int length = qMin(n, chunkSize(chunk) - offset);
            visit(dir->chunks()[chunk] + offset, length, first);
            first += length;
            n -= length;
            ++chunk;
            offset = 0;
        }
    }

private:
    // The chunk table. A larger one replaces it when it is full; the old one is
    // kept (chained) until the column is released, as a reader may still hold it.
    struct Directory {
        Directory* replaced;
        int size;
        double** chunks() const { return reinterpret_cast<double**>(const_cast<Directory*>(this + 1)); }
    };

    static int chunkSize(int chunk);
    static qint64 chunkStart(int chunk);
    static void locate(int i, int* chunk, int* offset);
    bool addChunk();

    std::atomic<Directory*> m_Directory {nullptr};
    // The chunks, in order: the directory tells readers where they lie, these
    // hold them (the writer's side only).
    std::vector<MemoryPages::CBlock> m_Chunks;
    int m_Capacity = 0; // positions they hold
};

// Writes values one after another into a column's reserved room, from a
// position on, moving to the next chunk where one ends: a result computed
// sample by sample goes straight into the storage of the series it becomes.
class CColumnWriter
{
public:
    explicit CColumnWriter(CSampleColumn& column, int first = 0)
        : m_Column(column)
        , m_Next(first)
    { }
    // The reserved room must hold the value's position.
    void Put(double value)
    {
        if (m_At == m_End)
            nextChunk();
        *m_At++ = value;
    }
    void Put(const double* values, int n)
    {
        while (n > 0) {
            if (m_At == m_End)
                nextChunk();
            const int length = qMin(n, int(m_End - m_At));
            std::memcpy(m_At, values, size_t(length) * sizeof(double));
            m_At += length;
            values += length;
            n -= length;
        }
    }
    // Room for n values one after another in the current chunk, to be
    // computed in place and then passed over with Advance(n); null where the
    // chunk ends before (then Put them).
    double* Room(int n)
    {
        if (m_At == m_End)
            nextChunk();
        return m_End - m_At >= n ? m_At : nullptr;
    }
    // The room left in the current chunk: its first position, and in
    // *length how many follow it there.
    double* Span(int* length)
    {
        if (m_At == m_End)
            nextChunk();
        *length = int(m_End - m_At);
        return m_At;
    }
    void Advance(int n) { m_At += n; }
    // The number of positions written to so far, counted from 0.
    int Position() const { return m_Next - int(m_End - m_At); }

private:
    void nextChunk()
    {
        int length = 0;
        m_At = m_Column.span(m_Next, &length);
        m_End = m_At + length;
        m_Next += length;
    }
    CSampleColumn& m_Column;
    int m_Next; // the position after the current chunk
    double* m_At = nullptr;
    double* m_End = nullptr;
};

// The samples of a series being made, computed by one thread: it reserves
// room, writes the values straight into it (CColumnWriter) and hands them
// whole to the new series (CDataBranch::TakeSamples), which publishes them
// with its count in one step. No other thread can reach these columns until
// then, so none of the computing happens under a lock, and a reader of the
// series sees it empty before and complete after.
class CNewSamples
{
public:
    // Room for count samples, about to be written whole: Y always, X only
    // when it is to be stored (explicitX). False when the memory cannot be had.
    bool Reserve(int count, bool explicitX);
    CSampleColumn& X() { return m_X; }
    CSampleColumn& Y() { return m_Y; }
    // X is the progression first + i * step (first itself for i = 0), known
    // to the computing thread: nothing is written to X, nor compared.
    void SetRegularX(double first, double step)
    {
        m_Regular = true;
        m_FirstX = first;
        m_StepX = step;
    }
    bool RegularX() const { return m_Regular; }
    double FirstX() const { return m_FirstX; }
    double StepX() const { return m_StepX; }

private:
    CSampleColumn m_X;
    CSampleColumn m_Y;
    bool m_Regular = false;
    double m_FirstX = 0.0;
    double m_StepX = 0.0;
};

// The samples of a series below the count it was made at, read without a lock
// per value: the X progression or column and the Y column, taken under one
// lock. Appends never touch what it reads, so it may be kept while a run goes
// on. Edits in place come from the GUI thread (the table window): a reader on
// that thread sees the values of the moment it reads them; elsewhere a reader
// made after the last edit sees them all. It must not outlive its series.
class CSamplesReader
{
public:
    CSamplesReader() = default;

    int Count() const { return m_Count; }
    // True while X is a first value and a step (see CSeriesSamples).
    bool ImplicitX() const { return !m_X; }
    // The value at i, or 0.0 outside the samples read.
    double X(int i) const
    {
        if (i < 0 || i >= m_Count)
            return 0.0;
        if (m_X)
            return m_X->value(i);
        return i == 0 ? m_FirstX : m_FirstX + double(i) * m_StepX;
    }
    double Y(int i) const { return i < 0 || i >= m_Count ? 0.0 : m_Y->value(i); }
    // Calls visit(values, length, position) for the Y values of
    // first ... first + n - 1 (clipped to the samples read), a piece of the
    // storage at a time, in order, without copying them.
    template <typename Visit> void VisitY(int first, int n, const Visit& visit) const
    {
        clip(&first, &n);
        if (n > 0)
            m_Y->visitChunks(first, n, visit);
    }
    // The X values the same way; while X is a progression they are made into
    // buffer, a piece at a time.
    template <typename Visit> void VisitX(int first, int n, QVector<double>* buffer, const Visit& visit) const;

private:
    friend class CSeriesSamples;
    void clip(int* first, int* n) const
    {
        if (*first < 0) {
            *n += *first;
            *first = 0;
        }
        *n = qMin(*n, m_Count - *first);
    }

    int m_Count = 0;
    double m_FirstX = 0.0;
    double m_StepX = 0.0;
    const CSampleColumn* m_X = nullptr; // null while X is a progression
    const CSampleColumn* m_Y = nullptr;
};

// The samples of one series: Y values, and X values that are stored only when
// they carry information.
//
// X is implicit while the series is sampled at a constant interval: the first
// X and the step give every X (X[i] = first + i * step, X[0] = first), and
// only Y takes memory. The first sample that breaks the progression (an
// append whose X does not continue it, an edit of an X value) turns X
// explicit once: every X so far is written out and stored from then on. The
// test is on the exact bits of each value, so readers and the workspace file
// see the same X values either way.
//
// Threads: appends and edits take the writers' lock (appends only that one,
// and allocate under it, never under a lock a reader needs). Readers never
// take the writers' lock: they read the published count without a lock and
// copy values below it, which no append touches again. Edits of values in
// place exclude readers through a read-write lock that appends do not take,
// so a reader never waits for an append and an append never waits for a
// reader. (The one wait left is the kernel's: an append that maps a new 2 MiB
// chunk waits while another thread of the process unmaps a large block, such
// as a reader freeing the copy it made before.)
class CSeriesSamples
{
public:
    CSeriesSamples();
    CSeriesSamples(const CSeriesSamples&) = delete;
    CSeriesSamples& operator=(const CSeriesSamples&) = delete;

    // The number of samples, read without any lock. It only grows; every
    // sample below it can be read.
    int Count() const { return m_Count.load(std::memory_order_acquire); }

    // Append count samples as one step: all of them, or, lacking memory, none
    // (false). The first form gives the i-th sample X = firstX + i * step
    // (firstX itself for i = 0); when firstX is exactly the series' next X and
    // step its step, the samples continue the series' progression instead
    // (X = the series' first X + its index * step), which differs from the
    // packet's own sum at most in the last bit.
    bool Append(double firstX, double step, const double* y, int count);
    bool Append(const double* x, const double* y, int count);

    // The value at i, or 0.0 outside the series.
    double X(int i) const;
    double Y(int i) const;

    // Copies up to count samples from first (to the end when count is
    // negative) at one instant into x and y (either may be null); returns the
    // number copied. The copies are sized before any lock is taken.
    int Copy(int first, int count, QVector<double>* x, QVector<double>* y) const;
    // A reader of the samples so far (see CSamplesReader).
    CSamplesReader Reader() const;

    // Edits of one stored value; false when i lies outside the series or an X
    // edit cannot get the memory to store X explicitly.
    bool SetX(int i, double x);
    bool SetY(int i, double y);

    // Replaces the samples of an empty series with the first count values of
    // two columns filled by one thread (the series record reader, a function
    // computing its result); X stays implicit when the values allow it. False
    // when the series is not empty.
    bool Adopt(CSampleColumn&& x, CSampleColumn&& y, int count);
    // The same with X known to be the progression firstX + i * step (firstX
    // itself for i = 0), which is taken as it is: the caller computed the
    // values that way, so they are not compared one by one.
    bool Adopt(double firstX, double step, CSampleColumn&& y, int count);

    // Reading in place, for the thread that edits the series (the GUI
    // thread): values below the count change only by an edit, which that
    // thread cannot make while it reads, and appends write only above the
    // count. So values can be read where they are stored, without a lock or
    // a copy, while samples go on arriving.

    // The Y values from sample i to the end of its chunk or the series, as
    // the count stood when called: the first value, and in *length their
    // number. i must lie below Count().
    const double* YSpan(int i, int* length) const;
    // The X values of the same samples when X is explicit; null (and no
    // length) while X is implicit.
    const double* XSpan(int i, int* length) const;
    // While X is implicit: its first value and step (0 below two samples);
    // false once X is stored.
    bool Progression(double* firstX, double* step) const;

    bool ImplicitX() const { return !m_ExplicitX.load(std::memory_order_acquire); }
    // Tells a reader that keeps figures of samples it has read when to read
    // them again: no two series of a program's run share a version, and a
    // series' version grows with every edit of a stored value.
    quint64 Version() const { return m_Version.load(std::memory_order_acquire); }
    // Memory held for the samples.
    qint64 HeldBytes() const;

private:
    // The X values of an append: an array, or a progression.
    struct XSource {
        const double* values;
        double first;
        double step;
        double at(int i) const;
    };
    bool append(const XSource& x, const double* y, int count);
    // The implicit X at i, from a first value and step of a published count.
    double progression(int i) const;
    // Writes out every implicit X of the first count samples; false lacking memory.
    bool writeOutX(int count);

    std::atomic<int> m_Count {0};
    std::atomic<bool> m_ExplicitX {false};
    std::atomic<quint64> m_Version; // the series' number above 32 bits, its edits below
    // Implicit X: the first value (set with the first sample) and the step
    // (set with the second). Readers read them only below a published count
    // that covers those samples, and nothing changes them afterwards.
    double m_FirstX = 0.0;
    double m_StepX = 0.0;
    CSampleColumn m_X; // explicit X only
    CSampleColumn m_Y;
    mutable QMutex m_WriteMutex; // appends and edits
    mutable QReadWriteLock m_EditLock; // readers shared; edits in place exclusive
};

template <typename Visit>
void CSamplesReader::VisitX(int first, int n, QVector<double>* buffer, const Visit& visit) const
{
    clip(&first, &n);
    if (n <= 0)
        return;
    if (m_X) {
        m_X->visitChunks(first, n, visit);
        return;
    }
    constexpr int Piece = 4096;
    if (buffer->size() < qMin(n, Piece))
        buffer->resize(qMin(n, Piece));
    double* out = buffer->data();
    for (int done = 0; done < n;) {
        const int length = qMin(Piece, n - done);
        for (int j = 0; j < length; ++j)
            out[j] = X(first + done + j);
        visit(static_cast<const double*>(out), length, first + done);
        done += length;
    }
}
