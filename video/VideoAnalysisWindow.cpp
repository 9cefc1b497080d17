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
#include "video/VideoAnalysisFiles.h"
#include "video/VideoAnalysisPlayer.h"
#include "video/VideoGeometry.h"
#include "video/VideoImageLabel.h"
#include "video/VideoSurfacePlayer.h"

#include <QCloseEvent>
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
{
    CVideoTrackingOutlets outlets;
    outlets.showPicture = [this](const QImage& picture, qint64 index) { ShowTrackedPicture(picture, index); };
    outlets.newSamples = [this] { emit WindowsManager().Hub().LoggerNewDataArrived(); };
    outlets.videoEnded = [this] { OnStartTrack(); };
    m_tracking = std::make_unique<CVideoTrackingSession>(parts.data, m_axis, std::move(outlets));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_LayoutUsesWidgetRect);
    setWindowTitle(tr("Video"));
    setAcceptDrops(true);
}

CVideoAnlysisWindow::~CVideoAnlysisWindow()
{
    // The worker is stopped before the window it reports to is half gone.
    m_tracking.reset();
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

    m_windowNumber = videoWindowsCounter++;
    ++currentVideoWindowsCounter;

    m_pPlayerSurface = new CVideoSurface_Player();
    m_pMediaPlayer = new QMediaPlayer(this);
    m_pMediaPlayer->setVideoOutput(m_pPlayerSurface);
    connect(m_pMediaPlayer, &QMediaPlayer::durationChanged, this, &CVideoAnlysisWindow::mediaPlayerDurationChanged);
    connect(m_pMediaPlayer, &QMediaPlayer::stateChanged, this, &CVideoAnlysisWindow::onMediaPlayerStateChanged);
    connect(m_pPlayerSurface, &CVideoSurface_Player::frameArived, this, &CVideoAnlysisWindow::OnPlayerframeArrived);
    CPradovalSignals& hub = WindowsManager().Hub();
    connect(&hub, &CPradovalSignals::LoggerStartedRun, this, &CVideoAnlysisWindow::StartRunning);
    connect(&hub, &CPradovalSignals::LoggerExperimentEnd, this, &CVideoAnlysisWindow::EndRunning);

    m_pButtonsTimer = new QTimer(this);
    connect(m_pButtonsTimer, &QTimer::timeout, this, &CVideoAnlysisWindow::UpdateButtons);
    m_pButtonsTimer->start(ButtonsPeriodMs);
    m_pVideoCheckTimer = new QTimer(this);
    connect(m_pVideoCheckTimer, &QTimer::timeout, this, &CVideoAnlysisWindow::onCheckVideoAvailable);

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
    const QString file = m_Prompts.OpenFileName(this, tr("Open Video File"), VideoOpeningFolder(),
        tr("Video Files") + QStringLiteral(" (*.mpg *.mp4 *.avi *.wmv *.mov)"));
    if (file.isEmpty())
        return;
    if (!VideoPathOpens(file)) {
        m_Prompts.Information(this, QStringLiteral("Video"),
            tr("The name of the file you are trying to open includes illegal characters. Please rename file "
               "and try again."));
        return;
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
    m_timeline.Open(frames, fps, m_pMediaPlayer->duration());
    m_pPlayerSurface->frameIndex = 0;
    m_axis.ClearObject();
    if (!m_keepAnalysisOnOpen)
        m_tracking->Run().SetTrail({});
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
    if (m_videoRunKey >= 0) {
        if (CDataFolder* run = m_Data.GetDataFolder(m_videoRunKey))
            run->InitVideoPlayback();
        hub.SignalVideoPlaybackStart(m_videoRunKey);
    }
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
    if (!m_timeline.Holds(index))
        return false;
    cv::Mat frame;
    if (!m_frameReader.Read(index, &frame))
        return false;
    const QImage picture = VideoMatToImage(frame);
    if (picture.isNull())
        return false;
    m_currentFrame = picture;
    m_pPlayerSurface->frameIndex = index;
    SetSliderPosByFrame(index);
    ShowClock(index);
    updateVideoDisplay();
    return true;
}

void CVideoAnlysisWindow::ShowClock(qint64 frame)
{
    m_controls->timeLabel->setText(m_timeline.ClockText(frame));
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
    const qint64 next = m_timeline.StepForward(m_pPlayerSurface->frameIndex);
    if (next >= 0)
        ShowFrame(next);
}

void CVideoAnlysisWindow::BackFrame()
{
    const qint64 back = m_timeline.StepBack(m_pPlayerSurface->frameIndex);
    if (back >= 0)
        ShowFrame(back);
}

void CVideoAnlysisWindow::OnSliderChanged()
{
    // An automatic tracking moves through the frames by itself.
    if (!m_timeline.Seekable() || m_tracking->WorkerBusy())
        return;
    const int value = m_controls->positionSlider->value();
    const qint64 target = m_timeline.FrameAtSlider(value);
    if (target == m_pPlayerSurface->frameIndex)
        return;
    if (m_playerPhase != PhasePlaying) {
        ShowFrame(target);
        return;
    }
    m_stepPending = true;
    SeekTo(m_timeline.MsAtSlider(value));
    m_pPlayerSurface->frameIndex = target;
    m_seekPending = true;
    if (CDataFolder* run = m_videoRunKey >= 0 ? m_Data.GetDataFolder(m_videoRunKey) : nullptr)
        run->InitVideoPlayback();
}

void CVideoAnlysisWindow::SetSliderPosByFrame(qint64 frame)
{
    m_controls->positionSlider->setValue(m_timeline.SliderValue(frame));
}

void CVideoAnlysisWindow::mediaPlayerDurationChanged(qint64 duration)
{
    m_timeline.SetDuration(duration);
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
    if (CDataFolder* run = m_videoRunKey >= 0 ? m_Data.GetDataFolder(m_videoRunKey) : nullptr)
        WindowsManager().Hub().SignalVideoPlaybackSample(run->GetSampleFromVideoFrame(int(frameIndex)));
    ++m_pPlayerSurface->frameIndex;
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
    const QSize frame = m_currentFrame.size();
    m_axis.DrawAxis(&picture, frame);
    m_tracking->DrawMarks(&picture, frame);
    m_tracking->DrawTrail(&picture, frame);
    m_axis.DrawObject(&picture, m_pVideoLabel->pos());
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
    return ::PointToAxisPoint(p, m_axis.Origin(), m_axis.Angle());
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

void CVideoAnlysisWindow::AdjustCursor(QPoint pos)
{
    const Qt::CursorShape shape = m_axis.CursorAt(ToVideo(pos), m_tracking->Running());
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
    if (m_axis.PressAt(pos, p, m_tracking->Running()) == CVideoAxisEditor::Press::AxisDrag) {
        notifyHasNewDataToSave();
        return;
    }
    if (!m_tracking->Running())
        return;
    // A click during a manual tracking is the object's place in this frame.
    if (m_tracking->Mode() == CVideoTrackingSession::Manual) {
        // The sample of the frame shown, whichever frame the user went to.
        const qint64 n = m_pPlayerSurface->frameIndex;
        m_tracking->AddManualPoint(p, n);
        // A click on the last frame ends the tracking; any other shows the next frame.
        if (n + 1 >= m_timeline.FrameCount() || !ShowFrame(n + 1))
            OnStartTrack();
    }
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
    if (m_axis.MoveTo(pos, ToVideo(pos)))
        updateVideoDisplay();
}

void CVideoAnlysisWindow::mouseReleaseEvent(QMouseEvent* event)
{
    CPradovalWindow::mouseReleaseEvent(event);
    event->accept();
    if (m_axis.Release([this](QPoint windowPos) { return ToVideo(windowPos); }, m_currentFrame)) {
        updateVideoDisplay();
        repaint();
    }
}

void CVideoAnlysisWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

// ---------------------------------------------------------------- tracking

void CVideoAnlysisWindow::OnStartTrack()
{
    m_axis.PutDownTool();
    CPradovalSignals& hub = WindowsManager().Hub();
    if (m_tracking->Running()) {
        m_tracking->Stop();
        m_pMediaPlayer->stop();
        hub.SignalVideoAnalysisStop();
        m_controls->ShowTracking(false);
        return;
    }
    const bool automatic = m_tracking->Mode() == CVideoTrackingSession::Automatic;
    if (!m_pMediaPlayer->isVideoAvailable() || (automatic && !m_axis.ObjectSelected()))
        return;
    if (m_playerPhase == PhasePlaying)
        OnPlayVideo(); // stops: the tracking reads the frames itself
    m_controls->ShowTracking(true);
    m_tracking->Begin(m_timeline.FramesPerSecond());
    // The history shows the new run.
    emit hub.runSeriesChanged(m_tracking->Run().FolderKey());
    hub.SignalVideoAnalysisStart(m_tracking->Run().FolderKey());
    if (!automatic) {
        // The first frame waits for the first click.
        ShowFrame(0);
        return;
    }
    m_tracking->StartWorker(m_videoFilePath, m_axis.ObjectTemplate());
}

void CVideoAnlysisWindow::ShowTrackedPicture(const QImage& picture, qint64 index)
{
    m_currentFrame = picture;
    m_pPlayerSurface->frameIndex = index;
    SetSliderPosByFrame(index);
    ShowClock(index);
    updateVideoDisplay();
}

// ---------------------------------------------------------------- tools

void CVideoAnlysisWindow::OnMoveAxis()
{
    m_axis.ToggleMode(CVideoAxisEditor::EditMoveAxis);
}

void CVideoAnlysisWindow::OnSetAxisAngle()
{
    m_axis.ToggleMode(CVideoAxisEditor::EditAxisAngle);
}

void CVideoAnlysisWindow::OnSetObject()
{
    m_axis.ToggleMode(CVideoAxisEditor::EditObject);
}

void CVideoAnlysisWindow::OnToggleAxis()
{
    m_axis.ToggleVisible();
    updateVideoDisplay();
}

void CVideoAnlysisWindow::OnTrackModeChanged()
{
    m_tracking->SetMode(
        m_controls->trackMode->isChecked() ? CVideoTrackingSession::Automatic : CVideoTrackingSession::Manual);
    m_controls->ShowTrackMode();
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
    state.tracking = m_tracking->Running();
    state.automatic = m_tracking->Mode() == CVideoTrackingSession::Automatic;
    state.objectSelected = m_axis.ObjectSelected();
    state.loggerRunning = m_loggerRunning;
    state.axisVisible = m_axis.Visible();
    state.editMode = m_axis.Mode();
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
    m_axis.PlaceFor(h);
}

void CVideoAnlysisWindow::closeEvent(QCloseEvent* event)
{
    if (m_tracking->Running()) {
        event->ignore();
        return;
    }
    WindowsManager().SetLastVideoWindowActive(this);
    CPradovalWindow::closeEvent(event);
}

// ---------------------------------------------------------------- opening from runs

void CVideoAnlysisWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(QStringLiteral("text/plain")) && RunWithVideo(m_Data, event->mimeData()->text()))
        event->acceptProposedAction();
}

void CVideoAnlysisWindow::dropEvent(QDropEvent* event)
{
    CDataFolder* run = RunWithVideo(m_Data, event->mimeData()->text());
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

int CVideoAnlysisWindow::saveToFile(QDataStream* stream)
{
    CPradovalWindow::saveToFile(stream);
    CVideoAnalysisRecord record;
    record.hasVideo = !m_videoFilePath.isEmpty();
    if (record.hasVideo) {
        const QString workspace = m_Files.WorkspaceBeingWritten();
        if (!workspace.isEmpty()) {
            const QString target = VideoCopyTarget(workspace, m_windowNumber, m_videoFilePath);
            const bool there = QFileInfo::exists(target);
            if (there || QFile::copy(m_videoFilePath, target)) {
                record.videoName = QFileInfo(target).fileName();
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
        record.axisOrigin = m_axis.Origin();
        record.axisAngle = m_axis.Angle();
        record.trail = m_tracking->Run().Trail();
        record.runKey = m_videoRunKey;
    }
    WriteVideoAnalysisRecord(*stream, record);
    return LoadOk;
}

int CVideoAnlysisWindow::loadFromFile(QDataStream* stream)
{
    CVideoAnalysisRecord record;
    record.axisOrigin = m_axis.Origin();
    record.axisAngle = m_axis.Angle();
    record.runKey = m_videoRunKey;
    if (!ReadVideoAnalysisRecord(*stream, &record, [&] { CPradovalWindow::loadFromFile(stream); })) {
        // What was read before the stream ended stays, as it always has.
        m_axis.SetAxis(record.axisOrigin, record.axisAngle);
        m_videoRunKey = record.runKey;
        return LoadCutShort;
    }
    m_axis.SetAxis(record.axisOrigin, record.axisAngle);
    m_videoRunKey = record.runKey;
    m_tracking->Run().SetTrail(record.trail);
    const QString stored = record.videoName;
    const QString name = AcceptedVideoName(stored);
    const QString workspace = m_Files.WorkspaceBeingRead();
    if (record.hasVideo && !name.isEmpty() && !workspace.isEmpty()) {
        m_pendingVideoPath = QFileInfo(workspace).absoluteDir().filePath(name);
        QTimer::singleShot(m_Timings.reopenDelayMs, this, &CVideoAnlysisWindow::LoadVideoFileSlot);
    } else if (record.hasVideo && !stored.isEmpty()) {
        m_Prompts.Warning(this, tr("Video"), tr("The workspace names a video that cannot be opened: %1").arg(stored));
    }
    return LoadOk;
}
