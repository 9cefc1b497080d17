/*
 * Paints a run button from a table with a row per state or animation frame and a column per run
 * mode. Play, DelayPlay and Stop pick the row, the timer moves it on through updateIcon, and the
 * run mode picks the column at paint time. init comes first, since it fills the table and sets the
 * square for painting and clicks; AddManualButton follows it because it places its button by the
 * current size.
 */
#include "shell/CustomRunButton.h"

#include "drawing/DeferredIcon.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

CustomRunButton::CustomRunButton(QWidget* parent)
    : QPushButton(parent)
    , m_pAnimationTimer(new QTimer(this))
{ }

void CustomRunButton::init()
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setFixedWidth(Side);
    setFixedHeight(Side);
    m_HitRect = QRect(0, 0, Side, Side);
    setGeometry(m_HitRect);
    connect(m_pAnimationTimer, &QTimer::timeout, this, &CustomRunButton::updateIcon, Qt::UniqueConnection);

    const QString folders[2] = {QStringLiteral(":/images/RunButton/normal-sampling/"),
        QStringLiteral(":/images/RunButton/timing/")};
    const QString idle[2] = {folders[0] + QStringLiteral("sampling_auto.png"),
        folders[1] + QStringLiteral("sampling_event.png")};
    const QString frameStem[2] = {folders[0] + QStringLiteral("64_sampling"), folders[1] + QStringLiteral("64_measuring")};
    // Read when first shown: a session may never run, nor time a run.
    for (int mode = 0; mode < 2; ++mode) {
        m_Images[IdleFrame][mode] = DeferredIcon({{idle[mode]}});
        m_Images[TriggerWaitFrame][mode] = DeferredIcon({{QStringLiteral(":/images/RunButton/triggerWait.png")}});
        m_Images[2][mode] = DeferredIcon({{QStringLiteral(":/images/RunButton/stop.png")}});
        // i runs from 1 to 61, so file 0001 lands in row 3 and file 0061 in row 63, the last.
        for (int i = 1; i <= Rows - FirstAnimationFrame; ++i)
            m_Images[2 + i][mode] = DeferredIcon({{frameStem[mode] + QString::asprintf("%04d.png", i)}});
    }
}

void CustomRunButton::AddManualButton()
{
    if (m_pManualButton)
        return;
    m_pManualButton = new QPushButton(this);
    m_pManualButton->setFlat(true);
    // Just past the right edge, where the parent clips it until ShowManualButton widens the
    // button. After init this is x = 60, y = 12, and 60 + 42 gives the 102 of
    // WidthWithManualButton.
    m_pManualButton->setGeometry(width(), height() - 48, 42, 42);
    m_pManualButton->setToolTip(tr("Take a sample"));
    m_pManualButton->setStyleSheet(QStringLiteral(
        "QPushButton {border: none; background-image: url(:/images/RunButton/ManualSampling_normal.png);}"
        "QPushButton:hover {background-image: url(:/images/RunButton/ManualSampling_rollover.png);}"
        "QPushButton:pressed {background-image: url(:/images/RunButton/ManualSampling_press.png);}"
        "QPushButton:disabled {background-image: url(:/images/RunButton/ManualSampling_disabled.png);}"));
}

void CustomRunButton::ShowManualButton(bool show)
{
    // Only the widget widens; the painted and clickable square stays as init set it, so a click in
    // the added strip does not press the run button.
    const int w = show ? WidthWithManualButton : Side;
    setFixedWidth(w);
    resize(w, height());
    if (m_pManualButton)
        m_pManualButton->setVisible(show);
    update();
}

void CustomRunButton::SetCurrentRunMode(int mode)
{
    m_RunMode = mode;
    // Mode 0 does not bring the manual button back by itself; that takes ShowManualButton(true).
    if (mode != 0 && m_pManualButton)
        m_pManualButton->hide();
}

void CustomRunButton::Play()
{
    m_Playing = true;
    m_FrameIndex = FirstAnimationFrame;
    m_pAnimationTimer->start(AnimationIntervalMs);
    update();
}

void CustomRunButton::DelayPlay(int)
{
    // Counts as playing although no timer is started here, so stopPlay also ends a wait and
    // restores the idle picture.
    m_FrameIndex = TriggerWaitFrame;
    m_Playing = true;
    update();
}

void CustomRunButton::Stop()
{
    m_Playing = false;
    m_FrameIndex = IdleFrame;
    m_pAnimationTimer->stop();
    update();
}

void CustomRunButton::stopPlay()
{
    if (m_Playing)
        Stop();
}

void CustomRunButton::updateIcon()
{
    // Row 63 would step to 64, past the table, and goes back to 3 instead, skipping the idle, wait
    // and stop rows.
    if (++m_FrameIndex >= Rows)
        m_FrameIndex = FirstAnimationFrame;
    update();
}

const QIcon& CustomRunButton::Picture(int row, int mode) const
{
    // Out-of-range rows are clamped (-1 gives row 0, 70 gives row 63), and a mode other than 1
    // uses the normal-sampling column.
    return m_Images[qBound(0, row, Rows - 1)][mode == 1 ? 1 : 0];
}

void CustomRunButton::paintEvent(QPaintEvent*)
{
    if (m_HitRect.isEmpty())
        return;
    const QPixmap picture = m_Images[m_FrameIndex][column()].pixmap(m_HitRect.size(),
        isEnabled() ? QIcon::Normal : QIcon::Disabled, isChecked() ? QIcon::On : QIcon::Off);
    QPainter painter(this);
    painter.drawPixmap(m_HitRect, picture);
}

// The base class would treat this event as another press.
void CustomRunButton::mouseDoubleClickEvent(QMouseEvent*) { }

bool CustomRunButton::hitButton(const QPoint& pos) const
{
    return m_HitRect.contains(pos, true);
}
