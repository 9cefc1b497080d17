#pragma once

#include <QString>

#include <functional>

// Work too long for the GUI thread to wait on without freezing its windows (a
// transform of millions of samples) runs on the thread pool while the calling
// thread goes on handling its events, user input aside: repaints, timers and
// the logger's notices carry on, and a click waits for the work's end. Once
// the work has taken showAfterMs, a busy progress dialog says what is being
// done. Returns when the work is done. Without a widget application nothing
// is shown, and on another thread than the application's the work runs right
// there.
namespace LongWork {

constexpr int ShowAfterMs = 400;

void RunResponsively(const QString& label, const std::function<void()>& work, int showAfterMs = ShowAfterMs);

} // namespace LongWork
