/*
 * Counts the timing gates on the logger's channels and uses the count for the experiment-mode
 * dialog and the run mode. The button opens the dialog with the stored timing, and its finished
 * signal leads to AcceptExperimentMode, which stores the choice. Meanwhile each logger status
 * recounts the gates, updates the dialog if it is the active window, and can end timing mode.
 */
#include "shell/ExperimentModeCommand.h"

#include "core/SetupInfo.h"
#include "loggers/LogicManager.h"
#include "sensors/SensorInfo.h"
#include "shell/LoggerLayer.h"
#include "shell/LoggerPresence.h"
#include "shell/RunController.h"
#include "windowbase/WindowViews.h"

#include <QDialog>

namespace {

// Logger sensor ids of the timing gates.
constexpr int PhotogateId = 76;
constexpr int GateAdapterId = 74; // a gate only where the set-up chose the photogate slot for it
constexpr int PhotogateSlot = 2;

} // namespace

int CountTimingGates(const QList<CLoggerChannel>& channels, const QVector<CSesnorProperties>& selected,
    const CSensorInfo& catalogue, double loggerType, bool forStatus)
{
    const bool sensorLink = loggerType == 12.0;
    // A status from another family counts as no gates, which makes OnLoggerStatusArrived leave
    // timing mode.
    if (forStatus && !sensorLink && loggerType != 70.0)
        return 0;
    int gates = 0;
    for (int i = 0; i < channels.size(); ++i) {
        const int slot = channels[i].sensor;
        if (sensorLink) {
            // The reported slot alone decides here; neither the catalogue nor the set-up's active
            // flag is consulted.
            gates += slot == 2 ? 1 : 0;
            continue;
        }
        if (slot < 0 || slot >= SensorSlotCount)
            continue;
        const int id = catalogue.Slot(slot)->m_SensorId;
        // The set-up may list fewer sensors than there are channels. With ids 76 and 74 reported
        // and one inactive sensor selected, the button counts 1 gate (the 76) and a status counts
        // 0.
        const CSesnorProperties* chosen = i < selected.size() ? &selected[i] : nullptr;
        const bool gate = id == PhotogateId || (id == GateAdapterId && chosen && chosen->SensorSlot() == PhotogateSlot);
        if (gate && (!forStatus || (chosen && chosen->IsActive())))
            ++gates;
    }
    return gates;
}

CExperimentModeCommand::CExperimentModeCommand(const CExperimentModeParts& parts)
    : m_SetupInfo(parts.setup)
    , m_Loggers(parts.loggers)
    , m_Runs(parts.runs)
    , m_Logger(parts.logger)
    , m_CreateDialog(parts.createDialog)
{
    Q_ASSERT(m_CreateDialog);
}

int CExperimentModeCommand::CountTimingGates(bool forStatus) const
{
    CLogicManager* logic = m_Loggers.Logic();
    if (!logic)
        return 0;
    // The qualifier is needed: the member of the same name hides the free function.
    return ::CountTimingGates(m_SetupInfo.GetLoggerStatus().m_Channels, m_SetupInfo.GetSelectedSensorsCopy(),
        logic->SensorInfo(), m_Logger.Seen().type, forStatus);
}

void CExperimentModeCommand::OnExperimentModeButton()
{
    const int gates = CountTimingGates(false);
    QDialog* dialog = m_CreateDialog();
    auto* view = dynamic_cast<IExperimentModeView*>(dialog);
    if (!view)
        return;
    m_pExperimentModeDialog = dialog;
    dialog->setModal(true);
    IExperimentModeView::Timing timing;
    {
        // The four values are read under one lock, which is released before the dialog is filled.
        CSetupInfo::Locker lock(&m_SetupInfo);
        timing.measurement = m_SetupInfo.TimingMeasurement();
        timing.method = m_SetupInfo.TimingMethod();
        timing.width = float(m_SetupInfo.TimingWidth());
        timing.distance = float(m_SetupInfo.TimingDistance());
    }
    view->SetTiming(timing, gates);
    view->Init(m_Runs.CurrentRunMode());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    view->UpdateStatus(gates);
    connect(
        dialog, &QDialog::finished, this, [this](int result) { AcceptExperimentMode(result == QDialog::Accepted); });
    // show returns at once, unlike exec, so the result comes through finished, connected
    // beforehand. The dialog deletes itself on closing, and the QPointer then turns null.
    dialog->show();
}

void CExperimentModeCommand::AcceptExperimentMode(bool acceptted)
{
    auto* view = dynamic_cast<IExperimentModeView*>(m_pExperimentModeDialog.data());
    if (acceptted && view) {
        const IExperimentModeView::Timing timing = view->GetTiming();
        // The timing is stored before the mode changes, so whatever reacts to the new mode finds
        // the new values.
        m_SetupInfo.SetTiming(timing.measurement, timing.method, double(timing.width), double(timing.distance));
        m_Runs.SetCurrentRunMode(view->RunMode());
    }
    // Cleared after a cancel too, so later statuses no longer reach the closed dialog.
    m_pExperimentModeDialog = nullptr;
}

void CExperimentModeCommand::OnLoggerStatusArrived(int)
{
    const int gates = CountTimingGates(true);
    if (m_pExperimentModeDialog && m_pExperimentModeDialog->isActiveWindow())
        if (auto* view = dynamic_cast<IExperimentModeView*>(m_pExperimentModeDialog.data()))
            view->UpdateStatus(gates);
    // No gate left: a timing run is no longer possible.
    if (gates == 0 && m_Runs.CurrentRunMode() == 1)
        m_Runs.SetCurrentRunMode(0);
}
