#include "video/VideoAnalysisWindow.h"

#include "core/DataManager.h"
#include "core/GlobalConstants.h"
#include "core/PradovalSignals.h"
#include "core/RecordStream.h"
#include "core/Utilities.h"
#include "windowbase/MultiAction.h"
#include "windowbase/MultiLanguage.h"
#include "windowbase/PromptService.h"
#include "windowbase/WindowsManagerInterface.h"
#include "video/VideoAnalysisPlayer.h"
#include "video/VideoGeometry.h"
#include "video/VideoImageLabel.h"
#include "video/VideoSurfacePlayer.h"
#include "video/VideoTracking.h"

#include <QCloseEvent>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QStandardPaths>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include <cmath>

int CVideoAnlysisWindow::videoWindowsCounter = 0;
int CVideoAnlysisWindow::currentVideoWindowsCounter = 0;

CVideoAnlysisWindow::CVideoAnlysisWindow(const CVideoAnalysisWindowParts& parts, Qt::WindowFlags flags)
    : CPradovalWindow(parts.manager, flags)
    , m_Data(parts.data)
    , m_Prompts(parts.prompts)
    , m_Files(parts.files)
    , m_Timings(parts.timings)
    , m_trackingRun(parts.data)
{
    m_objectRect = QRect(QPoint(0, 0), QPoint(-1, -1));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_LayoutUsesWidgetRect);
    setWindowTitle(tr("Video"));
    setAcceptDrops(true);
}

CVideoAnlysisWindow::~CVideoAnlysisWindow()
{
    // The worker is stopped before the window it reports to is half gone.
    delete m_pTrackingWorker;
    if (m_pMediaPlayer) {
        m_pMediaPlayer->disconnect(this);
        delete m_pMediaPlayer;
        --currentVideoWindowsCounter;
    }
    delete m_pPlayerSurface;
}

void CVideoAnlysisWindow::initWindow()
{
    CPradovalWindow::initWindow();
    resize(600, 500);
    setMinimumSize(500, 300);

    m_pVideoLabel = new CVideoImageLabel(this);
    m_pVideoLabel->move(5, 32);
    m_pVideoLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pVideoLabel->setWindowFlags(m_pVideoLabel->windowFlags() | Qt::FramelessWindowHint);
    m_pVideoLabel->setFrameStyle(0);
    m_pVideoLabel->setFixedSize(400, 300);
    m_pVideoLabel->setAttribute(Qt::WA_MouseTracking);
    m_pVideoLabel->setFocusPolicy(Qt::NoFocus);
    m_pVideoLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette black = m_pVideoLabel->palette();
    for (QPalette::ColorRole role : {QPalette::Button, QPalette::Light, QPalette::Midlight, QPalette::Dark,
             QPalette::Mid, QPalette::Window, QPalette::Shadow})
        black.setColor(role, QColor(0, 0, 0, 255));
    m_pVideoLabel->setPalette(black);
    m_pVideoLabel->setAutoFillBackground(true);

    InitToolBar();
    m_isTracking = false;
    m_trackMode = 0;
    m_axisVisible = true;

    m_windowNumber = videoWindowsCounter++;
    ++currentVideoWindowsCounter;

    m_pPlayerSurface = new CVideoSurface_Player();
    m_pMediaPlayer = new QMediaPlayer(this);
    m_pMediaPlayer->setVideoOutput(m_pPlayerSurface);
    connect(m_pMediaPlayer, &QMediaPlayer::positionChanged, this, &CVideoAnlysisWindow::mediaPlayerPositionChanged);
    connect(m_pMediaPlayer, &QMediaPlayer::durationChanged, this, &CVideoAnlysisWindow::mediaPlayerDurationChanged);
    connect(m_pMediaPlayer, &QMediaPlayer::stateChanged, this, &CVideoAnlysisWindow::onMediaPlayerStateChanged);
    connect(m_pPlayerSurface, &CVideoSurface_Player::frameArived, this, &CVideoAnlysisWindow::OnPlayerframeArrived);
    CPradovalSignals& hub = WindowsManager().Hub();
    connect(&hub, &CPradovalSignals::LoggerStartedRun, this, &CVideoAnlysisWindow::StartRunning);
    connect(&hub, &CPradovalSignals::LoggerExperimentEnd, this, &CVideoAnlysisWindow::EndRunning);

    m_axisAngle = 0;
    m_axisOrigin[0] = 30;
    m_axisOrigin[1] = 400;
    m_editMode = EditNone;

    m_pButtonsTimer = new QTimer(this);
    connect(m_pButtonsTimer, &QTimer::timeout, this, &CVideoAnlysisWindow::UpdateButtons);
    m_pButtonsTimer->start(ButtonsPeriodMs);
    m_pVideoCheckTimer = new QTimer(this);
    connect(m_pVideoCheckTimer, &QTimer::timeout, this, &CVideoAnlysisWindow::onCheckVideoAvailable);
    m_pTrackingRefresh = new QTimer(this);
    m_pTrackingRefresh->setSingleShot(true);
    m_pTrackingRefresh->setInterval(TrackingRefreshMs);
    connect(m_pTrackingRefresh, &QTimer::timeout, this, &CVideoAnlysisWindow::TakeTrackedFrames);

    m_objectSelected = false;
    m_stepPending = false;
    m_seekPending = false;
    m_loggerRunning = false;
    m_videoRunKey = -1;
    UpdateButtons();
}

void CVideoAnlysisWindow::InitToolBar()
{
    m_controls = std::make_unique<CVideoAnalysisControls>(*this);
    const CVideoAnalysisControls& c = *m_controls;
    connect(c.open, &QAction::triggered, this, &CVideoAnlysisWindow::OnOpenVideo);
    connect(c.play, &QAction::triggered, this, &CVideoAnlysisWindow::OnPlayVideo);
    connect(c.moveAxis, &QAction::triggered, this, &CVideoAnlysisWindow::OnMoveAxis);
    connect(c.showAxes, &QAction::triggered, this, &CVideoAnlysisWindow::OnToggleAxis);
    connect(c.setAxisAngle, &QAction::triggered, this, &CVideoAnlysisWindow::OnSetAxisAngle);
    connect(c.setObject, &QAction::triggered, this, &CVideoAnlysisWindow::OnSetObject);
    connect(c.trackMode, &QAction::triggered, this, &CVideoAnlysisWindow::OnTrackModeChanged);
    connect(c.prevFrame, &QAction::triggered, this, &CVideoAnlysisWindow::OnPrevFrame);
    connect(c.nextFrame, &QAction::triggered, this, &CVideoAnlysisWindow::OnNextFrame);
    connect(c.track, &QAction::triggered, this, &CVideoAnlysisWindow::OnStartTrack);
    connect(c.positionSlider, &QSlider::sliderReleased, this, &CVideoAnlysisWindow::OnSliderChanged);
}

// ---------------------------------------------------------------- opening

void CVideoAnlysisWindow::OnOpenVideo()
{
    QString folder = QDir::homePath();
    const QStringList documents = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty()) {
        QDir dir(documents.first());
        const QString videos = s_pv4Folder + QLatin1Char('/') + s_pv4VideoFolder;
        if (!dir.cd(videos) && dir.mkpath(videos))
            dir.cd(videos);
        folder = dir.path();
    }
    const QString file = m_Prompts.OpenFileName(
        this, tr("Open Video File"), folder, tr("Video Files") + QStringLiteral(" (*.mpg *.mp4 *.avi *.wmv *.mov)"));
    if (file.isEmpty())
        return;
    for (QChar c : {QLatin1Char('#'), QLatin1Char('%'), QLatin1Char('^'), QLatin1Char('`')}) {
        if (file.contains(c)) {
            m_Prompts.Information(this, QStringLiteral("Video"),
                tr("The name of the file you are trying to open includes illegal characters. Please rename file "
                   "and try again."));
            return;
        }
    }
    m_videoFilePath = file;
    qint64 frames = 100;
    double fps = 30;
    CVideoAnalysisPlayer reader;
    if (!reader.GetVideoInfo(file, &frames, &fps)) {
        m_Prompts.Message(this, QMessageBox::Critical, tr("Video"), tr("Loading video file failed..."));
        return;
    }
    OpenMedia(file, frames, fps);
    m_pVideoCheckTimer->start(m_Timings.openCheckMs);
    notifyHasNewDataToSave();
}

bool CVideoAnlysisWindow::LoadVideoFile(const QString& videoFile)
{
    if (!QFileInfo::exists(videoFile)) {
        m_Prompts.Message(this, QMessageBox::Critical, tr("Video"), tr("Video file not found."));
        return false;
    }
    qint64 frames = 100;
    double fps = 30;
    CVideoAnalysisPlayer reader;
    if (!reader.GetVideoInfo(videoFile, &frames, &fps))
        return false;
    OpenMedia(videoFile, frames, fps);
    m_pVideoCheckTimer->start(m_Timings.loadCheckMs);
    return true;
}

void CVideoAnlysisWindow::OpenMedia(const QString& file, qint64 frames, double fps)
{
    m_pMediaPlayer->setMedia(QUrl::fromLocalFile(file));
    m_videoOpened = true;
    m_durationMs = m_pMediaPlayer->duration();
    m_framesPerSecond = fps;
    m_frameCount = frames;
    m_positionMs = 0;
    m_pPlayerSurface->frameIndex = 0;
    m_objectRect = QRect(QPoint(0, 0), QPoint(-1, -1));
    m_objectSelected = false;
    m_objectTemplate = QImage();
    if (!m_keepAnalysisOnOpen)
        m_trackingRun.SetTrail({});
    // The first picture is frame 0 of the file. The player plays silently
    // only until it has shown that it can (its first frame), and its
    // pictures are not shown meanwhile: it may run on for a while after it
    // was told to stop.
    m_currentFrame = QImage();
    m_frameReader.Open(file);
    if (ShowFrame(0))
        FitWindowToMovie();
    m_firstFrameStopQueued = false;
    m_playerPhase = PhaseFirstFrame;
    m_pMediaPlayer->setVolume(0);
    m_pMediaPlayer->play();
}

void CVideoAnlysisWindow::onCheckVideoAvailable()
{
    m_pVideoCheckTimer->stop();
    m_videoOpened = false;
    if (m_pMediaPlayer->isVideoAvailable() && m_pMediaPlayer->duration() != 0)
        return;
    const int error = int(m_pMediaPlayer->error());
    const QString code = QStringLiteral("(") + QString::number(error) + QStringLiteral(")");
    const QString text = error != QMediaPlayer::ResourceError && m_pMediaPlayer->duration() != 0
        ? tr("Loading video file failed ") + code
        : tr("Loading video file failed. Please install proper codecs for this video file.") + code;
    m_Prompts.Message(this, QMessageBox::Critical, tr("Video Analysis"), text);
}

// ---------------------------------------------------------------- playback

void CVideoAnlysisWindow::OnPlayVideo()
{
    CPradovalSignals& hub = WindowsManager().Hub();
    if (m_playerPhase == PhasePlaying) {
        m_pMediaPlayer->stop();
        m_playerPhase = PhaseStopped;
        hub.SignalVideoPlaybackStop();
        return;
    }
    if (!m_pMediaPlayer->isVideoAvailable())
        return;
    m_lastPlaybackFrame = 0;
    if (m_videoRunKey >= 0) {
        if (CDataFolder* run = m_Data.GetDataFolder(m_videoRunKey))
            run->InitVideoPlayback();
        hub.SignalVideoPlaybackStart(m_videoRunKey);
    }
    m_positionMs = 0;
    m_pMediaPlayer->setPosition(0);
    m_pMediaPlayer->play();
    m_playerPhase = PhasePlaying;
    m_pPlayerSurface->frameIndex = 0;
}

void CVideoAnlysisWindow::OnStopPlayback()
{
    m_pMediaPlayer->stop();
    m_pMediaPlayer->setVolume(50);
    m_playerPhase = PhaseStopped;
    m_keepAnalysisOnOpen = false;
}

void CVideoAnlysisWindow::OnPrevFrame()
{
    BackFrame();
}

void CVideoAnlysisWindow::OnNextFrame()
{
    AdvanceFrame();
}

bool CVideoAnlysisWindow::ShowFrame(qint64 index)
{
    if (m_frameCount > 0 && index >= m_frameCount)
        return false;
    cv::Mat frame;
    if (!m_frameReader.Read(index, &frame))
        return false;
    const QImage picture = VideoMatToImage(frame);
    if (picture.isNull())
        return false;
    m_currentFrame = picture;
    m_pPlayerSurface->frameIndex = index;
    if (m_framesPerSecond > 0)
        m_positionMs = qint64(double(index) * 1000.0 / m_framesPerSecond);
    SetSliderPosByFrame(index);
    ShowClock(index);
    updateVideoDisplay();
    return true;
}

void CVideoAnlysisWindow::ShowClock(qint64 frame)
{
    // The frame's own time: its index over the frame rate.
    const double ms = m_framesPerSecond > 0 ? double(frame) * 1000.0 / m_framesPerSecond
        : m_frameCount > 0                  ? double(frame) / m_frameCount * m_durationMs
                                            : 0.0;
    m_controls->timeLabel->setText(
        QTime(0, 0).addMSecs(int(qBound(0.0, ms, double(INT_MAX)))).toString(QStringLiteral("hh:mm:ss")));
}

void CVideoAnlysisWindow::SeekTo(qint64 ms)
{
    // A stopped player of this back end starts again from the beginning
    // whatever position it was given: it is paused first, so the seek holds.
    if (m_pMediaPlayer->state() == QMediaPlayer::StoppedState)
        m_pMediaPlayer->pause();
    m_pMediaPlayer->setPosition(ms);
}

void CVideoAnlysisWindow::AdvanceFrame()
{
    const qint64 n = m_pPlayerSurface->frameIndex;
    if (m_frameCount <= 0 || n + 1 >= m_frameCount)
        return;
    ShowFrame(n + 1);
}

void CVideoAnlysisWindow::BackFrame()
{
    const qint64 n = m_pPlayerSurface->frameIndex;
    if (m_frameCount <= 0 || n - 2 < 0)
        return;
    ShowFrame(n - 2);
}

void CVideoAnlysisWindow::OnSliderChanged()
{
    // An automatic tracking moves through the frames by itself.
    if (m_durationMs <= 0 || m_frameCount <= 0 || m_pTrackingWorker)
        return;
    const double f = double(m_controls->positionSlider->value()) / SliderRange;
    // The slider's end is the last frame, not one past it.
    const qint64 target = qMin(qint64(f * m_frameCount), m_frameCount - 1);
    if (target == m_pPlayerSurface->frameIndex)
        return;
    if (m_playerPhase != PhasePlaying) {
        ShowFrame(target);
        return;
    }
    m_stepPending = true;
    SeekTo(qint64(f * m_durationMs));
    m_pPlayerSurface->frameIndex = target;
    m_seekPending = true;
    if (m_videoRunKey >= 0) {
        if (CDataFolder* run = m_Data.GetDataFolder(m_videoRunKey))
            run->InitVideoPlayback();
        m_lastPlaybackFrame = int(target);
    }
}

void CVideoAnlysisWindow::SetSliderPosByFrame(qint64 frame)
{
    // One frame or none: the slider stays at the start.
    if (m_frameCount <= 1) {
        m_controls->positionSlider->setValue(0);
        return;
    }
    m_controls->positionSlider->setValue(int(double(frame) / (m_frameCount - 1) * SliderRange));
}

void CVideoAnlysisWindow::mediaPlayerPositionChanged(qint64 position)
{
    m_positionMs = position;
}

void CVideoAnlysisWindow::mediaPlayerDurationChanged(qint64 duration)
{
    m_durationMs = duration;
    m_pPlayerSurface->setDuration(duration);
}

void CVideoAnlysisWindow::onMediaPlayerStateChanged(QMediaPlayer::State state)
{
    if (m_stepPending)
        return;
    switch (state) {
    case QMediaPlayer::PlayingState:
        m_pPlayerSurface->setIsPlaying(true);
        break;
    case QMediaPlayer::PausedState:
        m_pPlayerSurface->setIsPlaying(false);
        break;
    case QMediaPlayer::StoppedState:
        // A tracking reads the frames from the file, not from the player: it
        // ends at the end of the file, or by the user.
        m_pPlayerSurface->setIsPlaying(false);
        m_playerPhase = PhaseStopped;
        WindowsManager().Hub().SignalVideoPlaybackStop();
        break;
    }
}

void CVideoAnlysisWindow::OnPlayerframeArrived(QImage image, qint64 frameIndex)
{
    if (m_playerPhase == PhaseFirstFrame) {
        // Frame 0 is shown already, read from the file; only a file that
        // could not be read so shows the player's first picture.
        if (m_currentFrame.isNull()) {
            m_currentFrame = image.copy();
            m_positionMs = 0;
            m_pPlayerSurface->frameIndex = 0;
            FitWindowToMovie();
            updateVideoDisplay();
        }
        // The player is not stopped from inside its own frame delivery: that
        // breaks the back end's stream. A Play meanwhile keeps playing.
        if (!m_firstFrameStopQueued) {
            m_firstFrameStopQueued = true;
            QTimer::singleShot(0, this, [this] {
                if (m_playerPhase == PhaseFirstFrame)
                    OnStopPlayback();
            });
        }
        return;
    }
    // At rest the pictures are read from the file; the player's count only
    // while it plays.
    if (m_playerPhase != PhasePlaying)
        return;
    m_currentFrame = image.copy();
    updateVideoDisplay();
    if (m_videoRunKey >= 0) {
        m_lastPlaybackFrame = int(frameIndex);
        if (CDataFolder* run = m_Data.GetDataFolder(m_videoRunKey))
            WindowsManager().Hub().SignalVideoPlaybackSample(run->GetSampleFromVideoFrame(m_lastPlaybackFrame));
    }
    ++m_pPlayerSurface->frameIndex;
    m_positionMs = qMax<qint64>(0, m_pMediaPlayer->position());
    if (!m_seekPending)
        SetSliderPosByFrame(frameIndex);
    m_stepPending = false;
    m_seekPending = false;
    ShowClock(frameIndex);
}

void CVideoAnlysisWindow::updateVideoDisplay()
{
    const QSize size = m_pVideoLabel->size();
    if (m_currentFrame.isNull() || size.isEmpty())
        return;
    QImage picture = m_currentFrame.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (m_axisVisible)
        DrawAxis(&picture);
    if (m_isTracking)
        DrawTracking(&picture);
    DrawTrackingTrail(&picture);
    if (m_objectRect.isValid() && m_mouseAction == 3)
        DrawObjectSelection(&picture);
    if (m_objectSelected && !m_objectTemplate.isNull()) {
        QPainter p(&picture);
        p.drawImage(0, 0, m_objectTemplate);
    }
    m_pVideoLabel->setPixmap(QPixmap::fromImage(picture));
}

// ---------------------------------------------------------------- geometry and overlays

QPoint CVideoAnlysisWindow::PointToVideoView(QPoint p) const
{
    return ::PointToVideoView(p, m_currentFrame.size(), m_pVideoLabel->size());
}

QPoint CVideoAnlysisWindow::VideoViewPointToView(QPoint p) const
{
    return ::VideoViewPointToView(p, m_currentFrame.size(), m_pVideoLabel->size());
}

QPointF CVideoAnlysisWindow::PointToAxisPoint(QPointF p) const
{
    return ::PointToAxisPoint(p, AxisOrigin(), m_axisAngle);
}

QPoint CVideoAnlysisWindow::PictureToWindow(QPoint p) const
{
    return p + m_pVideoLabel->pos();
}

// Window coordinates to video pixels, through the picture's real place.
QPoint CVideoAnlysisWindow::ToVideo(QPoint windowPos) const
{
    return VideoViewPointToView(windowPos - m_pVideoLabel->pos());
}

QRect CVideoAnlysisWindow::VideoArea() const
{
    const QMargins m = contentsMargins();
    return QRect(QPoint(m.left(), m.top()), QPoint(width() - 1 - m.right(), height() - 82));
}

void CVideoAnlysisWindow::DrawAxis(QImage* image)
{
    QPainter p(image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::yellow, 1));
    p.setBrush(QBrush(Qt::yellow, Qt::NoBrush));
    const QPoint origin = AxisOrigin();
    const QPoint v = PointToVideoView(origin);
    const int w = qMax(1, m_currentFrame.width());
    const int h = qMax(1, m_currentFrame.height());
    // The Y axis leans with the X axis: at the top edge it is off by Oy x tan.
    const float t = std::tan(float(m_axisAngle * VideoPi / 180.0));
    p.drawLine(QPoint(int((origin.x() - int(origin.y() * t)) * double(image->width()) / w), 0), v);
    p.drawLine(v, QPoint(image->width(), int(AxisLineY(w, origin, m_axisAngle) * double(image->height()) / h)));
    QFont font(QStringLiteral("Helvetica"), 9, 75);
    p.setFont(font);
    p.drawText(QPoint(v.x(), v.y() + 13), QStringLiteral("(0,0), ") + Double2String(m_axisAngle, 1) + QChar(0x00B0));
}

void CVideoAnlysisWindow::DrawTracking(QImage* image)
{
    QPainter p(image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 220, 0, 255), 2));
    const int ow = m_objectRect.width();
    const int oh = m_objectRect.height();
    const QPoint tl = PointToVideoView(m_matchPosition);
    const QPoint br = PointToVideoView(m_matchPosition + QPoint(ow, oh));
    QPoint c = m_matchPosition;
    if (m_trackMode == 0) {
        if (!m_objectFound)
            return;
        p.drawRect(QRect(tl, QPoint(br.x() - 1, br.y() - 1)));
        c += QPoint(ow / 2, oh / 2);
    }
    const QPoint cv = PointToVideoView(c);
    p.drawLine(cv.x() - 5, cv.y(), cv.x() + 5, cv.y());
    p.drawLine(cv.x(), cv.y() - 5, cv.x(), cv.y() + 5);
    p.setFont(QFont(QStringLiteral("Helvetica"), 9, 75));
    const QString text = QStringLiteral("(") + Double2String(m_trackedPoint.x(), 0) + QStringLiteral(",")
        + Double2String(m_trackedPoint.y(), 0) + QStringLiteral(")");
    p.drawText(m_trackMode == 0 ? QPoint(br.x(), br.y() + 13) : QPoint(cv.x() + 5, cv.y() + 13), text);
}

void CVideoAnlysisWindow::DrawObjectSelection(QImage* image)
{
    // While it is dragged the rectangle is in window coordinates.
    QPainter p(image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::red, 1));
    p.drawRect(m_objectRect.translated(-m_pVideoLabel->pos()));
}

void CVideoAnlysisWindow::DrawTrackingTrail(QImage* image)
{
    if (m_trackingRun.Trail().isEmpty())
        return;
    QPainter p(image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 220, 0, 255), 2));
    for (const QPoint& point : m_trackingRun.Trail()) {
        const QPoint v = PointToVideoView(point);
        p.drawEllipse(QRect(QPoint(v.x() - 1, v.y() - 1), QPoint(v.x(), v.y())));
    }
}

void CVideoAnlysisWindow::AdjustCursor(QPoint pos)
{
    const QPoint p = ToVideo(pos);
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (m_editMode == EditObject)
        shape = Qt::CrossCursor;
    else if (!m_isTracking && AtAxisOrigin(p, AxisOrigin()))
        shape = Qt::SizeAllCursor;
    else if (!m_isTracking && NearAxisLine(p, AxisOrigin(), m_axisAngle))
        shape = Qt::OpenHandCursor;
    setCursor(shape);
    m_pVideoLabel->setCursor(shape);
}

// ---------------------------------------------------------------- mouse

void CVideoAnlysisWindow::mousePressEvent(QMouseEvent* event)
{
    CPradovalWindow::mousePressEvent(event);
    event->accept();
    const QPoint pos = event->pos();
    if (!VideoArea().contains(pos))
        return;
    const QPoint p = ToVideo(pos);
    if (m_editMode == EditObject) {
        m_mouseAction = 3;
        m_pressPos = m_lastMousePos = pos;
        m_objectRect = QRect(pos, pos);
        if (!m_isTracking)
            return;
    } else if (!m_isTracking) {
        if (AtAxisOrigin(p, AxisOrigin()))
            m_mouseAction = 1;
        else if (NearAxisLine(p, AxisOrigin(), m_axisAngle))
            m_mouseAction = 2;
        else
            return;
        m_pressPos = m_lastMousePos = pos;
        notifyHasNewDataToSave();
        return;
    }
    // A click during a manual tracking is the object's place in this frame.
    if (m_trackMode == 1)
        AddManualTrackingPoint(p);
}

void CVideoAnlysisWindow::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->pos();
    AdjustCursor(pos);
    event->accept();
    if (!VideoArea().contains(pos)) {
        CPradovalWindow::mouseMoveEvent(event);
        return;
    }
    switch (m_mouseAction) {
    case 1:
        if (pos != m_lastMousePos) {
            const QPoint origin = ToVideo(pos);
            m_axisOrigin[0] = origin.x();
            m_axisOrigin[1] = origin.y();
            m_lastMousePos = pos;
            updateVideoDisplay();
        }
        break;
    case 2: {
        const QPoint p = ToVideo(pos);
        if (p != m_lastMousePos) {
            m_axisAngle = AxisAngleTowards(p, AxisOrigin(), m_axisAngle);
            m_lastMousePos = p;
            updateVideoDisplay();
        }
        break;
    }
    case 3:
        if (pos != m_lastMousePos) {
            // The moving corner runs ahead of the pointer by its last step.
            const QPoint c = pos + (pos - m_lastMousePos);
            m_objectRect = QRect(QPoint(qMin(m_pressPos.x(), c.x()), qMin(m_pressPos.y(), c.y())),
                QPoint(qMax(m_pressPos.x(), c.x()), qMax(m_pressPos.y(), c.y())));
            m_lastMousePos = pos;
            updateVideoDisplay();
        }
        break;
    default:
        break;
    }
}

void CVideoAnlysisWindow::mouseReleaseEvent(QMouseEvent* event)
{
    CPradovalWindow::mouseReleaseEvent(event);
    event->accept();
    if (m_mouseAction == 3) {
        const QRect inVideo(ToVideo(m_objectRect.topLeft()), ToVideo(m_objectRect.bottomRight()));
        m_objectRect = inVideo;
        const QRect cut = inVideo.intersected(m_currentFrame.rect());
        // A click without a drag selects nothing: a template needs 2 x 2 pixels.
        if (!m_currentFrame.isNull() && cut.width() >= 2 && cut.height() >= 2) {
            m_objectRect = cut;
            m_objectTemplate = m_currentFrame.copy(cut);
            m_objectSelected = true;
        }
        m_mouseAction = 0;
        updateVideoDisplay();
        repaint();
        return;
    }
    m_mouseAction = 0;
}

void CVideoAnlysisWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

// ---------------------------------------------------------------- tracking

void CVideoAnlysisWindow::OnStartTrack()
{
    m_editMode = EditNone;
    if (m_isTracking) {
        StopTrackingWorker();
        StopTracking();
        m_controls->ShowTracking(false);
        return;
    }
    if (!m_pMediaPlayer->isVideoAvailable() || (m_trackMode == 0 && !m_objectSelected))
        return;
    if (m_playerPhase == PhasePlaying)
        OnPlayVideo(); // stops: the tracking reads the frames itself
    m_isTracking = true;
    m_matchPosition = QPoint(-1000, -1000);
    m_objectFound = false;
    m_controls->ShowTracking(true);
    InitTrackingData();
    WindowsManager().Hub().SignalVideoAnalysisStart(m_trackingRun.FolderKey());
    if (m_trackMode == 1) {
        // The first frame waits for the first click.
        ShowFrame(0);
        return;
    }
    m_pTrackingWorker = new CVideoTrackingWorker(m_videoFilePath, m_objectTemplate, this);
    // Results that wait are taken at the next refresh, together with those
    // that arrive meanwhile.
    connect(
        m_pTrackingWorker, &CVideoTrackingWorker::resultsWaiting, m_pTrackingRefresh,
        [this] {
            if (!m_pTrackingRefresh->isActive())
                m_pTrackingRefresh->start();
        },
        Qt::QueuedConnection);
    m_pTrackingWorker->start();
}

void CVideoAnlysisWindow::StopTrackingWorker()
{
    if (!m_pTrackingWorker)
        return;
    CVideoTrackingWorker* worker = m_pTrackingWorker;
    m_pTrackingRefresh->stop();
    worker->Cancel();
    worker->wait();
    // What it found before it stopped is kept.
    ApplyTrackedFrames(worker->TakeResults());
    m_pTrackingWorker = nullptr;
    delete worker;
}

void CVideoAnlysisWindow::TakeTrackedFrames()
{
    if (!m_pTrackingWorker)
        return;
    const CTrackingBatch batch = m_pTrackingWorker->TakeResults();
    ApplyTrackedFrames(batch);
    if (batch.finished && m_isTracking)
        OnStartTrack(); // the end of the video ends the tracking
}

void CVideoAnlysisWindow::ApplyTrackedFrames(const CTrackingBatch& batch)
{
    const QPoint half(m_objectRect.width() / 2, m_objectRect.height() / 2);
    auto take = [&](const CTrackedFrame& frame) {
        m_objectFound = frame.found;
        if (frame.found) {
            m_matchPosition = frame.topLeft;
            m_trackedPoint = PointToAxisPoint(frame.topLeft + half);
        }
    };
    for (const CTrackedFrame& frame : batch.frames) {
        take(frame);
        m_trackingRun.SetNextX(double(frame.index));
        AddTrackingData();
    }
    if (!batch.picture.isNull()) {
        m_currentFrame = batch.picture;
        m_pPlayerSurface->frameIndex = batch.pictureIndex;
        // The marks drawn are those of the frame shown.
        for (const CTrackedFrame& frame : batch.frames)
            if (frame.index == batch.pictureIndex)
                take(frame);
        SetSliderPosByFrame(batch.pictureIndex);
        ShowClock(batch.pictureIndex);
        updateVideoDisplay();
    }
    // One notice for the batch: the views redraw what is new.
    if (!batch.frames.isEmpty())
        emit WindowsManager().Hub().LoggerNewDataArrived();
}

void CVideoAnlysisWindow::InitTrackingData()
{
    m_trackingRun.Begin(m_framesPerSecond);
    // The history shows the new run.
    emit WindowsManager().Hub().runSeriesChanged(m_trackingRun.FolderKey());
}

void CVideoAnlysisWindow::AddTrackingData()
{
    // A frame without the object keeps its place in the series as a missing sample.
    const bool found = m_trackMode == 1 || m_objectFound;
    const QPoint trailPoint = m_trackMode == 0
        ? m_matchPosition + QPoint(m_objectRect.width() / 2, m_objectRect.height() / 2)
        : m_matchPosition;
    m_trackingRun.Add(found, m_trackedPoint, trailPoint);
}

void CVideoAnlysisWindow::AddManualTrackingPoint(QPoint point)
{
    // The sample of the frame shown, whichever frame the user went to.
    const qint64 n = m_pPlayerSurface->frameIndex;
    m_matchPosition = point;
    m_trackedPoint = PointToAxisPoint(point);
    m_trackingRun.SetNextX(double(n));
    AddTrackingData();
    emit WindowsManager().Hub().LoggerNewDataArrived();
    // A click on the last frame ends the tracking; any other shows the next frame.
    if (n + 1 >= m_frameCount || !ShowFrame(n + 1))
        OnStartTrack();
}

// ---------------------------------------------------------------- tools

void CVideoAnlysisWindow::OnMoveAxis()
{
    m_editMode = m_editMode == EditMoveAxis ? EditNone : EditMoveAxis;
}

void CVideoAnlysisWindow::OnSetAxisAngle()
{
    m_editMode = m_editMode == EditAxisAngle ? EditNone : EditAxisAngle;
}

void CVideoAnlysisWindow::OnSetObject()
{
    m_editMode = m_editMode == EditObject ? EditNone : EditObject;
}

void CVideoAnlysisWindow::OnToggleAxis()
{
    m_axisVisible = !m_axisVisible;
    updateVideoDisplay();
}

void CVideoAnlysisWindow::OnTrackModeChanged()
{
    m_trackMode = m_controls->trackMode->isChecked() ? 0 : 1;
    m_controls->ShowTrackMode();
}

void CVideoAnlysisWindow::StopTracking()
{
    m_isTracking = false;
    m_pMediaPlayer->stop();
    WindowsManager().Hub().SignalVideoAnalysisStop();
}

void CVideoAnlysisWindow::StartRunning()
{
    m_loggerRunning = true;
}

void CVideoAnlysisWindow::EndRunning()
{
    m_loggerRunning = false;
}

void CVideoAnlysisWindow::UpdateButtons()
{
    CVideoControlState state;
    state.videoAvailable = m_pMediaPlayer->isVideoAvailable();
    state.playing = m_playerPhase == PhasePlaying;
    state.tracking = m_isTracking;
    state.automatic = m_trackMode == 0;
    state.objectSelected = m_objectSelected;
    state.loggerRunning = m_loggerRunning;
    state.axisVisible = m_axisVisible;
    state.editMode = m_editMode;
    m_controls->Update(state);
}

// ---------------------------------------------------------------- layout

void CVideoAnlysisWindow::paintEvent(QPaintEvent* event)
{
    CPradovalWindow::paintEvent(event);
    const QMargins m = contentsMargins();
    const int l = m.left(), r = m.right(), b = m.bottom();
    QPainter p(this);
    const QColor grey(210, 210, 210);
    p.setPen(grey);
    p.setBrush(grey);
    p.drawRect(QRect(QPoint(l, height() - b - 40), QPoint(width() - 1 - r, height() - b)));
}

void CVideoAnlysisWindow::resizeEvent(QResizeEvent* event)
{
    CPradovalWindow::resizeEvent(event);
    if (isMinimized() || !m_pVideoLabel)
        return;
    LayOut(MultiLanguage::isRTL());
    // Only the layout changed: a resize is not unsaved data.
    updateVideoDisplay();
}

void CVideoAnlysisWindow::LayOut(bool rtl)
{
    const QMargins m = contentsMargins();
    const int l = m.left(), r = m.right();
    const int w = width();
    const int h = height();
    const int t = GetTitleBarHeight();
    const int lw = w - l - r;
    const int lh = h - BottomBarHeight - t;
    const int yb = h - BottomBarHeight;
    m_pVideoLabel->move(l, t);
    m_pVideoLabel->setFixedSize(qMax(0, lw), qMax(0, lh));
    m_controls->LayOut(l, lw, yb, w, r, rtl);
}

void CVideoAnlysisWindow::FitWindowToMovie()
{
    const int w = m_currentFrame.width();
    const int h = m_currentFrame.height();
    if (w <= 0 || h <= 0)
        return;
    const QMargins m = contentsMargins();
    resize(int(double(height() - 80 - m.top() - m.bottom()) * w / h + m.left() + m.right()), height());
    // A video reopened from a workspace keeps the axis the workspace kept.
    if (m_keepAnalysisOnOpen)
        return;
    m_axisOrigin[0] = 30;
    m_axisOrigin[1] = int(0.8 * h);
    m_axisAngle = 0;
}

void CVideoAnlysisWindow::closeEvent(QCloseEvent* event)
{
    if (m_isTracking) {
        event->ignore();
        return;
    }
    WindowsManager().SetLastVideoWindowActive(this);
    CPradovalWindow::closeEvent(event);
}

// ---------------------------------------------------------------- opening from runs

CDataFolder* CVideoAnlysisWindow::RunWithVideo(const QString& dragText) const
{
    const QStringList parts = dragText.split(QLatin1Char(','));
    for (int i = 1; i < parts.size(); ++i) {
        bool isKey = false;
        const int key = parts.at(i).toInt(&isKey);
        if (!isKey)
            continue;
        const CDataBranch* series = m_Data.GetDataBranch(key);
        if (!series)
            continue;
        CDataFolder* run = m_Data.GetDataFolder(series->m_OwnerKey);
        if (run && !run->m_VideoFile.isEmpty() && !run->m_VideoFrames.isEmpty())
            return run;
    }
    return nullptr;
}

void CVideoAnlysisWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(QStringLiteral("text/plain")) && RunWithVideo(event->mimeData()->text()))
        event->acceptProposedAction();
}

void CVideoAnlysisWindow::dropEvent(QDropEvent* event)
{
    CDataFolder* run = RunWithVideo(event->mimeData()->text());
    if (!run)
        return;
    m_videoRunKey = run->m_Key;
    const QString file = run->m_VideoFile;
    if (LoadVideoFile(file))
        m_videoFilePath = file;
    event->acceptProposedAction();
}

void CVideoAnlysisWindow::LoadVideoFileSlot()
{
    m_keepAnalysisOnOpen = true;
    if (LoadVideoFile(m_pendingVideoPath))
        m_videoFilePath = m_pendingVideoPath;
    // Kept until the window is fitted to the video: now, unless the file gave
    // no picture and the player's first one is awaited.
    if (!m_currentFrame.isNull() || m_playerPhase != PhaseFirstFrame)
        m_keepAnalysisOnOpen = false;
}

// ---------------------------------------------------------------- workspace block

QString CVideoAnlysisWindow::AcceptedVideoName(const QString& stored)
{
    static const QString refused = QStringLiteral("/\\#%^`:");
    if (stored.isEmpty() || stored == QLatin1String(".") || stored == QLatin1String("..")
        || stored.startsWith(QLatin1Char('.')))
        return QString();
    for (QChar c : stored)
        if (refused.contains(c) || c.unicode() < 0x20)
            return QString();
    return stored;
}

namespace {

bool SameFile(const QString& a, const QString& b)
{
    const QFileInfo ia(a);
    const QFileInfo ib(b);
    if (!ia.isFile() || !ib.isFile() || ia.size() != ib.size())
        return false;
    auto hash = [](const QString& path) {
        QFile file(path);
        QCryptographicHash h(QCryptographicHash::Sha256);
        if (!file.open(QIODevice::ReadOnly) || !h.addData(&file))
            return QByteArray();
        return h.result();
    };
    const QByteArray ha = hash(a);
    return !ha.isEmpty() && ha == hash(b);
}

} // namespace

QString CVideoAnlysisWindow::CopyTarget(const QString& workspace) const
{
    const QFileInfo info(workspace);
    QString base = info.completeBaseName();
    const QString dotSuffix = QLatin1Char('.') + info.suffix();
    // Only a suffix at the end of the name is dropped.
    if (!info.suffix().isEmpty() && base.endsWith(dotSuffix))
        base.chop(dotSuffix.size());
    if (m_windowNumber > 0)
        base += QLatin1Char('_') + QString::number(m_windowNumber);
    const QString suffix = QFileInfo(m_videoFilePath).suffix();
    const QDir folder = info.absoluteDir();
    for (int n = 1;; ++n) {
        const QString name = (n == 1 ? base : base + QLatin1Char('-') + QString::number(n))
            + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
        const QString target = folder.filePath(name);
        if (!QFileInfo::exists(target) || QFileInfo(target) == QFileInfo(m_videoFilePath)
            || SameFile(target, m_videoFilePath))
            return target;
    }
}

int CVideoAnlysisWindow::saveToFile(QDataStream* stream)
{
    CPradovalWindow::saveToFile(stream);
    QDataStream& out = *stream;
    if (!m_videoFilePath.isEmpty()) {
        const QString workspace = m_Files.WorkspaceBeingWritten();
        QString stored;
        if (!workspace.isEmpty()) {
            const QString target = CopyTarget(workspace);
            const bool there = QFileInfo::exists(target);
            if (there || QFile::copy(m_videoFilePath, target)) {
                stored = QFileInfo(target).fileName();
                if (!there) {
                    if (CDataFolder* run = m_Data.GetDataFolder(m_videoRunKey))
                        run->m_VideoFile = target;
                }
                m_videoFilePath = target;
            } else {
                m_Prompts.Warning(
                    this, tr("Video"), tr("The video could not be copied beside the workspace file: %1").arg(target));
            }
        }
        out << qint16(TagVideoName) << stored;
        auto fits = [](int v) { return v >= SHRT_MIN && v <= SHRT_MAX; };
        if (fits(m_axisOrigin[0]) && fits(m_axisOrigin[1]))
            out << qint16(TagAxisOrigin) << qint16(m_axisOrigin[0]) << qint16(m_axisOrigin[1]);
        else
            out << qint16(TagAxisOriginWide) << qint32(m_axisOrigin[0]) << qint32(m_axisOrigin[1]);
        out << qint16(TagAxisAngle) << m_axisAngle;
        out << qint16(TagTrailStart);
        const QList<QPoint>& trail = m_trackingRun.Trail();
        if (trail.size() <= SHRT_MAX)
            out << qint16(TagTrailCount) << qint16(trail.size());
        else
            out << qint16(TagTrailCountWide) << qint32(trail.size());
        for (const QPoint& point : trail) {
            if (fits(point.x()) && fits(point.y()))
                out << qint16(TagTrailPoint) << qint16(point.x()) << qint16(point.y());
            else
                out << qint16(TagTrailPointWide) << qint32(point.x()) << qint32(point.y());
        }
        out << qint16(TagTrailEnd);
        out << qint16(TagRunKey) << qint32(m_videoRunKey);
    }
    out << qint16(TagAnalysisEnd);
    return LoadOk;
}

int CVideoAnlysisWindow::loadFromFile(QDataStream* stream)
{
    QDataStream& in = *stream;
    auto failed = [&] { return in.status() != QDataStream::Ok; };
    QString stored;
    bool named = false;
    QList<QPoint> trail;
    qint16 tag = 0;
    while (tag != TagAnalysisEnd) {
        if (!ReadRecordTag(stream, &tag))
            return LoadCutShort;
        switch (tag) {
        case TagGeometryStart:
            CPradovalWindow::loadFromFile(stream);
            break;
        case TagVideoName:
            ReadRecordText(stream, &stored);
            named = true;
            break;
        case TagAxisOrigin: {
            qint16 x = 0, y = 0;
            in >> x >> y;
            m_axisOrigin[0] = x;
            m_axisOrigin[1] = y;
            break;
        }
        case TagAxisOriginWide: {
            qint32 x = 0, y = 0;
            in >> x >> y;
            m_axisOrigin[0] = x;
            m_axisOrigin[1] = y;
            break;
        }
        case TagAxisAngle: {
            double angle = 0;
            in >> angle;
            if (std::isfinite(angle))
                m_axisAngle = qBound(MinAxisAngle, angle, MaxAxisAngle);
            break;
        }
        case TagTrailStart:
            trail.clear();
            break;
        case TagTrailCount: {
            qint16 count = 0;
            in >> count; // the points themselves say how many there are
            break;
        }
        case TagTrailCountWide: {
            qint32 count = 0;
            in >> count;
            break;
        }
        case TagTrailPoint: {
            qint16 x = 0, y = 0;
            in >> x >> y;
            trail.append(QPoint(x, y));
            break;
        }
        case TagTrailPointWide: {
            qint32 x = 0, y = 0;
            in >> x >> y;
            trail.append(QPoint(x, y));
            break;
        }
        case TagRunKey: {
            qint32 key = -1;
            in >> key;
            m_videoRunKey = key;
            break;
        }
        default:
            break;
        }
        if (failed())
            return LoadCutShort;
    }
    m_trackingRun.SetTrail(trail);
    const QString name = AcceptedVideoName(stored);
    const QString workspace = m_Files.WorkspaceBeingRead();
    if (named && !name.isEmpty() && !workspace.isEmpty()) {
        m_pendingVideoPath = QFileInfo(workspace).absoluteDir().filePath(name);
        QTimer::singleShot(m_Timings.reopenDelayMs, this, &CVideoAnlysisWindow::LoadVideoFileSlot);
    } else if (named && !stored.isEmpty()) {
        m_Prompts.Warning(this, tr("Video"), tr("The workspace names a video that cannot be opened: %1").arg(stored));
    }
    return LoadOk;
}
