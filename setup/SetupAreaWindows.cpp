/*
 * Creates the full and the minimal set-up window, places them in the multiple-document area,
 * carries the controller's requests to them and deletes them at the end. Requests about the sensor
 * table, detection, rates and the x axis go on to the full window; the summary gets its rate and
 * duration texts from there. InitWindows ties the summary's rate label to the full window's combo
 * boxes, so later choices reach it by signal, while duration changes come through SetDurationText.
 * The window pointers are used without a null test, so both windows must be alive whenever a
 * request comes in.
 */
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
    : m_fullWindow(new CFullSetupWindow(controller, parts.manager, parts.prompts, Qt::SubWindow))
{
    // The full window has to exist first, because the minimal one takes a reference to its rows.
    m_minimalWindow = new CMinimalSetupWindow(controller, m_fullWindow->Rows(), parts.manager, Qt::SubWindow);
    // When the manager's widget is not a QMdiArea the cast gives null and the windows are not
    // added to it; the destructor deletes them either way.
    if (auto* area = qobject_cast<QMdiArea*>(parts.manager.AreaWidget())) {
        area->addSubWindow(m_fullWindow, Qt::WindowFlags());
        area->addSubWindow(m_minimalWindow, Qt::WindowFlags());
    }
    m_fullWindow->hide();
    m_minimalWindow->hide();
}

// Both members are QPointers: if a window was already destroyed, for example with its parent, its
// pointer is null and the delete does nothing.
CSetupAreaWindows::~CSetupAreaWindows()
{
    // The windows refer to the controller, which is going now; the minimal
    // window also to the full one.
    delete m_minimalWindow.data();
    delete m_fullWindow.data();
}

CFullSetupWindow* CSetupAreaWindows::FullWindow() const
{
    return m_fullWindow;
}

CMinimalSetupWindow* CSetupAreaWindows::MinimalSetupWindow() const
{
    return m_minimalWindow;
}

// Call this once after construction: a second call would connect the combo boxes again, and each
// change would then set the label twice.
void CSetupAreaWindows::InitWindows()
{
    m_fullWindow->initWindow();
    m_minimalWindow->initWindow();
    // The summary shows the rate the full window offers, and its experiment
    // length. Sampling by hand has no rate: the rate list keeps its last
    // choice for the return to automatic sampling, and the summary says
    // "Manual" as the sampling type does.
    auto* rates = m_fullWindow->findChild<QComboBox*>(QStringLiteral("RateComboBox"));
    auto* sampling = m_fullWindow->findChild<QComboBox*>(QStringLiteral("SamplingTypeCombo"));
    if (rates) {
        QLabel* label = m_minimalWindow->rateLabel();
        // Reads both boxes anew instead of taking the signal's text, since a change in either can
        // alter the result. The captures are copies of the pointers, so the lambda outlives this
        // call.
        auto show = [rates, sampling, label] {
            // No rates on offer: no logger, nothing to say yet.
            const bool manual = rates->count() > 0 && sampling && sampling->currentIndex() == 0;
            label->setText(manual ? sampling->currentText() : rates->currentText());
        };
        // With the label as context, Qt drops the connection when the label is destroyed, so the
        // lambda can't write to a dead label.
        QObject::connect(rates, &QComboBox::currentTextChanged, label, show);
        if (sampling)
            QObject::connect(sampling, &QComboBox::currentTextChanged, label, show);
        // The signals report changes only, so the choice already made is shown by hand here.
        show();
    }
    // Copies the text as it stands now; no signal follows the duration, and SetDurationText keeps
    // the two labels equal from then on.
    if (auto* duration = m_fullWindow->findChild<QLabel*>(QStringLiteral("DurationLabel")))
        m_minimalWindow->durationLabel()->setText(duration->text());
}

// Shows one window and hides the other. A type other than FullWindow gives the minimal one.
void CSetupAreaWindows::Display(int type)
{
    CPradovalWindow* shown = m_minimalWindow;
    if (type == CSetupWindow::FullWindow) {
        m_minimalWindow->hide();
        m_fullWindow->show();
        shown = m_fullWindow;
    } else {
        m_fullWindow->hide();
        m_minimalWindow->show();
    }
    // Showing a minimised window leaves it minimised, so it is restored here. Only the minimised
    // flag is cleared, and a maximised state survives.
    if (shown->windowState() & Qt::WindowMinimized)
        shown->setWindowState((shown->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
}

void CSetupAreaWindows::HideAll()
{
    m_fullWindow->hide();
    m_minimalWindow->hide();
}

bool CSetupAreaWindows::FullHidden() const
{
    return m_fullWindow->isHidden();
}

bool CSetupAreaWindows::MinimalHidden() const
{
    return m_minimalWindow->isHidden();
}

QWidget* CSetupAreaWindows::MinimalWindow() const
{
    return m_minimalWindow;
}

// Maps the control to the object name its widget has in the full window. Renaming a widget there
// without changing this list makes the call do nothing, with no error.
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
    // Searching for a plain QWidget lets one lookup serve the combo boxes, the table and the check
    // box.
    if (QWidget* widget = m_fullWindow->findChild<QWidget*>(QLatin1String(name)))
        widget->setEnabled(enabled);
}

void CSetupAreaWindows::RemoveAllRows()
{
    m_fullWindow->removeAllRows();
    m_minimalWindow->removeAllRows();
}

void CSetupAreaWindows::AutoDetect()
{
    m_fullWindow->autoDetect();
}

void CSetupAreaWindows::ManualDetect()
{
    m_fullWindow->manualDetect();
}

void CSetupAreaWindows::InitDetectionType()
{
    m_fullWindow->initDetectionType();
}

void CSetupAreaWindows::UpdateMinimalSetupWindow()
{
    m_minimalWindow->updateMinimalSetupWindow();
}

void CSetupAreaWindows::UpdateFullSetupWindow(int slot, int channel)
{
    m_fullWindow->updateFullSetupWindow(slot, channel);
}

void CSetupAreaWindows::RebuildChannelCells(int channel)
{
    m_fullWindow->setMeasurementColumn(channel);
    m_fullWindow->setRangeColumn(channel);
    m_fullWindow->setColorColumn(channel);
    m_fullWindow->setScaleColumn(channel);
    m_fullWindow->setPlotColumn(channel);
    m_fullWindow->setCalibrateColumn(channel);
}

void CSetupAreaWindows::RebuildCalibrateCell(int channel)
{
    m_fullWindow->setCalibrateColumn(channel);
}

void CSetupAreaWindows::SetTriggerCellEnabled(int channel, bool enabled)
{
    m_fullWindow->Rows().setTriggerCellEnabled(channel, enabled);
}

// Returns an invalid QColor for a channel that has no colour cell, so the full window is asked for
// a colour only where a cell exists.
QColor CSetupAreaWindows::ColorAtChannel(int channel) const
{
    if (!m_fullWindow->Rows().Table().CellAt(channel, CFullSetupWindow::ColorColumn))
        return QColor();
    return m_fullWindow->getColorAtSourceChannel(channel);
}

int CSetupAreaWindows::PlotStyleAtChannel(int channel) const
{
    return m_fullWindow->getPlotTypeAtSourceChannel(channel);
}

void CSetupAreaWindows::SnapshotHasArrived()
{
    m_fullWindow->snapshotHasArrived();
}

void CSetupAreaWindows::InitRateAndDuration()
{
    m_fullWindow->initRateAndDuration();
}

int CSetupAreaWindows::CurrentRate() const
{
    return m_fullWindow->getCurrentRate();
}

void CSetupAreaWindows::UpdateXAxisCombo()
{
    m_fullWindow->updateXAxisCombo();
}

void CSetupAreaWindows::UpdateManualX(bool manualSampling)
{
    m_fullWindow->updateManualX(manualSampling);
}

void CSetupAreaWindows::SetDurationText(const QString& text)
{
    m_fullWindow->setDurationText(text);
    m_minimalWindow->durationLabel()->setText(text);
}
