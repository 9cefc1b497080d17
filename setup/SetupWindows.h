#pragma once

// The set-up controller's view of its two windows, the full and the minimal
// set-up window: what it shows, refreshes, enables and reads there. The
// controller builds its windows through a factory and talks to them only
// through this face, so it runs the same with the windows or with a test's
// recorder.

#include <QColor>
#include <QString>

class QWidget;

// Controls of the full set-up window that the controller enables and disables.
enum class SetupControl {
    XAxisType,
    DetectionMode,
    SamplingType,
    SensorsTable,
    Rate,
    Duration,
    ManualValues,
};

class ISetupWindows
{
public:
    virtual ~ISetupWindows() = default;

    // Both windows build themselves; once, from the controller's initWindow.
    virtual void InitWindows() = 0;

    // --- Showing. type: 0 the minimal window, 1 the full window; the other is
    // hidden, and a minimised window comes back.
    virtual void Display(int type) = 0;
    virtual void HideAll() = 0;
    virtual bool FullHidden() const = 0;
    virtual bool MinimalHidden() const = 0;
    // The minimal window, which the window manager lays out in the area's left
    // column; null while there is none.
    virtual QWidget* MinimalWindow() const { return nullptr; }
    virtual void SetControlEnabled(SetupControl control, bool enabled) = 0;

    // --- Rows (one per channel of the active sensor list)
    virtual void RemoveAllRows() = 0; // both windows
    virtual void AutoDetect() = 0; // the full window rebuilds its rows from the logger's report
    virtual void ManualDetect() = 0; // the full window turns to sensors chosen by hand
    virtual void InitDetectionType() = 0; // the detection-mode chooser follows the logger family
    virtual void UpdateMinimalSetupWindow() = 0;
    virtual void UpdateFullSetupWindow(int slot, int channel) = 0; // the channel's sensor changed
    // The channel's measurement, range, colour, scale, pen-style and calibrate
    // cells are built again (an ion was chosen).
    virtual void RebuildChannelCells(int channel) = 0;
    virtual void RebuildCalibrateCell(int channel) = 0;
    virtual void SetTriggerCellEnabled(int channel, bool enabled) = 0;
    // What the channel's colour and pen-style cells show; an invalid colour when
    // there is no such cell.
    virtual QColor ColorAtChannel(int channel) const = 0;
    virtual int PlotStyleAtChannel(int channel) const = 0;
    // A snapshot reply is in the set-up model.
    virtual void SnapshotHasArrived() = 0;

    // --- Rate, duration and X axis
    virtual void InitRateAndDuration() = 0; // refill the choosers from the controller's lists
    virtual int CurrentRate() const = 0; // rate code of the rate chooser's entry, -1 for none
    virtual void UpdateXAxisCombo() = 0;
    virtual void UpdateManualX(bool manualSampling) = 0;
    // The experiment-length text of both windows.
    virtual void SetDurationText(const QString& text) = 0;
};
