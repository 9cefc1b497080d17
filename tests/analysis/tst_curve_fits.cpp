// The curve fits: linear, polynomial (orders 1 to 6), power and exponential
// models recovered from exact data, also at times of hours after midnight and
// over spans of hours; R² as 1 - SSres / SStot; the fitted curve series with
// its name and equation; fits over an X-axis series; and the fits that refuse
// their data. Rows marked "differs" give the mended result and say what the
// original rule gave.
#include "AnalysisFixture.h"
#include "HubSpy.h"
#include "analysis/CurveFits.h"

#include <QTest>
#include <cmath>
#include <cstring>
#include <numeric>

namespace {

using V = QVector<double>;

enum Family { Linear, Polynomial, Power, Exponential };

// The model's value at t in long double: exact data to double precision.
// Polynomial: sum of c[k] (t - t0)^k; linear: c0 t + c1; power c0 t^c1;
// exponential c0 e^(c1 t).
long double Model(Family family, const V& c, double t0, double t)
{
    const long double u = t;
    switch (family) {
    case Linear:
        return c.at(0) * u + c.at(1);
    case Polynomial: {
        long double value = 0.0L;
        for (int k = c.size() - 1; k >= 0; --k)
            value = value * (u - t0) + c.at(k);
        return value;
    }
    case Power:
        return c.at(0) * std::pow(u, static_cast<long double>(c.at(1)));
    case Exponential:
        return c.at(0) * std::exp(static_cast<long double>(c.at(1)) * u);
    }
    return 0.0L;
}

// The coefficients of sum of c[k] (t - t0)^k in powers of t, by the binomial
// expansion in long double.
V ExpandedAbout(const V& c, double t0)
{
    const int n = c.size();
    QVector<long double> a(n, 0.0L);
    for (int k = 0; k < n; ++k) {
        long double binom = 1.0L;
        for (int j = 0; j <= k; ++j) {
            if (j > 0)
                binom = binom * (k - j + 1) / j;
            a[j] += c.at(k) * binom * std::pow(-static_cast<long double>(t0), k - j);
        }
    }
    V result;
    for (long double v : a)
        result.append(double(v));
    return result;
}

// A fixed pseudo-random noise in -0.5 ... 0.5.
double Noise(int i)
{
    const quint32 h = quint32(i) * 2654435761u;
    return double((h >> 8) & 0xffff) / 65535.0 - 0.5;
}

// Each value within relative of its expected value, or, with overRange, within
// relative of the largest expected value (a curve that crosses zero).
bool Close(const V& actual, const V& expected, double relative, QString* why, bool overRange = false)
{
    double largest = 0.0;
    for (double e : expected)
        largest = qMax(largest, std::fabs(e));
    bool same = actual.size() == expected.size();
    for (int i = 0; same && i < actual.size(); ++i)
        same = std::fabs(actual.at(i) - expected.at(i)) <= relative * (overRange ? largest : std::fabs(expected.at(i)));
    if (!same) {
        QStringList a;
        QStringList e;
        for (double v : actual)
            a << QString::number(v, 'g', 17);
        for (double v : expected)
            e << QString::number(v, 'g', 17);
        *why = QStringLiteral("got [%1], expected [%2]").arg(a.join(", "), e.join(", "));
    }
    return same;
}

// 1 - SSres / SStot in long double, from the observed and fitted values.
double IndependentR2(const V& observed, const V& fitted)
{
    long double mean = 0.0L;
    for (double v : observed)
        mean += v;
    mean /= observed.size();
    long double ssRes = 0.0L;
    long double ssTot = 0.0L;
    for (int i = 0; i < observed.size(); ++i) {
        ssRes += (static_cast<long double>(observed.at(i)) - fitted.at(i))
            * (static_cast<long double>(observed.at(i)) - fitted.at(i));
        ssTot += (observed.at(i) - mean) * (observed.at(i) - mean);
    }
    return double(1.0L - ssRes / ssTot);
}

} // namespace

class CurveFitsTest : public QObject
{
    Q_OBJECT

private slots:
    void knownCoefficientsAreRecoveredFromExactData_data();
    void knownCoefficientsAreRecoveredFromExactData();
    void rSquaredIsOneMinusResidualOverTotalSquares_data();
    void rSquaredIsOneMinusResidualOverTotalSquares();
    void rSquaredNeverGoesBelowZero();
    void fittedCurveSeriesCarriesNameEquationAndSource_data();
    void fittedCurveSeriesCarriesNameEquationAndSource();
    void fitsThatRefuseTheirDataSayWhyAndMakeNothing_data();
    void fitsThatRefuseTheirDataSayWhyAndMakeNothing();
    void quadraticFitHasThreeCoefficients();
    void powerFitOverTimeUsesTheTimeAndSkipsTimeZero();
    void exponentialFitSkipsLeadingAndTrailingZeros();
    void fitOverAnXAxisSeriesTakesTheSamplesBetweenTheCursors();
    void powerFitOverAnXAxisSeriesLeavesGapsAndAcceptsExponentZero();
    void fitOverAnXAxisSeriesTakesOnlyWholePairs_data();
    void fitOverAnXAxisSeriesTakesOnlyWholePairs();
    void aFitReadWhereTheSamplesAreStoredEqualsTheFitOfTheirCopy_data();
    void aFitReadWhereTheSamplesAreStoredEqualsTheFitOfTheirCopy();
    void binomialExpansionRewritesAPolynomialAboutAnotherOrigin();
};

void CurveFitsTest::knownCoefficientsAreRecoveredFromExactData_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<V>("coefficients"); // as Model() reads them
    QTest::addColumn<double>("firstX");
    QTest::addColumn<int>("samples");
    QTest::addColumn<double>("interval");

    QTest::newRow("linear, 10 s at 100 Hz") << int(Linear) << V {0.75, -3.5} << 0.0 << 1001 << 0.01;
    QTest::newRow("linear from 10:00 over 3 hours (differs: was uncentred)")
        << int(Linear) << V {0.0025, -40.0} << 36000.0 << 10801 << 1.0;
    QTest::newRow("linear from 10:00 over 2 hours at 10 Hz")
        << int(Linear) << V {-1.25e-4, 12.5} << 360000.0 << 72001 << 0.1;
    // Polynomials of (t - t0): every term matters across the span.
    QTest::newRow("order 1, 10 s") << int(Polynomial) << V {2.0, -0.5} << 0.0 << 201 << 0.05;
    QTest::newRow("order 2, 10 s") << int(Polynomial) << V {1.0, 0.5, -0.25} << 0.0 << 201 << 0.05;
    QTest::newRow("order 3, 10 s") << int(Polynomial) << V {1.0, 0.5, -0.25, 0.03} << 0.0 << 201 << 0.05;
    QTest::newRow("order 4, 10 s") << int(Polynomial) << V {-2.0, 1.5, 0.25, -0.1, 0.005} << 0.0 << 201 << 0.05;
    QTest::newRow("order 5, 10 s") << int(Polynomial) << V {1, -1, 0.5, -0.1, 0.01, -3e-4} << 0.0 << 201 << 0.05;
    QTest::newRow("order 6, 10 s") << int(Polynomial) << V {1, 1, 0.5, 0.1, -0.02, 1e-3, -1e-5} << 0.0 << 201 << 0.05;
    QTest::newRow("order 2 from 10:00 over 2 hours (differs: single precision)")
        << int(Polynomial) << V {20.0, 1e-3, -2e-7} << 36000.0 << 7201 << 1.0;
    QTest::newRow("order 3 from 10:00 over 2 hours")
        << int(Polynomial) << V {20.0, 1e-3, -2e-7, 3e-11} << 36000.0 << 7201 << 1.0;
    QTest::newRow("order 4 from 10:00 over 3 hours")
        << int(Polynomial) << V {5.0, -2e-3, 1e-6, -2e-10, 1.5e-14} << 36000.0 << 1081 << 10.0;
    QTest::newRow("order 5 from 10:00 over 3 hours")
        << int(Polynomial) << V {5.0, -2e-3, 1e-6, -2e-10, 1.5e-14, -1e-18} << 36000.0 << 1081 << 10.0;
    QTest::newRow("order 6 from 10:00 over 2 hours")
        << int(Polynomial) << V {1.0, 1e-3, 1e-7, -1e-10, 2e-14, -1e-18, 5e-23} << 36000.0 << 721 << 10.0;
    QTest::newRow("power, 10 s") << int(Power) << V {2.5, 1.5} << 1.0 << 1000 << 0.01;
    QTest::newRow("power from 10:00 over 3 hours") << int(Power) << V {3e-3, 1.5} << 36000.0 << 10801 << 1.0;
    QTest::newRow("power, falling") << int(Power) << V {40.0, -0.5} << 1.0 << 500 << 0.2;
    QTest::newRow("exponential, 10 s") << int(Exponential) << V {3.0, -0.4} << 0.0 << 1001 << 0.01;
    QTest::newRow("exponential from 10:00 over 2 hours")
        << int(Exponential) << V {1000.0, -2e-4} << 36000.0 << 7201 << 1.0;
}

void CurveFitsTest::knownCoefficientsAreRecoveredFromExactData()
{
    QFETCH(int, family);
    QFETCH(V, coefficients);
    QFETCH(double, firstX);
    QFETCH(int, samples);
    QFETCH(double, interval);

    V x;
    V t;
    V y;
    for (int i = 0; i < samples; ++i) {
        x.append(firstX + i);
        t.append(x.last() * interval); // the time as the library computes it
    }
    const double t0 = t.first();
    for (double time : t)
        y.append(double(Model(Family(family), coefficients, t0, time)));

    AnalysisMath::Fit fit;
    V expected = coefficients;
    short id = FunctionIdLinearFit;
    switch (Family(family)) {
    case Linear:
        fit = AnalysisMath::LinearFit(x, t, y);
        break;
    case Polynomial:
        fit = AnalysisMath::PolynomialFit(x, t, y, coefficients.size());
        expected = ExpandedAbout(coefficients, t0);
        id = FunctionIdPolynomialFit;
        break;
    case Power:
        fit = AnalysisMath::PowerFit(x, t, y, true);
        id = FunctionIdPowerFit;
        break;
    case Exponential:
        fit = AnalysisMath::ExponentialFit(x, t, y);
        id = FunctionIdExponentialFit;
        break;
    }
    QCOMPARE(fit.failure, AnalysisMath::Failure::None);
    QString why;
    QVERIFY2(Close(fit.coefficients, expected, 1e-9, &why), qPrintable(why));
    QVERIFY2(Close(fit.y, y, 1e-9, &why, true), qPrintable(why));
    QVERIFY(fit.r2 > 1.0 - 1e-12);

    // The same through the library on a stored series: the curve at the
    // series' sample numbers, the model's values.
    AnalysisFixture f;
    const CDataBranch* source = f.AddSeries(y, interval, x);
    const CDataBranch* curve = f.functions.QuickFunctions(
        id, source->Key(), false, -1, -1, -1, false, -1, 1, 1, 0, "", "", coefficients.size());
    QVERIFY(curve);
    QCOMPARE(AnalysisFixture::Xs(curve), x);
    QVERIFY2(Close(AnalysisFixture::Ys(curve), y, 1e-9, &why, true), qPrintable(why));
    QVERIFY(f.prompts.messages.isEmpty());
}

void CurveFitsTest::rSquaredIsOneMinusResidualOverTotalSquares_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<V>("coefficients");
    QTest::addColumn<double>("noise");

    QTest::newRow("linear") << int(Linear) << V {2.0, 1.0} << 3.0;
    QTest::newRow("cubic") << int(Polynomial) << V {1.0, -2.0, 0.5, 0.05} << 2.0;
    QTest::newRow("power") << int(Power) << V {2.0, 1.2} << 1.0;
    QTest::newRow("exponential (differs: was the squared correlation)") << int(Exponential) << V {5.0, 0.2} << 2.0;
}

void CurveFitsTest::rSquaredIsOneMinusResidualOverTotalSquares()
{
    QFETCH(int, family);
    QFETCH(V, coefficients);
    QFETCH(double, noise);
    V x;
    V t;
    V y;
    for (int i = 1; i <= 60; ++i) {
        x.append(i);
        t.append(1.0 + i * 0.25); // the power law and the exponential stay well above the noise
        y.append(double(Model(Family(family), coefficients, 0.0, t.last())) + noise * Noise(i));
    }
    AnalysisMath::Fit fit;
    switch (Family(family)) {
    case Linear:
        fit = AnalysisMath::LinearFit(x, t, y);
        break;
    case Polynomial:
        fit = AnalysisMath::PolynomialFit(x, t, y, coefficients.size());
        break;
    case Power:
        fit = AnalysisMath::PowerFit(x, t, y, true);
        break;
    case Exponential:
        fit = AnalysisMath::ExponentialFit(x, t, y);
        break;
    }
    QCOMPARE(fit.failure, AnalysisMath::Failure::None);
    const double r2 = IndependentR2(y, fit.y);
    QVERIFY2(r2 > 0.5 && r2 < 1.0, qPrintable(QString::number(r2, 'g', 17))); // noisy, yet a fit
    QVERIFY2(std::fabs(fit.r2 - r2) < 1e-12, qPrintable(QStringLiteral("%1 vs %2").arg(fit.r2).arg(r2)));
    QCOMPARE(
        AnalysisMath::getR2(y, fit.y, 0, y.size() - 1, std::accumulate(y.begin(), y.end(), 0.0) / y.size()), fit.r2);
}

void CurveFitsTest::rSquaredNeverGoesBelowZero()
{
    const V observed {1, 2, 3, 4};
    QCOMPARE(AnalysisMath::getSSres(observed, {1, 2, 3, 5}, 0, 3), 1.0);
    QCOMPARE(AnalysisMath::getSStot(observed, 2.5, 0, 3), 5.0);
    QCOMPARE(AnalysisMath::getR2(observed, {1, 2, 3, 5}, 0, 3, 2.5), 0.8);
    QCOMPARE(AnalysisMath::getR2(observed, {4, 3, 2, 1}, 0, 3, 2.5), 0.0); // worse than the mean
    QCOMPARE(AnalysisMath::getR2({2, 2}, {2, 2}, 0, 1, 2.0), 1.0); // constant, met exactly
    QCOMPARE(AnalysisMath::getR2({2, 2}, {2, 3}, 0, 1, 2.0), 0.0);
    // A sub-range of the observed values against fitted values from 0.
    QCOMPARE(AnalysisMath::getSSres({9, 1, 2, 9}, {1, 3}, 1, 2), 1.0);
    // The correlation coefficient, perfect and opposite.
    QVERIFY(std::fabs(AnalysisMath::calcRsqaured({1, 2, 3}, {0, 2, 4, 6}, 0, 2, 1) - 1.0) < 1e-15);
    QVERIFY(std::fabs(AnalysisMath::calcRsqaured({1, 2, 3}, {3, 2, 1}, 0, 2, 0) + 1.0) < 1e-15);
}

void CurveFitsTest::fittedCurveSeriesCarriesNameEquationAndSource_data()
{
    QTest::addColumn<short>("id");
    QTest::addColumn<int>("count");
    QTest::addColumn<V>("y");
    QTest::addColumn<double>("interval");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("equation");

    QTest::newRow("linear y = 2t + 1") << short(FunctionIdLinearFit) << 2 << V {1, 2, 3, 4, 5} << 0.5
                                       << "Linear(Position)"
                                       << "f(x) = 2X+1 ,  R² = 1";
    QTest::newRow("linear through the origin")
        << short(FunctionIdLinearFit) << 2 << V {0, 0.75, 1.5, 2.25} << 0.5 << "Linear(Position)"
        << "f(x) = 1.5X ,  R² = 1";
    QTest::newRow("linear of a constant") << short(FunctionIdLinearFit) << 2 << V {3, 3, 3} << 1.0 << "Linear(Position)"
                                          << "f(x) = 3 ,  R² = 1";
    QTest::newRow("linear of zeros") << short(FunctionIdLinearFit) << 2 << V {0, 0, 0} << 1.0 << "Linear(Position)"
                                     << "f(x) = 0,  ,  R² = 1";
    QTest::newRow("linear, falling, rounded")
        << short(FunctionIdLinearFit) << 2 << V {10, 6.667, 3.334, 0.001} << 1.0 << "Linear(Position)"
        << "f(x) = -3.33X+10 ,  R² = 1";
    // y = 0.0122 t - 1.28: the slope with three significant digits, not 0.01.
    QTest::newRow("linear, a small slope")
        << short(FunctionIdLinearFit) << 2 << V {-1.28, -1.2678, -1.2556, -1.2434, -1.2312} << 1.0
        << "Linear(Position)"
        << "f(x) = 0.0122X-1.28 ,  R² = 1";
    QTest::newRow("polynomial, a small coefficient")
        << short(FunctionIdPolynomialFit) << 3 << V {1, 0.5025, 0.01, -0.4775, -0.96} << 1.0
        << "Polynomial-Curve(Position)(3)"
        << "f(x) = +0.0025X^2-0.5X+1 ,  R² = 1";
    QTest::newRow("polynomial, 3 coefficients")
        << short(FunctionIdPolynomialFit) << 3 << V {1, -0.5, 0, 2.5, 7} << 1.0 << "Polynomial-Curve(Position)(3)"
        << "f(x) = +1X^2-2.5X+1 ,  R² = 1";
    QTest::newRow("power y = 2 t^3") << short(FunctionIdPowerFit) << 2 << V {0, 2, 16, 54, 128} << 1.0
                                     << "Power-Curve(Position)"
                                     << "f(x) = 2X^(3) ,  R² = 1";
    QTest::newRow("exponential y = 3 e^(t / 2)")
        << short(FunctionIdExponentialFit) << 2
        << V {3, 3 * std::exp(0.5), 3 * std::exp(1.0), 3 * std::exp(1.5), 3 * std::exp(2.0)} << 1.0
        << "Exponential-Curve(Position)"
        << "f(x) = 3e^(0.5X) ,  R² = 1";
    QTest::newRow("exponential of a constant")
        << short(FunctionIdExponentialFit) << 2 << V {4, 4, 4} << 1.0 << "Exponential-Curve(Position)"
        << "f(x) = 4 ,  R² = 1";
}

void CurveFitsTest::fittedCurveSeriesCarriesNameEquationAndSource()
{
    QFETCH(short, id);
    QFETCH(int, count);
    QFETCH(V, y);
    QFETCH(double, interval);
    AnalysisFixture f;
    CDataBranch* source = f.AddSeries(y, interval);
    source->SetUnitPrefix(UnitPrefixMilli);
    source->SetUnit(QStringLiteral("mV"));
    const CDataBranch* curve
        = f.functions.QuickFunctions(id, source->Key(), false, -1, -1, -1, false, -1, 1, 1, 0, "", "", count);
    QVERIFY(curve);
    QTEST(curve->Name(), "name");
    QTEST(curve->Description(), "equation");
    QCOMPARE(curve->Kind(), int(SpecialSensorFittedCurve));
    QCOMPARE(curve->ParentKey(), source->Key());
    QCOMPARE(source->FitKeys().GetRange(0), QVector<int> {curve->Key()});
    QCOMPARE(curve->Unit(), QStringLiteral("mV"));
    QCOMPARE(curve->UnitPrefix(), short(UnitPrefixMilli));
    QCOMPARE(curve->SampleInterval(), interval);
    QVERIFY(f.prompts.messages.isEmpty());
}

void CurveFitsTest::fitsThatRefuseTheirDataSayWhyAndMakeNothing_data()
{
    QTest::addColumn<short>("id");
    QTest::addColumn<int>("count");
    QTest::addColumn<V>("y");
    QTest::addColumn<bool>("overXAxis"); // against an X-axis series of the values axis
    QTest::addColumn<V>("axis");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    const QString none;
    const V noAxis;
    const QString singular
        = QStringLiteral("These samples do not determine the curve: choose a lower order or a wider range.");
    QTest::newRow("linear of one sample")
        << short(FunctionIdLinearFit) << 2 << V {5} << false << noAxis << none << "Too few samples.";
    QTest::newRow("polynomial of one sample")
        << short(FunctionIdPolynomialFit) << 3 << V {5} << false << noAxis << none << "Invalid values";
    QTest::newRow("cubic through three samples (differs: was huge coefficients)")
        << short(FunctionIdPolynomialFit) << 4 << V {1, 4, 2} << false << noAxis << none << singular;
    QTest::newRow("order 6 through four samples")
        << short(FunctionIdPolynomialFit) << 7 << V {1, 4, 2, 7} << false << noAxis << none << singular;
    QTest::newRow("polynomial over an X axis of one value")
        << short(FunctionIdPolynomialFit) << 3 << V {1, 4, 2, 7} << true << V {3, 3, 3, 3} << none << singular;
    QTest::newRow("polynomial over an X axis of two values")
        << short(FunctionIdPolynomialFit) << 3 << V {1, 4, 2, 7} << true << V {3, 5, 3, 5} << none << singular;
    QTest::newRow("power of one sample") << short(FunctionIdPowerFit) << 2 << V {5} << false << noAxis << none
                                         << "Too few samples.";
    QTest::newRow("power of a value not above zero")
        << short(FunctionIdPowerFit) << 2 << V {0, 1, -2, 3} << false << noAxis << "Power Curve"
        << "The data must be greater and not equal to zero";
    QTest::newRow("power over an X axis, a value not above zero")
        << short(FunctionIdPowerFit) << 2 << V {1, 0, 3} << true << V {1, 2, 3} << "Power Curve"
        << "The data must be greater and not equal to zero";
    QTest::newRow("power over an X axis of one value")
        << short(FunctionIdPowerFit) << 2 << V {1, 2, 3} << true << V {2, 2, 2} << none << "Invalid values";
    QTest::newRow("power over an X axis with no positive value")
        << short(FunctionIdPowerFit) << 2 << V {1, 2, 3} << true << V {0, -1, -2} << none << "Invalid values";
    QTest::newRow("exponential of one sample")
        << short(FunctionIdExponentialFit) << 2 << V {5} << false << noAxis << none << "Too few samples.";
    QTest::newRow("exponential with a zero inside")
        << short(FunctionIdExponentialFit) << 2 << V {1, 2, 0, 4} << false << noAxis << none
        << "Exponential curve fit defined between (0 , Inf) ";
    QTest::newRow("exponential with no positive value") << short(FunctionIdExponentialFit) << 2 << V {0, -1, 0} << false
                                                        << noAxis << none << "Values must be greater than 0";
}

void CurveFitsTest::fitsThatRefuseTheirDataSayWhyAndMakeNothing()
{
    QFETCH(short, id);
    QFETCH(int, count);
    QFETCH(V, y);
    QFETCH(bool, overXAxis);
    QFETCH(V, axis);
    AnalysisFixture f;
    CDataBranch* source = f.AddSeries(y);
    const int xKey = overXAxis ? f.AddSeries(axis)->Key() : -1;
    const int before = f.store.GetNumDataBranches();
    QVERIFY(!f.functions.QuickFunctions(id, source->Key(), false, -1, -1, xKey, false, xKey, 1, 1, 0, "", "", count));
    QCOMPARE(f.store.GetNumDataBranches(), before);
    QVERIFY(source->ChildKeys().GetRange(0).isEmpty());
    QCOMPARE(f.prompts.messages.size(), 1);
    QCOMPARE(f.prompts.messages.first().icon, QMessageBox::Critical);
    QTEST(f.prompts.messages.first().title, "title");
    QTEST(f.prompts.messages.first().text, "text");
}

void CurveFitsTest::quadraticFitHasThreeCoefficients()
{
    // Differs: the quadratic fit was a polynomial of two coefficients, a line.
    AnalysisFixture f;
    const CDataBranch* source = f.AddSeries({4, 1, 0, 1, 4});
    const CDataBranch* curve = f.functions.QuickFunctions(
        FunctionIdQuadraticFit, source->Key(), false, -1, -1, -1, false, -1, 1, 1, 0, "", "", 2);
    QVERIFY(curve);
    QCOMPARE(curve->Name(), QStringLiteral("Polynomial-Curve(Position)(3)"));
    COMPARE_SAMPLES(curve, (V {0, 1, 2, 3, 4}), (V {4, 1, 0, 1, 4}), 1e-12);
}

void CurveFitsTest::powerFitOverTimeUsesTheTimeAndSkipsTimeZero()
{
    // y = 2 t^1.5 at 10 Hz. Differs: the law was fitted to the sample number,
    // which gave A = 2 * 0.1^1.5 for these samples.
    V y;
    for (int i = 0; i <= 20; ++i)
        y.append(2.0 * std::pow(i * 0.1, 1.5));
    AnalysisFixture f;
    const CDataBranch* source = f.AddSeries(y, 0.1);
    const CDataBranch* curve = f.functions.QuickFunctions(
        FunctionIdPowerFit, source->Key(), false, -1, -1, -1, false, -1, 1, 1, 0, "", "", 2);
    QVERIFY(curve);
    QCOMPARE(curve->Description(), QStringLiteral("f(x) = 2X^(1.5) ,  R² = 1"));
    // No point at the time 0, where the law has no logarithm.
    COMPARE_SAMPLES(curve, AnalysisFixture::Xs(source).mid(1), y.mid(1), 1e-12);

    // A range of the samples 0 and 1: the law through sample 1 alone, with B = 1.
    const CDataBranch* one
        = f.functions.QuickFunctions(FunctionIdPowerFit, source->Key(), false, 0, 1, -1, false, -1, 1, 1, 0, "", "", 2);
    QVERIFY(one);
    QVERIFY2(one->Description().startsWith(QStringLiteral("f(x) = 0.632X^(1) ,  R² =")), // 2 * 0.1^1.5 / 0.1 = 0.63246
        qPrintable(one->Description()));
}

void CurveFitsTest::exponentialFitSkipsLeadingAndTrailingZeros()
{
    const double a = 2.0;
    const double b = 0.3;
    V y {0, 0};
    for (int i = 2; i < 8; ++i)
        y.append(a * std::exp(b * i));
    y << 0 << -1;
    AnalysisFixture f;
    const CDataBranch* source = f.AddSeries(y);
    const CDataBranch* curve = f.functions.QuickFunctions(
        FunctionIdExponentialFit, source->Key(), false, -1, -1, -1, false, -1, 1, 1, 0, "", "", 2);
    QVERIFY(curve);
    V expected;
    for (int i = 0; i < y.size(); ++i)
        expected.append(a * std::exp(b * i)); // the curve covers the skipped samples too
    COMPARE_SAMPLES(curve, AnalysisFixture::Xs(source), expected, 1e-12);
    // R² over the fitted samples only: a perfect fit.
    QCOMPARE(curve->Description(), QStringLiteral("f(x) = 2e^(0.3X) ,  R² = 1"));
}

void CurveFitsTest::fitOverAnXAxisSeriesTakesTheSamplesBetweenTheCursors()
{
    // The samples 1 to 3 lie on y = 2x + 1; the others do not. The X axis is
    // not in sample order. Differs: the cursors' sample indexes picked
    // positions in the pairs ordered by X-axis value, here the samples 3, 2, 0.
    AnalysisFixture f;
    const CDataBranch* source = f.AddSeries({50, 3, 9, 5, -7});
    const CDataBranch* axis = f.AddSeries({5, 1, 4, 2, 3});
    HubSpy none(&f.hub, &CPradovalSignals::newFunctionData); // the library itself announces nothing
    const CDataBranch* curve = f.functions.QuickFunctions(
        FunctionIdLinearFit, source->Key(), false, 3, 1, axis->Key(), false, axis->Key(), 1, 1, 0, "", "", 2);
    QVERIFY(curve);
    QCOMPARE(curve->Description(), QStringLiteral("f(x) = 2X+1 ,  R² = 1"));
    // One point per fitted sample, in sample order.
    COMPARE_SAMPLES(curve, (V {1, 2, 3}), (V {3, 9, 5}), 1e-12);
    QCOMPARE(none.count(), 0);

    // The X-axis entry point itself fits a range of the pairs it is given.
    const V sampleNumbers {4, 0, 2, 1, 3};
    const V xValues {-1, 0, 1, 2, 3};
    const V yValues {0, 1, 3, 5, 7};
    CDataBranch* source2 = f.AddSeries({1, 5, 3, 7, 0});
    const CDataBranch* range
        = f.functions.FunctionLinearRegression(source2, nullptr, sampleNumbers, xValues, yValues, 1, 4);
    QVERIFY(range);
    COMPARE_SAMPLES(range, (V {0, 1, 2, 3}), (V {1, 5, 3, 7}), 1e-12);
}

void CurveFitsTest::powerFitOverAnXAxisSeriesLeavesGapsAndAcceptsExponentZero()
{
    AnalysisFixture f;
    // y = 3 x^2 where x > 0; the pairs with x <= 0 are gaps of the curve.
    const CDataBranch* source = f.AddSeries({5, 3, 12, 7, 27});
    const CDataBranch* axis = f.AddSeries({-1, 1, 2, 0, 3});
    const CDataBranch* curve = f.functions.QuickFunctions(
        FunctionIdPowerFit, source->Key(), false, -1, -1, axis->Key(), false, axis->Key(), 1, 1, 0, "", "", 2);
    QVERIFY(curve);
    QCOMPARE(curve->Description(), QStringLiteral("f(x) = 3X^(2) ,  R² = 1"));
    COMPARE_SAMPLES(curve, (V {0, 1, 2, 3, 4}), (V {Gap, 3, 12, Gap, 27}), 1e-12);

    // A constant is the power law with B = 0. Differs: it was refused as "Invalid values".
    const CDataBranch* flat = f.AddSeries({4, 4, 4});
    const CDataBranch* flatAxis = f.AddSeries({1, 2, 3});
    const CDataBranch* constant = f.functions.QuickFunctions(
        FunctionIdPowerFit, flat->Key(), false, -1, -1, flatAxis->Key(), false, flatAxis->Key(), 1, 1, 0, "", "", 2);
    QVERIFY(constant);
    QCOMPARE(constant->Description(), QStringLiteral("f(x) = 4 ,  R² = 1"));
    QVERIFY(f.prompts.messages.isEmpty());
}

// A sample is fitted only where both series have a value for its sample
// number: series of one run pair sample by sample, others by equal X.
void CurveFitsTest::fitOverAnXAxisSeriesTakesOnlyWholePairs_data()
{
    QTest::addColumn<short>("id");
    QTest::addColumn<int>("count");
    QTest::addColumn<V>("values");
    QTest::addColumn<V>("axisValues");
    QTest::addColumn<V>("axisX"); // empty: the sample numbers of the values
    QTest::addColumn<V>("curveX");
    QTest::addColumn<V>("curveY");
    // On y = 2x + 1 (or x^2 + 1) wherever both values are there.
    QTest::newRow("linear, a value missing in each series")
        << short(FunctionIdLinearFit) << 2 << V {3, Gap, 7, 100, 11} << V {1, 2, 3, Gap, 5} << V {} << V {0, 2, 4}
        << V {3, 7, 11};
    QTest::newRow("linear, the X axis lacking sample numbers")
        << short(FunctionIdLinearFit) << 2 << V {3, 100, 7, 9, 100} << V {1, 3, 4} << V {0, 2, 3} << V {0, 2, 3}
        << V {3, 7, 9};
    QTest::newRow("quadratic, a value missing on the X axis")
        << short(FunctionIdQuadraticFit) << 3 << V {1, 2, 100, 10, 17} << V {0, 1, Gap, 3, 4} << V {}
        << V {0, 1, 3, 4} << V {1, 2, 10, 17};
    QTest::newRow("power, the X axis lacking sample numbers")
        << short(FunctionIdPowerFit) << 2 << V {100, 3, 12, 100, 27} << V {1, 2, 3} << V {1, 2, 4} << V {1, 2, 4}
        << V {3, 12, 27};
}

void CurveFitsTest::fitOverAnXAxisSeriesTakesOnlyWholePairs()
{
    QFETCH(short, id);
    QFETCH(int, count);
    QFETCH(V, values);
    QFETCH(V, axisValues);
    QFETCH(V, axisX);
    QFETCH(V, curveX);
    QFETCH(V, curveY);
    AnalysisFixture f;
    const CDataBranch* source = f.AddSeries(values);
    const CDataBranch* axis = f.AddSeries(axisValues, 1.0, axisX);
    const CDataBranch* curve = f.functions.QuickFunctions(
        id, source->Key(), false, -1, -1, axis->Key(), false, axis->Key(), 1, 1, 0, "", "", count);
    QVERIFY(curve);
    COMPARE_SAMPLES(curve, curveX, curveY, 1e-9);
    QVERIFY(curve->Description().endsWith(QStringLiteral("R² = 1")));
    QVERIFY(f.prompts.messages.isEmpty());
}

// A long series with no missing sample is fitted where it is stored, a piece
// at a time across its storage chunks, with the curve written straight into
// the new series; the same samples copied into arrays are fitted in one. Both
// must give the same curve to the last bit, also for the samples a fit leaves
// out (times up to 0, values not above zero) at piece boundaries.
void CurveFitsTest::aFitReadWhereTheSamplesAreStoredEqualsTheFitOfTheirCopy_data()
{
    QTest::addColumn<short>("id");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("overAxis");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("zerosBefore"); // values not above zero at the start of the series
    QTest::addColumn<int>("zerosAfter"); // and at its end

    const short linear = FunctionIdLinearFit;
    const short polynomial = FunctionIdPolynomialFit;
    const short power = FunctionIdPowerFit;
    const short exponential = FunctionIdExponentialFit;
    QTest::newRow("linear over time, a range off the chunks") << linear << 2 << false << 37 << 4900 << 0 << 0;
    QTest::newRow("quadratic over time") << short(FunctionIdQuadraticFit) << 3 << false << -1 << -1 << 0 << 0;
    QTest::newRow("order 6 over time") << polynomial << 7 << false << 5 << 5003 << 0 << 0;
    QTest::newRow("power over time, time 0 left out") << power << 2 << false << -1 << -1 << 0 << 0;
    QTest::newRow("power over time, from sample 1") << power << 2 << false << 1 << 4000 << 0 << 0;
    QTest::newRow("exponential, zeros across a piece's end")
        << exponential << 2 << false << -1 << -1 << 600 << 700;
    QTest::newRow("linear over an X-axis series") << linear << 2 << true << 3 << 5020 << 0 << 0;
    QTest::newRow("order 6 over an X-axis series") << polynomial << 7 << true << -1 << -1 << 0 << 0;
    QTest::newRow("power over an X-axis series, gaps where it is not above 0")
        << power << 2 << true << -1 << -1 << 0 << 0;
}

void CurveFitsTest::aFitReadWhereTheSamplesAreStoredEqualsTheFitOfTheirCopy()
{
    QFETCH(short, id);
    QFETCH(int, count);
    QFETCH(bool, overAxis);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, zerosBefore);
    QFETCH(int, zerosAfter);
    constexpr int N = 5100;
    constexpr double Interval = 0.01;
    V y;
    V axisValues;
    for (int i = 0; i < N; ++i) {
        const bool zero = i < zerosBefore || i >= N - zerosAfter;
        y.append(zero ? 0.0 : 3.0 + 0.002 * i + 0.5 * std::sin(i / 300.0) + 0.01 * Noise(i));
        // Crosses zero, so the power law leaves gaps over it.
        axisValues.append(-2.0 + 0.001 * i + 0.0001 * Noise(i + N));
    }
    AnalysisFixture f;
    const CDataBranch* source = f.AddSeries(y, Interval);
    const CDataBranch* axis = overAxis ? f.AddSeries(axisValues, Interval) : nullptr;
    const int axisKey = axis ? axis->Key() : -1;
    const CDataBranch* curve = f.functions.QuickFunctions(
        id, source->Key(), false, start, end, axisKey, false, axisKey, 1, 1, 0, "", "", count);
    QVERIFY(curve);

    // The same samples copied, with the time or the X-axis value beside them.
    const int first = start < 0 ? 0 : start;
    const int last = end < 0 ? N - 1 : end;
    V s;
    V u;
    V values;
    for (int i = first; i <= last; ++i) {
        s.append(i);
        u.append(overAxis ? axisValues.at(i) : i * Interval);
        values.append(y.at(i));
    }
    AnalysisMath::Fit fit;
    if (id == FunctionIdLinearFit)
        fit = AnalysisMath::LinearFit(s, u, values);
    else if (id == FunctionIdPowerFit)
        fit = AnalysisMath::PowerFit(s, u, values, !overAxis);
    else if (id == FunctionIdExponentialFit)
        fit = AnalysisMath::ExponentialFit(s, u, values);
    else
        fit = AnalysisMath::PolynomialFit(s, u, values, count);
    QCOMPARE(fit.failure, AnalysisMath::Failure::None);
    QVERIFY(fit.y.size() > 1000);

    const V curveX = AnalysisFixture::Xs(curve);
    const V curveY = AnalysisFixture::Ys(curve);
    QCOMPARE(curveX, fit.x);
    QCOMPARE(curveY.size(), fit.y.size());
    QVERIFY(std::memcmp(curveY.constData(), fit.y.constData(), size_t(curveY.size()) * sizeof(double)) == 0);
    QVERIFY2(curve->Description().endsWith(QStringLiteral("R² = ") + Double2Significant(fit.r2, 3)),
        qPrintable(curve->Description()));
    QVERIFY(f.prompts.messages.isEmpty());
}

void CurveFitsTest::binomialExpansionRewritesAPolynomialAboutAnotherOrigin()
{
    QCOMPARE(AnalysisMath::Binom(6, 3), 20.0);
    QCOMPARE(AnalysisMath::Binom(5, 0), 1.0);
    QCOMPARE(AnalysisMath::Binom(5, 5), 1.0);
    QCOMPARE(AnalysisMath::Binom(5, 1), 5.0);
    QCOMPARE(AnalysisMath::Binom(10, 4), 210.0);
    // u^2 with u = t - 2: t^2 - 4t + 4 (1-based, lowest power first).
    double c[4] = {0, 0, 0, 1};
    AnalysisMath::FixCoef(c, 2, -2.0);
    QCOMPARE(c[1], 4.0);
    QCOMPARE(c[2], -4.0);
    QCOMPARE(c[3], 1.0);
}

QTEST_GUILESS_MAIN(CurveFitsTest)
#include "tst_curve_fits.moc"
