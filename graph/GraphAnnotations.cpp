// Text annotations: a yellow label tied to one sample of a plot by a leader
// line, added at the first cursor, moved, edited and removed with the mouse.

#include "graph/GraphWindow.h"

#include "core/DataManager.h"
#include "drawing/Drawing.h"
#include "graph/AddAnnotationDialog.h"
#include "graph/BoxPlacement.h"
#include "windowbase/PromptService.h"

#include <QPainter>

#include <cmath>

QPoint CGraphWindow::SamplePixel(int plotIndex, int index)
{
    const CGraphPlot plot = GetPlot(plotIndex);
    const CDataBranch* series = GetDataBranch(plotIndex);
    if (!series)
        return QPoint();
    double x = series->GetXSample(index);
    if (m_model.graphType == 2) {
        const CDataBranch* xSeries = m_dataManager->GetDataBranch(m_model.xPlot.m_key);
        x = xSeries ? xSeries->GetYSample(index) : 0.0;
    }
    return QPoint(RealXToPtX(float(x), m_model.xMin, m_model.xMax, m_plotRect),
        RealYToPtY(float(series->GetYSample(index)), plot.m_min, plot.m_max, m_plotRect));
}

void CGraphWindow::OnAddAnnotation()
{
    if (m_model.cursorPlot < 0 || m_model.cursorPlot >= m_model.plots.size())
        return;
    CAddAnnotationDialog dialog(this);
    dialog.setObjectName(QStringLiteral("CAddAnnotationDialog"));
    if (m_parts.prompts.Exec(dialog) != QDialog::Accepted || dialog.m_annotationText.isEmpty())
        return;
    CGraphTextAnnotation annotation;
    annotation.m_sampleIndex = m_model.cursorSample;
    annotation.m_text = dialog.m_annotationText;
    // Radians: the label sits up and to the right of its sample.
    annotation.m_angle = 45.0;
    annotation.m_distance = 60.0;
    CGraphPlot plot = GetPlot(m_model.cursorPlot);
    plot.AddAnnotation(annotation);
    UpdatePlot(plot, m_model.cursorPlot);
    notifyHasNewDataToSave();
    update();
}

void CGraphWindow::OnMoveAnnotation()
{
    m_interaction.mouseMode = m_interaction.mouseMode != 10 ? 10 : 0;
    UpdateButtons();
    RepaintGraph(0);
}

void CGraphWindow::Draw1Annotation(QPainter* painter, int j, int i, bool)
{
    CGraphPlot plot = GetPlot(i);
    if (plot.m_key == -1 || !GetDataBranch(i))
        return;
    CGraphTextAnnotation a = plot.GetAnnoation(j);
    const QPoint anchor = SamplePixel(i, a.m_sampleIndex);
    const int px = anchor.x();
    const int py = anchor.y();
    const double s = std::sin(a.m_angle);
    const double c = std::cos(a.m_angle);
    // The leader stops short of the label; below the point the box hangs lower.
    int r = int(std::trunc(a.m_distance - 3));
    if (c * r < 0)
        r -= 10;

    painter->setFont(QFont(QStringLiteral("Helvetica"), 10));
    const int w = StringWidth(painter, a.m_text) + 10;
    const int cx = int(std::trunc(px + a.m_distance * s));
    const int cy = int(std::trunc(py - a.m_distance * c));
    QRect box
        = painter->boundingRect(QRect(QPoint(cx - w / 2, cy - 12), QPoint(cx + w / 2, cy)), Qt::AlignCenter, a.m_text);
    box.adjust(-2, -2, 2, 2);
    // A label placed over another one drawn before it stacks beside it; the
    // leader then runs to where the label is.
    const QRect placed = MoveClearOf(box, QRect(), m_interaction.drawnAnnotationRects);
    painter->setPen(QPen(Qt::black, 1));
    if (placed == box)
        painter->drawLine(px, py, int(std::trunc(px + s * r)), int(std::trunc(py - c * r)));
    else
        painter->drawLine(anchor, placed.center());
    box = placed;
    m_interaction.drawnAnnotationRects << box;
    painter->setBrush(QBrush(Qt::yellow, Qt::SolidPattern));
    painter->setPen(QPen(Qt::lightGray, 1));
    painter->drawRoundedRect(box, 1, 1, Qt::AbsoluteSize);
    painter->setPen(Qt::black);
    painter->drawText(box, Qt::AlignCenter, a.m_text);

    // Hit-testing uses the label as last drawn.
    if (a.m_textRect != box && j >= 0 && j < plot.GetNumAnnotations()) {
        a.m_textRect = box;
        plot.m_annotations[j] = a;
        UpdatePlot(plot, i);
    }
    if (m_interaction.mouseMode == 10) {
        const QRect handle(box.topLeft(), box.topLeft() + QPoint(13, 13));
        painter->setBrush(QBrush(Qt::black, Qt::SolidPattern));
        painter->setPen(QPen(Qt::black, 1));
        painter->drawEllipse(handle);
        painter->setPen(QPen(Qt::white, 2));
        painter->drawLine(handle.left() + 4, handle.top() + 4, handle.right() - 4, handle.bottom() - 4);
        painter->drawLine(handle.right() - 4, handle.top() + 4, handle.left() + 4, handle.bottom() - 4);
    }
}

void CGraphWindow::DrawAnnotations(QPainter* painter)
{
    m_interaction.drawnAnnotationRects.clear();
    for (int i = 0; i < m_model.plots.size(); ++i) {
        if (!m_model.plots.at(i).m_visible)
            continue;
        for (int j = 0; j < m_model.plots.at(i).GetNumAnnotations(); ++j)
            Draw1Annotation(
                painter, j, i, j == m_interaction.selectedAnnotation && i == m_interaction.selectedAnnotationPlot);
    }
}

int CGraphWindow::PtInAnnotation(QPoint point, int& annotation)
{
    return m_model.AnnotationAt(point, annotation);
}

void CGraphWindow::PressOnAnnotation(QPoint point, bool doubleClick)
{
    m_interaction.selectedAnnotationPlot = PtInAnnotation(point, m_interaction.selectedAnnotation);
    if (m_interaction.selectedAnnotationPlot == -1) {
        m_interaction.pressPoint = m_interaction.lastMousePoint = point;
        return;
    }
    CGraphPlot plot = GetPlot(m_interaction.selectedAnnotationPlot);
    CGraphTextAnnotation a = plot.GetAnnoation(m_interaction.selectedAnnotation);
    if (doubleClick) {
        CAddAnnotationDialog dialog(this);
        dialog.setObjectName(QStringLiteral("CAddAnnotationDialog"));
        dialog.SetEditText(a.m_text);
        if (m_parts.prompts.Exec(dialog) == QDialog::Accepted) {
            a.m_text = dialog.m_annotationText;
            plot.m_annotations[m_interaction.selectedAnnotation] = a;
            UpdatePlot(plot, m_interaction.selectedAnnotationPlot);
            notifyHasNewDataToSave();
        }
        m_interaction.selectedAnnotationPlot = -1;
        m_interaction.selectedAnnotation = -1;
        return;
    }
    const QRect handle(a.m_textRect.topLeft(), a.m_textRect.topLeft() + QPoint(13, 13));
    if (handle.contains(point)) {
        if (m_parts.prompts.Question(nullptr, tr("Velmo"), tr("Are you sure you want to remove this annotation?"))
            == QMessageBox::Yes) {
            plot.RemoveAnnotation(m_interaction.selectedAnnotation);
            UpdatePlot(plot, m_interaction.selectedAnnotationPlot);
            notifyHasNewDataToSave();
            RepaintGraph(0);
        }
        // No index is kept of a label that may be gone.
        m_interaction.selectedAnnotationPlot = -1;
        m_interaction.selectedAnnotation = -1;
        m_interaction.annotationDragging = false;
        return;
    }
    a.m_dragStartAngle = a.m_angle;
    a.m_dragStartDistance = a.m_distance;
    plot.m_annotations[m_interaction.selectedAnnotation] = a;
    UpdatePlot(plot, m_interaction.selectedAnnotationPlot);
    m_interaction.annotationDragging = true;
    m_interaction.pressPoint = m_interaction.lastMousePoint = point;
}

void CGraphWindow::DoDragAnnotation(QPoint point)
{
    if (point == m_interaction.lastMousePoint)
        return;
    m_interaction.lastMousePoint = point;
    CGraphPlot plot = GetPlot(m_interaction.selectedAnnotationPlot);
    if (m_interaction.selectedAnnotation < 0 || m_interaction.selectedAnnotation >= plot.GetNumAnnotations())
        return;
    CGraphTextAnnotation a = plot.GetAnnoation(m_interaction.selectedAnnotation);
    const QPoint anchor = SamplePixel(m_interaction.selectedAnnotationPlot, a.m_sampleIndex);
    const int px = anchor.x();
    const int py = anchor.y();
    const int lx = int(std::trunc(px + a.m_dragStartDistance * std::sin(a.m_dragStartAngle)));
    const int ly = int(std::trunc(py - a.m_dragStartDistance * std::cos(a.m_dragStartAngle)));
    const int dx = lx + (point.x() - m_interaction.pressPoint.x()) - px;
    const int dy = ly + (point.y() - m_interaction.pressPoint.y()) - py;
    a.m_angle = std::atan2(double(dy), double(dx)) + M_PI / 2.0;
    a.m_distance = std::sqrt(double(dx) * dx + double(dy) * dy);
    plot.m_annotations[m_interaction.selectedAnnotation] = a;
    UpdatePlot(plot, m_interaction.selectedAnnotationPlot);
    RepaintGraph(0);
}
