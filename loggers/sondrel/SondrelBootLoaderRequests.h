#pragma once

// The wireless logger's boot loader requests as the firmware transfer sends
// them: the family's frame layer writes them on its link.

#include <QtGlobal>

class ISondrelBootLoaderRequests
{
public:
    // The image's size in bytes opens the transfer.
    virtual void EnterBootloaderInfoModeReq(qint32 firmwareSize) = 0;
    // One block of the image and its number, from 0.
    virtual void SendBootloaderDataPacketReq(quint16 block, const char* data, int count) = 0;
    // The check value of every block sent ends the transfer.
    virtual void LeaveBootloaderModeReq(quint16 crc) = 0;

protected:
    ~ISondrelBootLoaderRequests() = default;
};
