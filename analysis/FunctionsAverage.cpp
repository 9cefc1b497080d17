#include "analysis/Functions.h"

#include "core/DataBranch.h"
#include "core/GlobalConstants.h"
#include "core/SeriesCalculus.h"

#include <QtGlobal>

double CFunctions::FunctionAverage(const QVector<double>& values, long position, long width)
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

CDataBranch* CFunctions::CalculateArraysAverage(CDataBranch* series, long width, int start, int end, QString name)
{
    if (!series)
        return nullptr;
    QVector<double> x;
    QVector<double> y;
    series->CopySamples(0, -1, &x, &y);
    const long count = y.size();
    long first = start;
    long last = end;
    ValidateStartEndIndexes(first, last, count);

    // A window longer than half the series is shortened to half of it.
    long n = qMin(count / 2, width);
    n = qMax(n, 1L);
    const long back = (n - 1) / 2;
    const long ahead = n / 2;

    // Running sums of the present values and of their number: each mean is
    // then two differences, whatever the width. Summed in long double, so the
    // differences of long sums keep the precision of a direct sum.
    QVector<long double> sums(int(count) + 1);
    QVector<int> present(int(count) + 1);
    sums[0] = 0.0L;
    present[0] = 0;
    for (int i = 0; i < count; ++i) {
        const bool has = y.at(i) != NoSampleValue;
        sums[i + 1] = sums.at(i) + (has ? (long double)y.at(i) : 0.0L);
        present[i + 1] = present.at(i) + (has ? 1 : 0);
    }
    QVector<double> ax;
    QVector<double> ay;
    for (long p = first; p <= last; ++p) {
        if (y.at(int(p)) == NoSampleValue)
            continue;
        const int lo = int(qMax(0L, p - back));
        const int hi = int(qMin(count - 1, p + ahead)) + 1;
        const int taken = present.at(hi) - present.at(lo);
        ax.append(x.at(int(p)));
        ay.append(double((sums.at(hi) - sums.at(lo)) / taken));
    }
    if (name.isEmpty())
        name = QStringLiteral("%1(%2)").arg(tr("Avg"), series->m_Name);
    if (ay.size() < 2) {
        Report(AnalysisMath::Failure::TooFewSamples);
        return nullptr;
    }
    return AddFunctionBranch(series->m_Key, ax, ay, name, name, series->m_SampleInterval, series->m_Unit,
        series->m_UnitPrefix, SpecialSensorFunction);
}
