/*
 * Start resets the run, then each Accept, called in order of arrival, compares a packet's counter
 * with the expected one and advances both counts.
 */
#include "loggers/sondrel/SondrelSampleSequence.h"

void CSondrelSampleSequence::Start(qint64 total)
{
    m_total = total > 0 ? total : 0;
    m_next = 0;
    m_expectedCounter = 0;
    m_first = true;
}

CSondrelSampleSequence::Step CSondrelSampleSequence::Accept(quint32 counter, int samples)
{
    Step step;
    const qint64 at = counter;
    const qint64 count = samples > 0 ? samples : 0;
    if (m_first && m_total == 0)
        m_expectedCounter = at;
    m_first = false;
    if (at > m_expectedCounter) {
        const qint64 gap = at - m_expectedCounter;
        // Total 100, 10 taken: counter 20 with 10 samples loses 10, as 10 + 10 + 10 fits.
        if (m_total == 0 || m_next + gap + count <= m_total) {
            step.lost = gap;
            m_next += gap;
        }
    }
    m_expectedCounter = at + count;
    m_next += count;
    step.complete = m_total > 0 && m_next >= m_total;
    return step;
}
