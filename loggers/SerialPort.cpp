#include "loggers/SerialPort.h"

#include "core/Trace.h"
#include "loggers/CyclicBuffer.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutexLocker>
#include <exception>

CSerialPort::CSerialPort(IRfcommAccess& rfcomm)
    : QextSerialPort(&rfcomm, QextSerialPort::EventDriven)
{ }

CSerialPort::~CSerialPort() = default;

bool CSerialPort::OpenPort(int baud)
{
    try {
        setQueryMode(QextSerialPort::Polling);
        setPortName(m_portName);
        setBaudRate(BaudRateType(baud));
        setParity(PAR_NONE);
        setDataBits(DATA_8);
        setStopBits(STOP_1);
        return open(QIODevice::ReadWrite);
    } catch (const std::exception&) {
        // A port that could not be set up is not open, whatever happened inside.
        return false;
    }
}

bool CSerialPort::ClosePort()
{
    try {
        flush();
        close();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

qint64 CSerialPort::Read(void* buffer, int n)
{
    if (!buffer || n <= 0)
        return 0;
    try {
        if (!isOpen())
            return -1;
        return read(static_cast<char*>(buffer), n);
    } catch (const std::exception&) {
        return -1;
    }
}

qint64 CSerialPort::Write(const void* data, int n)
{
    if (!data || n <= 0)
        return 0;
    try {
        QMutexLocker locker(&m_writeMutex);
        if (!isOpen())
            return -1;
        return write(static_cast<const char*>(data), n);
    } catch (const std::exception&) {
        return -1;
    }
}

int CSerialPort::SendToMulti(const uchar* frame)
{
    if (!isOpen() || !frame)
        return 0;
    return int(Write(frame, 4));
}

void CSerialPort::SendToMulti(QByteArray& frame)
{
    if (!isOpen())
        return;
    // The frame length travels as a signed 16-bit number; a longer frame would go
    // out cut or not at all, so it is refused whole.
    if (frame.size() > 32767) {
        MyOutputDebugString("SendToMulti: frame longer than 32767 bytes not sent", TraceSerial);
        return;
    }
    try {
        const QByteArray dump = m_hexDump.Convert(QStringLiteral("WRITE:"), frame.data(), frame.size()).toLatin1();
        MyOutputDebugString(dump.constData(), TraceSerial);
    } catch (const std::exception&) { }
    Write(frame.constData(), frame.size());
}

bool CSerialPort::PortReady(QString& name, int baud)
{
    Q_UNUSED(name);
    Q_UNUSED(baud);
    return true;
}

qint64 CSerialPort::ReceiveIntoRing(CCyclicBuffer& ring, const std::function<void()>& chunkArrived)
{
    uchar chunk[SerialReadChunk];
    qint64 moved = 0;
    QElapsedTimer elapsed;
    elapsed.start();
    for (;;) {
        const int room = qMin(ring.FreeBytes(), SerialReadChunk);
        if (room <= 0)
            break;
        const qint64 n = Read(chunk, room);
        if (n < 0)
            return moved > 0 ? moved : -1;
        if (n == 0) {
            // An idle line ends the poll at once. While a stream flows, a terminal
            // often reads empty for a moment between two of its buffers; stopping
            // there would leave the rest waiting a whole poll period, so wait for
            // it instead, up to that period.
            if (moved == 0 || elapsed.elapsed() >= ReceiveBurstMs || !waitForReadyRead(ReceivePollMs))
                break;
            continue;
        }
        ring.WriteCycliceBuffer(int(n), chunk);
        moved += n;
        if (chunkArrived)
            chunkArrived();
    }
    return moved;
}

void OpenedPortNames::Set(const QString& opened)
{
    path = opened;
    canonicalPath = QFileInfo(opened).canonicalFilePath();
}

int PortNumberOfName(QString name)
{
    name.remove(QStringLiteral("com"), Qt::CaseInsensitive);
    return name.toInt(nullptr, 10);
}
