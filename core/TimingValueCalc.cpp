/*
 * Two separate entry points share one set of state. CalculateTimingValue is handed finished
 * durations in seconds and a ready-made kind, while CalculateSondrelTimingValue gathers single
 * edges in microseconds in the gate table until a measurement is complete and finds its kind
 * through TimingKind. Both keep the previous passage and the pendulum count between calls. The
 * previous mid time is in seconds on one path and microseconds on the other, so a reset has to
 * come between using one and using the other.
 */
#include "core/TimingValueCalc.h"

#include <cmath>
#include <cstdlib>

CTimingValueCalc::CTimingValueCalc()
{
    ResetSondrel();
}

int CTimingValueCalc::TimingKind(int measurement, int method)
{
    // Keeps the index below within 0 to 8.
    if (measurement < 0 || measurement > 2 || method < 0 || method > 2)
        return -1;
    // Acceleration has no pendulum form: that pair falls back to the time at
    // one gate, so the run still records something the user can read.
    static const int kinds[9] = {0, 10, 20, 1, 11, 21, 2, 12, 0};
    // Rows are measurements and columns are methods: velocity (1) with the pendulum (2) reads
    // index 5, which holds 21.
    return kinds[measurement * 3 + method];
}

void CTimingValueCalc::ResetSondrel()
{
    m_TimingData = QVector<CTimingData>(GateCount);
    m_PreviousMidTime = -1.0;
    m_PreviousVelocity = -1.0;
    m_PendulumReference = -1.0;
    // With both roles open again, the next two different gates to report become the first and
    // second gate.
    m_FirstGate = -1;
    m_SecondGate = -1;
    m_PendulumCount = 0;
}

void CTimingValueCalc::Clear(int gate)
{
    // Only the edges are dropped; the gate keeps its role as first or second.
    m_TimingData[gate] = CTimingData();
}

double CTimingValueCalc::CalculateTimingValue(unsigned char kind, double a, double b, double c, double d, double e,
    ILogger* logger, const TimingSetup& setup, bool* valid)
{
    bool produced = false;
    double result = 0.0;
    // Lengths in metres make the results m/s and m/s².
    const double width = setup.widthCm / 100.0;
    const double distance = setup.distanceCm / 100.0;
    // A duration that is not positive (or not a number) comes from a bad report;
    // it gives no value instead of an infinite one.
    auto positive = [](double x) { return x > 0.0; };

    // Without a logger no state changes, not even for a reset.
    if (logger) {
        switch (kind) {
        // m_PendulumReference can keep its old value, because with the count at 0 the next passage
        // overwrites it before it is read.
        case ResetKind:
            m_PreviousMidTime = -1.0;
            m_PreviousVelocity = -1.0;
            m_PendulumCount = 0;
            break;
        case 0:
        case 1:
            // A 3 cm object that takes 0.05 s gives 0.6 m/s for kind 1.
            if (positive(a)) {
                result = kind == 0 ? a : width / a;
                produced = true;
            } else {
                result = NoValue;
            }
            break;
        case 10:
        case 11:
        case 21:
            if (positive(b)) {
                result = kind == 10 ? b : distance / b;
                produced = true;
            } else {
                result = NoValue;
            }
            break;
        case 12: {
            // Time from the middle of one passage to the middle of the other: b + c/2 - a/2. With
            // a 3 cm object, a = 0.1, b = 0.525 and c = 0.05, the span is 0.5 s, the velocities
            // are 0.3 and 0.6 m/s, and the result is 0.6 m/s².
            const double span = (c + 2.0 * b - a) * 0.5;
            if (positive(a) && positive(b) && positive(c) && span != 0.0) {
                result = (width / c - width / a) / span;
                produced = true;
            } else {
                result = NoValue;
            }
            break;
        }
        case 2: {
            result = NotYetValue;
            if (!positive(e - d))
                break;
            const double v = width / (e - d);
            const double mid = (d + e) * 0.5;
            if (m_PreviousMidTime >= 0.0 && m_PreviousVelocity >= 0.0) {
                // Equal mid times would divide by zero; leaving here also keeps the stored passage
                // as the base for the next one.
                if (mid == m_PreviousMidTime)
                    break;
                result = (v - m_PreviousVelocity) / (mid - m_PreviousMidTime);
                produced = true;
            }
            m_PreviousVelocity = v;
            m_PreviousMidTime = mid;
            break;
        }
        case 20:
            // Every second passage ends a period measured from the passage two before.
            ++m_PendulumCount;
            result = NoValue;
            if (m_PendulumCount == 1) {
                m_PendulumReference = e;
            } else if (m_PendulumCount % 2 == 1) {
                // Passages at 1.0, 1.8 and 2.6 s give a period of 1.6 s at the third. The
                // reference moves on even if the period is rejected, so the next one starts from
                // this passage.
                const double period = e - m_PendulumReference;
                m_PendulumReference = e;
                if (positive(period)) {
                    result = period;
                    produced = true;
                }
            }
            break;
        default:
            break;
        }
    }
    if (valid)
        *valid = produced;
    return result;
}

double CTimingValueCalc::CalculateSondrelTimingValue(
    int gate, qint64 time, int edgeFlag, ILogger*, bool& valid, const TimingSetup& setup)
{
    if (gate < 0) {
        ResetSondrel();
        return NoValue;
    }
    // The table has 14 gates; a report for another gate, or a time before the
    // logger's clock start, is corrupt and must not be stored.
    if (gate >= GateCount || time < 0)
        return NoValue;

    // A repeated edge with the same flag overwrites the earlier one until the pair is used.
    if (edgeFlag != 0)
        m_TimingData[gate].edge1Time = time;
    else
        m_TimingData[gate].edge0Time = time;
    // Roles follow the order of reporting, not the gate number: gate 5 followed by gate 2 makes 5
    // the first gate. Edges of a third gate are stored, but no kind reads them.
    if (m_FirstGate == -1)
        m_FirstGate = gate;
    else if (m_SecondGate == -1 && gate != m_FirstGate)
        m_SecondGate = gate;

    const double width = setup.widthCm / 100.0;
    const double distance = setup.distanceCm / 100.0;
    // This refers into the table, so edge times must be read before Clear or the pendulum case
    // overwrites them.
    CTimingData& g1 = m_TimingData[m_FirstGate];
    const bool g1Complete = g1.edge0Time >= 0 && g1.edge1Time >= 0;

    switch (TimingKind(setup.measurement, setup.method)) {
    case 0:
    case 1: {
        if (!g1Complete)
            return NoValue;
        // The absolute difference makes the order of the two edges irrelevant: 1000000 and 1050000
        // give 0.05 s.
        const double t = std::llabs(g1.edge0Time - g1.edge1Time) / 1e6;
        const bool velocity = TimingKind(setup.measurement, setup.method) == 1;
        // The edges are used up before the zero test, so a rejected pair does not linger into the
        // next passage.
        Clear(m_FirstGate);
        if (t == 0.0)
            return NoValue;
        valid = true;
        return velocity ? width / t : t;
    }
    case 2: {
        if (!g1Complete)
            return NoValue;
        const double t = std::llabs(g1.edge0Time - g1.edge1Time) / 1e6;
        const double mid = (double(g1.edge0Time) + double(g1.edge1Time)) * 0.5;
        Clear(m_FirstGate);
        if (t == 0.0)
            return NoValue;
        const double v = width / t;
        if (m_PreviousMidTime >= 0.0 && m_PreviousVelocity >= 0.0) {
            // No acceleration can be formed from equal mid times, so the older passage stays
            // stored and valid is not touched.
            if (mid == m_PreviousMidTime)
                return t;
            // Mid times are in microseconds here, hence the division to get m/s².
            const double result = (v - m_PreviousVelocity) / ((mid - m_PreviousMidTime) / 1e6);
            m_PreviousVelocity = v;
            m_PreviousMidTime = mid;
            valid = true;
            return result;
        }
        m_PreviousVelocity = v;
        m_PreviousMidTime = mid;
        valid = false;
        return t;
    }
    case 10:
    case 11:
    case 21:
    case 12: {
        // All four edges are needed; until then each report only fills the table.
        if (m_SecondGate == -1 || !g1Complete)
            return NoValue;
        CTimingData& g2 = m_TimingData[m_SecondGate];
        if (g2.edge0Time < 0 || g2.edge1Time < 0)
            return NoValue;
        const int kind = TimingKind(setup.measurement, setup.method);
        // Runs between the flag 0 edges and keeps its sign: kinds 11 and 21 give a negative
        // velocity when the second gate's edge is the earlier one, while kinds 10 and 12 take the
        // magnitude.
        const double tb = (g2.edge0Time - g1.edge0Time) / 1e6;
        const double t1 = std::llabs(g1.edge1Time - g1.edge0Time) / 1e6;
        const double t2 = std::llabs(g2.edge1Time - g2.edge0Time) / 1e6;
        Clear(m_FirstGate);
        Clear(m_SecondGate);
        if (tb == 0.0)
            return NoValue;
        double result = 0.0;
        if (kind == 10) {
            result = std::fabs(tb);
        } else if (kind == 12) {
            // The same mid-to-mid time as in CalculateTimingValue, with t1, tb and t2 in place of
            // a, b and c.
            const double span = (t2 + 2.0 * std::fabs(tb) - t1) * 0.5;
            if (t1 == 0.0 || t2 == 0.0 || span == 0.0)
                return NoValue;
            result = (width / t2 - width / t1) / span;
        } else {
            result = distance / tb;
        }
        valid = true;
        return result;
    }
    case 20: {
        if (g1.edge0Time < 0)
            return NoValue;
        const double passage = double(g1.edge0Time);
        // Marks the passage as counted; otherwise the flag 1 edge that follows would count it a
        // second time.
        g1.edge0Time = -1;
        ++m_PendulumCount;
        if (m_PendulumCount == 1) {
            m_PendulumReference = passage;
            return NoValue;
        }
        // An even passage is only half a swing, so the reference stays where it is.
        if (m_PendulumCount % 2 == 0)
            return NoValue;
        const double period = (passage - m_PendulumReference) / 1e6;
        m_PendulumReference = passage;
        if (period == 0.0)
            return NoValue;
        valid = true;
        return period;
    }
    default:
        return NoValue;
    }
}
