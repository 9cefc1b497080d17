#include "core/DataBranch.h"

#include "core/GlobalConstants.h"
#include "core/RateCodes.h"
#include "core/RecordStream.h"
#include "core/Utilities.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Tags of the series record.
enum BranchTag : qint16 {
    BranchEndTag = 13,
    BranchNameTag = 800,
    BranchIntervalTag = 801,
    BranchKindTag = 802,
    BranchUnitTag = 804,
    BranchXBlockTag = 806,
    BranchYBlockTag = 807,
    BranchKeyTag = 809,
    BranchParentTag = 815,
    BranchFitKeyTag = 816,
    BranchOwnerTag = 817,
    BranchChildKeyTag = 818,
    BranchDescriptionTag = 819,
    BranchUnitPrefixTag = 820,
    BranchIntervalAgainTag = 821,
    BranchElapsedBlockTag = 822,
    BranchPeakBlockTag = 823,
    BranchPeakSourceTag = 824,
};

// A sample block: 1000, count, 1001, then exactly count values.
enum SampleBlockTag : qint16 { SampleBlockStart = 1000, SampleBlockValues = 1001 };

// Values of a block pass in batches of this many: a value at a time through
// the stream would cost more than the disk.
constexpr int BlockBatch = 8192;

// True when the stream writes and reads doubles as 8 bytes, as workspace files do.
bool doublesAre8Bytes(const QDataStream* stream)
{
    return stream->floatingPointPrecision() == QDataStream::DoublePrecision;
}

template <typename V> void writeBlock(QDataStream* stream, const V* values, int count)
{
    *stream << qint16(SampleBlockStart) << qint32(count) << qint16(SampleBlockValues);
    for (int i = 0; i < count; ++i)
        *stream << values[i];
}

// A block of count doubles that fetch(first, n, out) hands over a batch at a
// time: the same bytes as a value at a time, without a copy of the whole
// series on the way.
template <typename Fetch> void writeDoubleBlock(QDataStream* stream, int count, const Fetch& fetch)
{
    *stream << qint16(SampleBlockStart) << qint32(count) << qint16(SampleBlockValues);
    const bool whole = doublesAre8Bytes(stream);
    const bool big = stream->byteOrder() == QDataStream::BigEndian;
    union {
        double values[BlockBatch];
        quint64 bits[BlockBatch];
    } batch;
    for (int first = 0; first < count && !RecordStreamFailed(stream); first += BlockBatch) {
        const int n = qMin(count - first, BlockBatch);
        fetch(first, n, batch.values);
        if (!whole) {
            for (int i = 0; i < n; ++i)
                *stream << batch.values[i];
            continue;
        }
        if (big)
            qToBigEndian<quint64>(batch.bits, n, batch.bits);
        else
            qToLittleEndian<quint64>(batch.bits, n, batch.bits);
        stream->writeRawData(reinterpret_cast<const char*>(batch.bits), n * int(sizeof(double)));
    }
}

void writeBlock(QDataStream* stream, const double* values, int count)
{
    writeDoubleBlock(stream, count,
        [values](int first, int n, double* out) { std::memcpy(out, values + first, size_t(n) * sizeof(double)); });
}

// Reads the block header; on success `count` holds the number of values that follow.
int readBlockHeader(QDataStream* stream, qint32& count)
{
    qint16 mark = 0;
    *stream >> mark;
    if (RecordStreamFailed(stream))
        return DataRecordStreamEnded;
    if (mark != SampleBlockStart)
        return DataRecordNoBlockStart;
    *stream >> count;
    *stream >> mark;
    if (RecordStreamFailed(stream))
        return DataRecordStreamEnded;
    if (mark != SampleBlockValues)
        return DataRecordNoBlockValues;
    return DataRecordOk;
}

// Reads a block of doubles, handing the values to store(values, n) in batches
// as they arrive: a count from the file is never taken as an allocation size.
template <typename Store> int readDoubleBlock(QDataStream* stream, const Store& store)
{
    qint32 count = 0;
    const int header = readBlockHeader(stream, count);
    if (header != DataRecordOk || count <= 0)
        return header;
    const bool whole = doublesAre8Bytes(stream);
    const bool big = stream->byteOrder() == QDataStream::BigEndian;
    union {
        double values[BlockBatch];
        quint64 bits[BlockBatch];
    } batch;
    while (count > 0) {
        const int n = qMin<qint32>(count, BlockBatch);
        if (whole) {
            const int bytes = n * int(sizeof(double));
            if (stream->readRawData(reinterpret_cast<char*>(batch.bits), bytes) != bytes)
                stream->setStatus(QDataStream::ReadPastEnd);
            else if (big)
                qFromBigEndian<quint64>(batch.bits, n, batch.bits);
            else
                qFromLittleEndian<quint64>(batch.bits, n, batch.bits);
        } else {
            for (int i = 0; i < n; ++i)
                *stream >> batch.values[i];
        }
        if (RecordStreamFailed(stream))
            return DataRecordStreamEnded;
        store(batch.values, n);
        count -= n;
    }
    return DataRecordOk;
}

int readDoubleBlock(QDataStream* stream, CSafeArray<double>& array)
{
    return readDoubleBlock(stream, [&array](const double* values, int n) { array.Append(values, n); });
}

// One column of a series record being read. The values are kept apart until
// the record ends, so the series only ever holds complete (x, y) pairs.
struct ColumnBeingRead {
    CSampleColumn values;
    int size = 0;
    bool full = false; // more values than a series can hold, or no memory

    int read(QDataStream* stream)
    {
        return readDoubleBlock(stream, [this](const double* batch, int n) {
            if (full || n > INT_MAX - size || !values.reserve(size + n)) {
                full = true;
                return;
            }
            values.write(size, batch, n);
            size += n;
        });
    }
};

int readIntBlock(QDataStream* stream, QVector<int>& list)
{
    qint32 count = 0;
    const int header = readBlockHeader(stream, count);
    if (header != DataRecordOk || count <= 0)
        return header;
    // Room for a count from the file is taken only up to a small bound (the
    // file may hold fewer values than it says), without asking the file for
    // its size: the list grows as the values arrive beyond it.
    constexpr qint32 ReservedValues = 4096;
    list.reserve(list.size() + qMin(count, ReservedValues));
    for (qint32 i = 0; i < count; ++i) {
        qint32 value = 0;
        *stream >> value;
        if (RecordStreamFailed(stream))
            return DataRecordStreamEnded;
        list.append(value);
    }
    return DataRecordOk;
}

} // namespace

int CDataBranch::AddSample(double x, double y)
{
    m_Samples.Append(&x, &y, 1);
    return 1;
}

int CDataBranch::AppendSamples(double firstX, double step, const double* y, int count)
{
    return count > 0 && m_Samples.Append(firstX, step, y, count) ? count : 0;
}

int CDataBranch::AppendSamples(const double* x, const double* y, int count)
{
    return count > 0 && m_Samples.Append(x, y, count) ? count : 0;
}

int CDataBranch::GetLastXSample() const
{
    // The count only grows, so the sample below it is there to read.
    const int size = m_Samples.Count();
    if (size == 0)
        return -1;
    // Truncation toward zero: 7.9 gives 7, -0.5 gives 0. X values from a file can
    // be anything; those outside int are clamped instead of overflowing.
    const double last = std::trunc(m_Samples.X(size - 1));
    if (std::isnan(last))
        return -1;
    if (last >= double(INT_MAX))
        return INT_MAX;
    if (last <= double(INT_MIN))
        return INT_MIN;
    return int(last);
}

int CDataBranch::CopySamples(int first, int count, QVector<double>* x, QVector<double>* y) const
{
    return m_Samples.Copy(first, count, x, y);
}

int CDataBranch::SaveToFile(QDataStream* stream) const
{
    // Both blocks hold the samples there are now; appends meanwhile wait for
    // the next save. The samples pass a batch at a time.
    const int count = m_Samples.Count();
    QVector<double> piece;
    auto column = [this, &piece](bool x) {
        return [this, &piece, x](int first, int n, double* out) {
            m_Samples.Copy(first, n, x ? &piece : nullptr, x ? nullptr : &piece);
            // The count only grows, so the copy is whole; the block's count is kept whatever happens.
            const int got = qMin(n, piece.size());
            std::memcpy(out, piece.constData(), size_t(got) * sizeof(double));
            std::fill(out + got, out + n, 0.0);
        };
    };

    *stream << qint16(BranchNameTag) << m_Name;
    *stream << qint16(BranchIntervalTag) << m_SampleInterval;
    *stream << qint16(BranchKindTag) << qint32(m_Kind);
    *stream << qint16(BranchUnitTag) << m_Unit;
    *stream << qint16(BranchUnitPrefixTag) << qint16(m_UnitPrefix);
    *stream << qint16(BranchXBlockTag);
    writeDoubleBlock(stream, count, column(true));
    *stream << qint16(BranchYBlockTag);
    writeDoubleBlock(stream, count, column(false));
    *stream << qint16(BranchKeyTag) << qint32(m_Key);
    *stream << qint16(BranchParentTag) << qint32(m_ParentKey);
    for (int key : m_FitKeys.GetRange(0))
        *stream << qint16(BranchFitKeyTag) << qint32(key);
    *stream << qint16(BranchOwnerTag) << qint32(m_OwnerKey);
    for (int key : m_ChildKeys.GetRange(0))
        *stream << qint16(BranchChildKeyTag) << qint32(key);
    *stream << qint16(BranchDescriptionTag) << m_Description;
    *stream << qint16(BranchIntervalAgainTag) << m_SampleInterval;
    if (m_Kind == SpecialSensorManualX) {
        const QVector<double> elapsed = m_ElapsedTimes.GetRange(0);
        *stream << qint16(BranchElapsedBlockTag);
        writeBlock(stream, elapsed.constData(), elapsed.size());
    }
    if (!m_PeakIndexes.isEmpty()) {
        const QVector<qint32> peaks(m_PeakIndexes.begin(), m_PeakIndexes.end());
        *stream << qint16(BranchPeakBlockTag);
        writeBlock(stream, peaks.constData(), peaks.size());
        *stream << qint16(BranchPeakSourceTag) << qint32(m_PeakSourceKey);
    }
    *stream << qint16(BranchEndTag);
    return DataRecordOk;
}

int CDataBranch::RateCodeOf(int kind, double sampleInterval)
{
    // Timer and manual-X series count events or entries, whatever interval
    // they were given.
    if (kind == SpecialSensorTimer || kind == SpecialSensorManualX)
        return UiRateManual;
    return RateCodeOfInterval(sampleInterval);
}

int CDataBranch::LoadFromFile(QDataStream* stream, int keyOffset)
{
    m_Color = GetNextGlobalColor();
    ColumnBeingRead xs;
    ColumnBeingRead ys;
    for (;;) {
        qint16 tag = 0;
        if (!ReadRecordTag(stream, &tag))
            return DataRecordStreamEnded;

        qint32 value = 0;
        int result = DataRecordOk;
        switch (tag) {
        case BranchEndTag:
            StoreLoadedSamples(&xs.values, &ys.values, qMin(xs.size, ys.size));
            m_RateCode = RateCodeOf(m_Kind, m_SampleInterval);
            return DataRecordOk;
        case BranchNameTag:
            ReadRecordText(stream, &m_Name);
            break;
        case BranchIntervalTag:
        case BranchIntervalAgainTag:
            *stream >> m_SampleInterval;
            break;
        case BranchKindTag:
            *stream >> value;
            m_Kind = value;
            break;
        case BranchUnitTag:
            ReadRecordText(stream, &m_Unit);
            break;
        case BranchUnitPrefixTag: {
            qint16 prefix = 0;
            *stream >> prefix;
            m_UnitPrefix = prefix;
            break;
        }
        case BranchKeyTag:
            *stream >> value;
            m_Key = OffsetRecordKey(value, keyOffset);
            break;
        case BranchParentTag:
            *stream >> value;
            m_ParentKey = OffsetRecordKey(value, keyOffset);
            break;
        case BranchFitKeyTag:
            *stream >> value;
            if (!RecordStreamFailed(stream))
                m_FitKeys.Add(OffsetRecordKey(value, keyOffset));
            break;
        case BranchOwnerTag:
            *stream >> value;
            m_OwnerKey = OffsetRecordKey(value, keyOffset);
            break;
        case BranchChildKeyTag:
            *stream >> value;
            if (!RecordStreamFailed(stream))
                m_ChildKeys.Add(OffsetRecordKey(value, keyOffset));
            break;
        case BranchDescriptionTag:
            ReadRecordText(stream, &m_Description);
            break;
        case BranchPeakSourceTag:
            *stream >> value;
            m_PeakSourceKey = value;
            break;
        case BranchXBlockTag:
            result = xs.read(stream);
            break;
        case BranchYBlockTag:
            result = ys.read(stream);
            break;
        case BranchElapsedBlockTag:
            result = readDoubleBlock(stream, m_ElapsedTimes);
            break;
        case BranchPeakBlockTag:
            result = readIntBlock(stream, m_PeakIndexes);
            break;
        default:
            // Unknown tags carry no length: nothing to skip.
            break;
        }
        if (result != DataRecordOk)
            return result;
        // A value cut off by the end of the stream, or one the stream could not
        // decode (an odd-length string), leaves the stream out of step.
        if (RecordStreamFailed(stream))
            return DataRecordStreamEnded;
    }
}

bool CDataBranch::TakeSamples(CNewSamples* samples, int count)
{
    if (samples->RegularX())
        return m_Samples.Adopt(samples->FirstX(), samples->StepX(), std::move(samples->Y()), count);
    return m_Samples.Adopt(std::move(samples->X()), std::move(samples->Y()), count);
}

void CDataBranch::StoreLoadedSamples(CSampleColumn* x, CSampleColumn* y, int count)
{
    // A series holds pairs: values of the longer block without a partner are
    // dropped, as a function result drops them.
    if (m_Samples.Adopt(std::move(*x), std::move(*y), count))
        return;
    // The series already held samples: the record's follow them.
    double xs[1024];
    double ys[1024];
    for (int first = 0; first < count;) {
        const int n = qMin(count - first, int(sizeof xs / sizeof xs[0]));
        x->read(first, n, xs);
        y->read(first, n, ys);
        if (!m_Samples.Append(xs, ys, n))
            return;
        first += n;
    }
}
