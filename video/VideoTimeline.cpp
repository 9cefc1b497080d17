/*
 * Converts between frame indexes, slider values and times, using the count, rate and duration last
 * set.
 */
#include "video/VideoTimeline.h"

#include <QTime>

#include <climits>

qint64 CVideoTimeline::StepForward(qint64 shown) const
{
    if (m_frameCount <= 0 || shown + 1 >= m_frameCount)
        return -1;
    return shown + 1;
}

qint64 CVideoTimeline::StepBack(qint64 shown) const
{
    if (m_frameCount <= 0 || shown - 1 < 0)
        return -1;
    return shown - 1;
}

int CVideoTimeline::SliderValue(qint64 frame) const
{
    // One frame or none: the slider stays at the start.
    if (m_frameCount <= 1)
        return 0;
    // Divided by the last index, not the count: of 101 frames, frame 50 sits at half the range.
    return int(double(frame) / (m_frameCount - 1) * m_SliderRange);
}

qint64 CVideoTimeline::FrameAtSlider(int value) const
{
    const double f = double(value) / m_SliderRange;
    // At the slider's end f is 1 and the product equals the count, so it is limited to the last
    // index.
    return qMin(qint64(f * m_frameCount), m_frameCount - 1);
}

qint64 CVideoTimeline::MsAtSlider(int value) const
{
    const double f = double(value) / m_SliderRange;
    return qint64(f * m_durationMs);
}

QString CVideoTimeline::ClockText(qint64 frame) const
{
    // The frame rate decides when known: frame 1500 at 25 per second is 00:01:00. Otherwise the
    // frame's share of the duration is used.
    const double ms = m_framesPerSecond > 0 ? double(frame) * 1000.0 / m_framesPerSecond
        : m_frameCount > 0                  ? double(frame) / m_frameCount * m_durationMs
                                            : 0.0;
    return QTime(0, 0).addMSecs(int(qBound(0.0, ms, double(INT_MAX)))).toString(QStringLiteral("hh:mm:ss"));
}
