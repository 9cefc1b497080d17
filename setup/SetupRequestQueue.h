#pragma once

#include <QList>

#include <functional>

// The set-up's requests to the logger, one in flight at a time: a request
// made while another awaits its reply waits in line, and goes when the reply
// has come and the next request is made. The kinds are the controller's.
class CSetupRequestQueue
{
public:
    // send puts a request of the given kind on its way to the logger.
    explicit CSetupRequestQueue(std::function<void(int kind)> send);

    // Queues the request; sends the first in line when none is in flight. A
    // line that grows past two while one waits is dropped, the wait with it.
    void Send(int kind);
    // The reply to the request in flight has come.
    void Approve() { m_busy = false; }
    // Forgets the requests in line (not the one in flight).
    void Clear() { m_queue.clear(); }
    bool Busy() const { return m_busy; }
    int Queued() const { return m_queue.size(); }

private:
    const std::function<void(int)> m_Send;
    bool m_busy = false;
    QList<int> m_queue;
};
