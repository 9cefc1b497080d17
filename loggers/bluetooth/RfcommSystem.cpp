/*
 * Passes each call of the interface straight to the kernel, adding the close-on-exec flag to
 * descriptors it opens and leaving results and errno to the caller.
 */
#include "loggers/bluetooth/RfcommSystem.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

int CKernelRfcomm::Socket(int type)
{
    // Close-on-exec: a program the user starts must not keep the link alive.
    return ::socket(AF_BLUETOOTH, type | SOCK_CLOEXEC, BTPROTO_RFCOMM);
}

int CKernelRfcomm::Bind(int socket, const sockaddr_rc& local)
{
    return ::bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local);
}

int CKernelRfcomm::Connect(int socket, const sockaddr_rc& remote)
{
    return ::connect(socket, reinterpret_cast<const sockaddr*>(&remote), sizeof remote);
}

int CKernelRfcomm::ShutdownSocket(int socket)
{
    return ::shutdown(socket, SHUT_RDWR);
}

int CKernelRfcomm::GetSockName(int socket, sockaddr_rc& local)
{
    // getsockname reads this as the room available and writes back the length used, so it must be
    // set before the call.
    socklen_t length = sizeof local;
    return ::getsockname(socket, reinterpret_cast<sockaddr*>(&local), &length);
}

int CKernelRfcomm::CreateDevice(int socket, const rfcomm_dev_req& request)
{
    // On success the result is the number of the terminal created, so zero is a valid one and
    // failure must be tested as below zero.
    return ::ioctl(socket, RFCOMMCREATEDEV, &request);
}

int CKernelRfcomm::ReleaseDevice(int controlSocket, const rfcomm_dev_req& request)
{
    return ::ioctl(controlSocket, RFCOMMRELEASEDEV, &request);
}

int CKernelRfcomm::OpenTerminal(const char* path, int flags)
{
    // No mode is passed, so flags must not contain O_CREAT.
    return ::open(path, flags | O_CLOEXEC);
}

int CKernelRfcomm::Close(int descriptor)
{
    return ::close(descriptor);
}
