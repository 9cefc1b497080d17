#pragma once

// What the set-up controller needs of the application around it: the run
// button and the start of a run after a time-delay trigger. The window manager
// implements it; tests hand over a fixture. Given once, at construction.
class ISetupHost
{
public:
    // The run button is usable exactly when some measurement is recorded.
    virtual void SetRunButtonEnabled(bool enabled) = 0;
    // Shows or hides the run button's manual-sample button.
    virtual void ShowManualSampleButton(bool show) = 0;
    // The time-delay trigger's wait is over: the run starts now.
    virtual void TriggerDelayTimout() = 0;

protected:
    ~ISetupHost() = default;
};
