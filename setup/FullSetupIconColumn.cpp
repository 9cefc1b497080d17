/*
 * Shows a picture in a label that joins the cell's layout with the first picture set.
 */
#include "setup/FullSetupIconColumn.h"

#include <QLabel>

FullSetupIconColumn::FullSetupIconColumn(int channel, QWidget* parent)
    : VerticalLayoutWidget(parent)
    , m_iconLabel(new QLabel(this))
    , m_channel(channel)
{
    setAlignment(Qt::AlignTop | Qt::AlignHCenter);
}

void FullSetupIconColumn::setPixmap(const QPixmap& pixmap)
{
    m_iconLabel->setPixmap(pixmap);
    m_iconLabel->setAlignment(Qt::AlignCenter);
    // A later picture finds the label already in the layout, so it is not added twice.
    if (getWidgetIndex(m_iconLabel) < 0)
        addWidget(m_iconLabel);
}

QPixmap FullSetupIconColumn::pixmap() const
{
    return m_iconLabel->pixmap(Qt::ReturnByValue);
}
