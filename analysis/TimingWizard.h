#pragma once

#include "windowbase/NumberFormat.h"

#include <QButtonGroup>
#include <QWizard>

#include <memory>

class CDataManager;
class CFunctions;
class CPromptService;
class IGraphView;
namespace Ui {
class TimingWizard;
}

// What the timing wizard works with; every part outlives the wizard.
struct CTimingWizardParts {
    CFunctions& functions; // computes the timing results
    CDataManager& store; // the gate series
    CPromptService& prompts; // the result box
    IGraphView* graph; // the current graph (its plots and cursors), or null
    QString title; // the application's title, the result box's
};

// Photogate timing from recorded data, in two pages: what to measure (time,
// velocity, acceleration), then the method (at one gate, between gates,
// pendulum, collision) with a length in cm where the method needs one. Finish
// computes the results (CFunctions::FunctionTiming) on the gates of the
// current graph, between its cursors, and shows them in a box whose Retry
// keeps the wizard open and whose Close ends it. The gates: the plot that
// carries the cursors, else the first photogate plot; and for the methods of
// two gates another photogate plot, the last one in display order. Run
// modally (CPromptService::Exec) after init().
class TimingWizard : public QWizard
{
    Q_OBJECT

public:
    // Method codes: measurement (0 time, 1 velocity, 2 acceleration) + 10 x
    // method (0 at one gate, 1 between gates, 2 pendulum or collision).
    enum Method {
        TimeAtOneGate = 0,
        VelocityAtOneGate = 1,
        AccelerationAtOneGate = 2,
        TimeBetweenGates = 10,
        VelocityBetweenGates = 11,
        AccelerationBetweenGates = 12,
        PendulumPeriod = 20,
        CollisionVelocities = 21,
    };
    // The result of Cancel and of closing the window.
    static constexpr int Cancelled = 4;

    explicit TimingWizard(const CTimingWizardParts& parts, QWidget* parent = nullptr);
    ~TimingWizard() override;

    void init();
    // Only Close (from the result box) and Cancelled end the wizard.
    void done(int result) override;

    int Measurement() const { return m_measurement; }
    int MethodCode() const { return m_method; }
    int FirstGateKey() const { return m_firstGateKey; }
    int SecondGateKey() const { return m_secondGateKey; }

public slots:
    void timingType(int id);
    void timingMethod(int code);
    void onNext();
    void onBack();
    void onCancel();
    void onFinish();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    static bool NeedsLength(int code);
    static bool IsPhotogate(int slot);

    CTimingWizardParts m_Parts;
    int m_firstGateKey = -1;
    int m_secondGateKey = -1;
    int m_startIndex = -1;
    int m_endIndex = -1;
    int m_measurement = -1;
    int m_method = -1;
    double m_width = -1.0;
    double m_distance = -1.0;
    std::unique_ptr<Ui::TimingWizard> m_ui;
    QButtonGroup m_measurementGroup;
    QButtonGroup m_methodGroup;
    CNumberValidator m_validator;
};
