/*
 * Calls a release callback after a period without use, keeping one timer pending at most. While a
 * timer is pending, Used() merely stamps the time; Expire() compares that stamp with the clock and
 * either arms again for the remainder or releases. m_Lock guards the stamp, the armed flag and the
 * creation of the timer's context.
 */
#include "core/ReleaseWhenIdle.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <QTimer>

#include <utility>

CReleaseWhenIdle::CReleaseWhenIdle(std::chrono::milliseconds idle, std::function<bool()> release)
    : m_Idle(idle)
    , m_Release(std::move(release))
{ }

CReleaseWhenIdle::~CReleaseWhenIdle()
{
    // Its timers go with it.
    delete m_Context;
}

void CReleaseWhenIdle::Used()
{
    bool arm = false;
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_LastUse = std::chrono::steady_clock::now();
        arm = !m_Armed;
        m_Armed = true;
    }
    // Called after the lock is dropped, because Arm() takes the same non-recursive mutex.
    if (arm)
        Arm(m_Idle);
}

void CReleaseWhenIdle::Arm(std::chrono::milliseconds after)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) {
        {
            std::lock_guard<std::mutex> lock(m_Lock);
            m_Armed = false;
        }
        // No timer to try again with: what is busy stays until the next use.
        m_Release();
        return;
    }
    QObject* context = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        if (!m_Context) {
            m_Context = new QObject;
            if (m_Context->thread() != application->thread())
                m_Context->moveToThread(application->thread());
        }
        context = m_Context;
    }
    // The timer starts on the application's thread, where it then runs.
    QMetaObject::invokeMethod(
        context, [this, context, after] { QTimer::singleShot(after, Qt::CoarseTimer, context, [this] { Expire(); }); },
        Qt::AutoConnection);
}

void CReleaseWhenIdle::Expire()
{
    std::chrono::milliseconds left {0};
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        const auto idle
            = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_LastUse);
        // With 10 s idle and a last use 4 s ago, 6 s are left. m_Armed then stays true, so a
        // concurrent Used() starts no second timer.
        left = m_Idle - idle;
        if (left.count() <= 0)
            m_Armed = false;
    }
    if (left.count() > 0)
        Arm(left);
    else if (!m_Release())
        Used(); // busy now: a whole idle time more
}
