#pragma once

#include <QPushButton>
#include <QString>

class CPradovalSignals;

// A small button that names the connected logger ("Connection Center" while
// none is) and shows its battery in three bands. It follows the hub's battery
// and logger-name notices.
class CConnectionButton : public QPushButton
{
    Q_OBJECT

public:
    static constexpr int Width = 130;
    static constexpr int Height = 20;

    CConnectionButton(CPradovalSignals& hub, QWidget* parent = nullptr);

    // Starts following the hub.
    void init();
    void resetButtonText();
    const QString& Text() const { return m_text; }
    // 0 none, 1 empty, 2 middle, 3 full.
    int BatteryIcon() const { return m_batteryIcon; }
    // The picture of an icon index; empty for 0.
    static QString getBatteyIconPath(int index);
    // The band of a battery level (percent; -1 when the logger is unplugged).
    static int BatteryIconOf(int level);
    // Its size: the text it paints is its own, not the push button's.
    QSize sizeHint() const override { return QSize(Width, Height); }
    // Where the battery picture goes.
    QRect BatteryRect() const { return QRect(width() - 32, 2, 29, 12); }

public slots:
    void OnBatteryLevelUpdate(int level);
    void OnLoggerNameUpdate(QString newName);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CPradovalSignals& m_Hub;
    QString m_text;
    int m_batteryIcon = 0;
};
