#pragma once

// Waiting for a condition in the tests of the sharing service.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <functional>

namespace Sharing {

// Waits for a condition while the event loop runs, and sees it within a few
// ms: an upload is a chain of hand-overs between threads, and a call to a
// server in this thread a chain of its socket's events, each of which a wait
// that sleeps between looks would hold up.
inline bool Until(const std::function<bool()>& condition, int timeoutMs = 15000)
{
    if (condition())
        return true;
    QEventLoop loop;
    QTimer look;
    QElapsedTimer waited;
    waited.start();
    bool met = false;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        met = condition();
        if (met || waited.elapsed() > timeoutMs)
            loop.quit();
    });
    look.start(2);
    loop.exec();
    return met;
}

} // namespace Sharing
