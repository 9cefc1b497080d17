#pragma once

// Whether a graph's cursor read-outs, and the area between the cursors, lie
// over every line: nothing drawn after a box (another cursor's cross-hair,
// tangent, shading or joining line) crosses its text, and no line drawn
// before it (a grid or cursor line) shows through it. The boxes are drawn once
// more over the picture, filled as the graph draws them on its window; where
// a line ran across one, its inside changes.

#include "graph/GraphWindow.h"

#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QWidget>

namespace ReadoutsOnTop {

// Draws one read-out's box as the graph does, on a widget of the graph's
// size, so that its text is laid out for a window as the graph's is.
class BoxPainter : public QWidget
{
public:
    // The read-outs' outline is 2 pixels wide, the area's 1 in bold type.
    BoxPainter(QSize size, QRect box, QColor colour, QString text, bool area)
        : m_box(box)
        , m_colour(colour)
        , m_text(std::move(text))
        , m_area(area)
    {
        resize(size);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
        painter.setPen(QPen(m_colour, m_area ? 1 : 2));
        painter.drawRect(m_box);
        painter.setPen(m_area ? QPen(Qt::black) : QPen(Qt::black, 2));
        QFont font(QStringLiteral("Helvetica"), 10);
        if (m_area)
            font.setWeight(75);
        painter.setFont(font);
        painter.setLayoutDirection(Qt::LeftToRight);
        painter.drawText(m_box, Qt::AlignCenter, m_text);
    }

private:
    QRect m_box;
    QColor m_colour;
    QString m_text;
    bool m_area;
};

} // namespace ReadoutsOnTop

// The read-outs that something was drawn over, one line each; picture is the
// graph window as rendered.
inline QStringList ReadoutsCrossed(const QImage& picture, CGraphWindow& graph)
{
    const CGraphReadouts& readouts = graph.Readouts();
    const CGraphReadouts::Boxes& boxes = readouts.DrawnBoxes();
    const CGraphModel& model = graph.Model();
    struct Readout {
        const char* name;
        QRect box;
        QString text;
        int plot;
        bool area;
    };
    const Readout all[] = {{"first read-out", boxes.first, readouts.FirstText(), graph.Cursors().CursorPlot(), false},
        {"second read-out", boxes.second, readouts.SecondText(), graph.Cursors().Cursor2Plot(), false},
        {"area", boxes.area, readouts.AreaText(), graph.Cursors().Cursor2Plot(), true}};
    QStringList faults;
    const QImage drawn = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (const Readout& readout : all) {
        if (readout.box.isNull() || readout.plot < 0)
            continue;
        QImage again = drawn;
        ReadoutsOnTop::BoxPainter box(
            drawn.size(), readout.box, model.Plot(readout.plot).Color(), readout.text, readout.area);
        box.render(&again, QPoint(), QRegion(), QWidget::RenderFlags());
        // Inside the outline, which is at most 2 pixels wide about the box's edge.
        const QRect inside = readout.box.adjusted(2, 2, -2, -2).intersected(drawn.rect());
        int changed = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                changed += drawn.pixel(x, y) != again.pixel(x, y) ? 1 : 0;
        if (changed > 0)
            faults << QStringLiteral("%1 \"%2\" is crossed: %3 pixels drawn over it")
                          .arg(QLatin1String(readout.name), readout.text)
                          .arg(changed);
    }
    return faults;
}
