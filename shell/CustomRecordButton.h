#pragma once

#include <QIcon>
#include <QPushButton>
#include <QRect>

class QTimer;

// The record button of video capture: a 52 x 52 button that draws itself from
// pictures and cycles through a 30-frame capture animation while capture runs.
class CustomRecordButton : public QPushButton
{
    Q_OBJECT

public:
    static constexpr int Side = 52;
    static constexpr int Frames = 30;
    static constexpr int AnimationIntervalMs = 50;

    explicit CustomRecordButton(QWidget* parent = nullptr);

    // Size, the drawn and clickable square, the timer and the pictures. Until
    // then the button paints nothing and takes no clicks.
    void init();
    void Play();
    void Stop();
    bool isPlaying() const { return m_playing; }
    int FrameIndex() const { return m_frameIndex; }
    QRect HitRect() const { return m_rect; }

public slots:
    void updateIcon();
    void stopPlay();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    QTimer* m_timer;
    QRect m_rect; // empty until init
    QIcon m_icons[Frames + 1]; // 0 idle, 1 to 30 the animation
    short m_frameIndex = 0;
    bool m_playing = false;
};
