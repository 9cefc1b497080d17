#pragma once

// The page faults the calling thread has taken, for tests of memory that must
// come with its pages in place. A sanitizer keeps records of the memory a
// program writes, which fault in at the first write: VELMO_SANITIZED tells
// such a build.

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define VELMO_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VELMO_SANITIZED 1
#endif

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
