/*
 * Opens a video and shows it, plays it, lets the user place an axis on it and track an object
 * through it, and stores the result in a workspace. A picture at rest takes one path: ShowFrame
 * decodes a frame by index and ShowPicture sets the picture, index, slider and clock before the
 * redraw. Pictures of a playing video come instead through OnPlayerframeArrived, which goes by the
 * playback's phase. The axis editor, the tracking session and the source hold the state these
 * paths share, and UpdateButtons polls it for the controls. initWindow must follow the constructor
 * before anything else, because it makes the picture, the controls and the playback.
 */
#include "video/VideoAnalysisWindow.h"

#include "core/DataManager.h"
#include "core/GlobalConstants.h"
#include "core/LeftToRightText.h"
#include "core/PradovalSignals.h"
#include "core/RecordStream.h"
#include "core/Utilities.h"
#include "video/VideoAnalysisFiles.h"
#include "video/VideoAnalysisPlayer.h"
#include "video/VideoGeometry.h"
#include "video/VideoImageLabel.h"
#include "video/VideoSurfacePlayer.h"
#include "windowbase/MultiAction.h"
#include "windowbase/MultiLanguage.h"
#include "windowbase/PromptService.h"
#include "windowbase/WindowsManagerInterface.h"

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

namespace {
constexpr int ButtonsPeriodMs = 300;
// Height kept free below the picture for the slider and buttons. VideoArea's 82 depends on it: its
// rectangle names its last row, one above the bar's first.
constexpr int BottomBarHeight = 81;
} // namespace

// Counts up for the life of the program and is not lowered when a window closes, so a number is
// not given out twice.
int CVideoAnlysisWindow::videoWindowsCounter = 0;
// Windows open now: raised in initWindow, lowered in the destructor.
int CVideoAnlysisWindow::currentVideoWindowsCounter = 0;

CVideoAnlysisWindow::CVideoAnlysisWindow(const CVideoAnalysisWindowParts& parts, Qt::WindowFlags flags)
    : CPradovalWindow(parts.manager, flags)
    , m_Data(parts.data)
    , m_Prompts(parts.prompts)
    , m_Files(parts.files)
    , m_Timings(parts.timings)
{
    // The outlets interface is a private base, so the conversion is allowed only inside this
    // class. make_unique could not do it, hence the reference made here first.
    IVideoTrackingOutlets& outlets = *this;
    m_tracking = std::make_unique<CVideoTrackingSession>(parts.data, m_axis, outlets);
    // An accepted close deletes the window, so a pointer to it must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_LayoutUsesWidgetRect);
    setWindowTitle(tr("Video"));
    setAcceptDrops(true);
}

CVideoAnlysisWindow::~CVideoAnlysisWindow()
{
    // The worker is stopped before the window it reports to is half gone.
    m_tracking.reset();
    // Null when initWindow never ran; such a window was not counted either, so the count is
    // lowered only for one that raised it.
    if (m_playback) {
        // Destroying a player can still change its state. Cut off first, it cannot call slots of a
        // window whose parts are going away.
        m_playback->Player()->disconnect(this);
        m_playback.reset();
        --currentVideoWindowsCounter;
    }
}

void CVideoAnlysisWindow::initWindow()
{
    CPradovalWindow::initWindow();
    // The picture does not exist yet, so a resize event from here returns early in resizeEvent.
    resize(600, 500);
    setMinimumSize(500, 300);

    // From here a resize event goes on to LayOut, which needs the controls too. Nothing may resize
    // the window until InitToolBar has made them.
    m_picture = std::make_unique<CVideoAnalysisPicture>(*this);

    InitToolBar();

    // The number is taken before the increment: the first window gets 0, the next 1.
    m_source.SetWindowNumber(videoWindowsCounter++);
    ++currentVideoWindowsCounter;

    m_playback = std::make_unique<CVideoAnalysisPlayback>(this, CVideoAnalysisControls::SliderRange);
    connect(
        m_playback->Player(), &QMediaPlayer::durationChanged, this, &CVideoAnlysisWindow::mediaPlayerDurationChanged);
    connect(m_playback->Player(), &QMediaPlayer::stateChanged, this, &CVideoAnlysisWindow::onMediaPlayerStateChanged);
    // Queued, so a frame is handled from the event loop and not within the surface's call. A frame
    // may therefore arrive after playback has stopped, which is why the slot checks the phase and
    // the playing state itself.
    connect(m_playback->Surface(), &CVideoSurface_Player::frameArived, this,
        &CVideoAnlysisWindow::OnPlayerframeArrived, Qt::QueuedConnection);
    CPradovalSignals& hub = WindowsManager().Hub();
    connect(&hub, &CPradovalSignals::LoggerStartedRun, this, &CVideoAnlysisWindow::StartRunning);
    connect(&hub, &CPradovalSignals::LoggerExperimentEnd, this, &CVideoAnlysisWindow::EndRunning);

    m_pButtonsTimer = new QTimer(this);
    connect(m_pButtonsTimer, &QTimer::timeout, this, &CVideoAnlysisWindow::UpdateButtons);
    m_pButtonsTimer->start(ButtonsPeriodMs);
    // Only created here. Each opening starts it, and its slot stops it after one check.
    m_pVideoCheckTimer = new QTimer(this);
    connect(m_pVideoCheckTimer, &QTimer::timeout, this, &CVideoAnlysisWindow::onCheckVideoAvailable);

    m_loggerRunning = false;
    m_source.SetRunKey(-1);
    // Sets the buttons at once instead of leaving them unset until the first timer tick. It reads
    // the playback and the controls, so it has to come after both are made.
    UpdateButtons();
}

void CVideoAnlysisWindow::InitToolBar()
{
    m_controls = std::make_unique<CVideoAnalysisControls>(*this);
    using Entry = CVideoAnalysisControls::Entry;
    // Pairs each tool bar entry with its slot; a new entry needs a row here to do anything when
    // triggered.
    const struct {
        Entry entry;
        void (CVideoAnlysisWindow::*slot)();
    } entries[] = {
        {Entry::Open, &CVideoAnlysisWindow::OnOpenVideo},
        {Entry::Play, &CVideoAnlysisWindow::OnPlayVideo},
        {Entry::MoveAxis, &CVideoAnlysisWindow::OnMoveAxis},
        {Entry::ShowAxes, &CVideoAnlysisWindow::OnToggleAxis},
        {Entry::SetAxisAngle, &CVideoAnlysisWindow::OnSetAxisAngle},
        {Entry::SetObject, &CVideoAnlysisWindow::OnSetObject},
        {Entry::TrackMode, &CVideoAnlysisWindow::OnTrackModeChanged},
        {Entry::PrevFrame, &CVideoAnlysisWindow::OnPrevFrame},
        {Entry::NextFrame, &CVideoAnlysisWindow::OnNextFrame},
        {Entry::Track, &CVideoAnlysisWindow::OnStartTrack},
    };
    for (const auto& e : entries)
        connect(m_controls->Action(e.entry), &QAction::triggered, this, e.slot);
    // Connected to the release, not to value changes: the slider is also moved by the window
    // itself to follow the frames, and those moves must not seek.
    connect(m_controls->PositionSlider(), &QSlider::sliderReleased, this, &CVideoAnlysisWindow::OnSliderChanged);
}

// ---------------------------------------------------------------- opening

void CVideoAnlysisWindow::OnOpenVideo()
{
    OpenVideo();
}

// Returns false when the dialog is cancelled, the name is refused or the file's information cannot
// be read; the last two are also reported to the user.
bool CVideoAnlysisWindow::OpenVideo()
{
    const QString file = m_Prompts.OpenFileName(this, tr("Open Video File"), VideoOpeningFolder(),
        tr("Video Files") + QStringLiteral(" (*.mpg *.mp4 *.avi *.wmv *.mov)"));
    if (file.isEmpty())
        return false;
    // Checked before anything is changed, so a refused name leaves the present video as it was.
    if (!VideoPathOpens(file)) {
        m_Prompts.Information(this, QStringLiteral("Video"),
            tr("The name of the file you are trying to open includes illegal characters. Please rename file "
               "and try again."));
        return false;
    }
    m_source.SetPath(file);
    // Starting values for GetVideoInfo to replace. When it fails the method returns, so they are
    // not used as the video's length and rate.
    qint64 frames = 100;
    double fps = 30;
    CVideoAnalysisPlayer reader;
    if (!reader.GetVideoInfo(file, &frames, &fps)) {
        m_Prompts.Message(this, QMessageBox::Critical, tr("Video"), tr("Loading video file failed..."));
        return false;
    }
    OpenMedia(file, frames, fps);
    // Starting a running timer begins its interval again, so opening a second video within the
    // delay gives that one its full time.
    m_pVideoCheckTimer->start(m_Timings.openCheckMs);
    notifyHasNewDataToSave();
    return true;
}

// Leaves the source's path alone: a caller sets it after true is returned. A missing file brings a
// message, an unreadable one only false.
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
    m_playback->Open(file, frames, fps);
    // The selected object was marked on the picture of the previous video and means nothing in
    // this one.
    m_axis.ClearObject();
    if (!m_source.KeepsAnalysis())
        m_tracking->Run().SetTrail({});
    // The first picture is frame 0 of the file. The player plays silently
    // only until it has shown that it can (its first frame), and its
    // pictures are not shown meanwhile: it may run on for a while after it
    // was told to stop.
    m_picture->Open(file);
    // When frame 0 cannot be read the fitting is not lost: OnPlayerframeArrived does it with the
    // player's first picture.
    if (ShowFrame(0))
        FitWindowToMovie();
    m_playback->PlayFirstFrame();
}

void CVideoAnlysisWindow::onCheckVideoAvailable()
{
    m_pVideoCheckTimer->stop();
    const QMediaPlayer& player = *m_playback->Player();
    // Both are needed: a player can report a video while its duration is still 0, and that counts
    // as failed here.
    if (player.isVideoAvailable() && player.duration() != 0)
        return;
    const int error = int(player.error());
    const QString code = QStringLiteral("(") + QString::number(error) + QStringLiteral(")");
    // The codec advice is given for a resource error or a duration of 0. Another error with a
    // known duration gets the short text: error 2 with a duration of 5000 ms reads "Loading video
    // file failed (2)".
    const QString text = error != QMediaPlayer::ResourceError && player.duration() != 0
        ? tr("Loading video file failed ") + code
        : tr("Loading video file failed. Please install proper codecs for this video file.") + code;
    m_Prompts.Message(this, QMessageBox::Critical, tr("Video Analysis"), text);
}

// ---------------------------------------------------------------- playback

void CVideoAnlysisWindow::OnPlayVideo()
{
    CPradovalSignals& hub = WindowsManager().Hub();
    // The one button both plays and stops. OnStartTrack relies on this to stop a playing video by
    // calling this slot.
    if (m_playback->Playing()) {
        m_playback->Stop();
        hub.SignalVideoPlaybackStop();
        return;
    }
    if (!m_playback->Playable())
        return;
    // The run is prepared and the start signalled before the player starts, so the sample signals
    // sent for arriving frames come after the start signal.
    if (m_source.RunKey() >= 0) {
        if (CDataFolder* run = m_source.Run(m_Data))
            run->InitVideoPlayback();
        hub.SignalVideoPlaybackStart(m_source.RunKey());
    }
    m_playback->Start();
}

// Ends the silent run that fetched the first picture. By then the window has been fitted, so the
// axis and trail of a workspace need no more protection and the next video starts afresh.
void CVideoAnlysisWindow::OnStopPlayback()
{
    m_playback->StopAndRestoreSound();
    m_source.SetKeepsAnalysis(false);
}

bool CVideoAnlysisWindow::ShowFrame(qint64 index)
{
    // Both tests come before any change, so on false the picture, index, slider and clock still
    // agree with each other.
    if (!m_playback->Timeline().Holds(index))
        return false;
    const QImage picture = m_picture->Read(index);
    if (picture.isNull())
        return false;
    ShowPicture(picture, index);
    return true;
}

void CVideoAnlysisWindow::ShowPicture(const QImage& picture, qint64 index)
{
    m_picture->SetFrame(picture);
    m_playback->SetFrameIndex(index);
    SetSliderPosByFrame(index);
    ShowClock(index);
    updateVideoDisplay();
}

void CVideoAnlysisWindow::ShowClock(qint64 frame)
{
    m_controls->ShowClock(m_playback->Timeline().ClockText(frame));
}

void CVideoAnlysisWindow::AdvanceFrame()
{
    // A negative result means there is no further frame, and the picture stays. BackFrame treats
    // the first frame in the same way.
    const qint64 next = m_playback->Timeline().StepForward(m_playback->FrameIndex());
    if (next >= 0)
        ShowFrame(next);
}

void CVideoAnlysisWindow::OnNextFrame()
{
    AdvanceFrame();
}

void CVideoAnlysisWindow::OnPrevFrame()
{
    BackFrame();
}

void CVideoAnlysisWindow::BackFrame()
{
    const qint64 back = m_playback->Timeline().StepBack(m_playback->FrameIndex());
    if (back >= 0)
        ShowFrame(back);
}

void CVideoAnlysisWindow::OnSliderChanged()
{
    // An automatic tracking moves through the frames by itself.
    const CVideoTimeline& timeline = m_playback->Timeline();
    if (!timeline.Seekable() || m_tracking->WorkerBusy())
        return;
    const int value = m_controls->SliderValue();
    const qint64 target = timeline.FrameAtSlider(value);
    // A small move of the slider can fall on the frame already shown, which then need not be
    // decoded again.
    if (target == m_playback->FrameIndex())
        return;
    if (!m_playback->Playing()) {
        ShowFrame(target);
        return;
    }
    // While playing, the player itself has to jump; a picture read from the file would be replaced
    // by its next frame. The linked run is then prepared again, as at the start of play.
    m_playback->SeekToSlider(value, target);
    if (CDataFolder* run = m_source.Run(m_Data))
        run->InitVideoPlayback();
}

void CVideoAnlysisWindow::SetSliderPosByFrame(qint64 frame)
{
    m_controls->ShowSliderValue(m_playback->Timeline().SliderValue(frame));
}

void CVideoAnlysisWindow::mediaPlayerDurationChanged(qint64 duration)
{
    m_playback->SetDuration(duration);
}

void CVideoAnlysisWindow::onMediaPlayerStateChanged(QMediaPlayer::State state)
{
    // The order of the tests matters: during a seek FollowState is not even asked, so state
    // changes the seek causes are not taken for the end of playback and no stop is signalled.
    if (!m_playback->SeekPending() && m_playback->FollowState(state))
        WindowsManager().Hub().SignalVideoPlaybackStop();
}

void CVideoAnlysisWindow::OnPlayerframeArrived(QImage image, qint64 frameIndex)
{
    if (m_playback->Phase() == CVideoAnalysisPlayback::PhaseFirstFrame) {
        // Frame 0 is shown already, read from the file; only a file that
        // could not be read so shows the player's first picture.
        if (m_picture->Frame().isNull()) {
            // A deep copy, so the picture kept does not share its pixels with the image the
            // player's surface delivered.
            m_picture->SetFrame(image.copy());
            m_playback->SetFrameIndex(0);
            FitWindowToMovie();
        }
        // The player is not stopped from inside its own frame delivery: that
        // breaks the back end's stream. A Play meanwhile keeps playing.
        if (m_playback->TakeFirstFrameStop()) {
            // The delay of 0 runs the stop from the event loop after this slot has returned. The
            // phase is tested again there because the user may have pressed Play in between. With
            // this as context, the call is dropped if the window is destroyed first.
            QTimer::singleShot(0, this, [this] {
                if (m_playback->Phase() == CVideoAnalysisPlayback::PhaseFirstFrame)
                    OnStopPlayback();
            });
        }
        return;
    }
    // At rest the pictures are read from the file; the player's count only
    // while it plays.
    if (!m_playback->Playing())
        return;
    m_picture->SetFrame(image.copy());
    updateVideoDisplay();
    // The linked run turns the frame number into a sample, so the views can follow the video.
    // Without a run the video simply plays.
    if (CDataFolder* run = m_source.Run(m_Data))
        WindowsManager().Hub().SignalVideoPlaybackSample(run->GetSampleFromVideoFrame(int(frameIndex)));
    // The slider moves only on the frames TakePlayedFrame picks, while the clock follows each
    // frame shown here.
    if (m_playback->TakePlayedFrame())
        SetSliderPosByFrame(frameIndex);
    ShowClock(frameIndex);
}

void CVideoAnlysisWindow::updateVideoDisplay()
{
    m_picture->Draw(m_axis, *m_tracking);
}

// ---------------------------------------------------------------- geometry and overlays

QRect CVideoAnlysisWindow::VideoArea() const
{
    const QMargins m = contentsMargins();
    // QRect built from two points includes both corners. In a window of 600 by 500 without margins
    // it spans columns 0 to 599 and rows 0 to 418; the bar begins at row 419, which is 500 - 81.
    return QRect(QPoint(m.left(), m.top()), QPoint(width() - 1 - m.right(), height() - 82));
}

void CVideoAnlysisWindow::AdjustCursor(QPoint pos)
{
    const Qt::CursorShape shape = m_axis.CursorAt(m_picture->ToVideo(pos), m_tracking->Running());
    // Set on the window and on the label, since a child widget with a cursor of its own does not
    // take its parent's.
    setCursor(shape);
    m_picture->Label()->setCursor(shape);
}

QPoint CVideoAnlysisWindow::PointToVideoView(QPoint p) const
{
    return m_picture->PointToVideoView(p);
}

QPoint CVideoAnlysisWindow::VideoViewPointToView(QPoint p) const
{
    return m_picture->VideoViewPointToView(p);
}

QPointF CVideoAnlysisWindow::PointToAxisPoint(QPointF p) const
{
    // The leading :: picks the free function; the member of the same name hides it here.
    return ::PointToAxisPoint(p, m_axis.Origin(), m_axis.Angle());
}

// ---------------------------------------------------------------- mouse

void CVideoAnlysisWindow::mousePressEvent(QMouseEvent* event)
{
    CPradovalWindow::mousePressEvent(event);
    event->accept();
    const QPoint pos = event->pos();
    if (!VideoArea().contains(pos))
        return;
    const QPoint p = m_picture->ToVideo(pos);
    // The axis gets the press first, in window and in video coordinates. A press that starts an
    // axis drag ends here, so it is not also taken as a tracking point.
    if (m_axis.PressAt(pos, p, m_tracking->Running()) == CVideoAxisEditor::Press::AxisDrag) {
        notifyHasNewDataToSave();
        return;
    }
    // A click during a manual tracking is the object's place in this frame.
    if (m_tracking->Running() && m_tracking->Mode() == CVideoTrackingSession::Manual)
        AddManualTrackingPoint(p);
}

void CVideoAnlysisWindow::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->pos();
    AdjustCursor(pos);
    event->accept();
    // Outside the picture the base class handles the move. A drag of the axis is thus not
    // continued there.
    if (!VideoArea().contains(pos)) {
        CPradovalWindow::mouseMoveEvent(event);
        return;
    }
    if (m_axis.MoveTo(pos, m_picture->ToVideo(pos)))
        updateVideoDisplay();
}

void CVideoAnlysisWindow::mouseReleaseEvent(QMouseEvent* event)
{
    CPradovalWindow::mouseReleaseEvent(event);
    event->accept();
    // Release is handed the map itself, not one mapped point, so it can convert the window
    // positions it needs. It answers whether anything has to be redrawn.
    if (m_axis.Release([this](QPoint windowPos) { return m_picture->ToVideo(windowPos); }, m_picture->Frame())) {
        updateVideoDisplay();
        repaint();
    }
}

// Swallowed here, so the base class does not act on a double click.
void CVideoAnlysisWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

// ---------------------------------------------------------------- tracking

void CVideoAnlysisWindow::AddManualTrackingPoint(QPoint point)
{
    // The sample of the frame shown, whichever frame the user went to.
    const qint64 n = m_playback->FrameIndex();
    // The point is stored under n before ShowFrame changes the current index. In a video of 100
    // frames a click on frame 98 shows frame 99; a click on 99 finds 100 >= 100 and ends the
    // tracking. A next frame that cannot be read ends it too.
    m_tracking->AddManualPoint(point, n);
    // A click on the last frame ends the tracking; any other shows the next frame.
    if (n + 1 >= m_playback->Timeline().FrameCount() || !ShowFrame(n + 1))
        OnStartTrack();
}

// Does not touch the track button. OnStartTrack resets it after calling this, so a stop that
// should show in the controls goes through there.
void CVideoAnlysisWindow::StopTracking()
{
    m_tracking->Stop();
    m_playback->Player()->stop();
    WindowsManager().Hub().SignalVideoAnalysisStop();
}

void CVideoAnlysisWindow::NewTrackedSamples()
{
    emit WindowsManager().Hub().LoggerNewDataArrived();
}

// A toggle, used by the track button, by the click on the last frame and by the automatic tracking
// at the video's end. Whoever calls it to stop must know that a tracking is running, or it starts
// one.
void CVideoAnlysisWindow::OnStartTrack()
{
    m_axis.PutDownTool();
    CPradovalSignals& hub = WindowsManager().Hub();
    if (m_tracking->Running()) {
        StopTracking();
        m_controls->ShowTracking(false);
        return;
    }
    const bool automatic = m_tracking->Mode() == CVideoTrackingSession::Automatic;
    // Automatic tracking looks for the selected object, so it cannot begin without one; manual
    // tracking needs only a video.
    if (!m_playback->Playable() || (automatic && !m_axis.ObjectSelected()))
        return;
    if (m_playback->Playing())
        OnPlayVideo(); // stops: the tracking reads the frames itself
    m_controls->ShowTracking(true);
    // Has to come before the signals below: they carry the key of the run this tracking fills.
    m_tracking->Begin(m_playback->Timeline().FramesPerSecond());
    // The history shows the new run.
    emit hub.runSeriesChanged(m_tracking->Run().FolderKey());
    hub.SignalVideoAnalysisStart(m_tracking->Run().FolderKey());
    if (!automatic) {
        // The first frame waits for the first click.
        ShowFrame(0);
        return;
    }
    // Started last, so the views know the run before the worker can deliver samples for it.
    m_tracking->StartWorker(m_source.Path(), m_axis.ObjectTemplate());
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
    // The mode entry is checked for automatic tracking.
    const bool automatic = m_controls->Action(CVideoAnalysisControls::Entry::TrackMode)->isChecked();
    // The mode is set before the controls show it. OnStartTrack reads it from the session, not
    // from the button.
    m_tracking->SetMode(automatic ? CVideoTrackingSession::Automatic : CVideoTrackingSession::Manual);
    m_controls->ShowTrackMode();
}

// Only notes that the logger runs. The controls learn of it at the next UpdateButtons, at most
// about 300 ms later; EndRunning works the same way.
void CVideoAnlysisWindow::StartRunning()
{
    m_loggerRunning = true;
}

void CVideoAnlysisWindow::EndRunning()
{
    m_loggerRunning = false;
}

// Collects the whole state anew on each tick, so code that changes the video, the axis or the
// tracking need not tell the controls. New state that affects a button has to be added here.
void CVideoAnlysisWindow::UpdateButtons()
{
    CVideoControlState state;
    state.videoAvailable = m_playback->Playable();
    state.playing = m_playback->Playing();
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
    // Paints the lower part of the bottom bar. At a height of 500 without a bottom margin it
    // begins at row 460 and reaches just past the last row, where the window clips it.
    p.drawRect(QRect(QPoint(l, height() - b - 40), QPoint(width() - 1 - r, height() - b)));
}

void CVideoAnlysisWindow::resizeEvent(QResizeEvent* event)
{
    CPradovalWindow::resizeEvent(event);
    // The first resize happens before the picture exists, and a minimized window has no useful
    // size to lay out.
    if (isMinimized() || !m_picture)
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
    // With a height of 500, a title bar of 30 and no margins, the label is 500 - 81 - 30 = 389
    // high and the controls start at row 419.
    const int lh = h - BottomBarHeight - t;
    const int yb = h - BottomBarHeight;
    m_picture->Label()->move(l, t);
    // In a very small window the differences can fall below 0, which is not a valid widget size.
    m_picture->Label()->setFixedSize(qMax(0, lw), qMax(0, lh));
    m_controls->LayOut(l, lw, yb, w, r, rtl);
}

void CVideoAnlysisWindow::FitWindowToMovie()
{
    const int w = m_picture->Frame().width();
    const int h = m_picture->Frame().height();
    // No picture yet: this also keeps the division by h below from dividing by zero.
    if (w <= 0 || h <= 0)
        return;
    const QMargins m = contentsMargins();
    // Keeps the height and fits the width to the movie's shape. At a height of 500 without
    // margins, a movie of 640 by 480 gives 420 * 640 / 480 = 560. A tall one of 480 by 640 gives
    // 315, which the minimum width raises to 500. The double avoids integer rounding before the
    // division.
    resize(int(double(height() - 80 - m.top() - m.bottom()) * w / h + m.left() + m.right()), height());
    // A wide movie widens the window past where the area placed it.
    WindowsManager().KeepInside(*this);
    // A video reopened from a workspace keeps the axis the workspace kept.
    if (!m_source.KeepsAnalysis())
        m_axis.PlaceFor(h);
    // A window that keeps its size is not drawn by the resize: the axis shown
    // must be the one placed, which a tracking uses.
    updateVideoDisplay();
}

void CVideoAnlysisWindow::closeEvent(QCloseEvent* event)
{
    // A window cannot be closed during a tracking; the user has to stop it first.
    if (m_tracking->Running()) {
        event->ignore();
        return;
    }
    // Told before the base class handles the close, while the window still exists: closing deletes
    // it.
    WindowsManager().SetLastVideoWindowActive(this);
    CPradovalWindow::closeEvent(event);
}

// ---------------------------------------------------------------- opening from runs

void CVideoAnlysisWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Only text that names a run with a video is accepted, so the pointer shows during the drag
    // whether a drop will do anything.
    if (event->mimeData()->hasFormat(QStringLiteral("text/plain")) && RunWithVideo(m_Data, event->mimeData()->text()))
        event->acceptProposedAction();
}

void CVideoAnlysisWindow::dropEvent(QDropEvent* event)
{
    // Looked up again, since the drop carries only text and not the run found when the drag
    // entered.
    CDataFolder* run = RunWithVideo(m_Data, event->mimeData()->text());
    if (!run)
        return;
    m_source.SetRunKey(run->Key());
    const QString file = run->VideoFile();
    if (LoadVideoFile(file))
        m_source.SetPath(file);
    event->acceptProposedAction();
}

void CVideoAnlysisWindow::LoadVideoFileSlot()
{
    // Set before loading, because OpenMedia would otherwise clear the trail just read and
    // FitWindowToMovie would place the axis anew.
    m_source.SetKeepsAnalysis(true);
    const QString file = m_source.ReopenPath();
    if (LoadVideoFile(file))
        m_source.SetPath(file);
    // Kept until the window is fitted to the video: now, unless the file gave
    // no picture and the player's first one is awaited.
    if (!m_picture->Frame().isNull() || m_playback->Phase() != CVideoAnalysisPlayback::PhaseFirstFrame)
        m_source.SetKeepsAnalysis(false);
}

// ---------------------------------------------------------------- workspace block

int CVideoAnlysisWindow::saveToFile(QDataStream* stream)
{
    // The base class writes its geometry first; loadFromFile hands the reader a function that
    // reads it back.
    CPradovalWindow::saveToFile(stream);
    CVideoAnalysisRecord record;
    record.hasVideo = !m_source.Path().isEmpty();
    if (record.hasVideo) {
        // Without a workspace file being written there is nowhere to put a copy. The name then
        // stays empty, but the axis, trail and run are still recorded.
        const QString workspace = m_Files.WorkspaceBeingWritten();
        if (!workspace.isEmpty()) {
            QString target;
            record.videoName = m_source.CopyBeside(workspace, m_Data, &target);
            // A refused copy does not stop the save: the user is warned, and the block is written
            // with an empty video name.
            if (record.videoName.isEmpty()) {
                m_Prompts.Warning(this, tr("Video"),
                    tr("The video could not be copied beside the workspace file: %1").arg(PathText(target)));
            }
        }
        record.axisOrigin = m_axis.Origin();
        record.axisAngle = m_axis.Angle();
        record.trail = m_tracking->Run().Trail();
        record.runKey = m_source.RunKey();
    }
    WriteVideoAnalysisRecord(*stream, record);
    return LoadOk;
}

int CVideoAnlysisWindow::loadFromFile(QDataStream* stream)
{
    // Filled with the present axis and run first, so a stream that ends early leaves the values it
    // did not reach as they are.
    CVideoAnalysisRecord record;
    record.axisOrigin = m_axis.Origin();
    record.axisAngle = m_axis.Angle();
    record.runKey = m_source.RunKey();
    if (!ReadVideoAnalysisRecord(
            *stream, &record, [&] { return CPradovalWindow::loadFromFile(stream) == CPradovalWindow::LoadOk; })) {
        // What was read before the stream ended stays, as it always has.
        m_axis.SetAxis(record.axisOrigin, record.axisAngle);
        m_source.SetRunKey(record.runKey);
        return LoadCutShort;
    }
    m_axis.SetAxis(record.axisOrigin, record.axisAngle);
    m_source.SetRunKey(record.runKey);
    // Set only after a complete read; a block cut short leaves the present trail alone.
    m_tracking->Run().SetTrail(record.trail);
    const QString stored = record.videoName;
    // Empty when the stored name is not acceptable. The stored text is kept for the warning below.
    const QString name = AcceptedVideoName(stored);
    const QString workspace = m_Files.WorkspaceBeingRead();
    if (record.hasVideo && !name.isEmpty() && !workspace.isEmpty()) {
        // The name is joined to the folder the workspace is read from now, so a workspace moved
        // together with its video still finds it. QDir returns an absolute name unchanged, so only
        // the accepted name may be used here.
        m_source.Reopen(QFileInfo(workspace).absoluteDir().filePath(name));
        // The timer fires from the event loop, after this read has returned, and not at all if the
        // window is destroyed first.
        QTimer::singleShot(m_Timings.reopenDelayMs, this, &CVideoAnlysisWindow::LoadVideoFileSlot);
    } else if (record.hasVideo && !stored.isEmpty()) {
        // Reached when a name was stored but refused, or when no workspace file is known. A block
        // whose name is empty, as after a failed copy, loads without a warning.
        m_Prompts.Warning(
            this, tr("Video"), tr("The workspace names a video that cannot be opened: %1").arg(PathText(stored)));
    }
    return LoadOk;
}
