#pragma once

// The compact view of the experiment set-up, "Current Setup Summary": every
// listed sensor with its active measurements, the sampling rate and the
// duration, a box per sensor to switch it on or off, a close button per
// measurement, and the way to the full set-up window. At start-up it stands at
// the top of the area's left-hand column, above the history.
//
// The controller creates it with the full window, rebuilds it after every
// change of the model that the summary shows, and shows one of the two. The
// edits made here go through the controller, which writes the model and the
// settings file; the full window's measurement checks follow them. While a run
// is under way (from the logger's run start to the experiment's end) the
// window is locked: no box can be ticked or cleared and no measurement closed,
// also in rows built during the run.
//
// The window keeps nothing of its own in a workspace file. Everything here
// runs on the GUI thread.

#include "windowbase/PradovalWindow.h"
#include "windowbase/WorkspaceBlock.h"

#include <memory>

class CFullSetupRows;
class CLogicManager;
class CSetupInfo;
class CSetupWindow;
class QLabel;
class QTableWidget;
namespace Ui {
class CMinimalSetupWindow;
}

class CMinimalSetupWindow : public CPradovalWindow, public IWorkspaceBlock
{
    Q_OBJECT

public:
    // A workspace keeps the window's bare tag and nothing of it.
    WorkspaceBlockTag WorkspaceTag() const override { return MinimalSetupBlockTag; }

    static constexpr int RowHeight = 40;
    static constexpr int SeparatorHeight = 2;

    // The controller builds its windows at its own construction; the full
    // window's rows show the same set-up in detail.
    CMinimalSetupWindow(CSetupWindow& controller, CFullSetupRows& fullRows, IWindowsManager& manager,
        Qt::WindowFlags flags = Qt::SubWindow);
    ~CMinimalSetupWindow() override;

    void initWindow() override;
    // The window's block in a workspace file is empty.
    int saveToFile(QDataStream* stream) override;
    int loadFromFile(QDataStream* stream) override;

    // Written by the controller and the full window, never by this window.
    QLabel* rateLabel() const;
    QLabel* durationLabel() const;
    QTableWidget* table() const;

    // Builds the summary table anew from the set-up model.
    void updateMinimalSetupWindow();
    void removeAllRows();
    void addSeperator(int row);
    bool IsRunning() const { return m_running; }

public slots:
    void on_FullSetupButton_clicked();
    void StartRunning();
    void EndRunning();
    void SensorActiveCheckBoxClicked(int sensorListIndex, int measurementIndex, bool on);
    void SensorMeasurementClosed(int sensorListIndex, int measurementIndex);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    CSetupInfo& Setup() const;
    // The family of the logger the last detection chose (12, 70), 0 for none.
    int LoggerType() const;
    void SetChecksEnabled(bool enabled);
    // The sensor's measurements switched as given: the controller stores them,
    // the full window's checks follow, and the window manager counts the
    // timing gates again.
    void ApplyMeasurements(int sensorListIndex, const QList<bool>& active);

    std::unique_ptr<Ui::CMinimalSetupWindow> m_ui;
    QWidget* m_innerWidget = nullptr;
    CSetupWindow& m_setupWindow;
    CLogicManager& m_logic;
    CFullSetupRows& m_fullRows;
    bool m_running = false;
};
