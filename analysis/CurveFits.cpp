#include "analysis/CurveFits.h"

#include "analysis/LeastSquares.h"
#include "core/GlobalConstants.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace AnalysisMath {

namespace {

Fit Failed(Failure failure)
{
    Fit none;
    none.failure = failure;
    return none;
}

// The mean of n values, summed as differences from the first value in four
// running sums: far from zero (times of hours) the differences keep the
// digits a plain sum would round away, and the sums run side by side.
double MeanOf(const double* v, int n)
{
    if (n <= 0)
        return 0.0;
    const double origin = v[0];
    double sums[4] = {0.0, 0.0, 0.0, 0.0};
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        sums[0] += v[i] - origin;
        sums[1] += v[i + 1] - origin;
        sums[2] += v[i + 2] - origin;
        sums[3] += v[i + 3] - origin;
    }
    for (; i < n; ++i)
        sums[0] += v[i] - origin;
    return origin + ((sums[0] + sums[1]) + (sums[2] + sums[3])) / n;
}

// The straight line w = level + slope * (v - centre) through (v, w) by least
// squares, with centre the mean of v and level the mean of w: centred sums
// keep their digits when v is far from zero (times of hours). A v that does
// not change gives the slope 0.
struct CentredLine {
    double centre = 0.0;
    double level = 0.0;
    double slope = 0.0;
    bool flat = true; // v does not change
};

CentredLine FitLine(const double* v, const double* w, int n)
{
    CentredLine line;
    line.centre = MeanOf(v, n);
    line.level = MeanOf(w, n);
    double svv = 0.0;
    double svw = 0.0;
    for (int i = 0; i < n; ++i) {
        const double dv = v[i] - line.centre;
        svv += dv * dv;
        svw += dv * (w[i] - line.level);
    }
    line.flat = !(svv > 0.0);
    line.slope = line.flat ? 0.0 : svw / svv;
    return line;
}

// The one definition of R² of every fit: 1 - SSres / SStot, 0 for a model
// worse than the mean; for constant observations 1 when they are met exactly.
double RSquared(double ssRes, double ssTot)
{
    if (ssTot == 0.0)
        return ssRes == 0.0 ? 1.0 : 0.0;
    if (!(ssRes <= ssTot))
        return 0.0;
    return 1.0 - ssRes / ssTot;
}

int CountOf(const QVector<double>& s, const QVector<double>& u, const QVector<double>& y)
{
    return std::min({s.size(), u.size(), y.size()});
}

// Owns the 1-based arrays of the solver.
struct VectorDeleter {
    long n;
    void operator()(double* v) const { free_MyVector(v, 1, n); }
};
using SolverVector = std::unique_ptr<double, VectorDeleter>;

SolverVector MakeVector(long n)
{
    return SolverVector(MyVector(1, n), VectorDeleter {n});
}

} // namespace

Fit LinearFit(const QVector<double>& s, const QVector<double>& u, const QVector<double>& y)
{
    const int n = CountOf(s, u, y);
    if (n < 2)
        return Failed(Failure::TooFewSamples);
    const CentredLine line = FitLine(u.constData(), y.constData(), n);
    Fit fit;
    fit.coefficients = {line.slope, line.level - line.slope * line.centre};
    fit.x = s.mid(0, n);
    fit.y.resize(n);
    for (int i = 0; i < n; ++i)
        fit.y[i] = line.level + line.slope * (u.at(i) - line.centre);
    fit.r2 = getR2(y, fit.y, 0, n - 1, line.level);
    return fit;
}

Fit PolynomialFit(const QVector<double>& s, const QVector<double>& u, const QVector<double>& y, int count)
{
    const int n = CountOf(s, u, y);
    if (count < 2 || n < 2)
        return Failed(Failure::FitInvalidValues);

    // The fit variable w = (u - centre) / half spans -1 ... 1: its powers stay
    // near 1, so the normal equations keep their digits whatever the time of
    // day or the span of the run.
    const auto range = std::minmax_element(u.constBegin(), u.constBegin() + n);
    const double low = *range.first;
    const double high = *range.second;
    const double half = (high - low) / 2.0;
    const double centre = low + half;
    if (!(half > 0.0) || !std::isfinite(half))
        return Failed(Failure::FitSingular);

    SolverVector w = MakeVector(n);
    SolverVector values = MakeVector(n);
    SolverVector a = MakeVector(count);
    double** covar = matrix(1, count, 1, count);
    int* ia = iMyVector(1, count);
    const auto release = [&] {
        free_matrix(covar, 1, count, 1, count);
        free_iMyVector(ia, 1, count);
    };
    if (!w || !values || !a || !covar || !ia) {
        release();
        return Failed(Failure::NoMemory);
    }
    for (int i = 0; i < n; ++i) {
        w.get()[i + 1] = (u.at(i) - centre) / half;
        values.get()[i + 1] = y.at(i);
    }
    for (int j = 1; j <= count; ++j) {
        ia[j] = 1;
        a.get()[j] = 0.0;
    }
    double chisq = 0.0;
    const int status = lfit(w.get(), values.get(), nullptr, n, a.get(), ia, count, covar, &chisq, funcs);
    release();
    values.reset();
    if (status == LeastSquaresNoMemory)
        return Failed(Failure::NoMemory);
    if (status != LeastSquaresOk)
        return Failed(Failure::FitSingular);
    const double* d = a.get();
    for (int j = 1; j <= count; ++j)
        if (!std::isfinite(d[j]))
            return Failed(Failure::FitSingular);

    Fit fit;
    fit.x = s.mid(0, n);
    fit.y.resize(n);
    const double* wi = w.get();
    for (int i = 0; i < n; ++i) {
        double value = d[count];
        for (int j = count - 1; j >= 1; --j)
            value = value * wi[i + 1] + d[j];
        fit.y[i] = value;
    }
    w.reset();

    // Back from powers of w to powers of (u - centre), then of u.
    QVector<double> c(count + 1);
    for (int k = 0; k < count; ++k)
        c[k + 1] = d[k + 1] / std::pow(half, k);
    FixCoef(c.data(), short(count - 1), -centre);
    fit.coefficients = c.mid(1);
    fit.r2 = getR2(y, fit.y, 0, n - 1, MeanOf(y.constData(), n));
    return fit;
}

Fit PowerFit(const QVector<double>& s, const QVector<double>& u, const QVector<double>& y, bool overTime)
{
    const int n = CountOf(s, u, y);
    if (n < 2)
        return Failed(Failure::TooFewSamples);

    // The logarithms of the samples the law is fitted to (u > 0), in order.
    std::vector<double> lnU(static_cast<size_t>(n));
    std::vector<double> lnY(static_cast<size_t>(n));
    const double* us = u.constData();
    const double* ys = y.constData();
    double observedSum = 0.0;
    int m = 0;
    for (int i = 0; i < n; ++i) {
        if (!(us[i] > 0.0))
            continue;
        if (!(ys[i] > 0.0))
            return Failed(Failure::PowerNotPositive);
        lnU[size_t(m)] = std::log(us[i]);
        lnY[size_t(m)] = std::log(ys[i]);
        observedSum += ys[i];
        ++m;
    }

    CentredLine line;
    if (overTime && m == 1) {
        // One sample after the time 0: the law through it with B = 1.
        line.centre = lnU[0];
        line.level = lnY[0];
        line.slope = 1.0;
    } else {
        if (m == 0)
            return Failed(overTime ? Failure::TooFewSamples : Failure::FitInvalidValues);
        line = FitLine(lnU.data(), lnY.data(), m);
        if (line.flat)
            return Failed(Failure::FitInvalidValues);
    }

    Fit fit;
    fit.coefficients = {std::exp(line.level - line.slope * line.centre), line.slope};
    lnY = std::vector<double>();
    // The curve: one point per fitted sample over time; every pair over an
    // X-axis series, the unfitted ones gaps.
    if (overTime) {
        fit.x.resize(m);
        fit.y.resize(m);
    } else {
        fit.x = s.mid(0, n);
        fit.y = QVector<double>(n, NoSampleValue);
    }
    double* curveX = fit.x.data();
    double* curveY = fit.y.data();
    const double* numbers = s.constData();
    // Values as e^(level + B (ln u - centre)): no overflow of A on the way.
    // R² over the fitted samples, each against its own observed value.
    const double mean = observedSum / m;
    double ssRes = 0.0;
    double ssTot = 0.0;
    for (int i = 0, k = 0; i < n; ++i) {
        if (!(us[i] > 0.0))
            continue;
        const double fitted = std::exp(line.level + line.slope * (lnU[size_t(k)] - line.centre));
        if (overTime) {
            curveX[k] = numbers[i];
            curveY[k] = fitted;
        } else {
            curveY[i] = fitted;
        }
        ++k;
        const double r = ys[i] - fitted;
        const double d = ys[i] - mean;
        ssRes += r * r;
        ssTot += d * d;
    }
    fit.r2 = RSquared(ssRes, ssTot);
    return fit;
}

Fit ExponentialFit(const QVector<double>& s, const QVector<double>& u, const QVector<double>& y)
{
    const int n = CountOf(s, u, y);
    if (n < 2)
        return Failed(Failure::TooFewSamples);
    int first = 0;
    while (first < n && !(y.at(first) > 0.0))
        ++first;
    if (first == n)
        return Failed(Failure::ExponentialNotPositive);
    int last = n - 1;
    while (!(y.at(last) > 0.0))
        --last;
    const int m = last - first + 1;
    std::vector<double> lnY(static_cast<size_t>(m));
    for (int k = 0; k < m; ++k) {
        const double value = y.at(first + k);
        if (!(value > 0.0))
            return Failed(Failure::ExponentialGap);
        lnY[size_t(k)] = std::log(value);
    }
    const CentredLine line = FitLine(u.constData() + first, lnY.data(), m);
    lnY = std::vector<double>();

    Fit fit;
    fit.coefficients = {std::exp(line.level - line.slope * line.centre), line.slope};
    fit.x = s.mid(0, n);
    fit.y.resize(n);
    double* values = fit.y.data();
    for (int i = 0; i < n; ++i)
        values[i] = std::exp(line.level + line.slope * (u.at(i) - line.centre));
    // R² over the fitted samples, against the mean of their values.
    const double mean = MeanOf(y.constData() + first, m);
    fit.r2 = RSquared(getSSres(y, fit.y.mid(first, m), first, last), getSStot(y, mean, first, last));
    return fit;
}

double getSSres(const QVector<double>& observed, const QVector<double>& fitted, int start, int end)
{
    double sum = 0.0;
    for (int i = start; i <= end; ++i) {
        const double r = observed.at(i) - fitted.at(i - start);
        sum += r * r;
    }
    return sum;
}

double getSStot(const QVector<double>& observed, double mean, int start, int end)
{
    double sum = 0.0;
    for (int i = start; i <= end; ++i) {
        const double d = observed.at(i) - mean;
        sum += d * d;
    }
    return sum;
}

double getR2(const QVector<double>& observed, const QVector<double>& fitted, int start, int end, double mean)
{
    return RSquared(getSSres(observed, fitted, start, end), getSStot(observed, mean, start, end));
}

double calcRsqaured(const QVector<double>& a, const QVector<double>& b, int start, int end, int bStart)
{
    const int n = end - start + 1;
    if (n <= 0)
        return 0.0;
    const double meanA = MeanOf(a.constData() + start, n);
    const double meanB = MeanOf(b.constData() + bStart, n);
    double sab = 0.0;
    double saa = 0.0;
    double sbb = 0.0;
    for (int i = 0; i < n; ++i) {
        const double da = a.at(start + i) - meanA;
        const double db = b.at(bStart + i) - meanB;
        sab += da * db;
        saa += da * da;
        sbb += db * db;
    }
    const double spread = std::sqrt(saa / n) * std::sqrt(sbb / n);
    // Constant values correlate with nothing.
    return spread > 0.0 ? (sab / n) / spread : 0.0;
}

double Binom(int n, int k)
{
    if (k < 0 || k > n)
        return 0.0;
    k = std::min(k, n - k);
    double result = 1.0;
    for (int i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    return result;
}

void FixCoef(double* c, short degree, double base)
{
    QVector<double> expanded(degree + 2, 0.0);
    for (int i = 0; i <= degree; ++i) {
        double sum = 0.0;
        for (int m = i; m <= degree; ++m)
            sum += c[m + 1] * Binom(m, i) * std::pow(base, m - i);
        expanded[i + 1] = sum;
    }
    for (int i = 1; i <= degree + 1; ++i)
        c[i] = expanded.at(i);
}

} // namespace AnalysisMath
