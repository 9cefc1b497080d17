#pragma once

#include "video/VideoAnalysisControls.h"
#include "video/VideoAxisEditor.h"
#include "video/VideoFrameReader.h"
#include "video/VideoTimeline.h"
#include "video/VideoTrackingSession.h"
#include "windowbase/PradovalWindow.h"
#include "windowbase/WorkspaceBlock.h"

#include <QImage>
#include <QMediaPlayer>
#include <QPoint>
#include <QPointF>
#include <QRect>

#include <memory>

class CDataFolder;
class CDataManager;
class CPromptService;
class CVideoImageLabel;
class CVideoSurface_Player;
class QTimer;

// The delays of a video-analysis window, in milliseconds; tests shorten or
// lengthen them instead of waiting them out.
struct CVideoAnalysisTimings {
    int openCheckMs = 5000; // after opening through the dialog, the player must have the video
    int loadCheckMs = 3000; // after opening by path
    int reopenDelayMs = 1000; // a workspace's video reopens this long after its block was read
};

// What a video-analysis window is built with. Each part outlives the window.
struct CVideoAnalysisWindowParts {
    IWindowsManager& manager; // parent area and signal hub
    CDataManager& data; // the runs a tracking makes and a video is linked to
    CPromptService& prompts; // messages
    const IWorkspaceFiles& files; // where the block's copy of the video goes and is found
    CVideoAnalysisTimings timings = {};
};

// The video-analysis window: the user opens a recorded video, plays it, steps
// through it frame by frame or moves to a place with the slider, places an axis
// on the picture and follows an object through the frames. Its tool bars are
// enabled by the state of the video and of the tracking, checked every 300 ms.
//
// The media player plays the video in real time. Every picture shown at rest
// (the first after opening, a frame step, a slider move, the frames of a
// tracking) is decoded from the file by its index instead, so frame n is
// always the n-th picture of the video, whatever the player's clock does.
class CVideoAnlysisWindow : public CPradovalWindow, public IWorkspaceBlock
{
    Q_OBJECT

public:
    // m_playerPhase's values.
    enum PlayerPhase { PhasePlaying = 0, PhaseStopped = 1, PhaseFirstFrame = 3 };
    static constexpr int SliderRange = CVideoAnalysisControls::SliderRange;
    static constexpr int ButtonsPeriodMs = 300;
    static constexpr int BottomBarHeight = 81;

    explicit CVideoAnlysisWindow(const CVideoAnalysisWindowParts& parts, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CVideoAnlysisWindow() override;

    void initWindow() override;
    WorkspaceBlockTag WorkspaceTag() const override { return VideoAnalysisBlockTag; }
    // The geometry record, then (with a video) the video's copy beside the
    // workspace file, the axis, the trail and the linked run; 0.
    int saveToFile(QDataStream* stream) override;
    // LoadOk at the end tag, LoadCutShort when the stream ends first. The video
    // is reopened a second later, only when its name is a plain file name in
    // the workspace's folder.
    int loadFromFile(QDataStream* stream) override;

    // Opens a video by path: its first frame is shown and the window fitted
    // to it. False (with a message when it is missing) when it cannot be read.
    bool LoadVideoFile(const QString& videoFile);

    bool IsPlaying() const { return m_playerPhase == PhasePlaying; }
    // Shows frame index of the video at rest, with the slider and the clock
    // at its place; false (nothing changed) when the video has no such frame.
    bool ShowFrame(qint64 index);
    void AdvanceFrame();
    void BackFrame();
    void SetSliderPosByFrame(qint64 frame);
    void FitWindowToMovie();
    void updateVideoDisplay();

    // The picture's maps (see VideoGeometry.h) for the frame shown.
    QPoint PointToVideoView(QPoint p) const;
    QPoint VideoViewPointToView(QPoint p) const;
    QPointF PointToAxisPoint(QPointF p) const;
    void AdjustCursor(QPoint pos);

    // What the tests and the other parts of the window read.
    QMediaPlayer* Player() const { return m_pMediaPlayer; }
    CVideoSurface_Player* Surface() const { return m_pPlayerSurface; }
    CVideoImageLabel* VideoLabel() const { return m_pVideoLabel; }
    // The controls under the picture.
    const CVideoAnalysisControls& Controls() const { return *m_controls; }
    int PlayerPhaseValue() const { return m_playerPhase; }
    int EditModeValue() const { return m_axis.Mode(); }
    // Tracking. Automatic: the template cut from the object rectangle is
    // looked for in every frame of the video, in order, on a worker thread;
    // manual: each click is the object's place in the frame shown. Each
    // tracking makes a run "Video Analysis N" with the series "X Position" and
    // "Y Position" in axis coordinates (video pixels): one sample per tracked
    // frame, X its frame index, at the video's frame time (1 / frame rate), so
    // their time is the video's. A frame without the object is a missing sample.
    int TrackMode() const { return m_tracking->Mode(); }
    bool AxisVisible() const { return m_axis.Visible(); }
    bool IsTracking() const { return m_tracking->Running(); }
    qint64 FrameCount() const { return m_timeline.FrameCount(); }
    double FramesPerSecond() const { return m_timeline.FramesPerSecond(); }
    qint64 DurationMs() const { return m_timeline.DurationMs(); }
    QString VideoFilePath() const { return m_videoFilePath; }
    QPoint AxisOrigin() const { return m_axis.Origin(); }
    double AxisAngle() const { return m_axis.Angle(); }
    const QImage& CurrentFrame() const { return m_currentFrame; }
    int WindowNumber() const { return m_windowNumber; }
    void SetVideoRunKey(int key) { m_videoRunKey = key; }
    // The run the last tracking filled, and its trail.
    const CVideoTrackingRun& TrackingRun() const { return m_tracking->Run(); }
    QRect ObjectRect() const { return m_axis.ObjectRect(); }
    bool ObjectSelected() const { return m_axis.ObjectSelected(); }
    const QImage& ObjectTemplate() const { return m_axis.ObjectTemplate(); }
    // Where the picture's pixel p (picture coordinates) is in window coordinates.
    QPoint PictureToWindow(QPoint p) const;
    void SetAxis(QPoint origin, double angle) { m_axis.SetAxis(origin, angle); }

public slots:
    void OnOpenVideo();
    void OnPlayVideo();
    void OnMoveAxis();
    void OnSetAxisAngle();
    void OnSetObject();
    void OnSliderChanged();
    void OnTrackModeChanged();
    void OnPrevFrame();
    void OnNextFrame();
    void OnPlayerframeArrived(QImage image, qint64 frameIndex);
    void UpdateButtons();
    void OnToggleAxis();
    void mediaPlayerDurationChanged(qint64 duration);
    void onMediaPlayerStateChanged(QMediaPlayer::State state);
    void onCheckVideoAvailable();
    void StartRunning();
    void EndRunning();
    void OnStopPlayback();
    void OnStartTrack();
    void LoadVideoFileSlot();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Builds the controls and connects their entries.
    void InitToolBar();
    void OpenMedia(const QString& file, qint64 frames, double fps);
    void LayOut(bool rightToLeft);
    void SeekTo(qint64 ms);
    // The rectangle of the window that shows the video and takes clicks.
    QRect VideoArea() const;
    QPoint ToVideo(QPoint windowPos) const;
    void ShowClock(qint64 frame);
    // Shows a frame a tracking has reached, at rest.
    void ShowTrackedPicture(const QImage& picture, qint64 index);

    CDataManager& m_Data;
    CPromptService& m_Prompts;
    const IWorkspaceFiles& m_Files;
    const CVideoAnalysisTimings m_Timings;
    CVideoAxisEditor m_axis;
    std::unique_ptr<CVideoTrackingSession> m_tracking; // reads m_axis
    CVideoFrameReader m_frameReader; // the pictures shown at rest
    bool m_firstFrameStopQueued = false;
    int m_windowNumber = 0;
    QString m_pendingVideoPath;
    bool m_keepAnalysisOnOpen = false; // the video reopens for a block just read
    bool m_stepPending = false;
    bool m_seekPending = false;
    CVideoImageLabel* m_pVideoLabel = nullptr;
    QMediaPlayer* m_pMediaPlayer = nullptr;
    CVideoSurface_Player* m_pPlayerSurface = nullptr;
    int m_playerPhase = PhaseStopped;
    std::unique_ptr<CVideoAnalysisControls> m_controls; // made by initWindow
    QString m_videoFilePath;
    CVideoTimeline m_timeline {SliderRange};
    QTimer* m_pButtonsTimer = nullptr;
    QTimer* m_pVideoCheckTimer = nullptr;
    QImage m_currentFrame;
    bool m_loggerRunning = false;
    int m_videoRunKey = -1;

    static int videoWindowsCounter;
    static int currentVideoWindowsCounter;
};
