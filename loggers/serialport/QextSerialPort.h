#pragma once

// A serial port over a Linux terminal device (termios): raw 8N1 lines for the
// loggers, polled by the receive threads. Every failure is reported by a result
// and by lastError(); nothing throws.

#include <QIODevice>
#include <QString>

enum BaudRateType {
    BAUD50 = 50,
    BAUD75 = 75,
    BAUD110 = 110,
    BAUD134 = 134,
    BAUD150 = 150,
    BAUD200 = 200,
    BAUD300 = 300,
    BAUD600 = 600,
    BAUD1200 = 1200,
    BAUD1800 = 1800,
    BAUD2400 = 2400,
    BAUD4800 = 4800,
    BAUD9600 = 9600,
    BAUD19200 = 19200,
    BAUD38400 = 38400,
    BAUD57600 = 57600,
    BAUD115200 = 115200,
    BAUD230400 = 230400,
    BAUD460800 = 460800,
    BAUD500000 = 500000,
    BAUD576000 = 576000,
    BAUD921600 = 921600,
    BAUD1000000 = 1000000,
    BAUD1152000 = 1152000,
    BAUD1500000 = 1500000,
    BAUD2000000 = 2000000,
    BAUD2500000 = 2500000,
    BAUD3000000 = 3000000,
    BAUD3500000 = 3500000,
    BAUD4000000 = 4000000,
};

enum DataBitsType { DATA_5 = 5, DATA_6 = 6, DATA_7 = 7, DATA_8 = 8 };

enum ParityType { PAR_NONE = 0, PAR_ODD = 1, PAR_EVEN = 2, PAR_SPACE = 3 };

enum StopBitsType { STOP_1 = 0, STOP_2 = 1 };

enum FlowType { FLOW_OFF = 0, FLOW_HARDWARE = 1, FLOW_XONXOFF = 2 };

// Codes of QextSerialPort::lastError().
enum QextSerialError : unsigned long {
    E_NO_ERROR = 0,
    E_INVALID_FD = 1,
    E_NO_MEMORY = 2,
    E_CAUGHT_NON_BLOCKED_SIGNAL = 3,
    E_PORT_TIMEOUT = 4,
    E_INVALID_DEVICE = 5,
    E_BREAK_CONDITION = 6,
    E_FRAMING_ERROR = 7,
    E_IO_ERROR = 8,
    E_BUFFER_OVERRUN = 9,
    E_RECEIVE_OVERFLOW = 10,
    E_RECEIVE_PARITY_ERROR = 11,
    E_TRANSMIT_OVERFLOW = 12,
    E_READ_FAILED = 13,
    E_WRITE_FAILED = 14,
    E_FILE_NOT_FOUND = 15,
    E_PERMISSION_DENIED = 16,
    E_AGAIN = 17,
};

// Bits of QextSerialPort::lineStatus().
enum QextLineStatus : unsigned long {
    LS_CTS = 0x01,
    LS_DSR = 0x02,
    LS_DCD = 0x04,
    LS_RI = 0x08,
    LS_RTS = 0x10,
    LS_DTR = 0x20,
    LS_ST = 0x40,
    LS_SR = 0x80,
};

struct PortSettings {
    BaudRateType BaudRate;
    DataBitsType DataBits;
    ParityType Parity;
    StopBitsType StopBits;
    FlowType FlowControl;
    long Timeout_Millisec;
};

class IRfcommAccess;
class QextSerialPortPrivate;

class QextSerialPort : public QIODevice
{
    Q_OBJECT
    Q_PROPERTY(QString portName READ portName WRITE setPortName)
    Q_PROPERTY(QueryMode queryMode READ queryMode WRITE setQueryMode)

public:
    enum QueryMode { Polling = 0, EventDriven = 1 };
    Q_ENUM(QueryMode)

    explicit QextSerialPort(QueryMode mode = EventDriven, QObject* parent = nullptr);
    explicit QextSerialPort(const QString& name, QueryMode mode = EventDriven, QObject* parent = nullptr);
    explicit QextSerialPort(const PortSettings& settings, QueryMode mode = EventDriven, QObject* parent = nullptr);
    QextSerialPort(
        const QString& name, const PortSettings& settings, QueryMode mode = EventDriven, QObject* parent = nullptr);
    // A port that opens and closes "rfcomm" names through the Bluetooth layer;
    // the other constructors give ports without one.
    QextSerialPort(IRfcommAccess* rfcomm, QueryMode mode, QObject* parent = nullptr);
    ~QextSerialPort() override;

    QString portName() const;
    QueryMode queryMode() const;
    BaudRateType baudRate() const;
    DataBitsType dataBits() const;
    ParityType parity() const;
    StopBitsType stopBits() const;
    FlowType flowControl() const;
    long timeout() const;

    bool open(OpenMode mode) override;
    bool isSequential() const override;
    void close() override;
    void flush();
    qint64 bytesAvailable() const override;
    bool canReadLine() const override;
    // Waits up to msecs for bytes to read (or a hang-up, which the next read reports),
    // without holding the port, so writers are not held off meanwhile.
    bool waitForReadyRead(int msecs) override;
    QByteArray readAll();

    unsigned long lineStatus();
    QString errorString();
    unsigned long lastError() const;
    // The system's error number (errno) of the last open that failed, 0 after one
    // that succeeded: what the user is told when a logger's port cannot be
    // opened. A port that another program holds gives EWOULDBLOCK or EBUSY.
    int lastOpenError() const;

public slots:
    void setPortName(const QString& name);
    void setQueryMode(QueryMode mode);
    void setBaudRate(BaudRateType rate);
    void setDataBits(DataBitsType bits);
    void setParity(ParityType parity);
    void setStopBits(StopBitsType bits);
    void setFlowControl(FlowType flow);
    void setTimeout(long millisec);
    void setDtr(bool set = true);
    void setRts(bool set = true);

signals:
    // Declared for listeners of modem lines; this back end never emits it.
    void dsrChanged(bool status);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private slots:
    // --- The design's names: forwards only, to the private part
    void _q_canRead();

private:
    Q_DISABLE_COPY(QextSerialPort)
    friend class QextSerialPortPrivate;
    QextSerialPortPrivate* const d_ptr;
};
