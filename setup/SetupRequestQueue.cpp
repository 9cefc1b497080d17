#include "setup/SetupRequestQueue.h"

CSetupRequestQueue::CSetupRequestQueue(std::function<void(int kind)> send)
    : m_Send(std::move(send))
{
    Q_ASSERT(m_Send);
}

void CSetupRequestQueue::Send(int kind)
{
    m_queue.append(kind);
    if (!m_busy) {
        m_Send(m_queue.takeFirst());
        m_busy = true;
    } else if (m_queue.size() > 2) {
        // A reply that never comes would block the queue for good: with the
        // poll adding a status request a second, the fourth tick sends again.
        m_queue.clear();
        m_busy = false;
    }
}
