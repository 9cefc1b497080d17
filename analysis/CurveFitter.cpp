#include "analysis/CurveFitter.h"

#include "analysis/FunctionResults.h"
#include "analysis/SeriesPairing.h"
#include "analysis/WorkingBuffers.h"

#include "analysis/SeriesPieces.h"
#include "core/DataBranch.h"
#include "core/GlobalConstants.h"
#include "core/SeriesCalculus.h"
#include "core/SeriesSamples.h"
#include "core/Utilities.h"

#include <algorithm>
#include <memory>

using AnalysisMath::Failure;

namespace {

// A coefficient with n decimals, or as many more as a small one needs to
// show three significant digits; and with a sign before positive numbers.
QString D2S(double value, int decimals)
{
    return Double2Significant(value, decimals, false);
}
QString D2SPlus(double value, int decimals)
{
    return Double2Significant(value, decimals, true);
}

// A coefficient shows as absent only when it is exactly zero; NaN is shown.
bool IsZero(double value)
{
    return value == 0.0;
}

// The range start ... end (normalised) of the paired arrays.
struct Pairs {
    QVector<double> s;
    QVector<double> x;
    QVector<double> y;
};

Pairs PairRange(const QVector<double>& s, const QVector<double>& x, const QVector<double>& y, long start, long end)
{
    Pairs pairs;
    const int n = qMin(s.size(), qMin(x.size(), y.size()));
    ValidateStartEndIndexes(start, end, n);
    if (end >= start) {
        const int count = int(end - start + 1);
        pairs.s = s.mid(int(start), count);
        pairs.x = x.mid(int(start), count);
        pairs.y = y.mid(int(start), count);
    }
    return pairs;
}

// Samples of a stored series read where they are stored, piece by piece: s
// the sample numbers (X), u the time (X times the sample interval) or the
// value of an X-axis series at the same position, y the values.
class StoredSamples : public AnalysisMath::FitSamples
{
public:
    StoredSamples(const CDataBranch& source, const CDataBranch* axis, int first, int n)
        : m_Source(source)
        , m_Axis(axis)
        , m_First(first)
        , m_N(n)
    { }
    int Count() const override { return m_N; }
    void ForEachPiece(const Visit& visit) const override
    {
        const double interval = m_Source.SampleInterval();
        std::unique_ptr<SeriesPieces::YReader> axis;
        if (m_Axis)
            axis = std::make_unique<SeriesPieces::YReader>(*m_Axis, m_First);
        SeriesPieces::VisitXY(m_Source, m_First, m_N, [&](const double* x, const double* y, int n, int) {
            double u[SeriesPieces::XBlock];
            for (int done = 0; done < n; done += SeriesPieces::XBlock) {
                const int m = qMin(n - done, SeriesPieces::XBlock);
                for (int j = 0; j < m; ++j)
                    u[j] = axis ? axis->Get() : x[done + j] * interval;
                visit(x + done, u, y + done, m);
            }
        });
    }

private:
    const CDataBranch& m_Source;
    const CDataBranch* m_Axis;
    int m_First;
    int m_N;
};

// A curve's values written into a new series' storage.
class ColumnSink : public AnalysisMath::CurveSink
{
public:
    explicit ColumnSink(CSampleColumn& column)
        : m_Writer(column)
    { }
    void Put(const double* values, int n) override
    {
        m_Writer.Put(values, n);
        m_Count += n;
    }
    int Count() const { return m_Count; }

private:
    CColumnWriter m_Writer;
    int m_Count = 0;
};

} // namespace

CCurveFitter::CCurveFitter(CWorkingBuffers& buffers, CFunctionResults& results)
    : m_Buffers(buffers)
    , m_Results(results)
{ }

CDataBranch* CCurveFitter::Fit(short id, CDataBranch* source, CDataBranch* xSeries, long start, long end, short count)
{
    const FunctionTraits* function = FunctionTraitsOf(id);
    if (!function || function->form != FunctionForm::Fit)
        return nullptr;
    const Family family = function->fit;
    if (function->fitCoefficients > 0)
        count = function->fitCoefficients;
    if (!xSeries)
        return OverTime(family, source, start, end, count);
    if (!source)
        return nullptr;
    // The exponential law is fitted from the first to the last positive value
    // in X-axis order, so its samples are sorted; the other laws take every
    // paired sample whatever its order, and are fitted in sample order, the
    // order their curve is drawn in.
    if (family != Family::Exponential) {
        CWorkingBuffers::TrimOnReturn trim {m_Buffers};
        CWorkingBuffers& b = m_Buffers;
        const QVector<double>* s = &b.x;
        const QVector<double>* u = &b.a;
        const QVector<double>* y = &b.y;
        if (SeriesPieces::SameSampleNumbers(*source, *xSeries)) {
            // Sample j pairs with sample j: the same range of both is read.
            ValidateStartEndIndexes(start, end, qMin(source->GetSampleCount(), xSeries->GetSampleCount()));
            const int n = end >= start ? int(end - start + 1) : 0;
            if (n > 0 && !SeriesPieces::HasMissingSample(*source, int(start), n)
                && !SeriesPieces::HasMissingSample(*xSeries, int(start), n))
                return InPlace(family, *source, xSeries, int(start), n, count);
            source->CopySamples(int(start), n, &b.x, &b.y);
            xSeries->CopySamples(int(start), n, nullptr, &b.a);
            DropMissingSamples({&b.y, &b.a}, {&b.x});
        } else {
            // Paired by equal sample numbers, in the source's order.
            CWorkingBuffers::ReadRange(*source, start, end, &b.x, &b.y);
            CWorkingBuffers::ReadAll(*xSeries, &b.x2, &b.a);
            const CWorkingBuffers::Paired pairs = b.PairRangeWithAxis();
            if (pairs.x != b.x.constData()) {
                s = &b.pairX;
                u = &b.pairA;
                y = &b.pairY;
            }
        }
        const AnalysisMath::Fit fit = family == Family::Linear ? AnalysisMath::LinearFit(*s, *u, *y)
            : family == Family::Polynomial                     ? AnalysisMath::PolynomialFit(*s, *u, *y, count)
                                                               : AnalysisMath::PowerFit(*s, *u, *y, false);
        return StoreFit(fit, family, *source, count);
    }

    // The range is the source's samples between the cursors; those of them
    // that have a partner on the X-axis series are fitted, in X-axis order.
    QVector<double> rangeX;
    QVector<double> rangeY;
    CWorkingBuffers::ReadRange(*source, start, end, &rangeX, &rangeY);
    QVector<double> axisX;
    QVector<double> axisY;
    xSeries->CopySamples(0, -1, &axisX, &axisY);
    QVector<double> sampleNumbers;
    QVector<double> xValues;
    QVector<double> yValues;
    SeriesPairing::PairInAxisOrder(rangeY, rangeX, axisY, axisX, sampleNumbers, xValues, yValues);
    return OverAxis(family, source, sampleNumbers, xValues, yValues, 0, -1, count);
}

CDataBranch* CCurveFitter::OverTime(Family family, CDataBranch* source, long start, long end, short count)
{
    if (!source)
        return nullptr;
    // Where no sample of the range is missing, the fit reads the samples
    // where they are stored; the power law's curve leaves out the samples at
    // times up to 0, so it does so only where those come first.
    const SeriesPieces::SampleRange range = SeriesPieces::RangeOf(*source, start, end);
    double firstX = 0.0;
    double step = 0.0;
    const bool rising = source->GetXProgression(&firstX, &step) && step > 0.0 && source->SampleInterval() > 0.0;
    if (range.count > 0 && (family != Family::Power || rising)
        && !SeriesPieces::HasMissingSample(*source, range.start, range.count))
        return InPlace(family, *source, nullptr, range.start, range.count, count);
    QVector<double> rangeX;
    QVector<double> rangeY;
    CWorkingBuffers::ReadRange(*source, start, end, &rangeX, &rangeY);
    QVector<double> times;
    SampleTimes(rangeX, source->SampleInterval(), times);
    AnalysisMath::Fit fit;
    switch (family) {
    case Family::Linear:
        fit = AnalysisMath::LinearFit(rangeX, times, rangeY);
        break;
    case Family::Polynomial:
        fit = AnalysisMath::PolynomialFit(rangeX, times, rangeY, count);
        break;
    case Family::Power:
        fit = AnalysisMath::PowerFit(rangeX, times, rangeY, true);
        break;
    case Family::Exponential:
        fit = AnalysisMath::ExponentialFit(rangeX, times, rangeY);
        break;
    }
    return StoreFit(fit, family, *source, count);
}

CDataBranch* CCurveFitter::OverAxis(Family family, CDataBranch* source, const QVector<double>& sampleNumbers,
    const QVector<double>& xValues, const QVector<double>& yValues, long start, long end, short count)
{
    if (!source)
        return nullptr;
    const Pairs pairs = PairRange(sampleNumbers, xValues, yValues, start, end);
    AnalysisMath::Fit fit;
    switch (family) {
    case Family::Linear:
        fit = AnalysisMath::LinearFit(pairs.s, pairs.x, pairs.y);
        break;
    case Family::Polynomial:
        fit = AnalysisMath::PolynomialFit(pairs.s, pairs.x, pairs.y, count);
        break;
    case Family::Power:
        fit = AnalysisMath::PowerFit(pairs.s, pairs.x, pairs.y, false);
        break;
    case Family::Exponential:
        fit = AnalysisMath::ExponentialFit(pairs.s, pairs.x, pairs.y);
        break;
    }
    // The curve is drawn along the source, in sample order.
    SeriesPairing::SortByKeys(fit.x, fit.y);
    return StoreFit(fit, family, *source, count);
}

CDataBranch* CCurveFitter::InPlace(
    Family family, const CDataBranch& source, const CDataBranch* axis, int first, int n, short count)
{
    CNewSamples out;
    if (!out.Reserve(n, false)) {
        m_Results.Report(Failure::NoMemory);
        return nullptr;
    }
    const StoredSamples samples(source, axis, first, n);
    ColumnSink sink(out.Y());
    AnalysisMath::Fit fit;
    switch (family) {
    case Family::Linear:
        fit = AnalysisMath::LinearFit(samples, sink);
        break;
    case Family::Polynomial:
        fit = AnalysisMath::PolynomialFit(samples, count, sink);
        break;
    case Family::Power:
        fit = AnalysisMath::PowerFit(samples, !axis, sink);
        break;
    case Family::Exponential:
        fit = AnalysisMath::ExponentialFit(samples, sink);
        break;
    }
    if (fit.failure != Failure::None) {
        m_Results.Report(fit.failure);
        return nullptr;
    }
    // The curve's points are the last of the range's samples (all but the
    // power law's over time at times up to 0, which come first).
    const int points = sink.Count();
    if (!SeriesPieces::TakeSourceX(source, first + n - points, points, &out)) {
        m_Results.Report(Failure::NoMemory);
        return nullptr;
    }
    CDataBranch* curve = m_Results.Add(source.Key(), &out, points, CurveName(family, source, count),
        Equation(fit, family), source.SampleInterval(), source.Unit(), source.UnitPrefix(), SpecialSensorFittedCurve);
    if (!curve)
        m_Results.Report(Failure::NoMemory);
    return curve;
}

CDataBranch* CCurveFitter::StoreFit(const AnalysisMath::Fit& fit, Family family, const CDataBranch& source, short count)
{
    if (fit.failure != Failure::None) {
        m_Results.Report(fit.failure);
        return nullptr;
    }
    CDataBranch* curve = m_Results.Add(source.Key(), fit.x.constData(), fit.y.constData(),
        qMin(fit.x.size(), fit.y.size()), CurveName(family, source, count), Equation(fit, family),
        source.SampleInterval(), source.Unit(), source.UnitPrefix(), SpecialSensorFittedCurve);
    if (!curve)
        m_Results.Report(Failure::NoMemory);
    return curve;
}

QString CCurveFitter::CurveName(Family family, const CDataBranch& source, short count) const
{
    switch (family) {
    case Family::Linear:
        return QStringLiteral("%1(%2)").arg(tr("Linear"), source.Name());
    case Family::Polynomial:
        return tr("Polynomial-Curve(%1)(%2)").arg(source.Name(), QString::number(count));
    case Family::Power:
        return tr("Power-Curve(%1)").arg(source.Name());
    case Family::Exponential:
        return QStringLiteral("%1(%2)").arg(tr("Exponential-Curve"), source.Name());
    }
    return QString();
}

QString CCurveFitter::Equation(const AnalysisMath::Fit& fit, Family family)
{
    const QVector<double>& c = fit.coefficients;
    QString model;
    switch (family) {
    case Family::Linear: {
        const double a = c.at(0);
        const double b = c.at(1);
        if (!IsZero(a) && !IsZero(b))
            model = QStringLiteral("%1X%2").arg(D2S(a, 2), D2SPlus(b, 2));
        else if (!IsZero(a))
            model = QStringLiteral("%1X").arg(D2S(a, 3));
        else if (!IsZero(b))
            model = D2S(b, 3);
        else
            model = QStringLiteral("0, ");
        break;
    }
    case Family::Polynomial:
        for (int j = c.size() - 1; j >= 0; --j) {
            if (IsZero(c.at(j)))
                continue;
            const QString number = D2SPlus(c.at(j), 2);
            if (j == 0)
                model += number;
            else if (j == 1)
                model += number + QLatin1Char('X');
            else
                model += QStringLiteral("%1X^%2").arg(number).arg(j);
        }
        break;
    case Family::Power: {
        const double A = c.at(0);
        const double B = c.at(1);
        if (IsZero(A))
            model = QStringLiteral("0 , ");
        else if (IsZero(B))
            model = D2S(A, 3);
        else
            model = QStringLiteral("%1X^(%2)").arg(D2S(A, 2), D2S(B, 3));
        break;
    }
    case Family::Exponential: {
        const double A = c.at(0);
        const double B = c.at(1);
        if (!IsZero(B))
            model = QStringLiteral("%1e^(%2X)").arg(D2S(A, 3), D2S(B, 3));
        else
            model = D2S(A, 3);
        break;
    }
    }
    return QStringLiteral("%1 %2 ,  %3 %4").arg(tr("f(x) ="), model, tr("R² ="), D2S(fit.r2, 3));
}
