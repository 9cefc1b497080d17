#pragma once

// The text annotations of a graph's plots: yellow labels tied to one sample of
// a plot by a leader line, drawn clear of each other, picked, edited, removed
// and dragged round their sample with the mouse.
//
// The annotations are the plots' (in the graph model); which one is picked and
// whether it is being dragged is kept here.

#include "graph/GraphToolContext.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>

#include <functional>

class CGraphModel;
class QPainter;

class CGraphAnnotations
{
public:
    // The questions a press on a label asks the user.
    struct Questions {
        // Edits text in place; false when the user cancels.
        std::function<bool(QString& text)> edit;
        // Whether the label is to be removed.
        std::function<bool()> confirmRemoval;
    };
    // What a press did to the annotations.
    enum class Press { Nothing, Edited, Removed };

    CGraphAnnotations(CGraphToolContext graph, Questions questions)
        : m_graph(std::move(graph))
        , m_questions(std::move(questions))
    { }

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
    // The pixel of sample index of plot index on the graph's axes.
    QPoint SamplePixel(int plotIndex, int index) const;

private:
    CGraphToolContext m_graph;
    Questions m_questions;
    // Labels drawn in this paint, for the next label to keep clear of, and
    // whether they carry their handles.
    QVector<QRect> m_drawn;
    bool m_handles = false;
    int m_selectedAnnotation = -1;
    int m_selectedAnnotationPlot = -1;
    bool m_annotationDragging = false;
    // The press that picked the label, and the mouse's last place since.
    QPoint m_pressPoint;
    QPoint m_lastMousePoint;
};
