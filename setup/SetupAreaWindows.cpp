#include "setup/SetupAreaWindows.h"

#include "setup/FullSetupWindow.h"
#include "setup/MinimalSetupWindow.h"
#include "setup/SetupWindow.h"
#include "windowbase/WindowsManagerInterface.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QTableWidget>

CSetupAreaWindows::CSetupAreaWindows(CSetupWindow& controller, const CSetupWindowsParts& parts)
    : m_controller(controller)
    , m_full(new CFullSetupWindow(controller, parts.manager, parts.prompts, Qt::SubWindow))
{
    m_minimal = new CMinimalSetupWindow(controller, *m_full, parts.manager, Qt::SubWindow);
    if (auto* area = qobject_cast<QMdiArea*>(parts.manager.AreaWidget())) {
        area->addSubWindow(m_full, Qt::WindowFlags());
        area->addSubWindow(m_minimal, Qt::WindowFlags());
    }
    m_full->hide();
    m_minimal->hide();
}

CSetupAreaWindows::~CSetupAreaWindows()
{
    // The windows refer to the controller, which is going now; the minimal
    // window also to the full one.
    delete m_minimal.data();
    delete m_full.data();
}

CFullSetupWindow* CSetupAreaWindows::FullWindow() const
{
    return m_full;
}

CMinimalSetupWindow* CSetupAreaWindows::MinimalSetupWindow() const
{
    return m_minimal;
}

void CSetupAreaWindows::InitWindows()
{
    m_full->initWindow();
    m_minimal->initWindow();
    // The summary shows the rate the full window offers, and its experiment
    // length. Sampling by hand has no rate: the rate list keeps its last
    // choice for the return to automatic sampling, and the summary says
    // "Manual" as the sampling type does.
    auto* rates = m_full->findChild<QComboBox*>(QStringLiteral("RateComboBox"));
    auto* sampling = m_full->findChild<QComboBox*>(QStringLiteral("SamplingTypeCombo"));
    if (rates) {
        QLabel* label = m_minimal->rateLabel();
        auto show = [rates, sampling, label] {
            // No rates on offer: no logger, nothing to say yet.
            const bool manual = rates->count() > 0 && sampling && sampling->currentIndex() == 0;
            label->setText(manual ? sampling->currentText() : rates->currentText());
        };
        QObject::connect(rates, &QComboBox::currentTextChanged, label, show);
        if (sampling)
            QObject::connect(sampling, &QComboBox::currentTextChanged, label, show);
        show();
    }
    if (auto* duration = m_full->findChild<QLabel*>(QStringLiteral("DurationLabel")))
        m_minimal->durationLabel()->setText(duration->text());
}

void CSetupAreaWindows::Display(int type)
{
    CPradovalWindow* shown = m_minimal;
    if (type == CSetupWindow::FullWindow) {
        m_minimal->hide();
        m_full->show();
        shown = m_full;
    } else {
        m_full->hide();
        m_minimal->show();
    }
    if (shown->windowState() & Qt::WindowMinimized)
        shown->setWindowState((shown->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
}

void CSetupAreaWindows::HideAll()
{
    m_full->hide();
    m_minimal->hide();
}

bool CSetupAreaWindows::FullHidden() const
{
    return m_full->isHidden();
}

bool CSetupAreaWindows::MinimalHidden() const
{
    return m_minimal->isHidden();
}

QWidget* CSetupAreaWindows::MinimalWindow() const
{
    return m_minimal;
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
    m_minimal->removeAllRows();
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

void CSetupAreaWindows::UpdateMinimalSetupWindow()
{
    m_minimal->updateMinimalSetupWindow();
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
    m_minimal->durationLabel()->setText(text);
}
