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

void CAnalogMeter::DrawScale(QPainter* painter)
{
    painter->setPen(m_ScaleColor);
    painter->setFont(m_ScaleFont);
    const float lo = float(m_Min);
    const float hi = float(m_Max);
    if (lo == hi)
        return;
    const float step = NiceStep(lo, hi, DialStepLimit);
    if (step <= 0.0f)
        return;
    const double span = double(hi - lo);
    const QFontMetrics metrics(m_ScaleFont);
    const int textHeight = metrics.height();
    const double r = m_Radius;
    // The point at radius `radius` for the value: lo on the left, hi on the right.
    auto at = [&](double value, double radius) {
        const double theta = qBound(0.0, (value - double(lo)) / span * 180.0, 180.0) * DegreesToRadians;
        return QPoint(int(m_CenterX - radius * std::cos(theta)), int(m_CenterY - radius * std::sin(theta)));
    };

    float v = lo;
    for (int tick = 0; tick < MaxScaleTicks && v <= hi; ++tick) {
        const QPoint inner = at(v, r - 10);
        painter->drawLine(at(v, r), inner);

        // Repeated additions leave a tick near zero a little off it.
        const float label = std::fabs(v) < 0.0001f && span > 0.0001 ? 0.0f : v;
        const QString text = QString::number(double(label), 'f', 2);
        // From right of the tick at the low end, through centred at the top,
        // to left of it at the high end.
        const int x = int((inner.x() + 3) - double(v - lo) / span * metrics.horizontalAdvance(text));
        const int y = at(v, r - 20).y() + textHeight / 4;
        painter->drawText(x, y, text);

        const float minor = label + step / 2;
        if (minor < hi)
            painter->drawLine(at(minor, r), at(minor, r - 4));
        v += step;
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
