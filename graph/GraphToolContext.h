#pragma once

// What a graph window's tools (cursors, read-outs, annotations, range drags,
// prediction curves) work on. The window owns every part and hands the
// context to each tool once; each part outlives the tools.

#include "graph/GraphModel.h"
#include "graph/GraphSeries.h"

#include <QRect>

class CDataBranch;

struct CGraphToolContext {
    // What the graph shows.
    CGraphModel& model;
    // The plot area as the window last laid it out.
    const QRect& plotArea;
    // The series the graph shows, with their summaries.
    CGraphSeries& series;

    // The series of plot index; null outside the list or when gone.
    CDataBranch* SeriesOfPlot(int plotIndex) const
    {
        const int key = model.Plot(plotIndex).m_key;
        return key == -1 ? nullptr : series.Series(key);
    }
};
