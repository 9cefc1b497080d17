#include "loggers/NewDataNotice.h"

#include "core/PradovalSignals.h"

CNewDataNotice::CNewDataNotice(CPradovalSignals& hub, QObject* parent)
    : QObject(parent)
    , m_hub(hub)
{
    m_holdBack.setSingleShot(true);
    connect(&m_holdBack, &QTimer::timeout, this, [this] { Deliver(); });
}

void CNewDataNotice::Notify()
{
    // One delivery is on its way: it will be seen after this sample.
    if (m_pending.exchange(true, std::memory_order_acq_rel))
        return;
    QMetaObject::invokeMethod(
        this, [this] { Deliver(); }, Qt::QueuedConnection);
}

void CNewDataNotice::Flush()
{
    if (!m_pending.load(std::memory_order_acquire))
        return;
    // Posted now, so it is delivered before whatever the caller emits after it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_pending.exchange(false, std::memory_order_acq_rel))
                return;
            m_holdBack.stop();
            m_lastNotice.start();
            m_hub.SignalLoggerNewDataArrived();
        },
        Qt::QueuedConnection);
}

void CNewDataNotice::Deliver()
{
    // Too soon after the last notice: this one goes out when the interval is
    // over; meanwhile the pending flag stays set, so the data threads post nothing.
    if (m_lastNotice.isValid()) {
        const qint64 since = m_lastNotice.elapsed();
        if (since < IntervalMs) {
            if (!m_holdBack.isActive())
                m_holdBack.start(int(IntervalMs - since));
            return;
        }
    }
    // Cleared before the notice goes out: a sample stored after this point
    // posts a notice of its own, so the last one is never lost.
    m_pending.exchange(false, std::memory_order_acq_rel);
    m_lastNotice.start();
    m_hub.SignalLoggerNewDataArrived();
}
