#pragma once

#include "core/DataBranch.h"

#include <QVector>

// A series' X or Y values from first (to the end when count is negative),
// copied through the series' own read, as the windows read them.
inline QVector<double> XValues(const CDataBranch& series, int first = 0, int count = -1)
{
    QVector<double> x;
    series.CopySamples(first, count, &x, nullptr);
    return x;
}

inline QVector<double> YValues(const CDataBranch& series, int first = 0, int count = -1)
{
    QVector<double> y;
    series.CopySamples(first, count, nullptr, &y);
    return y;
}
