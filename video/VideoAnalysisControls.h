#pragma once

#include <QString>

class MultiAction;
class QLabel;
class QSlider;
class QToolBar;
class QWidget;

// What the video-analysis window's controls show, read from the window each
// time they are brought up to date.
struct CVideoControlState {
    bool videoAvailable = false;
    bool playing = false;
    bool tracking = false;
    bool automatic = true; // tracking mode: automatic (a template) or manual (clicks)
    bool objectSelected = false;
    bool loggerRunning = false;
    bool axisVisible = true;
    int editMode = 0; // the window's EditMode
};

// The controls under a video-analysis window's picture: the playback bar
// (open, play, previous frame) with the position slider and the clock, the
// next-frame button, the tracking bar (show axes, tracking mode, set object)
// and the track button. They are children of the window, which connects the
// entries to its slots and places them.
class CVideoAnalysisControls
{
public:
    static constexpr int SliderRange = 200; // slider steps over the whole video
    static constexpr int RtlSliderLeft = 55; // right to left: just right of the next-frame button (10 + 36)

    // Builds every control as a child of window, in the window's layout order.
    explicit CVideoAnalysisControls(QWidget& window);

    // Checks and enables the entries for state.
    void Update(const CVideoControlState& state);
    // Places the controls under a picture of the given left edge and width, the
    // bars' row at y; mirrored for a right-to-left language. windowWidth and
    // rightMargin place the right-hand buttons.
    void LayOut(int left, int width, int y, int windowWidth, int rightMargin, bool rightToLeft);
    // The track button's pictures: start, or pause while a tracking runs.
    void ShowTracking(bool tracking);
    // The tracking mode entry shows the mode chosen (checked: automatic).
    void ShowTrackMode();

    // The entries, in the order the bars show them.
    enum class Entry {
        Open,
        Play,
        PrevFrame,
        NextFrame,
        ShowAxes,
        MoveAxis,
        SetAxisAngle,
        TrackMode,
        SetObject,
        Track
    };
    enum class Bar { Playback, Tracking, NextFrame, StartTrack };
    // The window connects to these and tests press them; they stay the controls'.
    MultiAction* Action(Entry entry) const;
    QToolBar* ToolBar(Bar bar) const;
    QSlider* PositionSlider() const { return m_pPositionSlider; }
    QLabel* TimeLabel() const { return m_pTimeLabel; }

    // The clock under the slider.
    void ShowClock(const QString& text);
    int SliderValue() const;
    void ShowSliderValue(int value);

private:
    QToolBar* m_pPlaybackToolBar = nullptr;
    QToolBar* m_pTrackingToolBar = nullptr;
    QToolBar* m_pNextFrameToolBar = nullptr;
    QToolBar* m_pStartTrackToolBar = nullptr;
    QSlider* m_pPositionSlider = nullptr;
    QLabel* m_pTrackObjectLabel = nullptr;
    QLabel* m_pTimeLabel = nullptr;
    MultiAction* m_pOpenAction = nullptr;
    MultiAction* m_pPlayAction = nullptr;
    MultiAction* m_pPrevFrameAction = nullptr;
    MultiAction* m_pNextFrameAction = nullptr;
    MultiAction* m_pMoveAxisAction = nullptr;
    MultiAction* m_pSetAxisAngleAction = nullptr;
    MultiAction* m_pTrackModeAction = nullptr;
    MultiAction* m_pSetObjectAction = nullptr;
    MultiAction* m_pTrackButton = nullptr;
    MultiAction* m_pShowAxesAction = nullptr;
};
