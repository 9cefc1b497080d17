/*
 * Collects a run mode, a measurement, a method and a length in plain members and makes the widgets
 * follow them. SetTiming comes before Init, since Init builds the lists from those members;
 * GetTiming and RunMode read the members back without touching a widget. A choice in either list
 * goes from its slot into a member and on through UpdateControls, which rebuilds both lists, to
 * UpdateTimingParameterControls and UpdateOkButton. A photogate count from UpdateStatus takes the
 * same path when it changes what the method list may offer.
 */
#include "setup/ExperimentModeDialog.h"

#include "windowbase/NumberFormat.h"
#include "windowbase/PromptService.h"

#include "ui_CExperimentModeDialog.h"

#include <QCloseEvent>
#include <QTabBar>

namespace {

// The values are also the rows of the measurement list once its placeholder is gone, so their
// order must match the order in which UpdateControls adds the entries.
enum Measurement { Time = 0, Velocity = 1, Acceleration = 2 };
// These are codes, not rows: with one gate and Time chosen, the pendulum has code 2 but sits in
// row 1, after "At one gate". m_methodCodes translates from row to code.
enum Method { AtOneGate = 0, BetweenGates = 1, ThirdMethod = 2 };

// The picture of a measurement and method; none for an acceleration with a third method.
QString TimingPicture(int measurement, int method)
{
    switch (method) {
    case AtOneGate:
        return QStringLiteral(":/images/TimingWizard/online/cart1.png");
    case BetweenGates:
        return QStringLiteral(":/images/TimingWizard/online/cart2.png");
    default:
        if (measurement == Time)
            return QStringLiteral(":/images/TimingWizard/online/pendulum.png");
        if (measurement == Velocity)
            return QStringLiteral(":/images/TimingWizard/online/2carts.png");
        return QString();
    }
}

const QString FirstPicture = QStringLiteral(":/images/TimingWizard/timming-wizard2.png");

} // namespace

CExperimentModeDialog::CExperimentModeDialog(CPromptService& prompts, QWidget* parent)
    : QDialog(parent)
    , m_prompts(prompts)
    , m_ui(new Ui::CExperimentModeDialog)
    , m_validator(new CNumberValidator)
{
    // setupUi also connects slots by name, such as on_okButton_clicked to the clicked signal of
    // okButton, so renaming a widget or slot cuts that link. The slots of the two lists have no
    // such names and are connected in ConnectLists.
    m_ui->setupUi(this);
    // Enter means Done, not a switch of the run mode.
    for (QPushButton* button : {m_ui->normalRunButton, m_ui->timingRunButton, m_ui->cancelButton})
        button->setAutoDefault(false);
    m_ui->okButton->setDefault(true);
}

// Defined here because the unique_ptr members need complete types to delete, and the header only
// forward-declares them.
CExperimentModeDialog::~CExperimentModeDialog() = default;

void CExperimentModeDialog::SetTiming(const Timing& timing, int gateCount)
{
    m_measurement = timing.measurement;
    m_method = timing.method;
    m_width = timing.width;
    m_distance = timing.distance;
    m_photogateCount = gateCount;
}

IExperimentModeView::Timing CExperimentModeDialog::GetTiming() const
{
    Timing timing;
    timing.measurement = m_measurement;
    timing.method = m_method;
    timing.width = m_width;
    timing.distance = m_distance;
    return timing;
}

QList<int> CExperimentModeDialog::MethodCodes() const
{
    QList<int> codes;
    for (int i = 0; i < m_methodCount; ++i)
        codes << m_methodCodes[i];
    return codes;
}

void CExperimentModeDialog::Init(int runMode)
{
    m_runMode = runMode;
    const QString flat = QStringLiteral("QPushButton:flat { border: none; }");
    m_ui->normalRunButton->setStyleSheet(flat);
    m_ui->timingRunButton->setStyleSheet(flat);
    m_ui->parameterLabel->hide();
    m_ui->unitLabel->hide();
    m_ui->timingParameterEdit->hide();
    // The line edit does not take ownership: the validator stays with the dialog, and
    // UpdateOkButton asks the same object.
    m_ui->timingParameterEdit->setValidator(m_validator.get());
    // The pages change only through the mode buttons: their tabs stay out of sight.
    m_ui->modesTab->setStyleSheet(QStringLiteral("QTabWidget::tab-bar { left: 1500px; }"));
    // Out of sight it would still take its height, which the picture needs.
    m_ui->modesTab->tabBar()->hide();
    UpdateModeButtons();
    UpdateControls();
}

void CExperimentModeDialog::UpdateModeButtons()
{
    // Any other mode leaves the buttons, the page and Done as they were.
    if (m_runMode != 0 && m_runMode != 1)
        return;
    const bool timing = m_runMode == 1;
    m_ui->normalRunButton->setChecked(!timing);
    m_ui->timingRunButton->setChecked(timing);
    m_ui->modesTab->setCurrentIndex(timing ? 1 : 0);
    UpdateOkButton();
}

void CExperimentModeDialog::UpdateStatus(int gateCount)
{
    // Only the step between fewer than two gates and two or more changes the method list. Going
    // from 2 to 3 gates rebuilds nothing, so a status reply does not disturb a list the user has
    // open.
    const bool twoGatesBefore = m_photogateCount >= 2;
    m_photogateCount = gateCount;
    m_ui->timingRunButton->setEnabled(gateCount > 0);
    // The method list offers what the gates now allow, so that the method
    // shown is always one the run can use.
    if (twoGatesBefore != (gateCount >= 2))
        UpdateControls();
    // Without a gate there is nothing to time, so the dialog falls back to the normal page; the
    // chosen measurement is kept in case a gate returns.
    if (m_runMode == 1 && gateCount == 0) {
        m_runMode = 0;
        UpdateModeButtons();
    }
    UpdateOkButton();
}

void CExperimentModeDialog::ConnectLists(bool on)
{
    using Combo = void (QComboBox::*)(int);
    const Combo changed = &QComboBox::currentIndexChanged;
    if (on) {
        connect(m_ui->measurementComboBox, changed, this, &CExperimentModeDialog::OnMeasurementComboBoxIndexChanged);
        connect(m_ui->methodComboBox, changed, this, &CExperimentModeDialog::OnMethodComboBoxIndexChanged);
    } else {
        disconnect(m_ui->measurementComboBox, changed, this, &CExperimentModeDialog::OnMeasurementComboBoxIndexChanged);
        disconnect(m_ui->methodComboBox, changed, this, &CExperimentModeDialog::OnMethodComboBoxIndexChanged);
    }
}

void CExperimentModeDialog::UpdateControls()
{
    // The rebuild is no choice of the user's.
    ConnectLists(false);

    QComboBox* measurements = m_ui->measurementComboBox;
    measurements->clear();
    if (m_measurement == -1)
        measurements->addItem(tr("Measurement"));
    measurements->addItem(tr("Time"));
    measurements->addItem(tr("Velocity"));
    measurements->addItem(tr("Acceleration"));

    QComboBox* methods = m_ui->methodComboBox;
    methods->clear();
    m_methodCount = 0;
    const auto addMethod = [&](const QString& text, int code) {
        methods->addItem(text);
        // At most four entries are added: -1, 0, 1 and 2 for Time with two gates before a method
        // is chosen, which just fills m_methodCodes. A further method needs a larger array.
        m_methodCodes[m_methodCount++] = code;
    };
    if (m_method == -1)
        addMethod(tr("Method"), -1);
    methods->setEnabled(m_measurement != -1);
    addMethod(tr("At one gate"), AtOneGate);
    if (m_photogateCount >= 2)
        addMethod(tr("Between gates"), BetweenGates);
    if (m_measurement == Time)
        addMethod(tr("Pendulum (one gate)"), ThirdMethod);

    if (m_measurement >= 0)
        measurements->setCurrentIndex(m_measurement);
    if (m_method >= 0) {
        int shown = 0;
        // With BetweenGates stored and one gate left, the codes are 0 and, for Time, also 2.
        // Nothing matches 1, so shown stays 0 and m_method becomes AtOneGate.
        for (int i = 0; i < m_methodCount; ++i) {
            if (m_methodCodes[i] == m_method) {
                shown = i;
                break;
            }
        }
        methods->setCurrentIndex(shown);
        // A stored method the list does not offer (between gates with one
        // gate): the method is the one the list shows.
        m_method = m_methodCodes[shown];
    }

    m_ui->timingImage->hide();
    UpdateTimingParameterControls();
    ConnectLists(true);
}

void CExperimentModeDialog::UpdateTimingParameterControls()
{
    if (m_measurement < 0 || m_method < 0) {
        m_ui->timingImage->setPixmap(QPixmap(FirstPicture));
        m_ui->timingImage->hide();
        m_ui->parameterLabel->hide();
        m_ui->unitLabel->hide();
        m_ui->timingParameterEdit->hide();
        UpdateOkButton();
        return;
    }
    const QString picture = TimingPicture(m_measurement, m_method);
    m_ui->timingImage->setPixmap(picture.isEmpty() ? QPixmap() : QPixmap(picture));
    m_ui->timingImage->show();

    if (m_measurement == Time) {
        m_ui->parameterLabel->hide();
        m_ui->unitLabel->hide();
        m_ui->timingParameterEdit->hide();
    } else {
        // Velocity between gates needs the gates' distance; every other
        // velocity or acceleration the width of the flag.
        const bool distance = m_measurement == Velocity && m_method == BetweenGates;
        m_ui->parameterLabel->setText(distance ? tr("Distance") : tr("Width"));
        // setText does not emit textEdited, so filling the field does not write the text, rounded
        // to six digits, back into m_width or m_distance.
        m_ui->timingParameterEdit->setText(NumberText(double(distance ? m_distance : m_width), 'g', 6));
        m_ui->unitLabel->setText(tr("cm"));
        m_ui->parameterLabel->show();
        m_ui->unitLabel->show();
        m_ui->timingParameterEdit->show();
    }
    UpdateOkButton();
}

bool CExperimentModeDialog::ParameterShown() const
{
    // isHidden() tells of an explicit hide(), also before the dialog is on screen or while the
    // other page is in front. isVisible() would be false then, and the length would go unchecked.
    return !m_ui->timingParameterEdit->isHidden();
}

void CExperimentModeDialog::UpdateOkButton()
{
    bool enabled = true;
    if (m_runMode == 1) {
        enabled = m_measurement >= 0 && m_method >= 0;
        if (enabled && ParameterShown()) {
            // An empty or unfinished number ("", "-", "1e") would be stored as 0.
            QString text = m_ui->timingParameterEdit->text();
            int position = 0;
            enabled = m_validator->validate(text, position) == QValidator::Acceptable;
        }
    }
    m_ui->okButton->setEnabled(enabled);
}

void CExperimentModeDialog::OnMeasurementComboBoxIndexChanged(int index)
{
    if (index < 0)
        return;
    // While the placeholder is there the rows are shifted by one: Velocity is row 2, and 2 - 1
    // gives 1. Picking the placeholder itself gives -1 again.
    m_measurement = m_measurement == -1 ? index - 1 : index;
    // The methods on offer depend on the measurement, so the old choice is dropped, and a timing
    // run cannot be confirmed until a new one is picked.
    m_method = -1;
    UpdateControls();
    UpdateOkButton();
}

void CExperimentModeDialog::OnMethodComboBoxIndexChanged(int index)
{
    if (index < 0 || index >= m_methodCount)
        return;
    m_method = m_methodCodes[index];
    // The rebuild removes the "Method" placeholder and brings up the picture and the length that
    // go with this method.
    UpdateControls();
    UpdateOkButton();
}

void CExperimentModeDialog::on_timingParameterEdit_textEdited(const QString& text)
{
    if (m_measurement == Velocity || m_measurement == Acceleration) {
        bool ok = false;
        const double value = ReadNumber(text, &ok);
        // The length is stored at each edit, so GetTiming need not read the field.
        const float stored = ok ? float(value) : 0.0f;
        if (m_measurement == Velocity && m_method == BetweenGates)
            m_distance = stored;
        else
            m_width = stored;
    }
    UpdateOkButton();
}

void CExperimentModeDialog::on_normalRunButton_clicked()
{
    m_runMode = 0;
    UpdateModeButtons();
}

void CExperimentModeDialog::on_timingRunButton_clicked()
{
    m_runMode = 1;
    UpdateModeButtons();
    UpdateControls();
}

void CExperimentModeDialog::on_okButton_clicked()
{
    if (m_width < 0 || m_distance < 0) {
        m_prompts.Message(this, QMessageBox::Critical, QString(), tr("Paramter cannot be negative."));
        return;
    }
    accept();
}

void CExperimentModeDialog::on_cancelButton_clicked()
{
    reject();
}

void CExperimentModeDialog::closeEvent(QCloseEvent* event)
{
    // Closing the window ends the dialog as Cancel does.
    reject();
    event->accept();
}
