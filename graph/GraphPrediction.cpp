/*
 * Keeps the hand-drawn curves, turning presses into points and points back into pixels through the
 * graph's value mapping. Each curve has its own Y range, so adding, hit testing and drawing all
 * map Y through the curve and not through a data plot. Ending the mode keeps the curves, and
 * starting it again goes on with the last one.
 */
#include "graph/GraphPrediction.h"

#include "core/Utilities.h"
#include "graph/GraphModel.h"
#include "graph/ValueMapping.h"

#include <QPainter>

#include <cstdlib>

bool CGraphPrediction::Toggle()
{
    if (m_predictMode) {
        m_predictMode = false;
        return false;
    }
    m_predictMode = true;
    if (m_predictPlots.isEmpty())
        AddPredictPlot();
    return true;
}

void CGraphPrediction::AddPredictPlot()
{
    const CGraphPlot first = m_graph.model.Plot(0);
    const bool hasPlots = m_graph.model.HasPlots();
    // The range is copied once; later changes to the first plot's range do not reach the curve by
    // themselves.
    m_predictPlots.append(
        CPredictPlot(GetNextGlobalColor(), hasPlots ? first.Min() : 0.0f, hasPlots ? first.Max() : 10.0f));
}

void CGraphPrediction::DoAddPredictPoint(QPoint point, bool keepCurve)
{
    if (m_predictPlots.isEmpty())
        AddPredictPlot();
    const CGraphPlot& look = m_predictPlots.last().Plot();
    // Mapped by the same curve that draws the point, so it appears under the press.
    const float x = m_graph.XValue(point.x());
    const float y = m_graph.YValue(look, point.y());
    AddPredictPoint(x, y, !keepCurve);
}

void CGraphPrediction::AddPredictPoint(double x, double y, bool add)
{
    if (!add || x < 0.0 || m_predictPlots.isEmpty())
        return;
    // One entry per click, wherever it lies.
    CPredictPlot& curve = m_predictPlots.last();
    curve.AddPoint(float(x), float(y));
}

int CGraphPrediction::PredictCurveAt(QPoint point) const
{
    int bestX = 99999999;
    int bestY = 99999999;
    int hit = -1;
    for (int i = 0; i < m_predictPlots.size(); ++i) {
        const CPredictPlot& curve = m_predictPlots.at(i);
        for (int j = 0; j < curve.Count(); ++j) {
            const int px = m_graph.XPixel(curve.XValues().at(j));
            const int py = m_graph.YPixel(curve.Plot(), curve.YValues().at(j));
            const int dx = std::abs(px - point.x());
            // Both limits include 4 pixels. At an equal distance across, the point found first
            // stays the hit.
            if (dx >= bestX || dx > 4)
                continue;
            const int dy = std::abs(py - point.y());
            if (dy < bestY && dy <= 4) {
                bestX = dx;
                bestY = dy;
                hit = i;
            }
        }
    }
    return hit;
}

bool CGraphPrediction::DoErasePredictPoint(QPoint point)
{
    const int hit = PredictCurveAt(point);
    if (hit < 0)
        return false;
    // Emptied and taken out, unless it is the last curve left, which stays
    // for the next points.
    m_predictPlots[hit].Clear();
    // Taking out the last curve of several makes the one before it the curve that gets new points.
    if (m_predictPlots.size() > 1)
        m_predictPlots.removeAt(hit);
    return true;
}

void CGraphPrediction::StartScaleDrag()
{
    for (CPredictPlot& curve : m_predictPlots)
        curve.StartScaleDrag();
}

void CGraphPrediction::DragScale(float ratio)
{
    // The ratio counts from the maximum at the press, not from the last move: with 10 at the
    // press, calling this twice with 2 gives 20 both times. StartScaleDrag therefore has to come
    // first.
    for (CPredictPlot& curve : m_predictPlots)
        if (curve.Count() > 0)
            curve.DragScale(ratio);
}

void CGraphPrediction::DrawPredictPlots(QPainter* painter)
{
    if (m_predictPlots.isEmpty())
        return;
    painter->setClipRect(m_graph.plotArea);
    for (int i = 0; i < m_predictPlots.size(); ++i)
        DrawPredict1Plot(painter, i);
    // Turns clipping off altogether; a clip the caller had set before is not restored.
    painter->setClipping(false);
}

void CGraphPrediction::DrawPredict1Plot(QPainter* painter, int index)
{
    const CPredictPlot& curve = m_predictPlots.at(index);
    if (curve.Count() == 0)
        return;
    painter->setPen(QPen(curve.Plot().Color(), 2));
    QPoint previous;
    for (int j = 0; j < curve.Count(); ++j) {
        const QPoint p(m_graph.XPixel(curve.XValues().at(j)), m_graph.YPixel(curve.Plot(), curve.YValues().at(j)));
        // A curve of one point shows as a dot.
        painter->drawLine(j == 0 ? p : previous, p);
        previous = p;
    }
}
