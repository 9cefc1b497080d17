#include "setup/SetupAreaWindows.h"

#include "setup/FullSetupWindow.h"
#include "setup/SetupWindow.h"
#include "shell/base/WindowsManagerInterface.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMdiArea>
#include <QTableWidget>

CSetupAreaWindows::CSetupAreaWindows(CSetupWindow& controller, const CSetupWindowsParts& parts)
    : m_controller(controller)
    , m_full(new CFullSetupWindow(controller, parts.manager, parts.prompts, Qt::SubWindow))
{
    if (auto* area = qobject_cast<QMdiArea*>(parts.manager.AreaWidget()))
        area->addSubWindow(m_full, Qt::WindowFlags());
    m_full->hide();
}

CSetupAreaWindows::~CSetupAreaWindows()
{
    // The window refers to the controller, which is going now.
    delete m_full.data();
}

CFullSetupWindow* CSetupAreaWindows::FullWindow() const
{
    return m_full;
}

void CSetupAreaWindows::InitWindows()
{
    m_full->initWindow();
    // There is no minimal set-up window yet to go back to.
    m_full->ShowMinimalSetupButton(false);
}

void CSetupAreaWindows::Display(int type)
{
    if (type != CSetupWindow::FullWindow) {
        // Without a minimal window the full window stands for the set-up.
        m_controller.displaySetupWindow(CSetupWindow::FullWindow);
        return;
    }
    m_full->show();
    if (m_full->windowState() & Qt::WindowMinimized)
        m_full->setWindowState((m_full->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
}

void CSetupAreaWindows::HideAll()
{
    m_full->hide();
}

bool CSetupAreaWindows::FullHidden() const
{
    return m_full->isHidden();
}

bool CSetupAreaWindows::MinimalHidden() const
{
    return true;
}

void CSetupAreaWindows::SetControlEnabled(SetupControl control, bool enabled)
{
    const char* name = nullptr;
    switch (control) {
    case SetupControl::XAxisType:
        name = "XAxisTypeCombo";
        break;
    case SetupControl::DetectionMode:
        name = "DetectionModeCombo";
        break;
    case SetupControl::SamplingType:
        name = "SamplingTypeCombo";
        break;
    case SetupControl::SensorsTable:
        name = "SensorsTable";
        break;
    case SetupControl::Rate:
        name = "RateComboBox";
        break;
    case SetupControl::Duration:
        name = "DurationComboBox";
        break;
    case SetupControl::ManualValues:
        name = "manualValuesCheckbox";
        break;
    }
    if (QWidget* widget = m_full->findChild<QWidget*>(QLatin1String(name)))
        widget->setEnabled(enabled);
}

void CSetupAreaWindows::RemoveAllRows()
{
    m_full->removeAllRows();
}

void CSetupAreaWindows::AutoDetect()
{
    m_full->autoDetect();
}

void CSetupAreaWindows::ManualDetect()
{
    m_full->manualDetect();
}

void CSetupAreaWindows::InitDetectionType()
{
    m_full->initDetectionType();
}

void CSetupAreaWindows::UpdateFullSetupWindow(int slot, int channel)
{
    m_full->updateFullSetupWindow(slot, channel);
}

void CSetupAreaWindows::RebuildChannelCells(int channel)
{
    m_full->setMeasurementColumn(channel);
    m_full->setRangeColumn(channel);
    m_full->setColorColumn(channel);
    m_full->setScaleColumn(channel);
    m_full->setPlotColumn(channel);
    m_full->setCalibrateColumn(channel);
}

void CSetupAreaWindows::RebuildCalibrateCell(int channel)
{
    m_full->setCalibrateColumn(channel);
}

void CSetupAreaWindows::SetTriggerCellEnabled(int channel, bool enabled)
{
    m_full->setTriggerCellEnabled(channel, enabled);
}

QColor CSetupAreaWindows::ColorAtChannel(int channel) const
{
    if (!m_full->cellAt(channel, CFullSetupWindow::ColorColumn))
        return QColor();
    return m_full->getColorAtSourceChannel(channel);
}

int CSetupAreaWindows::PlotStyleAtChannel(int channel) const
{
    return m_full->getPlotTypeAtSourceChannel(channel);
}

void CSetupAreaWindows::SnapshotHasArrived()
{
    m_full->snapshotHasArrived();
}

void CSetupAreaWindows::InitRateAndDuration()
{
    m_full->initRateAndDuration();
}

int CSetupAreaWindows::CurrentRate() const
{
    return m_full->getCurrentRate();
}

void CSetupAreaWindows::UpdateXAxisCombo()
{
    m_full->updateXAxisCombo();
}

void CSetupAreaWindows::UpdateManualX(bool manualSampling)
{
    m_full->updateManualX(manualSampling);
}

void CSetupAreaWindows::SetDurationText(const QString& text)
{
    m_full->setDurationText(text);
}
