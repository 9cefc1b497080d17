// Photogate timing: each kind over small gate signals (one gate and two gates,
// width and distance), its number format, a range that starts inside a blocked
// period, and the kinds that would divide by a zero time.
#include "AnalysisFixture.h"

#include <QTest>

namespace {

// A gate signal: 5 where the string has '#', 0 where it has '.', 2.5 at '='.
QVector<double> Gate(const char* pattern)
{
    QVector<double> y;
    // Stops at the terminating zero, so an empty string gives an empty series. Any character other
    // than '#' and '=' counts as 0.
    for (const char* c = pattern; *c; ++c)
        y.append(*c == '#' ? 5.0 : (*c == '=' ? 2.5 : 0.0));
    return y;
}

// The text expected when there is nothing to measure: no complete period, a second gate that is
// absent, or two gates of unequal length.
const QString Verify = QStringLiteral("Please verify data displayed matches selected measurement and/or method");

} // namespace

// Draws gate signals as strings, stores them as series in an AnalysisFixture and compares the text
// FunctionTiming returns. A blocked period runs from its first blocked sample to the first open
// one after it, so its time is the number of blocked samples times the interval.
class PhotogateTimingTest : public QObject
{
    Q_OBJECT

private slots:
    void eachKind_data();
    void eachKind();
    void decimalsFollowTheSampleInterval_data();
    void decimalsFollowTheSampleInterval();
    void zeroTimeGivesAMessage();
};

void PhotogateTimingTest::eachKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("gate1");
    // An empty string makes eachKind pass a null pointer for the second gate.
    QTest::addColumn<QString>("gate2"); // empty: none
    QTest::addColumn<double>("dt");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<double>("length"); // cm, width and distance
    QTest::addColumn<QString>("text");

    // Blocked at samples 1 to 3 and open at 4 gives 3 × 0.01 = 0.03 s; the second period runs from
    // 6 to 8, 0.02 s.
    QTest::newRow("time at one gate") << 0 << ".###..##." << "" << 0.01 << -1 << -1 << 3.0 << "t = 0.03s,  0.02s";
    // The length is in centimetres and the speed in metres: 0.03 m / 0.03 s = 1 m/s, then 0.03 m /
    // 0.02 s = 1.5 m/s.
    QTest::newRow("velocity at one gate") << 1 << ".###..##." << "" << 0.01 << -1 << -1 << 3.0
                                          << "v = 1m/s,  1.5m/s";
    // Periods 0.04 s and 0.02 s: 0.5 and 1 m/s; their middles 0.07 s apart.
    QTest::newRow("acceleration at one gate") << 2 << ".####....##." << "" << 0.01 << -1 << -1 << 2.0
                                              << "a = 7.14m/s²";
    // Sample 0 is blocked already, so the start of the first period is unknown and it is left out.
    // The periods from 5 to 7 and from 8 to 9 remain.
    QTest::newRow("a range starting in a blocked period") << 0 << "###..##.#." << "" << 0.1 << 1 << -1 << 3.0
                                                          << "t = 0.2s,  0.1s";
    // Sample 1 is blocked here as in the row above, but sample 0 is open. The gate closes exactly
    // at the start of the range, so this period counts.
    QTest::newRow("a range starting at its rise") << 0 << ".##..##.#." << "" << 0.1 << 1 << -1 << 3.0
                                                  << "t = 0.2s,  0.2s,  0.1s";
    // 8 to 0 is read as 0 to 8. The second period opens at sample 8 and still counts; the third
    // begins at 9, outside the range.
    QTest::newRow("cursors reversed") << 0 << ".###..##.#." << "" << 0.1 << 8 << 0 << 3.0 << "t = 0.3s,  0.2s";
    // The period starts at sample 2, not at the 2.5 before it, and lasts through the dip at sample
    // 4 until 6: 4 × 0.1 s.
    QTest::newRow("2.5 neither starts nor ends") << 0 << ".=##=#." << "" << 0.1 << -1 << -1 << 3.0 << "t = 0.4s";
    // The gate is blocked but does not open again before the data ends, so no period is complete.
    QTest::newRow("no period") << 0 << "..##" << "" << 0.1 << -1 << -1 << 3.0 << Verify;
    // Measured from one gate's rise to the other's, samples 1 and 6, not from the moment a gate
    // opens.
    QTest::newRow("time between gates") << 10 << ".##......" << "......##." << 0.01 << -1 << -1 << 3.0 << "t = 0.05s";
    QTest::newRow("time between gates, gate 2 first") << 10 << "......##." << ".##......" << 0.01 << -1 << -1 << 3.0
                                                      << "t = 0.05s";
    QTest::newRow("velocity between gates") << 11 << ".##......" << "......##." << 0.01 << -1 << -1 << 10.0
                                            << "v = 2m/s";
    // The same 0.1 m in 0.05 s, with a minus sign because gate 2 was passed first. The plain time
    // in the row for kind 10 has no sign.
    QTest::newRow("velocity between gates, gate 2 first") << 11 << "......##." << ".##......" << 0.01 << -1 << -1
                                                          << 10.0 << "v = -2m/s";
    // 0.5 m/s then 1 m/s, middles 0.05 s apart.
    QTest::newRow("acceleration between gates") << 12 << ".####....." << ".......##." << 0.01 << -1 << -1 << 2.0
                                                << "a = 10m/s²";
    // Gate 2 is passed at 0.5 m/s and gate 1 later at 1 m/s. Dividing the signed change by the
    // signed time, (0.5 - 1) / -0.05, would give +10, so the sign must come from the direction of
    // travel.
    QTest::newRow("acceleration between gates, gate 2 first") << 12 << ".......##." << ".####....." << 0.01 << -1
                                                              << -1 << 2.0 << "a = -10m/s²";
    QTest::newRow("two gates without gate 2") << 12 << ".##." << "" << 0.01 << -1 << -1 << 2.0 << Verify;
    QTest::newRow("two gates of different lengths") << 10 << ".##." << ".##.." << 0.01 << -1 << -1 << 2.0 << Verify;
    // A period spans two rises: from sample 1 to 5, then from 5 to 9, each 4 × 0.5 s = 2 s.
    QTest::newRow("pendulum") << 20 << ".#.#.#.#.#" << "" << 0.5 << -1 << -1 << 3.0 << "t = 2s,  2s";
    // Being blocked at sample 0 is not a rise. Counting starts at sample 2, so 2 to 6 is the one
    // full period.
    QTest::newRow("pendulum starting blocked") << 20 << "#.#.#.#.#" << "" << 0.5 << -1 << -1 << 3.0 << "t = 2s";
    QTest::newRow("collision") << 21 << ".###....." << ".....##.." << 0.01 << -1 << -1 << 3.0
                               << "v1 = 1m/s\nv2 = 1.5m/s";
}

void PhotogateTimingTest::eachKind()
{
    QFETCH(int, kind);
    QFETCH(QString, gate1);
    QFETCH(QString, gate2);
    QFETCH(double, dt);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(double, length);
    QFETCH(QString, text);
    AnalysisFixture f;
    const CDataBranch* g1 = f.AddSeries(Gate(qPrintable(gate1)), dt);
    const CDataBranch* g2 = gate2.isEmpty() ? nullptr : f.AddSeries(Gate(qPrintable(gate2)), dt);
    // Counted after the gates are added, so the check after the call shows that timing stores no
    // series of its own.
    const int series = f.store.GetNumDataBranches();
    QCOMPARE(f.functions.FunctionTiming(g1, g2, start, end, static_cast<unsigned char>(kind), length, length), text);
    QCOMPARE(f.store.GetNumDataBranches(), series);
}

void PhotogateTimingTest::decimalsFollowTheSampleInterval_data()
{
    QTest::addColumn<double>("dt");
    QTest::addColumn<QString>("text");
    // One period of 7 samples: 7 dt, written with the interval's decimals.
    QTest::newRow("0.1 s") << 0.1 << "t = 0.7s";
    QTest::newRow("0.03 s") << 0.03 << "t = 0.21s";
    // 7 × 0.00123 = 0.00861, rounded to 0.009. The decimals reach the interval's first nonzero
    // digit, here the third, and not its last.
    QTest::newRow("0.00123 s") << 0.00123 << "t = 0.009s";
    // The first nonzero digit is the fourth decimal, so 0.00539 is written as 0.0054.
    QTest::newRow("0.00077 s") << 0.00077 << "t = 0.0054s";
    QTest::newRow("0.0001 s") << 0.0001 << "t = 0.0007s";
    QTest::newRow("0.0000123 s") << 0.0000123 << "t = 0.00009s";
}

void PhotogateTimingTest::decimalsFollowTheSampleInterval()
{
    QFETCH(double, dt);
    QFETCH(QString, text);
    AnalysisFixture f;
    const CDataBranch* gate = f.AddSeries(Gate(".#######."), dt);
    QCOMPARE(f.functions.FunctionTiming(gate, nullptr, -1, -1, 0, 3.0, 3.0), text);
}

void PhotogateTimingTest::zeroTimeGivesAMessage()
{
    AnalysisFixture f;
    // Samples taken by hand: no interval, so every time is zero.
    const CDataBranch* manual = f.AddSeries(Gate(".##..##."), 0.0);
    const CDataBranch* manual2 = f.AddSeries(Gate("..##..#."), 0.0);
    // The kinds that divide by a time. Kinds 0 and 10 report a time itself and are not among them.
    for (int kind : {1, 2, 11, 12, 21}) {
        const QString text = f.functions.FunctionTiming(manual, manual2, -1, -1, static_cast<unsigned char>(kind), 3, 3);
        QVERIFY2(text.startsWith(QStringLiteral("The gate was blocked and opened within no time")),
            qPrintable(QStringLiteral("kind %1: %2").arg(kind).arg(text)));
    }
    // Both gates blocked at the same sample: no velocity between them.
    const CDataBranch* together1 = f.AddSeries(Gate(".##."), 0.01);
    const CDataBranch* together2 = f.AddSeries(Gate(".###"), 0.01);
    const CDataBranch* together3 = f.AddSeries(Gate(".##."), 0.01);
    Q_UNUSED(together2);
    QVERIFY(f.functions.FunctionTiming(together1, together3, -1, -1, 11, 3, 3).startsWith(QStringLiteral("The gate")));
    // A time between the gates is no division: the same edges give 0 s.
    QCOMPARE(f.functions.FunctionTiming(together1, together3, -1, -1, 10, 3, 3), QStringLiteral("t = 0s"));
}

QTEST_MAIN(PhotogateTimingTest)
#include "tst_photogate_timing.moc"
