/*
 * Two button groups drive the wizard: their idReleased signals carry a measurement id or a method
 * code, and the slots turn that into shown widgets, gate keys and a sample range. init() connects
 * everything and fires the first measurement, onNext() fires the first method, and timingMethod()
 * searches the graph. onFinish() then works from the state these left in the members, so a method
 * must have been selected before it can compute. Results leave through done(), which decides
 * whether the window really closes.
 */
#include "analysis/TimingWizard.h"

#include "analysis/Functions.h"
#include "core/DataBranch.h"
#include "core/DataManager.h"
#include "windowbase/PromptService.h"
#include "windowbase/WindowViews.h"
#include "ui_TimingWizard.h"

#include <QCloseEvent>
#include <QPixmap>

namespace {

// The catalogue slots of photogates.
constexpr int PhotogateSlot = 111;
constexpr int SensorLinkPhotogateSlot = 2;

// Time and velocity share a picture within the one-gate and the two-gate arrangement. An unknown
// code gives a null string, on which timingMethod() leaves the current picture in place.
QString PictureOf(int code)
{
    switch (code) {
    case TimingWizard::TimeAtOneGate:
    case TimingWizard::VelocityAtOneGate:
        return QStringLiteral(":/images/TimingWizard/timming-wizard2.png");
    case TimingWizard::AccelerationAtOneGate:
        return QStringLiteral(":/images/TimingWizard/timming-wizard8.png");
    case TimingWizard::TimeBetweenGates:
    case TimingWizard::VelocityBetweenGates:
        return QStringLiteral(":/images/TimingWizard/timming-wizard3.png");
    case TimingWizard::AccelerationBetweenGates:
        return QStringLiteral(":/images/TimingWizard/timming-wizard9.png");
    case TimingWizard::PendulumPeriod:
        return QStringLiteral(":/images/TimingWizard/timming-wizard4.png");
    case TimingWizard::CollisionVelocities:
        return QStringLiteral(":/images/TimingWizard/timming-wizard7.png");
    default:
        return QString();
    }
}

} // namespace

TimingWizard::TimingWizard(const CTimingWizardParts& parts, QWidget* parent)
    : QWizard(parent)
    , m_Parts(parts)
    , m_ui(new Ui::TimingWizard)
{
    m_ui->setupUi(this);
    // Finish works on the first page too (it then finds no method).
    m_ui->wizardPage1->setFinalPage(true);
    m_measurementGroup.addButton(m_ui->timeRadioButton, 0);
    m_measurementGroup.addButton(m_ui->velocityRadioButton, 1);
    m_measurementGroup.addButton(m_ui->accelerationRadioButton, 2);
    // The ids are the Method codes themselves, so timingMethod() stores the id it receives and
    // onFinish() passes it on without a lookup table.
    m_methodGroup.addButton(m_ui->timeOneGateRadioButton, TimeAtOneGate);
    m_methodGroup.addButton(m_ui->velocityOneGateRadioButton, VelocityAtOneGate);
    m_methodGroup.addButton(m_ui->accelerationOneGateRadioButton, AccelerationAtOneGate);
    m_methodGroup.addButton(m_ui->timeBetweenGatesRadionButton, TimeBetweenGates);
    m_methodGroup.addButton(m_ui->velocityBetweenGatesRadionButton, VelocityBetweenGates);
    m_methodGroup.addButton(m_ui->accelerationBetweenGatesRadionButton, AccelerationBetweenGates);
    m_methodGroup.addButton(m_ui->timePendulumRadioButton, PendulumPeriod);
    m_methodGroup.addButton(m_ui->velocityColissionRadioButton, CollisionVelocities);
    m_ui->lengthLineEdit->setText(QStringLiteral("3"));
    m_ui->lengthLineEdit->setValidator(&m_validator);
}

// Defined here, where the generated Ui class is complete: the unique_ptr in the header sees only a
// forward declaration and could not delete it there.
TimingWizard::~TimingWizard() = default;

// Call once: a second call would connect the slots again, and one click on Finish would then run
// onFinish() twice.
void TimingWizard::init()
{
    setWindowTitle(tr("Timing Wizard: Step 1 of 2 - Measurement"));
    // These slots run beside QWizard's own handling of the same buttons, which turns the pages.
    connect(button(NextButton), &QAbstractButton::clicked, this, &TimingWizard::onNext);
    connect(button(BackButton), &QAbstractButton::clicked, this, &TimingWizard::onBack);
    connect(button(CancelButton), &QAbstractButton::clicked, this, &TimingWizard::onCancel);
    connect(button(FinishButton), &QAbstractButton::clicked, this, &TimingWizard::onFinish);
    connect(&m_measurementGroup, &QButtonGroup::idReleased, this, &TimingWizard::timingType);
    connect(&m_methodGroup, &QButtonGroup::idReleased, this, &TimingWizard::timingMethod);
    setButtonText(NextButton, tr("Next"));
    setButtonText(BackButton, tr("Back"));
    setButtonText(CancelButton, tr("Cancel"));
    setButtonText(FinishButton, tr("Finish"));
    m_ui->timeRadioButton->setChecked(true);
    // setChecked() does not emit idReleased, so it is sent by hand; without it every method would
    // show and m_measurement would stay -1.
    emit m_measurementGroup.idReleased(0);
}

void TimingWizard::timingType(int id)
{
    m_measurement = id;
    if (id < 0 || id > 2)
        return;
    const QList<int> shown = id == 0 ? QList<int> {TimeAtOneGate, TimeBetweenGates, PendulumPeriod}
        : id == 1                    ? QList<int> {VelocityAtOneGate, VelocityBetweenGates, CollisionVelocities}
                                     : QList<int> {AccelerationAtOneGate, AccelerationBetweenGates};
    for (QAbstractButton* method : m_methodGroup.buttons())
        method->setVisible(shown.contains(m_methodGroup.id(method)));
    // Must agree with NeedsLength(): a time method listed there would make onFinish() send the
    // focus to a hidden field.
    const bool length = id != 0;
    m_ui->lengthLineEdit->setVisible(length);
    m_ui->lengthTypeLabel->setVisible(length);
    m_ui->lengthUnit->setVisible(length);
    if (length)
        m_ui->lengthTypeLabel->setText(id == 1 ? tr("Distance") : tr("Width"));
}

void TimingWizard::onNext()
{
    setWindowTitle(tr("Timing Wizard : Step 2 of 2 - Method"));
    // The measurement id doubles as the code of its one-gate method: 1 for velocity is also
    // VelocityAtOneGate. Each Next therefore starts again from the one-gate method, even after
    // another was picked before Back.
    if (QAbstractButton* method = m_methodGroup.button(m_measurement)) {
        method->setChecked(true);
        emit m_methodGroup.idReleased(m_measurement);
    }
}

void TimingWizard::onBack()
{
    setWindowTitle(tr("Timing Wizard: Step 1 of 2 - Measurement"));
}

bool TimingWizard::IsPhotogate(int slot)
{
    return slot == PhotogateSlot || slot == SensorLinkPhotogateSlot;
}

void TimingWizard::timingMethod(int code)
{
    m_method = code;
    // The gates and the range are found anew for every method: nothing of an
    // earlier choice (a second gate, a cursor since removed) is kept.
    m_firstGateKey = -1;
    m_secondGateKey = -1;
    m_startIndex = -1;
    m_endIndex = -1;
    if (m_Parts.graph) {
        int start = -1;
        int end = -1;
        int xAxis = -1;
        const int key = m_Parts.graph->GetCursorsInfo(start, end, xAxis);
        // The plot with the cursors becomes the first gate without a photogate check, and the
        // range is taken only together with it; otherwise both indexes stay -1.
        if (key != -1) {
            m_firstGateKey = key;
            m_startIndex = start;
            m_endIndex = end;
        }
        const QList<int> plots = m_Parts.graph->GetPlotKeys();
        // With photogate plots 5, 7 and 9 and no cursors, 5 becomes the first gate and 9 the
        // second, replacing 7. With the cursors on 9, the second gate is 7.
        for (int plot : plots) {
            const CDataBranch* series = m_Parts.store.GetDataBranch(plot);
            if (!series || !IsPhotogate(series->Kind()))
                continue;
            if (m_firstGateKey == -1)
                m_firstGateKey = plot;
            else if (plot != m_firstGateKey)
                m_secondGateKey = plot; // the last other photogate plot
        }
    }
    const QString picture = PictureOf(code);
    if (!picture.isEmpty())
        m_ui->TimingTypeIconLable->setPixmap(QPixmap(picture));
}

bool TimingWizard::NeedsLength(int code)
{
    return code == VelocityAtOneGate || code == AccelerationAtOneGate || code == VelocityBetweenGates
        || code == AccelerationBetweenGates || code == CollisionVelocities;
}

void TimingWizard::onFinish()
{
    bool ok = false;
    const double length = ReadNumber(m_ui->lengthLineEdit->text(), &ok);
    // One field serves both values, as a method uses a width or a distance. Unreadable text counts
    // as 0 and stops only the methods that need a length.
    m_width = m_distance = ok ? length : 0.0;
    if (NeedsLength(m_method) && !ok) {
        m_ui->lengthLineEdit->setFocus();
        m_ui->lengthLineEdit->selectAll();
        return;
    }
    const CDataBranch* first = m_Parts.store.GetDataBranch(m_firstGateKey);
    const CDataBranch* second = m_Parts.store.GetDataBranch(m_secondGateKey);
    // The test for a method also keeps -1 from the cast below, which would turn it into 255.
    const QString text = first && m_method >= 0
        ? m_Parts.functions.FunctionTiming(
            first, second, m_startIndex, m_endIndex, static_cast<unsigned char>(m_method), m_width, m_distance)
        : tr("No suitable plot !");
    const QMessageBox::StandardButton pressed = m_Parts.prompts.Message(
        this, QMessageBox::NoIcon, m_Parts.title, text, QMessageBox::Retry | QMessageBox::Close, QMessageBox::Close);
    done(pressed);
}

void TimingWizard::done(int result)
{
    // QDialog's accept() and reject() arrive here with 1 and 0 and are dropped, so QWizard's own
    // reaction to Finish cannot close the window before the result box has been answered. Retry is
    // dropped the same way, leaving the choices as they were.
    if (result == Cancelled || result == QMessageBox::Close)
        QWizard::done(result);
}

void TimingWizard::onCancel()
{
    done(Cancelled);
}

void TimingWizard::closeEvent(QCloseEvent* event)
{
    // The base handler is not called: it would go through reject(), whose 0 done() ignores, and
    // the window would stay open.
    done(Cancelled);
    event->accept();
}
