#pragma once

// The set-up controller's windows in the window manager's multiple-document
// area: what the controller asks of its windows, done by the full and the
// minimal set-up window. The application's window factory makes one for the
// controller, at the controller's construction.
//
// The windows live in the area, but they work on the controller and its
// model: they go with the controller, which the window manager lets go before
// the area and the logger layer.

#include "setup/SetupWindows.h"

#include <QPointer>

class CFullSetupWindow;
class CMinimalSetupWindow;
class CPromptService;
class CSetupWindow;
class IWindowsManager;

// What the windows get besides their controller; each part outlives them.
struct CSetupWindowsParts {
    IWindowsManager& manager; // the area, its hub and its internal rectangle
    CPromptService& prompts; // every dialog the cells open
};

class CSetupAreaWindows : public ISetupWindows
{
public:
    CSetupAreaWindows(CSetupWindow& controller, const CSetupWindowsParts& parts);
    ~CSetupAreaWindows() override;

    CFullSetupWindow* FullWindow() const;
    CMinimalSetupWindow* MinimalSetupWindow() const;

    void InitWindows() override;
    void Display(int type) override;
    void HideAll() override;
    bool FullHidden() const override;
    bool MinimalHidden() const override;
    QWidget* MinimalWindow() const override;
    void SetControlEnabled(SetupControl control, bool enabled) override;
    void RemoveAllRows() override;
    void AutoDetect() override;
    void ManualDetect() override;
    void InitDetectionType() override;
    void UpdateMinimalSetupWindow() override;
    void UpdateFullSetupWindow(int slot, int channel) override;
    void RebuildChannelCells(int channel) override;
    void RebuildCalibrateCell(int channel) override;
    void SetTriggerCellEnabled(int channel, bool enabled) override;
    QColor ColorAtChannel(int channel) const override;
    int PlotStyleAtChannel(int channel) const override;
    void SnapshotHasArrived() override;
    void InitRateAndDuration() override;
    int CurrentRate() const override;
    void UpdateXAxisCombo() override;
    void UpdateManualX(bool manualSampling) override;
    void SetDurationText(const QString& text) override;

private:
    QPointer<CFullSetupWindow> m_fullWindow;
    QPointer<CMinimalSetupWindow> m_minimalWindow;
};
