/*
 * Draws the text labels of visible plots with their leader lines, and turns mouse presses on them
 * into picking, editing, removing and dragging. Drawing stores the final box of a label in
 * m_textRects, and the hit-tests read those boxes, so a press answers to what was last painted.
 * PressAt sets the picked indexes and the starting state that DoDragAnnotation works from until
 * EndDrag. The annotations belong to the graph model, so an edit or a drag changes a copy and
 * writes it back with SetAnnotation.
 */
#include "graph/GraphAnnotations.h"

#include "core/DataManager.h"
#include "drawing/Drawing.h"
#include "graph/AddAnnotationDialog.h"
#include "graph/BoxPlacement.h"
#include "graph/GraphModel.h"
#include "graph/ValueMapping.h"
#include "windowbase/PromptService.h"

#include <QPainter>

#include <cmath>

bool CGraphAnnotations::AddAnnotation(int plotIndex, int sample)
{
    if (plotIndex < 0 || plotIndex >= m_graph.model.PlotCount())
        return false;
    CAddAnnotationDialog dialog(&m_window);
    dialog.setObjectName(QStringLiteral("CAddAnnotationDialog"));
    if (m_prompts.Exec(dialog) != QDialog::Accepted || dialog.AnnotationText().isEmpty())
        return false;
    // Radians: the label sits up and to the right of its sample.
    m_graph.model.AddAnnotation(plotIndex, CGraphTextAnnotation(sample, dialog.AnnotationText(), 45.0, 60.0));
    return true;
}

// Leaves text untouched on cancel. Unlike AddAnnotation it accepts an empty text, so a label can
// be blanked without being removed.
bool CGraphAnnotations::EditText(QString& text)
{
    CAddAnnotationDialog dialog(&m_window);
    dialog.setObjectName(QStringLiteral("CAddAnnotationDialog"));
    dialog.SetEditText(text);
    if (m_prompts.Exec(dialog) != QDialog::Accepted)
        return false;
    text = dialog.AnnotationText();
    return true;
}

QPoint CGraphAnnotations::SamplePixel(int plotIndex, int index) const
{
    const CGraphPlot plot = m_graph.model.Plot(plotIndex);
    const CDataBranch* series = m_graph.series.OfPlot(m_graph.model, plotIndex);
    if (!series)
        return QPoint();
    double x = series->GetXSample(index);
    // In this graph type the horizontal position is the X plot's own value at the same sample
    // index, not the time position; without that series the sample is placed at X 0.
    if (m_graph.model.GraphType() == 2) {
        const CDataBranch* xSeries = m_graph.series.Store().GetDataBranch(m_graph.model.XPlot().Key());
        x = xSeries ? xSeries->GetYSample(index) : 0.0;
    }
    return QPoint(m_graph.XPixel(float(x)), m_graph.YPixel(plot, float(series->GetYSample(index))));
}

void CGraphAnnotations::Draw1Annotation(QPainter* painter, int j, int i, bool)
{
    CGraphPlot plot = m_graph.model.Plot(i);
    // Without a series SamplePixel gives a null point, and the label would be tied to the window's
    // corner.
    if (plot.Key() == -1 || !m_graph.series.OfPlot(m_graph.model, i))
        return;
    CGraphTextAnnotation a = plot.GetAnnoation(j);
    const QPoint anchor = SamplePixel(i, a.SampleIndex());

    painter->setFont(QFont(QStringLiteral("Helvetica"), 10));
    const int w = StringWidth(painter, a.Text()) + 10;
    const QPoint centre = a.LabelCentre(anchor);
    const int cx = centre.x();
    const int cy = centre.y();
    // The rectangle handed in only places the text, centred on cx in the 12 pixels above cy; the
    // box that comes back fits the text itself and is then widened by 2 pixels on each side.
    QRect box
        = painter->boundingRect(QRect(QPoint(cx - w / 2, cy - 12), QPoint(cx + w / 2, cy)), Qt::AlignCenter, a.Text());
    box.adjust(-2, -2, 2, 2);
    // A label placed over another one drawn before it stacks beside it; the
    // leader then runs to where the label is.
    const QRect placed = MoveClearOf(box, QRect(), m_drawn);
    painter->setPen(QPen(Qt::black, 1));
    if (placed == box)
        painter->drawLine(anchor, a.LeaderEnd(anchor));
    else
        painter->drawLine(anchor, placed.center());
    box = placed;
    // Added only after its own placement, so a label is never moved away from itself but later
    // ones are.
    m_drawn << box;
    painter->setBrush(QBrush(Qt::yellow, Qt::SolidPattern));
    painter->setPen(QPen(Qt::lightGray, 1));
    painter->drawRoundedRect(box, 1, 1, Qt::AbsoluteSize);
    painter->setPen(Qt::black);
    painter->drawText(box, Qt::AlignCenter, a.Text());

    // Hit-testing uses the label as last drawn.
    if (j >= 0 && j < plot.GetNumAnnotations()) {
        // Both levels grow on demand: drawing plot 2 first makes three rows. The entries filled in
        // between are null rectangles, which contain no point and so cannot be hit.
        if (m_textRects.size() <= i)
            m_textRects.resize(i + 1);
        if (m_textRects[i].size() <= j)
            m_textRects[i].resize(j + 1);
        m_textRects[i][j] = box;
    }
    // Drawn after the text, so the disc and its white cross lie on top of the label's corner.
    if (m_handles) {
        const QRect handle = Handle(box);
        painter->setBrush(QBrush(Qt::black, Qt::SolidPattern));
        painter->setPen(QPen(Qt::black, 1));
        painter->drawEllipse(handle);
        painter->setPen(QPen(Qt::white, 2));
        painter->drawLine(handle.left() + 4, handle.top() + 4, handle.right() - 4, handle.bottom() - 4);
        painter->drawLine(handle.right() - 4, handle.top() + 4, handle.left() + 4, handle.bottom() - 4);
    }
}

void CGraphAnnotations::DrawAnnotations(QPainter* painter, bool handles)
{
    m_handles = handles;
    // Boxes left from the previous paint would push every label away from its own old place.
    m_drawn.clear();
    for (int i = 0; i < m_graph.model.PlotCount(); ++i) {
        if (!m_graph.model.Plots().at(i).Visible())
            continue;
        for (int j = 0; j < m_graph.model.Plots().at(i).GetNumAnnotations(); ++j)
            Draw1Annotation(painter, j, i, j == m_selectedAnnotation && i == m_selectedAnnotationPlot);
    }
}

// The order of the tests decides what a press means: a miss first, then a double click, then the
// handle, and a drag for what remains. A double click on the handle therefore edits the label and
// does not ask about removing it.
CGraphAnnotations::Press CGraphAnnotations::PressAt(QPoint point, bool doubleClick)
{
    m_selectedAnnotationPlot = PtInAnnotation(point, m_selectedAnnotation);
    if (m_selectedAnnotationPlot == -1) {
        m_pressPoint = m_lastMousePoint = point;
        return Press::Nothing;
    }
    CGraphPlot plot = m_graph.model.Plot(m_selectedAnnotationPlot);
    CGraphTextAnnotation a = plot.GetAnnoation(m_selectedAnnotation);
    if (doubleClick) {
        Press done = Press::Nothing;
        QString text = a.Text();
        if (EditText(text)) {
            a.SetText(text);
            m_graph.model.SetAnnotation(m_selectedAnnotationPlot, m_selectedAnnotation, a);
            done = Press::Edited;
        }
        // The label is let go even when the dialog was cancelled, so no drag can follow from a
        // double click.
        m_selectedAnnotationPlot = -1;
        m_selectedAnnotation = -1;
        return done;
    }
    if (Handle(TextRect(m_selectedAnnotationPlot, m_selectedAnnotation)).contains(point)) {
        Press done = Press::Nothing;
        if (m_prompts.Question(nullptr, tr("Velmo"), tr("Are you sure you want to remove this annotation?"))
            == QMessageBox::Yes) {
            m_graph.model.RemoveAnnotation(m_selectedAnnotationPlot, m_selectedAnnotation);
            // The boxes are matched to annotations by index, so the removed label's box must go
            // too; otherwise the labels after it would be hit-tested against their predecessor's
            // box until the next paint. The row exists, because the hit was found in it.
            QVector<QRect>& drawn = m_textRects[m_selectedAnnotationPlot];
            if (m_selectedAnnotation < drawn.size())
                drawn.removeAt(m_selectedAnnotation);
            done = Press::Removed;
        }
        // No index is kept of a label that may be gone.
        m_selectedAnnotationPlot = -1;
        m_selectedAnnotation = -1;
        m_annotationDragging = false;
        return done;
    }
    m_dragStart = a;
    m_annotationDragging = true;
    m_pressPoint = m_lastMousePoint = point;
    return Press::Nothing;
}

bool CGraphAnnotations::DoDragAnnotation(QPoint point)
{
    if (point == m_lastMousePoint)
        return false;
    m_lastMousePoint = point;
    CGraphPlot plot = m_graph.model.Plot(m_selectedAnnotationPlot);
    // Also ends the call when nothing is picked, as the index is then -1.
    if (m_selectedAnnotation < 0 || m_selectedAnnotation >= plot.GetNumAnnotations())
        return false;
    CGraphTextAnnotation a = plot.GetAnnoation(m_selectedAnnotation);
    // The label moves as far as the mouse from where it lay at the press.
    const QPoint sample = SamplePixel(m_selectedAnnotationPlot, a.SampleIndex());
    // Reckoned from the press and not from the previous move, so small errors do not add up. With
    // the centre at (100, 50) at the press, a press at (98, 52) and the mouse now at (118, 42),
    // the new centre is (120, 40).
    a.CentreAt(sample, m_dragStart.LabelCentre(sample) + (point - m_pressPoint));
    m_graph.model.SetAnnotation(m_selectedAnnotationPlot, m_selectedAnnotation, a);
    return true;
}

void CGraphAnnotations::PlotRemoved(int index)
{
    // Rows go by plot index, so later rows must close up with their plots: once plot 1 is gone,
    // row 2 becomes row 1. A plot beyond the last row had no label drawn and has nothing to take
    // out.
    if (index >= 0 && index < m_textRects.size())
        m_textRects.removeAt(index);
    m_selectedAnnotationPlot = FollowRemoval(m_selectedAnnotationPlot, index);
    if (m_selectedAnnotationPlot == -1) {
        m_selectedAnnotation = -1;
        m_annotationDragging = false;
    }
}

void CGraphAnnotations::EndDrag()
{
    m_annotationDragging = false;
}

QRect CGraphAnnotations::TextRect(int plotIndex, int index) const
{
    if (plotIndex < 0 || plotIndex >= m_textRects.size() || index < 0 || index >= m_textRects.at(plotIndex).size())
        return QRect();
    return m_textRects.at(plotIndex).at(index);
}

// Where boxes overlap, the lowest plot index wins, then the lowest annotation index. Boxes of
// hidden plots are still stored, which is why visibility is tested here.
int CGraphAnnotations::PtInAnnotation(QPoint point, int& annotation) const
{
    for (int i = 0; i < m_graph.model.PlotCount(); ++i) {
        const CGraphPlot& plot = m_graph.model.Plots().at(i);
        if (!plot.Visible())
            continue;
        for (int j = 0; j < plot.GetNumAnnotations(); ++j) {
            if (TextRect(i, j).contains(point)) {
                annotation = j;
                return i;
            }
        }
    }
    annotation = -1;
    return -1;
}

QVector<QRect> CGraphAnnotations::DrawnTextRects() const
{
    QVector<QRect> drawn;
    for (int i = 0; i < m_graph.model.PlotCount(); ++i)
        if (m_graph.model.Plots().at(i).Visible())
            for (int j = 0; j < m_graph.model.Plots().at(i).GetNumAnnotations(); ++j)
                drawn << TextRect(i, j);
    return drawn;
}

QRect CGraphAnnotations::Handle(const QRect& textRect)
{
    // Both corners belong to a QRect made from two points, so the handle is 14 by 14 pixels.
    // Drawing and PressAt share this square; PressAt looks at it only after the label's box was
    // hit, so a part reaching beyond a small box does not react.
    return QRect(textRect.topLeft(), textRect.topLeft() + QPoint(13, 13));
}
