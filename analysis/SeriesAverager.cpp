#include "analysis/SeriesAverager.h"

#include "analysis/FunctionResults.h"
#include "analysis/WorkingBuffers.h"

#include "analysis/SeriesPieces.h"
#include "core/DataBranch.h"
#include "core/GlobalConstants.h"
#include "core/SeriesCalculus.h"

#include <QtGlobal>

namespace {

// The sum of a moving window, kept as a double and the exact rounding error
// of every step (Knuth's two-sum, no branch): millions of values taken in and
// let out again keep the precision of a direct sum of the window, where a
// plain double would drift by the rounding of each step. The error terms
// hang off the sum's dependency chain, so a loop over them runs at the pace
// of a plain running sum.
struct WindowSum {
    double high = 0.0;
    double low = 0.0; // the rounding errors so far

    static double TwoSumError(double a, double b, double sum)
    {
        const double bPart = sum - a;
        return (a - (sum - bPart)) + (b - bPart);
    }
    void Add(double value)
    {
        const double sum = high + value;
        low += TwoSumError(high, value, sum);
        high = sum;
    }
    void Remove(double value) { Add(-value); }
    // The means of n windows, each taking in[k] in and gone[k] out, into
    // into[k]: the steady loop, in a function of its own so that the sum's
    // parts stay in registers (the caller's loop around it makes calls,
    // across which no floating-point register is kept).
    Q_NEVER_INLINE void Slide(const double* in, const double* gone, double* into, int n, double width)
    {
        double h = high;
        double l = low;
        for (int k = 0; k < n; ++k) {
            const double taken = h + in[k];
            l += TwoSumError(h, in[k], taken);
            const double left = taken - gone[k];
            l += TwoSumError(taken, -gone[k], left);
            h = left;
            into[k] = (h + l) / width;
        }
        high = h;
        low = l;
    }
    double Value() const { return high + low; }
};

} // namespace

double CSeriesAverager::Mean(const QVector<double>& values, long position, long width)
{
    const long count = values.size();
    const long back = (width - 1) / 2;
    const long ahead = width / 2;
    double sum = 0.0;
    long taken = 0;
    for (long i = qMax(0L, position - back); i <= qMin(count - 1, position + ahead); ++i) {
        sum += values.at(int(i));
        ++taken;
    }
    return taken > 0 ? sum / double(taken) : 0.0;
}

CSeriesAverager::CSeriesAverager(CWorkingBuffers& buffers, CFunctionResults& results)
    : m_Buffers(buffers)
    , m_Results(results)
{ }

CDataBranch* CSeriesAverager::Average(CDataBranch* series, long width, int start, int end, QString name)
{
    if (!series)
        return nullptr;
    if (name.isEmpty())
        name = QStringLiteral("%1(%2)").arg(tr("Avg"), series->Name());
    const long stored = series->GetSampleCount();
    long first = start;
    long last = end;
    ValidateStartEndIndexes(first, last, stored);
    // A window longer than half the series is shortened to half of it.
    long n = qMax(qMin(stored / 2, width), 1L);
    const long back = (n - 1) / 2;
    const long ahead = n / 2;

    // The samples that the windows reach: read in place when none is missing.
    const long reachLow = qMax(0L, first - back);
    const long reachHigh = qMin(stored - 1, last + ahead);
    if (last - first + 1 >= 2
        && !SeriesPieces::HasMissingSample(*series, int(reachLow), int(reachHigh - reachLow + 1))) {
        const int made = int(last - first + 1);
        CNewSamples out;
        if (!out.Reserve(made, false)) {
            m_Results.Report(AnalysisMath::Failure::NoMemory);
            return nullptr;
        }
        // As below, every value present: one in and one out of the window
        // per mean, both read where they are stored.
        CColumnWriter writer(out.Y());
        WindowSum sum;
        int present = 0;
        long from = reachLow; // the window [from, to) of the last mean
        long to = reachLow;
        long p = first;
        // The means up to until, each window moved sample by sample.
        auto stepTo = [&](long until) {
            SeriesPieces::YReader entering(*series, int(to));
            SeriesPieces::YReader leaving(*series, int(from));
            for (; p <= until; ++p) {
                for (const long end = qMin(stored - 1, p + ahead) + 1; to < end; ++to, ++present)
                    sum.Add(entering.Get());
                for (const long begin = qMax(0L, p - back); from < begin; ++from, --present)
                    sum.Remove(leaving.Get());
                writer.Put(sum.Value() / present);
            }
        };
        // Between the ends, every window takes one sample in and lets one
        // out: a loop over the stored pieces of both and of the result
        // (WindowSum::Slide), the same additions in the same order as stepTo.
        const long steadyFirst = qMax(first + 1, back + 1);
        const long steadyLast = qMin(last, stored - 1 - ahead);
        stepTo(qMin(last, steadyFirst - 1));
        if (p <= steadyLast) {
            const double width = present;
            while (p <= steadyLast) {
                int entering = 0;
                int leaving = 0;
                int room = 0;
                const double* in = series->YSpan(int(p + ahead), &entering);
                const double* gone = series->YSpan(int(p - back - 1), &leaving);
                double* into = writer.Span(&room);
                const int length = int(qMin<long>(qMin(qMin(entering, leaving), room), steadyLast - p + 1));
                sum.Slide(in, gone, into, length, width);
                writer.Advance(length);
                p += length;
            }
            from = p - 1 - back;
            to = p + ahead;
        }
        stepTo(last);
        if (!SeriesPieces::TakeSourceX(*series, int(first), made, &out)) {
            m_Results.Report(AnalysisMath::Failure::NoMemory);
            return nullptr;
        }
        return m_Results.Add(series->Key(), &out, made, name, name, series->SampleInterval(), series->Unit(),
            series->UnitPrefix(), SpecialSensorFunction);
    }

    CWorkingBuffers::TrimOnReturn trim {m_Buffers};
    CWorkingBuffers& b = m_Buffers;
    series->CopySamples(0, -1, &b.x, &b.y);
    const long count = qMin<long>(b.y.size(), stored);

    b.SizeResult(int(qMax(0L, last - first + 1)));
    const double* x = b.x.constData();
    const double* y = b.y.constData();
    double* meanX = b.outX.data();
    double* meanY = b.outY.data();
    // The sum and the number of the window's present values, moved along one
    // value in and one out per mean, whatever the width, with its rounding
    // errors kept (WindowSum).
    WindowSum sum;
    int present = 0;
    long low = qMax(0L, first - back); // the window is low ... high - 1
    long high = low;
    int made = 0;
    for (long p = first; p <= last; ++p) {
        const long from = qMax(0L, p - back);
        const long to = qMin(count - 1, p + ahead) + 1;
        for (; high < to; ++high) {
            if (y[high] != NoSampleValue) {
                sum.Add(y[high]);
                ++present;
            }
        }
        for (; low < from; ++low) {
            if (y[low] != NoSampleValue) {
                sum.Remove(y[low]);
                --present;
            }
        }
        if (y[p] == NoSampleValue)
            continue;
        meanX[made] = x[p];
        meanY[made++] = sum.Value() / present;
    }
    if (made < 2) {
        m_Results.Report(AnalysisMath::Failure::TooFewSamples);
        return nullptr;
    }
    return m_Results.Add(series->Key(), meanX, meanY, made, name, name, series->SampleInterval(), series->Unit(),
        series->UnitPrefix(), SpecialSensorFunction);
}
