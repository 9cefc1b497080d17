#include "shell/ConnectionButton.h"

#include "core/PradovalSignals.h"

#include <QImage>
#include <QPainter>

CConnectionButton::CConnectionButton(CPradovalSignals& hub, QWidget* parent)
    : QPushButton(parent)
    , m_Hub(hub)
{
    setFixedSize(Width, Height);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setGeometry(0, 0, Width, Height);
    resetButtonText();
}

void CConnectionButton::init()
{
    connect(&m_Hub, &CPradovalSignals::BatteryLevelUpdate, this, &CConnectionButton::OnBatteryLevelUpdate);
    connect(&m_Hub, &CPradovalSignals::LoggerNameUpdate, this, &CConnectionButton::OnLoggerNameUpdate);
}

void CConnectionButton::resetButtonText()
{
    m_text = tr("Connection Center");
}

QString CConnectionButton::getBatteyIconPath(int index)
{
    switch (index) {
    case 1:
        return QStringLiteral("://images/Battery/battery_empty.png");
    case 2:
        return QStringLiteral("://images/Battery/battery_middle.png");
    case 3:
        return QStringLiteral("://images/Battery/battery_full.png");
    default:
        return QString();
    }
}

int CConnectionButton::BatteryIconOf(int level)
{
    if (level < 0)
        return 0;
    if (level <= 88)
        return 1;
    if (level <= 97)
        return 2;
    return 3;
}

void CConnectionButton::OnBatteryLevelUpdate(int level)
{
    const int icon = BatteryIconOf(level);
    // Status replies report the level every second: the same band paints nothing.
    if (icon == m_batteryIcon)
        return;
    m_batteryIcon = icon;
    repaint();
}

void CConnectionButton::OnLoggerNameUpdate(QString newName)
{
    if (newName.isEmpty())
        resetButtonText();
    else
        m_text = newName;
    repaint();
}

void CConnectionButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(Qt::lightGray));
    // A long name is cut short rather than written under the battery.
    const int room = (m_batteryIcon != 0 ? BatteryRect().left() - 2 : width()) - 3;
    painter.drawText(QPoint(3, 13), fontMetrics().elidedText(m_text, Qt::ElideRight, room));
    if (m_batteryIcon != 0) {
        const QImage battery(getBatteyIconPath(m_batteryIcon));
        painter.drawImage(QRectF(BatteryRect()), battery, QRectF(battery.rect()));
    }
}
