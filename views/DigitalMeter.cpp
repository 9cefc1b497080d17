/*
 * Paints a number centred on the parent widget at a point size that updateFontSize stores
 * beforehand, so a changed range or view size needs a new fit before the next drawMeter.
 */
#include "views/DigitalMeter.h"

#include "core/Utilities.h"
#include "views/BarMeter.h"
#include "views/MeterScale.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int FitStep = 4; // points

} // namespace

CDigitalMeter::CDigitalMeter(QWidget* parent)
    : QWidget(parent)
    , m_Font(QStringLiteral("Helvetica [Cronyx]"), 36)
{
    // The view paints for it.
    hide();
}

QString CDigitalMeter::text() const
{
    return Double2String(m_Value, 3, false, false);
}

void CDigitalMeter::drawMeter()
{
    QWidget* view = parentWidget();
    QPainter painter(view);
    painter.setLayoutDirection(Qt::LeftToRight);
    DrawMeterBackground(painter, *view, m_FillColor, nullptr);
    // The fitted size goes into a copy, so m_Font keeps the size it was given.
    QFont font = m_Font;
    font.setPointSize(m_FittedPointSize);
    painter.setFont(font);
    painter.setPen(m_TextColor);
    painter.drawText(view->rect(), Qt::AlignCenter, text());
}

void CDigitalMeter::updateFontSize()
{
    // Both limits are measured because a minus sign can make the minimum the longer text; a longer
    // text of four characters gives the sample "####.###".
    const int digits = qMax(Double2String(m_Max, 0, false, false).size(), Double2String(m_Min, 0, false, false).size());
    const QString sample = QString(digits, QLatin1Char('#')) + QStringLiteral(".###");
    m_FittedPointSize = getPointSizeForTextToFit(sample, m_Font, parentWidget()->rect());
}

int CDigitalMeter::getPointSizeForTextToFit(const QString& text, QFont font, QRect area)
{
    // A text that fits nowhere stops at 1 point instead of searching on.
    int size = qMax(1, area.height());
    font.setPointSize(size);
    // Only the width is tested. From a height of 10 the sizes are 10, 6 and 2, then qMax turns -2
    // into 1, which ends the loop unmeasured.
    while (size > 1 && QFontMetrics(font).boundingRect(text).width() >= area.width()) {
        size = qMax(1, size - FitStep);
        font.setPointSize(size);
    }
    return size;
}

int CDigitalMeter::getPointSizeForTextToFit(const QString& text, QFont font, int width)
{
    return CBarMeter::getPointSizeForTextToFit(text, font, width);
}
