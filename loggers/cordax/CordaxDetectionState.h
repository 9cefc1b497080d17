#pragma once

// Where the detection of a sensor-link logger stands. The detection poll moves
// it on its thread; the receive side moves it when the logger's handshake
// comes; a close forgets a logger found but not yet announced. Each move is
// one atomic step.

#include <QtGlobal>

#include <atomic>

class CCordaxDetectionState
{
public:
    enum State : quint16 {
        DetectionIdle = 0,
        DetectionNextCandidate = 1,
        DetectionWaitHandshake = 3,
        DetectionFound = 4,
        DetectionNotFound = 5,
        DetectionBootLoader = 6,
    };

    quint16 Get() const { return m_state; }
    void Set(quint16 state) { m_state = state; }
    // Sets state and returns the one before.
    quint16 Exchange(quint16 state) { return m_state.exchange(state); }
    // Sets desired only while the state is expected; whether it did.
    bool Replace(quint16 expected, quint16 desired) { return m_state.compare_exchange_strong(expected, desired); }
    // The detection gave the port up (its handshake came too late, or no port
    // is left): a handshake read from it afterwards belongs to no link.
    bool GaveUp() const
    {
        const quint16 state = m_state;
        return state == DetectionNextCandidate || state == DetectionNotFound;
    }
    // Moves to a found state (DetectionFound or DetectionBootLoader) unless the
    // detection gave the port up first; whether it did, and the state before.
    bool TakeFound(quint16 found, quint16& previous)
    {
        previous = m_state;
        do {
            if (previous == DetectionNextCandidate || previous == DetectionNotFound)
                return false;
        } while (!m_state.compare_exchange_weak(previous, found));
        return true;
    }
    // A logger was found (by its handshake, or in its boot loader).
    bool Found() const
    {
        const quint16 state = m_state;
        return state == DetectionFound || state == DetectionBootLoader;
    }

private:
    std::atomic<quint16> m_state {DetectionIdle};
};
