#pragma once

// Follows the sample counter at the head of each data packet of a timed run or
// a download: the number of the packet's first sampling instant, counted from
// 0 at the start of the run. A packet that never arrived shows as a jump of the
// counter: the samples after it keep their own numbers instead of taking the
// lost ones', and the run is complete when its last sample has come, though a
// packet before it was lost.

#include <QtGlobal>

class CSondrelSampleSequence
{
public:
    // What one packet brings.
    struct Step {
        qint64 lost = 0; // sampling instants lost before the packet
        bool complete = false; // the packet's samples end the run
    };

    // A run or download of `total` sampling instants begins; 0 for one without
    // an end, whose counter is then taken to start where its first packet does.
    void Start(qint64 total);
    // A packet whose counter and number of sampling instants the header gave.
    // A counter that runs back (the logger restarted) or would carry the run
    // past its end is not believed: the packet follows the one before.
    Step Accept(quint32 counter, int samples);
    // The number the next sampling instant takes.
    qint64 NextSample() const { return m_next; }
    // The counter the next packet is to carry at least; -1 before the first
    // packet of a run without an end, whose counters start where it says.
    qint64 ExpectedCounter() const { return m_first && m_total == 0 ? -1 : m_expectedCounter; }
    // The sampling instants of the run; 0 for one without an end.
    qint64 Total() const { return m_total; }

private:
    qint64 m_total = 0;
    qint64 m_next = 0;
    qint64 m_expectedCounter = 0;
    bool m_first = true;
};
