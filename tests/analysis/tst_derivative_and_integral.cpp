// The derivative (central difference inside, one-sided at the ends, at each
// sample's X; against an X-axis series dy/dx over samples paired by number)
// and the integral (trapezoidal rule over time, or y dx along the samples'
// order), with the slope and area kernels the cursor read-outs share, and the
// turns of a slope it marks. Rows marked "differs" give the mended result and
// say what the original rule gave.
#include "AnalysisFixture.h"
#include "analysis/AnalysisMath.h"
#include "core/SeriesCalculus.h"

#include <QRandomGenerator>
#include <QTest>

// Checks derivative and integral results at two levels: whole stored series made by
// QuickFunctions, and the kernels SeriesSlope, TrapezoidArea and MidPointScan called directly on
// arrays. In the table-driven tests a data slot lists inputs beside hand-worked results, and the
// slot of the same name builds a new fixture or plain arrays from each row and compares. One test
// runs the area kernel and the stored integral over the same range, so the two cannot drift apart
// unnoticed. The mid-point test instead works out its expected marks from the definition, then
// feeds the same values in pieces of several sizes.
class DerivativeAndIntegralTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs slots by name: it runs derivative_data() first, then derivative() once for
    // each row. Renaming one slot of a pair without the other breaks that link. A slot with no
    // _data partner runs once.
    void derivative_data();
    void derivative();
    void integral_data();
    void integral();
    void slopeAtASample_data();
    void slopeAtASample();
    void areaBetweenCursorsIsTheIntegralsRule();
    void midPointsFollowTheirDefinitionPieceByPiece_data();
    void midPointsFollowTheirDefinitionPieceByPiece();
};

namespace {

// A second stored series to serve as the graph's X axis, unit V; none when y is empty.
CDataBranch* AddAxis(AnalysisFixture& f, const QVector<double>& y, const QVector<double>& x)
{
    // The null return is how a row says "over time": the callers then pass -1 as the axis key
    // instead of a series key.
    if (y.isEmpty())
        return nullptr;
    // The axis has an interval of 1.0 whatever the source's interval is, as pairing goes by sample
    // number and not by time.
    CDataBranch* axis = f.AddSeries(y, 1.0, x);
    axis->Rename(QStringLiteral("Voltage"));
    axis->SetUnit(QStringLiteral("V"));
    return axis;
}

} // namespace

void DerivativeAndIntegralTest::derivative_data()
{
    // Each row must stream its values in exactly this column order and with these types. A bare
    // number of the wrong type, such as 1 for 1.0 in a double column, stops the run.
    QTest::addColumn<QVector<double>>("y");
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<double>("interval");
    QTest::addColumn<bool>("ofTime");
    QTest::addColumn<int>("rateCode");
    // With -1 for both start and end the rows expect the whole series. A range may come in either
    // order, as the cursor row gives 3 and then 1.
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVector<double>>("axisY");
    QTest::addColumn<QVector<double>>("axisX");
    QTest::addColumn<QVector<double>>("expectedX");
    QTest::addColumn<QVector<double>>("expectedY");
    QTest::addColumn<QString>("expectedName");
    QTest::addColumn<QString>("expectedUnit");
    QTest::addColumn<QVector<int>>("midPoints");
    QTest::addColumn<QString>("message");

    using V = QVector<double>;
    const V none;
    const QString overTime = QStringLiteral("d(Position) / dt");
    const QString overAxis = QStringLiteral("d(Position) / dx");
    const QString perSecond = QStringLiteral("m/s");
    const QString tooFew = QStringLiteral("Too few samples.");

    // Over time, at several sample intervals.
    QTest::newRow("interval 1 s (differs: 1, 3, 5 at X 1, 2, 3 before)")
        << V {0, 1, 4, 9} << none << 1.0 << false << 7 << -1 << -1 << QString() << none << none << V {0, 1, 2, 3}
        << V {1, 2, 4, 5} << overTime << perSecond << QVector<int> {} << QString();
    // The slopes scale with the interval: at 0.5 s the ends give 1 / 0.5 = 2 and 5 / 0.5 = 10, and
    // sample 1 gives (4 - 0) / 1 = 4.
    QTest::newRow("interval 0.5 s") << V {0, 1, 4, 9} << none << 0.5 << false << 7 << -1 << -1 << QString() << none
                                    << none << V {0, 1, 2, 3} << V {2, 4, 8, 10} << overTime << perSecond
                                    << QVector<int> {} << QString();
    QTest::newRow("interval 10 ms") << V {0, 1, 4, 9} << none << 0.01 << false << 7 << -1 << -1 << QString() << none
                                    << none << V {0, 1, 2, 3} << V {100, 200, 400, 500} << overTime << perSecond
                                    << QVector<int> {} << QString();
    QTest::newRow("interval 1 min") << V {0, 60, 240, 540} << none << 60.0 << false << 7 << -1 << -1 << QString()
                                    << none << none << V {0, 1, 2, 3} << V {1, 2, 4, 5} << overTime << perSecond
                                    << QVector<int> {} << QString();
    // A caller's own name replaces the built one, and the unit is then expected to be empty
    // although the slopes are the same.
    QTest::newRow("a name of its own: no unit")
        << V {0, 1, 4, 9} << none << 1.0 << false << 7 << -1 << -1 << QStringLiteral("v") << none << none
        << V {0, 1, 2, 3} << V {1, 2, 4, 5} << QStringLiteral("v") << QString() << QVector<int> {} << QString();
    // The uneven spacing enters the divisor: sample 1 gives (9 - 0) / (3 - 0) = 3 and sample 2
    // gives (16 - 1) / (4 - 1) = 5.
    QTest::newRow("at each sample's X (differs: at its index before)")
        << V {0, 1, 9, 16} << V {0, 1, 3, 4} << 1.0 << false << 7 << -1 << -1 << QString() << none << none
        << V {0, 1, 3, 4} << V {1, 3, 5, 7} << overTime << perSecond << QVector<int> {} << QString();
    // Leaving out the gap gives the same pairs as the row above, so the neighbours of sample 1 are
    // samples 0 and 3.
    QTest::newRow("a missing sample is skipped")
        << V {0, 1, Gap, 9, 16} << none << 1.0 << false << 7 << -1 << -1 << QString() << none << none << V {0, 1, 3, 4}
        << V {1, 3, 5, 7} << overTime << perSecond << QVector<int> {} << QString();
    // The range is cut out before the slopes are taken, so its ends are one-sided: sample 1 gives
    // 4 - 1 = 3, not the central (4 - 0) / 2 = 2 that the whole series would give.
    QTest::newRow("the cursor range only")
        << V {0, 1, 4, 9, 16} << none << 1.0 << false << 7 << 3 << 1 << QString() << none << none << V {1, 2, 3}
        << V {3, 4, 5} << overTime << perSecond << QVector<int> {} << QString();
    QTest::newRow("two samples: one-sided at both ends (differs: too few before)")
        << V {1, 3} << none << 1.0 << false << 7 << -1 << -1 << QString() << none << none << V {0, 1} << V {2, 2}
        << overTime << perSecond << QVector<int> {} << QString();
    // The values of y play no part here; time itself is differentiated, so each slope is 1 at any
    // interval.
    QTest::newRow("of time: 1 everywhere")
        << V {5, 3, 8} << none << 0.5 << true << 7 << -1 << -1 << QString() << none << none << V {0, 1, 2}
        << V {1, 1, 1} << overTime << perSecond << QVector<int> {} << QString();
    QTest::newRow("one sample") << V {5} << none << 1.0 << false << 7 << -1 << -1 << QString() << none << none << none
                                << none << QString() << QString() << QVector<int> {} << tooFew;
    // Three samples are present, but at an interval of 0 they have no time between them. The
    // expected outcome is the same message as for a single sample, and no series.
    QTest::newRow("no interval: no slope over time")
        << V {0, 1, 4} << none << 0.0 << false << 0 << -1 << -1 << QString() << none << none << none << none
        << QString() << QString() << QVector<int> {} << tooFew;

    // Mid-points: where the slope stops rising, for hand-sampled series.
    QTest::newRow("manual sampling marks mid-points")
        << V {0, 1, 4, 6, 7} << none << 1.0 << false << 0 << -1 << -1 << QString() << none << none << V {0, 1, 2, 3, 4}
        << V {1, 2, 2.5, 1.5, 1} << overTime << perSecond << QVector<int> {2} << QString();
    QTest::newRow("timed sampling marks none")
        << V {0, 1, 4, 6, 7} << none << 1.0 << false << 7 << -1 << -1 << QString() << none << none << V {0, 1, 2, 3, 4}
        << V {1, 2, 2.5, 1.5, 1} << overTime << perSecond << QVector<int> {} << QString();

    // Against an X-axis series: dy/dx over pairs of equal sample number.
    QTest::newRow("against an X series: U1/Ux (differs: 4 in m/s before)")
        << V {0, 2, 4, 6} << none << 0.5 << false << 7 << -1 << -1 << QString() << V {0, 1, 2, 3} << none
        << V {0, 1, 2, 3} << V {2, 2, 2, 2} << overAxis << QStringLiteral("m/V") << QVector<int> {} << QString();
    // Sample 0 would need (1 - 0) / (1 - 1), so it is dropped and the result starts at sample 1
    // with (2 - 0) / (2 - 1) = 2. Sample 0 still serves as a neighbour there.
    QTest::newRow("against an X series: a repeated X value gives no sample")
        << V {0, 1, 2, 3} << none << 1.0 << false << 7 << -1 << -1 << QString() << V {1, 1, 2, 3} << none << V {1, 2, 3}
        << V {2, 1, 1} << overAxis << QStringLiteral("m/V") << QVector<int> {} << QString();
    // Only numbers present in both series form pairs, here 0, 1 and 3. Sample 1 then gives (3 - 0)
    // / (3 - 0) = 1, with the source's value at 2 unused.
    QTest::newRow("against an X series lacking sample 2")
        << V {0, 1, 2, 3} << none << 1.0 << false << 7 << -1 << -1 << QString() << V {0, 1, 3} << V {0, 1, 3}
        << V {0, 1, 3} << V {1, 1, 1} << overAxis << QStringLiteral("m/V") << QVector<int> {} << QString();
    QTest::newRow("against an X series with a missing sample")
        << V {0, 1, 2, 3} << none << 1.0 << false << 7 << -1 << -1 << QString() << V {0, Gap, 2, 3} << none
        << V {0, 2, 3} << V {1, 1, 1} << overAxis << QStringLiteral("m/V") << QVector<int> {} << QString();
    // Against an axis the marks are expected even with rate code 7, which gives none over time.
    QTest::newRow("against an X series: mid-points marked")
        << V {0, 1, 4, 6, 7} << none << 1.0 << false << 7 << -1 << -1 << QString() << V {0, 1, 2, 3, 4} << none
        << V {0, 1, 2, 3, 4} << V {1, 2, 2.5, 1.5, 1} << overAxis << QStringLiteral("m/V") << QVector<int> {2}
        << QString();
}

void DerivativeAndIntegralTest::derivative()
{
    QFETCH(QVector<double>, y);
    QFETCH(QVector<double>, x);
    QFETCH(double, interval);
    QFETCH(bool, ofTime);
    QFETCH(int, rateCode);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, name);
    QFETCH(QVector<double>, axisY);
    QFETCH(QVector<double>, axisX);
    QFETCH(QVector<double>, expectedX);
    QFETCH(QVector<double>, expectedY);
    QFETCH(QVector<int>, midPoints);
    QFETCH(QString, message);

    AnalysisFixture f;
    CDataBranch* source = f.AddSeries(y, interval, x);
    source->SetRateCode(rateCode);
    const CDataBranch* axis = AddAxis(f, axisY, axisX);
    // The key of -1 selects time as the abscissa. The name goes in as the row has it, and an empty
    // one yields the built name, such as d(Position) / dt.
    const CDataBranch* result = f.functions.QuickFunctions(FunctionIdDerivative, source->Key(), ofTime, start, end, -1,
        false, axis ? axis->Key() : -1, 0, 0, 0, name, "", 2);

    // A refused calculation must give both signs: no result, and exactly one prompt with this
    // text. The return keeps the checks below from using a null result.
    if (!message.isEmpty()) {
        QVERIFY(!result);
        QCOMPARE(f.prompts.texts(), QStringList {message});
        return;
    }
    QVERIFY(result);
    COMPARE_SAMPLES(result, expectedX, expectedY, 1e-14);
    // QTEST reads the expected value from the named column itself, which is why expectedName and
    // expectedUnit are not fetched above.
    QTEST(result->Name(), "expectedName");
    QTEST(result->Unit(), "expectedUnit");
    QCOMPARE(result->PeakIndexes(), midPoints);
    // The link back to the source is set only together with marks; without any, the key must be
    // -1.
    QCOMPARE(result->PeakSourceKey(), midPoints.isEmpty() ? -1 : source->Key());
}

void DerivativeAndIntegralTest::integral_data()
{
    QTest::addColumn<QVector<double>>("y");
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<double>("interval");
    QTest::addColumn<bool>("ofTime");
    QTest::addColumn<double>("A");
    QTest::addColumn<double>("B");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QVector<double>>("axisY");
    QTest::addColumn<QVector<double>>("expectedX");
    QTest::addColumn<QVector<double>>("expectedY");
    QTest::addColumn<QString>("expectedUnit");
    QTest::addColumn<QString>("message");

    using V = QVector<double>;
    const V none;
    const QString overTime = QStringLiteral("m*s");
    const QString overAxis = QStringLiteral("m*V");

    // Over time, by trapezoids.
    QTest::newRow("constant") << V {1, 1, 1, 1} << none << 0.5 << false << 0.0 << 1.0 << -1 << -1 << none
                              << V {0, 1, 2, 3} << V {0, 0.5, 1.0, 1.5} << overTime << QString();
    // A is the value at the first sample and so shifts the whole curve: 10, then 10 + 0.5, and so
    // on.
    QTest::newRow("start value A") << V {1, 1, 1, 1} << none << 0.5 << false << 10.0 << 1.0 << -1 << -1 << none
                                   << V {0, 1, 2, 3} << V {10, 10.5, 11, 11.5} << overTime << QString();
    // Each step adds the mean of two neighbours times their distance: 0.5, then 1.5, then 2.5,
    // which sum to 0.5, 2 and 4.5.
    QTest::newRow("ramp: trapezoids (differs: 0, 1, 3, 6 before)")
        << V {0, 1, 2, 3} << none << 1.0 << false << 0.0 << 1.0 << -1 << -1 << none << V {0, 1, 2, 3}
        << V {0, 0.5, 2, 4.5} << overTime << QString();
    QTest::newRow("factor B") << V {0, 1, 2, 3} << none << 1.0 << false << 0.0 << 2.0 << -1 << -1 << none
                              << V {0, 1, 2, 3} << V {0, 1, 4, 9} << overTime << QString();
    // One trapezoid spans the gap, from sample 1 to sample 3: (1 + 3) / 2 * 2 = 4, added to 0.5
    // gives 4.5.
    QTest::newRow("a missing sample is bridged (differs: -9999999 added before)")
        << V {0, 1, Gap, 3} << none << 1.0 << false << 0.0 << 1.0 << -1 << -1 << none << V {0, 1, 3} << V {0, 0.5, 4.5}
        << overTime << QString();
    QTest::newRow("uneven sample numbers") << V {1, 1, 1} << V {0, 1, 3} << 1.0 << false << 0.0 << 1.0 << -1 << -1
                                           << none << V {0, 1, 3} << V {0, 1, 3} << overTime << QString();
    // Time replaces y as the integrand, so the sevens are ignored and the result is t * t / 2: 0,
    // 0.5, 2.
    QTest::newRow("of time") << V {7, 7, 7} << none << 1.0 << true << 0.0 << 1.0 << -1 << -1 << none << V {0, 1, 2}
                             << V {0, 0.5, 2} << overTime << QString();
    // The sum starts afresh at the first sample of the range: 0 at sample 1, then (1 + 2) / 2 =
    // 1.5 at sample 2.
    QTest::newRow("the cursor range only") << V {0, 1, 2, 3} << none << 1.0 << false << 0.0 << 1.0 << 2 << 1 << none
                                           << V {1, 2} << V {0, 1.5} << overTime << QString();
    QTest::newRow("one sample") << V {4} << none << 1.0 << false << 0.0 << 1.0 << -1 << -1 << none << none << none
                                << QString() << QStringLiteral("Too few samples.");

    // Over an X-axis series: y dx along the samples' order.
    QTest::newRow("over an X series") << V {2, 2, 2} << none << 0.5 << false << 0.0 << 1.0 << -1 << -1 << V {0, 1, 3}
                                      << V {0, 1, 2} << V {0, 2, 6} << overAxis << QString();
    // Area is signed by the direction of travel. Going from 0 to 2 adds (1 + 3) / 2 * 2 = 4; going
    // back from 2 to 1 adds (3 + 2) / 2 * -1 = -2.5, leaving 1.5. Sorting the pairs by X would
    // lose this.
    QTest::newRow("over an X series that turns back (differs: 0, 5, 2 before)")
        << V {1, 3, 2} << none << 1.0 << false << 0.0 << 1.0 << -1 << -1 << V {0, 2, 1} << V {0, 1, 2} << V {0, 4, 1.5}
        << overAxis << QString();
    QTest::newRow("over an X series with a missing sample")
        << V {2, 2, 2} << none << 1.0 << false << 0.0 << 1.0 << -1 << -1 << V {0, Gap, 3} << V {0, 2} << V {0, 6}
        << overAxis << QString();
    // The range picks sample numbers 2 to 4, and the start value 1 applies at sample 2, the first
    // in the range.
    QTest::newRow("over an X series, the first series' cursor range")
        << V {1, 1, 1, 1, 1} << none << 1.0 << false << 1.0 << 1.0 << 2 << 4 << V {0, 1, 2, 3, 4} << V {2, 3, 4}
        << V {1, 2, 3} << overAxis << QString();
}

void DerivativeAndIntegralTest::integral()
{
    QFETCH(QVector<double>, y);
    QFETCH(QVector<double>, x);
    QFETCH(double, interval);
    QFETCH(bool, ofTime);
    QFETCH(double, A);
    QFETCH(double, B);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QVector<double>, axisY);
    QFETCH(QVector<double>, expectedX);
    QFETCH(QVector<double>, expectedY);
    QFETCH(QString, message);

    AnalysisFixture f;
    CDataBranch* source = f.AddSeries(y, interval, x);
    const CDataBranch* axis = AddAxis(f, axisY, {});
    const CDataBranch* result = f.functions.QuickFunctions(FunctionIdIntegral, source->Key(), ofTime, start, end, -1,
        false, axis ? axis->Key() : -1, A, B, 0, QString(), "", 2);

    if (!message.isEmpty()) {
        QVERIFY(!result);
        QCOMPARE(f.prompts.texts(), QStringList {message});
        return;
    }
    QVERIFY(result);
    COMPARE_SAMPLES(result, expectedX, expectedY, 1e-15);
    QCOMPARE(result->Name(), QStringLiteral("Integral(Position)"));
    QTEST(result->Unit(), "expectedUnit");
    // The new series must be listed as a child of the integrated source, also when an axis series
    // took part.
    QCOMPARE(source->ChildKeys().GetRange(0), QVector<int> {result->Key()});
}

void DerivativeAndIntegralTest::slopeAtASample_data()
{
    QTest::addColumn<QVector<double>>("a");
    QTest::addColumn<QVector<double>>("s");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("defined");
    QTest::addColumn<double>("expected");

    using V = QVector<double>;
    // Sample numbers 9, 10, 11 at 0.5 s: times 4.5, 5, 5.5.
    QTest::newRow("inside: central difference") << V {4.5, 5, 5.5} << V {2, 5, 6} << 1 << true << 4.0;
    QTest::newRow("first sample: forward difference") << V {4.5, 5, 5.5} << V {2, 5, 6} << 0 << true << 6.0;
    QTest::newRow("last sample: backward difference") << V {4.5, 5, 5.5} << V {2, 5, 6} << 2 << true << 2.0;
    QTest::newRow("one sample: none") << V {1} << V {1} << 0 << false << 0.0;
    // The neighbours of the middle sample both lie at 1, so the central divisor is 0 although each
    // single step is not.
    QTest::newRow("no change of abscissa: none") << V {1, 2, 1} << V {0, 5, 9} << 1 << false << 0.0;
    QTest::newRow("outside the samples: none") << V {1, 2} << V {1, 2} << 2 << false << 0.0;
}

void DerivativeAndIntegralTest::slopeAtASample()
{
    QFETCH(QVector<double>, a);
    QFETCH(QVector<double>, s);
    QFETCH(int, index);
    // The start value matters: rows without a slope expect 0.0 here, so the kernel must not leave
    // some other number behind when it returns false.
    double slope = 0.0;
    QTEST(SeriesSlope(a.constData(), s.constData(), a.size(), index, &slope), "defined");
    QTEST(slope, "expected");
}

void DerivativeAndIntegralTest::areaBetweenCursorsIsTheIntegralsRule()
{
    // Cursors on samples 5 and 2 of 1, 1, 1, 2, 2, 2 at 0.5 s. The original
    // read-out summed right-hand rectangles (3); the trapezoids give 2.75, the
    // last value of the integral over the same range.
    AnalysisFixture f;
    CDataBranch* source = f.AddSeries({1, 1, 1, 2, 2, 2}, 0.5);
    long start = 5;
    long end = 2;
    // Puts the reversed cursors in order in place, giving 2 and 5. Without it the count below, end
    // - start + 1, would be -2 instead of 4.
    CFunctions::ValidateStartEndIndexes(start, end, source->GetSampleCount());
    QVector<double> x;
    QVector<double> y;
    source->CopySamples(int(start), int(end - start + 1), &x, &y);
    QVector<double> times;
    CFunctions::CreateTimeArray(source, x, times);
    // Samples 2 to 5 are 1, 2, 2, 2, so the three strips are 0.75 + 1 + 1 = 2.75.
    QCOMPARE(TrapezoidArea(times.constData(), y.constData(), y.size()), 2.75);

    // The cursors go in unordered, as 5 and 2, so the function's own ordering is checked too. A of
    // 0 and B of 1 keep the last value equal to the bare area.
    const CDataBranch* integral = f.functions.QuickFunctions(
        FunctionIdIntegral, source->Key(), false, 5, 2, -1, false, -1, 0, 1, 0, QString(), "", 2);
    QVERIFY(integral);
    QCOMPARE(AnalysisFixture::Ys(integral).last(), 2.75);
}

void DerivativeAndIntegralTest::midPointsFollowTheirDefinitionPieceByPiece_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("piece"); // values fed at a time
    QTest::newRow("one value") << 1 << 1;
    QTest::newRow("63 values whole") << 63 << 63;
    QTest::newRow("65 values whole") << 65 << 65;
    QTest::newRow("a thousand, one at a time") << 1000 << 1;
    // 100000 is not a multiple of 7, so the last piece holds only 5 values; the pieces of 64 and
    // 511 end in a short one as well.
    QTest::newRow("a hundred thousand, 7 at a time") << 100000 << 7;
    QTest::newRow("a hundred thousand, 64 at a time") << 100000 << 64;
    QTest::newRow("a hundred thousand, 511 at a time") << 100000 << 511;
    QTest::newRow("a hundred thousand whole") << 100000 << 100000;
}

// A noisy slope with flat stretches and values that are not numbers: a turn
// is marked at the sample before a fall that follows a rise, wherever the
// pieces it arrives in end.
void DerivativeAndIntegralTest::midPointsFollowTheirDefinitionPieceByPiece()
{
    QFETCH(int, count);
    QFETCH(int, piece);
    // The fixed seed gives the same values on each run, so a failing row can be repeated.
    QRandomGenerator random(11);
    QVector<double> y(count);
    for (int i = 0; i < count; ++i)
        y[i] = i % 97 == 5 ? qQNaN() : double(random.bounded(4)); // four levels: many equal neighbours
    QVector<int> expected;
    bool rising = false;
    for (int i = 1; i < count; ++i) {
        // Equal neighbours count as rising, so 1, 2, 2, 1 is marked at the second 2. A comparison
        // with NaN is false, so the steps into and out of a NaN both count as falls: the value
        // before it may be marked, the NaN itself cannot be.
        const bool up = y.at(i) >= y.at(i - 1);
        if (rising && !up)
            expected.append(i - 1);
        rising = up;
    }
    AnalysisMath::MidPointScan scan;
    // An empty piece must leave the scan's state as it was, even before the first value has come.
    scan.Feed(y.constData(), 0); // nothing yet
    for (int done = 0; done < count; done += piece)
        scan.Feed(y.constData() + done, qMin(piece, count - done));
    // The marks count from the start of the whole series, not of a piece. The scan must therefore
    // carry its position, the last value and the rising state from one call to the next.
    QCOMPARE(scan.Marks(), expected);
    QCOMPARE(AnalysisMath::MidPoints(y.constData(), count), expected);
}

// Supplies a main() that needs no GUI. The .moc include below it is required because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(DerivativeAndIntegralTest)
#include "tst_derivative_and_integral.moc"
