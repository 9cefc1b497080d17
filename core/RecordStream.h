#pragma once

#include <QDataStream>

// Reading helpers shared by the run and series records of the workspace file.

inline bool RecordStreamFailed(const QDataStream* stream)
{
    return stream->status() != QDataStream::Ok;
}

// Keys wrap rather than overflow when an offset is added; the store checks the
// result before it accepts a run or series.
inline int OffsetRecordKey(qint32 key, int offset)
{
    return int(quint32(key) + quint32(offset));
}

// Reads the next tag of a record; false when the stream ends first.
inline bool ReadRecordTag(QDataStream* stream, qint16* tag)
{
    if (stream->atEnd())
        return false;
    *stream >> *tag;
    return !RecordStreamFailed(stream);
}
