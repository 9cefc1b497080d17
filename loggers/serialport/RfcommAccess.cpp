/*
 * Opens the terminal with plain open, passing its -1 through on failure.
 */
#include "loggers/serialport/RfcommAccess.h"

#include <fcntl.h>

int CNoRfcommAccess::OpenTerminal(const QByteArray& path)
{
    return ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
}
