#include "analysis/Functions.h"

#include "analysis/SeriesPieces.h"
#include "core/DataBranch.h"
#include "core/DataManager.h"
#include "core/GlobalConstants.h"
#include "core/SeriesCalculus.h"
#include "core/Utilities.h"
#include "windowbase/PromptService.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using AnalysisMath::Failure;
using AnalysisMath::Result;

namespace {

// The unit-prefix code of a one-series result: a function of time has none of its own.
short ResultPrefix(const CDataBranch& source, bool ofTime)
{
    return ofTime ? short(UnitPrefixNone) : source.m_UnitPrefix;
}

// The range start ... end of a series, normalised: its first sample and its
// number of samples (0: none).
struct SampleRange {
    int start = 0;
    int count = 0;
};

SampleRange RangeOf(const CDataBranch& series, long start, long end)
{
    ValidateStartEndIndexes(start, end, series.GetSampleCount());
    SampleRange range;
    if (end >= start) {
        range.start = int(start);
        range.count = int(end - start + 1);
    }
    return range;
}

// Calls visit(a, n, position) with the arguments of a range read in place,
// a block at a time: its values, or with the time option the times of its
// samples (X times dt, as CreateTimeArray makes them). False at the first
// block that holds a missing sample, which the general way must take out.
template <typename Visit>
bool VisitArguments(const CDataBranch& series, const SampleRange& range, bool ofTime, const Visit& visit)
{
    if (!ofTime)
        return SeriesPieces::VisitPresentY(series, range.start, range.count, visit);
    const double dt = series.m_SampleInterval;
    return SeriesPieces::VisitPresentXY(
        series, range.start, range.count, [&](const double* x, const double*, int n, int position) {
            double times[SeriesPieces::XBlock];
            for (int j = 0; j < n; ++j)
                times[j] = x[j] * dt;
            visit(times, n, position);
        });
}

} // namespace

CFunctions::CFunctions(const CFunctionsParts& parts)
    : m_Parts(parts)
{ }

CDataBranch* CFunctions::QuickFunctions(short id, int key, bool g1IsTime, int start, int end, int key2, bool g2IsTime,
    int xKey, double A, double B, double C, const QString& name, const QString& unit, int order)
{
    CDataBranch* g1 = m_Parts.store.GetDataBranch(key);
    if (!g1)
        return nullptr;
    CDataBranch* g2 = key2 >= 0 ? m_Parts.store.GetDataBranch(key2) : nullptr;
    CDataBranch* xSeries = xKey >= 0 ? m_Parts.store.GetDataBranch(xKey) : nullptr;

    switch (id) {
    case FunctionIdAbsolute:
        return FunctionAbsoluteValue(g1, A, B, start, end, name);
    case FunctionIdAdd:
        return g2 ? FunctionAdd2Functions(g1, g1IsTime, g2, g2IsTime, A, B, start, end, name, unit) : nullptr;
    case FunctionIdArcCos:
        return FunctionArcCos(g1, A, B, start, end, name);
    case FunctionIdArcSin:
        return FunctionArcSin(g1, A, B, start, end, name);
    case FunctionIdCos:
        return FunctionCos(g1, g1IsTime, A, B, C, start, end, name);
    case FunctionIdDeltaY:
        return FunctionDeltaY(g1, start, end, name);
    case FunctionIdDerivative:
        return FunctionDerivative(g1, g1IsTime, start, end, name, xSeries);
    case FunctionIdDivide:
        return g2 ? FunctionDiv2Functions(g1, g1IsTime, g2, g2IsTime, A, B, start, end, name, unit) : nullptr;
    case FunctionIdLowerEnvelope:
        return FunctionEnvelope(g1, A, start, end, false, name);
    case FunctionIdUpperEnvelope:
        return FunctionEnvelope(g1, A, start, end, true, name);
    case FunctionIdExp:
        return FunctionExp(g1, g1IsTime, A, B, C, start, end, name);
    case FunctionIdFrequency:
        return FunctionFrequency(g1, A, start, end, name, unit);
    case FunctionIdIntegral:
        // Over an X-axis series the argument is the series' values.
        if (xSeries)
            return FunctionIntegral(g1, false, xSeries, start, end, A, B);
        return FunctionIntegral(g1, g1IsTime, start, end, A, B);
    case FunctionIdKineticEnergy:
        return FunctionKineticEnergy(g1, A, start, end, name);
    case FunctionIdLinear:
        return FunctionLinear(g1, g1IsTime, A, B, start, end, name);
    case FunctionIdLn:
        return FunctionLn(g1, g1IsTime, A, B, start, end, name);
    case FunctionIdLog10:
        return FunctionLog10(g1, g1IsTime, A, B, start, end, name);
    case FunctionIdMultiply:
        return g2 ? FunctionMul2Functions(g1, g1IsTime, g2, g2IsTime, A, B, start, end, name, unit) : nullptr;
    case FunctionIdQuadratic:
        return FunctionQuadratic(g1, g1IsTime, A, B, C, start, end, name);
    case FunctionIdReciprocal:
        return Function1DevideByX(g1, g1IsTime, A, B, C, start, end, name);
    case FunctionIdSin:
        return FunctionSin(g1, g1IsTime, A, B, C, start, end, name);
    case FunctionIdSquare:
        return FunctionSquareX(g1, g1IsTime, A, B, start, end, name);
    case FunctionIdSquareRoot:
        return FunctionSquareRoot(g1, g1IsTime, A, B, C, start, end, name);
    case FunctionIdSubtract:
        return g2 ? FunctionSub2Functions(g1, g1IsTime, g2, g2IsTime, A, B, start, end, name, unit) : nullptr;
    case FunctionIdTan:
        return FunctionTan(g1, g1IsTime, A, B, C, start, end, name);
    case FunctionIdLinearFit:
    case FunctionIdQuadraticFit:
    case FunctionIdPolynomialFit:
    case FunctionIdPowerFit:
    case FunctionIdExponentialFit:
        return CurveFit(id, g1, xSeries, start, end, short(order));
    // The Fourier transform makes two series, which the functions dialog
    // takes from its own entry point; the blood-pressure analysis reports
    // through the hub and makes no series.
    case FunctionIdBloodPressure:
        FunctionBloodPressure(g1);
        return nullptr;
    case FunctionIdFourier:
    default:
        return nullptr;
    }
}

void CFunctions::ValidateStartEndIndexes(long& start, long& end, long count)
{
    ::ValidateStartEndIndexes(start, end, count);
}

CDataBranch* CFunctions::AddFunctionBranch(int parentKey, const QVector<double>& x, const QVector<double>& y,
    const QString& name, const QString& description, double sampleInterval, const QString& unit, short unitPrefix,
    int kind)
{
    return AddFunctionBranch(parentKey, x.constData(), y.constData(), qMin(x.size(), y.size()), name, description,
        sampleInterval, unit, unitPrefix, kind);
}

CDataBranch* CFunctions::AddFunctionBranch(int parentKey, const double* x, const double* y, int count,
    const QString& name, const QString& description, double sampleInterval, const QString& unit, short unitPrefix,
    int kind)
{
    count = qMax(count, 0);
    // X that the series would keep as a first value and a step (sample
    // numbers without a gap) is told as such, not written into fresh storage
    // to be compared there: bit for bit, as the series compares it.
    const double first = count > 0 ? x[0] : 0.0;
    const double step = count > 1 ? x[1] - first : 0.0;
    bool regular = true;
    for (int i = 0; i < count && regular; ++i) {
        const double expected = SeriesPieces::ProgressionAt(first, step, i);
        regular = std::memcmp(&expected, x + i, sizeof(double)) == 0;
    }
    CNewSamples samples;
    // Lacking memory for the samples, no series is made.
    if (!samples.Reserve(count, !regular))
        return nullptr;
    if (regular)
        samples.SetRegularX(first, step);
    else
        samples.X().write(0, x, count);
    samples.Y().write(0, y, count);
    return AddFunctionBranch(
        parentKey, &samples, count, name, description, sampleInterval, unit, unitPrefix, kind);
}

CDataBranch* CFunctions::AddFunctionBranch(int parentKey, CNewSamples* samples, int count, const QString& name,
    const QString& description, double sampleInterval, const QString& unit, short unitPrefix, int kind)
{
    const int key = m_Parts.store.CreateDataBranch(kind, sampleInterval, -1, -1, parentKey);
    CDataBranch* branch = m_Parts.store.GetDataBranch(key);
    if (!branch)
        return nullptr;
    branch->m_MeasurementIndex = -1;
    branch->m_SensorListIndex = -1;
    branch->m_Kind = kind;
    branch->m_Description = description;
    branch->m_Name = name;
    branch->m_Unit = unit;
    branch->m_UnitPrefix = unitPrefix;
    branch->m_SampleInterval = sampleInterval;
    // The samples were computed where no other thread could see them; the
    // new series publishes them all at once.
    branch->TakeSamples(samples, count);
    // Listed under its parent only once it is complete.
    m_Parts.store.AddChildBranch(key, parentKey);
    if (kind == SpecialSensorFittedCurve) {
        branch->m_ParentKey = parentKey;
        if (CDataBranch* parent = m_Parts.store.GetDataBranch(parentKey))
            parent->m_FitKeys.Add(key);
    }
    return branch;
}

void CFunctions::CreateTimeArray(const CDataBranch* branch, const QVector<double>& source, QVector<double>& target)
{
    const double interval = branch ? branch->m_SampleInterval : 0.0;
    const int n = source.size();
    // Into target's own room (a working buffer is kept from call to call);
    // target may be source itself.
    target.resize(n);
    double* to = target.data();
    const double* from = source.constData();
    for (int i = 0; i < n; ++i)
        to[i] = from[i] * interval;
}

CFunctions::Samples CFunctions::ReadRange(const CDataBranch& source, long start, long end)
{
    Samples samples;
    ReadRange(source, start, end, &samples.x, &samples.y);
    return samples;
}

int CFunctions::ReadRange(const CDataBranch& source, long start, long end, QVector<double>* x, QVector<double>* y)
{
    ValidateStartEndIndexes(start, end, source.GetSampleCount());
    if (end >= start) {
        source.CopySamples(int(start), int(end - start + 1), x, y);
    } else {
        x->resize(0);
        y->resize(0);
    }
    return DropMissingSamples(*x, *y);
}

int CFunctions::ReadAll(const CDataBranch& source, QVector<double>* x, QVector<double>* y)
{
    source.CopySamples(0, -1, x, y);
    return DropMissingSamples(*x, *y);
}

void CFunctions::SizeResult(int n)
{
    // Shrinking keeps the room, so a buffer is sized afresh only to grow.
    m_Buffers.outX.resize(n);
    m_Buffers.outY.resize(n);
}

CFunctions::Paired CFunctions::PairRangeWithAxis()
{
    Buffers& b = m_Buffers;
    // Series of one run share their sample numbers: every sample pairs with
    // its own, and nothing needs to be copied.
    if (b.x.size() == b.x2.size() && b.y.size() == b.a.size()
        && std::equal(b.x.constBegin(), b.x.constEnd(), b.x2.constBegin()))
        return {b.x.constData(), b.a.constData(), b.y.data(), b.x.size()};
    const int n = AnalysisMath::PairWithAxis(b.x, b.y, b.x2, b.a, &b.pairX, &b.pairA, &b.pairY);
    return {b.pairX.constData(), b.pairA.constData(), b.pairY.data(), n};
}

void CFunctions::TrimBuffers()
{
    for (QVector<double>* buffer : {&m_Buffers.x, &m_Buffers.y, &m_Buffers.x2, &m_Buffers.y2, &m_Buffers.a,
             &m_Buffers.outX, &m_Buffers.outY, &m_Buffers.pairX, &m_Buffers.pairA, &m_Buffers.pairY}) {
        if (buffer->capacity() > KeptBufferValues)
            *buffer = QVector<double>();
    }
    if (m_Buffers.midPoints.Capacity() > KeptBufferValues)
        m_Buffers.midPoints = AnalysisMath::MidPointScan();
}

void CFunctions::Report(Failure failure)
{
    QString text;
    QString title;
    switch (failure) {
    case Failure::None:
        return;
    case Failure::TooFewSamples:
        text = tr("Too few samples.");
        break;
    case Failure::InvalidValues:
        text = tr("Invalid values.");
        break;
    case Failure::InvalidValuesTan:
        text = tr("Invalid values");
        break;
    case Failure::OutOfRange:
        text = tr("Out of range.");
        break;
    case Failure::ArcCosRange:
        text = tr("ArcCos defined between [-1 , 1]");
        break;
    case Failure::ArcSinRange:
        text = tr("ArcSin defined between [-1 , 1]");
        break;
    case Failure::FitInvalidValues:
        text = tr("Invalid values");
        break;
    case Failure::PowerNotPositive:
        title = tr("Power Curve");
        text = tr("The data must be greater and not equal to zero");
        break;
    case Failure::ExponentialGap:
        text = tr("Exponential curve fit defined between (0 , Inf) ");
        break;
    case Failure::ExponentialNotPositive:
        text = tr("Values must be greater than 0");
        break;
    case Failure::FitSingular:
        text = tr("These samples do not determine the curve: choose a lower order or a wider range.");
        break;
    case Failure::NoSampleInterval:
        text = tr("These samples were taken by hand, without a sample interval, so they have no frequency spectrum.");
        break;
    case Failure::NoMemory:
        text = tr("Not enough memory.");
        break;
    }
    m_Parts.prompts.Message(nullptr, QMessageBox::Critical, title, text, QMessageBox::Ok);
}

CDataBranch* CFunctions::StoreInPlace(const Result& result, CNewSamples* out, const CDataBranch& source, int start,
    const QString& name, const QString& unit, short unitPrefix)
{
    if (result.failure != Failure::None) {
        Report(result.failure);
        return nullptr;
    }
    if (!SeriesPieces::TakeSourceX(source, start + result.first, result.count, out)) {
        Report(Failure::NoMemory);
        return nullptr;
    }
    return AddFunctionBranch(source.m_Key, out, result.count, name, name, source.m_SampleInterval, unit, unitPrefix,
        SpecialSensorFunction);
}

CDataBranch* CFunctions::Store(const Result& result, const double* x, const double* y, const CDataBranch& source,
    const QString& name, const QString& unit, short unitPrefix)
{
    if (result.failure != Failure::None) {
        Report(result.failure);
        return nullptr;
    }
    return AddFunctionBranch(source.m_Key, x + result.first, y + result.first, result.count, name, name,
        source.m_SampleInterval, unit, unitPrefix, SpecialSensorFunction);
}

// Element-wise functions.

CDataBranch* CFunctions::Elementwise(short id, CDataBranch* source, bool g1IsTime, double A, double B, double C,
    long start, long end, const QString& name)
{
    if (!source)
        return nullptr;
    const SampleRange range = RangeOf(*source, start, end);
    if (range.count > 0) {
        // Read where the samples are stored, computed straight into the result's storage.
        CNewSamples out;
        if (!out.Reserve(range.count, false)) {
            Report(Failure::NoMemory);
            return nullptr;
        }
        // The first argument, for Delta Y (a missing one stops the reading at once).
        const double reference = g1IsTime ? source->GetXSample(range.start) * source->m_SampleInterval
                                          : source->GetYSample(range.start);
        AnalysisMath::ElementwiseStream stream(id, A, B, C, reference);
        CColumnWriter writer(out.Y());
        auto sink = [&writer](int, double value) { writer.Put(value); };
        if (VisitArguments(*source, range, g1IsTime,
                [&](const double* g, int n, int position) { stream.Feed(g, n, position, sink); }))
            return StoreInPlace(stream.Finish(), &out, *source, range.start, name, source->m_Unit,
                ResultPrefix(*source, g1IsTime));
    }
    TrimOnReturn trim {this};
    Buffers& b = m_Buffers;
    const int n = ReadRange(*source, start, end, &b.x, &b.y);
    const double* arguments = b.y.constData();
    if (g1IsTime) {
        CreateTimeArray(source, b.x, b.a);
        arguments = b.a.constData();
    }
    SizeResult(n);
    const Result result = AnalysisMath::Elementwise(id, arguments, n, A, B, C, b.outY.data());
    return Store(
        result, b.x.constData(), b.outY.constData(), *source, name, source->m_Unit, ResultPrefix(*source, g1IsTime));
}

CDataBranch* CFunctions::FunctionAbsoluteValue(
    CDataBranch* source, double A, double B, long start, long end, const QString& name)
{
    return Elementwise(FunctionIdAbsolute, source, false, A, B, 0.0, start, end, name);
}

CDataBranch* CFunctions::FunctionArcCos(
    CDataBranch* source, double A, double B, long start, long end, const QString& name)
{
    return Elementwise(FunctionIdArcCos, source, false, A, B, 0.0, start, end, name);
}

CDataBranch* CFunctions::FunctionArcSin(
    CDataBranch* source, double A, double B, long start, long end, const QString& name)
{
    return Elementwise(FunctionIdArcSin, source, false, A, B, 0.0, start, end, name);
}

CDataBranch* CFunctions::FunctionCos(
    CDataBranch* source, bool g1IsTime, double A, double B, double C, long start, long end, const QString& name)
{
    return Elementwise(FunctionIdCos, source, g1IsTime, A, B, C, start, end, name);
}

CDataBranch* CFunctions::FunctionDeltaY(CDataBranch* source, long start, long end, const QString& name)
{
    return Elementwise(FunctionIdDeltaY, source, false, 0.0, 0.0, 0.0, start, end, name);
}

CDataBranch* CFunctions::FunctionExp(
    CDataBranch* source, bool g1IsTime, double A, double B, double C, long start, long end, const QString& name)
{
    return Elementwise(FunctionIdExp, source, g1IsTime, A, B, C, start, end, name);
}

CDataBranch* CFunctions::FunctionKineticEnergy(CDataBranch* source, double A, long start, long end, const QString& name)
{
    return Elementwise(FunctionIdKineticEnergy, source, false, A, 0.0, 0.0, start, end, name);
}

CDataBranch* CFunctions::FunctionLinear(
    CDataBranch* source, bool g1IsTime, double A, double B, long start, long end, const QString& name)
{
    return Elementwise(FunctionIdLinear, source, g1IsTime, A, B, 0.0, start, end, name);
}

CDataBranch* CFunctions::FunctionLn(
    CDataBranch* source, bool g1IsTime, double A, double B, long start, long end, const QString& name)
{
    return Elementwise(FunctionIdLn, source, g1IsTime, A, B, 0.0, start, end, name);
}

CDataBranch* CFunctions::FunctionLog10(
    CDataBranch* source, bool g1IsTime, double A, double B, long start, long end, const QString& name)
{
    return Elementwise(FunctionIdLog10, source, g1IsTime, A, B, 0.0, start, end, name);
}

CDataBranch* CFunctions::FunctionQuadratic(
    CDataBranch* source, bool g1IsTime, double A, double B, double C, long start, long end, const QString& name)
{
    return Elementwise(FunctionIdQuadratic, source, g1IsTime, A, B, C, start, end, name);
}

CDataBranch* CFunctions::Function1DevideByX(
    CDataBranch* source, bool g1IsTime, double A, double B, double C, long start, long end, const QString& name)
{
    return Elementwise(FunctionIdReciprocal, source, g1IsTime, A, B, C, start, end, name);
}

CDataBranch* CFunctions::FunctionSin(
    CDataBranch* source, bool g1IsTime, double A, double B, double C, long start, long end, const QString& name)
{
    return Elementwise(FunctionIdSin, source, g1IsTime, A, B, C, start, end, name);
}

CDataBranch* CFunctions::FunctionSquareX(
    CDataBranch* source, bool g1IsTime, double A, double B, long start, long end, const QString& name)
{
    return Elementwise(FunctionIdSquare, source, g1IsTime, A, B, 0.0, start, end, name);
}

CDataBranch* CFunctions::FunctionSquareRoot(
    CDataBranch* source, bool g1IsTime, double A, double B, double C, long start, long end, const QString& name)
{
    return Elementwise(FunctionIdSquareRoot, source, g1IsTime, A, B, C, start, end, name);
}

CDataBranch* CFunctions::FunctionTan(
    CDataBranch* source, bool g1IsTime, double A, double B, double C, long start, long end, const QString& name)
{
    return Elementwise(FunctionIdTan, source, g1IsTime, A, B, C, start, end, name);
}

// Two-series arithmetic.

CDataBranch* CFunctions::TwoSeries(short id, CDataBranch* source1, bool g1IsTime, CDataBranch* source2, bool g2IsTime,
    double A, double B, long start, long end, const QString& name)
{
    if (!source1 || !source2)
        return nullptr;
    if (SeriesPieces::SameSampleNumbers(*source1, *source2)) {
        // Sample j pairs with sample j: both read in place, pair by pair.
        SampleRange range = RangeOf(*source1, start, end);
        range.count = qMin(range.count, source2->GetSampleCount() - range.start);
        if (range.count > 0) {
            CNewSamples out;
            if (!out.Reserve(range.count, false)) {
                Report(Failure::NoMemory);
                return nullptr;
            }
            AnalysisMath::CombineStream stream(id, A, B);
            CColumnWriter writer(out.Y());
            auto sink = [&writer](int, double value) { writer.Put(value); };
            bool present = true;
            present = VisitArguments(*source1, range, g1IsTime, [&](const double* g1, int n, int position) {
                // The second series' block of the same samples.
                present = present
                    && VisitArguments(*source2, SampleRange {range.start + position, n}, g2IsTime,
                        [&](const double* g2, int m, int offset) {
                            stream.Feed(g1 + offset, g2, m, position + offset, sink);
                        });
            }) && present;
            if (present)
                return StoreInPlace(
                    stream.Finish(), &out, *source1, range.start, name, source1->m_Unit, source1->m_UnitPrefix);
        }
    }
    TrimOnReturn trim {this};
    Buffers& b = m_Buffers;
    // The range is the first series'; its samples may pair with any of the second's.
    const int n1 = ReadRange(*source1, start, end, &b.x, &b.y);
    const int n2 = ReadAll(*source2, &b.x2, &b.y2);
    // With the time option the argument replaces the values, which nothing else reads.
    if (g1IsTime)
        CreateTimeArray(source1, b.x, b.y);
    if (g2IsTime)
        CreateTimeArray(source2, b.x2, b.y2);
    SizeResult(qMin(n1, n2));
    const Result result = AnalysisMath::CombineSeries(id, b.x.constData(), b.y.constData(), n1, b.x2.constData(),
        b.y2.constData(), n2, A, B, b.outX.data(), b.outY.data());
    return Store(
        result, b.outX.constData(), b.outY.constData(), *source1, name, source1->m_Unit, source1->m_UnitPrefix);
}

CDataBranch* CFunctions::FunctionAdd2Functions(CDataBranch* source1, bool g1IsTime, CDataBranch* source2, bool g2IsTime,
    double A, double B, long start, long end, const QString& name, const QString&)
{
    return TwoSeries(FunctionIdAdd, source1, g1IsTime, source2, g2IsTime, A, B, start, end, name);
}

CDataBranch* CFunctions::FunctionSub2Functions(CDataBranch* source1, bool g1IsTime, CDataBranch* source2, bool g2IsTime,
    double A, double B, long start, long end, const QString& name, const QString&)
{
    return TwoSeries(FunctionIdSubtract, source1, g1IsTime, source2, g2IsTime, A, B, start, end, name);
}

CDataBranch* CFunctions::FunctionMul2Functions(CDataBranch* source1, bool g1IsTime, CDataBranch* source2, bool g2IsTime,
    double A, double B, long start, long end, const QString& name, const QString&)
{
    return TwoSeries(FunctionIdMultiply, source1, g1IsTime, source2, g2IsTime, A, B, start, end, name);
}

CDataBranch* CFunctions::FunctionDiv2Functions(CDataBranch* source1, bool g1IsTime, CDataBranch* source2, bool g2IsTime,
    double A, double B, long start, long end, const QString& name, const QString&)
{
    return TwoSeries(FunctionIdDivide, source1, g1IsTime, source2, g2IsTime, A, B, start, end, name);
}

// Derivative, integral, envelope and frequency.

namespace {

// Calls visit(a, s, n, position) over a range read in place, with the
// abscissa a (the samples' times, or the X-axis series' values at the same
// positions) and the values s (the samples' values, or with the time option
// their times), a block at a time.
// False at the first block that holds a missing sample of either series.
template <typename Visit>
bool VisitCalculus(const CDataBranch& source, const SampleRange& range, bool ofTime, const CDataBranch* axis,
    const Visit& visit)
{
    const double dt = source.m_SampleInterval;
    double first = 0.0;
    double step = 0.0;
    const bool implicit = source.GetXProgression(&first, &step);
    // Times only where they are used; implicit X goes into them directly, by
    // the series' own formula (X times dt, as CreateTimeArray makes them).
    const bool timed = !axis || ofTime;
    bool present = true;
    auto block = [&](const double* x, const double* y, int n, int position) {
        double times[SeriesPieces::XBlock];
        if (timed && x) {
            for (int j = 0; j < n; ++j)
                times[j] = x[j] * dt;
        } else if (timed) {
            const int at = range.start + position;
            for (int j = 0; j < n; ++j)
                times[j] = SeriesPieces::ProgressionAt(first, step, at + j) * dt;
        }
        const double* values = ofTime ? times : y;
        if (!axis) {
            visit(times, values, n, position);
            return;
        }
        // The X-axis series' block of the same samples.
        present = present
            && SeriesPieces::VisitPresentY(*axis, range.start + position, n,
                [&](const double* a, int m, int offset) { visit(a, values + offset, m, position + offset); });
    };
    if (implicit)
        present = SeriesPieces::VisitPresentY(source, range.start, range.count,
                      [&](const double* y, int n, int position) { block(nullptr, y, n, position); })
            && present;
    else
        present = SeriesPieces::VisitPresentXY(source, range.start, range.count, block) && present;
    return present;
}

// The range of source that an X-axis series pairs with by position (see
// SameSampleNumbers), or an empty one when the two do not pair that way.
SampleRange PairedInPlace(const CDataBranch& source, const CDataBranch* axis, long start, long end)
{
    SampleRange range = RangeOf(source, start, end);
    if (axis) {
        if (!SeriesPieces::SameSampleNumbers(source, *axis))
            return SampleRange();
        range.count = qMin(range.count, axis->GetSampleCount() - range.start);
    }
    return range.count > 0 ? range : SampleRange();
}

// The running integral over a range read in place, computed into out.
enum class InPlace { Computed, GeneralWay, NoMemory };
InPlace AreaInPlace(const CDataBranch& source, const SampleRange& range, bool g1IsTime, const CDataBranch* xSeries,
    double A, double B, CNewSamples* out)
{
    // Fewer than two samples, or a missing one among them, go the general way.
    if (range.count < 2)
        return InPlace::GeneralWay;
    if (!out->Reserve(range.count, false))
        return InPlace::NoMemory;
    AnalysisMath::AreaStream stream(A, B);
    CColumnWriter writer(out->Y());
    auto sink = [&writer](int, double value) { writer.Put(value); };
    const bool present = VisitCalculus(source, range, g1IsTime, xSeries,
        [&](const double* a, const double* s, int n, int) { stream.Feed(a, s, n, sink); });
    return present ? InPlace::Computed : InPlace::GeneralWay;
}

// The values of a result written into its storage and, when scan is not
// null, looked through for the derivative's mid-points a block at a time
// while they are in the cache.
class ScannedWriter
{
public:
    ScannedWriter(CSampleColumn& column, AnalysisMath::MidPointScan* scan)
        : m_Writer(column)
        , m_Scan(scan)
    { }
    // One slope per sample: which sample each belongs to is not needed.
    static constexpr bool Numbered = false;
    // Slopes are computed in the storage itself where the chunk holds them.
    double* Room(int n)
    {
        m_Room = m_Writer.Room(n);
        return m_Room;
    }
    void operator()(const double* values, const int*, int n)
    {
        if (values == m_Room)
            m_Writer.Advance(n);
        else
            m_Writer.Put(values, n);
        m_Room = nullptr;
        if (m_Scan)
            m_Scan->Feed(values, n);
    }

private:
    CColumnWriter m_Writer;
    AnalysisMath::MidPointScan* m_Scan;
    double* m_Room = nullptr;
};

} // namespace

CDataBranch* CFunctions::FunctionDerivative(
    CDataBranch* source, bool g1IsTime, long start, long end, const QString& name, CDataBranch* xSeries)
{
    if (!source)
        return nullptr;
    QString resultName = name;
    QString unit;
    if (name.isEmpty()) {
        resultName = QStringLiteral("%1(%2) / %3").arg(tr("d"), source->m_Name, xSeries ? tr("dx") : tr("dt"));
        unit = QStringLiteral("%1/%2").arg(source->m_Unit, xSeries ? xSeries->m_Unit : tr("s"));
    }
    // Hand-sampled series and XY graphs show where the slope peaks.
    const bool marked = xSeries || source->m_RateCode == 0;
    auto markPeaks = [&](CDataBranch* series, const QVector<int>& marks) {
        if (series && !marks.isEmpty()) {
            series->m_PeakIndexes = marks;
            series->m_PeakSourceKey = source->m_Key;
        }
    };

    const SampleRange range = PairedInPlace(*source, xSeries, start, end);
    if (range.count >= 2) {
        // Every sample has its slope unless an abscissa repeats; then the
        // result's X is not the source's, and the general way below makes it.
        CNewSamples out;
        if (!out.Reserve(range.count, false)) {
            Report(Failure::NoMemory);
            return nullptr;
        }
        TrimOnReturn trim {this};
        AnalysisMath::MidPointScan& scan = m_Buffers.midPoints;
        scan.Restart();
        AnalysisMath::SlopeStream stream;
        ScannedWriter sink(out.Y(), marked ? &scan : nullptr);
        const bool present = VisitCalculus(*source, range, g1IsTime, xSeries,
            [&](const double* a, const double* s, int n, int) { stream.Feed(a, s, n, sink); });
        if (present)
            stream.Finish(sink);
        if (present && stream.Skipped() == 0) {
            AnalysisMath::Result result;
            result.count = range.count;
            CDataBranch* series = StoreInPlace(
                result, &out, *source, range.start, resultName, unit, ResultPrefix(*source, g1IsTime));
            if (series && marked)
                markPeaks(series, scan.Marks());
            return series;
        }
    }

    TrimOnReturn trim {this};
    Buffers& b = m_Buffers;
    int n = ReadRange(*source, start, end, &b.x, &b.y);
    SizeResult(n);
    Result result;
    if (xSeries) {
        ReadAll(*xSeries, &b.x2, &b.a);
        const Paired pairs = PairRangeWithAxis();
        n = pairs.n;
        if (g1IsTime) {
            // The time of each pair's sample replaces its value.
            const double interval = source->m_SampleInterval;
            for (int i = 0; i < n; ++i)
                pairs.y[i] = pairs.x[i] * interval;
        }
        SizeResult(n);
        result = AnalysisMath::Derivative(pairs.x, pairs.a, pairs.y, n, b.outX.data(), b.outY.data());
    } else if (g1IsTime) {
        // The slope of the time over itself.
        CreateTimeArray(source, b.x, b.y);
        result = AnalysisMath::DerivativeOverTime(
            b.x.constData(), source->m_SampleInterval, b.y.constData(), n, b.outX.data(), b.outY.data());
    } else {
        result = AnalysisMath::DerivativeOverTime(
            b.x.constData(), source->m_SampleInterval, b.y.constData(), n, b.outX.data(), b.outY.data());
    }
    CDataBranch* series = Store(
        result, b.outX.constData(), b.outY.constData(), *source, resultName, unit, ResultPrefix(*source, g1IsTime));
    if (series && marked)
        markPeaks(series, AnalysisMath::MidPoints(b.outY.constData() + result.first, result.count));
    return series;
}

CDataBranch* CFunctions::FunctionIntegral(CDataBranch* source, bool g1IsTime, long start, long end, double A, double B)
{
    return FunctionIntegral(source, g1IsTime, nullptr, start, end, A, B);
}

CDataBranch* CFunctions::FunctionIntegral(
    CDataBranch* source, bool g1IsTime, CDataBranch* xSeries, long start, long end, double A, double B)
{
    if (!source)
        return nullptr;
    const QString name = QStringLiteral("%1(%2)").arg(tr("Integral"), source->m_Name);
    const QString unit = source->m_Unit + QLatin1Char('*') + (xSeries ? xSeries->m_Unit : tr("s"));
    const SampleRange range = PairedInPlace(*source, xSeries, start, end);
    CNewSamples out;
    switch (AreaInPlace(*source, range, g1IsTime, xSeries, A, B, &out)) {
    case InPlace::Computed: {
        Result result;
        result.count = range.count;
        return StoreInPlace(result, &out, *source, range.start, name, unit, ResultPrefix(*source, g1IsTime));
    }
    case InPlace::NoMemory:
        Report(Failure::NoMemory);
        return nullptr;
    case InPlace::GeneralWay:
        break;
    }
    TrimOnReturn trim {this};
    Buffers& b = m_Buffers;
    if (!xSeries) {
        const int n = ReadRange(*source, start, end, &b.x, &b.y);
        if (g1IsTime)
            CreateTimeArray(source, b.x, b.y);
        SizeResult(n);
        const Result result = AnalysisMath::IntegralOverTime(
            b.x.constData(), source->m_SampleInterval, b.y.constData(), n, A, B, b.outY.data());
        return Store(result, b.x.constData(), b.outY.constData(), *source, name, unit, ResultPrefix(*source, g1IsTime));
    }
    ReadRange(*source, start, end, &b.x, &b.y);
    ReadAll(*xSeries, &b.x2, &b.a);
    const Paired pairs = PairRangeWithAxis();
    const int n = pairs.n;
    if (g1IsTime) {
        const double interval = source->m_SampleInterval;
        for (int i = 0; i < n; ++i)
            pairs.y[i] = pairs.x[i] * interval;
    }
    SizeResult(n);
    // Along the samples' order: a path that turns back on the X axis takes
    // its area back, as y dx does.
    const Result result = AnalysisMath::Integral(pairs.a, pairs.y, n, A, B, b.outY.data());
    return Store(result, pairs.x, b.outY.constData(), *source, name, unit, ResultPrefix(*source, g1IsTime));
}

CDataBranch* CFunctions::FunctionEnvelope(
    CDataBranch* source, double A, long start, long end, bool upper, const QString& name)
{
    if (!source)
        return nullptr;
    TrimOnReturn trim {this};
    Buffers& b = m_Buffers;
    const SampleRange range = RangeOf(*source, start, end);
    double firstX = 0.0;
    double step = 0.0;
    if (range.count > 0 && source->GetXProgression(&firstX, &step)) {
        // The extremes are looked for back and forth: the values are read
        // once into a kept buffer, the X values follow from the progression,
        // and the envelope goes straight into the result's storage.
        source->CopySamples(range.start, range.count, nullptr, &b.y);
        const int n = b.y.size();
        if (n == range.count && !SeriesPieces::HasMissingValue(b.y.constData(), n, true)) {
            CNewSamples out;
            if (!out.Reserve(n, false)) {
                Report(Failure::NoMemory);
                return nullptr;
            }
            CColumnWriter writer(out.Y());
            const Result result = AnalysisMath::EnvelopeOverProgression(
                b.y.constData(), n, firstX, step, range.start, A, upper, &writer);
            return StoreInPlace(result, &out, *source, range.start, name, source->m_Unit, source->m_UnitPrefix);
        }
    }
    const int n = ReadRange(*source, start, end, &b.x, &b.y);
    SizeResult(n);
    const Result result = AnalysisMath::Envelope(b.x.data(), b.y.data(), n, A, upper, b.outX.data(), b.outY.data());
    return Store(result, b.outX.constData(), b.outY.constData(), *source, name, source->m_Unit, source->m_UnitPrefix);
}

CDataBranch* CFunctions::FunctionFrequency(
    CDataBranch* source, double A, long start, long end, const QString& name, const QString& unit)
{
    if (!source)
        return nullptr;
    TrimOnReturn trim {this};
    Buffers& b = m_Buffers;
    const int n = ReadRange(*source, start, end, &b.x, &b.y);
    SizeResult(n);
    const Result result
        = AnalysisMath::Frequency(b.x.data(), b.y.data(), n, A, source->m_SampleInterval, b.outX.data(), b.outY.data());
    return Store(result, b.outX.constData(), b.outY.constData(), *source, name, unit, source->m_UnitPrefix);
}

// Pairing and sorting.

int CFunctions::SortXY(QVector<double> mainY, QVector<double> mainX, QVector<double> axisY, QVector<double> axisX,
    QVector<double>& sampleNumbers, QVector<double>& xValues, QVector<double>& yValues)
{
    NormalizeArrays(mainY, mainX, axisX);
    DropMissingSamples(mainX, mainY);
    DropMissingSamples(axisX, axisY);
    const int n = AnalysisMath::PairWithAxis(mainX, mainY, axisX, axisY, &sampleNumbers, &xValues, &yValues);
    const QVector<int> order = AnalysisMath::StableSortOrder(xValues.constData(), n);
    AnalysisMath::Reorder(sampleNumbers, order);
    AnalysisMath::Reorder(xValues, order);
    AnalysisMath::Reorder(yValues, order);
    return n;
}

void CFunctions::SortXY(QVector<double>& keys, QVector<double>& values)
{
    const QVector<int> order = AnalysisMath::StableSortOrder(keys.constData(), keys.size());
    AnalysisMath::Reorder(keys, order);
    AnalysisMath::Reorder(values, order);
}

void CFunctions::NormalizeArrays(QVector<double>& mainY, QVector<double>& mainX, const QVector<double>& axisX)
{
    const int n = qMin(mainX.size(), mainY.size());
    int first = 0;
    int last = n;
    if (axisX.isEmpty()) {
        last = 0;
    } else {
        while (first < n && mainX.at(first) < axisX.first())
            ++first;
        while (last > first && mainX.at(last - 1) > axisX.last())
            --last;
    }
    if (first == 0 && last == mainX.size() && last == mainY.size())
        return;
    mainX = mainX.mid(first, last - first);
    mainY = mainY.mid(first, last - first);
}

void CFunctions::SortQSort(double* values, int count)
{
    if (!values || count < 2)
        return;
    // Not-a-number values go to the end first, so the sort proper compares plain numbers.
    double* numbers = std::partition(values, values + count, [](double v) { return !std::isnan(v); });
    std::sort(values, numbers);
}

int CFunctions::cmp(const void* first, const void* second)
{
    const double a = *static_cast<const double*>(first);
    const double b = *static_cast<const double*>(second);
    if (std::isnan(a) || std::isnan(b))
        return int(std::isnan(a)) - int(std::isnan(b));
    return a < b ? -1 : (a > b ? 1 : 0);
}
