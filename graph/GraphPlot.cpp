#include "graph/GraphPlot.h"

CGraphPlot::CGraphPlot()
{
    init();
}

void CGraphPlot::init()
{
    m_key = -1;
    m_name.clear();
    m_unit.clear();
    m_autoScale = true;
    m_min = 0.0f;
    m_max = 10.0f;
    m_unitPrefix = 0;
    m_dataUnitPrefix = 0;
    m_decimals = 2;
    m_scientific = false;
    m_color = QColor(Qt::gray);
    m_lineStyle = 0;
    m_visible = true;
    m_rateCode = 7;
}

void CGraphPlot::RemoveAnnotation(int index)
{
    if (index >= 0 && index < m_annotations.size())
        m_annotations.removeAt(index);
}

CGraphTextAnnotation CGraphPlot::GetAnnoation(int index) const
{
    if (index >= 0 && index < m_annotations.size())
        return m_annotations.at(index);
    return CGraphTextAnnotation();
}
