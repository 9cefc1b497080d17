/*
 * Runs a prompt for one number. The constructor ties the field's validator to the OK button, so
 * that each text change decides again whether OK can be pressed. Ask drives a whole exchange: it
 * sets the title, runs the dialog and reads the field back after OK.
 */
#include "setup/ManualXValueDialog.h"

#include "windowbase/NumberFormat.h"
#include "windowbase/PromptService.h"

#include "ui_CManualXValueDialog.h"

#include <QPushButton>

CManualXValueDialog::CManualXValueDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui::CManualXValueDialog)
{
    m_ui->setupUi(this);
    // setValidator takes no ownership; the dialog, as parent, deletes the validator.
    m_validator = new CNumberValidator(this);
    m_ui->valueLineEdit->setValidator(m_validator);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_ui->valueLineEdit, &QLineEdit::textChanged, this, &CManualXValueDialog::UpdateOkButton);
    // No textChanged has fired yet, so the first button state is set by hand; m_validator must
    // exist by now.
    UpdateOkButton();
}

CManualXValueDialog::~CManualXValueDialog() = default;

void CManualXValueDialog::setValueTitle(const QString& title)
{
    m_ui->nextvalueLabel->setText(tr("Enter next", "part of string 'Enter next value'") + QLatin1Char(' ') + title
        + QLatin1Char(' ') + tr("value", "part of string 'Enter next value'"));
    m_ui->valueLineEdit->setFocus();
}

double CManualXValueDialog::getValue() const
{
    bool ok = false;
    const double value = ReadNumber(m_ui->valueLineEdit->text(), &ok);
    return ok ? value : 0.0;
}

bool CManualXValueDialog::Ask(CPromptService& prompts, const QString& title, double* value)
{
    CManualXValueDialog dialog;
    dialog.setModal(true);
    dialog.setValueTitle(title);
    if (prompts.Exec(dialog) != QDialog::Accepted)
        return false;
    // A null pointer is allowed: the caller then learns only whether the dialog was accepted.
    if (value)
        *value = dialog.getValue();
    return true;
}

void CManualXValueDialog::UpdateOkButton()
{
    // An empty or unfinished entry ("-", "1e") would come back as 0, a value
    // the user never gave.
    QString text = m_ui->valueLineEdit->text();
    // validate takes both arguments by non-const reference, hence the local variables.
    int position = 0;
    const bool acceptable = m_validator->validate(text, position) == QValidator::Acceptable;
    if (QPushButton* ok = m_ui->buttonBox->button(QDialogButtonBox::Ok))
        ok->setEnabled(acceptable);
}
