#pragma once

#include "video/VideoAnalysisControls.h"
#include "video/VideoAnalysisPicture.h"
#include "video/VideoAnalysisPlayback.h"
#include "video/VideoAnalysisSource.h"
#include "video/VideoAxisEditor.h"
#include "video/VideoTrackingSession.h"
#include "windowbase/PradovalWindow.h"
#include "windowbase/WindowViews.h"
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
class CVideoAnlysisWindow : public CPradovalWindow,
                            public IWorkspaceBlock,
                            public IVideoAnalysisView,
                            private IVideoTrackingOutlets
{
    Q_OBJECT

public:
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

    // The Open button's question and opening: false when no video was opened.
    bool OpenVideo() override;

    bool IsPlaying() const { return m_playback && m_playback->Playing(); }
    // Shows frame index of the video at rest, with the slider and the clock
    // at its place; false (nothing changed) when the video has no such frame.
    bool ShowFrame(qint64 index);
    void AdvanceFrame();
    void BackFrame();
    void SetSliderPosByFrame(qint64 frame);
    void FitWindowToMovie();
    // Ends the tracking under way: the player stops and the views are told.
    void StopTracking();
    // A click of a manual tracking: point, in video pixels, is the object's
    // place in the frame shown. The next frame is shown; a click on the last
    // ends the tracking.
    void AddManualTrackingPoint(QPoint point);
    void updateVideoDisplay();
    // The map of VideoGeometry.h from video pixels to the axis placed.
    QPointF PointToAxisPoint(QPointF p) const;
    void AdjustCursor(QPoint pos);

    // The parts of the window, for the tests. The picture, the player and the
    // controls exist once initWindow has run.
    const CVideoAnalysisControls& Controls() const { return *m_controls; }
    const CVideoAnalysisPicture& Picture() const { return *m_picture; }
    const CVideoAnalysisPlayback& Playback() const { return *m_playback; }
    CVideoAxisEditor& Axis() { return m_axis; }
    const CVideoAxisEditor& Axis() const { return m_axis; }
    // Tracking. Automatic: the template cut from the object rectangle is
    // looked for in every frame of the video, in order, on a worker thread;
    // manual: each click is the object's place in the frame shown. Each
    // tracking makes a run "Video Analysis N" with the series "X Position" and
    // "Y Position" in axis coordinates (video pixels): one sample per tracked
    // frame, X its frame index, at the video's frame time (1 / frame rate), so
    // their time is the video's. A frame without the object is a missing sample.
    const CVideoTrackingSession& Tracking() const { return *m_tracking; }
    // The video shown and the run it is linked to.
    CVideoAnalysisSource& Source() { return m_source; }
    const CVideoAnalysisSource& Source() const { return m_source; }

    // --- The design's names: forwards only, the picture's maps for the frame shown
    QPoint PointToVideoView(QPoint p) const;
    QPoint VideoViewPointToView(QPoint p) const;

public slots:
    void OnOpenVideo();
    void OnPlayVideo();
    // The edit tools: each chosen again is put down.
    void OnMoveAxis();
    void OnSetAxisAngle();
    void OnSetObject();
    void OnStartTrack();
    void OnSliderChanged();
    void OnTrackModeChanged();
    void OnPrevFrame();
    void OnNextFrame();
    void OnPlayerframeArrived(QImage image, qint64 frameIndex);
    void UpdateButtons();
    // Opens a video by path: its first frame is shown and the window fitted
    // to it. False (with a message when it is missing) when it cannot be read.
    bool LoadVideoFile(const QString& videoFile);
    void LoadVideoFileSlot();
    void OnToggleAxis();
    void mediaPlayerDurationChanged(qint64 duration);
    void onMediaPlayerStateChanged(QMediaPlayer::State state);
    void onCheckVideoAvailable();
    void StartRunning();
    void EndRunning();
    void OnStopPlayback();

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
    // The rectangle of the window that shows the video and takes clicks.
    QRect VideoArea() const;
    // --- What the tracking tells the window
    // Shows picture as frame index, at rest, with the slider and the clock there.
    void ShowPicture(const QImage& picture, qint64 index) override;
    void NewTrackedSamples() override;
    // The automatic tracking reached the video's end: it stops as the track
    // button stops it.
    void TrackedVideoEnded() override { OnStartTrack(); }

    void ShowClock(qint64 frame);

    CDataManager& m_Data;
    CPromptService& m_Prompts;
    const IWorkspaceFiles& m_Files;
    const CVideoAnalysisTimings m_Timings;
    CVideoAxisEditor m_axis;
    std::unique_ptr<CVideoTrackingSession> m_tracking; // reads m_axis
    CVideoAnalysisSource m_source; // also numbers the window
    // Made by initWindow.
    std::unique_ptr<CVideoAnalysisPicture> m_picture;
    std::unique_ptr<CVideoAnalysisPlayback> m_playback;
    std::unique_ptr<CVideoAnalysisControls> m_controls;
    QTimer* m_pButtonsTimer = nullptr;
    QTimer* m_pVideoCheckTimer = nullptr;
    bool m_loggerRunning = false;

    static int videoWindowsCounter;
    static int currentVideoWindowsCounter;
};
