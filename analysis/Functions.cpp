/*
 * Applies the function library to ranges of series, turning each computed result into a new series
 * through m_Results. QuickFunctions picks the work by function id, while the named entry points
 * fix the id or curve family and forward to the same helpers. Element-wise, two-series and
 * envelope functions first try to compute straight into the result's storage, and fall back to
 * copies in m_Buffers when samples are missing or do not line up. Fits, averages, derivatives and
 * integrals are left to helper objects that are given the same buffers and result writer. Because
 * those buffers are shared, two calls on one object must not overlap.
 */
#include "analysis/Functions.h"

#include "analysis/BloodPressureAnalysis.h"
#include "analysis/PhotogateTiming.h"
#include "analysis/SeriesPairing.h"
#include "analysis/SeriesPieces.h"
#include "core/DataBranch.h"
#include "core/DataManager.h"
#include "core/FunctionTable.h"
#include "core/GlobalConstants.h"
#include "core/PradovalSignals.h"
#include "core/SeriesCalculus.h"
#include "core/Utilities.h"
#include "windowbase/PromptService.h"

#include <algorithm>
#include <cmath>

using AnalysisMath::Failure;
using AnalysisMath::Result;

namespace {

// Calls visit(a, n, position) with the arguments of a range read in place,
// a block at a time: its values, or with the time option the times of its
// samples (X times dt, as CreateTimeArray makes them). False at the first
// block that holds a missing sample, which the general way must take out.
template <typename Visit>
bool VisitArguments(const CDataBranch& series, const SeriesPieces::SampleRange& range, bool ofTime, const Visit& visit)
{
    // The position handed to visit counts from the start of the range, not of the series;
    // TwoSeries relies on this to find the matching block of its second series.
    if (!ofTime)
        return SeriesPieces::VisitPresentY(series, range.start, range.count, visit);
    const double dt = series.SampleInterval();
    return SeriesPieces::VisitPresentXY(
        series, range.start, range.count, [&](const double* x, const double*, int n, int position) {
            // Sized for the largest block the visitor may deliver; a longer one would overrun it.
            // The times last only for the one call of visit, which must not keep the pointer. With
            // dt 0.5, the X values 4, 5, 6 become 2.0, 2.5, 3.0.
            double times[SeriesPieces::XBlock];
            for (int j = 0; j < n; ++j)
                times[j] = x[j] * dt;
            visit(times, n, position);
        });
}

// A function's values written straight into the result's storage: a piece
// at a time computed in place where the storage chunk holds it, else one by
// one.
class ResultValues
{
public:
    explicit ResultValues(CSampleColumn& column)
        : m_Writer(column)
    { }
    // Room gives the place to compute n values into, and Advance then moves the writer past them;
    // the two calls belong together, with the same n.
    double* Room(int n) { return m_Writer.Room(n); }
    void Advance(int n) { m_Writer.Advance(n); }
    // The position is ignored: values are stored in the order they arrive. A stream must therefore
    // deliver them in ascending order, and a value it leaves out leaves no hole in the column.
    void operator()(int, double value) { m_Writer.Put(value); }

private:
    CColumnWriter m_Writer;
};

} // namespace

// The three helpers are given the one set of buffers and the one result writer. Members are built
// in the order the class declares them, not in the order of this list, so m_Buffers and m_Results
// must be declared ahead of the helpers.
CFunctions::CFunctions(const CFunctionsParts& parts)
    : m_Parts(parts)
    , m_Results(parts.store, parts.prompts)
    , m_Fits(m_Buffers, m_Results)
    , m_Averager(m_Buffers, m_Results)
    , m_Calculus(m_Buffers, m_Results)
{ }

// Runs one function by its id: the table entry gives its form, and the form picks the helper. A
// negative key2 or xKey means that there is no such series. Null comes back for an unknown first
// series or id, for a two-series function without its second series, for a failed computation, and
// for the forms that make no series here.
CDataBranch* CFunctions::QuickFunctions(short id, int key, bool g1IsTime, int start, int end, int key2, bool g2IsTime,
    int xKey, double A, double B, double C, const QString& name, const QString& unit, int order)
{
    CDataBranch* g1 = m_Parts.store.GetDataBranch(key);
    if (!g1)
        return nullptr;
    CDataBranch* g2 = key2 >= 0 ? m_Parts.store.GetDataBranch(key2) : nullptr;
    CDataBranch* xSeries = xKey >= 0 ? m_Parts.store.GetDataBranch(xKey) : nullptr;

    const FunctionTraits* function = FunctionTraitsOf(id);
    if (!function)
        return nullptr;
    // The coefficients the function uses, the others 0, and the time option
    // where it takes one, as its own entry point passes them.
    auto used = [&](FunctionUse use, double value) { return function->Uses(use) ? value : 0.0; };
    // Only the element-wise form uses this filtered flag. The two-series, derivative and integral
    // forms below pass g1IsTime on as it came.
    const bool ofTime = function->Uses(TakesTime) && g1IsTime;
    switch (function->form) {
    case FunctionForm::Elementwise:
        return Elementwise(id, g1, ofTime, used(UsesA, A), used(UsesB, B), used(UsesC, C), start, end, name);
    case FunctionForm::TwoSeries:
        return g2 ? TwoSeries(id, g1, g1IsTime, g2, g2IsTime, A, B, start, end, name) : nullptr;
    case FunctionForm::Derivative:
        return FunctionDerivative(g1, g1IsTime, start, end, name, xSeries);
    case FunctionForm::Integral:
        // Over an X-axis series the argument is the series' values.
        if (xSeries)
            return FunctionIntegral(g1, false, xSeries, start, end, A, B);
        return FunctionIntegral(g1, g1IsTime, start, end, A, B);
    case FunctionForm::LowerEnvelope:
    case FunctionForm::UpperEnvelope:
        // Both envelope forms share this call and differ only in the flag computed from the form.
        return FunctionEnvelope(g1, A, start, end, function->form == FunctionForm::UpperEnvelope, name);
    case FunctionForm::Frequency:
        return FunctionFrequency(g1, A, start, end, name, unit);
    case FunctionForm::Fit:
        // The order matters to the fits alone; it is narrowed to short because the fitter takes it
        // in that type.
        return m_Fits.Fit(id, g1, xSeries, start, end, short(order));
    // The Fourier transform makes two series, which the functions dialog
    // takes from its own entry point; the blood-pressure analysis reports
    // through the hub and makes no series.
    case FunctionForm::BloodPressure:
        FunctionBloodPressure(g1);
        return nullptr;
    case FunctionForm::Fourier:
        return nullptr;
    }
    // Reached only by a form that has no case above.
    return nullptr;
}

// Forwards to the free function of the same name. The leading :: is essential: without it the name
// would find this member again and the call would recurse without end.
void CFunctions::ValidateStartEndIndexes(long& start, long& end, long count)
{
    ::ValidateStartEndIndexes(start, end, count);
}

CDataBranch* CFunctions::AddFunctionBranch(int parentKey, const QVector<double>& x, const QVector<double>& y,
    const QString& name, const QString& description, double sampleInterval, const QString& unit, short unitPrefix,
    int kind)
{
    // The shorter list sets the count, so 10 X values with 8 Y values give 8 pairs and neither
    // array is read past its end.
    return AddFunctionBranch(parentKey, x.constData(), y.constData(), qMin(x.size(), y.size()), name, description,
        sampleInterval, unit, unitPrefix, kind);
}

CDataBranch* CFunctions::AddFunctionBranch(int parentKey, const double* x, const double* y, int count,
    const QString& name, const QString& description, double sampleInterval, const QString& unit, short unitPrefix,
    int kind)
{
    return m_Results.Add(parentKey, x, y, count, name, description, sampleInterval, unit, unitPrefix, kind);
}

CDataBranch* CFunctions::AddFunctionBranch(int parentKey, CNewSamples* samples, int count, const QString& name,
    const QString& description, double sampleInterval, const QString& unit, short unitPrefix, int kind)
{
    return m_Results.Add(parentKey, samples, count, name, description, sampleInterval, unit, unitPrefix, kind);
}

// Without a branch the sample interval counts as 0.
void CFunctions::CreateTimeArray(const CDataBranch* branch, const QVector<double>& source, QVector<double>& target)
{
    // Into target's own room: a working buffer is kept from call to call.
    SampleTimes(source, branch ? branch->SampleInterval() : 0.0, target);
}

// Element-wise functions.

CDataBranch* CFunctions::Elementwise(short id, CDataBranch* source, bool g1IsTime, double A, double B, double C,
    long start, long end, const QString& name)
{
    // Two ways lead to the result. When no sample of the range is missing, the values are streamed
    // block by block into new storage. An empty range or a missing sample leads to the general way
    // further down, which first copies the samples into the working buffers. Both must give the
    // same values, so a change to one needs its match in the other.
    if (!source)
        return nullptr;
    const SeriesPieces::SampleRange range = SeriesPieces::RangeOf(*source, start, end);
    if (range.count > 0) {
        // Read where the samples are stored, computed straight into the result's storage.
        CNewSamples out;
        // False asks for no X column: StoreInPlace supplies X from the source once the result is
        // known to be good.
        if (!out.Reserve(range.count, false)) {
            m_Results.Report(Failure::NoMemory);
            return nullptr;
        }
        // The first argument, for Delta Y (a missing one stops the reading at once).
        const double reference
            = g1IsTime ? source->GetXSample(range.start) * source->SampleInterval() : source->GetYSample(range.start);
        // The stream carries its state from block to block, so one object serves the whole range,
        // and Finish may be called only after the last block has been fed.
        AnalysisMath::ElementwiseStream stream(id, A, B, C, reference);
        ResultValues sink(out.Y());
        // If a missing sample stops the reading midway, the values written so far are dropped with
        // out, nothing reaches the store, and the general way starts again from the first sample.
        if (VisitArguments(*source, range, g1IsTime,
                [&](const double* g, int n, int position) { stream.Feed(g, n, position, sink); }))
            return m_Results.StoreInPlace(stream.Finish(), &out, *source, range.start, name, source->Unit(),
                CFunctionResults::Prefix(*source, g1IsTime));
    }
    // The trimming happens when the function's scope ends, after the return expression has been
    // evaluated, so Store still reads the buffers in full.
    CWorkingBuffers::TrimOnReturn trim {m_Buffers};
    CWorkingBuffers& b = m_Buffers;
    const int n = CWorkingBuffers::ReadRange(*source, start, end, &b.x, &b.y);
    // Points at the values, or with the time option at the times in b.a. Each pointer is taken
    // only after its buffer has been filled, since filling may move the storage.
    const double* arguments = b.y.constData();
    if (g1IsTime) {
        CreateTimeArray(source, b.x, b.a);
        arguments = b.a.constData();
    }
    // The result arrays must get their size before outY.data() is taken, because resizing can move
    // them.
    b.SizeResult(n);
    const Result result = AnalysisMath::Elementwise(id, arguments, n, A, B, C, b.outY.data());
    // Element i of outY belongs to element i of b.x, so no X output is needed and Store can cut
    // both at result.first.
    return m_Results.Store(result, b.x.constData(), b.outY.constData(), *source, name, source->Unit(),
        CFunctionResults::Prefix(*source, g1IsTime));
}

// The entry points from here to FunctionTan only fix the id and fill in what their function does
// not take: false for the time option, 0 for an unused coefficient. These choices have to agree
// with the function table, from which QuickFunctions derives the same arguments.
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

// Takes no coefficients. The first value of the range is the reference, so moving start changes
// the reference for the whole result.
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
    // Equal sample numbers make pairing by index valid. Otherwise the samples must be matched by
    // number, which only the general way does.
    if (SeriesPieces::SameSampleNumbers(*source1, *source2)) {
        // Sample j pairs with sample j: both read in place, pair by pair.
        SeriesPieces::SampleRange range = SeriesPieces::RangeOf(*source1, start, end);
        // The second series may be shorter. With start 100 and count 50, a second series of 120
        // samples leaves 20 pairs; one of 80 samples gives -20, and the test below then sends the
        // work to the general way.
        range.count = qMin(range.count, source2->GetSampleCount() - range.start);
        if (range.count > 0) {
            CNewSamples out;
            if (!out.Reserve(range.count, false)) {
                m_Results.Report(Failure::NoMemory);
                return nullptr;
            }
            AnalysisMath::CombineStream stream(id, A, B);
            ResultValues sink(out.Y());
            // Cleared by the inner reading when the second series lacks a sample. From then on the
            // second series is not read any more, though the outer reading may still go through
            // its remaining blocks.
            bool present = true;
            // The order of the operands matters: VisitArguments runs first and its lambda may
            // clear present, which is then read after &&. With present on the left it would be
            // read before the reading had begun, and a gap in the second series would go
            // unnoticed.
            present = VisitArguments(*source1, range, g1IsTime, [&](const double* g1, int n, int position) {
                // The second series' block of the same samples.
                present = present
                    && VisitArguments(*source2, SeriesPieces::SampleRange {range.start + position, n}, g2IsTime,
                        [&](const double* g2, int m, int offset) {
                            // The inner reading may split the outer block again. If the outer
                            // block starts at position 1000 and the inner one at offset 200, g1 +
                            // 200 is paired with g2 and the stream is told position 1200.
                            stream.Feed(g1 + offset, g2, m, position + offset, sink);
                        });
            }) && present;
            // Only a complete run is stored. After a gap in either series out is dropped, and the
            // general way below pairs the samples that are present.
            if (present)
                return m_Results.StoreInPlace(
                    stream.Finish(), &out, *source1, range.start, name, source1->Unit(), source1->UnitPrefix());
        }
    }
    CWorkingBuffers::TrimOnReturn trim {m_Buffers};
    CWorkingBuffers& b = m_Buffers;
    // The range is the first series'; its samples may pair with any of the second's.
    const int n1 = CWorkingBuffers::ReadRange(*source1, start, end, &b.x, &b.y);
    const int n2 = CWorkingBuffers::ReadAll(*source2, &b.x2, &b.y2);
    // With the time option the argument replaces the values, which nothing else reads.
    if (g1IsTime)
        CreateTimeArray(source1, b.x, b.y);
    if (g2IsTime)
        CreateTimeArray(source2, b.x2, b.y2);
    // There can be no more pairs than the shorter list has samples: 1000 against 300 need room for
    // 300.
    b.SizeResult(qMin(n1, n2));
    // Pairs are matched by the sample numbers in b.x and b.x2. The time option leaves these
    // untouched, as the times replace only b.y and b.y2.
    const Result result = AnalysisMath::CombineSeries(id, b.x.constData(), b.y.constData(), n1, b.x2.constData(),
        b.y2.constData(), n2, A, B, b.outX.data(), b.outY.data());
    // The parent, unit, prefix and sample interval all come from the first series, so swapping the
    // sources changes more than the values.
    return m_Results.Store(
        result, b.outX.constData(), b.outY.constData(), *source1, name, source1->Unit(), source1->UnitPrefix());
}

// The unnamed last text is ignored here and in the three functions below; the result carries the
// unit of source1.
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

CDataBranch* CFunctions::FunctionDerivative(
    CDataBranch* source, bool g1IsTime, long start, long end, const QString& name, CDataBranch* xSeries)
{
    return m_Calculus.Derivative(source, g1IsTime, start, end, name, xSeries);
}

// The null pointer says that there is no X-axis series; the overload below passes one.
CDataBranch* CFunctions::FunctionIntegral(CDataBranch* source, bool g1IsTime, long start, long end, double A, double B)
{
    return m_Calculus.Integral(source, g1IsTime, nullptr, start, end, A, B);
}

CDataBranch* CFunctions::FunctionIntegral(
    CDataBranch* source, bool g1IsTime, CDataBranch* xSeries, long start, long end, double A, double B)
{
    return m_Calculus.Integral(source, g1IsTime, xSeries, start, end, A, B);
}

CDataBranch* CFunctions::FunctionEnvelope(
    CDataBranch* source, double A, long start, long end, bool upper, const QString& name)
{
    if (!source)
        return nullptr;
    // Placed ahead of both ways, because the in-place one also reads its values into b.y.
    CWorkingBuffers::TrimOnReturn trim {m_Buffers};
    CWorkingBuffers& b = m_Buffers;
    const SeriesPieces::SampleRange range = SeriesPieces::RangeOf(*source, start, end);
    double firstX = 0.0;
    double step = 0.0;
    // This way needs X to follow a first value and a constant step, so that X can be computed from
    // an index instead of being read.
    if (range.count > 0 && source->GetXProgression(&firstX, &step)) {
        // The extremes are looked for back and forth: the values are read
        // once into a kept buffer, the X values follow from the progression,
        // and the envelope goes straight into the result's storage.
        source->CopySamples(range.start, range.count, nullptr, &b.y);
        const int n = b.y.size();
        // Both tests keep index i of the buffer on sample range.start + i. A short copy or a
        // missing value would break that link, and the general way takes over.
        if (n == range.count && !SeriesPieces::HasMissingValue(b.y.constData(), n, true)) {
            CNewSamples out;
            if (!out.Reserve(n, false)) {
                m_Results.Report(Failure::NoMemory);
                return nullptr;
            }
            CColumnWriter writer(out.Y());
            // The progression describes the whole series, so range.start goes along to place the
            // first buffered value: with first X 0, step 1 and start 100, element 5 lies at X 105.
            const Result result = AnalysisMath::EnvelopeOverProgression(
                b.y.constData(), n, firstX, step, range.start, A, upper, &writer);
            return m_Results.StoreInPlace(
                result, &out, *source, range.start, name, source->Unit(), source->UnitPrefix());
        }
    }
    // Reads the range afresh, replacing whatever the attempt above left in b.y.
    const int n = CWorkingBuffers::ReadRange(*source, start, end, &b.x, &b.y);
    b.SizeResult(n);
    // An envelope computed this way brings its own X values in outX, so Store is given those and
    // not b.x.
    const Result result = AnalysisMath::Envelope(b.x.data(), b.y.data(), n, A, upper, b.outX.data(), b.outY.data());
    return m_Results.Store(
        result, b.outX.constData(), b.outY.constData(), *source, name, source->Unit(), source->UnitPrefix());
}

CDataBranch* CFunctions::FunctionFrequency(
    CDataBranch* source, double A, long start, long end, const QString& name, const QString& unit)
{
    if (!source)
        return nullptr;
    CWorkingBuffers::TrimOnReturn trim {m_Buffers};
    CWorkingBuffers& b = m_Buffers;
    const int n = CWorkingBuffers::ReadRange(*source, start, end, &b.x, &b.y);
    b.SizeResult(n);
    // The sample interval is passed along because X holds sample numbers, which alone say nothing
    // about time.
    const Result result
        = AnalysisMath::Frequency(b.x.data(), b.y.data(), n, A, source->SampleInterval(), b.outX.data(), b.outY.data());
    // The result's unit is the one the caller names, not that of the source as in the other
    // functions.
    return m_Results.Store(result, b.outX.constData(), b.outY.constData(), *source, name, unit, source->UnitPrefix());
}

// Curve fits.

CDataBranch* CFunctions::FunctionLinearRegression(CDataBranch* source, long start, long end, CDataBranch*)
{
    // The unnamed series argument is ignored: this overload fits over time. The last argument is 2
    // for a straight line and 3 for the quadratic below.
    return m_Fits.OverTime(CCurveFitter::Family::Linear, source, start, end, 2);
}

// Fits over another series' values. These arrive ready in the three lists, of the kind the first
// SortXY fills, so the axis series itself is not used.
CDataBranch* CFunctions::FunctionLinearRegression(CDataBranch* source, CDataBranch*,
    const QVector<double>& sampleNumbers, const QVector<double>& xValues, const QVector<double>& yValues, long start,
    long end)
{
    return m_Fits.OverAxis(CCurveFitter::Family::Linear, source, sampleNumbers, xValues, yValues, start, end, 2);
}

CDataBranch* CFunctions::FunctionQuadraticRegression(CDataBranch* source, long start, long end)
{
    // There is no separate quadratic family: it is the polynomial one with 3 as its last argument.
    return m_Fits.OverTime(CCurveFitter::Family::Polynomial, source, start, end, 3);
}

CDataBranch* CFunctions::FunctionQuadraticRegression(CDataBranch* source, CDataBranch*,
    const QVector<double>& sampleNumbers, const QVector<double>& xValues, const QVector<double>& yValues, long start,
    long end)
{
    return m_Fits.OverAxis(CCurveFitter::Family::Polynomial, source, sampleNumbers, xValues, yValues, start, end, 3);
}

// n is passed on unchanged and counts as in the quadratic fit, so n = 3 gives the same curve as
// FunctionQuadraticRegression.
CDataBranch* CFunctions::FunctionPolynomialRegression(CDataBranch* source, long start, long end, short n)
{
    return m_Fits.OverTime(CCurveFitter::Family::Polynomial, source, start, end, n);
}

CDataBranch* CFunctions::FunctionPolynomialRegression(CDataBranch* source, CDataBranch*,
    const QVector<double>& sampleNumbers, const QVector<double>& xValues, const QVector<double>& yValues, long start,
    long end, short n)
{
    return m_Fits.OverAxis(CCurveFitter::Family::Polynomial, source, sampleNumbers, xValues, yValues, start, end, n);
}

CDataBranch* CFunctions::FunctionPowerRegression(CDataBranch* source, long start, long end)
{
    return m_Fits.OverTime(CCurveFitter::Family::Power, source, start, end, 2);
}

CDataBranch* CFunctions::FunctionPowerRegression(CDataBranch* source, CDataBranch*,
    const QVector<double>& sampleNumbers, const QVector<double>& xValues, const QVector<double>& yValues, long start,
    long end)
{
    return m_Fits.OverAxis(CCurveFitter::Family::Power, source, sampleNumbers, xValues, yValues, start, end, 2);
}

CDataBranch* CFunctions::FunctionExponentialRegression(CDataBranch* source, long start, long end)
{
    return m_Fits.OverTime(CCurveFitter::Family::Exponential, source, start, end, 2);
}

CDataBranch* CFunctions::FunctionExponentialRegression(CDataBranch* source, CDataBranch*,
    const QVector<double>& sampleNumbers, const QVector<double>& xValues, const QVector<double>& yValues, long start,
    long end)
{
    return m_Fits.OverAxis(CCurveFitter::Family::Exponential, source, sampleNumbers, xValues, yValues, start, end, 2);
}

// Averaging, photogate timing and blood pressure.

double CFunctions::FunctionAverage(const QVector<double>& values, long position, long width)
{
    return CSeriesAverager::Mean(values, position, width);
}

CDataBranch* CFunctions::CalculateArraysAverage(CDataBranch* series, long width, int start, int end, QString name)
{
    // name is this function's own copy, so it can be moved on without another one.
    return m_Averager.Average(series, width, start, end, std::move(name));
}

QString CFunctions::FunctionTiming(const CDataBranch* gate1, const CDataBranch* gate2, long start, long end,
    unsigned char kind, double width, double distance)
{
    // Makes no series: the outcome is a text for the caller to show.
    return CPhotogateTiming::Text(gate1, gate2, start, end, kind, width, distance);
}

// A null series is ignored without a message.
void CFunctions::FunctionBloodPressure(const CDataBranch* series)
{
    // A report to read: it stays until the user closes it.
    if (series)
        m_Parts.hub.SignalGuiModallessMsg(
            CBloodPressureAnalysis::Title(), CBloodPressureAnalysis::Report(*series), true, false);
}

QVector<double> CFunctions::SmoothGraphWithMovingAvarage(const QVector<double>& values, int window)
{
    // The smoothing belongs to the blood-pressure analysis, so a change made there also changes
    // what callers get here.
    return CBloodPressureAnalysis::Smooth(values, window);
}

// Pairing and sorting.

int CFunctions::SortXY(QVector<double> mainY, QVector<double> mainX, QVector<double> axisY, QVector<double> axisX,
    QVector<double>& sampleNumbers, QVector<double>& xValues, QVector<double>& yValues)
{
    // Taken by value, the lists share the caller's arrays: nothing is copied,
    // and an output that is also an input gets fresh room of its own.
    return SeriesPairing::PairInAxisOrder(mainY, mainX, axisY, axisX, sampleNumbers, xValues, yValues);
}

// Works in place on both lists, so each value stays with its key; a caller that needs the old
// order must keep a copy.
void CFunctions::SortXY(QVector<double>& keys, QVector<double>& values)
{
    SeriesPairing::SortByKeys(keys, values);
}

// Shortens mainY and mainX in place; axisX is only read, for its span.
void CFunctions::NormalizeArrays(QVector<double>& mainY, QVector<double>& mainX, const QVector<double>& axisX)
{
    SeriesPairing::TrimToAxisSpan(mainY, mainX, axisX);
}

// Sorts in place; values must have room for at least count elements.
void CFunctions::SortQSort(double* values, int count)
{
    SeriesPairing::SortValues(values, count);
}

// Keeps the signature that qsort expects of a comparison function, so it can be passed as one.
int CFunctions::cmp(const void* first, const void* second)
{
    return SeriesPairing::Compare(first, second);
}
