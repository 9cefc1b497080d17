#pragma once

// The keep-alive of timing and manual-sampling runs of a wireless logger over
// Bluetooth, which send nothing for long stretches: a keep-alive request every
// intervalMs while the logger answered within silenceMs, and the logger lost
// once it did not. Lives on the GUI thread.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <atomic>

class CKeepAliveClock : public QObject
{
public:
    // What the clock asks of its owner, which implements it; both on the GUI thread.
    class Host
    {
    public:
        // One keep-alive request.
        virtual void SendKeepAlive() = 0;
        // The logger stayed silent too long (the clock has stopped).
        virtual void KeepAliveSilenceLost() = 0;

    protected:
        ~Host() = default;
    };

    // host outlives the clock.
    explicit CKeepAliveClock(Host& host, QObject* parent = nullptr);

    // Milliseconds between keep-alive requests, and the longest silence allowed.
    int intervalMs = 1000;
    int silenceMs = 3000;

    // Starts the requests with a fresh allowance. GUI thread.
    void Start();
    // Any thread; from another thread the stop is queued to the GUI thread.
    void Stop();
    bool IsActive() const { return m_keepAliveTimer.isActive(); }
    // The logger answered a keep-alive request; any thread.
    void ReplyArrived() { m_lastKeepAliveReply = m_clock.elapsed(); }
    // One period: a request, or the loss after too long a silence.
    void Tick();
    // Its timeout() is one period: the owner connects it to its tick.
    const QTimer& Timer() const { return m_keepAliveTimer; }

private:
    Host& m_host;
    QTimer m_keepAliveTimer;
    QElapsedTimer m_clock; // monotonic time base of the replies
    std::atomic<qint64> m_lastKeepAliveReply {0};
};
