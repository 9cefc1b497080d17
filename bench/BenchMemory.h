#pragma once

// What the benchmarks print beside their times: the process's resident
// memory, the page faults a call or a thread took (the fresh memory it
// touched) and the machine's load, which decides what a fault and a processor
// cost while they ran.

#include "tests/core/MappedMemory.h"

#include <QFile>
#include <QtGlobal>

#include <cstdio>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#endif

// The memory the process holds of the machine's (its resident set, as top
// shows it), in MB; -1 where the system does not tell.
inline double ResidentMB()
{
    const qint64 resident = MappedMemory::ResidentBytes();
    return resident < 0 ? -1.0 : double(resident) / 1e6;
}

#ifdef Q_OS_LINUX
inline long MinorFaultsOf(int who)
{
    rusage usage {};
    getrusage(who, &usage);
    return usage.ru_minflt;
}
#endif

// The minor page faults of the whole process so far (the transform runs on
// the thread pool): the difference around a call is what the call took. A
// huge page counts one.
inline long MinorFaults()
{
#ifdef Q_OS_LINUX
    return MinorFaultsOf(RUSAGE_SELF);
#else
    return 0;
#endif
}

// The minor page faults the calling thread has taken so far.
inline long ThreadMinorFaults()
{
#ifdef Q_OS_LINUX
    return MinorFaultsOf(RUSAGE_THREAD);
#else
    return 0;
#endif
}

// The load averages as uptime prints them (1, 5 and 15 minutes), or "?" where
// the system does not tell.
inline QByteArray LoadAverages()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("?");
    const QList<QByteArray> fields = file.readLine().simplified().split(' ');
    return fields.size() >= 3 ? fields.at(0) + ' ' + fields.at(1) + ' ' + fields.at(2) : QByteArrayLiteral("?");
}

inline void PrintLoad()
{
    std::printf("  (load %s)\n", LoadAverages().constData());
}
