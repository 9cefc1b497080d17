#pragma once

#include <QDataStream>
#include <QIODevice>
#include <QString>
#include <QtEndian>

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

// Reads the next tag of a record; false when the stream ends first. The end
// is found by reading, not by asking the device beforehand: a file device
// asks the file system for its size every time (a workspace of thousands of
// series reads a dozen tags each). A stream that ends before the tag is left
// as it was, as if the end had been asked for.
inline bool ReadRecordTag(QDataStream* stream, qint16* tag)
{
    const QDataStream::Status before = stream->status();
    quint16 bits = 0;
    const int read = stream->readRawData(reinterpret_cast<char*>(&bits), int(sizeof bits));
    if (read <= 0) {
        if (before == QDataStream::Ok)
            stream->resetStatus();
        return false;
    }
    if (read != int(sizeof bits))
        return false;
    *tag = qint16(stream->byteOrder() == QDataStream::BigEndian ? qFromBigEndian(bits) : qFromLittleEndian(bits));
    return !RecordStreamFailed(stream);
}

// Reads a text value as QDataStream writes it (a byte count, 0xFFFFFFFF for a
// null text, then UTF-16 code units). A count larger than what the file still
// holds fails the stream at once instead of taking room for it first: a text
// from a file never costs more memory than the file's own bytes. A text of up
// to 64 KiB is read straight away (a short read fails the stream as well):
// asking the file how much it still holds costs a system call, and every
// series of a workspace has a few short texts.
inline void ReadRecordText(QDataStream* stream, QString* text)
{
    constexpr quint32 UncheckedTextBytes = 1u << 16;
    QIODevice* device = stream->device();
    if (!device || device->isSequential()) {
        *stream >> *text;
        return;
    }
    quint32 bytes = 0;
    *stream >> bytes;
    if (RecordStreamFailed(stream))
        return;
    text->clear();
    if (bytes == 0xFFFFFFFFu)
        return;
    if (bytes == 0) {
        // Empty, not null: written back, it keeps its count of 0.
        *text = QLatin1String("");
        return;
    }
    if (bytes % 2 != 0) {
        stream->setStatus(QDataStream::ReadCorruptData);
        return;
    }
    if (bytes > UncheckedTextBytes && qint64(bytes) > device->bytesAvailable()) {
        stream->setStatus(QDataStream::ReadPastEnd);
        return;
    }
    const int units = int(bytes / 2);
    QString value(units, Qt::Uninitialized);
    auto* data = reinterpret_cast<quint16*>(value.data());
    if (stream->readRawData(reinterpret_cast<char*>(data), int(bytes)) != int(bytes)) {
        stream->setStatus(QDataStream::ReadPastEnd);
        return;
    }
    if (stream->byteOrder() == QDataStream::BigEndian)
        qFromBigEndian<quint16>(data, units, data);
    else
        qFromLittleEndian<quint16>(data, units, data);
    *text = value;
}
