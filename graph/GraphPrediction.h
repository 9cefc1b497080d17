#pragma once

// Prediction curves: the curves a student draws point by point before the
// data shows them. In prediction mode a press adds a point to the last curve,
// or in the erase mode takes out the curve pressed on. A curve keeps only the
// points clicked, in the order clicked.
//
// The curves are the graph model's; the mode is the interaction's.

#include "graph/GraphToolContext.h"

#include <QPoint>

class QPainter;

class CGraphPrediction
{
public:
    explicit CGraphPrediction(CGraphToolContext graph)
        : m_graph(std::move(graph))
    { }

    // Starts prediction mode, with a first curve when there is none, or ends
    // it; true when it started.
    bool Toggle();
    // A new, empty curve in the next colour.
    void AddPredictPlot();
    // Adds the point under point to the last curve (a first curve when there
    // is none); with keepCurve the curve stays as it was.
    void DoAddPredictPoint(QPoint point, bool keepCurve);
    // Erases the curve with a point within 4 pixels of point; false for none.
    bool DoErasePredictPoint(QPoint point);
    // Every curve, clipped to the plot area.
    void DrawPredictPlots(QPainter* painter);
    void DrawPredict1Plot(QPainter* painter, int index);

private:
    CGraphToolContext m_graph;
};
