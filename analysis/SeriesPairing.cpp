/*
 * Orders and pairs series samples by their X values, leaving the span search, the pairing and the
 * stable ordering to AnalysisMath. The functions keep no state; apart from the pairing, which
 * fills separate outputs, and the comparison, they change the caller's arrays in place.
 */
#include "analysis/SeriesPairing.h"

#include "analysis/AnalysisMath.h"

#include <algorithm>
#include <cmath>

namespace SeriesPairing {

int PairInAxisOrder(const QVector<double>& mainY, const QVector<double>& mainX, const QVector<double>& axisY,
    const QVector<double>& axisX, QVector<double>& sampleNumbers, QVector<double>& xValues, QVector<double>& yValues)
{
    // Read where the caller keeps them: the trimming and the missing samples
    // narrow what is read instead of changing a copy.
    const AnalysisMath::AxisSpan span = AnalysisMath::SpanOfAxis(
        mainX.constData(), qMin(mainX.size(), mainY.size()), axisX.constData(), axisX.size());
    return AnalysisMath::PairInAxisOrder(mainX.constData(), mainY.constData(), span, axisX.constData(),
        axisY.constData(), qMin(axisX.size(), axisY.size()), &sampleNumbers, &xValues, &yValues);
}

void SortByKeys(QVector<double>& keys, QVector<double>& values)
{
    // The order is worked out before either array is moved, so keys and values go through the same
    // permutation.
    const QVector<int> order = AnalysisMath::StableSortOrder(keys.constData(), keys.size());
    AnalysisMath::Reorder(keys, order);
    AnalysisMath::Reorder(values, order);
}

void TrimToAxisSpan(QVector<double>& mainY, QVector<double>& mainX, const QVector<double>& axisX)
{
    const AnalysisMath::AxisSpan span = AnalysisMath::SpanOfAxis(
        mainX.constData(), qMin(mainX.size(), mainY.size()), axisX.constData(), axisX.size());
    // The sizes are compared as well, so arrays of unequal length are still cut to the common
    // span.
    if (span.first == 0 && span.last == mainX.size() && span.last == mainY.size())
        return;
    mainX = mainX.mid(span.first, span.last - span.first);
    mainY = mainY.mid(span.first, span.last - span.first);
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
    // A NaN against 3 gives 1, 3 against a NaN gives -1, and two NaNs give 0.
    if (std::isnan(a) || std::isnan(b))
        return int(std::isnan(a)) - int(std::isnan(b));
    // Comparing instead of subtracting keeps small differences: 0.5 converted to int would be 0,
    // which means equal.
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace SeriesPairing
