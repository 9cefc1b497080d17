// Functions computed again and again on one library: each result equals the
// sample-by-sample definition whatever ran before it, on series long enough
// to fill whole storage chunks, so neither the library's kept buffers nor the
// storage of deleted results carries values from one result into the next.
#include "AnalysisFixture.h"
#include "analysis/FourierTransform.h"
#include "core/FunctionValues.h"

#include <QMap>
#include <QTest>
#include <cmath>
#include <tuple>

namespace {

// Past the first full storage chunks of a series (262,128 values are held in
// the growing ones), so a result spans chunks that a deleted one gave back.
constexpr int Long = 700000;

QVector<double> Wave(int n, double offset, double period)
{
    // Rows ask for the same few waves again and again: each is computed once
    // and handed out shared (a row that changes its copy detaches it).
    static QMap<std::tuple<int, double, double>, QVector<double>> made;
    QVector<double>& y = made[std::make_tuple(n, offset, period)];
    if (y.size() != n) {
        y.resize(n);
        for (int i = 0; i < n; ++i)
            y[i] = offset + std::sin(2.0 * M_PI * i / period);
    }
    return y;
}

// The element-wise function over y[first ... last] sample by sample, with
// missing samples dropped: the expected X and Y.
void Expected(short id, const QVector<double>& y, int first, int last, double A, double B, double C, QVector<double>* x,
    QVector<double>* values)
{
    x->clear();
    values->clear();
    x->reserve(last - first + 1);
    values->reserve(last - first + 1);
    double reference = 0.0;
    bool seen = false;
    for (int i = first; i <= last; ++i) {
        if (y.at(i) == NoSampleValue)
            continue;
        if (!seen)
            reference = y.at(i);
        seen = true;
        double value = 0.0;
        if (ElementwiseValue(id, y.at(i), A, B, C, reference, &value)) {
            x->append(i);
            values->append(value);
        }
    }
}

} // namespace

class FunctionsRepeatedTest : public QObject
{
    Q_OBJECT

private slots:
    void elementwiseResultsFollowTheirDefinition_data();
    void elementwiseResultsFollowTheirDefinition();
    void aShortRangeAfterALongOneHoldsOnlyItsOwnSamples();
    void aMissingSampleFarIntoTheRangeIsLeftOut_data();
    void aMissingSampleFarIntoTheRangeIsLeftOut();
    void slopesOverARepeatedAbscissaAreLeftOut();
    void aRejectedArgumentAtAPieceEndInsideFails();
    void averagesOfLongSeriesEqualTheirWindowsMeans_data();
    void averagesOfLongSeriesEqualTheirWindowsMeans();
    void spectraOfAlternatingLengthsStayTheirOwn();
};

void FunctionsRepeatedTest::elementwiseResultsFollowTheirDefinition_data()
{
    QTest::addColumn<short>("id");
    QTest::addColumn<double>("A");
    QTest::addColumn<double>("B");
    QTest::addColumn<double>("C");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("absolute") << short(FunctionIdAbsolute) << 2.0 << -1.0 << 0.0 << 0 << Long - 1;
    QTest::newRow("arccosine") << short(FunctionIdArcCos) << 1.0 << 0.003 << 0.0 << 0 << Long - 1;
    QTest::newRow("cosine") << short(FunctionIdCos) << 2.0 << 3.0 << 0.5 << 5 << Long - 7;
    QTest::newRow("delta Y from a later sample") << short(FunctionIdDeltaY) << 0.0 << 0.0 << 0.0 << 1000 << Long - 1;
    QTest::newRow("exp") << short(FunctionIdExp) << 1.5 << 0.5 << 1.0 << 0 << Long - 1;
    QTest::newRow("linear") << short(FunctionIdLinear) << 2.0 << 1.0 << 0.0 << 0 << Long - 1;
    QTest::newRow("ln, its leading rejected arguments left out")
        << short(FunctionIdLn) << 1.0 << 1.0 << 0.0 << 0 << Long - 1;
    QTest::newRow("reciprocal") << short(FunctionIdReciprocal) << 1.0 << 200.0 << 0.0 << 0 << Long - 1;
    QTest::newRow("square root") << short(FunctionIdSquareRoot) << 1.0 << 1.0 << 0.0 << 0 << Long - 1;
    QTest::newRow("tan") << short(FunctionIdTan) << 1.0 << 0.5 << 0.0 << 0 << Long - 1;
}

void FunctionsRepeatedTest::elementwiseResultsFollowTheirDefinition()
{
    QFETCH(short, id);
    QFETCH(double, A);
    QFETCH(double, B);
    QFETCH(double, C);
    QFETCH(int, first);
    QFETCH(int, last);
    AnalysisFixture f;
    // Negative at the start only (ln rejects a leading stretch), a missing sample inside.
    QVector<double> y = Wave(Long, 1.5, 5000.0);
    for (int i = 0; i < 100; ++i)
        y[i] = -1.0 - i;
    y[Long / 2] = Gap;
    CDataBranch* source = f.AddSeries(y);
    QVector<double> x;
    QVector<double> values;
    Expected(id, y, first, last, A, B, C, &x, &values);
    // A result of another function made and deleted first, so its buffers and storage are reused.
    CDataBranch* before = f.functions.QuickFunctions(
        FunctionIdSquare, source->Key(), false, -1, -1, -1, false, -1, 7.0, 1.0, 0.0, QStringLiteral("S"), {}, 2);
    QVERIFY(before);
    f.store.DeleteDataBranch(before->Key());
    for (int round = 0; round < 2; ++round) {
        CDataBranch* result = f.functions.QuickFunctions(
            id, source->Key(), false, first, last, -1, false, -1, A, B, C, QStringLiteral("R"), {}, 2);
        QVERIFY(result);
        COMPARE_SAMPLES(result, x, values, 0.0);
        f.store.DeleteDataBranch(result->Key());
    }
    QVERIFY(f.prompts.messages.isEmpty());
}

void FunctionsRepeatedTest::aShortRangeAfterALongOneHoldsOnlyItsOwnSamples()
{
    AnalysisFixture f;
    const QVector<double> y = Wave(Long, 0.0, 1000.0);
    CDataBranch* source = f.AddSeries(y, 0.5);
    CDataBranch* axis = f.AddSeries(Wave(Long, 3.0, 777.0), 0.5);
    QVERIFY(f.functions.QuickFunctions(
        FunctionIdDerivative, source->Key(), false, -1, -1, -1, false, axis->Key(), 0, 0, 0, {}, {}, 2));
    QVERIFY(f.functions.QuickFunctions(
        FunctionIdIntegral, source->Key(), false, -1, -1, -1, false, -1, 0, 1, 0, {}, {}, 2));
    QVERIFY(f.functions.QuickFunctions(
        FunctionIdAdd, source->Key(), false, -1, -1, axis->Key(), false, -1, 1, 1, 0, QStringLiteral("S"), {}, 2));

    // Samples 10 ... 13 now: every result holds four samples, computed from them alone.
    CDataBranch* slope = f.functions.QuickFunctions(
        FunctionIdDerivative, source->Key(), false, 10, 13, -1, false, -1, 0, 0, 0, {}, {}, 2);
    QVERIFY(slope);
    const QVector<double> x {10, 11, 12, 13};
    QVector<double> expected;
    for (int i : {10, 11, 12, 13}) {
        const int before = qMax(i - 1, 10);
        const int after = qMin(i + 1, 13);
        expected.append((y.at(after) - y.at(before)) / ((after - before) * 0.5));
    }
    COMPARE_SAMPLES(slope, x, expected, 1e-12);

    CDataBranch* area = f.functions.QuickFunctions(
        FunctionIdIntegral, source->Key(), false, 10, 13, -1, false, -1, 1, 2, 0, {}, {}, 2);
    QVERIFY(area);
    expected = {1.0};
    double sum = 0.0;
    for (int i = 11; i <= 13; ++i) {
        sum += 0.5 * (y.at(i - 1) + y.at(i)) * 0.5;
        expected.append(1.0 + 2.0 * sum);
    }
    COMPARE_SAMPLES(area, x, expected, 1e-12);
    QVERIFY(f.prompts.messages.isEmpty());
}

// A function reads its range where it is stored until it meets a missing
// sample, which may be far in, after much of the result is computed; the
// result must still be the one of the samples that are there.
void FunctionsRepeatedTest::aMissingSampleFarIntoTheRangeIsLeftOut_data()
{
    QTest::addColumn<short>("id");
    QTest::addColumn<bool>("withAxis"); // derivative against an X-axis series
    QTest::addColumn<bool>("withSecond"); // two-series function
    QTest::addColumn<int>("gapInSource");
    QTest::addColumn<int>("gapInOther");
    const int late = Long * 3 / 4 + 11;
    // The storage chunk of 131,072 values starts at sample 131,056, and the
    // slopes are computed a block of 512 samples at a time from there: the
    // first two samples of a block are taken one by one, the rest in pairs.
    const int blockStart = 131056 + 3 * 512;
    QTest::newRow("derivative over time") << short(FunctionIdDerivative) << false << false << late << -1;
    QTest::newRow("derivative, the last sample missing")
        << short(FunctionIdDerivative) << false << false << Long - 1 << -1;
    QTest::newRow("derivative, the first sample of a block missing")
        << short(FunctionIdDerivative) << false << false << blockStart << -1;
    QTest::newRow("derivative, the second sample of a block missing")
        << short(FunctionIdDerivative) << false << false << blockStart + 1 << -1;
    QTest::newRow("derivative against an X-axis series lacking a value")
        << short(FunctionIdDerivative) << true << false << -1 << late;
    QTest::newRow("derivative against an X-axis series, the series lacking a value")
        << short(FunctionIdDerivative) << true << false << blockStart + 1 << -1;
    QTest::newRow("derivative against an X-axis series lacking the first value of a block")
        << short(FunctionIdDerivative) << true << false << -1 << blockStart;
    QTest::newRow("integral over time") << short(FunctionIdIntegral) << false << false << late << -1;
    QTest::newRow("sum, the second series lacking a value") << short(FunctionIdAdd) << false << true << -1 << late;
    QTest::newRow("sum, the first series lacking a value") << short(FunctionIdAdd) << false << true << late << -1;
}

void FunctionsRepeatedTest::aMissingSampleFarIntoTheRangeIsLeftOut()
{
    QFETCH(short, id);
    QFETCH(bool, withAxis);
    QFETCH(bool, withSecond);
    QFETCH(int, gapInSource);
    QFETCH(int, gapInOther);
    AnalysisFixture f;
    const double dt = 0.5;
    QVector<double> y = Wave(Long, 0.0, 1000.0);
    QVector<double> other = Wave(Long, 3.0, 777.0);
    if (gapInSource >= 0)
        y[gapInSource] = Gap;
    if (gapInOther >= 0)
        other[gapInOther] = Gap;
    CDataBranch* source = f.AddSeries(y, dt);
    CDataBranch* second = f.AddSeries(other, dt);

    // The samples that take part, in order: their numbers, abscissas and values.
    QVector<double> numbers;
    QVector<double> a;
    QVector<double> s;
    numbers.reserve(Long);
    a.reserve(Long);
    s.reserve(Long);
    for (int i = 0; i < Long; ++i) {
        if (y.at(i) == Gap || ((withAxis || withSecond) && other.at(i) == Gap))
            continue;
        numbers.append(i);
        a.append(withAxis ? other.at(i) : i * dt);
        s.append(y.at(i));
    }
    const int n = numbers.size();
    QVector<double> expected(n);
    for (int k = 0; k < n; ++k) {
        if (id == FunctionIdDerivative) {
            const int before = qMax(k - 1, 0);
            const int after = qMin(k + 1, n - 1);
            expected[k] = (s.at(after) - s.at(before)) / (a.at(after) - a.at(before));
        } else if (id == FunctionIdIntegral) {
            expected[k] = k == 0 ? 0.0 : expected.at(k - 1) + 0.5 * (s.at(k - 1) + s.at(k)) * (a.at(k) - a.at(k - 1));
        } else {
            expected[k] = s.at(k) + other.at(int(numbers.at(k)));
        }
    }
    CDataBranch* result = f.functions.QuickFunctions(id, source->Key(), false, -1, -1,
        withSecond ? second->Key() : -1, false, withAxis ? second->Key() : -1, id == FunctionIdIntegral ? 0.0 : 1.0,
        1.0, 0.0, QStringLiteral("R"), {}, 2);
    QVERIFY(result);
    // The running area is summed in another order than here: 1e-9 of its
    // size; differences and sums of two values agree to rounding.
    COMPARE_SAMPLES(result, numbers, expected, id == FunctionIdIntegral ? 1e-9 : 1e-12);
    QVERIFY(f.prompts.messages.isEmpty());
}

// Where the X-axis values on both sides of a sample are equal it has no
// slope; the slopes are computed in blocks, so such samples are put at a
// block's edges as well as inside one.
void FunctionsRepeatedTest::slopesOverARepeatedAbscissaAreLeftOut()
{
    AnalysisFixture f;
    const int n = 5000;
    const QVector<double> y = Wave(n, 1.0, 300.0);
    QVector<double> axis(n);
    for (int i = 0; i < n; ++i)
        axis[i] = 0.25 * i;
    for (int i : {2, 511, 513, 514, 700, 1025, n - 1})
        axis[i] = axis[i - 2];
    CDataBranch* source = f.AddSeries(y);
    CDataBranch* xSeries = f.AddSeries(axis);
    QVector<double> x;
    QVector<double> expected;
    for (int k = 0; k < n; ++k) {
        const int before = qMax(k - 1, 0);
        const int after = qMin(k + 1, n - 1);
        const double run = axis.at(after) - axis.at(before);
        if (run == 0.0)
            continue;
        x.append(k);
        expected.append((y.at(after) - y.at(before)) / run);
    }
    QCOMPARE(x.size(), n - 7);
    CDataBranch* result = f.functions.QuickFunctions(FunctionIdDerivative, source->Key(), false, -1, -1, -1, false,
        xSeries->Key(), 0, 0, 0, QStringLiteral("R"), {}, 2);
    QVERIFY(result);
    COMPARE_SAMPLES(result, x, expected, 1e-12);
}

// Pieces are read 512 at a time from each storage chunk's start (the last
// one here starts at 524,272): a square root's argument below zero ends its
// piece, and the arguments after it, in pieces of their own, fail the
// function.
void FunctionsRepeatedTest::aRejectedArgumentAtAPieceEndInsideFails()
{
    AnalysisFixture f;
    QVector<double> y = Wave(Long, 2.0, 300.0);
    y[524272 + 511] = -1.0;
    CDataBranch* source = f.AddSeries(y);
    QVERIFY(!f.functions.QuickFunctions(FunctionIdSquareRoot, source->Key(), false, -1, -1, -1, false, -1, 1, 1, 0,
        QStringLiteral("R"), {}, 2));
    QCOMPARE(f.prompts.texts(), QStringList {QStringLiteral("Out of range.")});
}

void FunctionsRepeatedTest::averagesOfLongSeriesEqualTheirWindowsMeans_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<bool>("gaps"); // samples missing here and there
    QTest::newRow("3, whole series") << 3 << -1 << -1 << true;
    QTest::newRow("40, inside the series") << 40 << 100000 << 450000 << true;
    QTest::newRow("1001, to the end") << 1001 << 500000 << Long - 1 << true;
    QTest::newRow("100001, cursors in reverse") << 100001 << 600000 << 20 << true;
    QTest::newRow("3, whole series, none missing") << 3 << -1 << -1 << false;
    QTest::newRow("40, inside the series, none missing") << 40 << 100000 << 450000 << false;
    QTest::newRow("1001, from the start, none missing") << 1001 << 0 << 300000 << false;
    QTest::newRow("100001, cursors in reverse, none missing") << 100001 << 600000 << 20 << false;
}

// The running sum of the window must equal a direct sum of it (stated
// tolerance: 1e-12 relative, the summation order differs).
void FunctionsRepeatedTest::averagesOfLongSeriesEqualTheirWindowsMeans()
{
    QFETCH(int, width);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(bool, gaps);
    AnalysisFixture f;
    QVector<double> y = Wave(Long, 1e4, 3000.0);
    for (int i = 7; gaps && i < Long; i += 9973)
        y[i] = Gap;
    CDataBranch* source = f.AddSeries(y);
    // A longer average first, so the next one runs on buffers already used.
    CDataBranch* before = f.functions.CalculateArraysAverage(source, 7, -1, -1, QStringLiteral("A"));
    QVERIFY(before);
    f.store.DeleteDataBranch(before->Key());
    CDataBranch* result = f.functions.CalculateArraysAverage(source, width, first, last, QStringLiteral("A"));
    QVERIFY(result);

    long from = first;
    long to = last;
    CFunctions::ValidateStartEndIndexes(from, to, Long);
    const long back = (width - 1) / 2;
    const long ahead = width / 2;
    QVector<double> x;
    QVector<double> means;
    x.reserve(int(qMax(0L, to - from + 1)));
    means.reserve(int(qMax(0L, to - from + 1)));
    for (long p = from; p <= to; ++p) {
        if (y.at(int(p)) == Gap)
            continue;
        // Only the samples where the mean changes are summed directly; the rest follow from them.
        if (p % 997 != 0 && p != from && p != to) {
            x.append(double(p));
            means.append(qQNaN());
            continue;
        }
        double sum = 0.0;
        int n = 0;
        for (long i = qMax(0L, p - back); i <= qMin(long(Long) - 1, p + ahead); ++i) {
            if (y.at(int(i)) != Gap) {
                sum += y.at(int(i));
                ++n;
            }
        }
        x.append(double(p));
        means.append(sum / n);
    }
    const QVector<double> gotX = AnalysisFixture::Xs(result);
    const QVector<double> gotY = AnalysisFixture::Ys(result);
    QCOMPARE(gotX, x);
    QCOMPARE(gotY.size(), means.size());
    for (int k = 0; k < means.size(); ++k) {
        if (std::isnan(means.at(k)))
            continue;
        QVERIFY2(std::fabs(gotY.at(k) - means.at(k)) <= 1e-12 * std::fabs(means.at(k)),
            qPrintable(QStringLiteral("at %1: %2 against %3")
                           .arg(x.at(k))
                           .arg(gotY.at(k), 0, 'g', 17)
                           .arg(means.at(k), 0, 'g', 17)));
    }
}

void FunctionsRepeatedTest::spectraOfAlternatingLengthsStayTheirOwn()
{
    // A sine of amplitude 2 at bin 5 and one of amplitude 3 at bin 7, each
    // the only line of its spectrum.
    auto sine = [](int n, int bin, double amplitude) {
        QVector<double> y(n);
        for (int i = 0; i < n; ++i)
            y[i] = amplitude * std::sin(2.0 * M_PI * bin * i / n);
        return y;
    };
    const QVector<double> a = sine(4096, 5, 2.0);
    const QVector<double> b = sine(1001, 7, 3.0);
    for (int round = 0; round < 3; ++round) {
        for (const auto& [y, bin, amplitude] : {std::make_tuple(a, 5, 2.0), std::make_tuple(b, 7, 3.0)}) {
            QVector<double> spectrum((y.size() - 1) / 2 + 1, -1.0);
            QVERIFY(AnalysisMath::AmplitudeSpectrum(y.constData(), y.size(), spectrum.data()));
            for (int k = 0; k < spectrum.size(); ++k)
                QVERIFY2(std::fabs(spectrum.at(k) - (k == bin ? amplitude : 0.0)) < 1e-9,
                    qPrintable(QStringLiteral("length %1, bin %2: %3").arg(y.size()).arg(k).arg(spectrum.at(k))));
            QCOMPARE(AnalysisMath::AmplitudeSpectrum(y.constData(), y.size()), spectrum);
        }
    }
}

QTEST_GUILESS_MAIN(FunctionsRepeatedTest)
#include "tst_functions_repeated.moc"
