#pragma once

// Draws a graph window: the frame (strips, plot area, scales and titles), the
// plot lines or bars, and the tools' drawings on top (annotations, cursors,
// prediction curves). The axes lay the plot area out as it draws; it keeps
// what the last drawing left behind: the bars, the titles' places, the
// columns of the time plots, the frame a followed run's repaints take again,
// and the picture cursor and zoom drags are drawn over.
//
// The graph itself is read only; what a drawing found (the newest samples
// leaving the ranges) is handed back for the window to rescale.

#include "graph/GraphAxes.h"
#include "graph/GraphFrameCache.h"
#include "graph/GraphPlot.h"
#include "graph/PlotLines.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QString>

class CDataBranch;
class CGraphAnnotations;
class CGraphModel;
class CGraphSeries;
class CGraphPrediction;
class CGraphReadouts;
class CPradovalWindow;
class QPainter;
class QPrinter;

// What the window is doing while it is drawn.
struct CGraphPaintState {
    // 1 a full drawing without cursors (the picture capture), 4 the captured
    // picture and the cursors, 5 the captured picture and the rubber band, 3 a
    // live repaint, any other a full drawing.
    int mode = 0;
    // False when the repaint lies wholly inside the tool bar: no plot line.
    bool m_paintPlotLines = true;
    bool running = false;
    bool videoPlayback = false;
    // Plots are being removed or loaded: the left margin is not measured.
    bool plotsChanging = false;
    // -1 every sample, else the number of samples lines are drawn up to.
    int lastSampleToDraw = -1;
    // A full drawing shows the cursors (not while one is dragged), and the
    // annotations' remove handles (the mouse moves annotations).
    bool drawCursors = true;
    bool annotationHandles = false;
    // The zoom's rubber band, drawn over the captured picture.
    QRect rubberBand;
};

class CGraphPainter
{
    // The scale titles are the graph window's texts.
    Q_DECLARE_TR_FUNCTIONS(CGraphWindow)

public:
    // What the painter draws from and on; each part outlives it.
    struct Parts {
        CPradovalWindow& window;
        const CGraphModel& model;
        // The scales, which lay the plot area out as they are drawn.
        CGraphAxes& axes;
        CGraphSeries& series;
        CGraphReadouts& readouts;
        CGraphAnnotations& annotations;
        CGraphPrediction& prediction;
    };

    explicit CGraphPainter(Parts parts);

    // A paint event's drawing on the window, in state.mode.
    PlotLineRequests Paint(QPainter& painter, const CGraphPaintState& state);
    // The full drawing on the window, or with a printer on its page.
    PlotLineRequests DrawGraphWindow(QPainter* painter, QPrinter* printer, const CGraphPaintState& state);
    // The plot area for the window's present size, without painting.
    void UpdateInternalrect(const CGraphPaintState& state);

    // The bars last drawn.
    const QList<CBarData>& Bars() const { return m_bars; }
    // The scale titles as last drawn (null when not drawn).
    struct LegendRects {
        QRect left;
        QRect right;
    };
    const LegendRects& DrawnLegendRects() const { return m_legendRects; }
    // The picture that cursor and zoom drags are drawn over.
    void KeepPicture(const QPixmap& picture);

private:
    // The window's drawing area (above the tool-bar strip), and its whole.
    QRect DrawingArea() const;
    QRect WholeArea() const;
    // What the frame under the plot lines is drawn from (see CGraphFrameCache).
    QByteArray FrameKey(const QRect& whole) const;
    // Everything under the plot lines.
    void DrawFrame(QPainter* painter, QRect& area, int bottom);

    // What is drawn over the frame in the drawing area: the plot lines or bars
    // and the tools' drawings (the frame itself is DrawFrame's).
    void DrawGraph(QPainter* painter, QRect& area);
    void DrawLineGraph(QPainter* painter, QRect& area);
    void DrawLines(QPainter* painter, long first, long last);
    void DrawPlotLine_optimized2(QPainter* painter, int plotIndex, long first, long last);
    void DrawPlotLine(QPainter* painter, int plotIndex, long first, long last);
    void DrawLegend(QPainter* painter);
    // The cursors and their read-outs, clear of the titles.
    void DrawCursors(QPainter* painter);

    // --- The design's names: forwards only
    // A bar graph: no cursors and no annotations over it. The bars are drawn
    // by the line drawing, which knows the graph's kind.
    void DrawBarGraph(QPainter* painter, QRect& area) { DrawLineGraph(painter, area); }
    // --- End of the forwards.

    CPradovalWindow& m_window;
    const CGraphModel& m_model;
    CGraphAxes& m_axes;
    CGraphSeries& m_series;
    CGraphReadouts& m_readouts;
    CGraphAnnotations& m_annotations;
    CGraphPrediction& m_prediction;

    CGraphPaintState m_state; // of the drawing under way
    PlotLineRequests m_requests; // of the drawing under way
    QList<CBarData> m_bars;
    LegendRects m_legendRects;
    QPixmap m_graphPixmap;
    QHash<int, PlotColumnMemo> m_plotColumns; // of the time plots drawn, by key
    QHash<int, PlotPathMemo> m_plotPaths; // of the XY plots drawn, by key
    PlotLineBuffers m_lineBuffers; // the room every plot line is drawn in
    CGraphFrameCache m_frame; // while a run is followed
    QRect m_framePlotRect; // the plot area the frame was drawn with
};
