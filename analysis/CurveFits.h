#pragma once

#include "analysis/AnalysisMath.h"

#include <QVector>

#include <functional>

// The numbers behind the curve fits: least-squares models of samples (s, u, y)
// with s the sample's number (where its curve point goes), u the fit variable
// (the sample's time, or its value on an X-axis series) and y its value. All
// in double precision; plain functions with no series, store or message.
namespace AnalysisMath {

// A fitted model and its curve, or the reason there is none (then the rest is
// empty).
struct Fit {
    // Linear: a (slope), b (offset). Polynomial: c0, c1, ... lowest power
    // first, in u itself. Power (A * u^B) and exponential (A * e^(B * u)): A, B.
    QVector<double> coefficients;
    // The curve: sample numbers and the model's values there (NoSampleValue
    // where the model has no value, a gap).
    QVector<double> x;
    QVector<double> y;
    // 1 - SSres / SStot over the samples the model was fitted to (getR2).
    double r2 = 0.0;
    Failure failure = Failure::None;
};

// The samples a fit reads, pass after pass, piece after piece in order: s, u
// and y side by side. A fit reads them a few times over instead of holding a
// copy, so a series of millions of samples is fitted where it is stored.
class FitSamples
{
public:
    using Visit = std::function<void(const double* s, const double* u, const double* y, int n)>;
    virtual ~FitSamples() = default;
    virtual int Count() const = 0;
    virtual void ForEachPiece(const Visit& visit) const = 0;
};

// Where a fit puts its curve's values, in order.
class CurveSink
{
public:
    virtual ~CurveSink() = default;
    virtual void Put(const double* values, int n) = 0;
};

// The fits of samples read through FitSamples, their curve's values into
// out: one per sample, but for the power law over time one per fitted
// sample (those with u > 0). Fit::x and Fit::y stay empty; a failure puts
// nothing out.
Fit LinearFit(const FitSamples& samples, CurveSink& out);
Fit PolynomialFit(const FitSamples& samples, int count, CurveSink& out);
Fit PowerFit(const FitSamples& samples, bool overTime, CurveSink& out);
Fit ExponentialFit(const FitSamples& samples, CurveSink& out);

// y = a * u + b, centred on the mean of u; a = 0 and b = the mean of y when u
// does not change. Needs two samples.
Fit LinearFit(const QVector<double>& s, const QVector<double>& u, const QVector<double>& y);

// y = c0 + c1 * u + ... + c(n-1) * u^(n-1) with n = count (at least 2) by one
// least-squares solve over u centred on the middle of its span and scaled to
// -1 ... 1; the coefficients are then expanded back into powers of u. A
// system the samples do not determine fails (FitSingular).
Fit PolynomialFit(const QVector<double>& s, const QVector<double>& u, const QVector<double>& y, int count);

// y = A * u^B, fitted as ln y = ln A + B ln u over the samples with u > 0;
// each of them needs y > 0. overTime: the samples with u <= 0 (the time 0 of
// the first sample) get no curve point, and a single accepted sample gives
// B = 1; over an X-axis series they are gaps of the curve, and the fit needs
// two different u. B = 0 (a constant) is a fit like any other.
Fit PowerFit(const QVector<double>& s, const QVector<double>& u, const QVector<double>& y, bool overTime);

// y = A * e^(B * u), fitted as ln y = ln A + B * u over the samples from the
// first to the last positive value (those outside are left out, one between
// them fails); the curve covers every sample.
Fit ExponentialFit(const QVector<double>& s, const QVector<double>& u, const QVector<double>& y);

// Goodness of fit.

// Sum over i = start ... end of (observed[i] - fitted[i - start])^2.
double getSSres(const QVector<double>& observed, const QVector<double>& fitted, int start, int end);
// Sum over i = start ... end of (observed[i] - mean)^2.
double getSStot(const QVector<double>& observed, double mean, int start, int end);
// The coefficient of determination 1 - SSres / SStot; 0 when the model does
// worse than the mean; for constant observations 1 when they are met exactly,
// else 0. Never negative.
double getR2(const QVector<double>& observed, const QVector<double>& fitted, int start, int end, double mean);
// The Pearson correlation coefficient of a[start ... end] and the same number
// of values of b from bStart (population forms).
double calcRsqaured(const QVector<double>& a, const QVector<double>& b, int start, int end, int bStart);

// Polynomial algebra.

// The binomial coefficient C(n, k) for 0 <= k <= n (exact below 2^53).
double Binom(int n, int k);
// c[1] ... c[degree + 1] are the coefficients of p(u) = sum of c[m + 1] u^m;
// replaces them by those of p(t + base) in powers of t. With base = -t0 a
// polynomial in (t - t0) becomes one in t.
void FixCoef(double* c, short degree, double base);

} // namespace AnalysisMath
