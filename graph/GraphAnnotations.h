#pragma once

// The text annotations of a graph's plots: yellow labels tied to one sample of
// a plot by a leader line, drawn clear of each other, picked, edited, removed
// and dragged round their sample with the mouse.
//
// The annotations are the plots' (in the graph model); where each label was
// last drawn, which one is picked and how it lay when its drag began are kept
// here.

#include "graph/GraphToolContext.h"

#include <QCoreApplication>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>

class CGraphModel;
class CPromptService;
class QPainter;
class QWidget;

class CGraphAnnotations
{
    // The questions are the graph window's texts.
    Q_DECLARE_TR_FUNCTIONS(CGraphWindow)

public:
    // What a press did to the annotations.
    enum class Press { Nothing, Edited, Removed };

    // The text of a label is asked for and edited in a dialog on window, the
    // graph window, and removing one is confirmed; both through prompts.
    CGraphAnnotations(CGraphToolContext graph, QWidget& window, CPromptService& prompts)
        : m_graph(std::move(graph))
        , m_window(window)
        , m_prompts(prompts)
    { }

    // Asks for a text and labels sample of plot index with it, up and to the
    // right of the sample; false when there is no such plot or the user gives
    // no text.
    bool AddAnnotation(int plotIndex, int sample);

    // Every visible plot's labels, each clear of those drawn before it; with
    // handles (the mouse in the move-annotation mode) each carries its remove
    // handle.
    void DrawAnnotations(QPainter* painter, bool handles);
    // Label annotation of plot index; keeps where it was drawn for hit-tests.
    // A picked label is drawn like any other.
    void Draw1Annotation(QPainter* painter, int annotation, int plotIndex, bool picked);
    // A press in the move-annotation mode: picks the label under point to
    // drag, edits it (double click) or removes it (its handle).
    Press PressAt(QPoint point, bool doubleClick);
    // Moves the picked label round its sample with the mouse; false when it
    // did not move.
    bool DoDragAnnotation(QPoint point);
    // The button is released: the picked label stays picked, not dragged.
    void EndDrag();
    bool Dragging() const { return m_annotationDragging; }
    // The picked label: its index within its plot and the plot index; -1 for none.
    int SelectedAnnotation() const { return m_selectedAnnotation; }
    int SelectedAnnotationPlot() const { return m_selectedAnnotationPlot; }
    // Plot index has left the plot list: a label picked on it is let go.
    void PlotRemoved(int index);
    // The plot list was emptied: no label of the plots to come has been drawn.
    void PlotsCleared() { m_textRects.clear(); }

    // The text box of annotation index of plot index as last drawn; null
    // until the label has been drawn.
    QRect TextRect(int plotIndex, int index) const;
    // The visible plot and its annotation whose label was last drawn over
    // point; plot -1 and annotation -1 for none.
    int PtInAnnotation(QPoint point, int& annotation) const;
    // The text boxes of the visible plots' labels as last drawn (null for a
    // label not drawn yet), for the cursors' read-outs to keep clear of.
    QVector<QRect> DrawnTextRects() const;
    // The pixel of sample index of plot index on the graph's axes.
    QPoint SamplePixel(int plotIndex, int index) const;

private:
    // Edits text in the dialog; false when the user cancels.
    bool EditText(QString& text);
    // The label's remove handle at the top left corner of its text box.
    static QRect Handle(const QRect& textRect);

    CGraphToolContext m_graph;
    QWidget& m_window;
    CPromptService& m_prompts;
    // The text boxes as last drawn: by plot index, then annotation index.
    QVector<QVector<QRect>> m_textRects;
    // Labels drawn in this paint, for the next label to keep clear of, and
    // whether they carry their handles.
    QVector<QRect> m_drawn;
    bool m_handles = false;
    int m_selectedAnnotation = -1;
    int m_selectedAnnotationPlot = -1;
    bool m_annotationDragging = false;
    // The picked label as it lay at the press that began its drag.
    CGraphTextAnnotation m_dragStart;
    // The press that picked the label, and the mouse's last place since.
    QPoint m_pressPoint;
    QPoint m_lastMousePoint;
};
