#include "graph/GraphPrediction.h"

#include "core/Utilities.h"
#include "graph/GraphInteraction.h"
#include "graph/GraphModel.h"
#include "graph/ValueMapping.h"

#include <QPainter>

using ValueMapping::RealXToPtX;
using ValueMapping::RealYToPtY;

bool CGraphPrediction::Toggle()
{
    if (m_graph.interaction.m_predictMode) {
        m_graph.interaction.m_predictMode = false;
        m_graph.interaction.m_mouseMode = 0;
        return false;
    }
    m_graph.interaction.m_predictMode = true;
    m_graph.interaction.m_mouseMode = 8;
    if (m_graph.model.m_predictPlots.isEmpty())
        AddPredictPlot();
    return true;
}

void CGraphPrediction::AddPredictPlot()
{
    m_graph.model.AddPredictCurve(GetNextGlobalColor());
}

void CGraphPrediction::DoAddPredictPoint(QPoint point, bool keepCurve)
{
    if (m_graph.model.m_predictPlots.isEmpty())
        AddPredictPlot();
    const CGraphPlot& look = m_graph.model.m_predictPlots.last().m_plot;
    const float x = ValueMapping::XPtToRealX(point.x(), m_graph.model.m_xMin, m_graph.model.m_xMax, m_graph.plotArea);
    const float y = ValueMapping::YPtToRealY(point.y(), look.m_min, look.m_max, m_graph.plotArea);
    if (!keepCurve)
        m_graph.model.AddPredictPoint(x, y);
}

bool CGraphPrediction::DoErasePredictPoint(QPoint point)
{
    const int hit = m_graph.model.PredictCurveAt(point, m_graph.plotArea);
    if (hit < 0)
        return false;
    m_graph.model.ErasePredictCurve(hit);
    return true;
}

void CGraphPrediction::DrawPredictPlots(QPainter* painter)
{
    if (m_graph.model.m_predictPlots.isEmpty())
        return;
    painter->setClipRect(m_graph.plotArea);
    for (int i = 0; i < m_graph.model.m_predictPlots.size(); ++i)
        DrawPredict1Plot(painter, i);
    painter->setClipping(false);
}

void CGraphPrediction::DrawPredict1Plot(QPainter* painter, int index)
{
    const CPredictPlot& curve = m_graph.model.m_predictPlots.at(index);
    if (curve.m_xValues.isEmpty())
        return;
    painter->setPen(QPen(curve.m_plot.m_color, 2));
    QPoint previous;
    for (int j = 0; j < curve.m_xValues.size(); ++j) {
        const QPoint p(RealXToPtX(curve.m_xValues.at(j), m_graph.model.m_xMin, m_graph.model.m_xMax, m_graph.plotArea),
            RealYToPtY(curve.m_yValues.at(j), curve.m_plot.m_min, curve.m_plot.m_max, m_graph.plotArea));
        // A curve of one point shows as a dot.
        painter->drawLine(j == 0 ? p : previous, p);
        previous = p;
    }
}
