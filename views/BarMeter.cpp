#include "views/BarMeter.h"

#include "views/MeterScale.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace {

// Pixels: the major and minor ticks' lengths at the bar's right edge.
constexpr int MajorTick = 9;
constexpr int MinorTick = 6;
// Labels are drawn with right and centre alignment together, as they always were.
constexpr int LabelAlignment = Qt::AlignRight | Qt::AlignHCenter;

} // namespace

CBarMeter::CBarMeter(QWidget* parent)
    : QWidget(parent)
    , m_ScaleFont(QStringLiteral("Helvetica [Cronyx]"), 10)
    , m_Strip(QStringLiteral(":/images/meters/bar_strip.png"))
{
    // The view paints for it.
    hide();
}

void CBarMeter::setBarGeometry(int left, int top, double width, double height)
{
    m_Left = left;
    m_Top = top;
    m_Width = width;
    m_Height = height;
}

QRect CBarMeter::barRect() const
{
    // Corners (left, top) and (right, bottom).
    return QRect(QPoint(m_Left, m_Top), QPoint(int(m_Left + m_Width), int(m_Top + m_Height)));
}

void CBarMeter::drawMeter()
{
    QWidget* view = parentWidget();
    QPainter painter(view);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setLayoutDirection(Qt::LeftToRight);
    DrawMeterBackground(painter, *view, m_FillColor, m_pBackground);

    const QRect bar = barRect();
    // A fill left over from a wider range stays inside the bar.
    const double filled = qBound(0.0, m_FilledHeight, double(bar.bottom() - bar.top()));
    const int fillTop = int(bar.bottom() - filled);
    const QRect fill(QPoint(bar.left(), fillTop), QPoint(bar.right(), bar.bottom()));
    if (fill.height() > 1 && !m_Strip.isNull()) {
        // The strip spans the bar's width: the shading of a cylinder.
        QBrush texture(m_Strip);
        texture.setTransform(
            QTransform::fromTranslate(bar.left(), 0).scale(double(bar.width()) / m_Strip.width(), 1.0));
        painter.fillRect(fill, texture);
    }
    if (fill.height() > 1)
        painter.fillRect(fill, m_Tint);
    DrawScale(&painter, bar, m_ScaleColor);
}

int CBarMeter::getPointSizeForTextToFit(const QString& text, QFont font, int width)
{
    int size = font.pointSize();
    while (size > 1 && QFontMetrics(font).horizontalAdvance(text) > width) {
        --size;
        font.setPointSize(size);
    }
    return size;
}

void CBarMeter::DrawScale(QPainter* painter, QRect bar, QColor color)
{
    painter->setPen(color);
    painter->setFont(m_ScaleFont);
    const float lo = float(m_Min);
    const float hi = float(m_Max);
    // A scale without width has no ticks to space.
    if (!(lo < hi))
        return;
    const int left = bar.left();
    const int top = bar.top();
    const int right = bar.right();
    const int bottom = bar.bottom();
    const int height = bottom - top;
    int fh = QFontMetrics(m_ScaleFont).height();
    // As many intervals as labels fit, 5 to 10.
    const int limit = fh <= 0 || height >= 10 * fh ? 10 : qMax(5, height / fh);
    const float step = NiceStep(lo, hi, limit);
    if (step <= 0.0f)
        return;
    const double span = double(hi - lo);
    auto yOf = [&](float value) { return int(bottom - double(value - lo) / span * height); };

    float v = lo;
    for (int tick = 0; tick < MaxScaleTicks && v <= hi; ++tick) {
        const int y = yOf(v);
        if (top <= y && y <= bottom) {
            const QString text = QString::number(double(v), 'f', 2);
            const int width = (right - MajorTick) - left;
            const int size = getPointSizeForTextToFit(text, m_ScaleFont, width);
            if (size != m_ScaleFont.pointSize()) {
                m_ScaleFont.setPointSize(size);
                painter->setFont(m_ScaleFont);
                fh = QFontMetrics(m_ScaleFont).height();
            }
            painter->drawLine(right - MajorTick, y, right, y);
            painter->drawText(QRect(left, y - fh / 2, width, fh), LabelAlignment, text);
        }
        v += step;
        // Halfway to the next major tick, also past the last one.
        const int minor = (y + yOf(v)) / 2;
        if (top <= minor && minor <= bottom)
            painter->drawLine(right - MinorTick, minor, right, minor);
    }
}

void CBarMeter::drawScales(QPainter* painter, QRect bar)
{
    const int ticks = 9;
    const int length = 15;
    for (int i = 0; i < ticks; ++i) {
        const double t = double(i) / (ticks - 1);
        const int y = int(bar.bottom() - t * (bar.bottom() - bar.top()));
        painter->drawLine(bar.right() - length, y, bar.right(), y);
        const double value = m_Min + t * (m_Max - m_Min);
        painter->drawText(bar.right() + 3, y, QString::number(value, 'g', 6));
    }
}
