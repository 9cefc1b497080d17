/*
 * Runs a graph-scale cell in which a type chooser shows or hides two limit editors and typed
 * limits are checked before they count. Each keystroke in either editor leads to one shared check
 * that reads both texts, then either stores and reports the pair or marks the entry and keeps the
 * stored range. Values set by code bypass that check and are not reported as a range. Signals
 * carry the channel and the current measurement index, so the index must be set before a change is
 * to be reported for it.
 */
#include "setup/FullSetupSensorScaleColumn.h"

#include "windowbase/NumberFormat.h"

#include "ui_SensorScaleSetupColumn.h"

#include <cmath>

namespace {

// A limit as typed, by the program's number rule, exponents accepted.
// Infinities and "nan" are no limit.
bool ReadLimit(const QString& text, double* value)
{
    bool ok = false;
    const double read = ReadNumber(text, &ok);
    if (!ok || !std::isfinite(read))
        return false;
    *value = read;
    return true;
}

} // namespace

FullSetupSensorScaleColumn::FullSetupSensorScaleColumn(int channel, QWidget* parent)
    : QWidget(parent)
    , m_channel(channel)
    , m_ui(new Ui::SensorScaleSetupColumn)
{
    m_ui->setupUi(this);
    m_ui->verticalLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
}

// Defined here because the unique_ptr needs the complete Ui type to delete it, and the header only
// forward-declares that type.
FullSetupSensorScaleColumn::~FullSetupSensorScaleColumn() = default;

void FullSetupSensorScaleColumn::init()
{
    connect(m_ui->ScaleTypeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &FullSetupSensorScaleColumn::typeChanged);
    // textEdited fires for the user's typing but not for setText, so setScale cannot set off a
    // report.
    connect(m_ui->MaxTextEdit, &QLineEdit::textEdited, this, &FullSetupSensorScaleColumn::maxChanged);
    connect(m_ui->MinTextEdit, &QLineEdit::textEdited, this, &FullSetupSensorScaleColumn::minChanged);
    // Called directly because the chooser sends no signal without an index change; this hides the
    // editors from the start.
    typeChanged(AutoScale);
}

void FullSetupSensorScaleColumn::setScale(double minimum, double maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    m_ui->MaxTextEdit->setText(QStringLiteral("%1").arg(maximum, 0, 'g', -1));
    m_ui->MinTextEdit->setText(QStringLiteral("%1").arg(minimum, 0, 'g', -1));
    MarkRefused(m_ui->MinTextEdit, false);
    MarkRefused(m_ui->MaxTextEdit, false);
    m_refused = false;
}

void FullSetupSensorScaleColumn::setScaleType(int type)
{
    m_ui->ScaleTypeCombo->setCurrentIndex(type);
}

// Hides the non-virtual QWidget::setDisabled: a call through a QWidget pointer would disable the
// whole cell instead.
void FullSetupSensorScaleColumn::setDisabled(bool disabled)
{
    m_ui->ScaleTypeCombo->setDisabled(disabled);
}

void FullSetupSensorScaleColumn::setBackgroundColor(const QColor& color)
{
    setStyleSheet(QStringLiteral("background-color: %1").arg(color.name()));
}

void FullSetupSensorScaleColumn::typeChanged(int type)
{
    m_scaleType = type;
    const bool fixed = type != AutoScale;
    m_ui->MinTextEdit->setVisible(fixed);
    m_ui->MaxTextEdit->setVisible(fixed);
    emit sensorScaleTypeChanged(type, m_channel, m_measurementIndex);
}

void FullSetupSensorScaleColumn::minChanged(const QString&)
{
    TakeEntry(m_ui->MinTextEdit);
}

void FullSetupSensorScaleColumn::maxChanged(const QString&)
{
    TakeEntry(m_ui->MaxTextEdit);
}

// With 0 and 100 in force, typing 150 as the minimum takes 1, then 15, and refuses 150, so 15 to
// 100 stays in force.
void FullSetupSensorScaleColumn::TakeEntry(QLineEdit* edited)
{
    double minimum = 0.0;
    double maximum = 0.0;
    const bool minRead = ReadLimit(m_ui->MinTextEdit->text(), &minimum);
    const bool maxRead = ReadLimit(m_ui->MaxTextEdit->text(), &maximum);
    if (!minRead || !maxRead) {
        // A limit half typed ("-", "1e") or not a number: the range in force stays.
        MarkRefused(m_ui->MinTextEdit, !minRead);
        MarkRefused(m_ui->MaxTextEdit, !maxRead);
        m_refused = true;
        return;
    }
    if (minimum >= maximum) {
        // A graph cannot show an empty or upside-down range.
        MarkRefused(m_ui->MinTextEdit, edited == m_ui->MinTextEdit);
        MarkRefused(m_ui->MaxTextEdit, edited == m_ui->MaxTextEdit);
        m_refused = true;
        return;
    }
    // Both marks go, since an earlier refusal may have marked the editor that was not touched now.
    MarkRefused(m_ui->MinTextEdit, false);
    MarkRefused(m_ui->MaxTextEdit, false);
    m_refused = false;
    m_minimum = minimum;
    m_maximum = maximum;
    emit sensorScaleModified(m_minimum, m_maximum, m_channel, m_measurementIndex);
}

void FullSetupSensorScaleColumn::MarkRefused(QLineEdit* editor, bool refused)
{
    editor->setStyleSheet(refused ? QStringLiteral("color: rgb(200, 30, 30);") : QString());
    editor->setToolTip(refused ? tr("Not taken: enter numbers, the lower limit below the upper one") : QString());
}
