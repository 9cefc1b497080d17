#pragma once

// What a started child of the start-up benchmark reports on its standard
// output: "shown <ms>" once its main window has its first picture (the time
// counted from its main), then "rss <kB>" once it has idled a while.

#include "../EventLoopWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QWidget>

#include <cstdio>

namespace startup {

// How long a started program idles before its resident memory is read: past
// the first arrangement of the windows and the first logger detection.
constexpr int IdleMs = 1500;

// The process's resident memory in kB, from the kernel's account.
inline long ResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Notes the first paint of the window it watches.
class FirstPaint : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// A child's report: the first picture is there, then the memory after idling.
inline int ReportShown(QWidget& window, const QElapsedTimer& sinceMain)
{
    FirstPaint paint;
    window.installEventFilter(&paint);
    if (!WaitUntil([&] { return paint.painted; }, 60000))
        return 2;
    // The paint event is handled once the loop comes round again.
    QCoreApplication::processEvents();
    std::printf("shown %.3f\n", sinceMain.nsecsElapsed() / 1e6);
    std::fflush(stdout);
    WaitUntil([] { return false; }, IdleMs);
    std::printf("rss %ld\n", ResidentKb());
    std::fflush(stdout);
    return 0;
}

} // namespace startup
