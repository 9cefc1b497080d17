#pragma once

// The serial link of a logger family: a QextSerialPort opened raw 8N1 in polling
// mode, with whole-frame writes under one mutex. A family's protocol class derives
// from its rate tables, CCyclicBuffer and CSerialPort, in that order.

#include "loggers/Bytes2String.h"
#include "loggers/serialport/QextSerialPort.h"

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <functional>

class CCyclicBuffer;
class IRfcommAccess;

// The number of a port name of the "COM3" kind; 0 for a name without one.
int PortNumberOfName(QString name);

// The port a logger family opened, by the path it used and the path that
// resolves to, so that a removal reported under either name is recognised.
struct OpenedPortNames {
    QString path;
    QString canonicalPath;

    void Set(const QString& opened);
    bool Names(const QString& candidate) const
    {
        return !candidate.isEmpty() && (candidate == path || (!canonicalPath.isEmpty() && candidate == canonicalPath));
    }
};

// Bytes one read of the receive thread asks the port for.
constexpr int SerialReadChunk = 8192;
// Period of the receive threads' poll, in ms.
constexpr int ReceivePollMs = 10;
// Longest time one poll keeps receiving a stream that never pauses, in ms, so a
// stop request is seen soon.
constexpr int ReceiveBurstMs = 100;

class CSerialPort : public QextSerialPort
{
public:
    // rfcomm: the Bluetooth layer an "rfcomm" port name opens through.
    explicit CSerialPort(IRfcommAccess& rfcomm);
    ~CSerialPort() override;

    // Opens the port named by SetPortName read-write at baud (115200 wireless, 19200 sensor-link), 8N1, polling.
    bool OpenPort(int baud);
    // Drains the output, then closes the device.
    bool ClosePort();
    // At most n bytes of what the device holds; 0 when nothing is pending, -1 when
    // the port is closed or the device failed (unplugged).
    qint64 Read(void* buffer, int n);
    // Writes n bytes as one whole under m_writeMutex; the device write's result (-1 on failure).
    qint64 Write(const void* data, int n);
    // A fixed 4-byte command frame; 0 when the port is closed.
    int SendToMulti(const uchar* frame);
    // A frame built at run time (at most 32,767 bytes); nothing when the port is closed.
    void SendToMulti(QByteArray& frame);
    // Always true: the sensor-link detection asks it before probing a stored port.
    bool PortReady(QString& name, int baud);
    // The device the next OpenPort opens (set by the detection before it opens).
    void SetPortName(const QString& name) { m_portName = name; }
    QString PortName() const { return m_portName; }

    // One poll of a family's receive thread: moves what the port holds into ring,
    // SerialReadChunk bytes per read, calling chunkArrived after each chunk so the
    // process-data thread works in parallel. An idle line returns at once; while
    // bytes keep coming it goes on reading (waiting up to ReceivePollMs for the
    // next ones) for at most ReceiveBurstMs. It reads no more than the ring has
    // room for, so the port's own buffer holds back the rest and the ring's write
    // never waits for room. Returns the number of bytes moved, or -1 when the port failed
    // (unplugged, closed) before any byte came.
    qint64 ReceiveIntoRing(CCyclicBuffer& ring, const std::function<void()>& chunkArrived = {});

private:
    CBytes2String m_hexDump;
    QMutex m_writeMutex;
    QString m_portName;
};
