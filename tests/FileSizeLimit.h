#pragma once

// A file-size limit for the process while it lives: a write past it fails
// with EFBIG, as one onto a full disk fails, instead of ending the program
// (SIGXFSZ is ignored meanwhile). The limit and the signal's handling before
// it are put back as it goes.

#include <QtGlobal>

#include <csignal>

#include <sys/resource.h>

class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_Before);
        m_Handler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = m_Before;
        limit.rlim_cur = rlim_t(bytes);
        m_Set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_Before);
        std::signal(SIGXFSZ, m_Handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // False when the system refused the limit: writes are not held by it then.
    bool IsSet() const { return m_Set; }

private:
    struct rlimit m_Before = {};
    void (*m_Handler)(int) = SIG_DFL;
    bool m_Set = false;
};
