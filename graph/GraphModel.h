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
#include <QPoint>
#include <QRect>

#include <functional>

class CDataBranch;
class QDataStream;

class CGraphModel
{
public:
    QList<CGraphPlot> m_plots;
    // The X axis: a copy of the plot serving as X axis (key -1 on the time axis).
    CGraphPlot m_xPlot;
    int m_xPlotIndex = -1;
    float m_xMin = 0.0f;
    float m_xMax = 10.0f;
    int m_graphType = 1; // 1 time, 2 XY, 3 bar
    int m_leftScalePlot = 0;
    int m_rightScalePlot = 1;
    // The cursors: plot index (-1 when not placed), sample index and the
    // sample's X and Y values.
    int m_cursorPlot = -1;
    int m_cursorSample = -1;
    float m_cursorX = 0.0f;
    float m_cursorY = 0.0f;
    int m_cursor2Plot = -1;
    int m_cursor2Sample = -1;
    float m_cursor2X = 0.0f;
    float m_cursor2Y = 0.0f;
    QList<CPredictPlot> m_predictPlots;

    // A default record (key -1) outside the list.
    CGraphPlot Plot(int index) const;
    int IndexOfKey(int key) const;
    int NumVisiblePlots() const;
    // The position of plot index among the visible plots (of the nearest
    // visible plot before it when it is hidden); -1 when none up to it is visible.
    int VisibleIndex(int index) const;
    // Rate code of plot 0, 6 (one per second) without plots.
    int CommonRate() const { return m_plots.isEmpty() ? 6 : m_plots.first().m_rateCode; }

    // Sets the range of axis (-1 the X axis, else a plot index) to a ... b and
    // whether it follows the data; a plot's range only when a < b.
    void SetRange(int axis, float a, float b, bool autoscale);
    // Makes plot (a copy of plot index) the X axis, or with toTime returns to
    // the time axis; the plot that was the X axis shows again. The X axis is
    // not drawn as a line, not auto-scaled, not on a Y scale: plot index (and
    // *plot) is hidden. The graph kind, the X range and m_xPlotIndex are the
    // caller's.
    void SetXAxis(CGraphPlot* plot, bool toTime, int index);
    // The first two visible plots take the left and right scales (-1 for
    // none).
    void SelectScalePlots();

    // A new, empty prediction curve in colour, on the first plot's range.
    void AddPredictCurve(const QColor& colour);
    // Appends (x, y) to the last curve; nothing left of X 0 or without a curve.
    void AddPredictPoint(double x, double y);
    // The curve with a point within 4 pixels of point on the plot area, -1 for
    // none (of several, the one nearest across, then nearest up or down).
    int PredictCurveAt(QPoint point, const QRect& plotArea) const;
    // Empties the curve and takes it out, unless it is the last one left,
    // which stays for the next points.
    void ErasePredictCurve(int index);

    // The visible plot and its annotation whose label is drawn over point
    // (the label's place as last drawn); plot -1 and annotation -1 for none.
    int PtInAnnotation(QPoint point, int& annotation) const;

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
    // Appends the plots of a block read back, each whole one with its
    // series' rate code (a plot's record keeps none); a timer series among
    // them makes this a bar graph (then true).
    bool AppendRead(const Read& read, const std::function<const CDataBranch*(int key)>& series);

    // Reads a block's records up to its end tag; geometry reads the window's
    // geometry record and tells whether it could. Reading stops at the first
    // damage, with what was read so far.
    static Read ReadBlock(
        QDataStream& in, const std::function<bool(QDataStream*)>& geometry, int leftScalePlot, int rightScalePlot);
};
