/*
 * Offers the plot styles as pictures in a combo box and reports the user's pick with the channel
 * and the measurement index last set. init fills the list and must come before setPlotStyle, which
 * has nothing to select in an empty list.
 */
#include "setup/FullSetupPenStyleColumn.h"

#include <QComboBox>
#include <QVBoxLayout>

FullSetupPenStyleColumn::FullSetupPenStyleColumn(int channel, QWidget* parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
    , m_index(channel)
    , m_combo(new QComboBox(this))
{
    m_combo->setAutoFillBackground(false);
    m_layout->addWidget(m_combo);
    m_layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_combo->setIconSize(QSize(50, 20));
}

void FullSetupPenStyleColumn::init()
{
    // The order is that of PenStyle, because the combo box index is used directly as the style:
    // the third picture, index 2, is LineWithDots.
    for (const char* picture : {":/images/line_styles_line.png", ":/images/line_styles_dashed-line.png",
             ":/images/line_styles_line-dots.png", ":/images/line_styles_dots.png"})
        m_combo->addItem(QIcon(QString::fromLatin1(picture)), QString());
    connect(m_combo, QOverload<int>::of(&QComboBox::activated), this, &FullSetupPenStyleColumn::comboModified);
}

void FullSetupPenStyleColumn::setPlotStyle(int style)
{
    m_combo->setCurrentIndex(style);
}

int FullSetupPenStyleColumn::plotStyle() const
{
    return m_combo->currentIndex();
}

void FullSetupPenStyleColumn::setDisabled(bool disabled)
{
    m_combo->setEnabled(!disabled);
}

void FullSetupPenStyleColumn::setBackgroundColor(const QColor& color)
{
    setStyleSheet(QStringLiteral("background-color: %1").arg(color.name()));
}

void FullSetupPenStyleColumn::comboModified(int index)
{
    m_style = index;
    emit PenStyleModified(index, m_index, m_measurementIndex);
}
