#pragma once

// Prediction curves: the curves a student draws point by point before the
// data shows them. In prediction mode a press adds a point to the last curve,
// or in the erase mode takes out the curve pressed on. A curve keeps only the
// points clicked, in the order clicked. The curves are kept here, and are not
// saved with the workspace.

#include "graph/GraphPlot.h"
#include "graph/GraphToolContext.h"

#include <QList>
#include <QPoint>

class QColor;
class QPainter;

class CGraphPrediction
{
public:
    explicit CGraphPrediction(CGraphToolContext graph)
        : m_graph(std::move(graph))
    { }

    // Starts prediction mode, with a first curve when there is none, or ends
    // it; true when it started (the mouse then adds points).
    bool Toggle();
    bool PredictMode() const { return m_predictMode; }
    // The curves in the order made; new points go to the last one.
    const QList<CPredictPlot>& Curves() const { return m_predictPlots; }

    // A new, empty curve in the next colour, on the first plot's range.
    void AddPredictPlot();
    // Adds the point under point to the last curve (a first curve when there
    // is none); with keepCurve the curve stays as it was.
    void DoAddPredictPoint(QPoint point, bool keepCurve);
    // Appends (x, y) to the last curve when add is set; nothing left of X 0
    // or without a curve.
    void AddPredictPoint(double x, double y, bool add);
    // Erases the curve with a point within 4 pixels of point; false for none.
    bool DoErasePredictPoint(QPoint point);

    // A Y scale's drag begins: each curve keeps its maximum at the press.
    void StartScaleDrag();
    // The curves that have points stretch with a dragged Y scale, by ratio
    // from their maximum at the press.
    void DragScale(float ratio);

    // Every curve, clipped to the plot area.
    void DrawPredictPlots(QPainter* painter);
    void DrawPredict1Plot(QPainter* painter, int index);

private:
    // The curve with a point within 4 pixels of point on the plot area, -1 for
    // none (of several, the one nearest across, then nearest up or down).
    int PredictCurveAt(QPoint point) const;

    CGraphToolContext m_graph;
    QList<CPredictPlot> m_predictPlots;
    bool m_predictMode = false;
};
