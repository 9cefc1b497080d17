#include "setup/FullSetupSetZeroColumn.h"

#include "core/SetupInfo.h"
#include "setup/SetupWindow.h"
#include "windowbase/ReadingOrder.h"

#include "ui_FullSetupSetZeroColumn.h"

namespace {

// The two heart-rate entries of the sensor-link family show the electrode's voltage.
bool ShowsVoltage(int slot)
{
    return slot == 79 || slot == 93;
}

} // namespace

FullSetupSetZeroColumn::FullSetupSetZeroColumn(int channel, CSetupWindow& controller, QWidget* parent)
    : QWidget(parent)
    , m_channel(channel)
    , m_controller(controller)
    , m_ui(new Ui::FullSetupSetZeroColumn)
{
    m_ui->setupUi(this);
    m_ui->verticalLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    ShowModelZero();
    UpdateEnabled();
}

FullSetupSetZeroColumn::~FullSetupSetZeroColumn() = default;

void FullSetupSetZeroColumn::init()
{
    connect(m_ui->setButton, &QPushButton::toggled, this, &FullSetupSetZeroColumn::setPressed);
}

const CMeasurementSetup* FullSetupSetZeroColumn::Measurement() const
{
    const CSesnorProperties* entry = m_controller.getSetupInfo()->GetSelectedSensor(m_channel);
    return entry ? entry->GetMeasurement(m_measurementIndex) : nullptr;
}

void FullSetupSetZeroColumn::ShowModelZero()
{
    const CMeasurementSetup* m = Measurement();
    m_pressed = m && m->zeroSet;
    const QSignalBlocker quiet(m_ui->setButton);
    m_ui->setButton->setChecked(m_pressed);
    ShowPressed();
}

void FullSetupSetZeroColumn::ShowPressed()
{
    m_ui->setButton->setText(m_pressed ? tr("Reset") : tr("Set"));
}

void FullSetupSetZeroColumn::ShowReadingText(const QString& text)
{
    m_ui->currentReadingLabel->setText(text);
    // The label sits in a centred inner layout, which keeps the width of its
    // last text until the cell's layout is activated again; a layout request
    // handled while the window was hidden never comes back, and a longer
    // reading would stay cut. Laid out now, whatever the window's state.
    layout()->activate();
}

void FullSetupSetZeroColumn::UpdateEnabled()
{
    // A zero in force can always be let go; a new one needs a reading.
    m_ui->setButton->setEnabled(!m_disabled && m_zeroAllowed && (m_hasReading || m_pressed));
    m_ui->currentReadingLabel->setEnabled(!m_disabled && !m_unsupported);
}

void FullSetupSetZeroColumn::setDisabled(bool disabled)
{
    m_disabled = disabled;
    UpdateEnabled();
}

void FullSetupSetZeroColumn::setZeroAllowed(bool allowed)
{
    m_zeroAllowed = allowed;
    UpdateEnabled();
}

void FullSetupSetZeroColumn::setMeasurementIndex(int index)
{
    m_measurementIndex = index;
    m_hasReading = false;
    ShowReadingText(tr("Wait"));
    ShowModelZero();
    UpdateEnabled();
}

void FullSetupSetZeroColumn::UnsupportShowReading()
{
    m_unsupported = true;
    ShowReadingText(tr("N/A"));
    UpdateEnabled();
}

QString FullSetupSetZeroColumn::readingText() const
{
    return m_ui->currentReadingLabel->text();
}

void FullSetupSetZeroColumn::setReading(double value)
{
    const CSesnorProperties* entry = m_controller.getSetupInfo()->GetSelectedSensor(m_channel);
    const CMeasurementSetup* m = Measurement();
    if (!entry || !m)
        return; // the row's sensor has no such measurement: nothing to show
    m_reading = value;
    m_appliedZero = m->zeroSet ? m->zeroValue : 0.0;
    m_hasReading = true;
    const QString unit = ShowsVoltage(entry->SensorSlot()) ? tr("V") : m->unit;
    ShowReadingText(NameWithUnit(LeftToRight(QString::number(value, 'f', 3)), unit));
    UpdateEnabled();
}

void FullSetupSetZeroColumn::setPressed(bool pressed)
{
    m_pressed = pressed;
    ShowPressed();
    UpdateEnabled();
    emit zeroModified(pressed, m_reading + m_appliedZero, m_channel, m_measurementIndex);
}

void FullSetupSetZeroColumn::UsingCalibration(bool inUse, int)
{
    if (inUse) {
        m_releasedMeasurement = -1;
        return;
    }
    if (const CMeasurementSetup* m = Measurement(); m && m->zeroSet) {
        m_releasedMeasurement = m_measurementIndex;
        m_releasedZero = m->zeroValue;
    }
    // Cleared even when the button was off already, so the model's zero goes too.
    m_ui->setButton->setChecked(false);
    emit m_ui->setButton->toggled(false);
}

void FullSetupSetZeroColumn::RestoreReleasedZero(int)
{
    const int measurement = m_releasedMeasurement;
    m_releasedMeasurement = -1;
    if (measurement < 0)
        return;
    emit zeroModified(true, m_releasedZero, m_channel, measurement);
    if (measurement == m_measurementIndex)
        ShowModelZero();
    UpdateEnabled();
}
