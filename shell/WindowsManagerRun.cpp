// Run and stop: the run command's state machine over the run state kept in the
// run button, the start guard and the end pause, the start delay, manual
// samples, the manual X value, and the experiment mode with its timing gates.

#include "shell/WindowsManager.h"

#include "loggers/LogicManager.h"
#include "setup/SetupWindow.h"
#include "sharing/XMLRPC.h"
#include "shell/CustomRunButton.h"
#include "shell/MainWindow.h"
#include "windowbase/PromptService.h"
#include "windowbase/WindowViews.h"

#include <QDialog>
#include <QEventLoop>
#include <QTimer>

namespace {

// Trigger types of the set-up.
constexpr int TriggerAbove = 1;
constexpr int TriggerBelow = 2;
constexpr int TriggerStartDelay = 5;

// Logger sensor ids of the timing gates.
constexpr int PhotogateId = 76;
constexpr int GateAdapterId = 74; // a gate only where the set-up chose the photogate slot for it
constexpr int PhotogateSlot = 2;

} // namespace

void CWindowsManager::SetRunState(int state)
{
    m_MainWindow.RunButton()->SetRunState(state);
}

void CWindowsManager::SetRunButtonsEnabled(bool enabled)
{
    // The manual-sample button is a child of the run button and follows it.
    m_MainWindow.RunButton()->setEnabled(enabled);
}

void CWindowsManager::SendStop()
{
    if (CLogicManager* logic = LogicManager())
        logic->SendStopCmd(logic->ActiveLogger(), true);
}

void CWindowsManager::OnRun()
{
    RunStep(false);
}

void CWindowsManager::OnProtectionTimeout()
{
    // The guard and the pause end their own states only: a guard outlived by a
    // lost logger (state 0 again) must not start a run.
    const int state = m_MainWindow.RunButton()->RunState();
    if (state == RunStartRequested || state == RunEndPause)
        RunStep(true);
}

void CWindowsManager::RunStep(bool fromStartGuard)
{
    CustomRunButton* run = m_MainWindow.RunButton();
    switch (run->RunState()) {
    case RunIdle:
        // Not while a file is saved or opened (its progress lets events in,
        // the logger's own button among them).
        if (!m_bFileWork)
            StartRun();
        break;
    case RunStartRequested:
        // Only the start guard gives a start up, and not in a timing run, which
        // starts when the first gate is passed.
        if (!fromStartGuard || m_MainWindow.CurrentRunMode() == 1)
            break;
        if (m_pSetupWindow)
            m_pSetupWindow->enableSetup();
        SetRunButtonsEnabled(true);
        run->Stop();
        emit runBtns_stop();
        SetRunState(RunIdle);
        StopSetupTimers(false);
        // The logger is treated as lost; loggerDisconnected runs at once.
        m_Signals.SignalLoggerDisconnected();
        m_Prompts.Message(this, QMessageBox::Warning, tr("Logger"),
            tr("Logger failed to start running. Please reconnect the logger."), QMessageBox::Ok);
        break;
    case RunStopRequested:
        SendStop();
        break;
    case RunStarted:
        m_pLoggerProtectionTimer->stop();
        SetRunButtonsEnabled(true);
        run->Play();
        emit runBtns_play();
        SetRunState(RunRunning);
        break;
    case RunRunning:
        // The user's stop: a live upload sends what the run stored until now,
        // then ends the experiment.
        if (XMLRPC* sharing = m_MainWindow.UploadEngine())
            sharing->StopUploading();
        SendStop();
        SetRunState(RunStopRequested);
        break;
    case RunEnded:
        SetRunButtonsEnabled(false);
        SetRunState(RunEndPause);
        m_pLoggerProtectionTimer->start(m_Timings.endPauseMs);
        break;
    case RunEndPause:
        m_pLoggerProtectionTimer->stop();
        if (m_pSetupWindow)
            m_pSetupWindow->enableSetup();
        SetRunButtonsEnabled(true);
        run->Stop();
        emit runBtns_stop();
        SetRunState(RunIdle);
        StopSetupTimers(false);
        break;
    case RunWaiting: {
        SetRunState(RunStopRequested);
        int trigger = 0;
        {
            CSetupInfo::Locker lock(&m_SetupInfo);
            trigger = m_SetupInfo.m_TriggerType;
        }
        if (trigger == TriggerStartDelay && m_pSetupWindow)
            m_pSetupWindow->StopTriggerDelay();
        SendStop();
        break;
    }
    default:
        break;
    }
}

bool CWindowsManager::AskManualXValue()
{
    QString title;
    {
        CSetupInfo::Locker lock(&m_SetupInfo);
        title = m_SetupInfo.m_ManualXTitle;
    }
    double value = 0.0;
    if (!m_Windows.AskManualXValue(title, &value))
        return false;
    CSetupInfo::Locker lock(&m_SetupInfo);
    m_SetupInfo.m_ManualXValue = value;
    return true;
}

void CWindowsManager::StartRun()
{
    CLogicManager* logic = LogicManager();
    if (!logic || !m_pSetupWindow)
        return;
    // Every start, delayed and triggered ones included, asks the logger layer
    // first and then the first manual X value.
    if (!logic->IsLoggerAllowToRun())
        return;
    int trigger = 0;
    int delayMs = 0;
    bool askX = false;
    {
        CSetupInfo::Locker lock(&m_SetupInfo);
        trigger = m_SetupInfo.m_TriggerType;
        delayMs = qMax(0, m_SetupInfo.m_TriggerValue);
        askX = m_SetupInfo.xManualRunEnabled() && m_SetupInfo.m_ManualX && m_SetupInfo.m_RateCode == 0;
    }
    if (askX && !AskManualXValue())
        return;

    CustomRunButton* run = m_MainWindow.RunButton();
    if (trigger == TriggerStartDelay) {
        SetRunState(RunWaiting);
        run->DelayPlay(0);
        emit runBtns_delayPlay(0);
        m_pSetupWindow->disableSetup(true);
        m_Signals.SignalUserStopKeepAliveTimer();
        // The run is asked for when the wait is over (TriggerDelayTimout).
        m_pSetupWindow->StartTriggerDelay(delayMs);
    } else if (trigger == TriggerAbove || trigger == TriggerBelow) {
        // The logger starts by itself when its trigger condition is met, which
        // may take any time: no start guard.
        SetRunState(RunWaiting);
        run->DelayPlay(0);
        emit runBtns_delayPlay(0);
        m_pSetupWindow->disableSetup(true);
        m_pSetupWindow->stopTimers(true);
        m_Signals.SignalUserStartedRun();
    } else {
        m_pSetupWindow->disableSetup(true);
        m_pSetupWindow->stopTimers(true);
        m_Signals.SignalUserStartedRun();
        SetRunButtonsEnabled(false);
        SetRunState(RunStartRequested);
        m_pLoggerProtectionTimer->start(m_Timings.startGuardMs);
    }
}

void CWindowsManager::TriggerDelayTimout()
{
    CustomRunButton* run = m_MainWindow.RunButton();
    run->Play();
    emit runBtns_play();
    SetRunState(RunStartRequested);
    m_Signals.SignalUserStartedRun();
    // A logger that never starts after the delay is given up as after a start
    // without one.
    m_pLoggerProtectionTimer->start(m_Timings.startGuardMs);
}

void CWindowsManager::userStartedRun()
{
    m_MainWindow.HideModallesMsgBox();
    m_bRunRequested = true;
}

void CWindowsManager::loggerStartedRunning()
{
    // The new run's series go to the live upload (when the user is logged in
    // and has switched it on); not a timing run's.
    XMLRPC* sharing = m_MainWindow.UploadEngine();
    CLogicManager* logic = LogicManager();
    if (sharing && logic && m_MainWindow.CurrentRunMode() != 1) {
        QList<int> keys;
        if (const CDataFolder* run = logic->DataManager().GetLastDataFolder()) {
            for (int i = 0; i < run->GetNumberBranches(); ++i)
                keys << run->m_BranchKeys.GetAt(i);
        }
        if (!keys.isEmpty())
            sharing->StartUploadOnLineExp(keys);
    }
    SetRunState(RunStarted);
    RunStep(false);
    if (m_pSetupWindow)
        m_pSetupWindow->displaySetupWindow(CSetupWindow::MinimalWindow);
}

void CWindowsManager::loggerFinishedRunning()
{
    m_bRunRequested = false;
    CLogicManager* logic = LogicManager();
    if (logic && logic->IsLoggerConnected()) {
        SetRunState(RunEnded);
        RunStep(false);
    }
    // A live upload sends the rest of the run and ends the experiment; with
    // none (a timing run starts none) nothing happens.
    if (XMLRPC* sharing = m_MainWindow.UploadEngine())
        sharing->FinishUploadOnLineExp();
}

void CWindowsManager::OnManual()
{
    CustomRunButton* run = m_MainWindow.RunButton();
    if (!run->isPlaying() && run->RunState() == RunIdle) {
        RunStep(false);
        return;
    }
    CLogicManager* logic = LogicManager();
    if (!logic)
        return;
    if (m_SetupInfo.m_LowRateModel) {
        // The low-rate model streams all the time: the conversion keeps the
        // next sample.
        logic->DataManager().RequestManualSample();
    } else {
        logic->SendManualSampleCmd(logic->ActiveLogger(), true);
    }
}

void CWindowsManager::DoSondButtonPressed()
{
    int rate = 0;
    {
        CSetupInfo::Locker lock(&m_SetupInfo);
        rate = m_SetupInfo.m_RateCode;
    }
    if (rate != 0)
        RunStep(false);
    else
        OnManual();
}

void CWindowsManager::OnUserAskXvalue()
{
    // No value, no sample: the run stops, and its end comes from the logger.
    if (!AskManualXValue())
        SendStop();
}

void CWindowsManager::WaitHere(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// ---------------------------------------------------------------- experiment mode

int CWindowsManager::CountTimingGates(bool forStatus) const
{
    CLogicManager* logic = LogicManager();
    if (!logic)
        return 0;
    const bool sensorLink = m_loggerType == 12.0;
    if (forStatus && !sensorLink && m_loggerType != 70.0)
        return 0;
    const CCurrentLoggerStatus status = m_SetupInfo.GetLoggerStatus();
    const QVector<CSesnorProperties> selected = m_SetupInfo.GetSelectedSensorsCopy();
    const CSensorInfo& catalogue = logic->SensorInfo();
    int gates = 0;
    for (int i = 0; i < status.m_Channels.size(); ++i) {
        const int slot = status.m_Channels[i].sensor;
        if (sensorLink) {
            gates += slot == 2 ? 1 : 0;
            continue;
        }
        if (slot < 0 || slot >= SensorSlotCount)
            continue;
        const int id = catalogue.m_Sensors[slot].m_SensorId;
        const CSesnorProperties* chosen = i < selected.size() ? &selected[i] : nullptr;
        const bool gate = id == PhotogateId || (id == GateAdapterId && chosen && chosen->m_SensorSlot == PhotogateSlot);
        if (gate && (!forStatus || (chosen && chosen->IsActive())))
            ++gates;
    }
    return gates;
}

void CWindowsManager::OnExperimentModeButton()
{
    const int gates = CountTimingGates(false);
    QDialog* dialog = m_Windows.CreateExperimentModeDialog(*this);
    auto* view = dynamic_cast<IExperimentModeView*>(dialog);
    if (!view)
        return;
    m_pExperimentModeDialog = dialog;
    dialog->setModal(true);
    IExperimentModeView::Timing timing;
    {
        CSetupInfo::Locker lock(&m_SetupInfo);
        timing.measurement = m_SetupInfo.m_TimingMeasurement;
        timing.method = m_SetupInfo.m_TimingMethod;
        timing.width = float(m_SetupInfo.m_TimingWidth);
        timing.distance = float(m_SetupInfo.m_TimingDistance);
    }
    view->SetTiming(timing, gates);
    view->Init(m_MainWindow.CurrentRunMode());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    view->UpdateStatus(gates);
    connect(
        dialog, &QDialog::finished, this, [this](int result) { AcceptExperimentMode(result == QDialog::Accepted); });
    dialog->show();
}

void CWindowsManager::AcceptExperimentMode(bool acceptted)
{
    auto* view = dynamic_cast<IExperimentModeView*>(m_pExperimentModeDialog.data());
    if (acceptted && view) {
        const IExperimentModeView::Timing timing = view->GetTiming();
        {
            CSetupInfo::Locker lock(&m_SetupInfo);
            m_SetupInfo.m_TimingMeasurement = timing.measurement;
            m_SetupInfo.m_TimingMethod = timing.method;
            m_SetupInfo.m_TimingWidth = double(timing.width);
            m_SetupInfo.m_TimingDistance = double(timing.distance);
        }
        m_MainWindow.SetCurrentRunMode(view->RunMode());
    }
    m_pExperimentModeDialog = nullptr;
}

void CWindowsManager::OnLoggerStatusArrived(int)
{
    const int gates = CountTimingGates(true);
    if (m_pExperimentModeDialog && m_pExperimentModeDialog->isActiveWindow())
        if (auto* view = dynamic_cast<IExperimentModeView*>(m_pExperimentModeDialog.data()))
            view->UpdateStatus(gates);
    // No gate left: a timing run is no longer possible.
    if (gates == 0 && m_MainWindow.CurrentRunMode() == 1)
        m_MainWindow.SetCurrentRunMode(0);
}
