#pragma once

// What the cursors show: the cross-hairs, the boxed read-outs of values, the
// tangent and slope at the first cursor, the area between the cursors, and
// the points a derivative keeps on its source curve. Slopes and areas follow
// the analysis library's rules, so a read-out agrees with the functions
// computed from the same samples.
//
// Keeps the texts and boxes as last drawn, for the boxes drawn after them to
// keep clear of and for the window to tell.

#include "graph/BoxPlacement.h"
#include "graph/GraphToolContext.h"

#include <QColor>
#include <QCoreApplication>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>

#include <functional>

class CDataBranch;
class CGraphInteraction;
class CGraphModel;
class QPainter;

class CGraphReadouts
{
    // The texts are the graph window's.
    Q_DECLARE_TR_FUNCTIONS(CGraphWindow)

public:
    // What the window draws with the read-outs.
    struct Frame {
        // The remove button of the first cursor's plot, drawn with its read-out.
        std::function<void(QPainter*)> drawRemoveButton;
        // The height of the window's title bar, that the area box sits below.
        std::function<int()> titleBarHeight;
    };
    // The read-outs as last drawn (null when not drawn).
    struct Boxes {
        QRect first; // the first cursor's, with its slope
        QRect second;
        QRect area;
    };

    // The cursors' pixels are kept in the interaction as they are drawn.
    CGraphReadouts(CGraphToolContext graph, Frame frame)
        : m_graph(std::move(graph))
        , m_frame(std::move(frame))
    { }

    // Both cursors with their read-outs (the first one's box first), the
    // read-outs over every line of either cursor.
    void DrawCursors(QPainter* painter);
    void DrawCursor(QPainter* painter);
    void DrawCursor2(QPainter* painter);
    // Marks the mid-points a derivative keeps on its source curve.
    void DrawMidPoints(QPainter* painter, int plotIndex, CDataBranch* series);

    // The slope at sample i of plot index, in stored units per second;
    // NoSampleValue where there is none.
    float CalculateSlope(long i, int plotIndex) const;
    // The area under plot index's series between samples start and end; 0
    // without a series.
    double GetArea(int plotIndex, long start, long end);

    // The texts as last drawn (empty when not drawn).
    const QString& FirstText() const { return m_firstText; }
    const QString& SecondText() const { return m_secondText; }
    const QString& AreaText() const { return m_areaText; }
    const Boxes& DrawnBoxes() const { return m_boxes; }

private:
    // A cursor whose lines are drawn: where its read-out's line starts, in
    // the colour of its plot, and where its box goes; nothing when the
    // cursor is not shown.
    struct Drawn {
        bool shown = false;
        QPoint at;
        QColor colour;
        ReadoutPlacement place;
    };
    // The lines of a cursor (cross-hair, marker, tangent, the shaded area)
    // and the text of its read-out.
    Drawn FirstLines(QPainter* painter);
    Drawn SecondLines(QPainter* painter);
    // Where the boxes go, the second's (and the area's) clear of the first's.
    void PlaceFirst(QPainter* painter, Drawn* cursor);
    void PlaceSecond(QPainter* painter, Drawn* cursor);
    // The lines from the cursors to their boxes, then the boxes over every line.
    void DrawReadouts(QPainter* painter, const Drawn& first, const Drawn& second);

    // What a read-out box must keep clear of: the boxes drawn before it, the
    // titles and the annotations' labels.
    QVector<QRect> TakenBoxes() const;

    CGraphToolContext m_graph;
    Frame m_frame;
    QString m_firstText;
    QString m_secondText;
    QString m_areaText;
    Boxes m_boxes;
};
