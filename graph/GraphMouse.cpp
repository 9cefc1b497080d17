// The mouse on a graph: the mouse modes (cursor, zoom, pan,
// annotations, prediction), removing the cursor's plot, and the value tool tip
// of a bar.

#include "graph/GraphMouse.h"

#include "core/Utilities.h"
#include "graph/GraphAnnotations.h"
#include "graph/GraphCursors.h"
#include "graph/GraphInteraction.h"
#include "graph/GraphModel.h"
#include "graph/GraphPainter.h"
#include "graph/GraphPrediction.h"
#include "graph/GraphRangeDrags.h"
#include "graph/GraphReadouts.h"

#include <QToolTip>
#include <QWidget>

int CGraphMouse::ScaleZone(QPoint point) const
{
    const QWidget& widget = m_window.widget;
    return CGraphRangeDrags::ScaleZone(point, m_tools.painter.PlotRect(), widget.size(), widget.contentsMargins(),
        m_tools.model.NumVisiblePlots() >= 2);
}

void CGraphMouse::ToggleMode(int mode)
{
    m_tools.interaction.m_mouseMode = m_tools.interaction.m_mouseMode != mode ? mode : 0;
}

void CGraphMouse::Press(QPoint point, bool doubleClick)
{
    CGraphInteraction& interaction = m_tools.interaction;
    const CGraphModel& model = m_tools.model;
    const QRect& area = m_tools.painter.PlotRect();
    m_window.widget.repaint();
    m_window.saveGraph();
    if (m_tools.prediction.PredictMode() && interaction.m_mouseMode == 8 && area.contains(point)) {
        m_tools.prediction.DoAddPredictPoint(point, false);
        m_window.repaintGraph(1);
    }
    if (m_tools.prediction.PredictMode() && interaction.m_mouseMode == 9 && area.contains(point)
        && m_tools.prediction.DoErasePredictPoint(point))
        m_window.repaintGraph(1);
    // During a run the graph only follows the data.
    if (m_window.running())
        return;

    if (model.HasPlots()) {
        const int zone = ScaleZone(point);
        if (zone == 1 || zone == 2 || zone == -1) {
            m_tools.drags.StartScaleDrag(zone, point);
            return;
        }
    }

    const CGraphCursors& cursors = m_tools.cursors;
    if (cursors.CursorPlot() != -1) {
        if (doubleClick && cursors.Cursor2Plot() == -1) {
            m_window.placeSecondCursor();
            m_window.repaintGraph(0);
        }
        if (m_tools.readouts.GetPlotRemoveButonRect(cursors.CursorPlot()).contains(point)
            && m_window.confirmPlotRemoval()) {
            const int removed = cursors.CursorPlot();
            m_tools.cursors.SelectCursor2Plot(nullptr, true);
            m_tools.cursors.SelectCursorPlot(-1, false, nullptr);
            m_window.removePlot(removed);
            return;
        }
    }

    switch (interaction.m_mouseMode) {
    case 1:
        if (area.contains(point)) {
            interaction.m_zoomDragging = true;
            interaction.m_rubberBand = QRect(point, point);
            interaction.m_dragStartPoint = interaction.m_lastMousePoint = point;
        }
        break;
    case 4:
        if (area.contains(point)) {
            interaction.m_panDragging = true;
            interaction.m_dragStartPoint = interaction.m_lastMousePoint = point;
        }
        break;
    case 10:
        switch (m_tools.annotations.PressAt(point, doubleClick)) {
        case CGraphAnnotations::Press::Edited:
            m_window.changed();
            break;
        case CGraphAnnotations::Press::Removed:
            m_window.changed();
            m_window.repaintGraph(0);
            break;
        case CGraphAnnotations::Press::Nothing:
            break;
        }
        break;
    case 0:
        // The cursor a click puts down is drawn before it can be grabbed.
        if (m_tools.cursors.PlaceByClick(point))
            m_window.repaintGraph(0);
        if (m_tools.cursors.GrabAt(point) != 0)
            m_window.saveGraph();
        break;
    default:
        break;
    }
}

void CGraphMouse::Move(QPoint point)
{
    QWidget& widget = m_window.widget;
    CGraphInteraction& interaction = m_tools.interaction;
    const CGraphModel& model = m_tools.model;
    const QMargins margins = widget.contentsMargins();
    const QRect inside(QPoint(margins.left(), margins.top()),
        QPoint(widget.width() - 1 - margins.right(), widget.height() - margins.bottom()));
    if (!inside.contains(point))
        return;
    if (model.GraphType() == 3)
        ShowDataTooltip(point);
    if (m_window.running())
        return;
    // Mouse moves come faster than frames: one repaint per frame.
    auto dragScale = [&] {
        if (m_tools.drags.DoDragScale(point))
            widget.update();
    };
    const int n = model.PlotCount();
    switch (ScaleZone(point)) {
    case 1:
        if (n > 0) {
            widget.setCursor(Qt::SizeVerCursor);
            if (interaction.m_draggedScale == 1)
                dragScale();
        }
        break;
    case 2:
        if (n >= 2) {
            widget.setCursor(Qt::SizeVerCursor);
            if (interaction.m_draggedScale == 2)
                dragScale();
        }
        break;
    case -1:
        if (n > 0 && model.GraphType() != 3) {
            widget.setCursor(Qt::SizeHorCursor);
            if (interaction.m_draggedScale == -1)
                dragScale();
        }
        break;
    default:
        widget.setCursor(Qt::ArrowCursor);
        switch (interaction.m_mouseMode) {
        case 0:
            if (interaction.m_draggedCursor != 0 && m_tools.cursors.DoDragCursor(point))
                m_window.repaintGraph(4);
            widget.setCursor(Qt::ArrowCursor);
            break;
        case 1:
            if (m_tools.drags.DoDragZoom(point))
                m_window.repaintGraph(5);
            break;
        case 4:
            if (m_tools.drags.DoDragPan(point))
                widget.update();
            if (m_tools.painter.PlotRect().contains(point))
                widget.setCursor(Qt::OpenHandCursor);
            break;
        case 10: {
            int annotation = -1;
            if (model.PtInAnnotation(point, annotation) != -1)
                widget.setCursor(Qt::OpenHandCursor);
            if (interaction.m_selectedAnnotationPlot != -1 && interaction.m_annotationDragging
                && m_tools.annotations.DoDragAnnotation(point))
                m_window.repaintGraph(0);
            break;
        }
        default:
            break;
        }
        break;
    }
}

void CGraphMouse::Release(QPoint point)
{
    CGraphInteraction& interaction = m_tools.interaction;
    interaction.m_draggedCursor = 0;
    interaction.m_draggedScale = -2;
    switch (interaction.m_mouseMode) {
    case 0:
        interaction.m_drawCursors = true;
        m_window.repaintGraph(0);
        break;
    case 1:
        interaction.m_zoomDragging = false;
        m_tools.drags.DoZoom(point);
        m_window.repaintGraph(0);
        m_window.repaintGraph(0);
        m_window.changed();
        break;
    case 4:
        interaction.m_panDragging = false;
        break;
    case 10:
        interaction.m_annotationDragging = false;
        m_window.changed();
        break;
    default:
        break;
    }
}

void CGraphMouse::ShowDataTooltip(QPoint point)
{
    for (const CBarData& bar : m_tools.painter.Bars()) {
        if (!bar.m_rect.contains(point))
            continue;
        QToolTip::showText(m_window.widget.mapToGlobal(QPoint(bar.m_rect.left(), bar.m_rect.top() - 40)),
            Double2String(bar.m_value, 3, false, false), &m_window.widget, bar.m_rect);
    }
}
