#pragma once

// Terminal devices of the machine (libudev "tty" subsystem): a one-shot listing and
// hot-plug notices. Loggers are recognised by the USB vendor and product ids.
//
// Stand-in for machines without logger hardware: every entry of the environment
// variable VELMO_SERIAL_PORTS ("path=vvvv:pppp" with hexadecimal ids, entries
// separated by ",", e.g. "/tmp/sondrel0=0483:5740") is listed after the udev
// devices as a port with those ids. With VELMO_SERIAL_PORTS_ONLY=1 those
// entries are the only ports: the tests set it, so that no terminal of the
// machine they run on (or a logger plugged into it) takes part.

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

struct QextPortInfo {
    QString portName; // device node path, e.g. /dev/ttyACM0
    QString physName; // the same path
    QString friendName; // empty from the enumerator; the logic manager names the loggers it recognises
    QString enumName; // empty
    int vendorID = 0; // udev ID_VENDOR_ID as hexadecimal, 0 when absent or not a number
    int productID = 0; // udev ID_MODEL_ID likewise
};
Q_DECLARE_METATYPE(QextPortInfo)

class IRfcommAccess;
class QextSerialEnumeratorPrivate;

class QextSerialEnumerator : public QObject
{
    Q_OBJECT

public:
    explicit QextSerialEnumerator(QObject* parent = nullptr);
    // An enumerator that ends the Bluetooth layer's serial connection when it goes.
    explicit QextSerialEnumerator(IRfcommAccess* rfcomm, QObject* parent = nullptr);
    ~QextSerialEnumerator() override;

    // The terminal devices present now, then the VELMO_SERIAL_PORTS entries. Makes its
    // own udev context, so any thread may call it.
    static QList<QextPortInfo> getPorts();
    // Announces every listed device through deviceDiscovered (synchronously, to the
    // receivers already connected), then monitors udev for added and removed
    // terminals, and has the Bluetooth layer announce paired loggers that come
    // or go while the program runs.
    void setUpNotifications();

signals:
    void deviceDiscovered(const QextPortInfo& info);
    void deviceRemoved(const QextPortInfo& info);

private slots:
    // --- The design's names: forwards only, to the private part
    void _q_deviceEvent();

private:
    Q_DISABLE_COPY(QextSerialEnumerator)
    friend class QextSerialEnumeratorPrivate;
    QextSerialEnumeratorPrivate* const d_ptr;
};
