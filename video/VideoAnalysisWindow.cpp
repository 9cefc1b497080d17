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
int CVideoAnlysisWindow::trackingRunCounter = 0;

namespace {

const QString Pictures = QStringLiteral(":/images/Video/");

QString VideoPicture(const char* name)
{
    return Pictures + QLatin1String(name);
}

const char* const ToolBarStyle = "border-style: none; border:none; margin: 0px;  spacing: 0px";

} // namespace

CVideoAnlysisWindow::CVideoAnlysisWindow(const CVideoAnalysisWindowParts& parts, Qt::WindowFlags flags)
    : CPradovalWindow(parts.manager, flags)
    , m_Data(parts.data)
    , m_Prompts(parts.prompts)
    , m_Files(parts.files)
    , m_Timings(parts.timings)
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
    m_trackingFolderKey = m_xPositionKey = m_yPositionKey = -1;
    m_loggerRunning = false;
    m_videoRunKey = -1;
    UpdateButtons();
}

MultiAction* CVideoAnlysisWindow::MakeAction(const QString& text, const QString& normal, const QString& pressed,
    const QString& hover, const QString& disabled, bool checkable)
{
    auto* action = new MultiAction(QIcon(normal), text, this);
    action->setToolTip(text);
    action->setNormalIcon(QIcon(normal));
    action->setPressedIcon(QIcon(pressed));
    action->setHoverIcon(QIcon(hover));
    action->setDisabledIcon(QIcon(disabled));
    action->setCheckable(checkable);
    action->RefreshNormal();
    return action;
}

void CVideoAnlysisWindow::PutOnToolBar(QToolBar* bar, MultiAction* action)
{
    bar->addAction(action);
    if (QWidget* button = bar->widgetForAction(action)) {
        action->setAssociatedWidget(button);
        button->installEventFilter(action);
    }
}

void CVideoAnlysisWindow::InitToolBar()
{
    auto makeBar = [this](const char* style, QSize size, QPoint at, QSize icons, bool fill) {
        auto* bar = new QToolBar(this);
        bar->setMovable(false);
        bar->setStyleSheet(QLatin1String(style));
        bar->resize(size);
        bar->move(at);
        bar->setIconSize(icons);
        bar->setAutoFillBackground(fill);
        return bar;
    };
    m_pPlaybackToolBar = makeBar("border-style: none; border:none; margin: 0px; spacing: 5px", QSize(200, 30),
        QPoint(10, 0), QSize(23, 34), false);
    m_pTrackingToolBar = makeBar(ToolBarStyle, QSize(200, 30), QPoint(0, 40), QSize(38, 38), true);
    m_pNextFrameToolBar = makeBar(ToolBarStyle, QSize(100, 36), QPoint(0, 0), QSize(22, 36), true);
    m_pStartTrackToolBar = makeBar(ToolBarStyle, QSize(100, 36), QPoint(0, 0), QSize(30, 36), true);

    auto set = [&](const char* word, const char* normal, const char* pressed, const char* hover, const char* disabled,
                   const QString& text, bool checkable) {
        const QString w = QLatin1String(word);
        return MakeAction(text, Pictures + w + QLatin1String(normal), Pictures + w + QLatin1String(pressed),
            Pictures + w + QLatin1String(hover), Pictures + w + QLatin1String(disabled), checkable);
    };
    m_pOpenAction = set("Open", "_normal.png", "_press.png", "_Rollover.png", "_disable.png", tr("Open"), false);
    m_pPlayAction = set("Play", "_normal.png", "_press.png", "_Rollover.png", "_disable.png", tr("Play"), true);
    m_pMoveAxisAction
        = set("Axis-source", "_normal.png", "_press.png", "_Rollover.png", "_disable.png", tr("Move Axis"), true);
    m_pShowAxesAction
        = set("Axis-source", "_normal.png", "_press.png", "_Rollover.png", "_disable.png", tr("Show Axes"), true);
    m_pSetAxisAngleAction
        = set("Axis-angle", "_normal.png", "_press.png", "_Rollover.png", "_disable.png", tr("Set Axis Angle"), true);
    m_pSetObjectAction
        = set("Targeting", "_Normal.png", "_Press.png", "_Rollover.png", "_Disable.png", tr("Set Object"), true);
    m_pTrackButton
        = MakeAction(tr("Start Tracking"), VideoPicture("Tracking_Normal.png"), VideoPicture("Tracking_Normal.png"),
            VideoPicture("Tracking_Normal.png"), VideoPicture("Tracking_Disable.png"), true);
    m_pTrackModeAction = MakeAction(tr("Tracking Mode Auto/Manual"), VideoPicture("Auto_Normal.png"),
        VideoPicture("Auto_Normal.png"), VideoPicture("Auto_Normal.png"), VideoPicture("Auto_Normal.png"), true);
    m_pPrevFrameAction
        = set("BackVideo", "_Normal.png", "_Press.png", "_Rollover.png", "_Disable.png", tr("Previous Frame"), false);
    m_pNextFrameAction
        = set("NextVideo", "_Normal.png", "_Press.png", "_Rollover.png", "_Disable.png", tr("Next Frame"), false);
    connect(m_pOpenAction, &QAction::triggered, this, &CVideoAnlysisWindow::OnOpenVideo);
    connect(m_pPlayAction, &QAction::triggered, this, &CVideoAnlysisWindow::OnPlayVideo);
    connect(m_pMoveAxisAction, &QAction::triggered, this, &CVideoAnlysisWindow::OnMoveAxis);
    connect(m_pShowAxesAction, &QAction::triggered, this, &CVideoAnlysisWindow::OnToggleAxis);
    connect(m_pSetAxisAngleAction, &QAction::triggered, this, &CVideoAnlysisWindow::OnSetAxisAngle);
    connect(m_pSetObjectAction, &QAction::triggered, this, &CVideoAnlysisWindow::OnSetObject);
    connect(m_pTrackModeAction, &QAction::triggered, this, &CVideoAnlysisWindow::OnTrackModeChanged);
    connect(m_pPrevFrameAction, &QAction::triggered, this, &CVideoAnlysisWindow::OnPrevFrame);
    connect(m_pNextFrameAction, &QAction::triggered, this, &CVideoAnlysisWindow::OnNextFrame);
    connect(m_pTrackButton, &QAction::triggered, this, &CVideoAnlysisWindow::OnStartTrack);

    PutOnToolBar(m_pPlaybackToolBar, m_pOpenAction);
    PutOnToolBar(m_pPlaybackToolBar, m_pPlayAction);
    PutOnToolBar(m_pPlaybackToolBar, m_pPrevFrameAction);
    m_pTrackObjectLabel = new QLabel(tr("Track Object:"), this);
    m_pTrackObjectLabel->setStyleSheet(QStringLiteral("color: rgb(64,64,64)"));
    m_pTrackingToolBar->addWidget(m_pTrackObjectLabel);
    PutOnToolBar(m_pTrackingToolBar, m_pShowAxesAction);
    PutOnToolBar(m_pTrackingToolBar, m_pTrackModeAction);
    m_pTrackModeAction->setChecked(true);
    PutOnToolBar(m_pTrackingToolBar, m_pSetObjectAction);
    PutOnToolBar(m_pNextFrameToolBar, m_pNextFrameAction);
    PutOnToolBar(m_pStartTrackToolBar, m_pTrackButton);

    m_pPositionSlider = new QSlider(Qt::Horizontal, this);
    m_pPositionSlider->setRange(0, SliderRange);
    connect(m_pPositionSlider, &QSlider::sliderReleased, this, &CVideoAnlysisWindow::OnSliderChanged);
    m_pPositionSlider->setStyleSheet(QStringLiteral(
        "QSlider::handle:horizontal {image: url(%1Slider-dot_normal.png); margin: -5px 0;}"
        "QSlider::groove:horizontal {border: none; background: #999999; height: 2px; border-radius: 2px;}"
        "QSlider::handle:horizontal:disabled {image: url(%1Slider-dot_disable.png); margin: -5px 0;}"
        "QSlider::groove:horizontal:disabled {border: none; background: #aaa; height: 2px; border-radius: 2px;}")
                                         .arg(Pictures));
    m_pTimeLabel = new QLabel(QStringLiteral("00:00:00"), this);
    // As high as the font's line, so the digits keep their feet.
    m_pTimeLabel->resize(100, qMax(15, m_pTimeLabel->fontMetrics().height()));
    m_pTimeLabel->setAlignment(Qt::AlignHCenter);
    m_pTimeLabel->setStyleSheet(QStringLiteral("color: rgb(64,64,64)"));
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
        m_trackPoints.clear();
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
    m_pTimeLabel->setText(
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
    const double f = double(m_pPositionSlider->value()) / SliderRange;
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
        m_pPositionSlider->setValue(0);
        return;
    }
    m_pPositionSlider->setValue(int(double(frame) / (m_frameCount - 1) * SliderRange));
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
    if (m_trackPoints.isEmpty())
        return;
    QPainter p(image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 220, 0, 255), 2));
    for (const QPoint& point : m_trackPoints) {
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

void CVideoAnlysisWindow::SetTrackButtonIcons(const QString& normal, const QString& disabled)
{
    m_pTrackButton->setNormalIcon(QIcon(normal));
    m_pTrackButton->setPressedIcon(QIcon(normal));
    m_pTrackButton->setHoverIcon(QIcon(normal));
    m_pTrackButton->setDisabledIcon(QIcon(disabled));
    m_pTrackButton->RefreshNormal();
}

void CVideoAnlysisWindow::OnStartTrack()
{
    m_editMode = EditNone;
    if (m_isTracking) {
        StopTrackingWorker();
        StopTracking();
        SetTrackButtonIcons(VideoPicture("Tracking_Normal.png"), VideoPicture("Tracking_Disable.png"));
        return;
    }
    if (!m_pMediaPlayer->isVideoAvailable() || (m_trackMode == 0 && !m_objectSelected))
        return;
    if (m_playerPhase == PhasePlaying)
        OnPlayVideo(); // stops: the tracking reads the frames itself
    m_isTracking = true;
    m_matchPosition = QPoint(-1000, -1000);
    m_objectFound = false;
    SetTrackButtonIcons(VideoPicture("TrackPause_Normal.png"), VideoPicture("TrackPause_Normal.png"));
    InitTrackingData();
    WindowsManager().Hub().SignalVideoAnalysisStart(m_trackingFolderKey);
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
        m_nextSampleX = double(frame.index);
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
    CDataFolder* run = m_Data.CreateDataFolder();
    m_trackingFolderKey = run->m_Key;
    // Runs made earlier, also those read from a workspace, keep their numbers.
    int made = 0;
    for (int i = 0; i < m_Data.GetNumDataFolders(); ++i) {
        const CDataFolder* other = m_Data.GetDataFolderByIndex(i);
        made += other && other->m_IsVideoAnalysis ? 1 : 0;
    }
    trackingRunCounter = qMax(trackingRunCounter, made) + 1;
    run->m_Name = tr("Video Analysis ") + Double2String(trackingRunCounter, 0);
    // A sample per frame: the series' time is the video's.
    const double interval = m_framesPerSecond > 0 ? 1.0 / m_framesPerSecond : 1.0;
    m_xPositionKey = m_Data.CreateDataBranch(SpecialSensorVideoTrack, interval, 0, 0, m_trackingFolderKey);
    m_yPositionKey = m_Data.CreateDataBranch(SpecialSensorVideoTrack, interval, 0, 0, m_trackingFolderKey);
    run->AddBranchKey(m_xPositionKey);
    run->AddBranchKey(m_yPositionKey);
    if (CDataBranch* x = m_Data.GetDataBranch(m_xPositionKey))
        x->m_Name = tr("X Position");
    if (CDataBranch* y = m_Data.GetDataBranch(m_yPositionKey))
        y->m_Name = tr("Y Position");
    run->m_IsVideoAnalysis = true;
    m_trackPoints.clear();
    m_nextSampleX = 0;
    // The history shows the new run.
    emit WindowsManager().Hub().runSeriesChanged(m_trackingFolderKey);
}

void CVideoAnlysisWindow::AddTrackingData()
{
    // A frame without the object keeps its place in the series as a missing sample.
    const bool found = m_trackMode == 1 || m_objectFound;
    CDataBranch* x = m_Data.GetDataBranch(m_xPositionKey);
    CDataBranch* y = m_Data.GetDataBranch(m_yPositionKey);
    if (x)
        x->AddSample(m_nextSampleX, found ? m_trackedPoint.x() : NoSampleValue);
    if (y)
        y->AddSample(m_nextSampleX, found ? m_trackedPoint.y() : NoSampleValue);
    m_nextSampleX += 1;
    if (found) {
        m_trackPoints.append(m_trackMode == 0
                ? m_matchPosition + QPoint(m_objectRect.width() / 2, m_objectRect.height() / 2)
                : m_matchPosition);
    }
}

void CVideoAnlysisWindow::AddManualTrackingPoint(QPoint point)
{
    // The sample of the frame shown, whichever frame the user went to.
    const qint64 n = m_pPlayerSurface->frameIndex;
    m_matchPosition = point;
    m_trackedPoint = PointToAxisPoint(point);
    m_nextSampleX = double(n);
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
    const QIcon icon(VideoPicture(m_pTrackModeAction->isChecked() ? "Auto_Normal.png" : "Manual_Normal.png"));
    m_trackMode = m_pTrackModeAction->isChecked() ? 0 : 1;
    m_pTrackModeAction->setNormalIcon(icon);
    m_pTrackModeAction->setPressedIcon(icon);
    m_pTrackModeAction->setHoverIcon(icon);
    m_pTrackModeAction->setDisabledIcon(icon);
    m_pTrackModeAction->RefreshNormal();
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
    m_pMoveAxisAction->setChecked(false);
    m_pSetAxisAngleAction->setChecked(false);
    m_pSetObjectAction->setChecked(false);
    m_pShowAxesAction->setChecked(m_axisVisible);
    if (m_editMode == EditMoveAxis)
        m_pMoveAxisAction->setChecked(true);
    else if (m_editMode == EditAxisAngle)
        m_pSetAxisAngleAction->setChecked(true);
    else if (m_editMode == EditObject)
        m_pSetObjectAction->setChecked(true);

    const bool playing = m_playerPhase == PhasePlaying;
    if (m_pMediaPlayer->isVideoAvailable()) {
        m_pTrackButton->setEnabled((m_objectSelected || m_trackMode == 1) && !m_loggerRunning);
        m_pTrackButton->setChecked(m_isTracking);
        m_pPlayAction->setChecked(playing);
        for (MultiAction* action : {m_pMoveAxisAction, m_pSetAxisAngleAction, m_pOpenAction, m_pPlayAction,
                 m_pTrackModeAction, m_pNextFrameAction, m_pPrevFrameAction})
            action->setEnabled(!m_isTracking);
        m_pSetObjectAction->setEnabled(!m_isTracking && m_trackMode == 0);
        m_pPositionSlider->setEnabled(true);
    } else {
        for (MultiAction* action : {m_pPlayAction, m_pTrackButton, m_pMoveAxisAction, m_pSetAxisAngleAction,
                 m_pSetObjectAction, m_pNextFrameAction, m_pPrevFrameAction})
            action->setEnabled(false);
        m_pPositionSlider->setEnabled(false);
    }
    m_pTrackModeAction->setChecked(m_trackMode == 0);
    if (playing) {
        for (MultiAction* action : {m_pTrackButton, m_pMoveAxisAction, m_pSetAxisAngleAction, m_pSetObjectAction,
                 m_pOpenAction, m_pTrackModeAction})
            action->setEnabled(false);
    }
    m_pOpenAction->setEnabled(true);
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
    if (!rtl) {
        m_pPlaybackToolBar->setGeometry(l + 10, yb, lw, 36);
        m_pPositionSlider->setFixedSize(qMax(0, lw - 145), 12);
        m_pPositionSlider->move(l + 105, yb + 11);
        m_pNextFrameToolBar->setGeometry(w - r - 31, yb, 100, 36);
        m_pStartTrackToolBar->setGeometry(w - r - 36, yb + 40, 100, 36);
        m_pTrackingToolBar->setGeometry(l + 13, yb + 40, lw, 36);
        m_pTimeLabel->move(l + 105 + m_pPositionSlider->width() / 2 - m_pTimeLabel->width() / 2, yb + 19);
    } else {
        m_pPlaybackToolBar->setGeometry(l + 10, yb, lw - 20, 36);
        m_pPositionSlider->setFixedSize(qMax(0, lw - 160), 12);
        m_pPositionSlider->move(0, yb + 11);
        m_pNextFrameToolBar->setGeometry(10, yb, 36, 36);
        m_pStartTrackToolBar->setGeometry(15, yb + 40, 36, 36);
        m_pTrackingToolBar->setGeometry(l, yb + 40, lw - 15, 36);
        m_pTimeLabel->move(m_pPositionSlider->width() / 2 - m_pTimeLabel->width() / 2, yb + 19);
    }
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
        if (m_trackPoints.size() <= SHRT_MAX)
            out << qint16(TagTrailCount) << qint16(m_trackPoints.size());
        else
            out << qint16(TagTrailCountWide) << qint32(m_trackPoints.size());
        for (const QPoint& point : m_trackPoints) {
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
    m_trackPoints = trail;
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
