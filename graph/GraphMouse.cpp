// The mouse on a graph: the mouse modes (cursor, zoom, pan,
// annotations, prediction), removing the cursor's plot, and the value tool tip
// of a bar.

#include "graph/GraphWindow.h"

#include "core/DataManager.h"
#include "core/Utilities.h"
#include "windowbase/PromptService.h"

#include <QMouseEvent>
#include <QToolTip>

namespace {

QPoint Rounded(const QMouseEvent* event)
{
    return event->localPos().toPoint();
}

} // namespace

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
        if (zone == 1 || zone == 2 || zone == -1) {
            m_drags.StartScaleDrag(zone, point);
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
        // The cursor a click puts down is drawn before it can be grabbed.
        if (m_cursors.PlaceByClick(point))
            RepaintGraph(0);
        if (m_cursors.GrabAt(point) != 0)
            SaveGraph();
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
