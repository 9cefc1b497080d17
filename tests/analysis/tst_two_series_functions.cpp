// Add, subtract, multiply and divide of two series paired by sample number:
// the range is the first series', and its samples pair with any sample of the
// second that has the same X. Rows marked "differs" give the mended result and
// say what the original rule gave. Long series, computed piece by piece into
// the result's storage, follow the pair-by-pair definition.
#include "AnalysisFixture.h"
#include "core/FunctionValues.h"

#include <QTest>

namespace {
// Both ends are included: Numbers(0, 4) gives five values, and a last below first gives none.
QVector<double> Numbers(int first, int last)
{
    QVector<double> values;
    for (int i = first; i <= last; ++i)
        values.append(i);
    return values;
}
} // namespace

class TwoSeriesFunctionsTest : public QObject
{
    Q_OBJECT

private slots:
    void pairsBySampleNumber_data();
    void pairsBySampleNumber();
    void timeOptionsUseEachSeriesOwnInterval();
    void longSeriesFollowTheDefinition_data();
    void longSeriesFollowTheDefinition();
};

// A multiplies the first series and B the second before they are combined. An empty message means
// that a result is expected; otherwise the expected samples are left empty and only the message
// counts.
void TwoSeriesFunctionsTest::pairsBySampleNumber_data()
{
    QTest::addColumn<short>("id");
    QTest::addColumn<double>("A");
    QTest::addColumn<double>("B");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QVector<double>>("x1");
    QTest::addColumn<QVector<double>>("y1");
    QTest::addColumn<QVector<double>>("x2");
    QTest::addColumn<QVector<double>>("y2");
    QTest::addColumn<QVector<double>>("expectedX");
    QTest::addColumn<QVector<double>>("expectedY");
    QTest::addColumn<QString>("message");

    using V = QVector<double>;
    const QString none;
    const QString tooFew = QStringLiteral("Too few samples.");
    const QString invalid = QStringLiteral("Invalid values.");
    const V x5 = Numbers(0, 4);
    const V x3 = Numbers(0, 2);

    QTest::newRow("add") << short(FunctionIdAdd) << 1.0 << 1.0 << -1 << -1 << x5 << V {1, 2, 3, 4, 5} << x5
                         << V {10, 20, 30, 40, 50} << x5 << V {11, 22, 33, 44, 55} << none;
    // Samples are paired by X and not by their position: X 3 of the first meets the second's
    // sample at index 2, giving 4 + 40 = 44.
    QTest::newRow("add: X 2 missing from the second")
        << short(FunctionIdAdd) << 1.0 << 1.0 << -1 << -1 << x5 << V {1, 2, 3, 4, 5} << V {0, 1, 3, 4}
        << V {10, 20, 40, 50} << V {0, 1, 3, 4} << V {11, 22, 44, 55} << none;
    // A missing sample on either side drops the pair, so its X does not appear in the result at
    // all.
    QTest::newRow("add: a missing sample in the second")
        << short(FunctionIdAdd) << 1.0 << 1.0 << -1 << -1 << x5 << V {1, 2, 3, 4, 5} << x5 << V {10, 20, Gap, 40, 50}
        << V {0, 1, 3, 4} << V {11, 22, 44, 55} << none;
    QTest::newRow("add: a missing sample in the first")
        << short(FunctionIdAdd) << 1.0 << 1.0 << -1 << -1 << x3 << V {Gap, 2, 3} << x3 << V {10, 20, 30} << V {1, 2}
        << V {22, 33} << none;
    // With B = 2 the pairs give 5 - 2 * 2 = 1 and 1 - 2 * 1 = -1.
    QTest::newRow("subtract") << short(FunctionIdSubtract) << 1.0 << 2.0 << -1 << -1 << V {0, 1} << V {5, 1} << V {0, 1}
                              << V {2, 1} << V {0, 1} << V {1, -1} << none;
    // Both factors take part: (2 * 1) * (3 * 4) = 24 and (2 * 2) * (3 * 5) = 60.
    QTest::newRow("multiply") << short(FunctionIdMultiply) << 2.0 << 3.0 << -1 << -1 << V {0, 1} << V {1, 2} << V {0, 1}
                              << V {4, 5} << V {0, 1} << V {24, 60} << none;
    QTest::newRow("second series shorter: its samples only")
        << short(FunctionIdAdd) << 1.0 << 1.0 << -1 << -1 << Numbers(0, 9) << Numbers(0, 9) << Numbers(0, 5)
        << Numbers(0, 5) << Numbers(0, 5) << V {0, 2, 4, 6, 8, 10} << none;
    // X 10 is at index 10 in the first series and at index 0 in the second. Their sum, 20, opens
    // the result.
    QTest::newRow("second series starts later (differs: \"Too few samples.\" before)")
        << short(FunctionIdAdd) << 1.0 << 1.0 << -1 << -1 << Numbers(0, 20) << Numbers(0, 20) << Numbers(10, 20)
        << Numbers(10, 20) << Numbers(10, 20) << V {20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40} << none;
    // The range 5 to 8 limits the first series only. The second is searched whole, and its X 9
    // finds no partner: 5 - 1 = 4 up to 8 - 1 = 7.
    QTest::newRow("cursor range of the first over the whole second (differs: \"Too few samples.\" before)")
        << short(FunctionIdSubtract) << 1.0 << 1.0 << 5 << 8 << Numbers(0, 9) << Numbers(0, 9) << Numbers(5, 9)
        << V {1, 1, 1, 1, 1} << V {5, 6, 7, 8} << V {4, 5, 6, 7} << none;
    QTest::newRow("no common sample numbers") << short(FunctionIdAdd) << 1.0 << 1.0 << -1 << -1 << V {0, 1, 2}
                                              << V {1, 1, 1} << V {3, 4, 5} << V {1, 1, 1} << V {} << V {} << tooFew;
    // One pair exists here, but a single sample is not enough for a result.
    QTest::newRow("a range of one sample")
        << short(FunctionIdAdd) << 1.0 << 1.0 << 2 << 2 << x5 << x5 << x5 << x5 << V {} << V {} << tooFew;

    // Zero denominators may only lead or trail the result.
    QTest::newRow("divide: leading zero denominator dropped")
        << short(FunctionIdDivide) << 1.0 << 1.0 << -1 << -1 << x3 << V {5, 6, 8} << x3 << V {0, 1, 2} << V {1, 2}
        << V {6, 4} << none;
    QTest::newRow("divide: trailing zero denominator dropped")
        << short(FunctionIdDivide) << 1.0 << 1.0 << -1 << -1 << x3 << V {2, 4, 6} << x3 << V {1, 2, 0} << V {0, 1}
        << V {2, 2} << none;
    QTest::newRow("divide: zero denominator inside") << short(FunctionIdDivide) << 1.0 << 1.0 << -1 << -1 << x3
                                                     << V {2, 4, 6} << x3 << V {1, 0, 2} << V {} << V {} << invalid;
    // Whether a zero is allowed is known only later: the zeros at X 1 and 2 could still be
    // trailing ones until the 5 at X 3 shows that they lie inside.
    QTest::newRow("divide: a zero run then a value")
        << short(FunctionIdDivide) << 1.0 << 1.0 << -1 << -1 << Numbers(0, 3) << V {1, 1, 1, 1} << Numbers(0, 3)
        << V {1, 0, 0, 5} << V {} << V {} << invalid;
    QTest::newRow("divide: a trailing zero run")
        << short(FunctionIdDivide) << 1.0 << 1.0 << -1 << -1 << Numbers(0, 3) << V {1, 1, 1, 1} << Numbers(0, 3)
        << V {1, 1, 0, 0} << V {0, 1} << V {1, 1} << none;
    // An X without a partner is not a zero denominator, so the gap inside is allowed: 2 / 1 = 2
    // and 6 / 2 = 3.
    QTest::newRow("divide: X 1 missing from the second")
        << short(FunctionIdDivide) << 1.0 << 1.0 << -1 << -1 << x3 << V {2, 4, 6} << V {0, 2} << V {1, 2} << V {0, 2}
        << V {2, 3} << none;
    // With A = 2 the pairs left are 4 / 1 = 4 and 12 / 2 = 6.
    QTest::newRow("divide: a missing denominator is skipped (differs: 4 / -9999999 before)")
        << short(FunctionIdDivide) << 2.0 << 1.0 << -1 << -1 << x3 << V {2, 4, 6} << x3 << V {1, Gap, 2} << V {0, 2}
        << V {4, 6} << none;
    // The zeros are judged after the coefficient is applied. They run from the first pair to the
    // last, so they are dropped as leading ones and nothing is left, which is reported as too few
    // samples and not as invalid values.
    QTest::newRow("divide: coefficient B zero makes every denominator zero")
        << short(FunctionIdDivide) << 1.0 << 0.0 << -1 << -1 << x3 << V {2, 4, 6} << x3 << V {1, 2, 3} << V {} << V {}
        << tooFew;
}

void TwoSeriesFunctionsTest::pairsBySampleNumber()
{
    QFETCH(short, id);
    QFETCH(double, A);
    QFETCH(double, B);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QVector<double>, x1);
    QFETCH(QVector<double>, y1);
    QFETCH(QVector<double>, x2);
    QFETCH(QVector<double>, y2);
    QFETCH(QVector<double>, expectedX);
    QFETCH(QVector<double>, expectedY);
    QFETCH(QString, message);

    AnalysisFixture f;
    // The two series differ in unit, prefix and interval, so the checks at the end can tell which
    // of them the result took these from.
    CDataBranch* first = f.AddSeries(y1, 0.5, x1);
    first->SetUnit(QStringLiteral("V"));
    first->SetUnitPrefix(UnitPrefixMilli);
    CDataBranch* second = f.AddSeries(y2, 2.0, x2);
    second->SetUnit(QStringLiteral("A"));
    // The number of series is kept to show that a refused calculation leaves no half-made result
    // in the store.
    const int before = f.store.GetNumDataBranches();
    const CDataBranch* result = f.functions.QuickFunctions(
        id, first->Key(), false, start, end, second->Key(), false, -1, A, B, 0, "R", "ignored", 2);

    if (!message.isEmpty()) {
        QVERIFY(!result);
        QCOMPARE(f.prompts.texts(), QStringList {message});
        QCOMPARE(f.store.GetNumDataBranches(), before);
        return;
    }
    QVERIFY(result);
    QVERIFY(f.prompts.messages.isEmpty());
    COMPARE_SAMPLES(result, expectedX, expectedY, 1e-15);
    // The first source's unit, prefix and interval; a child of the first source.
    QCOMPARE(result->Unit(), QStringLiteral("V"));
    QCOMPARE(result->UnitPrefix(), short(UnitPrefixMilli));
    QCOMPARE(result->SampleInterval(), 0.5);
    // The result is listed under the first source only, although it was computed from both.
    QCOMPARE(first->ChildKeys().GetRange(0), QVector<int> {result->Key()});
    QVERIFY(second->ChildKeys().GetRange(0).isEmpty());
}

// The flag after a series' key puts its time, X times its own interval, in place of its values.
// The first gives 0, 0.5, 1, and adding 10, 20, 30 makes 10, 20.5, 31; the second gives 0, 2, 4,
// and the products are 0, 4, 12. With the intervals exchanged the first sum would be 10, 22, 34.
void TwoSeriesFunctionsTest::timeOptionsUseEachSeriesOwnInterval()
{
    AnalysisFixture f;
    CDataBranch* first = f.AddSeries({1, 2, 3}, 0.5);
    CDataBranch* second = f.AddSeries({10, 20, 30}, 2.0);
    const CDataBranch* timePlusValue = f.functions.QuickFunctions(
        FunctionIdAdd, first->Key(), true, -1, -1, second->Key(), false, -1, 1, 1, 0, "R", "", 2);
    QVERIFY(timePlusValue);
    COMPARE_SAMPLES(timePlusValue, (QVector<double> {0, 1, 2}), (QVector<double> {10, 20.5, 31}), 0.0);
    const CDataBranch* valueTimesTime = f.functions.QuickFunctions(
        FunctionIdMultiply, first->Key(), false, -1, -1, second->Key(), true, -1, 1, 1, 0, "R", "", 2);
    QVERIFY(valueTimesTime);
    COMPARE_SAMPLES(valueTimesTime, (QVector<double> {0, 1, 2}), (QVector<double> {0, 4, 12}), 0.0);
}

// Past the growing storage chunks (262,128 values), so pieces of a range that
// does not start at a chunk's start straddle the result's chunks.
constexpr int Long = 300000;

void TwoSeriesFunctionsTest::longSeriesFollowTheDefinition_data()
{
    QTest::addColumn<short>("id");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QVector<int>>("zeros"); // samples of the second series set to zero
    QTest::addColumn<bool>("fails"); // "Invalid values."

    // Two runs of zeros, from 1000 to 2099 and over the last 700 samples. Both are longer than a
    // piece of 512, so the state of a run has to be carried from one piece to the next.
    QVector<int> edges;
    for (int i = 1000; i < 2100; ++i)
        edges.append(i);
    for (int i = Long - 700; i < Long; ++i)
        edges.append(i);
    QTest::newRow("add, whole series") << short(FunctionIdAdd) << -1 << -1 << QVector<int>() << false;
    QTest::newRow("subtract, a range off the chunks' starts")
        << short(FunctionIdSubtract) << 1000 << Long - 3001 << QVector<int>() << false;
    QTest::newRow("multiply, a range off the chunks' starts")
        << short(FunctionIdMultiply) << 333 << Long - 1 << QVector<int>() << false;
    // The range begins with the first run and ends with the second, so both are dropped and the
    // result goes from X 2100 to 299,299.
    QTest::newRow("divide, zero runs over several pieces at both ends")
        << short(FunctionIdDivide) << 1000 << Long - 1 << edges << false;
    QTest::newRow("divide, a zero at the start of a piece inside")
        << short(FunctionIdDivide) << -1 << -1 << QVector<int> {262128} << true;
    // Pieces are read 512 at a time from each storage chunk's start (the
    // last one here starts at 262,128): nothing after the zero in its piece.
    QTest::newRow("divide, a zero at the end of a piece inside")
        << short(FunctionIdDivide) << -1 << -1 << QVector<int> {262128 + 511} << true;
    // The three leading zeros are dropped, and the single one at 70,000 must still be found after
    // values have been written to the result.
    QTest::newRow("divide, zeros leading then one inside")
        << short(FunctionIdDivide) << -1 << -1 << QVector<int> {0, 1, 2, 70000} << true;
}

void TwoSeriesFunctionsTest::longSeriesFollowTheDefinition()
{
    QFETCH(short, id);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QVector<int>, zeros);
    QFETCH(bool, fails);
    constexpr double A = 1.5;
    constexpr double B = -0.5;
    QVector<double> y1(Long);
    QVector<double> y2(Long);
    // The first series stays between 1 and 3 and the second between -4 and -2. Neither comes near
    // zero, so the only zero denominators are those the row asks for.
    for (int i = 0; i < Long; ++i) {
        y1[i] = std::sin(i * 0.001) + 2.0;
        y2[i] = std::cos(i * 0.0007) - 3.0;
    }
    for (int i : zeros)
        y2[i] = 0.0;
    AnalysisFixture f;
    CDataBranch* first = f.AddSeries(y1);
    CDataBranch* second = f.AddSeries(y2);
    const CDataBranch* result
        = f.functions.QuickFunctions(id, first->Key(), false, start, end, second->Key(), false, -1, A, B, 0, "R", "", 2);
    // The rows that fail must leave here: the loop below merely skips a pair that gives no value,
    // wherever it lies, and would not notice a zero inside.
    if (fails) {
        QVERIFY(!result);
        QCOMPARE(f.prompts.texts(), QStringList {QStringLiteral("Invalid values.")});
        return;
    }
    QVERIFY2(result, qPrintable(f.prompts.texts().join(QLatin1Char('|'))));
    long from = start;
    long to = end;
    // The indexes are changed in place: a start and end of -1 become the first and last sample, so
    // the loop can run over them directly.
    CFunctions::ValidateStartEndIndexes(from, to, Long);
    QVector<double> x;
    QVector<double> expected;
    for (long i = from; i <= to; ++i) {
        double value = 0.0;
        // A pair without a value, such as one with a zero denominator, adds neither an X nor a Y.
        // The X is simply the index, as the series were added without X values of their own.
        if (CombinedValue(id, A * y1.at(int(i)), B * y2.at(int(i)), &value)) {
            x.append(double(i));
            expected.append(value);
        }
    }
    // The tolerance is 0 because the expected values come from the same arithmetic, pair by pair,
    // so computing in pieces must not change a single result.
    COMPARE_SAMPLES(result, x, expected, 0.0);
}

// No widgets are used here, so the tests run without a GUI application, unlike those that open a
// dialog or a wizard.
QTEST_GUILESS_MAIN(TwoSeriesFunctionsTest)
#include "tst_two_series_functions.moc"
