/*
 * Keeps one colour and paints it on the button. A click and a call from the program both end in
 * setColor, which stores, repaints and then reports the colour for the channel and measurement
 * index the cell holds at that moment.
 */
#include "setup/FullSetupColorSelection.h"

#include "windowbase/PromptService.h"

#include <QHBoxLayout>
#include <QPushButton>

FullSetupColorSelection::FullSetupColorSelection(int channel, CPromptService& prompts, QWidget* parent)
    : QWidget(parent)
    , m_button(new QPushButton(this))
    , m_layout(new QHBoxLayout(this))
    , m_index(channel)
    , m_color(Qt::black)
    , m_prompts(prompts)
{ }

void FullSetupColorSelection::init()
{
    m_layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_layout->addWidget(m_button);
    m_button->setCursor(Qt::PointingHandCursor);
    connect(m_button, &QPushButton::clicked, this, &FullSetupColorSelection::buttonClicked);
    Paint();
}

void FullSetupColorSelection::Paint()
{
    m_button->setStyleSheet(QStringLiteral("background-color: %1").arg(m_color.name()));
}

void FullSetupColorSelection::setDisabled(bool disabled)
{
    m_button->setEnabled(!disabled);
}

void FullSetupColorSelection::setColor(const QColor& color)
{
    m_color = color;
    Paint();
    emit colorModified(color, m_index, m_measurementIndex);
}

void FullSetupColorSelection::buttonClicked()
{
    const QColor chosen = m_prompts.Colour(this, m_color, QString());
    // A cancelled prompt gives an invalid colour; passing it on would repaint the button and
    // report a colour nobody chose.
    if (chosen.isValid())
        setColor(chosen);
}
