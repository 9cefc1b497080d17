#include "analysis/SeriesAverager.h"

#include "analysis/FunctionResults.h"
#include "analysis/WorkingBuffers.h"

#include "analysis/SeriesPieces.h"
#include "core/DataBranch.h"
#include "core/GlobalConstants.h"
#include "core/SeriesCalculus.h"

#include <QtGlobal>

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
        name = QStringLiteral("%1(%2)").arg(tr("Avg"), series->m_Name);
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
        long double sum = 0.0L;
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
                    sum += entering.Get();
                for (const long begin = qMax(0L, p - back); from < begin; ++from, --present)
                    sum -= leaving.Get();
                writer.Put(double(sum) / present);
            }
        };
        // Between the ends, every window takes one sample in and lets one
        // out: a loop over the stored pieces of both and of the result,
        // with no call inside, so the sum stays in a register. The same
        // additions in the same order as stepTo.
        const long steadyFirst = qMax(first + 1, back + 1);
        const long steadyLast = qMin(last, stored - 1 - ahead);
        stepTo(qMin(last, steadyFirst - 1));
        if (p <= steadyLast) {
            long double running = sum;
            const double width = present;
            while (p <= steadyLast) {
                int entering = 0;
                int leaving = 0;
                int room = 0;
                const double* in = series->YSpan(int(p + ahead), &entering);
                const double* gone = series->YSpan(int(p - back - 1), &leaving);
                double* into = writer.Span(&room);
                const int length = int(qMin<long>(qMin(qMin(entering, leaving), room), steadyLast - p + 1));
                for (int k = 0; k < length; ++k) {
                    running += in[k];
                    running -= gone[k];
                    into[k] = double(running) / width;
                }
                writer.Advance(length);
                p += length;
            }
            sum = running;
            from = p - 1 - back;
            to = p + ahead;
        }
        stepTo(last);
        if (!SeriesPieces::TakeSourceX(*series, int(first), made, &out)) {
            m_Results.Report(AnalysisMath::Failure::NoMemory);
            return nullptr;
        }
        return m_Results.Add(series->m_Key, &out, made, name, name, series->m_SampleInterval, series->m_Unit,
            series->m_UnitPrefix, SpecialSensorFunction);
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
    // value in and one out per mean, whatever the width. Summed in long
    // double, so the long run of additions and subtractions keeps the
    // precision of a direct sum of the window.
    long double sum = 0.0L;
    int present = 0;
    long low = qMax(0L, first - back); // the window is low ... high - 1
    long high = low;
    int made = 0;
    for (long p = first; p <= last; ++p) {
        const long from = qMax(0L, p - back);
        const long to = qMin(count - 1, p + ahead) + 1;
        for (; high < to; ++high) {
            if (y[high] != NoSampleValue) {
                sum += y[high];
                ++present;
            }
        }
        for (; low < from; ++low) {
            if (y[low] != NoSampleValue) {
                sum -= y[low];
                --present;
            }
        }
        if (y[p] == NoSampleValue)
            continue;
        meanX[made] = x[p];
        meanY[made++] = double(sum) / present;
    }
    if (made < 2) {
        m_Results.Report(AnalysisMath::Failure::TooFewSamples);
        return nullptr;
    }
    return m_Results.Add(series->m_Key, meanX, meanY, made, name, name, series->m_SampleInterval, series->m_Unit,
        series->m_UnitPrefix, SpecialSensorFunction);
}
