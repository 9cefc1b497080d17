#include "shell/ConnectionButton.h"

#include "core/PradovalSignals.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <cmath>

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
    SetText(tr("Connection Center"));
}

int CConnectionButton::WidthFor(const QFontMetricsF& metrics, const QString& text)
{
    // The text from x = 3, 2 pixels clear of the battery's room at the right,
    // whether or not the battery shows yet, so the button does not change
    // width with the battery. The text's advance is fractional: rounded down,
    // its last letter would be cut to an ellipsis.
    const int advance = int(std::ceil(metrics.horizontalAdvance(text)));
    return qBound(Width, 3 + advance + 2 + 32, MaxWidth);
}

void CConnectionButton::SetText(const QString& text)
{
    m_text = text;
    FitText();
}

void CConnectionButton::FitText()
{
    // Measured as the button draws it, on itself.
    const QFontMetricsF metrics(font(), this);
    // As high as the font's line where that is more than 20 pixels.
    const QSize size(WidthFor(metrics, m_text), qMax(int(Height), fontMetrics().height()));
    if (size != this->size()) {
        setFixedSize(size);
        updateGeometry();
    }
    // The whole name as a tool tip only where even the widest button cuts it.
    setToolTip(TextRoom() < metrics.horizontalAdvance(m_text) ? m_text : QString());
}

void CConnectionButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        FitText();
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
        SetText(newName);
    repaint();
}

void CConnectionButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(Qt::lightGray));
    // A name too long even for the widest button is cut short rather than
    // written under the battery. The baseline sits 13 pixels down unless the
    // font's ascent needs more.
    const QFontMetrics metrics = fontMetrics();
    const int baseline = qMin(qMax(13, metrics.ascent()), height() - metrics.descent());
    painter.drawText(QPoint(3, baseline), metrics.elidedText(m_text, Qt::ElideRight, TextRoom()));
    if (m_batteryIcon != 0) {
        const QImage battery(getBatteyIconPath(m_batteryIcon));
        painter.drawImage(QRectF(BatteryRect()), battery, QRectF(battery.rect()));
    }
}
