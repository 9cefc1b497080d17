#pragma once

// What a graph window's tools (cursors, read-outs, annotations, range drags,
// prediction curves) work on. The window owns every part and hands the
// context to each tool once; each part outlives the tools.

#include "graph/GraphModel.h"
#include "graph/GraphSeries.h"
#include "graph/ValueMapping.h"

#include <QRect>

struct CGraphToolContext {
    // What the graph shows.
    CGraphModel& model;
    // The plot area as the window last laid it out.
    const QRect& plotArea;
    // The series the graph shows, with their summaries.
    CGraphSeries& series;

    // The pixel column of X value x on the graph's X range, the pixel row of
    // Y value y on plot's Y range, and back.
    int XPixel(float x) const { return ValueMapping::RealXToPtX(x, model.XMin(), model.XMax(), plotArea); }
    int YPixel(const CGraphPlot& plot, float y) const
    {
        return ValueMapping::RealYToPtY(y, plot.Min(), plot.Max(), plotArea);
    }
    float XValue(int column) const { return ValueMapping::XPtToRealX(column, model.XMin(), model.XMax(), plotArea); }
    float YValue(const CGraphPlot& plot, int row) const
    {
        return ValueMapping::YPtToRealY(row, plot.Min(), plot.Max(), plotArea);
    }
};
