#include "analysis/DerivativeIntegral.h"

#include "analysis/FunctionResults.h"
#include "analysis/SeriesPieces.h"
#include "analysis/WorkingBuffers.h"
#include "core/DataBranch.h"
#include "core/SeriesCalculus.h"

using AnalysisMath::Failure;
using AnalysisMath::Result;

CDerivativeIntegral::CDerivativeIntegral(CWorkingBuffers& buffers, CFunctionResults& results)
    : m_Buffers(buffers)
    , m_Results(results)
{ }

namespace {

// Calls visit(a, s, n, position) over a range read in place, with the
// abscissa a (the samples' times, or the X-axis series' values at the same
// positions) and the values s (the samples' values, or with the time option
// their times), a block at a time.
// False at the first block that holds a missing sample of either series;
// without look, for a visit that looks for them in a and s itself, every
// block is visited and the result is true.
template <typename Visit>
bool VisitCalculus(const CDataBranch& source, const SeriesPieces::SampleRange& range, bool ofTime,
    const CDataBranch* axis, const Visit& visit, bool look = true)
{
    const double dt = source.SampleInterval();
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
            // ProgressionAt without its test inside the loop, which kept the
            // loop from vectorising: X[0] is the first value itself.
            const int at = range.start + position;
            for (int j = 0; j < n; ++j)
                times[j] = (first + double(at + j) * step) * dt;
            if (at == 0 && n > 0)
                times[0] = first * dt;
        }
        const double* values = ofTime ? times : y;
        if (!axis) {
            visit(times, values, n, position);
            return;
        }
        // The X-axis series' block of the same samples.
        present = present
            && SeriesPieces::VisitPresentY(
                *axis, range.start + position, n,
                [&](const double* a, int m, int offset) { visit(a, values + offset, m, position + offset); }, look);
    };
    if (implicit)
        present = SeriesPieces::VisitPresentY(
                      source, range.start, range.count,
                      [&](const double* y, int n, int position) { block(nullptr, y, n, position); }, look)
            && present;
    else
        present = SeriesPieces::VisitPresentXY(source, range.start, range.count, block, look) && present;
    return present;
}

// The range of source that an X-axis series pairs with by position (see
// SameSampleNumbers), or an empty one when the two do not pair that way.
SeriesPieces::SampleRange PairedInPlace(const CDataBranch& source, const CDataBranch* axis, long start, long end)
{
    SeriesPieces::SampleRange range = SeriesPieces::RangeOf(source, start, end);
    if (axis) {
        if (!SeriesPieces::SameSampleNumbers(source, *axis))
            return SeriesPieces::SampleRange();
        range.count = qMin(range.count, axis->GetSampleCount() - range.start);
    }
    return range.count > 0 ? range : SeriesPieces::SampleRange();
}

// The running integral over a range read in place, computed into out.
enum class InPlace { Computed, GeneralWay, NoMemory };
InPlace AreaInPlace(const CDataBranch& source, const SeriesPieces::SampleRange& range, bool g1IsTime,
    const CDataBranch* xSeries, double A, double B, CNewSamples* out)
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

CDataBranch* CDerivativeIntegral::Derivative(
    CDataBranch* source, bool g1IsTime, long start, long end, const QString& name, CDataBranch* xSeries)
{
    if (!source)
        return nullptr;
    QString resultName = name;
    QString unit;
    if (name.isEmpty()) {
        resultName = QStringLiteral("%1(%2) / %3").arg(tr("d"), source->Name(), xSeries ? tr("dx") : tr("dt"));
        unit = QStringLiteral("%1/%2").arg(source->Unit(), xSeries ? xSeries->Unit() : tr("s"));
    }
    // Hand-sampled series and XY graphs show where the slope peaks.
    const bool marked = xSeries || source->RateCode() == 0;
    auto markPeaks = [&](CDataBranch* series, const QVector<int>& marks) {
        if (series && !marks.isEmpty()) {
            series->MarkPeaks(marks, source->Key());
        }
    };

    const SeriesPieces::SampleRange range = PairedInPlace(*source, xSeries, start, end);
    if (range.count >= 2) {
        // Every sample has its slope unless an abscissa repeats; then the
        // result's X is not the source's, and the general way below makes it.
        CNewSamples out;
        if (!out.Reserve(range.count, false)) {
            m_Results.Report(Failure::NoMemory);
            return nullptr;
        }
        CWorkingBuffers::TrimOnReturn trim {m_Buffers};
        AnalysisMath::MidPointScan& scan = m_Buffers.midPoints;
        scan.Restart();
        if (marked)
            scan.Reserve(range.count);
        AnalysisMath::SlopeStream stream;
        ScannedWriter sink(out.Y(), marked ? &scan : nullptr);
        // Without the time option the stream's s are the series' values and
        // its a the X-axis series' values (or the times), so the stream looks
        // for missing samples itself while it divides, which costs next to
        // nothing, instead of a pass of its own over each block. (A time that
        // happens to equal the missing value only sends the derivative the
        // general way, which gives the same slopes.)
        const bool streamLooks = !g1IsTime;
        bool present = VisitCalculus(
            *source, range, g1IsTime, xSeries,
            [&](const double* a, const double* s, int n, int) {
                if (!stream.Missing())
                    stream.Feed(a, s, n, sink);
            },
            !streamLooks);
        present = present && !stream.Missing();
        if (present)
            stream.Finish(sink);
        if (present && stream.Skipped() == 0) {
            AnalysisMath::Result result;
            result.count = range.count;
            CDataBranch* series = m_Results.StoreInPlace(
                result, &out, *source, range.start, resultName, unit, CFunctionResults::Prefix(*source, g1IsTime));
            if (series && marked)
                markPeaks(series, scan.Marks());
            return series;
        }
    }

    CWorkingBuffers::TrimOnReturn trim {m_Buffers};
    CWorkingBuffers& b = m_Buffers;
    int n = CWorkingBuffers::ReadRange(*source, start, end, &b.x, &b.y);
    b.SizeResult(n);
    Result result;
    if (xSeries) {
        CWorkingBuffers::ReadAll(*xSeries, &b.x2, &b.a);
        const CWorkingBuffers::Paired pairs = b.PairRangeWithAxis();
        n = pairs.n;
        if (g1IsTime) {
            // The time of each pair's sample replaces its value.
            const double interval = source->SampleInterval();
            for (int i = 0; i < n; ++i)
                pairs.y[i] = pairs.x[i] * interval;
        }
        b.SizeResult(n);
        result = AnalysisMath::Derivative(pairs.x, pairs.a, pairs.y, n, b.outX.data(), b.outY.data());
    } else if (g1IsTime) {
        // The slope of the time over itself.
        SampleTimes(b.x, source->SampleInterval(), b.y);
        result = AnalysisMath::DerivativeOverTime(
            b.x.constData(), source->SampleInterval(), b.y.constData(), n, b.outX.data(), b.outY.data());
    } else {
        result = AnalysisMath::DerivativeOverTime(
            b.x.constData(), source->SampleInterval(), b.y.constData(), n, b.outX.data(), b.outY.data());
    }
    CDataBranch* series = m_Results.Store(result, b.outX.constData(), b.outY.constData(), *source, resultName, unit,
        CFunctionResults::Prefix(*source, g1IsTime));
    if (series && marked)
        markPeaks(series, AnalysisMath::MidPoints(b.outY.constData() + result.first, result.count));
    return series;
}

CDataBranch* CDerivativeIntegral::Integral(
    CDataBranch* source, bool g1IsTime, CDataBranch* xSeries, long start, long end, double A, double B)
{
    if (!source)
        return nullptr;
    const QString name = QStringLiteral("%1(%2)").arg(tr("Integral"), source->Name());
    const QString unit = source->Unit() + QLatin1Char('*') + (xSeries ? xSeries->Unit() : tr("s"));
    const SeriesPieces::SampleRange range = PairedInPlace(*source, xSeries, start, end);
    CNewSamples out;
    switch (AreaInPlace(*source, range, g1IsTime, xSeries, A, B, &out)) {
    case InPlace::Computed: {
        Result result;
        result.count = range.count;
        return m_Results.StoreInPlace(
            result, &out, *source, range.start, name, unit, CFunctionResults::Prefix(*source, g1IsTime));
    }
    case InPlace::NoMemory:
        m_Results.Report(Failure::NoMemory);
        return nullptr;
    case InPlace::GeneralWay:
        break;
    }
    CWorkingBuffers::TrimOnReturn trim {m_Buffers};
    CWorkingBuffers& b = m_Buffers;
    if (!xSeries) {
        const int n = CWorkingBuffers::ReadRange(*source, start, end, &b.x, &b.y);
        if (g1IsTime)
            SampleTimes(b.x, source->SampleInterval(), b.y);
        b.SizeResult(n);
        const Result result = AnalysisMath::IntegralOverTime(
            b.x.constData(), source->SampleInterval(), b.y.constData(), n, A, B, b.outY.data());
        return m_Results.Store(result, b.x.constData(), b.outY.constData(), *source, name, unit,
            CFunctionResults::Prefix(*source, g1IsTime));
    }
    CWorkingBuffers::ReadRange(*source, start, end, &b.x, &b.y);
    CWorkingBuffers::ReadAll(*xSeries, &b.x2, &b.a);
    const CWorkingBuffers::Paired pairs = b.PairRangeWithAxis();
    const int n = pairs.n;
    if (g1IsTime) {
        const double interval = source->SampleInterval();
        for (int i = 0; i < n; ++i)
            pairs.y[i] = pairs.x[i] * interval;
    }
    b.SizeResult(n);
    // Along the samples' order: a path that turns back on the X axis takes
    // its area back, as y dx does.
    const Result result = AnalysisMath::Integral(pairs.a, pairs.y, n, A, B, b.outY.data());
    return m_Results.Store(
        result, pairs.x, b.outY.constData(), *source, name, unit, CFunctionResults::Prefix(*source, g1IsTime));
}
