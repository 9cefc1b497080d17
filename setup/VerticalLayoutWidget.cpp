/*
 * Passes its calls on to the one box layout that setupUi builds, so that layout alone holds the
 * widgets' order.
 */
#include "setup/VerticalLayoutWidget.h"

#include "ui_VerticalLayoutWidget.h"

VerticalLayoutWidget::VerticalLayoutWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::VerticalLayoutWidget)
{
    m_ui->setupUi(this);
}

VerticalLayoutWidget::~VerticalLayoutWidget() = default;

void VerticalLayoutWidget::addWidget(QWidget* widget)
{
    m_ui->verticalLayout_2->addWidget(widget);
}

void VerticalLayoutWidget::setAlignment(Qt::Alignment alignment)
{
    m_ui->verticalLayout_2->setAlignment(alignment);
}

int VerticalLayoutWidget::getWidgetIndex(QWidget* widget) const
{
    return m_ui->verticalLayout_2->indexOf(widget);
}

void VerticalLayoutWidget::clearAll()
{
    // takeAt(0) only detaches the item and gives null once the layout is empty, so widget and item
    // are deleted separately.
    while (QLayoutItem* item = m_ui->verticalLayout_2->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}
