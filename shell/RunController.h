#pragma once

#include "setup/SetupHost.h"

#include <QObject>

#include <atomic>

class CLoggerLayer;
class CPradovalSignals;
class CPromptService;
class CSetupInfo;
class CustomRunButton;
class IWindowFactory;
class QTimer;
class QWidget;

// Every delay of the run command, in one record so that tests shorten them
// instead of waiting them out. A run's start delay is the user's set-up, not
// one of them.
struct CRunTimings {
    int startGuardMs = 7000; // a logger told to run that has not started by then is given up
    int endPauseMs = 500; // the run button stays disabled this long after a run
};

// What the run controller works with; each part outlives it.
struct CRunControllerParts {
    CustomRunButton& button; // keeps the run state and shows it
    CPradovalSignals& hub;
    CSetupInfo& setup;
    CLoggerLayer& loggers; // the logic manager, the upload client and the set-up controller
    CPromptService& prompts;
    IWindowFactory& windows; // asks the manual X values
    QWidget& dialogParent; // the area, for the run command's messages
    CRunTimings timings = {};
};

// The run command: the state machine over the run state kept in the run
// button, the start guard and the end pause, the start delay, manual samples
// and the manual X value, the live upload of a run, and the current run mode
// (normal sampling or event-based timing), which the logger threads read. It
// is the set-up controller's host: the set-up enables the run button and ends
// the start delay through it.
class CRunController : public QObject, public ISetupHost
{
    Q_OBJECT

public:
    // The run command's states, kept in the run button.
    enum RunState {
        RunIdle = 0, // a press starts a run
        RunStartRequested = 1, // the logger was told to run and has not reported its start
        RunStopRequested = 2,
        RunStarted = 3, // passes at once to RunRunning
        RunRunning = 4,
        RunEnded = 5, // passes at once to RunEndPause
        RunEndPause = 6, // the button stays disabled a moment
        RunWaiting = 7, // for the logger's trigger or a start delay
    };

    explicit CRunController(const CRunControllerParts& parts, QObject* parent = nullptr);

    const CRunTimings& Timings() const { return m_Timings; }
    CustomRunButton& Button() const { return m_Button; }
    // The start guard and the end-of-run pause (single-shot).
    QTimer& ProtectionTimer() const { return *m_pLoggerProtectionTimer; }

    // A run is under way: asked for and not ended, or playing on the run
    // button, or reported by the logger layer.
    bool RunInProgress() const;
    // The logger was told to run (hub UserStartedRun) and has not ended it.
    bool RunRequested() const { return m_bRunRequested; }
    // The run button plays a run that has not ended: its end pause, in which
    // the button still plays, is no longer the run.
    bool PlayingARun() const;
    // 0 normal sampling, 1 event-based timing; read by the logger threads too.
    int CurrentRunMode() const { return m_RunMode.load(); }
    void SetCurrentRunMode(int mode);
    // A save or an open is under way: its progress lets events in, the
    // logger's own button among them, and no run may start meanwhile.
    void HoldStarts(bool held) { m_StartsHeld = held; }

    // The logger detection ended (found or not) or the logger was lost: the
    // run command goes back to idle; a lost logger disables the button.
    void LoggerDetected();
    void LoggerLost();

signals:
    void runBtns_play();
    void runBtns_delayPlay(int);
    void runBtns_stop();
    // A run was asked for: the modeless message about the logger goes.
    void runRequested();

public slots:
    // A press of the run button (or of the logger's own button, or the exit's
    // stop): start, stop, or cancel a wait, as the run state says.
    void OnRun();
    void OnManual();
    void DoSondButtonPressed();
    void OnUserAskXvalue();
    void userStartedRun();
    void loggerStartedRunning();
    void loggerFinishedRunning();
    // The set-up's start delay is over: the run is asked for.
    void TriggerDelayTimout() override;

private slots:
    void OnProtectionTimeout();

private:
    // --- ISetupHost
    void SetRunButtonEnabled(bool enabled) override;
    void ShowManualSampleButton(bool show) override;

    // One step of the run command; only the start guard gives up a start.
    void RunStep(bool fromStartGuard);
    void StartRun();
    // Back to idle after a run or a start given up: the set-up and its poll
    // come back.
    void BackToIdle();
    // The stop command to the active logger.
    void SendStop();
    // Asks the X value of the next manual sample into the set-up; false when
    // not given.
    bool AskManualXValue();

    CustomRunButton& m_Button;
    CPradovalSignals& m_Hub;
    CSetupInfo& m_Setup;
    CLoggerLayer& m_Loggers;
    CPromptService& m_Prompts;
    IWindowFactory& m_Windows;
    QWidget& m_DialogParent;
    const CRunTimings m_Timings;
    QTimer* m_pLoggerProtectionTimer;
    std::atomic<int> m_RunMode {0};
    bool m_bRunRequested = false;
    bool m_StartsHeld = false;
};
