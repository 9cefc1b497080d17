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

// Pieces are cut to at most this many samples, so that what a pass derives
// from them (logarithms, the fit variable, curve values) fits on the stack.
constexpr int PieceLength = 512;

// A mean summed as differences from the first value in four running sums,
// value i into sum i mod 4: far from zero (times of hours) the differences
// keep the digits a plain sum would round away, and the sums run side by
// side. Fed piece after piece.
class MeanSum
{
public:
    void Add(const double* v, int n)
    {
        if (n <= 0)
            return;
        if (m_Count == 0)
            m_Origin = v[0];
        int j = 0;
        for (; j < n && (m_Count & 3) != 0; ++j, ++m_Count)
            m_Sums[m_Count & 3] += v[j] - m_Origin;
        for (; j + 4 <= n; j += 4, m_Count += 4) {
            m_Sums[0] += v[j] - m_Origin;
            m_Sums[1] += v[j + 1] - m_Origin;
            m_Sums[2] += v[j + 2] - m_Origin;
            m_Sums[3] += v[j + 3] - m_Origin;
        }
        for (; j < n; ++j, ++m_Count)
            m_Sums[m_Count & 3] += v[j] - m_Origin;
    }
    double Mean() const
    {
        if (m_Count == 0)
            return 0.0;
        return m_Origin + ((m_Sums[0] + m_Sums[1]) + (m_Sums[2] + m_Sums[3])) / double(m_Count);
    }

private:
    double m_Origin = 0.0;
    double m_Sums[4] = {0.0, 0.0, 0.0, 0.0};
    qint64 m_Count = 0;
};

double MeanOf(const double* v, int n)
{
    MeanSum sum;
    sum.Add(v, n);
    return sum.Mean();
}

// The sums of squares of residuals and of deviations from a mean, in order.
struct Squares {
    double residual = 0.0;
    double total = 0.0;
    void Add(double observed, double fitted, double mean)
    {
        const double r = observed - fitted;
        const double d = observed - mean;
        residual += r * r;
        total += d * d;
    }
};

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

// The line's two passes over pairs (v, w) that a visitor hands out piece by
// piece: the means first, then the centred sums.
template <typename Pairs> CentredLine FitLine(const Pairs& pairs)
{
    MeanSum v;
    MeanSum w;
    pairs([&](const double* vs, const double* ws, int n) {
        v.Add(vs, n);
        w.Add(ws, n);
    });
    CentredLine line;
    line.centre = v.Mean();
    line.level = w.Mean();
    double svv = 0.0;
    double svw = 0.0;
    pairs([&](const double* vs, const double* ws, int n) {
        for (int i = 0; i < n; ++i) {
            const double dv = vs[i] - line.centre;
            svv += dv * dv;
            svw += dv * (ws[i] - line.level);
        }
    });
    line.flat = !(svv > 0.0);
    line.slope = line.flat ? 0.0 : svw / svv;
    return line;
}

// The least-squares polynomial in w: the normal equations of the powers of
// w summed point by point, then solved.
class PolynomialSums
{
public:
    explicit PolynomialSums(int count)
        : m_Count(count)
        , m_Sums(count)
        , m_Powers(size_t(count + 1))
    { }
    void Add(const double* w, const double* y, int n)
    {
        // The basis is indexed from 1.
        double* p = m_Powers.data();
        for (int i = 0; i < n; ++i) {
            funcs(w[i], p, m_Count);
            m_Sums.Add(p + 1, y[i], 1.0);
        }
    }
    // Coefficients c0 ... c(count - 1) into a[1 ... count], or why not.
    Failure Solve(double* a)
    {
        double** covar = matrix(1, m_Count, 1, m_Count);
        double** beta = matrix(1, m_Count, 1, 1);
        int status = LeastSquaresNoMemory;
        if (covar && beta) {
            m_Sums.Fill(covar, beta);
            status = gaussj(covar, m_Count, beta, 1);
            for (int l = 1; l <= m_Count; ++l)
                a[l] = status == LeastSquaresOk ? beta[l][1] : 0.0;
        }
        free_matrix(covar, 1, m_Count, 1, m_Count);
        free_matrix(beta, 1, m_Count, 1, 1);
        if (status == LeastSquaresNoMemory)
            return Failure::NoMemory;
        return status == LeastSquaresOk ? Failure::None : Failure::FitSingular;
    }

private:
    int m_Count;
    NormalSums m_Sums;
    std::vector<double> m_Powers;
};

// Arrays read as samples, a piece at a time.
class ArraySamples : public FitSamples
{
public:
    ArraySamples(const QVector<double>& s, const QVector<double>& u, const QVector<double>& y)
        : m_S(s.constData())
        , m_U(u.constData())
        , m_Y(y.constData())
        , m_N(std::min({s.size(), u.size(), y.size()}))
    { }
    int Count() const override { return m_N; }
    void ForEachPiece(const Visit& visit) const override
    {
        for (int at = 0; at < m_N; at += PieceLength) {
            const int n = std::min(PieceLength, m_N - at);
            visit(m_S + at, m_U + at, m_Y + at, n);
        }
    }

private:
    const double* m_S;
    const double* m_U;
    const double* m_Y;
    int m_N;
};

// A curve's values appended to an array.
class ArraySink : public CurveSink
{
public:
    explicit ArraySink(QVector<double>& values)
        : m_Values(values)
    { }
    void Put(const double* values, int n) override
    {
        const int at = m_Values.size();
        m_Values.resize(at + n);
        std::copy(values, values + n, m_Values.data() + at);
    }

private:
    QVector<double>& m_Values;
};

// The fit of arrays, with its curve's sample numbers: those of every sample,
// or as many from the first as the curve has values (fitOf is given the
// samples and the sink).
template <typename FitOf>
Fit OfArrays(const QVector<double>& s, const QVector<double>& u, const QVector<double>& y, const FitOf& fitOf)
{
    const ArraySamples samples(s, u, y);
    QVector<double> values;
    values.reserve(samples.Count());
    ArraySink sink(values);
    Fit fit = fitOf(samples, sink);
    if (fit.failure == Failure::None) {
        fit.x = s.mid(0, samples.Count());
        fit.y = values;
    }
    return fit;
}

} // namespace

Fit LinearFit(const FitSamples& samples, CurveSink& out)
{
    const int n = samples.Count();
    if (n < 2)
        return Failed(Failure::TooFewSamples);
    const CentredLine line = FitLine([&](const auto& visit) {
        samples.ForEachPiece([&](const double*, const double* u, const double* y, int m) { visit(u, y, m); });
    });
    Fit fit;
    fit.coefficients = {line.slope, line.level - line.slope * line.centre};
    Squares squares;
    samples.ForEachPiece([&](const double*, const double* u, const double* y, int m) {
        double curve[PieceLength];
        for (int i = 0; i < m; ++i) {
            curve[i] = line.level + line.slope * (u[i] - line.centre);
            squares.Add(y[i], curve[i], line.level);
        }
        out.Put(curve, m);
    });
    fit.r2 = RSquared(squares.residual, squares.total);
    return fit;
}

Fit PolynomialFit(const FitSamples& samples, int count, CurveSink& out)
{
    const int n = samples.Count();
    if (count < 2 || n < 2)
        return Failed(Failure::FitInvalidValues);

    // The fit variable w = (u - centre) / half spans -1 ... 1: its powers stay
    // near 1, so the normal equations keep their digits whatever the time of
    // day or the span of the run.
    double low = 0.0;
    double high = 0.0;
    bool first = true;
    MeanSum observed;
    samples.ForEachPiece([&](const double*, const double* u, const double* y, int m) {
        for (int i = 0; i < m; ++i) {
            if (first) {
                low = high = u[i];
                first = false;
            } else if (u[i] < low) {
                low = u[i];
            } else if (!(u[i] < high)) {
                high = u[i];
            }
        }
        observed.Add(y, m);
    });
    const double half = (high - low) / 2.0;
    const double centre = low + half;
    if (!(half > 0.0) || !std::isfinite(half))
        return Failed(Failure::FitSingular);

    PolynomialSums sums(count);
    samples.ForEachPiece([&](const double*, const double* u, const double* y, int m) {
        double w[PieceLength];
        for (int i = 0; i < m; ++i)
            w[i] = (u[i] - centre) / half;
        sums.Add(w, y, m);
    });
    std::vector<double> a(size_t(count + 1), 0.0);
    const Failure solved = sums.Solve(a.data());
    if (solved != Failure::None)
        return Failed(solved);
    const double* d = a.data();
    for (int j = 1; j <= count; ++j)
        if (!std::isfinite(d[j]))
            return Failed(Failure::FitSingular);

    const double mean = observed.Mean();
    Squares squares;
    samples.ForEachPiece([&](const double*, const double* u, const double* y, int m) {
        double curve[PieceLength];
        for (int i = 0; i < m; ++i) {
            const double w = (u[i] - centre) / half;
            double value = d[count];
            for (int j = count - 1; j >= 1; --j)
                value = value * w + d[j];
            curve[i] = value;
            squares.Add(y[i], value, mean);
        }
        out.Put(curve, m);
    });

    // Back from powers of w to powers of (u - centre), then of u.
    Fit fit;
    QVector<double> c(count + 1);
    for (int k = 0; k < count; ++k)
        c[k + 1] = d[k + 1] / std::pow(half, k);
    FixCoef(c.data(), short(count - 1), -centre);
    fit.coefficients = c.mid(1);
    fit.r2 = RSquared(squares.residual, squares.total);
    return fit;
}

Fit PowerFit(const FitSamples& samples, bool overTime, CurveSink& out)
{
    const int n = samples.Count();
    if (n < 2)
        return Failed(Failure::TooFewSamples);

    // The law is fitted to the samples with u > 0, as ln y = ln A + B ln u;
    // each of them needs y > 0.
    bool refused = false;
    samples.ForEachPiece([&](const double*, const double* u, const double* y, int m) {
        for (int i = 0; i < m && !refused; ++i)
            refused = u[i] > 0.0 && !(y[i] > 0.0);
    });
    if (refused)
        return Failed(Failure::PowerNotPositive);
    // The logarithms of a piece's fitted samples, in order.
    const auto logarithms = [](const double* u, const double* y, int m, double* lnU, double* lnY) {
        int k = 0;
        for (int i = 0; i < m; ++i) {
            if (!(u[i] > 0.0))
                continue;
            lnU[k] = std::log(u[i]);
            lnY[k] = std::log(y[i]);
            ++k;
        }
        return k;
    };
    int fitted = 0;
    double observedSum = 0.0;
    const CentredLine line = FitLine([&](const auto& visit) {
        fitted = 0;
        observedSum = 0.0;
        samples.ForEachPiece([&](const double*, const double* u, const double* y, int m) {
            double lnU[PieceLength];
            double lnY[PieceLength];
            const int k = logarithms(u, y, m, lnU, lnY);
            for (int i = 0; i < m; ++i)
                if (u[i] > 0.0)
                    observedSum += y[i];
            fitted += k;
            visit(lnU, lnY, k);
        });
    });

    CentredLine law = line;
    if (overTime && fitted == 1) {
        // One sample after the time 0: the law through it with B = 1.
        law.slope = 1.0;
    } else {
        if (fitted == 0)
            return Failed(overTime ? Failure::TooFewSamples : Failure::FitInvalidValues);
        if (line.flat)
            return Failed(Failure::FitInvalidValues);
    }

    Fit fit;
    fit.coefficients = {std::exp(law.level - law.slope * law.centre), law.slope};
    // The curve: one point per fitted sample over time; every sample over an
    // X-axis series, the unfitted ones gaps. Values as e^(level + B (ln u -
    // centre)): no overflow of A on the way. R² over the fitted samples, each
    // against its own observed value.
    const double mean = observedSum / fitted;
    Squares squares;
    samples.ForEachPiece([&](const double*, const double* u, const double* y, int m) {
        double curve[PieceLength];
        int k = 0;
        for (int i = 0; i < m; ++i) {
            if (!(u[i] > 0.0)) {
                if (!overTime)
                    curve[k++] = NoSampleValue;
                continue;
            }
            const double value = std::exp(law.level + law.slope * (std::log(u[i]) - law.centre));
            curve[k++] = value;
            squares.Add(y[i], value, mean);
        }
        out.Put(curve, k);
    });
    fit.r2 = RSquared(squares.residual, squares.total);
    return fit;
}

Fit ExponentialFit(const FitSamples& samples, CurveSink& out)
{
    const int n = samples.Count();
    if (n < 2)
        return Failed(Failure::TooFewSamples);
    // Fitted from the first to the last positive value; one not above zero
    // between them fails.
    int first = -1;
    int last = -1;
    bool gap = false;
    int at = 0;
    samples.ForEachPiece([&](const double*, const double*, const double* y, int m) {
        for (int i = 0; i < m; ++i, ++at) {
            if (y[i] > 0.0) {
                if (first < 0)
                    first = at;
                else if (last < at - 1)
                    gap = true;
                last = at;
            }
        }
    });
    if (first < 0)
        return Failed(Failure::ExponentialNotPositive);
    if (gap)
        return Failed(Failure::ExponentialGap);

    // The pieces of the fitted samples, their u and ln y.
    MeanSum observed;
    const auto fittedPieces = [&](const auto& visit) {
        int position = 0;
        samples.ForEachPiece([&](const double*, const double* u, const double* y, int m) {
            const int from = std::max(first - position, 0);
            const int to = std::min(last + 1 - position, m);
            position += m;
            if (from >= to)
                return;
            double lnY[PieceLength];
            for (int i = from; i < to; ++i)
                lnY[i - from] = std::log(y[i]);
            visit(u + from, y + from, lnY, to - from);
        });
    };
    bool firstPass = true;
    const CentredLine line = FitLine([&](const auto& visit) {
        fittedPieces([&](const double* u, const double* y, const double* lnY, int m) {
            if (firstPass)
                observed.Add(y, m);
            visit(u, lnY, m);
        });
        firstPass = false;
    });

    Fit fit;
    fit.coefficients = {std::exp(line.level - line.slope * line.centre), line.slope};
    // The curve covers every sample; R² over the fitted ones, against the
    // mean of their values.
    const double mean = observed.Mean();
    Squares squares;
    at = 0;
    samples.ForEachPiece([&](const double*, const double* u, const double* y, int m) {
        double curve[PieceLength];
        for (int i = 0; i < m; ++i, ++at) {
            curve[i] = std::exp(line.level + line.slope * (u[i] - line.centre));
            if (at >= first && at <= last)
                squares.Add(y[i], curve[i], mean);
        }
        out.Put(curve, m);
    });
    fit.r2 = RSquared(squares.residual, squares.total);
    return fit;
}

Fit LinearFit(const QVector<double>& s, const QVector<double>& u, const QVector<double>& y)
{
    return OfArrays(s, u, y, [](const FitSamples& samples, CurveSink& out) { return LinearFit(samples, out); });
}

Fit PolynomialFit(const QVector<double>& s, const QVector<double>& u, const QVector<double>& y, int count)
{
    return OfArrays(
        s, u, y, [count](const FitSamples& samples, CurveSink& out) { return PolynomialFit(samples, count, out); });
}

Fit PowerFit(const QVector<double>& s, const QVector<double>& u, const QVector<double>& y, bool overTime)
{
    Fit fit = OfArrays(
        s, u, y, [overTime](const FitSamples& samples, CurveSink& out) { return PowerFit(samples, overTime, out); });
    if (overTime && fit.failure == Failure::None) {
        // Over time the curve has the fitted samples' numbers only.
        QVector<double> numbers;
        numbers.reserve(fit.y.size());
        const int n = std::min({s.size(), u.size(), y.size()});
        for (int i = 0; i < n; ++i)
            if (u.at(i) > 0.0)
                numbers.append(s.at(i));
        fit.x = numbers;
    }
    return fit;
}

Fit ExponentialFit(const QVector<double>& s, const QVector<double>& u, const QVector<double>& y)
{
    return OfArrays(s, u, y, [](const FitSamples& samples, CurveSink& out) { return ExponentialFit(samples, out); });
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
