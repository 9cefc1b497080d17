/*
 * Paints a brightness patch straight onto the parent widget, over a centred background image that
 * also sets the patch's place and size.
 */
#include "views/ColorMeter.h"

#include "views/MeterScale.h"

#include <QImage>
#include <QPainter>

CColorMeter::CColorMeter(QWidget* parent)
    : QWidget(parent)
{
    // The view paints for it.
    hide();
}

QColor CColorMeter::patchColor() const
{
    return QColor::fromHsv(m_BaseColor.hsvHue(), m_BaseColor.hsvSaturation(), m_Value, 255);
}

void CColorMeter::drawMeter()
{
    QWidget* view = parentWidget();
    QPainter painter(view);
    DrawMeterBackground(painter, *view, m_FillColor, m_pBackground);
    if (!m_pBackground || m_pBackground->isNull())
        return;
    const int x0 = view->width() / 2 - m_pBackground->width() / 2;
    const int y0 = view->height() / 2 - m_pBackground->height() / 2;
    const int w = m_pBackground->width();
    const int h = m_pBackground->height();
    painter.setBrush(patchColor());
    // The patch scales with the image, not the view: a 200 pixel wide image in a 300 pixel view
    // starts at 50, so the patch starts at 92 and is 120 wide.
    painter.drawRoundedRect(
        QRect(int(x0 + 0.21 * w), int(y0 + 0.21 * h), int(0.6 * w), int(0.6 * h)), m_CornerRadius, m_CornerRadius);
}
