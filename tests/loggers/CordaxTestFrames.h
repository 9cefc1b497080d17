#pragma once

// Logger-side frames of the USB sensor-link family, built by hand for tests of
// the host's receive path: what a logger would send, byte for byte.

#include <QByteArray>
#include <QVector>

namespace CordaxTest {

inline QByteArray LoggerFrame(unsigned char op, const QByteArray& payload = QByteArray())
{
    QByteArray frame;
    frame.append(char(0x3D));
    frame.append(char(0xB7));
    frame.append(char(op));
    frame.append(payload);
    return frame;
}

inline void Put16(QByteArray& out, int value)
{
    out.append(char((value >> 8) & 0xFF));
    out.append(char(value & 0xFF));
}

inline void Put32(QByteArray& out, quint32 value)
{
    Put16(out, int(value >> 16));
    Put16(out, int(value & 0xFFFF));
}

// The fields of a 61-byte status payload.
struct StatusFields {
    QVector<int> portWords; // ports past the list carry 0x0FFF
    QVector<int> rawZeros;
    bool autoDetect = true;
    int rateByte1 = 255;
    int rateByte2 = 245;
    int rateCount = 4; // one sample per second
    int samples = 100;
    int rateCode = 4;
    int timingKind = 0;
    int gateCount = 1;
    int flagWidth = 0;
    int gateDistance = 0;
    int triggerLevel = 0;
    int triggerType = 0;
    int triggerChannel = 0;
};

inline QByteArray StatusPayload(const StatusFields& f)
{
    QByteArray p;
    p.append(char(f.autoDetect ? 1 : 0));
    for (int port = 0; port < 8; ++port)
        Put16(p, port < f.portWords.size() ? f.portWords[port] : 0x0FFF);
    p.append(char(f.rateByte1));
    p.append(char(f.rateByte2));
    Put16(p, f.rateCount);
    p.append(char(0));
    Put16(p, f.samples);
    p.append(char(f.rateCode));
    p.append(QByteArray(4, '\0'));
    for (int port = 0; port < 8; ++port)
        Put16(p, port < f.rawZeros.size() ? f.rawZeros[port] : 0);
    p.append(char(f.timingKind));
    p.append(char(f.gateCount));
    p.append(char(f.flagWidth));
    p.append(char(f.gateDistance));
    Put16(p, f.triggerLevel);
    p.append(char(((f.triggerType & 0x0F) << 4) | (f.triggerChannel & 0x0F)));
    p.append(QByteArray(9, '\0'));
    return p;
}

inline QByteArray StatusFrame(const StatusFields& f, unsigned char op = 0x04)
{
    return LoggerFrame(op, StatusPayload(f));
}

// Handshake with reference readings c and d; firmware 2.15, hardware 1.05.
inline QByteArray HandshakeFrame(int c, int d, bool bootLoader = false)
{
    QByteArray p;
    p.append(char(bootLoader ? 1 : 0));
    p.append(char(2));
    p.append(char(15));
    p.append(char(1));
    p.append(char(5));
    p.append(QByteArray(4, '\0'));
    Put16(p, c);
    Put16(p, d);
    p.append(QByteArray(16, '\0'));
    return LoggerFrame(0x08, p);
}

// A data packet whose fields are the given two-byte words, then zeros.
inline QByteArray DataPacketFrame(const QVector<int>& words)
{
    QByteArray p(1, '\0');
    for (int word : words)
        Put16(p, word);
    p.append(QByteArray(qMax(0, 29 - p.size()), '\0'));
    p.truncate(29);
    return LoggerFrame(0x09, p);
}

inline QByteArray TimingFrame(const QVector<quint32>& times)
{
    QByteArray p;
    for (quint32 t : times)
        Put32(p, t);
    return LoggerFrame(0x11, p);
}

} // namespace CordaxTest
