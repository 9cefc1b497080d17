/*
 * Turns the samples of one or two gates into the timing result text in a single pass over the
 * range. Each gate's levels go through a GateEdges, which reports a blocked period once it has
 * ended, or, for the pendulum, each rise. The switch on kind combines those edge positions,
 * multiplied by the sample interval, into times, velocities or accelerations, and ResultText
 * strings the values together. Divisions go through one helper whose failure flag outlives the
 * loop and replaces the whole text at the end.
 */
#include "analysis/PhotogateTiming.h"

#include "core/DataBranch.h"
#include "core/SeriesCalculus.h"
#include "core/Utilities.h"

#include <QVector>
#include <cmath>

namespace {

// A sample above this is blocked (the object in the gate), below it open.
constexpr double GateLevel = 2.5;

// The blocked periods of one gate, edge by edge. A period already under way
// where the range begins is not one: its start is unknown.
class GateEdges
{
public:
    // Feeds position i's level; true when a blocked period has just ended, its
    // rise and fall then in Rise() and Fall().
    bool Feed(long i, double level, bool first)
    {
        if (level > GateLevel) {
            // A range that opens on a blocked sample marks the period as partial and leaves m_Rise
            // alone; the fall that ends it clears the mark and reports nothing, so the next rise
            // is the first to count.
            if (first)
                m_Partial = true;
            else if (!m_Blocked && !m_Partial)
                m_Rise = i;
            m_Blocked = true;
            return false;
        }
        if (level < GateLevel && m_Blocked) {
            m_Blocked = false;
            if (m_Partial) {
                m_Partial = false;
                return false;
            }
            m_Fall = i;
            return true;
        }
        return false;
    }
    // A sample of exactly 2.5 neither starts nor ends a period.
    bool Risen(long i, double level, bool first)
    {
        // Comparing the state before and after Feed reports a rise once, at its first blocked
        // sample. The check of first keeps a range that opens blocked from counting as a rise.
        const bool was = m_Blocked;
        Feed(i, level, first);
        return !first && !was && m_Blocked;
    }
    long Rise() const { return m_Rise; }
    long Fall() const { return m_Fall; }

private:
    bool m_Blocked = false;
    bool m_Partial = false;
    // The starting values of m_Rise and m_Fall are not seen by a caller that waits for Feed to
    // return true, since both have been set by then.
    long m_Rise = -2;
    long m_Fall = -1;
};

// One gate's text: "label value unit" then ",  value unit" for each further value.
class ResultText
{
public:
    ResultText(QString label, QString unit, int decimals)
        : m_Label(std::move(label))
        , m_Unit(std::move(unit))
        , m_Decimals(decimals)
    { }
    void Add(double value)
    {
        // The label goes in with the first value only, so the text stays empty while there is no
        // result; the caller tests for that.
        m_Text += m_Text.isEmpty() ? m_Label : QStringLiteral(",  ");
        m_Text += Double2String(value, m_Decimals, false, false) + m_Unit;
    }
    const QString& Text() const { return m_Text; }

private:
    QString m_Label;
    QString m_Unit;
    int m_Decimals;
    QString m_Text;
};

// The decimals of a result follow the resolution of the samples' time.
int DecimalsFor(double dt)
{
    // An interval of 0.02 s gives 2 decimals, 0.0005 s gives 4 and anything shorter gives 5.
    if (dt >= 0.1)
        return 1;
    if (dt >= 0.01)
        return 2;
    if (dt >= 0.001)
        return 3;
    if (dt >= 0.0005)
        return 4;
    return 5;
}

} // namespace

QString CPhotogateTiming::Text(const CDataBranch* gate1, const CDataBranch* gate2, long start, long end,
    unsigned char kind, double width, double distance)
{
    const QString verify = tr("Please verify data displayed matches selected measurement and/or method");
    const QString zeroTime = tr("The gate was blocked and opened within no time: no value can be computed. Please "
                                "verify the sampling rate of the data.");
    if (!gate1)
        return verify;
    QVector<double> level1;
    gate1->CopySamples(0, -1, nullptr, &level1);
    const long count = level1.size();
    ValidateStartEndIndexes(start, end, count);
    // A bound still negative here selects the whole series. For an empty one that makes end -1, so
    // the loop does not run and the verify text is returned.
    if (start < 0 || end < 0) {
        start = 0;
        end = count - 1;
    }
    const bool twoGates = kind == 10 || kind == 11 || kind == 12 || kind == 21;
    QVector<double> level2;
    if (twoGates) {
        if (!gate2)
            return verify;
        gate2->CopySamples(0, -1, nullptr, &level2);
        // One index addresses both gates in the loop below, so their sample counts must agree.
        if (level2.size() != count)
            return verify;
    }
    const double dt = gate1->SampleInterval();
    const int decimals = DecimalsFor(dt);
    // Width and distance come in centimetres; the velocities are in metres per second.
    const double widthM = width / 100.0;
    const double distanceM = distance / 100.0;
    const QString seconds = tr("s");
    const QString velocity = tr("m/s");
    const QString acceleration = tr("m/s²");
    bool dividedByZero = false;
    // The quotient, or nothing when the time is zero (samples taken without an interval).
    auto over = [&](double numerator, double time, double* value) {
        // The finite check also catches a quotient that overflows or is not a number. The flag
        // stays set, so one such division discards the values already collected.
        if (time == 0.0 || !std::isfinite(numerator / time)) {
            dividedByZero = true;
            return false;
        }
        *value = numerator / time;
        return true;
    };

    QString label = QStringLiteral("t = ");
    QString unit = seconds;
    if (kind == 1 || kind == 11 || kind == 21) {
        label = kind == 21 ? QStringLiteral("v1 = ") : QStringLiteral("v = ");
        unit = velocity;
    } else if (kind == 2 || kind == 12) {
        label = QStringLiteral("a = ");
        unit = acceleration;
    }
    ResultText text1(label, unit, decimals);
    ResultText text2(QStringLiteral("v2 = "), velocity, decimals);

    GateEdges edges1;
    GateEdges edges2;
    // Kind 2: the first period of a pair. Kinds 10 to 12: each gate's period
    // since the last result.
    bool havePeriod1 = false;
    bool havePeriod2 = false;
    long r1 = 0, f1 = 0, r2 = 0, f2 = 0;
    // Kind 20: the rising edges so far of the period being measured.
    QVector<long> rises;
    for (long i = start; i <= end; ++i) {
        const bool first = i == start;
        const double y1 = level1.at(int(i));
        const double y2 = twoGates ? level2.at(int(i)) : 0.0;
        double value = 0.0;
        switch (kind) {
        case 0:
        case 1:
            // With dt = 0.01, a rise at 100 and a fall at 105 give 0.05 s; a width of 5 cm then
            // gives 0.05 / 0.05 = 1 m/s.
            if (edges1.Feed(i, y1, first)) {
                const double time = double(edges1.Fall() - edges1.Rise()) * dt;
                if (kind == 0)
                    text1.Add(time);
                else if (over(widthM, time, &value))
                    text1.Add(value);
            }
            break;
        case 2:
            if (edges1.Feed(i, y1, first)) {
                // Periods are used up in pairs: the first and second give one acceleration, the
                // third and fourth the next, and an odd one at the end gives none.
                if (!havePeriod1) {
                    r1 = edges1.Rise();
                    f1 = edges1.Fall();
                    havePeriod1 = true;
                    break;
                }
                havePeriod1 = false;
                r2 = edges1.Rise();
                f2 = edges1.Fall();
                double v1 = 0.0, v2 = 0.0;
                // The change in velocity is divided by the time between the midpoints of the two
                // periods. With dt = 0.01 and 5 cm, periods 100 to 105 and 200 to 202 give 1 and
                // 2.5 m/s, 0.985 s apart, so about 1.52 m/s². The && chain keeps v1 and v2 from
                // being used unless both were computed.
                if (over(widthM, double(f1 - r1) * dt, &v1) && over(widthM, double(f2 - r2) * dt, &v2)
                    && over(v2 - v1, 0.5 * double(r2 + f2 - r1 - f1) * dt, &value))
                    text1.Add(value);
            }
            break;
        case 10:
        case 11:
        case 12:
            // Both gates are fed at every sample, whatever the other one reports, or their edge
            // states would fall behind. A further period at one gate overwrites its earlier one
            // until the other gate has one too.
            if (edges1.Feed(i, y1, first)) {
                r1 = edges1.Rise();
                f1 = edges1.Fall();
                havePeriod1 = true;
            }
            if (edges2.Feed(i, y2, first)) {
                r2 = edges2.Rise();
                f2 = edges2.Fall();
                havePeriod2 = true;
            }
            if (havePeriod1 && havePeriod2) {
                havePeriod1 = havePeriod2 = false;
                if (kind == 10) {
                    // The time is counted from rise to rise, and its absolute value lets the
                    // object pass the gates in either order.
                    text1.Add(std::fabs(double(r2 - r1)) * dt);
                } else if (kind == 11) {
                    // The sign is kept here: with dt = 0.01 and 20 cm, rises at 100 and 140 give
                    // 0.5 m/s, and the opposite order gives -0.5 m/s.
                    if (over(distanceM, double(r2 - r1) * dt, &value))
                        text1.Add(value);
                } else {
                    double v1 = 0.0, v2 = 0.0;
                    // Swapping the gates changes the sign of both the velocity difference and the
                    // midpoint time, so the quotient alone is the same for either order. Negating
                    // it when gate 2 rose first makes the direction from gate 1 to gate 2 the
                    // positive one.
                    if (over(widthM, double(f1 - r1) * dt, &v1) && over(widthM, double(f2 - r2) * dt, &v2)
                        && over(v2 - v1, 0.5 * double(r2 + f2 - r1 - f1) * dt, &value))
                        text1.Add(r2 < r1 ? -value : value);
                }
            }
            break;
        case 20:
            if (edges1.Risen(i, y1, first)) {
                rises.append(i);
                // A pendulum blocks the gate twice per period, so a period runs from one rise to
                // the second one after it. The third rise also opens the next period: rises at
                // 100, 200, 300, 400 and 500 give 300 - 100 and 500 - 300.
                if (rises.size() == 3) {
                    text1.Add(double(rises.at(2) - rises.at(0)) * dt);
                    rises = {rises.at(2)};
                }
            }
            break;
        case 21:
            // Each gate has its own statement and its own text, so the velocities before and after
            // a collision are listed per gate, in the order the periods end.
            if (edges1.Feed(i, y1, first) && over(widthM, double(edges1.Fall() - edges1.Rise()) * dt, &value))
                text1.Add(value);
            if (edges2.Feed(i, y2, first) && over(widthM, double(edges2.Fall() - edges2.Rise()) * dt, &value))
                text2.Add(value);
            break;
        default:
            break;
        }
    }
    // Tested before the empty text, because a failed division may be the very reason that no value
    // was added.
    if (dividedByZero)
        return zeroTime;
    if (text1.Text().isEmpty())
        return verify;
    if (kind == 21)
        return text1.Text() + QLatin1Char('\n') + text2.Text();
    return text1.Text();
}
