#include "loggers/serialport/RfcommAccess.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex& accessMutex()
{
    static QMutex mutex;
    return mutex;
}

RfcommAccess& registered()
{
    static RfcommAccess access;
    return access;
}
} // namespace

void SetRfcommAccess(const RfcommAccess& access)
{
    QMutexLocker lock(&accessMutex());
    registered() = access;
}

RfcommAccess GetRfcommAccess()
{
    // Copied under the lock: ports open and close on worker threads.
    QMutexLocker lock(&accessMutex());
    return registered();
}
