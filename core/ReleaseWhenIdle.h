#pragma once

#include <chrono>
#include <functional>
#include <mutex>

class QObject;

// How long what a computation keeps for its next call (FFTW's plans, a long
// sort's room) stays once no call has used it: a computation redone soon
// finds it, and its memory goes back to the system within seconds.
constexpr std::chrono::seconds KeptForNextCall {10};

// Gives back what its owner keeps once the owner has gone unused for a time:
// Used() after each use (from any thread) makes sure a timer runs on the
// application's thread, and release is called there, under no lock of this
// class, once idle has passed since the last use. A release that finds what
// it keeps busy (another thread holds it) returns false, and is tried again
// once idle has passed anew: nothing kept outlasts its owner's last use for
// long because the moment came at a bad time. Without an application object
// there is no thread to time it on, and Used() releases at once.
class CReleaseWhenIdle
{
public:
    CReleaseWhenIdle(std::chrono::milliseconds idle, std::function<bool()> release);
    ~CReleaseWhenIdle();
    CReleaseWhenIdle(const CReleaseWhenIdle&) = delete;
    CReleaseWhenIdle& operator=(const CReleaseWhenIdle&) = delete;

    void Used();

private:
    void Arm(std::chrono::milliseconds after);
    void Expire();

    const std::chrono::milliseconds m_Idle;
    const std::function<bool()> m_Release;
    std::mutex m_Lock;
    std::chrono::steady_clock::time_point m_LastUse;
    bool m_Armed = false;
    QObject* m_Context = nullptr; // the timer's, on the application's thread
};
