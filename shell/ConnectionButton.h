#pragma once

#include <QPushButton>
#include <QString>

class CPradovalSignals;
class QFontMetricsF;

// A small button that names the connected logger ("Connection Center" while
// none is) and shows its battery in three bands. It follows the hub's battery
// and logger-name notices.
class CConnectionButton : public QPushButton
{
    Q_OBJECT

public:
    // The narrowest size; a longer name widens the button up to MaxWidth, a
    // taller font makes it higher.
    static constexpr int Width = 130;
    static constexpr int MaxWidth = 400;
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
    QSize sizeHint() const override { return size(); }
    // Where the battery picture goes.
    QRect BatteryRect() const { return QRect(width() - 32, 2, 29, 12); }
    // The width the button takes for a text in the font: room for all of it
    // left of the battery, from Width up to MaxWidth.
    static int WidthFor(const QFontMetricsF& metrics, const QString& text);
    // The pixels the text may take, left of the battery.
    int TextRoom() const { return BatteryRect().left() - 2 - 3; }

public slots:
    void OnBatteryLevelUpdate(int level);
    void OnLoggerNameUpdate(QString newName);

protected:
    void paintEvent(QPaintEvent* event) override;
    // A font or style the button takes later (its place in the tab bar, a
    // style sheet) sizes it anew.
    void changeEvent(QEvent* event) override;

private:
    void SetText(const QString& text);
    // The size and tool tip for the text in the button's font.
    void FitText();

    CPradovalSignals& m_Hub;
    QString m_text;
    int m_batteryIcon = 0;
};
