#pragma once

#include <QString>
#include <QtGlobal>

// The frames of an opened video against its time and the position slider:
// the frame count and rate the file reports, the duration the player reports,
// and the maps between a frame, its time, the slider's value and a step.
class CVideoTimeline
{
public:
    explicit CVideoTimeline(int sliderRange)
        : m_SliderRange(sliderRange)
    { }

    // A newly opened video: its whole frames and frame rate, and the player's
    // duration so far (0 until it knows).
    void Open(qint64 frames, double framesPerSecond, qint64 durationMs)
    {
        m_frameCount = frames;
        m_framesPerSecond = framesPerSecond;
        m_durationMs = durationMs;
    }
    void SetDuration(qint64 ms) { m_durationMs = ms; }

    qint64 FrameCount() const { return m_frameCount; }
    double FramesPerSecond() const { return m_framesPerSecond; }
    qint64 DurationMs() const { return m_durationMs; }

    // Whether frame index may be shown: any, while the count is unknown.
    bool Holds(qint64 index) const { return m_frameCount <= 0 || index < m_frameCount; }
    // The frame a step forward from the frame shown next (shown: its index),
    // or -1 at the last frame.
    qint64 StepForward(qint64 shown) const;
    // The frame a step back from it, or -1 at the first frame.
    qint64 StepBack(qint64 shown) const;

    // The slider's value at frame: its end is the last frame.
    int SliderValue(qint64 frame) const;
    // The slider reaches frames and time only once both are known.
    bool Seekable() const { return m_durationMs > 0 && m_frameCount > 0; }
    // The frame at the slider's value (never one past the last) and the
    // player's time there.
    qint64 FrameAtSlider(int value) const;
    qint64 MsAtSlider(int value) const;
    // The frame's own time, "hh:mm:ss": its index over the frame rate.
    QString ClockText(qint64 frame) const;

private:
    const int m_SliderRange;
    qint64 m_frameCount = 0;
    double m_framesPerSecond = 0;
    qint64 m_durationMs = 0;
};
