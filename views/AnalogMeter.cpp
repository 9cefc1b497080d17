#include "views/AnalogMeter.h"

#include "views/MeterScale.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace {

constexpr double DegreesToRadians = M_PI / 180.0;
constexpr int DialStepLimit = 7;

} // namespace

CAnalogMeter::CAnalogMeter(QWidget* parent)
    : QWidget(parent)
    , m_ScaleFont(QStringLiteral("Helvetica [Cronyx]"), 10)
{
    // The view paints for it.
    hide();
}

void CAnalogMeter::drawMeter()
{
    QWidget* view = parentWidget();
    QPainter painter(view);
    painter.setRenderHint(QPainter::Antialiasing);
    // Numbers read left to right under any interface language.
    painter.setLayoutDirection(Qt::LeftToRight);
    DrawMeterBackground(painter, *view, m_FillColor, m_pBackground);
    if (!m_Icon.isNull())
        painter.drawPixmap(10, 10, m_Icon);
    DrawScale(&painter);
    drawNeedle(&painter, m_CenterX, m_CenterY, double(int(m_Radius)), m_NeedleAngle);
}

QPoint CAnalogMeter::DialPoint(double value, double radius) const
{
    // The range in single precision, as the ticks add it up.
    const double lo = double(float(m_Min));
    const double span = double(float(m_Max) - float(m_Min));
    const double theta = qBound(0.0, (value - lo) / span * 180.0, 180.0) * DegreesToRadians;
    return QPoint(int(m_CenterX - radius * std::cos(theta)), int(m_CenterY - radius * std::sin(theta)));
}

QVector<CAnalogMeter::DialLabel> CAnalogMeter::LabelsAt(float step) const
{
    QVector<DialLabel> labels;
    const float lo = float(m_Min);
    const float hi = float(m_Max);
    const double span = double(hi - lo);
    const QFontMetrics metrics(m_ScaleFont);
    const double r = m_Radius;
    float v = lo;
    for (int tick = 0; tick < MaxScaleTicks && v <= hi; ++tick) {
        const QPoint inner = DialPoint(v, r - 10);
        // Repeated additions leave a tick near zero a little off it.
        const float label = std::fabs(v) < 0.0001f && span > 0.0001 ? 0.0f : v;
        const QString text = QString::number(double(label), 'f', 2);
        // From right of the tick at the low end, through centred at the top,
        // to left of it at the high end.
        const int width = metrics.horizontalAdvance(text);
        const int x = int((inner.x() + 3) - double(v - lo) / span * width);
        const int y = DialPoint(v, r - 20).y() + metrics.height() / 4;
        labels.append(DialLabel {v, label, text, QRect(x, y - metrics.ascent(), width, metrics.height())});
        v += step;
    }
    return labels;
}

QVector<CAnalogMeter::DialLabel> CAnalogMeter::ScaleLabels(float* step) const
{
    *step = 0.0f;
    const float lo = float(m_Min);
    const float hi = float(m_Max);
    if (lo == hi)
        return {};
    // Fewer steps while two labels would be written over each other: a small
    // dial has less room along its arc than the labels of a large one need.
    QVector<DialLabel> labels;
    for (int limit = DialStepLimit; limit >= 1; --limit) {
        const float s = NiceStep(lo, hi, limit);
        if (s <= 0.0f)
            return {};
        if (s == *step)
            continue;
        *step = s;
        labels = LabelsAt(s);
        bool apart = true;
        for (int i = 0; i + 1 < labels.size() && apart; ++i)
            for (int j = i + 1; j < labels.size() && apart; ++j)
                apart = !labels.at(i).rect.intersects(labels.at(j).rect);
        if (apart)
            break;
    }
    return labels;
}

void CAnalogMeter::DrawScale(QPainter* painter)
{
    painter->setPen(m_ScaleColor);
    painter->setFont(m_ScaleFont);
    float step = 0.0f;
    const QVector<DialLabel> labels = ScaleLabels(&step);
    const float hi = float(m_Max);
    const double r = m_Radius;
    const QFontMetrics metrics(m_ScaleFont);
    for (const DialLabel& label : labels) {
        painter->drawLine(DialPoint(label.value, r), DialPoint(label.value, r - 10));
        painter->drawText(label.rect.left(), label.rect.top() + metrics.ascent(), label.text);
        const float minor = label.shown + step / 2;
        if (minor < hi)
            painter->drawLine(DialPoint(minor, r), DialPoint(minor, r - 4));
    }
}

void CAnalogMeter::drawNeedle(QPainter* painter, int x, int y, double length, double angle)
{
    const double a = (angle - 180.0) * DegreesToRadians;
    painter->setPen(QPen(m_NeedleColor, 3));
    painter->drawLine(x, y, x + int(length * std::cos(a)), y + int(length * std::sin(a)));
}

QPointF CAnalogMeter::polarToCartesianCords(double radius, double angle, int x, int y) const
{
    const double a = (360.0 - angle) * DegreesToRadians;
    return QPointF(x + double(float(radius * std::cos(a))), y + double(float(radius * std::sin(a))));
}
