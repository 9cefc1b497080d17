#pragma once

// A wait that keeps this thread's timers from going off: a call to the
// sharing service ends at its time-out on a timer of the thread that made it.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <functional>

// Waits for a condition delivering only the events posted between threads
// (the network layer's answers, calls queued), no timer's. A call's time-out
// then never goes off while it waits, however long a loaded machine takes to
// answer the call; as on such a machine, whole calls may come and go before
// a timer has its turn.
inline bool UntilPosted(const std::function<bool()>& condition, int timeoutMs = 15000)
{
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > timeoutMs)
            return false;
        QCoreApplication::sendPostedEvents();
        // What the condition waits for is another thread's or process's work.
        QThread::msleep(1);
    }
    return true;
}
