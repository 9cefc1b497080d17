#include "setup/FullSetupSensorRangeColumn.h"

#include "core/PradovalSignals.h"
#include "core/SetupInfo.h"
#include "core/Utilities.h"
#include "loggers/LogicManager.h"
#include "sensors/SensorInfo.h"
#include "setup/SetupWindow.h"
#include "windowbase/PromptService.h"
#include "windowbase/ReadingOrder.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QRegularExpression>

namespace {


// Catalogue texts are kept in the source language and translated where shown.
QString Translated(const QString& text)
{
    return QCoreApplication::translate("QObject", text.toUtf8().constData());
}

} // namespace

FullSetupSensorRangeColumn::FullSetupSensorRangeColumn(
    int channel, int slot, CSetupWindow& controller, CPradovalSignals& hub, CPromptService& prompts, QWidget* parent)
    : VerticalLayoutWidget(parent)
    , m_controller(controller)
    , m_hub(hub)
    , m_prompts(prompts)
    , m_rangeLabel(new QLabel(this))
    , m_rangeCombo(new QComboBox(this))
    , m_slot(slot >= 0 && slot < SensorSlotCount ? slot : 0)
    , m_channel(channel)
{
    setObjectName(QStringLiteral("FullSetupSensorRangeColumn"));
    // The label centres its lines itself and a stretch under the children keeps
    // them at the top: an aligned layout would be given its one-line height and
    // cut a range text that wraps in the narrow column.
    m_rangeLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_rangeLabel->setWordWrap(true);
    // One timer per cell: a new choice restarts it rather than starting another.
    m_resendTimer.setSingleShot(true);
    m_resendTimer.setInterval(ResendIntervalMs);
    connect(&m_resendTimer, &QTimer::timeout, this, &FullSetupSensorRangeColumn::onChangeRangeTimer);
}

void FullSetupSensorRangeColumn::init()
{
    m_rangeCombo->setStyleSheet(QStringLiteral("QComboBox QAbstractItemView {min-width: 125px}"));
    connect(
        m_rangeCombo, QOverload<int>::of(&QComboBox::activated), this, &FullSetupSensorRangeColumn::rangeComboModified);
    connect(
        &m_hub, &CPradovalSignals::LoggerSetRangeFinished, this, &FullSetupSensorRangeColumn::onLoggerSetRangeFinished);
    addWidget(m_rangeLabel);
    addWidget(m_rangeCombo);
    if (auto* box = qobject_cast<QBoxLayout*>(layout())) {
        box->addStretch();
        // The column is narrow: the text gets its width.
        box->setContentsMargins(0, box->contentsMargins().top(), 0, box->contentsMargins().bottom());
    }
    ShowRanges(true);
}

void FullSetupSensorRangeColumn::ShowRanges(bool checkSensorKind)
{
    const CSensorParametersInfo& sensor = *m_controller.LogicManager().SensorInfo().Slot(m_slot);
    const int count = qBound(0, sensor.m_RangeCount, 4);
    // A combined wireless sensor names its part in bits 4 to 7 of its id; such a
    // part has the one range of its measurement.
    const bool part = sensor.m_InputKind == TypedSensorInput && (sensor.m_SensorId & 0xF0) != 0;
    if (count <= 1 || (checkSensorKind && part)) {
        m_rangeLabel->setText(LeftToRight(Translated(sensor.m_Measurements[0].m_RangeText)));
        m_rangeLabel->show();
        m_rangeCombo->hide();
        return;
    }
    if (CSensorInfo::isIonAmplifier(m_slot)) {
        const CSetupInfo& setup = *m_controller.getSetupInfo();
        const int ion = setup.IseSubSensor(m_channel);
        const ISEIonInfo info = m_controller.LogicManager().SensorInfo().getISEInfo(ion);
        m_rangeLabel->setText(LeftToRight(Double2String(info.m_MinConcentration, 3) + QStringLiteral(" - ")
            + Double2String(info.m_MaxConcentration, 3)));
        m_rangeLabel->show();
        m_rangeCombo->hide();
        return;
    }
    m_rangeLabel->hide();
    m_rangeCombo->show();
    for (int i = 0; i < count; ++i) {
        const QString text = Translated(sensor.m_RangeNames[i]);
        // A range of numbers and a unit reads left to right; a named one
        // ("Sensitive") in the words of the language.
        m_rangeCombo->addItem(
            QIcon(), text.contains(QRegularExpression(QStringLiteral("\\d"))) ? LeftToRight(text) : text);
        if (sensor.m_RangeSensorIds[i] == sensor.m_SensorId) {
            m_rangeCombo->setToolTip(text);
            m_rangeCombo->setCurrentIndex(i);
        }
    }
    m_confirmedRange = m_rangeCombo->currentIndex();
}

void FullSetupSensorRangeColumn::update(int slot)
{
    if (slot < 0 || slot >= SensorSlotCount)
        slot = 0;
    if (slot == m_slot)
        return;
    m_slot = slot;
    // A choice still waiting was for the sensor that has gone.
    m_resendTimer.stop();
    m_changePending = false;
    m_rangeCombo->setEnabled(true);
    m_rangeCombo->setToolTip(QString());
    m_rangeCombo->clear();
    ShowRanges(false);
}

void FullSetupSensorRangeColumn::rangeComboModified(int index)
{
    m_rangeCombo->setToolTip(m_rangeCombo->currentText());
    emit sensorRangeModified(index, m_channel);
    m_pendingRange = index;
    m_pendingChannel = m_channel;
    m_changePending = true;
    m_resends = 0;
    m_rangeCombo->setEnabled(false);
    m_resendTimer.start();
}

void FullSetupSensorRangeColumn::onChangeRangeTimer()
{
    if (!m_changePending)
        return;
    if (m_resends < MaxResends) {
        ++m_resends;
        emit sensorRangeModified(m_pendingRange, m_pendingChannel);
        m_resendTimer.start();
        return;
    }
    // The logger does not answer: the range it has is the one it had.
    m_changePending = false;
    m_rangeCombo->setCurrentIndex(m_confirmedRange);
    m_rangeCombo->setToolTip(m_rangeCombo->currentText());
    m_rangeCombo->setEnabled(true);
    m_prompts.Warning(this, tr("Velmo"),
        tr("The logger did not confirm the new range. Check the connection to the logger and choose the range "
           "again."));
}

void FullSetupSensorRangeColumn::onLoggerSetRangeFinished()
{
    // The confirmation names no channel: it is for the request the set-up holds,
    // whose channel the model keeps.
    if (!m_changePending || m_controller.getSetupInfo()->RangeSensorIndex() != m_channel)
        return;
    m_changePending = false;
    m_resendTimer.stop();
    m_confirmedRange = m_pendingRange;
    m_rangeCombo->setEnabled(true);
}
