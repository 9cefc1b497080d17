#pragma once

// The windows' notice that a live run stored new samples. Samples arrive on
// the logger families' process-data threads at up to thousands a second; the
// hub's LoggerNewDataArrived goes out on the GUI thread at most once per
// IntervalMs, however fast they come, and always after the last one.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <atomic>

class CPradovalSignals;

class CNewDataNotice : public QObject
{
public:
    static constexpr int IntervalMs = 20;

    // Lives on the GUI thread; the hub outlives it.
    explicit CNewDataNotice(CPradovalSignals& hub, QObject* parent = nullptr);

    // A sample was stored; any thread.
    void Notify();
    // The run ends: a notice still held back goes out now, ahead of whatever
    // the caller posts next (the end-of-run notice); any thread.
    void Flush();

private:
    void Deliver();

    CPradovalSignals& m_hub;
    std::atomic<bool> m_pending {false};
    QElapsedTimer m_lastNotice; // GUI thread
    QTimer m_holdBack; // holds back a notice that would come too soon
};
