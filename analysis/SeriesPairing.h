#pragma once

#include <QVector>

// Pairing a series with an X-axis series by sample number, and sorting plain
// arrays: what the curve fits over an X-axis series and the graph's XY
// plotting order their samples by.
namespace SeriesPairing {

// Pairs a main series with an X-axis series by sample number: every pair of
// equal X values (the samples of either series without a partner, and pairs
// with a missing sample, are left out), as sample numbers, X-axis values and
// main values, ordered by X-axis value (stably), written over the three
// outputs, which must not be any of the inputs. Returns the number of pairs.
int PairInAxisOrder(const QVector<double>& mainY, const QVector<double>& mainX, const QVector<double>& axisY,
    const QVector<double>& axisX, QVector<double>& sampleNumbers, QVector<double>& xValues, QVector<double>& yValues);
// Sorts keys ascending, stably, and values along with them.
void SortByKeys(QVector<double>& keys, QVector<double>& values);
// Drops the main samples that lie before the X-axis series' first sample
// number or after its last: no partner can exist for them.
void TrimToAxisSpan(QVector<double>& mainY, QVector<double>& mainX, const QVector<double>& axisX);
// Sorts count values ascending (NaN last).
void SortValues(double* values, int count);
// Compares two doubles for qsort: -1, 0 or 1; a NaN is greater than any
// number and equal to another NaN, so the order is total.
int Compare(const void* first, const void* second);

} // namespace SeriesPairing
