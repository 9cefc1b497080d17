#pragma once

// One press makes one sensor-link run. A run request sent more than once (its
// answer came late) may be answered more than once, and the logger starts its
// run again at each answer: the answers after the first are the same run's.
// This part of the run tracker counts a press's sendings and the logger's
// answers, and holds the run's packets back while a further answer may still
// come; the next answer drops them (they were the start the logger abandoned),
// and once the wait for it has passed since the last sending they are taken
// as the run's.
//
// Thread rules: as the run tracker's, under the lock of the receive steps;
// HoldsPackets may be asked from any thread and reads a momentary value.

#include "loggers/cordax/CordaxFrames.h"
#include "loggers/cordax/CordaxReplyHandler.h"

#include <QElapsedTimer>
#include <QVector>

#include <atomic>

class CCordaxRunAnswers
{
public:
    // A packet held back, with the rate entry it came with and when it came;
    // or a packet the logger gave up part-way (cut), which holds no payload.
    struct HeldPacket {
        unsigned char payload[Cordax::DataPacketPayloadLength] = {};
        RateInfo rate;
        qint64 arrivalMs = -1;
        bool cut = false;
    };

    // A new link: no answer to an earlier request belongs to it.
    void NewLink();
    // A sending of this press's run request; the first begins the press.
    void RunSent(bool firstSending);
    // A timing run request: its answers begin no run and are not counted.
    void TimingRunSent(bool firstSending);
    // The run was stopped before it began: nothing held back is kept, and
    // nothing more is held for this press.
    void Stopped();
    // The logger answered the run request; true when the answer is to a
    // sending after the first (the logger started this press's run again).
    bool AnswerIsRepeat();
    // A further answer may still come: the run's packets are held back.
    bool AwaitsRepeat() const { return m_acks < m_sendings && !m_released; }
    // Holds the packet back (a null payload: one given up part-way); false,
    // holding nothing, when as many are held as any answer could be late for.
    bool Hold(const CordaxDataPacket& packet);
    bool HoldsPackets() const { return m_holding; }
    // Packets are held, and waitMs have passed since the last sending without
    // a further answer.
    bool ReleaseDue(int waitMs) const;
    // The packets held back, in order; from now on none are held for this press.
    QVector<HeldPacket> TakeHeld();
    // Forgets the packets held back.
    void Drop();

private:
    // This press's run request: its sendings and the logger's answers to them.
    int m_sendings = 0;
    int m_acks = 0;
    QElapsedTimer m_sinceSending;
    QVector<HeldPacket> m_held;
    std::atomic<bool> m_holding {false};
    // The held packets were taken (or the run stopped): none are held again.
    bool m_released = false;
};
