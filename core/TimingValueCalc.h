#pragma once

#include <QVector>
#include <QtGlobal>

class ILogger;

// The set-up's photogate timing choices (lengths in centimetres).
struct TimingSetup {
    int measurement = -1; // 0 time, 1 velocity, 2 acceleration
    int method = -1; // 0 at one gate, 1 between gates, 2 pendulum (one gate)
    double widthCm = 3.0; // width of the object passing the gate
    double distanceCm = 20.0; // distance between the two gates
};

// The latest edges of one gate (wireless family), in microseconds on the
// logger's clock; -1 means no edge since the entry was last used.
struct CTimingData {
    qint64 edge0Time = -1; // edge reported with flag 0
    qint64 edge1Time = -1; // edge reported with a non-zero flag
};

// Turns photogate events into one value per completed measurement (a time, a
// velocity or an acceleration) for a timing run's single series, and keeps the
// state that spans several events. The data store owns one and forwards to it.
class CTimingValueCalc
{
public:
    static constexpr int GateCount = 14;
    static constexpr unsigned char ResetKind = 255;
    static constexpr double NoValue = -1.0; // no value from this event
    static constexpr double NotYetValue = -2000.0; // sensor-link acceleration at one gate: not yet

    CTimingValueCalc();

    // Kind = method × 10 + measurement (0, 1, 2, 10, 11, 12, 20, 21), or -1 when the
    // set-up selects none: a measurement or method outside 0…2. Acceleration with
    // the pendulum method, which has no meaning, gives 0 (time at one gate).
    static int TimingKind(int measurement, int method);

    // Sensor-link family: one timing report, times in seconds. a passage duration
    // at the first gate, b first gate's blocking to second gate's blocking, c
    // passage duration at the second gate, d and e blocking and unblocking at the
    // first gate. Returns the value; NotYetValue for acceleration at one gate
    // without a value, NoValue for a pendulum passage that ends no period or a
    // report with a zero duration; 0 for a reset (kind 255), an unknown kind or
    // without a logger. valid, when given, is set to whether a value was produced.
    double CalculateTimingValue(unsigned char kind, double a, double b, double c, double d, double e, ILogger* logger,
        const TimingSetup& setup, bool* valid = nullptr);

    // Wireless family: one edge report (a negative gate resets). Sets valid to true
    // when it produces a value and otherwise leaves it alone, except that the first
    // passage of an acceleration at one gate sets it to false. Without a value the
    // result is NoValue, or the passage duration in seconds for acceleration at one
    // gate. Gates above 13 and negative times change nothing.
    double CalculateSondrelTimingValue(
        int gate, qint64 time, int edgeFlag, ILogger* logger, bool& valid, const TimingSetup& setup);

    int FirstGate() const { return m_FirstGate; }
    int SecondGate() const { return m_SecondGate; }
    const CTimingData& Gate(int gate) const { return m_TimingData.at(gate); }

private:
    void ResetSondrel();
    void Clear(int gate);

    QVector<CTimingData> m_TimingData;
    int m_FirstGate = -1;
    int m_SecondGate = -1;
    double m_PendulumReference = -1.0;
    int m_PendulumCount = 0;
    double m_PreviousVelocity = -1.0; // m/s
    double m_PreviousMidTime = -1.0; // seconds (sensor-link) or microseconds (wireless)
};
