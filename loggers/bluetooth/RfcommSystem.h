#pragma once

// The kernel calls beneath the Bluetooth access: RFCOMM sockets, the RFCOMM
// terminal requests and the open and close of descriptors. The access object
// is handed one at construction; the program hands it the kernel's, tests one
// that records the requests and plays the terminal on a pseudo-terminal.
//
// Every call returns what the system call returns: -1 with errno set on failure.

#include <bluetooth/bluetooth.h>
#include <bluetooth/rfcomm.h>

class IRfcommSystem
{
public:
    // A Bluetooth RFCOMM socket of this type (SOCK_RAW for the control socket,
    // SOCK_STREAM for a connection).
    virtual int Socket(int type) = 0;
    virtual int Bind(int socket, const sockaddr_rc& local) = 0;
    virtual int Connect(int socket, const sockaddr_rc& remote) = 0;
    // shutdown(2) of a socket, which ends a connect under way on it.
    virtual int ShutdownSocket(int socket) = 0;
    virtual int GetSockName(int socket, sockaddr_rc& local) = 0;
    // The terminal requests: RFCOMMCREATEDEV on the connected socket,
    // RFCOMMRELEASEDEV on the control socket.
    virtual int CreateDevice(int socket, const rfcomm_dev_req& request) = 0;
    virtual int ReleaseDevice(int controlSocket, const rfcomm_dev_req& request) = 0;
    // open(2) of an RFCOMM terminal.
    virtual int OpenTerminal(const char* path, int flags) = 0;
    virtual int Close(int descriptor) = 0;

protected:
    ~IRfcommSystem() = default;
};

// The kernel's RFCOMM calls.
class CKernelRfcomm final : public IRfcommSystem
{
public:
    int Socket(int type) override;
    int Bind(int socket, const sockaddr_rc& local) override;
    int Connect(int socket, const sockaddr_rc& remote) override;
    int ShutdownSocket(int socket) override;
    int GetSockName(int socket, sockaddr_rc& local) override;
    int CreateDevice(int socket, const rfcomm_dev_req& request) override;
    int ReleaseDevice(int controlSocket, const rfcomm_dev_req& request) override;
    int OpenTerminal(const char* path, int flags) override;
    int Close(int descriptor) override;
};
