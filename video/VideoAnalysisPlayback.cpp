/*
 * Drives the media player and keeps the phase, the frame counter and the flags that tell the
 * window how to treat each frame and state change. After Open, PlayFirstFrame runs the video
 * muted; the first arriving frame makes TakeFirstFrameStop ask for a stop, and StopAndRestoreSound
 * brings the sound back. In normal play the caller reports frames through TakePlayedFrame and
 * player states through FollowState.
 */
#include "video/VideoAnalysisPlayback.h"

#include "video/VideoSurfacePlayer.h"

#include <QUrl>

CVideoAnalysisPlayback::CVideoAnalysisPlayback(QObject* owner, int sliderRange)
    : m_timeline(sliderRange)
{
    m_pPlayerSurface = new CVideoSurface_Player();
    m_pMediaPlayer = new QMediaPlayer(owner);
    m_pMediaPlayer->setVideoOutput(m_pPlayerSurface);
}

// The player is also a Qt child of the owner, so this must run before the owner deletes its
// children.
CVideoAnalysisPlayback::~CVideoAnalysisPlayback()
{
    delete m_pMediaPlayer;
    delete m_pPlayerSurface;
}

void CVideoAnalysisPlayback::SetDuration(qint64 ms)
{
    m_timeline.SetDuration(ms);
    m_pPlayerSurface->setDuration(ms);
}

qint64 CVideoAnalysisPlayback::FrameIndex() const
{
    return m_pPlayerSurface->frameIndex;
}

void CVideoAnalysisPlayback::SetFrameIndex(qint64 index)
{
    m_pPlayerSurface->frameIndex = index;
}

bool CVideoAnalysisPlayback::Playable() const
{
    // Frames shown count only while the player still has a medium set.
    return m_pMediaPlayer->isVideoAvailable() || (m_framesShown && !m_pMediaPlayer->media().isNull());
}

void CVideoAnalysisPlayback::Open(const QString& file, qint64 frames, double fps)
{
    // Cleared first, so frames of the previous video do not make the new one playable.
    m_framesShown = false;
    m_pMediaPlayer->setMedia(QUrl::fromLocalFile(file));
    // The duration may not be known yet at this point; SetDuration supplies it later.
    m_timeline.Open(frames, fps, m_pMediaPlayer->duration());
    m_pPlayerSurface->frameIndex = 0;
}

void CVideoAnalysisPlayback::PlayFirstFrame()
{
    m_firstFrameStopQueued = false;
    m_playerPhase = PhaseFirstFrame;
    m_pMediaPlayer->setVolume(0);
    m_pMediaPlayer->play();
}

bool CVideoAnalysisPlayback::TakeFirstFrameStop()
{
    m_framesShown = true;
    // More frames can arrive before the queued stop runs; they get false, so only one stop is
    // queued.
    if (m_firstFrameStopQueued)
        return false;
    m_firstFrameStopQueued = true;
    return true;
}

void CVideoAnalysisPlayback::Start()
{
    m_pMediaPlayer->setPosition(0);
    m_pMediaPlayer->play();
    m_playerPhase = PhasePlaying;
    m_pPlayerSurface->frameIndex = 0;
}

void CVideoAnalysisPlayback::Stop()
{
    m_pMediaPlayer->stop();
    m_playerPhase = PhaseStopped;
}

void CVideoAnalysisPlayback::StopAndRestoreSound()
{
    Stop();
    m_pMediaPlayer->setVolume(50);
}

void CVideoAnalysisPlayback::SeekToSlider(int value, qint64 frame)
{
    // Set before the pause below, so a state change raised by that pause already finds the seek
    // pending.
    m_seekPending = true;
    // A stopped player of this back end starts again from the beginning
    // whatever position it was given: it is paused first, so the seek holds.
    if (m_pMediaPlayer->state() == QMediaPlayer::StoppedState)
        m_pMediaPlayer->pause();
    m_pMediaPlayer->setPosition(m_timeline.MsAtSlider(value));
    m_pPlayerSurface->frameIndex = frame;
}

bool CVideoAnalysisPlayback::TakePlayedFrame()
{
    m_framesShown = true;
    ++m_pPlayerSurface->frameIndex;
    // Taken before the flag is cleared: the first frame after a seek returns false, the next one
    // true.
    const bool follow = !m_seekPending;
    m_seekPending = false;
    return follow;
}

bool CVideoAnalysisPlayback::FollowState(QMediaPlayer::State state)
{
    switch (state) {
    case QMediaPlayer::PlayingState:
        // The phase is left alone, because the muted first frame and normal play both report this
        // state.
        m_pPlayerSurface->setIsPlaying(true);
        return false;
    case QMediaPlayer::PausedState:
        m_pPlayerSurface->setIsPlaying(false);
        return false;
    case QMediaPlayer::StoppedState:
        // A tracking reads the frames from the file, not from the player: it
        // ends at the end of the file, or by the user.
        m_pPlayerSurface->setIsPlaying(false);
        m_playerPhase = PhaseStopped;
        return true;
    }
    return false;
}
