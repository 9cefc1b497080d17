// The mouse on a graph: the mouse modes (cursor, zoom, pan,
// annotations, prediction), removing the cursor's plot, and the value tool tip
// of a bar.

#include "graph/GraphMouse.h"

#include "core/Utilities.h"
#include "graph/GraphAnnotations.h"
#include "graph/GraphAxes.h"
#include "graph/GraphCursors.h"
#include "graph/GraphFollowing.h"
#include "graph/GraphModel.h"
#include "graph/GraphPainter.h"
#include "graph/GraphPrediction.h"
#include "graph/GraphRangeDrags.h"
#include "graph/GraphReadouts.h"

#include <QToolTip>
#include <QWidget>

int CGraphMouse::ScaleZone(QPoint point) const
{
    const QWidget& widget = m_widget;
    return CGraphRangeDrags::ScaleZone(
        point, m_tools.axes.PlotRect(), widget.size(), widget.contentsMargins(), m_tools.model.NumVisiblePlots() >= 2);
}

// With mode 4 on, 4 gives 0 and 1 gives 1: modes replace each other and never add up.
void CGraphMouse::ToggleMode(int mode)
{
    m_mouseMode = m_mouseMode != mode ? mode : 0;
}

void CGraphMouse::SetMode(int mode)
{
    m_mouseMode = mode;
}

// Tries the uses of a press in a fixed order: prediction points, the scales, the cursor's second
// cursor and remove button, then the mouse mode. A press on a scale therefore drags it in whatever
// mode the graph is.
void CGraphMouse::Press(QPoint point, bool doubleClick)
{
    const CGraphModel& model = m_tools.model;
    const QRect& area = m_tools.axes.PlotRect();
    // repaint() paints at once, unlike update(), so the graph is up to date when its picture is
    // captured next.
    m_widget.repaint();
    m_host.SaveGraph();
    // Both prediction modes come before the test for a run, so points can be added and erased
    // while data arrives.
    if (m_tools.prediction.PredictMode() && m_mouseMode == 8 && area.contains(point)) {
        m_tools.prediction.DoAddPredictPoint(point, false);
        m_host.RepaintGraph(1);
    }
    if (m_tools.prediction.PredictMode() && m_mouseMode == 9 && area.contains(point)
        && m_tools.prediction.DoErasePredictPoint(point))
        m_host.RepaintGraph(1);
    // During a run the graph only follows the data.
    if (m_tools.following.Running())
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
            m_host.OnCursor2();
            m_host.RepaintGraph(0);
        }
        // The question is asked only when the press is on the button, as && stops before it
        // otherwise. When the answer is no, the press goes on to the mouse mode below.
        if (m_tools.readouts.GetPlotRemoveButonRect(cursors.CursorPlot()).contains(point)
            && m_host.ConfirmPlotRemoval()) {
            // The index is kept first because the cursor is let go before the plot is taken off;
            // the cursors then do not refer to a list that has changed under them.
            const int removed = cursors.CursorPlot();
            m_tools.cursors.SelectCursor2Plot(nullptr, true);
            m_tools.cursors.SelectCursorPlot(-1, false, nullptr);
            m_host.TakeOffPlot(removed);
            return;
        }
    }

    switch (m_mouseMode) {
    case 1:
        if (area.contains(point))
            m_tools.drags.StartZoom(point);
        break;
    case 4:
        if (area.contains(point))
            m_tools.drags.StartPan(point);
        break;
    case 10:
        switch (m_tools.annotations.PressAt(point, doubleClick)) {
        case CGraphAnnotations::Press::Edited:
            m_host.GraphChanged();
            break;
        case CGraphAnnotations::Press::Removed:
            m_host.GraphChanged();
            m_host.RepaintGraph(0);
            break;
        case CGraphAnnotations::Press::Nothing:
            break;
        }
        break;
    case 0:
        // The cursor a click puts down is drawn before it can be grabbed.
        if (m_tools.cursors.PlaceByClick(point))
            m_host.RepaintGraph(0);
        // The capture at the start of the press came before the cursor was put down or grabbed, so
        // the picture for its drag is taken again.
        if (m_tools.cursors.GrabAt(point) != 0)
            m_host.SaveGraph();
        break;
    default:
        break;
    }
}

// Carries on whichever drag a press began. A drag stands still while the pointer is outside the
// frame, since such moves return early.
void CGraphMouse::Move(QPoint point)
{
    QWidget& widget = m_widget;
    const CGraphModel& model = m_tools.model;
    const QMargins margins = widget.contentsMargins();
    const QRect inside(QPoint(margins.left(), margins.top()),
        QPoint(widget.width() - 1 - margins.right(), widget.height() - margins.bottom()));
    if (!inside.contains(point))
        return;
    // Comes before the test for a run, so the bars' values can be read while a timer series is
    // acquired.
    if (model.GraphType() == 3)
        ShowDataTooltip(point);
    if (m_tools.following.Running())
        return;
    // Mouse moves come faster than frames: one repaint per frame.
    auto dragScale = [&] {
        if (m_tools.drags.DoDragScale(point))
            widget.update();
    };
    const int n = model.PlotCount();
    // The zone is that of the pointer now, not of the press: a scale drag advances only over its
    // own scale, and the drags of the mouse modes only away from the scales.
    switch (ScaleZone(point)) {
    case 1:
        if (n > 0) {
            widget.setCursor(Qt::SizeVerCursor);
            if (m_tools.drags.DraggedScale() == 1)
                dragScale();
        }
        break;
    case 2:
        if (n >= 2) {
            widget.setCursor(Qt::SizeVerCursor);
            if (m_tools.drags.DraggedScale() == 2)
                dragScale();
        }
        break;
    case -1:
        // The X scale of a bar graph does not react: neither the pointer's shape nor the range
        // changes over it.
        if (n > 0 && model.GraphType() != 3) {
            widget.setCursor(Qt::SizeHorCursor);
            if (m_tools.drags.DraggedScale() == -1)
                dragScale();
        }
        break;
    default:
        widget.setCursor(Qt::ArrowCursor);
        switch (m_mouseMode) {
        case 0:
            // Paint mode 4 puts the captured picture back and draws the cursors over it, so the
            // plot lines are not drawn again for each move.
            if (m_tools.cursors.DraggedCursor() != 0 && m_tools.cursors.DoDragCursor(point))
                m_host.RepaintGraph(4);
            widget.setCursor(Qt::ArrowCursor);
            break;
        case 1:
            // Paint mode 5 likewise draws the rubber band over the captured picture.
            if (m_tools.drags.DoDragZoom(point))
                m_host.RepaintGraph(5);
            break;
        case 4:
            if (m_tools.drags.DoDragPan(point))
                widget.update();
            if (m_tools.axes.PlotRect().contains(point))
                widget.setCursor(Qt::OpenHandCursor);
            break;
        case 10: {
            int annotation = -1;
            if (m_tools.annotations.PtInAnnotation(point, annotation) != -1)
                widget.setCursor(Qt::OpenHandCursor);
            // The drag goes by the annotation selected, not by the one under the pointer, so a
            // fast move that leaves the text behind does not drop it.
            if (m_tools.annotations.SelectedAnnotationPlot() != -1 && m_tools.annotations.Dragging()
                && m_tools.annotations.DoDragAnnotation(point))
                m_host.RepaintGraph(0);
            break;
        }
        default:
            break;
        }
        break;
    }
}

// Cursor and scale drags end first, whatever the mode, because a scale drag can have begun in any
// of them. There is no test for a run here, so a drag begun before one still ends.
void CGraphMouse::Release(QPoint point)
{
    m_tools.cursors.EndDrag();
    m_tools.drags.EndScaleDrag();
    switch (m_mouseMode) {
    case 0:
        m_tools.cursors.ShowAgain();
        m_host.RepaintGraph(0);
        break;
    case 1:
        // The zoom drag ends with the zoom.
        m_tools.drags.DoZoom(point);
        m_host.RepaintGraph(0);
        m_host.RepaintGraph(0);
        m_host.GraphChanged();
        break;
    case 4:
        m_tools.drags.EndPan();
        break;
    case 10:
        m_tools.annotations.EndDrag();
        m_host.GraphChanged();
        break;
    default:
        break;
    }
}

// Looks through the bars of the last paint, so the tip matches what is on screen. The tip is
// placed 40 pixels above the bar's top. Given the bar's rectangle, Qt hides it once the pointer
// leaves the bar. Where bars overlap, the last one in the list has its value shown.
void CGraphMouse::ShowDataTooltip(QPoint point)
{
    for (const CBarData& bar : m_tools.painter.Bars()) {
        if (!bar.m_rect.contains(point))
            continue;
        QToolTip::showText(m_widget.mapToGlobal(QPoint(bar.m_rect.left(), bar.m_rect.top() - 40)),
            Double2String(bar.m_value, 3, false, false), &m_widget, bar.m_rect);
    }
}
