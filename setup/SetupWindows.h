#pragma once

// The set-up controller's view of its two windows, the full and the minimal
// set-up window: what it shows, refreshes, enables and reads there. The
// controller builds its windows through a factory and talks to them only
// through this face, so it runs the same with the windows, with a test's
// recorder, or (until the windows exist) with CNoSetupWindows.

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
    // The calibration dialog is showing live readings.
    virtual bool Calibrating() const = 0;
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

// The set-up without its windows: it remembers which window is meant to be
// showing, so the controller behaves as with windows, and does nothing else.
class CNoSetupWindows : public ISetupWindows
{
public:
    void InitWindows() override { }
    void Display(int type) override
    {
        m_fullShown = type == 1;
        m_minimalShown = !m_fullShown;
    }
    void HideAll() override { m_fullShown = m_minimalShown = false; }
    bool FullHidden() const override { return !m_fullShown; }
    bool MinimalHidden() const override { return !m_minimalShown; }
    void SetControlEnabled(SetupControl, bool) override { }
    void RemoveAllRows() override { }
    void AutoDetect() override { }
    void ManualDetect() override { }
    void InitDetectionType() override { }
    void UpdateMinimalSetupWindow() override { }
    void UpdateFullSetupWindow(int, int) override { }
    void RebuildChannelCells(int) override { }
    void RebuildCalibrateCell(int) override { }
    void SetTriggerCellEnabled(int, bool) override { }
    QColor ColorAtChannel(int) const override { return QColor(); }
    int PlotStyleAtChannel(int) const override { return 0; }
    bool Calibrating() const override { return false; }
    void SnapshotHasArrived() override { }
    void InitRateAndDuration() override { }
    int CurrentRate() const override { return -1; }
    void UpdateXAxisCombo() override { }
    void UpdateManualX(bool) override { }
    void SetDurationText(const QString&) override { }

private:
    // Both windows start hidden, as the real ones are created.
    bool m_fullShown = false;
    bool m_minimalShown = false;
};
