/*
 * Paints a port number over a picture at the top centre of one cell, and colours the label of
 * another through its style sheet.
 */
#include "setup/MinimalSetupColumns.h"

#include "ui_MinimalSetupColorColumn.h"

#include <QPainter>

namespace {
constexpr int BadgeRadius = 16;
}

MinimalSetupPortColumn::MinimalSetupPortColumn(int port, QWidget* parent)
    : VerticalLayoutWidget(parent)
    , m_port(port)
{ }

QRect MinimalSetupPortColumn::BadgeSquare() const
{
    // A width of 101 gives centre 50: x runs from 34 to 66 and y from 0 to 32, 33 pixels each way.
    const int centre = (width() - 1) / 2;
    return QRect(QPoint(centre - BadgeRadius, 0), QPoint(centre + BadgeRadius, 2 * BadgeRadius));
}

void MinimalSetupPortColumn::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so the picture and then the number lie on top.
    VerticalLayoutWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect square = BadgeSquare();
    painter.drawPixmap(square, QPixmap(QStringLiteral(":/images/Setup/portIcon.png")));
    painter.setPen(Qt::white);
    painter.drawText(square, Qt::AlignCenter, QString::number(m_port));
}

MinimalSetupColorColumn::MinimalSetupColorColumn(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::MinimalSetupColorColumn)
{
    m_ui->setupUi(this);
}

MinimalSetupColorColumn::~MinimalSetupColorColumn() = default;

void MinimalSetupColorColumn::setColor(const QColor& color)
{
    m_ui->ColorLabel->setAlignment(Qt::AlignCenter);
    // name() gives #rrggbb without alpha: half-transparent red also becomes #ff0000.
    m_ui->ColorLabel->setStyleSheet(QStringLiteral("QLabel {background-color: %1;}").arg(color.name()));
}
