#pragma once

#include <QIcon>
#include <QPushButton>
#include <QRect>

class QTimer;

// The large run/stop button at the left of the top bar. It only shows states:
// idle (a picture per run mode), waiting for a trigger or a start delay, and a
// 61-frame animation looping while a run is under way. What a press does is the
// window manager's, which also keeps its run state in the button.
class CustomRunButton : public QPushButton
{
    Q_OBJECT

public:
    // Rows of the picture table: 0 idle, 1 trigger wait, 2 stop (never shown),
    // 3 to 63 the animation.
    static constexpr int Rows = 64;
    static constexpr int IdleFrame = 0;
    static constexpr int TriggerWaitFrame = 1;
    static constexpr int FirstAnimationFrame = 3;
    static constexpr int AnimationIntervalMs = 100;
    static constexpr int Side = 60; // the painted and clickable square
    static constexpr int WidthWithManualButton = 102;

    explicit CustomRunButton(QWidget* parent = nullptr);

    // Size, the clickable square, the animation timer and the pictures.
    void init();
    // The small manual-sample button beside the run button, hidden until shown.
    void AddManualButton();
    void ShowManualButton(bool show);
    QPushButton* ManualButton() const { return m_pManualButton; }

    // 0 normal sampling, 1 event-based timing; any mode but 0 hides the
    // manual-sample button.
    void SetCurrentRunMode(int mode);
    int CurrentRunMode() const { return m_RunMode; }

    void Play();
    // The trigger-wait picture; no animation. The argument is not used.
    void DelayPlay(int);
    void Stop();
    bool isPlaying() const { return m_Playing; }
    int FrameIndex() const { return m_FrameIndex; }
    QRect HitRect() const { return m_HitRect; }

    // The window manager's run/stop state (0 to 7); the button only keeps it.
    int RunState() const { return m_RunState; }
    void SetRunState(int state) { m_RunState = state; }

    // The picture of a table row for a run mode.
    const QIcon& Picture(int row, int mode) const;

public slots:
    void updateIcon();
    void stopPlay();

protected:
    void paintEvent(QPaintEvent* event) override;
    // A fast second click does not count as a second press.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Only strictly inside the square: its border pixels do not count.
    bool hitButton(const QPoint& pos) const override;

private:
    int column() const { return m_RunMode == 1 ? 1 : 0; }

    QTimer* m_pAnimationTimer;
    QRect m_HitRect; // empty until init
    int m_RunMode = 0;
    QIcon m_Images[Rows][2];
    short m_FrameIndex = IdleFrame;
    bool m_Playing = false;
    int m_RunState = 0;
    QPushButton* m_pManualButton = nullptr;
};
