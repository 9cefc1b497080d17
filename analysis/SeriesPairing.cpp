#include "analysis/SeriesPairing.h"

#include "analysis/AnalysisMath.h"
#include "core/SeriesCalculus.h"

#include <algorithm>
#include <cmath>

namespace SeriesPairing {

int PairInAxisOrder(QVector<double> mainY, QVector<double> mainX, QVector<double> axisY, QVector<double> axisX,
    QVector<double>& sampleNumbers, QVector<double>& xValues, QVector<double>& yValues)
{
    TrimToAxisSpan(mainY, mainX, axisX);
    DropMissingSamples(mainX, mainY);
    DropMissingSamples(axisX, axisY);
    return AnalysisMath::PairInAxisOrder(mainX, mainY, axisX, axisY, &sampleNumbers, &xValues, &yValues);
}

void SortByKeys(QVector<double>& keys, QVector<double>& values)
{
    const QVector<int> order = AnalysisMath::StableSortOrder(keys.constData(), keys.size());
    AnalysisMath::Reorder(keys, order);
    AnalysisMath::Reorder(values, order);
}

void TrimToAxisSpan(QVector<double>& mainY, QVector<double>& mainX, const QVector<double>& axisX)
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

void SortValues(double* values, int count)
{
    if (!values || count < 2)
        return;
    // Not-a-number values go to the end first, so the sort proper compares plain numbers.
    double* numbers = std::partition(values, values + count, [](double v) { return !std::isnan(v); });
    std::sort(values, numbers);
}

int Compare(const void* first, const void* second)
{
    const double a = *static_cast<const double*>(first);
    const double b = *static_cast<const double*>(second);
    if (std::isnan(a) || std::isnan(b))
        return int(std::isnan(a)) - int(std::isnan(b));
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace SeriesPairing
