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
#include "graph/GraphPlot.h"
#include "graph/GraphToolContext.h"

#include <QColor>
#include <QCoreApplication>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>

class CDataBranch;
class CGraphCursors;
class CGraphModel;
class QPainter;

class CGraphReadouts
{
    // The texts are the graph window's.
    Q_DECLARE_TR_FUNCTIONS(CGraphWindow)

public:
    // The read-outs as last drawn (null when not drawn).
    struct Boxes {
        QRect first; // the first cursor's, with its slope
        QRect second;
        QRect area;
    };

    // The cursors keep where they are drawn.
    CGraphReadouts(CGraphToolContext graph, CGraphCursors& cursors)
        : m_graph(std::move(graph))
        , m_cursors(cursors)
    { }

    // The slope at the first cursor and the area between the cursors are
    // shown (each only where it can be).
    bool SlopeMode() const { return m_slopeMode; }
    void SetSlopeMode(bool on);
    bool AreaMode() const { return m_areaMode; }
    void SetAreaMode(bool on);

    // Both cursors with their read-outs (the first one's box first), the
    // read-outs over every line of either cursor and clear of the scale
    // titles and the annotations' labels drawn (labels, their text boxes); the
    // area box sits titleBarHeight below the plot area's top.
    void DrawCursors(QPainter* painter, const QRect& leftTitle, const QRect& rightTitle, int titleBarHeight,
        const QVector<QRect>& labels);
    void DrawCursor(QPainter* painter);
    void DrawCursor2(QPainter* painter);
    // Marks the mid-points a derivative keeps on its source curve.
    void DrawMidPoints(QPainter* painter, int plotIndex, CDataBranch* series);
    // The remove button of plot index: a 14-pixel circle just inside the
    // plot area's left edge, above the plot's first sample. The first cursor's
    // read-out draws it for the cursor's plot.
    QRect GetPlotRemoveButonRect(int plotIndex) const;
    void DrawPlotRemoveButon(QPainter* painter) const;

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
    // The first read-out's text as its box shows it: in lines, apart by "\n".
    const QString& FirstShown() const { return m_firstShown; }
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
        QString lines; // its read-out's text, in the lines its box holds
    };
    // What a cursor reads: its plot and series, its sample's values and its
    // pixel.
    struct Reading {
        CGraphPlot plot;
        const CDataBranch* series = nullptr;
        float x = 0.0f;
        float y = 0.0f;
        QPoint at;
    };
    // Cursor 1 or 2 read, and its cross-hair and marker drawn; false when
    // it is not placed, has no series or lies outside the plot area (then
    // nothing is drawn).
    bool CrossHair(QPainter* painter, int cursor, Reading* reading);
    // "x=…  y=…" of a cursor: X as the graph shows it (a time, a count of
    // samples or the X plot's value), Y in the plot's shown unit.
    QString PointText(const Reading& reading) const;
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
    CGraphCursors& m_cursors;
    bool m_slopeMode = false;
    bool m_areaMode = false;
    // What the read-outs of the drawing under way keep clear of.
    QRect m_titles[2];
    QVector<QRect> m_labels;
    int m_titleBarHeight = 0;
    QString m_firstText;
    QString m_firstShown;
    QString m_secondText;
    QString m_areaText;
    Boxes m_boxes;
    // The last area computed, with what it was computed from: kept until the
    // cursors, the series or its samples change.
    struct AreaCache {
        int key = -1;
        long start = -1;
        long end = -1;
        int count = -1;
        quint64 version = 0;
        double interval = 0.0;
        double area = 0.0;
    } m_areaCache;
};
