#include "graph/GraphModel.h"

#include "core/DataManager.h"
#include "core/GlobalConstants.h"
#include "core/RecordStream.h"
#include "graph/ValueMapping.h"
#include "windowbase/PradovalWindow.h"

#include <QDataStream>
#include <QStringList>

#include <algorithm>
#include <cstdlib>

namespace {

enum GraphRecordTag : qint16 {
    TagPlot = 1400,
    TagXPlotKey = 1450,
    TagLeftScalePlot = 1451,
    TagRightScalePlot = 1452,
    // The two cursors, as a text of decimal digits ("plot sample plot sample"):
    // a reader that does not know the tag passes over its bytes as tags of no
    // meaning, which digits and blanks can never be.
    TagCursors = 1453,
    TagGraphEnd = 1106,
};

} // namespace

CGraphPlot CGraphModel::Plot(int index) const
{
    if (index >= 0 && index < m_plots.size())
        return m_plots.at(index);
    return CGraphPlot();
}

int CGraphModel::IndexOfKey(int key) const
{
    for (int i = 0; i < m_plots.size(); ++i)
        if (m_plots.at(i).m_key == key)
            return i;
    return -1;
}

int CGraphModel::NumVisiblePlots() const
{
    return int(std::count_if(m_plots.cbegin(), m_plots.cend(), [](const CGraphPlot& p) { return p.m_visible; }));
}

int CGraphModel::VisibleIndex(int index) const
{
    int visible = 0;
    for (int i = 0; i <= index && i < m_plots.size(); ++i)
        visible += m_plots.at(i).m_visible ? 1 : 0;
    return visible - 1;
}

void CGraphModel::AddPredictCurve(const QColor& colour)
{
    CPredictPlot curve;
    curve.m_plot.m_color = colour;
    curve.m_plot.m_autoScale = false;
    const CGraphPlot first = Plot(0);
    curve.m_plot.m_min = m_plots.isEmpty() ? 0.0f : first.m_min;
    curve.m_plot.m_max = m_plots.isEmpty() ? 10.0f : first.m_max;
    curve.m_plot.m_dragMax = curve.m_plot.m_max;
    m_predictPlots.append(curve);
}

void CGraphModel::AddPredictPoint(double x, double y)
{
    if (x < 0.0 || m_predictPlots.isEmpty())
        return;
    // One entry per click, wherever it lies.
    CPredictPlot& curve = m_predictPlots.last();
    curve.m_xValues.append(float(x));
    curve.m_yValues.append(float(y));
}

int CGraphModel::PredictCurveAt(QPoint point, const QRect& plotArea) const
{
    int bestX = 99999999;
    int bestY = 99999999;
    int hit = -1;
    for (int i = 0; i < m_predictPlots.size(); ++i) {
        const CPredictPlot& curve = m_predictPlots.at(i);
        for (int j = 0; j < curve.m_xValues.size(); ++j) {
            const int px = ValueMapping::RealXToPtX(curve.m_xValues.at(j), m_xMin, m_xMax, plotArea);
            const int py
                = ValueMapping::RealYToPtY(curve.m_yValues.at(j), curve.m_plot.m_min, curve.m_plot.m_max, plotArea);
            const int dx = std::abs(px - point.x());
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

void CGraphModel::ErasePredictCurve(int index)
{
    m_predictPlots[index].m_xValues.clear();
    m_predictPlots[index].m_yValues.clear();
    if (m_predictPlots.size() > 1)
        m_predictPlots.removeAt(index);
}

int CGraphModel::PtInAnnotation(QPoint point, int& annotation) const
{
    for (int i = 0; i < m_plots.size(); ++i) {
        const CGraphPlot& plot = m_plots.at(i);
        if (!plot.m_visible)
            continue;
        for (int j = 0; j < plot.GetNumAnnotations(); ++j) {
            if (plot.m_annotations.at(j).m_textRect.contains(point)) {
                annotation = j;
                return i;
            }
        }
    }
    annotation = -1;
    return -1;
}

void CGraphModel::Write(QDataStream& out) const
{
    for (const CGraphPlot& plot : m_plots)
        plot.saveToFile(&out);
    out << qint16(TagXPlotKey) << qint32(m_xPlot.m_key);
    out << qint16(TagLeftScalePlot) << qint32(m_leftScalePlot);
    out << qint16(TagRightScalePlot) << qint32(m_rightScalePlot);
    if (m_cursorPlot != -1) {
        out << qint16(TagCursors)
            << QStringLiteral("%1 %2 %3 %4")
                   .arg(m_cursorPlot)
                   .arg(m_cursorSample)
                   .arg(m_cursor2Plot)
                   .arg(m_cursor2Plot == -1 ? -1 : m_cursor2Sample);
    }
    out << qint16(TagGraphEnd);
}

CGraphModel::Read CGraphModel::ReadBlock(
    QDataStream& in, const std::function<bool(QDataStream*)>& geometry, int leftScalePlot, int rightScalePlot)
{
    Read read;
    qint32 scalePlots[2] = {leftScalePlot, rightScalePlot};
    qint32 xKey = -1;
    for (qint16 tag = 0; !read.complete;) {
        if (!ReadRecordTag(&in, &tag))
            break;
        switch (tag) {
        case CPradovalWindow::TagGeometryStart:
            // A geometry record of unknown items loses the place in the stream.
            if (!geometry(&in))
                in.setStatus(QDataStream::ReadCorruptData);
            break;
        case TagPlot: {
            CGraphPlot plot;
            const bool whole = plot.loadFromFile(&in) == CPradovalWindow::LoadOk;
            read.plots << plot;
            read.plotsWhole << whole;
            if (!whole)
                in.setStatus(QDataStream::ReadPastEnd);
            break;
        }
        case TagXPlotKey:
            in >> xKey;
            break;
        case TagLeftScalePlot:
            in >> scalePlots[0];
            break;
        case TagRightScalePlot:
            in >> scalePlots[1];
            break;
        case TagCursors: {
            QString text;
            ReadRecordText(&in, &text);
            read.cursors.clear();
            for (const QString& field : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                bool ok = false;
                const int value = field.toInt(&ok);
                read.cursors << (ok ? value : -1);
            }
            break;
        }
        case TagGraphEnd:
            read.complete = true;
            break;
        default:
            // Tag 0 and tags of other kinds: nothing more is read for them.
            break;
        }
        if (in.status() != QDataStream::Ok)
            break;
    }
    read.xKey = xKey;
    read.leftScalePlot = scalePlots[0];
    read.rightScalePlot = scalePlots[1];
    return read;
}

void CGraphModel::SelectScalePlots()
{
    m_leftScalePlot = -1;
    m_rightScalePlot = -1;
    for (int i = 0; i < m_plots.size(); ++i) {
        if (!m_plots.at(i).m_visible)
            continue;
        if (m_leftScalePlot == -1) {
            m_leftScalePlot = i;
        } else {
            m_rightScalePlot = i;
            break;
        }
    }
}

void CGraphModel::SetRange(int axis, float a, float b, bool autoscale)
{
    if (axis == -1) {
        m_xPlot.m_autoScale = autoscale;
        m_xMin = std::min(a, b);
        m_xMax = std::max(a, b);
        return;
    }
    if (axis < 0 || axis >= m_plots.size() || m_plots.at(axis).m_key == -1 || !(a < b))
        return;
    CGraphPlot& plot = m_plots[axis];
    plot.m_autoScale = autoscale;
    plot.m_min = a;
    plot.m_max = b;
}

void CGraphModel::SetXAxis(CGraphPlot* plot, bool toTime, int index)
{
    if (m_xPlot.m_key != -1) {
        for (int i = 0; i < m_plots.size(); ++i) {
            if (m_plots.at(i).m_key != m_xPlot.m_key)
                continue;
            m_plots[i].m_visible = true;
        }
        m_xPlot.init();
    }
    if (!toTime && plot && index >= 0 && index < m_plots.size()) {
        m_xPlot.m_key = plot->m_key;
        m_xPlot.m_min = plot->m_min;
        m_xPlot.m_max = plot->m_max;
        m_xPlot.m_name = plot->m_name;
        m_xPlot.m_unit = plot->m_unit;
        m_xPlot.m_autoScale = plot->m_autoScale;
        m_xPlot.m_color = plot->m_color;
        // The X axis is not drawn as a line, not auto-scaled, not on a Y scale.
        plot->m_visible = false;
        m_plots[index] = *plot;
    }
}

bool CGraphModel::AppendRead(const Read& read, const std::function<const CDataBranch*(int key)>& series)
{
    bool timer = false;
    for (int i = 0; i < read.plots.size(); ++i) {
        CGraphPlot plot = read.plots.at(i);
        const CDataBranch* shown = read.plotsWhole.at(i) ? series(plot.m_key) : nullptr;
        if (shown)
            plot.m_rateCode = shown->m_RateCode;
        m_plots.append(plot);
        if (shown && shown->m_Kind == SpecialSensorTimer) {
            m_graphType = 3;
            timer = true;
        }
    }
    return timer;
}
