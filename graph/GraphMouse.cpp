// The mouse on a graph: scale zones, the mouse modes (cursor, zoom, pan), the
// rubber-band zoom, panning, dragging a scale (with the plots fitted curves
// link to it), removing the cursor's plot, and the value tool tip of a bar.

#include "graph/GraphWindow.h"

#include "graph/GraphAxesLayout.h"

#include "core/DataManager.h"
#include "core/Utilities.h"
#include "windowbase/PromptService.h"

#include <QMouseEvent>
#include <QToolTip>

#include <cmath>

namespace {

QPoint Rounded(const QMouseEvent* event)
{
    return event->localPos().toPoint();
}

} // namespace

int CGraphWindow::CheckMouseInScale(QPoint point)
{
    const QMargins margins = contentsMargins();
    const QRect xScale(QPoint(m_plotRect.left(), m_plotRect.bottom()), QPoint(m_plotRect.right(), height() - 72));
    if (xScale.contains(point))
        return -1;
    const QRect leftScale(QPoint(margins.left(), m_plotRect.top()), QPoint(m_plotRect.left(), m_plotRect.bottom()));
    if (leftScale.contains(point))
        return 1;
    const QRect rightScale(
        QPoint(m_plotRect.right(), m_plotRect.top()), QPoint(width() - 1 - margins.right(), m_plotRect.bottom()));
    if (GetNumVisiblePlots() >= 2 && rightScale.contains(point))
        return 2;
    return -2;
}

void CGraphWindow::SaveGraph()
{
    m_paintMode = 1;
    m_interaction.graphPixmap = grab();
    m_paintMode = 0;
}

void CGraphWindow::mousePressEvent(QMouseEvent* event)
{
    CPradovalWindow::mousePressEvent(event);
    mousePress(Rounded(event), false);
}

void CGraphWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePress(Rounded(event), true);
}

void CGraphWindow::mousePress(QPoint point, bool doubleClick)
{
    repaint();
    SaveGraph();
    if (m_interaction.predictMode && m_interaction.mouseMode == 8 && m_plotRect.contains(point))
        DoAddPredictPoint(point, false);
    if (m_interaction.predictMode && m_interaction.mouseMode == 9 && m_plotRect.contains(point))
        DoErasePredictPoint(point);
    // During a run the graph only follows the data.
    if (m_running)
        return;

    if (!m_model.plots.isEmpty()) {
        const int zone = CheckMouseInScale(point);
        if (zone == 1 || zone == 2) {
            m_interaction.draggedScale = zone;
            m_interaction.pressPoint = point;
            m_interaction.draggedScalePlot = zone == 1 ? m_model.leftScalePlot : m_model.rightScalePlot;
            // Every plot this drag rescales starts from its present maximum.
            QSet<int> linked;
            LinkedScalePlots(m_interaction.draggedScalePlot, linked);
            for (int i : linked) {
                CGraphPlot plot = GetPlot(i);
                plot.m_dragMax = plot.m_max;
                UpdatePlot(plot, i);
            }
            for (CPredictPlot& predict : m_model.predictPlots)
                predict.m_plot.m_dragMax = predict.m_plot.m_max;
            return;
        }
        if (zone == -1) {
            if (m_model.graphType == 3)
                return;
            m_interaction.dragXMax = m_model.xMax;
            m_interaction.draggedScale = -1;
            m_interaction.pressPoint = point;
            return;
        }
    }

    if (m_model.cursorPlot != -1) {
        if (doubleClick && m_model.cursor2Plot == -1) {
            OnCursor2();
            RepaintGraph(0);
        }
        if (GetPlotRemoveButonRect(m_model.cursorPlot).contains(point)
            && m_parts.prompts.Question(nullptr, tr("Velmo"), tr("Are you sure you want to remove this plot?"))
                == QMessageBox::Yes) {
            const int removed = m_model.cursorPlot;
            SelectCursor2Plot(nullptr, true);
            SelectCursorPlot(-1, false, nullptr);
            RemovePlot(removed);
            BuildScaleCombos();
            ResizeScaleCombos();
            notifyHasNewDataToSave();
            update();
            return;
        }
    }

    switch (m_interaction.mouseMode) {
    case 1:
        if (m_plotRect.contains(point)) {
            m_interaction.zoomDragging = true;
            m_interaction.rubberBand = QRect(point, point);
            m_interaction.dragStartPoint = m_interaction.lastMousePoint = point;
        }
        break;
    case 4:
        if (m_plotRect.contains(point)) {
            m_interaction.panDragging = true;
            m_interaction.dragStartPoint = m_interaction.lastMousePoint = point;
        }
        break;
    case 10:
        switch (m_annotations.PressAt(point, doubleClick)) {
        case CGraphAnnotations::Press::Edited:
            notifyHasNewDataToSave();
            break;
        case CGraphAnnotations::Press::Removed:
            notifyHasNewDataToSave();
            RepaintGraph(0);
            break;
        case CGraphAnnotations::Press::Nothing:
            break;
        }
        break;
    case 0:
        if (m_plotRect.contains(point) && m_model.cursorPlot == -1 && !m_model.plots.isEmpty()) {
            SelectCursorPlot(-1, false, &point);
            RepaintGraph(0);
        }
        m_interaction.draggedCursor = 0;
        if (m_model.cursorPlot != -1 && std::abs(point.x() - m_interaction.cursorPoint.x()) <= 5
            && std::abs(point.y() - m_interaction.cursorPoint.y()) <= 5) {
            m_interaction.draggedCursor = 1;
            m_interaction.pressPoint = point;
            SaveGraph();
        }
        if (m_model.cursor2Plot != -1 && std::abs(point.x() - m_interaction.cursor2Point.x()) <= 5
            && std::abs(point.y() - m_interaction.cursor2Point.y()) <= 5) {
            m_interaction.draggedCursor = 2;
            m_interaction.pressPoint = point;
            SaveGraph();
        }
        break;
    default:
        break;
    }
}

void CGraphWindow::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    CPradovalWindow::mouseMoveEvent(event);
    const QPoint point = Rounded(event);
    const QMargins margins = contentsMargins();
    const QRect inside(
        QPoint(margins.left(), margins.top()), QPoint(width() - 1 - margins.right(), height() - margins.bottom()));
    if (!inside.contains(point))
        return;
    if (m_model.graphType == 3)
        ShowDataTooltip(point);
    if (m_running)
        return;
    const int n = m_model.plots.size();
    switch (CheckMouseInScale(point)) {
    case 1:
        if (n > 0) {
            setCursor(Qt::SizeVerCursor);
            if (m_interaction.draggedScale == 1)
                DoDragScale(point);
        }
        break;
    case 2:
        if (n >= 2) {
            setCursor(Qt::SizeVerCursor);
            if (m_interaction.draggedScale == 2)
                DoDragScale(point);
        }
        break;
    case -1:
        if (n > 0 && m_model.graphType != 3) {
            setCursor(Qt::SizeHorCursor);
            if (m_interaction.draggedScale == -1)
                DoDragScale(point);
        }
        break;
    default:
        setCursor(Qt::ArrowCursor);
        switch (m_interaction.mouseMode) {
        case 0:
            if (m_interaction.draggedCursor != 0)
                DoDragCursor(point);
            setCursor(Qt::ArrowCursor);
            break;
        case 1:
            DoDragZoom(point);
            break;
        case 4:
            DoDragPan(point);
            if (m_plotRect.contains(point))
                setCursor(Qt::OpenHandCursor);
            break;
        case 10: {
            int annotation = -1;
            if (PtInAnnotation(point, annotation) != -1)
                setCursor(Qt::OpenHandCursor);
            if (m_interaction.selectedAnnotationPlot != -1 && m_interaction.annotationDragging)
                DoDragAnnotation(point);
            break;
        }
        default:
            break;
        }
        break;
    }
}

void CGraphWindow::mouseReleaseEvent(QMouseEvent* event)
{
    CPradovalWindow::mouseReleaseEvent(event);
    m_interaction.draggedCursor = 0;
    m_paintMode = 0;
    m_interaction.draggedScale = -2;
    switch (m_interaction.mouseMode) {
    case 0:
        m_interaction.drawCursors = true;
        RepaintGraph(0);
        break;
    case 1:
        m_interaction.zoomDragging = false;
        DoZoom(Rounded(event));
        RepaintGraph(0);
        notifyHasNewDataToSave();
        break;
    case 4:
        m_interaction.panDragging = false;
        break;
    case 10:
        m_interaction.annotationDragging = false;
        notifyHasNewDataToSave();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- zoom and pan

void CGraphWindow::DoDragZoom(QPoint point)
{
    if (!m_interaction.zoomDragging)
        return;
    m_interaction.rubberBand = QRect(m_interaction.dragStartPoint, point).normalized().intersected(m_plotRect);
    RepaintGraph(5);
    m_interaction.lastMousePoint = point;
}

void CGraphWindow::DoZoom(QPoint)
{
    const int x1 = m_interaction.rubberBand.left();
    const int y1 = m_interaction.rubberBand.top();
    const int x2 = m_interaction.rubberBand.right();
    const int y2 = m_interaction.rubberBand.bottom();
    if (!m_interaction.rubberBand.isNull() && x1 <= x2 && y1 <= y2) {
        const float xa = XPtToRealX(x1, m_model.xMin, m_model.xMax, m_plotRect);
        const float xb = XPtToRealX(x2, m_model.xMin, m_model.xMax, m_plotRect);
        // Narrower than one X unit: only the Y ranges zoom.
        if (xb - 1.0f >= xa)
            SetAxisMinMax(-1, xa, xb, m_model.xPlot.m_autoScale);
        for (int i = 0; i < m_model.plots.size(); ++i) {
            const CGraphPlot plot = m_model.plots.at(i);
            if (!plot.m_visible)
                continue;
            const float ya = YPtToRealY(y1, plot.m_min, plot.m_max, m_plotRect);
            const float yb = YPtToRealY(y2, plot.m_min, plot.m_max, m_plotRect);
            if (yb < ya - 0.0001f)
                SetAxisMinMax(short(i), yb, ya, plot.m_autoScale);
        }
    }
    m_interaction.rubberBand = QRect(0, 0, 0, 0);
    m_interaction.zoomDragging = false;
    RepaintGraph(0);
}

void CGraphWindow::DoDragPan(QPoint point)
{
    if (point == m_interaction.lastMousePoint || !m_interaction.panDragging)
        return;
    const float d = XPtToRealX(point.x(), m_model.xMin, m_model.xMax, m_plotRect)
        - XPtToRealX(m_interaction.lastMousePoint.x(), m_model.xMin, m_model.xMax, m_plotRect);
    if (m_model.graphType == 3) {
        const CDataBranch* series = GetDataBranch(0);
        if (series) {
            // The bars stay within the series.
            const GraphAxes::Range range
                = GraphAxes::PannedBarRange({m_model.xMin, m_model.xMax}, d, float(series->GetSampleCount()));
            m_model.xMin = range.min;
            m_model.xMax = range.max;
        }
    } else {
        m_model.xMin -= d;
        m_model.xMax -= d;
        for (int i = 0; i < m_model.plots.size(); ++i) {
            CGraphPlot plot = m_model.plots.at(i);
            const float e = YPtToRealY(point.y(), plot.m_min, plot.m_max, m_plotRect)
                - YPtToRealY(m_interaction.lastMousePoint.y(), plot.m_min, plot.m_max, m_plotRect);
            plot.m_min -= e;
            plot.m_max -= e;
            UpdatePlot(plot, i);
        }
    }
    // Mouse moves come faster than frames: one repaint per frame.
    update();
    m_interaction.lastMousePoint = point;
}

// ---------------------------------------------------------------- scale drags

void CGraphWindow::LinkedScalePlots(int plotIndex, QSet<int>& plots)
{
    if (plotIndex < 0 || plotIndex >= m_model.plots.size() || plots.contains(plotIndex))
        return;
    plots.insert(plotIndex);
    const CDataBranch* series = GetDataBranch(plotIndex);
    if (!series)
        return;
    // A fitted curve is rescaled through the series it was fitted to.
    if (series->m_ParentKey >= 0) {
        for (int i = 0; i < m_model.plots.size(); ++i)
            if (m_model.plots.at(i).m_key == series->m_ParentKey)
                LinkedScalePlots(i, plots);
    }
    for (int key : series->m_FitKeys.GetRange(0))
        for (int j = 0; j < m_model.plots.size(); ++j)
            if (m_model.plots.at(j).m_key == key)
                LinkedScalePlots(j, plots);
}

void CGraphWindow::DoDragScale(QPoint point)
{
    int yBase = m_interaction.pressPoint.y() - m_plotRect.top();
    int xBase = m_interaction.pressPoint.x() - m_plotRect.left();
    yBase = yBase < 1 ? 1 : yBase;
    xBase = xBase < 1 ? 1 : xBase;
    const float xr = float(point.x() - m_plotRect.left()) / float(xBase);
    const float yr = float(point.y() - m_plotRect.top()) / float(yBase);

    if (m_interaction.draggedScale == -1) {
        if (xr == 1.0f)
            return;
        const float v = m_interaction.dragXMax / xr;
        m_interaction.pressPoint = point;
        if (v > m_model.xMin) {
            m_model.xMax = v;
            m_interaction.dragXMax = v;
        } else {
            m_interaction.dragXMax = m_model.xMax;
        }
        update();
        return;
    }
    if (m_interaction.draggedScale != 1 && m_interaction.draggedScale != 2)
        return;
    const CDataBranch* series = GetDataBranch(m_interaction.draggedScalePlot);
    if (yr == 1.0f || !series)
        return;
    // Each plot is rescaled once per step, whatever links lead to it again.
    QSet<int> visited;
    if (series->m_ParentKey < 0) {
        const int p = m_interaction.draggedScalePlot;
        visited.insert(p);
        CGraphPlot plot = GetPlot(p);
        plot.m_max = GraphAxes::DraggedMax(plot.m_min, plot.m_dragMax, yr);
        UpdatePlot(plot, p);
        SetAxisMinMax(short(p), plot.m_min, plot.m_max, plot.m_autoScale);
        for (int key : series->m_FitKeys.GetRange(0))
            for (int j = 0; j < m_model.plots.size(); ++j)
                if (m_model.plots.at(j).m_key == key)
                    DragScaleFactor(j, yr, visited);
        for (CPredictPlot& predict : m_model.predictPlots)
            if (!predict.m_xValues.isEmpty())
                predict.m_plot.m_max = yr * predict.m_plot.m_dragMax;
    } else {
        for (int i = 0; i < m_model.plots.size(); ++i)
            if (m_model.plots.at(i).m_key == series->m_ParentKey)
                DragScaleFactor(i, yr, visited);
    }
    update();
}

void CGraphWindow::DoDragScaleFactor(int plotIndex, float, float yRatio)
{
    QSet<int> visited;
    DragScaleFactor(plotIndex, yRatio, visited);
    update();
}

void CGraphWindow::DragScaleFactor(int plotIndex, float yRatio, QSet<int>& visited)
{
    if (plotIndex < 0 || plotIndex >= m_model.plots.size() || yRatio == 1.0f || visited.contains(plotIndex))
        return;
    visited.insert(plotIndex);
    CGraphPlot plot = GetPlot(plotIndex);
    plot.m_max = GraphAxes::DraggedMax(plot.m_min, plot.m_dragMax, yRatio);
    UpdatePlot(plot, plotIndex);
    // A linked plot no longer follows its data.
    SetAxisMinMax(short(plotIndex), plot.m_min, plot.m_max, false);
    const CDataBranch* series = GetDataBranch(plotIndex);
    if (!series)
        return;
    for (int key : series->m_FitKeys.GetRange(0))
        for (int j = 0; j < m_model.plots.size(); ++j)
            if (m_model.plots.at(j).m_key == key)
                DragScaleFactor(j, yRatio, visited);
}

void CGraphWindow::ShowDataTooltip(QPoint point)
{
    for (const CBarData& bar : m_bars) {
        if (!bar.m_rect.contains(point))
            continue;
        QToolTip::showText(mapToGlobal(QPoint(bar.m_rect.left(), bar.m_rect.top() - 40)),
            Double2String(bar.m_value, 3, false, false), this, bar.m_rect);
    }
}

void CGraphWindow::OnZoom()
{
    m_interaction.mouseMode = m_interaction.mouseMode != 1 ? 1 : 0;
    UpdateButtons();
}

void CGraphWindow::OnPan()
{
    m_interaction.mouseMode = m_interaction.mouseMode != 4 ? 4 : 0;
    UpdateButtons();
}
