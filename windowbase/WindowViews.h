#pragma once

// What the window manager asks of the windows of other subsystems, each a
// CPradovalWindow that also implements its kind's view here. The manager finds
// a window's view by its class (dynamic_cast), so a window is one object and the
// manager holds nothing but guarded pointers to windows.

#include <QList>
#include <QString>

// A graph window (graph subsystem): the analysis commands' plot and cursors,
// the upload command's series, and the Fourier transform's result.
class IGraphView
{
public:
    // -1 when no plot is selected (the outputs are left as they were); else the
    // selected plot's series key, with the sample positions of the first and
    // second cursor on it (-1 for a cursor that is not placed) and a third value.
    virtual int GetCursorsInfo(int& first, int& second, int& third) = 0;
    // The series keys of its plots, in display order.
    virtual QList<int> GetPlotKeys() const = 0;
    // The series of its X axis; -1 when the X axis is time.
    virtual int GetXAxisKey() const = 0;
    // Functions may be computed on the graph's current X axis.
    virtual bool XAxisFuntionsAreLegal() = 0;
    // False for a bar graph: no analysis on it.
    virtual bool EnableFunctions() = 0;
    virtual bool SlopeMode() const = 0;
    virtual void EnableSlopeMode(bool on) = 0;
    virtual bool AreaMode() const = 0;
    virtual void EnableAreaMode(bool on) = 0;
    // Shows a Fourier transform: amplitude against frequency.
    virtual void setFourierGraph(int fourierKey, int frequencyKey) = 0;

protected:
    ~IGraphView() = default;
};

// A synced video window (video subsystem).
class IVideoView
{
public:
    // Plays a run's video; its playback is announced with the run's key.
    virtual void PlayRunVideo(const QString& file, int runKey) = 0;

protected:
    ~IVideoView() = default;
};

// A video-analysis window (video subsystem).
class IVideoAnalysisView
{
public:
    // Asks the user for a video file and opens it; false when none was opened
    // (the question cancelled, or the file could not be read).
    virtual bool OpenVideo() = 0;

protected:
    ~IVideoAnalysisView() = default;
};

// A table window (table subsystem).
class ITableView
{
public:
    // Starts following the run in progress.
    virtual void StartRunning() = 0;

protected:
    ~ITableView() = default;
};

// A notes window: the Edit menu acts on the active one.
class INotesView
{
public:
    virtual void SetText(const QString& text) = 0;
    virtual void undo() = 0;
    virtual void redo() = 0;
    virtual void cut() = 0;
    virtual void copy() = 0;
    virtual void paste() = 0;

protected:
    ~INotesView() = default;
};

// The history window: whether the user wants it shown.
class IHistoryView
{
public:
    // Set by the window manager when it shows or hides the window, cleared when
    // the user closes it.
    virtual bool Shown() const = 0;
    virtual void SetShown(bool shown) = 0;
    // No run is listed.
    virtual bool isEmpty() const = 0;
    // Lists nothing.
    virtual void Clean() = 0;
    // Lists the run data store anew (after a workspace file was opened); run
    // rows may be deleted when deleteEnabled. The number of runs.
    virtual int Restore(bool deleteEnabled) = 0;

protected:
    ~IHistoryView() = default;
};

// The set-up's experiment-mode dialog (a QDialog), opened without waiting by
// the experiment-mode button. When it is accepted the window manager takes its
// run mode and timing choices; rejected, nothing.
class IExperimentModeView
{
public:
    struct Timing {
        int measurement = -1; // 0 time, 1 velocity, 2 acceleration
        int method = -1; // 0 at one gate, 1 between gates, 2 pendulum
        float width = 0.0f; // cm
        float distance = 0.0f; // cm
    };
    virtual void SetTiming(const Timing& timing, int gateCount) = 0;
    virtual Timing GetTiming() const = 0;
    // The run-mode choice starts from the main window's: 0 normal sampling, 1
    // event-based timing.
    virtual void Init(int runMode) = 0;
    virtual int RunMode() const = 0;
    // The number of timing gates the logger reports: the timing run is offered
    // only above 0.
    virtual void UpdateStatus(int gateCount) = 0;

protected:
    ~IExperimentModeView() = default;
};
