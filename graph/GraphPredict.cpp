// Prediction curves: the curve a student draws point by point before the data
// shows it. While prediction mode is on the plots stop at the samples they had
// when it began. A curve keeps only the points clicked, in the order clicked.

#include "graph/GraphWindow.h"

#include "core/DataManager.h"
#include "core/Utilities.h"

#include <QPainter>

#include <cmath>

void CGraphWindow::OnPredict()
{
    PauseContinuePredictMode();
    UpdateButtons();
}

void CGraphWindow::OnErasePredict()
{
    m_interaction.mouseMode = m_interaction.mouseMode != 9 ? 9 : 0;
    UpdateButtons();
}

void CGraphWindow::TogglePredictMode()
{
    if (m_interaction.predictMode) {
        m_interaction.predictMode = false;
        m_interaction.mouseMode = 0;
        m_lastSampleToDraw = -1;
        RepaintGraph(2);
        return;
    }
    m_interaction.predictMode = true;
    m_interaction.mouseMode = 8;
    if (m_model.plots.isEmpty())
        m_lastSampleToDraw = -1;
    else if (const CDataBranch* series = GetDataBranch(0))
        m_lastSampleToDraw = series->GetSampleCount();
    if (m_model.predictPlots.isEmpty())
        AddPredictPlot();
}

void CGraphWindow::AddPredictPlot()
{
    m_model.AddPredictCurve(GetNextGlobalColor());
}

void CGraphWindow::DoAddPredictPoint(QPoint point, bool add)
{
    if (m_model.predictPlots.isEmpty())
        AddPredictPlot();
    const CGraphPlot& look = m_model.predictPlots.last().m_plot;
    const float x = XPtToRealX(point.x(), m_model.xMin, m_model.xMax, m_plotRect);
    const float y = YPtToRealY(point.y(), look.m_min, look.m_max, m_plotRect);
    AddPredictPoint(x, y, !add);
    RepaintGraph(1);
}

void CGraphWindow::AddPredictPoint(double x, double y, bool add)
{
    if (add)
        m_model.AddPredictPoint(x, y);
}

void CGraphWindow::DoErasePredictPoint(QPoint point)
{
    const int hit = m_model.PredictCurveAt(point, m_plotRect);
    if (hit < 0)
        return;
    m_model.ErasePredictCurve(hit);
    RepaintGraph(1);
}

void CGraphWindow::DrawPredictPlots(QPainter* painter)
{
    if (m_model.predictPlots.isEmpty())
        return;
    painter->setClipRect(m_plotRect);
    for (int i = 0; i < m_model.predictPlots.size(); ++i)
        DrawPredict1Plot(painter, i);
    painter->setClipping(false);
}

void CGraphWindow::DrawPredict1Plot(QPainter* painter, int index)
{
    const CPredictPlot& curve = m_model.predictPlots.at(index);
    if (curve.m_xValues.isEmpty())
        return;
    painter->setPen(QPen(curve.m_plot.m_color, 2));
    QPoint previous;
    for (int j = 0; j < curve.m_xValues.size(); ++j) {
        const QPoint p(RealXToPtX(curve.m_xValues.at(j), m_model.xMin, m_model.xMax, m_plotRect),
            RealYToPtY(curve.m_yValues.at(j), curve.m_plot.m_min, curve.m_plot.m_max, m_plotRect));
        // A curve of one point shows as a dot.
        painter->drawLine(j == 0 ? p : previous, p);
        previous = p;
    }
}
