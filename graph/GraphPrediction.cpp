#include "graph/GraphPrediction.h"

#include "core/Utilities.h"
#include "graph/GraphInteraction.h"
#include "graph/GraphModel.h"
#include "graph/ValueMapping.h"

#include <QPainter>

using ValueMapping::RealXToPtX;
using ValueMapping::RealYToPtY;

CGraphPrediction::CGraphPrediction(CGraphModel& model, CGraphInteraction& interaction, const QRect& plotArea)
    : m_model(model)
    , m_interaction(interaction)
    , m_plotArea(plotArea)
{
}

bool CGraphPrediction::Toggle()
{
    if (m_interaction.predictMode) {
        m_interaction.predictMode = false;
        m_interaction.mouseMode = 0;
        return false;
    }
    m_interaction.predictMode = true;
    m_interaction.mouseMode = 8;
    if (m_model.predictPlots.isEmpty())
        AddCurve();
    return true;
}

void CGraphPrediction::AddCurve()
{
    m_model.AddPredictCurve(GetNextGlobalColor());
}

void CGraphPrediction::AddPointAt(QPoint point, bool keep)
{
    if (m_model.predictPlots.isEmpty())
        AddCurve();
    const CGraphPlot& look = m_model.predictPlots.last().m_plot;
    const float x = ValueMapping::XPtToRealX(point.x(), m_model.xMin, m_model.xMax, m_plotArea);
    const float y = ValueMapping::YPtToRealY(point.y(), look.m_min, look.m_max, m_plotArea);
    if (keep)
        m_model.AddPredictPoint(x, y);
}

bool CGraphPrediction::EraseAt(QPoint point)
{
    const int hit = m_model.PredictCurveAt(point, m_plotArea);
    if (hit < 0)
        return false;
    m_model.ErasePredictCurve(hit);
    return true;
}

void CGraphPrediction::Draw(QPainter* painter)
{
    if (m_model.predictPlots.isEmpty())
        return;
    painter->setClipRect(m_plotArea);
    for (int i = 0; i < m_model.predictPlots.size(); ++i)
        DrawCurve(painter, i);
    painter->setClipping(false);
}

void CGraphPrediction::DrawCurve(QPainter* painter, int index)
{
    const CPredictPlot& curve = m_model.predictPlots.at(index);
    if (curve.m_xValues.isEmpty())
        return;
    painter->setPen(QPen(curve.m_plot.m_color, 2));
    QPoint previous;
    for (int j = 0; j < curve.m_xValues.size(); ++j) {
        const QPoint p(RealXToPtX(curve.m_xValues.at(j), m_model.xMin, m_model.xMax, m_plotArea),
            RealYToPtY(curve.m_yValues.at(j), curve.m_plot.m_min, curve.m_plot.m_max, m_plotArea));
        // A curve of one point shows as a dot.
        painter->drawLine(j == 0 ? p : previous, p);
        previous = p;
    }
}
