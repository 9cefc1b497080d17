#pragma once

#include "video/VideoTimeline.h"

#include <QMediaPlayer>

class CVideoSurface_Player;
class QObject;

// The media player of a video-analysis window, which plays the opened video
// in real time, its video output, and where playback stands: playing, at
// rest, or showing the first frame of a video just opened. The video's frames
// against its time are kept here too, since the player reports the duration.
// The surface's frame index is the window's frame counter.
class CVideoAnalysisPlayback
{
public:
    // Phase()'s values.
    enum PlayerPhase { PhasePlaying = 0, PhaseStopped = 1, PhaseFirstFrame = 3 };

    // The player is a Qt child of owner; the surface has no parent.
    CVideoAnalysisPlayback(QObject* owner, int sliderRange);
    ~CVideoAnalysisPlayback();
    CVideoAnalysisPlayback(const CVideoAnalysisPlayback&) = delete;
    CVideoAnalysisPlayback& operator=(const CVideoAnalysisPlayback&) = delete;

    QMediaPlayer* Player() const { return m_pMediaPlayer; }
    CVideoSurface_Player* Surface() const { return m_pPlayerSurface; }
    const CVideoTimeline& Timeline() const { return m_timeline; }
    int Phase() const { return m_playerPhase; }
    bool Playing() const { return m_playerPhase == PhasePlaying; }
    // The player can play the video opened: it has it, or it has shown frames
    // of it before its stream broke off. A stream error (the back end's, when
    // a frame is not taken in time on a loaded machine) stops the player and
    // takes the video from it until the next play loads it again.
    bool Playable() const;
    qint64 FrameIndex() const;
    void SetFrameIndex(qint64 index);

    // Gives the player the file, whose whole frames and rate are known, at frame 0.
    void Open(const QString& file, qint64 frames, double fps);
    // Plays silently until the first frame has shown that the player can.
    void PlayFirstFrame();
    // True the first time after PlayFirstFrame: the caller queues the stop.
    bool TakeFirstFrameStop();
    // Play from the start.
    void Start();
    void Stop();
    // Stops and gives the sound back (it was silenced for the first frame).
    void StopAndRestoreSound();

    // While a slider seek is under way the player's state changes are not
    // followed, and the frame it brings does not move the slider.
    bool SeekPending() const { return m_seekPending; }
    void SeekToSlider(int value, qint64 frame);
    // A played frame arrived: the counter moves on. True when the slider
    // follows the frame (no slider seek brought it).
    bool TakePlayedFrame();
    // Follows the player's state; true when it stopped.
    bool FollowState(QMediaPlayer::State state);
    // The player has learnt the video's duration.
    void SetDuration(qint64 ms);

private:
    QMediaPlayer* m_pMediaPlayer = nullptr; // deleted with this, before the surface it draws on
    CVideoSurface_Player* m_pPlayerSurface = nullptr; // no Qt parent: deleted with this
    CVideoTimeline m_timeline;
    int m_playerPhase = PhaseStopped;
    bool m_firstFrameStopQueued = false;
    bool m_framesShown = false; // the player has shown a frame of the video opened
    // A slider seek is under way: set by the seek, cleared by the next played frame.
    bool m_seekPending = false;
};
