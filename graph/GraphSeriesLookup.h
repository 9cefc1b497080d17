#pragma once

// How a graph's tools reach the series the graph shows: by key in the store
// the window shows now (it can change), and with their summaries. Handed in
// once by the window.

#include "graph/GraphModel.h"

#include <functional>

class CDataBranch;
class CSeriesSummary;

struct CGraphSeriesLookup {
    // The series of a key; null when gone.
    std::function<CDataBranch*(int key)> series;
    // The summary of a series, brought up to date.
    std::function<const CSeriesSummary*(const CDataBranch* series)> summary;

    // The series of plot index of model; null outside the list or when gone.
    CDataBranch* OfPlot(const CGraphModel& model, int plotIndex) const
    {
        const int key = model.Plot(plotIndex).m_key;
        return key == -1 ? nullptr : series(key);
    }
};
