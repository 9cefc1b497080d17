/*
 * Paints a filled disc with the port's text in white. The logger family decides whether there is a
 * disc and what it says; the setters only store their values, so a change shows at the next
 * repaint.
 */
#include "setup/FullSetupPortColumn.h"

#include "setup/SetupPorts.h"

#include <QPainter>

namespace {
constexpr int WirelessFamily = 70;
constexpr int SensorLinkFamily = 12;
constexpr int BadgeRadius = 16;
constexpr int BadgeTop = 6;
} // namespace

FullSetupPortColumn::FullSetupPortColumn(int number, QWidget* parent)
    : VerticalLayoutWidget(parent)
    , m_number(number)
{ }

bool FullSetupPortColumn::ShowsBadge() const
{
    return m_loggerType != WirelessFamily || SetupPorts::ExternalNumber(m_number, m_lowRateModel) > 0;
}

QString FullSetupPortColumn::BadgeText() const
{
    if (m_loggerType == WirelessFamily)
        return SetupPorts::ExternalText(m_number, m_lowRateModel, m_paired);
    if (m_loggerType == SensorLinkFamily)
        return QString::number(m_number);
    return QString(); // an unknown family: the badge without a number
}

QRect FullSetupPortColumn::BadgeSquare() const
{
    // With a width of 45 the centre is 22, so the square runs from 6 to 38 across and from 6 to 38
    // down.
    const int centre = (width() - 1) / 2;
    return QRect(QPoint(centre - BadgeRadius, BadgeTop), QPoint(centre + BadgeRadius, BadgeTop + 2 * BadgeRadius));
}

void FullSetupPortColumn::paintEvent(QPaintEvent* event)
{
    if (!ShowsBadge())
        return;
    VerticalLayoutWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The disc takes the pen's colour, so it has to be drawn before the pen turns white for the
    // text.
    painter.setBrush(QBrush(painter.pen().color(), Qt::SolidPattern));
    const QRect square = BadgeSquare();
    painter.drawEllipse(square);
    QFont font = painter.font();
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255, 255));
    painter.drawText(square, Qt::AlignCenter, BadgeText());
}
