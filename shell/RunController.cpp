#include "shell/RunController.h"

#include "core/PradovalSignals.h"
#include "core/SetupInfo.h"
#include "loggers/LogicManager.h"
#include "setup/SetupWindow.h"
#include "sharing/XMLRPC.h"
#include "shell/CustomRunButton.h"
#include "shell/LoggerLayer.h"
#include "shell/WindowFactory.h"
#include "windowbase/PromptService.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

namespace {

// Trigger types of the set-up.
constexpr int TriggerAbove = 1;
constexpr int TriggerBelow = 2;
constexpr int TriggerStartDelay = 5;

} // namespace

CRunController::CRunController(const CRunControllerParts& parts, QObject* parent)
    : QObject(parent)
    , m_Button(parts.button)
    , m_Hub(parts.hub)
    , m_Setup(parts.setup)
    , m_Loggers(parts.loggers)
    , m_Prompts(parts.prompts)
    , m_Windows(parts.windows)
    , m_DialogParent(parts.dialogParent)
    , m_Timings(parts.timings)
    , m_pLoggerProtectionTimer(new QTimer(this))
{
    m_pLoggerProtectionTimer->setObjectName(QStringLiteral("m_pLoggerProtectionTimer"));
    m_pLoggerProtectionTimer->setSingleShot(true);
    connect(m_pLoggerProtectionTimer, &QTimer::timeout, this, &CRunController::OnProtectionTimeout);
}

bool CRunController::RunInProgress() const
{
    if (m_bRunRequested || m_Button.isPlaying())
        return true;
    CLogicManager* logic = m_Loggers.Logic();
    return logic && logic->IsLoggerRunning();
}

bool CRunController::PlayingARun() const
{
    const int state = m_Button.RunState();
    return m_Button.isPlaying() && state != RunEnded && state != RunEndPause;
}

void CRunController::SetCurrentRunMode(int mode)
{
    m_RunMode = mode;
    m_Button.SetCurrentRunMode(mode);
    m_Button.update();
}

void CRunController::LoggerDetected()
{
    m_pLoggerProtectionTimer->stop();
    m_Button.SetRunState(RunIdle);
    m_Button.Stop();
}

void CRunController::LoggerLost()
{
    m_bRunRequested = false;
    m_pLoggerProtectionTimer->stop();
    m_Button.SetRunState(RunIdle);
    m_Button.Stop();
    SetRunButtonEnabled(false);
}

// ---------------------------------------------------------------- the set-up controller's host

void CRunController::SetRunButtonEnabled(bool enabled)
{
    // The manual-sample button is a child of the run button and follows it.
    // A button just pressed holds the keyboard focus, which Qt hands on along
    // the focus chain when it is disabled: into the history window, which the
    // focus brings in front of the windows the user watches. It is let go
    // instead.
    if (!enabled) {
        QWidget* focus = QApplication::focusWidget();
        if (focus && (focus == &m_Button || m_Button.isAncestorOf(focus)))
            focus->clearFocus();
    }
    m_Button.setEnabled(enabled);
}

void CRunController::ShowManualSampleButton(bool show)
{
    m_Button.ShowManualButton(show);
}

void CRunController::TriggerDelayTimout()
{
    m_Button.Play();
    emit runBtns_play();
    m_Button.SetRunState(RunStartRequested);
    m_Hub.SignalUserStartedRun();
    // A logger that never starts after the delay is given up as after a start
    // without one.
    m_pLoggerProtectionTimer->start(m_Timings.startGuardMs);
}

// ---------------------------------------------------------------- the state machine

void CRunController::SendStop()
{
    if (CLogicManager* logic = m_Loggers.Logic())
        logic->SendStopCmd(logic->ActiveLogger(), true);
}

void CRunController::OnRun()
{
    RunStep(false);
}

void CRunController::OnProtectionTimeout()
{
    // The guard and the pause end their own states only: a guard outlived by a
    // lost logger (state 0 again) must not start a run.
    const int state = m_Button.RunState();
    if (state == RunStartRequested || state == RunEndPause)
        RunStep(true);
}

void CRunController::BackToIdle()
{
    CSetupWindow* setup = m_Loggers.SetupController();
    if (setup)
        setup->enableSetup();
    SetRunButtonEnabled(true);
    m_Button.Stop();
    emit runBtns_stop();
    m_Button.SetRunState(RunIdle);
    if (setup)
        setup->stopTimers(false);
}

void CRunController::RunStep(bool fromStartGuard)
{
    switch (m_Button.RunState()) {
    case RunIdle:
        if (!m_StartsHeld)
            StartRun();
        break;
    case RunStartRequested:
        // Only the start guard gives a start up, and not in a timing run, which
        // starts when the first gate is passed.
        if (!fromStartGuard || CurrentRunMode() == 1)
            break;
        BackToIdle();
        // The logger is treated as lost; loggerDisconnected runs at once.
        m_Hub.SignalLoggerDisconnected();
        // The texts keep the catalogue context they have always had.
        m_Prompts.Message(&m_DialogParent, QMessageBox::Warning, QCoreApplication::translate("CWindowsManager", "Logger"),
            QCoreApplication::translate("CWindowsManager", "Logger failed to start running. Please reconnect the logger."),
            QMessageBox::Ok);
        break;
    case RunStopRequested:
        SendStop();
        break;
    case RunStarted:
        m_pLoggerProtectionTimer->stop();
        SetRunButtonEnabled(true);
        m_Button.Play();
        emit runBtns_play();
        m_Button.SetRunState(RunRunning);
        break;
    case RunRunning:
        // The user's stop: a live upload sends what the run stored until now,
        // then ends the experiment.
        if (XMLRPC* sharing = m_Loggers.Upload())
            sharing->StopUploading();
        SendStop();
        m_Button.SetRunState(RunStopRequested);
        break;
    case RunEnded:
        SetRunButtonEnabled(false);
        m_Button.SetRunState(RunEndPause);
        m_pLoggerProtectionTimer->start(m_Timings.endPauseMs);
        break;
    case RunEndPause:
        m_pLoggerProtectionTimer->stop();
        BackToIdle();
        break;
    case RunWaiting: {
        m_Button.SetRunState(RunStopRequested);
        int trigger = 0;
        {
            CSetupInfo::Locker lock(&m_Setup);
            trigger = m_Setup.TriggerType();
        }
        if (trigger == TriggerStartDelay)
            if (CSetupWindow* setup = m_Loggers.SetupController())
                setup->StopTriggerDelay();
        SendStop();
        break;
    }
    default:
        break;
    }
}

bool CRunController::AskManualXValue()
{
    QString title;
    {
        CSetupInfo::Locker lock(&m_Setup);
        title = m_Setup.ManualXTitle();
    }
    double value = 0.0;
    if (!m_Windows.AskManualXValue(title, &value))
        return false;
    m_Setup.SetManualXValue(value);
    return true;
}

void CRunController::StartRun()
{
    CLogicManager* logic = m_Loggers.Logic();
    CSetupWindow* setup = m_Loggers.SetupController();
    if (!logic || !setup)
        return;
    // Every start, delayed and triggered ones included, asks the logger layer
    // first and then the first manual X value.
    if (!logic->IsLoggerAllowToRun())
        return;
    int trigger = 0;
    int delayMs = 0;
    bool askX = false;
    {
        CSetupInfo::Locker lock(&m_Setup);
        trigger = m_Setup.TriggerType();
        delayMs = qMax(0, m_Setup.TriggerValue());
        askX = m_Setup.xManualRunEnabled() && m_Setup.ManualX() && m_Setup.RateCode() == 0;
    }
    if (askX && !AskManualXValue())
        return;

    if (trigger == TriggerStartDelay) {
        m_Button.SetRunState(RunWaiting);
        m_Button.DelayPlay(0);
        emit runBtns_delayPlay(0);
        setup->disableSetup(true);
        m_Hub.SignalUserStopKeepAliveTimer();
        // The run is asked for when the wait is over (TriggerDelayTimout).
        setup->StartTriggerDelay(delayMs);
    } else if (trigger == TriggerAbove || trigger == TriggerBelow) {
        // The logger starts by itself when its trigger condition is met, which
        // may take any time: no start guard.
        m_Button.SetRunState(RunWaiting);
        m_Button.DelayPlay(0);
        emit runBtns_delayPlay(0);
        setup->disableSetup(true);
        setup->stopTimers(true);
        m_Hub.SignalUserStartedRun();
    } else {
        setup->disableSetup(true);
        setup->stopTimers(true);
        m_Hub.SignalUserStartedRun();
        SetRunButtonEnabled(false);
        m_Button.SetRunState(RunStartRequested);
        m_pLoggerProtectionTimer->start(m_Timings.startGuardMs);
    }
}

void CRunController::userStartedRun()
{
    emit runRequested();
    m_bRunRequested = true;
}

void CRunController::loggerStartedRunning()
{
    // The new run's series go to the live upload (when the user is logged in
    // and has switched it on); not a timing run's.
    XMLRPC* sharing = m_Loggers.Upload();
    CLogicManager* logic = m_Loggers.Logic();
    if (sharing && logic && CurrentRunMode() != 1) {
        QList<int> keys;
        if (const CDataFolder* run = logic->DataManager().GetLastDataFolder()) {
            for (int i = 0; i < run->GetNumberBranches(); ++i)
                keys << run->BranchKeys().GetAt(i);
        }
        if (!keys.isEmpty())
            sharing->StartUploadOnLineExp(keys);
    }
    m_Button.SetRunState(RunStarted);
    RunStep(false);
    if (CSetupWindow* setup = m_Loggers.SetupController())
        setup->displaySetupWindow(CSetupWindow::MinimalWindow);
}

void CRunController::loggerFinishedRunning()
{
    m_bRunRequested = false;
    CLogicManager* logic = m_Loggers.Logic();
    if (logic && logic->IsLoggerConnected()) {
        m_Button.SetRunState(RunEnded);
        RunStep(false);
    }
    // A live upload sends the rest of the run and ends the experiment; with
    // none (a timing run starts none) nothing happens.
    if (XMLRPC* sharing = m_Loggers.Upload())
        sharing->FinishUploadOnLineExp();
}

// ---------------------------------------------------------------- manual samples

void CRunController::OnManual()
{
    if (!m_Button.isPlaying() && m_Button.RunState() == RunIdle) {
        RunStep(false);
        return;
    }
    CLogicManager* logic = m_Loggers.Logic();
    if (!logic)
        return;
    if (m_Setup.LowRateModel()) {
        // The low-rate model streams all the time: the conversion keeps the
        // next sample.
        logic->DataManager().RequestManualSample();
    } else {
        logic->SendManualSampleCmd(logic->ActiveLogger(), true);
    }
}

void CRunController::DoSondButtonPressed()
{
    int rate = 0;
    {
        CSetupInfo::Locker lock(&m_Setup);
        rate = m_Setup.RateCode();
    }
    if (rate != 0)
        RunStep(false);
    else
        OnManual();
}

void CRunController::OnUserAskXvalue()
{
    // No value, no sample: the run stops, and its end comes from the logger.
    if (!AskManualXValue())
        SendStop();
}
