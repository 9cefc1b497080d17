#pragma once

// The page faults the calling thread has taken, for tests of memory that must
// come with its pages in place; not in a sanitized build (VELMO_SANITIZED),
// whose own records of the memory fault in at the first write.

#include "SanitizedBuild.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <sys/resource.h>

inline long ThreadFaults()
{
    rusage usage {};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}
#endif
