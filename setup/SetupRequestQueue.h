#pragma once

#include <QList>

#include <functional>
#include <utility>

// The set-up's requests to the logger, one in flight at a time: a request
// made while another awaits its reply waits in line, and goes when the reply
// has come and the next request is made. Request is the controller's kind of
// request.
template <typename Request>
class CSetupRequestQueue
{
public:
    // send puts a request on its way to the logger.
    explicit CSetupRequestQueue(std::function<void(Request)> send)
        : m_Send(std::move(send))
    {
        Q_ASSERT(m_Send);
    }

    // Queues the request; sends the first in line when none is in flight. A
    // line that grows past two while one waits is dropped, the wait with it.
    void Send(Request request)
    {
        m_requestQueue.append(request);
        if (m_requestBusy == 0) {
            m_Send(m_requestQueue.takeFirst());
            m_requestBusy = 1;
        } else if (m_requestQueue.size() > 2) {
            // A reply that never comes would block the queue for good: with the
            // poll adding a status request a second, the fourth tick sends again.
            m_requestQueue.clear();
            m_requestBusy = 0;
        }
    }
    // The reply to the request in flight has come.
    void Approve() { m_requestBusy = 0; }
    // Forgets the requests in line (not the one in flight).
    void Clear() { m_requestQueue.clear(); }
    bool Busy() const { return m_requestBusy != 0; }
    int Queued() const { return m_requestQueue.size(); }

private:
    const std::function<void(Request)> m_Send;
    int m_requestBusy = 0; // 1 while a request awaits its reply
    QList<Request> m_requestQueue; // oldest first
};
