#pragma once

// Back end of QextSerialPort on Linux terminals. Not part of the public interface;
// tests include it to reach the pieces they check.

#include "loggers/serialport/QextSerialPort.h"

#include <QByteArray>
#include <QReadWriteLock>
#include <QString>
#include <termios.h>

class QSocketNotifier;

// Growable receive buffer of the event-driven mode: bytes from the read position
// to the end are unread.
class QextReadBuffer
{
public:
    static constexpr int GrowthStep = 4096;

    qint64 size() const { return m_length - m_readPos; }
    bool isEmpty() const { return size() == 0; }
    void clear();
    qint64 take(char* data, qint64 maxSize);
    bool containsLineFeed() const;
    // Makes room for n more bytes at the end and returns where they go.
    char* reserve(qint64 n);
    // Cuts off the end of the last reservation that was not filled.
    void chop(qint64 n) { m_length -= n; }

private:
    qint64 m_length = 0;
    qint64 m_readPos = 0;
    QByteArray m_storage;
    qint64 m_capacity = 0;
};

class QextSerialPortPrivate
{
public:
    enum DirtyFlag {
        DFE_BaudRate = 0x0001,
        DFE_Parity = 0x0002,
        DFE_StopBits = 0x0004,
        DFE_DataBits = 0x0008,
        DFE_Flow = 0x0010,
        DFE_TimeOut = 0x0100,
        DFE_ALL = 0x0fff,
        DFE_Settings_Mask = 0x00ff, // the changes that go through the terminal attributes
    };

    explicit QextSerialPortPrivate(QextSerialPort* q);
    ~QextSerialPortPrivate();

    static QextSerialPortPrivate* get(QextSerialPort* port) { return port->d_ptr; }

    // The private setters: mark, store and, when asked and open, apply.
    void setBaudRate(BaudRateType rate, bool update);
    void setDataBits(DataBitsType bits, bool update);
    void setParity(ParityType parity, bool update);
    void setStopBits(StopBitsType bits, bool update);
    void setFlowControl(FlowType flow, bool update);
    void setTimeout(long millisec, bool update);
    void setPortSettings(const PortSettings& settings, bool update);

    bool open_sys(QIODevice::OpenMode mode);
    bool close_sys();
    void flush_sys();
    qint64 bytesAvailable_sys() const;
    qint64 readData_sys(char* data, qint64 maxSize);
    qint64 writeData_sys(const char* data, qint64 maxSize);
    void setDtr_sys(bool set);
    void setRts_sys(bool set);
    unsigned long lineStatus_sys();
    void updatePortSettings();
    void translateError(unsigned long error);
    void _q_canRead();

    // "/dev/" + name unless the name starts with "/".
    static QString fullPortName(const QString& name);

    mutable QReadWriteLock lock;
    QString port;
    PortSettings settings;
    QextReadBuffer readBuffer;
    int settingsDirtyFlags = DFE_ALL;
    unsigned long lastErr = E_NO_ERROR;
    int openError = 0; // the system's error number of the last open; 0 when it succeeded
    QextSerialPort::QueryMode queryMode = QextSerialPort::EventDriven;
    int fd = -1;
    QSocketNotifier* readNotifier = nullptr;
    struct termios currentTermios {
    };
    struct termios oldTermios {
    };
    bool openedThroughRfcomm = false; // the descriptor came from the Bluetooth layer
    IRfcommAccess* rfcomm = nullptr; // the Bluetooth layer, or null for a port without one
    QextSerialPort* q_ptr;
};
