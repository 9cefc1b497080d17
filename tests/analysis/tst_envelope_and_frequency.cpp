// Envelopes and frequency from the true peaks (or valleys) of a signal: the
// end of the range, which nothing shows to be a turning point, is none. Rows
// marked "differs" give the mended result and say what the original rule gave.
#include "AnalysisFixture.h"

#include <QTest>
#include <cmath>
#include <limits>

namespace {

// Peaks at 2, 7 and 12, valleys at 4, 10 and 14; the last sample rises.
const QVector<double> Signal {0, 2, 4, 2, 0, 1, 3, 6, 3, 1, 0, 2, 5, 2, 1, 3};

// Both ends are included, so Numbers(2, 12) has 11 values; a last below first gives none.
QVector<double> Numbers(int first, int last)
{
    QVector<double> values;
    for (int i = first; i <= last; ++i)
        values.append(i);
    return values;
}

// A sine of 20 samples per period, peaks at 5, 25, 45 ...
QVector<double> Sine(int count)
{
    // The last of 100 samples, at 99, is on a rise after the valley at 95, so the end of the
    // series adds no sixth peak.
    QVector<double> values;
    for (int i = 0; i < count; ++i)
        values.append(std::sin(2.0 * M_PI * i / 20.0));
    return values;
}

// The vector is taken by value, so the shared Signal stays as it is for the other rows. The index
// must lie inside it.
QVector<double> With(QVector<double> values, int index, double value)
{
    values[index] = value;
    return values;
}

} // namespace

class EnvelopeAndFrequencyTest : public QObject
{
    Q_OBJECT

private slots:
    void extremesOfASignal_data();
    void extremesOfASignal();
};

void EnvelopeAndFrequencyTest::extremesOfASignal_data()
{
    QTest::addColumn<short>("id");
    QTest::addColumn<double>("A");
    QTest::addColumn<double>("interval");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QVector<double>>("y");
    QTest::addColumn<QVector<double>>("expectedX");
    QTest::addColumn<QVector<double>>("expectedY");
    QTest::addColumn<QString>("message");

    using V = QVector<double>;
    // Typed as short to fit the id column without a cast in each row.
    const short upper = FunctionIdUpperEnvelope;
    const short lower = FunctionIdLowerEnvelope;
    const short frequency = FunctionIdFrequency;
    const QString tooFew = QStringLiteral("Too few samples.");

    // Straight lines join the peaks (2, 4), (7, 6) and (12, 5), rising by 0.4 and then falling by
    // 0.2 a sample; there is no result outside the first and last peak.
    QTest::newRow("upper envelope (differs: on to X 15 with 4.33, 3.67, 3 before)")
        << upper << 0.0 << 1.0 << -1 << -1 << Signal << Numbers(2, 12)
        << V {4, 4.4, 4.8, 5.2, 5.6, 6, 5.8, 5.6, 5.4, 5.2, 5} << QString();
    // The peak at 7 is only 5 from the one at 2 and is passed over, although it is the highest.
    // One line from 4 to 5 over 10 samples remains.
    QTest::newRow("upper envelope, peaks at least 6 apart")
        << upper << 6.0 << 1.0 << -1 << -1 << Signal << Numbers(2, 12)
        << V {4, 4.1, 4.2, 4.3, 4.4, 4.5, 4.6, 4.7, 4.8, 4.9, 5} << QString();
    // The 0 at X 0 is no valley either, so the result starts at 4.
    QTest::newRow("lower envelope (differs: on to X 15 with 3 before)")
        << lower << 0.0 << 1.0 << -1 << -1 << Signal << Numbers(4, 14) << V {0, 0, 0, 0, 0, 0, 0, 0.25, 0.5, 0.75, 1}
        << QString();
    // With sample 10 gone, the 1 at X 9 lies between 3 and 2 and becomes the valley: 0.2 a sample
    // up to it, then level to 14. X 10 itself gets no result.
    QTest::newRow("lower envelope, a missing sample is no valley (differs: down to -9999999 before)")
        << lower << 0.0 << 1.0 << -1 << -1 << With(Signal, 10, Gap) << V {4, 5, 6, 7, 8, 9, 11, 12, 13, 14}
        << V {0, 0.2, 0.4, 0.6, 0.8, 1, 1, 1, 1, 1} << QString();
    QTest::newRow("upper envelope over a cursor range ending on a rise")
        << upper << 0.0 << 1.0 << 1 << 9 << Signal << Numbers(2, 7) << V {4, 4.4, 4.8, 5.2, 5.6, 6} << QString();
    // The range ends at 3 on the way up to the peak at 7, which leaves just the peak at 2.
    QTest::newRow("upper envelope: one peak is too few")
        << upper << 0.0 << 1.0 << 0 << 6 << Signal << V {} << V {} << tooFew;
    // X 5 is left out, but the line goes on as if it were there: 4.8 at 4, 5.6 at 6.
    QTest::newRow("upper envelope: a value that is not a number is passed over")
        << upper << 0.0 << 1.0 << -1 << -1 << With(Signal, 5, std::numeric_limits<double>::quiet_NaN())
        << V {2, 3, 4, 6, 7, 8, 9, 10, 11, 12} << V {4, 4.4, 4.8, 5.6, 6, 5.8, 5.6, 5.4, 5.2, 5} << QString();
    QTest::newRow("upper envelope of a sine (differs: on to X 99 before)")
        << upper << 0.0 << 0.01 << -1 << -1 << Sine(100) << Numbers(5, 85) << V(81, 1.0) << QString();

    // Each peak after the first gets the frequency of the period that ends there: 1 / (5 * 0.5) =
    // 0.4.
    QTest::newRow("frequency (differs: 0.667 at X 15 added before)")
        << frequency << 0.0 << 0.5 << -1 << -1 << Signal << V {7, 12} << V {0.4, 0.4} << QString();
    // The peaks are exactly 5 apart, and that is not enough for all of them to count: if they did,
    // the two results of the row above would stand.
    QTest::newRow("frequency, peaks at least 5 apart: one period is too few")
        << frequency << 5.0 << 0.5 << -1 << -1 << Signal << V {} << V {} << tooFew;
    // 1 / (20 * 0.01) = 5; the peak at 5 only opens the first period.
    QTest::newRow("frequency of a sine (differs: 7.14 at X 99 added before)")
        << frequency << 5.0 << 0.01 << -1 << -1 << Sine(100) << V {25, 45, 65, 85} << V {5, 5, 5, 5} << QString();
    // The same peaks as above, but without an interval a period has no length, so the function
    // refuses.
    QTest::newRow("frequency without a sample interval")
        << frequency << 0.0 << 0.0 << -1 << -1 << Signal << V {} << V {} << tooFew;
}

void EnvelopeAndFrequencyTest::extremesOfASignal()
{
    QFETCH(short, id);
    QFETCH(double, A);
    QFETCH(double, interval);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QVector<double>, y);
    QFETCH(QVector<double>, expectedX);
    QFETCH(QVector<double>, expectedY);
    QFETCH(QString, message);

    AnalysisFixture f;
    CDataBranch* source = f.AddSeries(y, interval);
    // Set before the call, so that the last check can tell a prefix taken from the source from one
    // left unset.
    source->SetUnitPrefix(UnitPrefixKilo);
    // A is the distance asked for between peaks. Hz is passed in every row, so an envelope that
    // took it would fail the unit check.
    const CDataBranch* result
        = f.functions.QuickFunctions(id, source->Key(), false, start, end, -1, false, -1, A, 0, 0, "R", "Hz", 2);

    if (!message.isEmpty()) {
        QVERIFY(!result);
        QCOMPARE(f.prompts.texts(), QStringList {message});
        return;
    }
    QVERIFY(result);
    // Interpolated values and decimals such as 4.4 are not exact in binary, so the match allows
    // for rounding.
    COMPARE_SAMPLES(result, expectedX, expectedY, 1e-12);
    QCOMPARE(result->Name(), QStringLiteral("R"));
    // The frequency alone takes the unit it is given.
    QCOMPARE(result->Unit(), id == FunctionIdFrequency ? QStringLiteral("Hz") : QStringLiteral("m"));
    QCOMPARE(result->UnitPrefix(), short(UnitPrefixKilo));
}

QTEST_GUILESS_MAIN(EnvelopeAndFrequencyTest)
#include "tst_envelope_and_frequency.moc"
