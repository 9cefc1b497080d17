#pragma once

// What a graph shows, apart from how it is drawn and worked by hand: the plots
// (each with its annotations), the X axis, the ranges, the plots on the two Y
// scales, the two cursors and the prediction curves. The workspace block writes
// and reads this record; the window, its painting and its tools all work on
// the one the window owns.
//
// Plots are referred to by their position in the plot list (the plot index);
// -1 stands for none.

#include "graph/GraphPlot.h"

#include <QList>

#include <functional>

class QDataStream;

class CGraphModel
{
public:
    QList<CGraphPlot> plots;
    // The X axis: a copy of the plot serving as X axis (key -1 on the time axis).
    CGraphPlot xPlot;
    int xPlotIndex = -1;
    float xMin = 0.0f;
    float xMax = 10.0f;
    int graphType = 1; // 1 time, 2 XY, 3 bar
    int leftScalePlot = 0;
    int rightScalePlot = 1;
    // The cursors: plot index (-1 when not placed), sample index and the
    // sample's X and Y values.
    int cursorPlot = -1;
    int cursorSample = -1;
    float cursorX = 0.0f;
    float cursorY = 0.0f;
    int cursor2Plot = -1;
    int cursor2Sample = -1;
    float cursor2X = 0.0f;
    float cursor2Y = 0.0f;
    QList<CPredictPlot> predictPlots;

    // A default record (key -1) outside the list.
    CGraphPlot Plot(int index) const;
    int IndexOfKey(int key) const;
    int NumVisiblePlots() const;
    // The position of plot index among the visible plots (of the nearest
    // visible plot before it when it is hidden); -1 when none up to it is visible.
    int VisibleIndex(int index) const;

    // The block's records after the window's geometry record: one per plot,
    // the X-axis key, the scale plots, the cursors (when placed), the end tag.
    void Write(QDataStream& out) const;

    // What a block read back holds.
    struct Read {
        QList<CGraphPlot> plots;
        // Whether each plot's record was read whole.
        QList<bool> plotsWhole;
        int xKey = -1;
        int leftScalePlot = 0;
        int rightScalePlot = 1;
        // "plot sample plot sample", as stored; empty when the block has none.
        QList<int> cursors;
        // The end tag was reached.
        bool complete = false;
    };
    // Reads a block's records up to its end tag; geometry reads the window's
    // geometry record and tells whether it could. Reading stops at the first
    // damage, with what was read so far.
    static Read ReadBlock(QDataStream& in, const std::function<bool(QDataStream*)>& geometry,
        int leftScalePlot, int rightScalePlot);
};
