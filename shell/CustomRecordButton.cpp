/*
 * Paints the whole button from one of 31 pictures chosen by the frame index, which a timer moves
 * on. init comes first: it loads the pictures, connects the timer and sets the square that
 * painting and clicks depend on. Play and Stop then change flag, index and timer together and
 * repaint at once.
 */
#include "shell/CustomRecordButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

CustomRecordButton::CustomRecordButton(QWidget* parent)
    : QPushButton(parent)
    , m_timer(new QTimer(this))
{ }

void CustomRecordButton::init()
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setFixedWidth(Side);
    setFixedHeight(Side);
    m_rect = QRect(0, 0, Side, Side);
    setGeometry(m_rect);
    // Unique, so a repeated init does not make one tick advance two frames.
    connect(m_timer, &QTimer::timeout, this, &CustomRecordButton::updateIcon, Qt::UniqueConnection);

    // The capture frames' file numbers: odd ones from 1 to 33 and from 37 to
    // 57, then 58 and 61.
    QVector<int> numbers;
    for (int n = 1; n <= 33; n += 2)
        numbers << n;
    for (int n = 37; n <= 57; n += 2)
        numbers << n;
    numbers << 58 << 61;
    const QString folder = QStringLiteral(":/images/VideoCaptureButton/");
    m_icons[0] = QIcon();
    m_icons[0].addFile(folder + QStringLiteral("CaptureVideo_normal3.png"), QSize(), QIcon::Normal, QIcon::Off);
    // The list holds 17 + 11 + 2 = 30 numbers; number i goes to icon i + 1, so file 0001 is frame
    // 1 and file 0061 is frame 30.
    for (int i = 0; i < Frames; ++i) {
        m_icons[i + 1] = QIcon();
        m_icons[i + 1].addFile(
            folder + QString::asprintf("Sampling_Capture%04d.png", numbers[i]), QSize(), QIcon::Normal, QIcon::Off);
    }
}

void CustomRecordButton::Play()
{
    m_playing = true;
    m_frameIndex = 1;
    m_timer->start(AnimationIntervalMs);
    repaint();
}

void CustomRecordButton::Stop()
{
    m_playing = false;
    m_frameIndex = 0;
    m_timer->stop();
    repaint();
}

void CustomRecordButton::stopPlay()
{
    if (m_playing)
        Stop();
}

void CustomRecordButton::updateIcon()
{
    // Frame 30 is followed by 1, which keeps the idle picture out of the loop.
    if (++m_frameIndex > Frames)
        m_frameIndex = 1;
    repaint();
}

void CustomRecordButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    // By default Qt handles this event as another press; ignored, it passes to the parent instead.
    event->ignore();
}

void CustomRecordButton::paintEvent(QPaintEvent*)
{
    if (m_rect.isEmpty())
        return;
    const QPixmap picture = m_icons[m_frameIndex].pixmap(
        m_rect.size(), isEnabled() ? QIcon::Normal : QIcon::Disabled, isChecked() ? QIcon::On : QIcon::Off);
    QPainter painter(this);
    painter.drawPixmap(m_rect, picture);
}

bool CustomRecordButton::hitButton(const QPoint& pos) const
{
    return m_rect.contains(pos, true);
}
