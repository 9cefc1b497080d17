#pragma once

// The modal "Sampling Mode" dialog of the Experiment Mode command: the next run
// samples at the set-up's rate ("Auto Sampling", run mode 0) or measures the
// times of photogate events ("Event Based Time Measuring", run mode 1), for
// which the user picks what is measured (time, velocity, acceleration), the
// method (at one gate, between gates, a pendulum through one gate) and, where
// the measurement needs it, the flag width or the distance between the gates
// in cm.
//
// The window manager opens it without waiting, fills in the set-up's timing
// choices and the number of photogates the logger reports, and keeps them
// again when the dialog is accepted; while it is open each status reply
// brings a new photogate count. The timing run is offered only with a
// photogate, "Between gates" only with two.
//
// What the dialog hands back is what it shows: Done is offered only when a
// timing run has both a measurement and a method and its length field holds a
// number, the method is the one in the list, and the length is read by the
// program's number rule, in which the field shows and checks it.

#include "windowbase/WindowViews.h"

#include <QDialog>

#include <memory>

class CPromptService;
class CNumberValidator;
namespace Ui {
class CExperimentModeDialog;
}

class CExperimentModeDialog : public QDialog, public IExperimentModeView
{
    Q_OBJECT

public:
    // The negative-length message goes through the prompts.
    explicit CExperimentModeDialog(CPromptService& prompts, QWidget* parent = nullptr);
    ~CExperimentModeDialog() override;

    // --- What the window manager sees
    void SetTiming(const Timing& timing, int gateCount) override;
    Timing GetTiming() const override;
    void Init(int runMode) override;
    int RunMode() const override { return m_runMode; }
    void UpdateStatus(int gateCount) override;

    void UpdateModeButtons();
    void UpdateControls();
    void UpdateTimingParameterControls();

    int PhotogateCount() const { return m_photogateCount; }
    // The method code behind each entry of the method list (-1 for the placeholder).
    QList<int> MethodCodes() const;

public slots:
    void on_okButton_clicked();
    void on_cancelButton_clicked();
    void on_normalRunButton_clicked();
    void on_timingRunButton_clicked();
    void OnMeasurementComboBoxIndexChanged(int index);
    void OnMethodComboBoxIndexChanged(int index);
    void on_timingParameterEdit_textEdited(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Done: a timing run needs a measurement, a method and a number in the field.
    void UpdateOkButton();
    bool ParameterShown() const;
    void ConnectLists(bool on);

    CPromptService& m_prompts;
    int m_photogateCount = 0;
    std::unique_ptr<Ui::CExperimentModeDialog> m_ui;
    int m_runMode = 0;
    int m_measurement = -1;
    int m_method = -1;
    int m_methodCodes[4] = {-1, -1, -1, -1};
    int m_methodCount = 0;
    // cm, single precision as the set-up hands them over.
    float m_distance = 20.0f;
    float m_width = 3.0f;
    // Numbers are shown, checked and read by the program's one rule.
    std::unique_ptr<CNumberValidator> m_validator;
};
