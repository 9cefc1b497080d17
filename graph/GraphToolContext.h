#pragma once

// What a graph window's tools (cursors, read-outs, annotations, range drags,
// prediction curves) work on. The window owns every part and hands the
// context to each tool once; each part outlives the tools.

#include "graph/GraphModel.h"

#include <QRect>

#include <functional>

class CDataBranch;
class CSeriesSummary;

// How a graph's tools reach the series the graph shows: by key in the store
// the window shows now (it can change), and with their summaries.
struct CGraphSeriesLookup {
    // The series of a key; null when gone.
    std::function<CDataBranch*(int key)> series;
    // The summary of a series, brought up to date.
    std::function<const CSeriesSummary*(const CDataBranch* series)> summary;
};

struct CGraphToolContext {
    // What the graph shows.
    CGraphModel& model;
    // The plot area as the window last laid it out.
    const QRect& plotArea;
    CGraphSeriesLookup lookup;

    // The series of plot index; null outside the list or when gone.
    CDataBranch* SeriesOfPlot(int plotIndex) const
    {
        const int key = model.Plot(plotIndex).m_key;
        return key == -1 ? nullptr : lookup.series(key);
    }
};
