#include "core/SeriesSamples.h"

#include "core/MemoryPages.h"
#include "core/SafeArray.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace {

// Chunk sizes in values: 16, 32, ... 131072 (1 MiB), then 2 MiB chunks.
constexpr int FirstChunk = 16;
constexpr int GrowingChunks = 14;
constexpr int GrowingValues = FirstChunk * ((1 << GrowingChunks) - 1);
constexpr int FullChunk = 262144;
constexpr size_t FullChunkBytes = size_t(FullChunk) * sizeof(double);
constexpr int FirstDirectorySize = 16;

// Exact comparison: the stored X must be the very value given, -0.0 and NaN
// payloads included, or the workspace file would change.
bool sameBits(double a, double b)
{
    quint64 ia;
    quint64 ib;
    std::memcpy(&ia, &a, sizeof ia);
    std::memcpy(&ib, &b, sizeof ib);
    return ia == ib;
}

// X[i] of a progression. X[0] is the first value itself: first + 0 * step
// would turn -0.0 into 0.0 and give NaN for an infinite step.
inline double progressionAt(double first, double step, int i)
{
    return i == 0 ? first : first + double(i) * step;
}

// Sizes a copy's buffer to n values. A copy is written whole at once, on the
// GUI thread or a function's, never the appender's: a large buffer is taken
// afresh on huge pages (see MemoryPages).
void sizeCopy(QVector<double>* values, int n)
{
    if (values->capacity() < n && size_t(n) * sizeof(double) >= FullChunkBytes) {
        // A buffer kept from copy to copy of a growing series gets room to grow:
        // freeing a large one holds the same kernel lock as mapping a chunk.
        const int headroom = values->capacity() > 0 ? qMin(n / 16, INT_MAX - n) : 0;
        *values = QVector<double>();
        values->reserve(n + headroom);
        MemoryPages::PreferHugePages(values->data(), size_t(values->capacity()) * sizeof(double));
    }
    values->resize(n);
}

} // namespace

CSampleColumn::CSampleColumn(CSampleColumn&& other) noexcept
    : m_Directory(other.m_Directory.load(std::memory_order_relaxed))
    , m_Chunks(std::move(other.m_Chunks))
    , m_Capacity(other.m_Capacity)
{
    other.m_Directory.store(nullptr, std::memory_order_relaxed);
    other.m_Chunks.clear();
    other.m_Capacity = 0;
}

CSampleColumn& CSampleColumn::operator=(CSampleColumn&& other) noexcept
{
    if (this != &other) {
        release();
        m_Directory.store(other.m_Directory.load(std::memory_order_relaxed), std::memory_order_release);
        m_Chunks = std::move(other.m_Chunks);
        m_Capacity = other.m_Capacity;
        other.m_Directory.store(nullptr, std::memory_order_relaxed);
        other.m_Chunks.clear();
        other.m_Capacity = 0;
    }
    return *this;
}

int CSampleColumn::chunkSize(int chunk)
{
    return chunk < GrowingChunks ? FirstChunk << chunk : FullChunk;
}

qint64 CSampleColumn::chunkStart(int chunk)
{
    if (chunk < GrowingChunks)
        return qint64(FirstChunk) * ((qint64(1) << chunk) - 1);
    return GrowingValues + qint64(chunk - GrowingChunks) * FullChunk;
}

void CSampleColumn::locate(int i, int* chunk, int* offset)
{
    if (i < GrowingValues) {
        const unsigned q = unsigned(i) / FirstChunk + 1;
        *chunk = 31 - __builtin_clz(q);
        *offset = i - FirstChunk * ((1 << *chunk) - 1);
    } else {
        const int j = i - GrowingValues;
        *chunk = GrowingChunks + j / FullChunk;
        *offset = j % FullChunk;
    }
}

bool CSampleColumn::addChunk()
{
    const int chunk = int(m_Chunks.size());
    // A full chunk is a block of a huge page's size (see MemoryPages), on huge
    // pages, also one a run appends to: every later pass over the run's
    // samples (a derivative, a transform, a pairing) reads them faster than
    // from small pages (a pairing of 10 million samples by about a fifth). It
    // is kept a while for the next series once its own goes.
    MemoryPages::CBlock block(size_t(chunkSize(chunk)) * sizeof(double));
    double* values = block.As<double>();
    if (!values)
        return false;
    Directory* dir = m_Directory.load(std::memory_order_relaxed);
    const bool full = !dir || chunk == dir->size;
    if (full) {
        const int size = dir ? dir->size * 2 : FirstDirectorySize;
        auto* bigger = static_cast<Directory*>(std::malloc(sizeof(Directory) + size_t(size) * sizeof(double*)));
        if (!bigger)
            return false;
        try {
            m_Chunks.reserve(size_t(size));
        } catch (const std::bad_alloc&) {
            std::free(bigger);
            return false;
        }
        bigger->replaced = dir;
        bigger->size = size;
        if (dir)
            std::memcpy(bigger->chunks(), dir->chunks(), size_t(chunk) * sizeof(double*));
        dir = bigger;
    }
    dir->chunks()[chunk] = values;
    if (full)
        m_Directory.store(dir, std::memory_order_release);
    m_Chunks.push_back(std::move(block)); // room reserved with the directory
    m_Capacity = int(qMin<qint64>(INT_MAX, chunkStart(chunk + 1)));
    return true;
}

bool CSampleColumn::reserve(int count)
{
    while (m_Capacity < count)
        if (!addChunk())
            return false;
    return true;
}

void CSampleColumn::write(int first, const double* values, int n)
{
    visitChunks(first, n, [&](double* chunk, int length, int position) {
        std::memcpy(chunk, values + (position - first), size_t(length) * sizeof(double));
    });
}

double* CSampleColumn::slot(int i)
{
    int chunk = 0;
    int offset = 0;
    locate(i, &chunk, &offset);
    return m_Directory.load(std::memory_order_relaxed)->chunks()[chunk] + offset;
}

double* CSampleColumn::span(int i, int* length) const
{
    int chunk = 0;
    int offset = 0;
    locate(i, &chunk, &offset);
    *length = chunkSize(chunk) - offset;
    return m_Directory.load(std::memory_order_acquire)->chunks()[chunk] + offset;
}

void CSampleColumn::shrink(int count)
{
    while (!m_Chunks.empty() && chunkStart(int(m_Chunks.size()) - 1) >= count)
        m_Chunks.pop_back();
    m_Capacity = int(qMin<qint64>(INT_MAX, chunkStart(int(m_Chunks.size()))));
}

void CSampleColumn::release()
{
    m_Chunks.clear();
    Directory* dir = m_Directory.load(std::memory_order_relaxed);
    while (dir) {
        Directory* replaced = dir->replaced;
        std::free(dir);
        dir = replaced;
    }
    m_Directory.store(nullptr, std::memory_order_relaxed);
    m_Capacity = 0;
}

qint64 CSampleColumn::heldBytes() const
{
    qint64 bytes = chunkStart(int(m_Chunks.size())) * qint64(sizeof(double))
        + qint64(m_Chunks.capacity() * sizeof(MemoryPages::CBlock));
    for (const Directory* dir = m_Directory.load(std::memory_order_relaxed); dir; dir = dir->replaced)
        bytes += qint64(sizeof(Directory)) + qint64(dir->size) * qint64(sizeof(double*));
    return bytes;
}

double CSampleColumn::value(int i) const
{
    int chunk = 0;
    int offset = 0;
    locate(i, &chunk, &offset);
    return m_Directory.load(std::memory_order_acquire)->chunks()[chunk][offset];
}

void CSampleColumn::read(int first, int n, double* out) const
{
    visitChunks(first, n, [&](const double* chunk, int length, int position) {
        std::memcpy(out + (position - first), chunk, size_t(length) * sizeof(double));
    });
}

bool CNewSamples::Reserve(int count, bool explicitX)
{
    if (!m_Y.reserve(count) || (explicitX && !m_X.reserve(count))) {
        m_X.release();
        m_Y.release();
        return false;
    }
    return true;
}

CSeriesSamples::CSeriesSamples()
{
    // Series are numbered as they are made, from every thread.
    static std::atomic<quint64> made {0};
    m_Version.store((made.fetch_add(1) + 1) << 32, std::memory_order_release);
}

double CSeriesSamples::XSource::at(int i) const
{
    return values ? values[i] : progressionAt(first, step, i);
}

double CSeriesSamples::progression(int i) const
{
    return i == 0 ? m_FirstX : progressionAt(m_FirstX, m_StepX, i);
}

bool CSeriesSamples::Append(double firstX, double step, const double* y, int count)
{
    return append(XSource {nullptr, firstX, step}, y, count);
}

bool CSeriesSamples::Append(const double* x, const double* y, int count)
{
    if (!x)
        return count <= 0;
    return append(XSource {x, 0.0, 0.0}, y, count);
}

bool CSeriesSamples::append(const XSource& x, const double* y, int count)
{
    if (count <= 0)
        return true;
    if (!y)
        return false;
    CBriefLock lock(m_WriteMutex);
    const int size = m_Count.load(std::memory_order_relaxed);
    if (count > INT_MAX - size)
        return false;
    const int total = size + count;
    // Y's room first: a failure below leaves the count, so X and Y stay equal.
    if (!m_Y.reserve(total))
        return false;

    const bool wasExplicit = m_ExplicitX.load(std::memory_order_relaxed);
    bool toExplicit = false;
    double first = m_FirstX;
    double step = m_StepX;
    if (!wasExplicit) {
        int i = 0;
        if (size == 0)
            first = x.at(i++);
        if (size + i == 1 && i < count) {
            // The second sample sets the step: the packet's own step when the
            // sample lies on it, else the difference of the first two X values.
            const bool onGivenStep = !x.values && sameBits(progressionAt(first, x.step, 1), x.at(i));
            step = onGivenStep ? x.step : x.at(i) - first;
        }
        // A packet that starts at the series' next X with the series' step
        // continues its progression; its own first + i * step could differ from
        // the series' in the last bit for a step like 0.01.
        const bool continues
            = !x.values && size >= 1 && sameBits(step, x.step) && sameBits(progressionAt(first, step, size), x.first);
        if (x.values && !continues) {
            // An array of X: compared in a loop of its own, which the compiler
            // keeps tight (a million samples are one pass over memory).
            for (; i < count; ++i) {
                if (!sameBits(progressionAt(first, step, size + i), x.values[i])) {
                    toExplicit = true;
                    break;
                }
            }
        }
        for (; i < count && !continues; ++i) {
            if (!sameBits(progressionAt(first, step, size + i), x.at(i))) {
                toExplicit = true;
                break;
            }
        }
    }

    if (wasExplicit || toExplicit) {
        if (!m_X.reserve(total)) {
            // Readers never look at X's chunks while it is implicit.
            if (toExplicit)
                m_X.release();
            return false;
        }
        if (toExplicit)
            m_X.generate(0, size, [this](int i) { return progression(i); });
        if (x.values)
            m_X.write(size, x.values, count);
        else
            m_X.generate(size, count, [&](int i) { return x.at(i - size); });
    }
    m_Y.write(size, y, count);

    if (!wasExplicit && !toExplicit) {
        // Only ever set before the samples that need them are published.
        if (size == 0)
            m_FirstX = first;
        if (size <= 1 && total >= 2)
            m_StepX = step;
    }
    if (toExplicit)
        m_ExplicitX.store(true, std::memory_order_release);
    m_Count.store(total, std::memory_order_release);
    return true;
}

double CSeriesSamples::X(int i) const
{
    QReadLocker edits(&m_EditLock);
    if (i < 0 || i >= Count())
        return 0.0;
    if (m_ExplicitX.load(std::memory_order_acquire))
        return m_X.value(i);
    return progression(i);
}

double CSeriesSamples::Y(int i) const
{
    QReadLocker edits(&m_EditLock);
    if (i < 0 || i >= Count())
        return 0.0;
    return m_Y.value(i);
}

int CSeriesSamples::Copy(int first, int count, QVector<double>* x, QVector<double>* y) const
{
    auto clip = [first, count](int size) {
        if (first < 0 || first >= size)
            return 0;
        const int rest = size - first;
        return count < 0 || count > rest ? rest : count;
    };
    // Sized and allocated (and zero-filled by QVector) before any lock: that is
    // the slow part of a large copy.
    int n = clip(Count());
    if (x)
        sizeCopy(x, n);
    if (y)
        sizeCopy(y, n);
    if (n > 0) {
        QReadLocker edits(&m_EditLock);
        // The count only grows: every sample sized above is still there.
        if (y)
            m_Y.read(first, n, y->data());
        if (x) {
            double* out = x->data();
            if (m_ExplicitX.load(std::memory_order_acquire)) {
                m_X.read(first, n, out);
            } else {
                const double firstX = m_FirstX;
                int j = 0;
                if (first == 0)
                    out[j++] = firstX;
                // The step exists only once a second sample does.
                if (j < n) {
                    const double step = m_StepX;
                    for (; j < n; ++j)
                        out[j] = firstX + double(first + j) * step;
                }
            }
        }
    }
    return n;
}

CSamplesReader CSeriesSamples::Reader() const
{
    CSamplesReader reader;
    // The edit lock makes the count, the kind of X and the progression one
    // instant's; appends after it only add samples beyond the count.
    QReadLocker edits(&m_EditLock);
    reader.m_Count = Count();
    reader.m_Y = &m_Y;
    if (m_ExplicitX.load(std::memory_order_acquire)) {
        reader.m_X = &m_X;
    } else {
        reader.m_FirstX = m_FirstX;
        reader.m_StepX = reader.m_Count > 1 ? m_StepX : 0.0;
    }
    return reader;
}

bool CSeriesSamples::writeOutX(int count)
{
    if (!m_X.reserve(count)) {
        m_X.release();
        return false;
    }
    m_X.generate(0, count, [this](int i) { return progression(i); });
    return true;
}

bool CSeriesSamples::SetX(int i, double x)
{
    QWriteLocker edits(&m_EditLock);
    CBriefLock lock(m_WriteMutex);
    const int size = m_Count.load(std::memory_order_relaxed);
    if (i < 0 || i >= size)
        return false;
    if (!m_ExplicitX.load(std::memory_order_relaxed)) {
        if (sameBits(progression(i), x))
            return true;
        if (size == 1) {
            m_FirstX = x;
            m_Version.fetch_add(1, std::memory_order_release);
            return true;
        }
        if (!writeOutX(size))
            return false;
        m_ExplicitX.store(true, std::memory_order_release);
    }
    *m_X.slot(i) = x;
    m_Version.fetch_add(1, std::memory_order_release);
    return true;
}

bool CSeriesSamples::SetY(int i, double y)
{
    QWriteLocker edits(&m_EditLock);
    CBriefLock lock(m_WriteMutex);
    if (i < 0 || i >= m_Count.load(std::memory_order_relaxed))
        return false;
    *m_Y.slot(i) = y;
    m_Version.fetch_add(1, std::memory_order_release);
    return true;
}

bool CSeriesSamples::Adopt(CSampleColumn&& x, CSampleColumn&& y, int count)
{
    QWriteLocker edits(&m_EditLock);
    CBriefLock lock(m_WriteMutex);
    if (m_Count.load(std::memory_order_relaxed) != 0)
        return false;
    count = qBound(0, count, qMin(x.capacity(), y.capacity()));
    x.shrink(count);
    y.shrink(count);

    const double first = count > 0 ? x.value(0) : 0.0;
    const double step = count > 1 ? x.value(1) - first : 0.0;
    bool regular = true;
    x.visitChunks(0, count, [&](const double* values, int length, int position) {
        for (int j = 0; j < length && regular; ++j)
            regular = sameBits(progressionAt(first, step, position + j), values[j]);
    });

    m_Y = std::move(y);
    if (regular) {
        m_X.release();
        x.release();
        m_FirstX = first;
        m_StepX = step;
    } else {
        m_X = std::move(x);
    }
    m_ExplicitX.store(!regular, std::memory_order_release);
    m_Count.store(count, std::memory_order_release);
    return true;
}

bool CSeriesSamples::Adopt(double firstX, double step, CSampleColumn&& y, int count)
{
    QWriteLocker edits(&m_EditLock);
    CBriefLock lock(m_WriteMutex);
    if (m_Count.load(std::memory_order_relaxed) != 0)
        return false;
    count = qBound(0, count, y.capacity());
    y.shrink(count);
    m_Y = std::move(y);
    m_X.release();
    m_FirstX = count > 0 ? firstX : 0.0;
    m_StepX = count > 1 ? step : 0.0;
    m_ExplicitX.store(false, std::memory_order_release);
    m_Count.store(count, std::memory_order_release);
    return true;
}

const double* CSeriesSamples::YSpan(int i, int* length) const
{
    const double* values = m_Y.span(i, length);
    *length = qMin(*length, Count() - i);
    return values;
}

const double* CSeriesSamples::XSpan(int i, int* length) const
{
    if (!m_ExplicitX.load(std::memory_order_acquire))
        return nullptr;
    const double* values = m_X.span(i, length);
    *length = qMin(*length, Count() - i);
    return values;
}

bool CSeriesSamples::Progression(double* firstX, double* step) const
{
    // Read after the count: the first value and step of every published
    // sample are set before it, and stay when X turns explicit later.
    const int count = Count();
    if (m_ExplicitX.load(std::memory_order_acquire))
        return false;
    *firstX = count > 0 ? m_FirstX : 0.0;
    *step = count > 1 ? m_StepX : 0.0;
    return true;
}

qint64 CSeriesSamples::HeldBytes() const
{
    CBriefLock lock(m_WriteMutex);
    return m_X.heldBytes() + m_Y.heldBytes();
}
