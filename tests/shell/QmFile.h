#pragma once

// Writes a translation file (.qm) with a few messages, in the binary form
// QTranslator loads, so a test can install real translations without the
// translation tools: the magic number, a hash block (the ELF hash of each
// source text with the offset of its message, sorted by hash) and a message
// block (translation in UTF-16 big-endian, source text, context, end).

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QVector>

#include <algorithm>

struct QmMessage {
    QByteArray context;
    QByteArray source;
    QString translation;
};

inline quint32 QmElfHash(const QByteArray& text)
{
    quint32 h = 0;
    for (char c : text) {
        h = (h << 4) + quint8(c);
        const quint32 g = h & 0xf0000000;
        if (g != 0)
            h ^= g >> 24;
        h &= ~g;
    }
    return h ? h : 1;
}

inline void QmPut32(QByteArray& out, quint32 v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char((v >> shift) & 0xff));
}

inline bool WriteQmFile(const QString& path, const QVector<QmMessage>& messages)
{
    QByteArray block;
    QVector<QPair<quint32, quint32>> hashes;
    for (const QmMessage& m : messages) {
        hashes.append({QmElfHash(m.source), quint32(block.size())});
        block.append(char(0x03)); // translation
        QmPut32(block, quint32(m.translation.size() * 2));
        for (QChar c : m.translation) {
            block.append(char(c.unicode() >> 8));
            block.append(char(c.unicode() & 0xff));
        }
        block.append(char(0x06)); // source text
        QmPut32(block, quint32(m.source.size()));
        block.append(m.source);
        block.append(char(0x07)); // context
        QmPut32(block, quint32(m.context.size()));
        block.append(m.context);
        block.append(char(0x01)); // end of the message
    }
    std::sort(hashes.begin(), hashes.end());
    QByteArray hashBlock;
    for (const auto& h : hashes) {
        QmPut32(hashBlock, h.first);
        QmPut32(hashBlock, h.second);
    }
    static const unsigned char magic[16]
        = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95, 0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
    QByteArray file(reinterpret_cast<const char*>(magic), 16);
    file.append(char(0x42)); // hashes
    QmPut32(file, quint32(hashBlock.size()));
    file.append(hashBlock);
    file.append(char(0x69)); // messages
    QmPut32(file, quint32(block.size()));
    file.append(block);
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(file) == file.size();
}
