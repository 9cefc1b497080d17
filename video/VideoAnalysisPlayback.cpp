#include "video/VideoAnalysisPlayback.h"

#include "video/VideoSurfacePlayer.h"

#include <QUrl>

CVideoAnalysisPlayback::CVideoAnalysisPlayback(QObject* owner, int sliderRange)
    : m_surface(std::make_unique<CVideoSurface_Player>())
    , m_timeline(sliderRange)
{
    m_player = new QMediaPlayer(owner);
    m_player->setVideoOutput(m_surface.get());
    QObject::connect(m_player, &QMediaPlayer::durationChanged, m_player, [this](qint64 duration) {
        m_timeline.SetDuration(duration);
        m_surface->setDuration(duration);
    });
}

CVideoAnalysisPlayback::~CVideoAnalysisPlayback()
{
    delete m_player;
}

qint64 CVideoAnalysisPlayback::FrameIndex() const
{
    return m_surface->frameIndex;
}

void CVideoAnalysisPlayback::SetFrameIndex(qint64 index)
{
    m_surface->frameIndex = index;
}

void CVideoAnalysisPlayback::Open(const QString& file, qint64 frames, double fps)
{
    m_player->setMedia(QUrl::fromLocalFile(file));
    m_timeline.Open(frames, fps, m_player->duration());
    m_surface->frameIndex = 0;
}

void CVideoAnalysisPlayback::PlayFirstFrame()
{
    m_firstFrameStopQueued = false;
    m_phase = PhaseFirstFrame;
    m_player->setVolume(0);
    m_player->play();
}

bool CVideoAnalysisPlayback::TakeFirstFrameStop()
{
    if (m_firstFrameStopQueued)
        return false;
    m_firstFrameStopQueued = true;
    return true;
}

void CVideoAnalysisPlayback::Start()
{
    m_player->setPosition(0);
    m_player->play();
    m_phase = PhasePlaying;
    m_surface->frameIndex = 0;
}

void CVideoAnalysisPlayback::Stop()
{
    m_player->stop();
    m_phase = PhaseStopped;
}

void CVideoAnalysisPlayback::StopAndRestoreSound()
{
    m_player->stop();
    m_player->setVolume(50);
    m_phase = PhaseStopped;
}

void CVideoAnalysisPlayback::SeekToSlider(int value, qint64 frame)
{
    m_stepPending = true;
    // A stopped player of this back end starts again from the beginning
    // whatever position it was given: it is paused first, so the seek holds.
    if (m_player->state() == QMediaPlayer::StoppedState)
        m_player->pause();
    m_player->setPosition(m_timeline.MsAtSlider(value));
    m_surface->frameIndex = frame;
    m_seekPending = true;
}

bool CVideoAnalysisPlayback::TakePlayedFrame()
{
    ++m_surface->frameIndex;
    const bool follow = !m_seekPending;
    m_stepPending = false;
    m_seekPending = false;
    return follow;
}

bool CVideoAnalysisPlayback::FollowState(QMediaPlayer::State state)
{
    switch (state) {
    case QMediaPlayer::PlayingState:
        m_surface->setIsPlaying(true);
        return false;
    case QMediaPlayer::PausedState:
        m_surface->setIsPlaying(false);
        return false;
    case QMediaPlayer::StoppedState:
        // A tracking reads the frames from the file, not from the player: it
        // ends at the end of the file, or by the user.
        m_surface->setIsPlaying(false);
        m_phase = PhaseStopped;
        return true;
    }
    return false;
}
