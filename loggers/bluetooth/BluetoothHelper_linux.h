#pragma once

// Bluetooth access over the Bluetooth service on the system D-Bus (BlueZ 5,
// see BluezService.h) and the kernel's RFCOMM sockets. The program does not
// pair devices: it takes the devices the Bluetooth service knows as paired,
// keeps those named after the logger family, connects an RFCOMM socket to the
// first on channel 1 and turns the connection into an RFCOMM terminal, which
// the serial port then opens.
//
// No service, no adapter, an adapter that is off or no paired logger are
// states, not faults: the set-up ends quietly with one info line per new state
// (lcBluetooth). Once watching, the helper follows the service's signals: the
// connection centre shows what it offers, and a logger paired (or its adapter
// switched on) while the program runs is announced to the hot-plug enumerator
// like a plugged port, as is the removal of the logger the connection goes to.
//
// The application creates one and hands it to the logic manager as the
// serial ports' Bluetooth layer. Its set-up runs on the thread that asks for it
// (the logic manager's port listing), except on the GUI thread: there it runs
// on a thread of its own while the GUI thread keeps handling events, since the
// connect attempts can last the better part of a minute. Shutdown() ends a
// set-up under way at once.

#include "loggers/bluetooth/BluetoothHelper.h"
#include "loggers/bluetooth/BluezService.h"
#include "loggers/bluetooth/RfcommSystem.h"
#include "loggers/bluetooth/ShutdownWaits.h"
#include "loggers/serialport/QextSerialEnumerator.h"
#include "loggers/serialport/RfcommAccess.h"

#include <QList>
#include <QMutex>
#include <QThreadPool>

#include <functional>
#include <memory>

class QSocketNotifier;

// The pace of the set-up; tests shorten it.
struct CBluetoothTimings {
    int connectAttempts = 30;
    int connectRetryMs = 1000; // wait after an ordinary failed connect
    int busyPauseMs = 500; // pause after the device reported itself busy
    int terminalOpenAttempts = 30;
    int terminalOpenRetryMs = 100;
};

class CBluetoothHelper_linux : public CBluetoothHelper, public IRfcommAccess
{
    Q_OBJECT

public:
    // The family's name a paired device's alias must contain (case-sensitive).
    static const char* const LoggerFamilyName;
    // The RFCOMM channel of the logger's serial service.
    static constexpr int LoggerChannel = 1;

    // Over the kernel's RFCOMM calls.
    explicit CBluetoothHelper_linux(QObject* parent = nullptr);
    // Over the given calls, which outlive the helper.
    explicit CBluetoothHelper_linux(IRfcommSystem& system, QObject* parent = nullptr);
    ~CBluetoothHelper_linux() override;

    // Sets up the serial connection unless one exists; true when an RFCOMM
    // terminal device exists afterwards (or a terminal is open).
    bool init() override;
    // Refreshes the list of paired logger devices from the Bluetooth service;
    // true when it is not empty.
    bool pairedRemoteDevices();
    // Connects an RFCOMM socket to a listed device and creates the terminal device.
    void createRFCOMM_dev();
    // Opens the RFCOMM terminal at path (with retries): its descriptor, which the
    // caller owns, or -1 (no connection, or the terminal does not open; the
    // connection is then released).
    int open_rfcomm_sys(const char* path);
    // Ends the serial connection: the terminal device is hung up and released.
    void release() override;
    bool IsConnected2Serial() override;

    QList<RemoteDeviceProperties> PairedDevices() const;
    // The number of the terminal device (/dev/rfcommN) the kernel assigned.
    int DeviceNumber() const;
    // The terminal device of the connection, or the one the next set-up asks for.
    QString TerminalPath() const;
    void SetTimings(const CBluetoothTimings& timings);

    // Follows the Bluetooth service from now on (once; on the helper's thread).
    void WatchService();
    // The service's watch: what the service offers as last seen (View()),
    // Unknown before its first answer. On the helper's thread.
    const CBluezWatch& Watch() const { return *m_watch; }

    // --- IRfcommAccess: the serial ports' and the detection's view
    int OpenTerminal(const QByteArray& path) override;
    bool IsConnectedToSerial() override { return IsConnected2Serial(); }
    void Release() override { release(); }
    void PreparePorts() override { init(); }
    // The program is exiting: a set-up under way ends at once (its waits, its
    // connect attempts and its terminal opens), and none starts again.
    void Shutdown() override;
    // Watches the service and announces, on the enumerator, each logger that
    // becomes reachable as a plugged port and the removal of the logger the
    // connection goes to (unpaired, or its adapter gone or off) as a removed one.
    void AnnouncePairedLoggers(QextSerialEnumerator& enumerator) override;

    // --- The design's names: forwards only
    // Waits ms while the calling thread's events go on; ends early at Shutdown().
    void WaitHere(int ms) { m_waits.WaitHere(ms); }

public slots:
    // Creates the RFCOMM terminal device from the connected socket sk.
    bool Create_RFCOMM_TTY_device(int sk);
    // A connection that was in progress completed (its socket became writable).
    void Create_RFCOMM_TTY_device_slot(int sk);

signals:
    // The service's state or its paired loggers changed (Watch().View()).
    void ServiceViewChanged();
    // A paired logger became reachable after the watch's first answer.
    void PairedLoggerArrived(const QextPortInfo& port);
    // The logger the connection goes to is no longer reachable.
    void PairedLoggerLeft(const QextPortInfo& port);

private:
    // The watch's view changed (connected by pointer: the meta-object's slots
    // are the two above).
    void OnServiceViewChanged(const BluetoothView& previous, const BluetoothView& current);
    // init()'s steps, on the thread that runs them.
    bool SetUp();
    // Runs fn on the helper's own thread (at once when called there).
    void OnOwnThread(std::function<void()> fn);
    // A connection in progress is watched for completion on the helper's thread.
    void WatchConnection(int sk);
    // Drops a connection still in progress: its notifier and socket go.
    void EndPendingConnection();
    void CloseSocket(int sk);
    void CloseControlSocket();
    // One info line when the set-up finds the service in a new state.
    void NoteState(BluetoothState state);
    // A paired logger as a hot-plugged port.
    QextPortInfo PortOf(const RemoteDeviceProperties& logger) const;

    IRfcommSystem* m_system;
    std::unique_ptr<CKernelRfcomm> m_ownSystem;
    CBluetoothTimings m_timings;

    // Guards the fields below, held for short steps only: never across a
    // D-Bus call, a connect or a wait.
    mutable QMutex m_mutex;
    int m_terminal = -1;
    rfcomm_dev_req m_request {};
    int m_controlSocket = -1;
    int m_deviceNumber = 0;
    bdaddr_t m_localAdapter {}; // all zero: any local adapter
    bool m_terminalOpen = false;
    bool m_connected = false;
    sockaddr_rc m_local {};
    sockaddr_rc m_remote {};
    QList<RemoteDeviceProperties> m_paired;
    BluetoothState m_notedState = BluetoothState::Unknown;
    int m_connectingSocket = -1; // a connect() may be under way on it
    int m_pendingSocket = -1; // a connection in progress, watched by m_connectNotifier
    QSocketNotifier* m_connectNotifier = nullptr; // owned; the helper's thread only
    CBluezWatch* m_watch = nullptr; // owned; the helper's thread only

    // One set-up at a time.
    QMutex m_setupMutex;
    // Runs the set-up asked for on the GUI thread.
    QThreadPool m_setupThread;

    CShutdownWaits m_waits;
};
