/*
 * Collects a window size for a moving average and runs it on one series. init() binds the dialog
 * to a series key and a sample range and has to come before the dialog is shown. The radio buttons
 * then set a shared width through ApplyPreset(), while the custom choice reads the points box
 * directly. Accepting looks the series up again by key, averages it, lists the result with the
 * host and then signals it on the hub.
 */
#include "analysis/AverageDialog.h"

#include "analysis/AnalysisHost.h"
#include "analysis/Functions.h"
#include "core/DataBranch.h"
#include "core/DataManager.h"
#include "core/PradovalSignals.h"
#include "ui_AverageDialog.h"

#include <QSplitter>

AverageDialog::AverageDialog(const CAverageDialogParts& parts, QWidget* parent)
    : QDialog(parent)
    , m_Parts(parts)
    , m_ui(new Ui::AverageDialog)
{
    m_ui->setupUi(this);
    // Laid out right to left, a splitter places its widgets one pixel past its
    // right edge, which cuts the last pixel of the label there.
    if (isRightToLeft())
        for (QSplitter* row : {m_ui->splitter, m_ui->splitter_2})
            row->setContentsMargins(0, 0, 1, 0);
    setFixedSize(size());
}

AverageDialog::~AverageDialog() = default;

// Call it once per dialog: a second call would connect the slots again, and one click on OK would
// average twice.
void AverageDialog::init(int key, int start, int end)
{
    m_branchKey = key;
    m_startIndex = start;
    m_endIndex = end;
    connect(m_ui->OKButton, &QPushButton::clicked, this, &AverageDialog::onOK);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &AverageDialog::onCancel);
    connect(m_ui->minimalRadioButton, &QRadioButton::clicked, this, &AverageDialog::onMinimal);
    connect(m_ui->lowRadioButton, &QRadioButton::clicked, this, &AverageDialog::onLow);
    connect(m_ui->mediumRadioButton, &QRadioButton::clicked, this, &AverageDialog::onMedium);
    connect(m_ui->highRadioButton, &QRadioButton::clicked, this, &AverageDialog::onHigh);
    connect(m_ui->customRadioButton, &QRadioButton::clicked, this, &AverageDialog::onCustom);
    m_ui->pointsCombo->setEnabled(false);

    const CDataBranch* series = m_Parts.store.GetDataBranch(key);
    const int count = series ? series->GetSampleCount() : 0;
    const QString name = m_Parts.functions.SeriesName(key);
    if (!name.isEmpty())
        setWindowTitle(tr("Averaging - %1").arg(name));
    if (series)
        m_ui->nameEdit->setText(QStringLiteral("%1(%2)").arg(tr("Average"), series->Name()));
    // The maximum goes first for the sake of short series: with 3 samples it becomes 0, and
    // setMinimum(1) then lifts it to 1, leaving a valid range.
    m_ui->pointsCombo->setMaximum(count / 4);
    m_ui->pointsCombo->setMinimum(1);
    m_ui->customRadioButton->setText(tr("Custom  (%1 - %2)").arg(QStringLiteral("0")).arg(count / 4));

    // A preset is offered when its window fits the series (a window of 2k + 1
    // needs k samples on each side of the middle one, less one at the edge).
    auto fits = [count](int points) { return 2 * points + 1 <= count + 1; };
    m_ui->minimalRadioButton->setEnabled(series != nullptr);
    m_ui->lowRadioButton->setEnabled(fits(LowPoints));
    m_ui->mediumRadioButton->setEnabled(fits(MediumPoints));
    m_ui->highRadioButton->setEnabled(fits(HighPoints));
    // Four samples are the least for a custom window: 2 * 2 + 1 <= 4 + 1 holds, and 4 / 4 still
    // leaves one point per side.
    const bool custom = fits(LowPoints);
    m_ui->customRadioButton->setEnabled(custom);
    m_ui->OKButton->setEnabled(series != nullptr);
    onMinimal();
}

int AverageDialog::WindowWidth() const
{
    if (m_ui->customRadioButton->isChecked())
        return 2 * m_ui->pointsCombo->value() + 1;
    return m_windowWidth;
}

void AverageDialog::ApplyPreset(int points)
{
    m_ui->pointsCombo->setEnabled(false);
    // The width is kept apart from the box because setValue() clamps: with 40 samples the high
    // preset fits (41 <= 41) and averages over 41, though the box stops at 10.
    m_windowWidth = 2 * points + 1;
    m_ui->pointsCombo->setValue(points);
}

void AverageDialog::onMinimal()
{
    ApplyPreset(MinimalPoints);
}

void AverageDialog::onLow()
{
    ApplyPreset(LowPoints);
}

void AverageDialog::onMedium()
{
    ApplyPreset(MediumPoints);
}

void AverageDialog::onHigh()
{
    ApplyPreset(HighPoints);
}

void AverageDialog::onCustom()
{
    m_ui->pointsCombo->setEnabled(true);
}

void AverageDialog::onOK()
{
    // Closing hides the dialog but leaves its widgets readable below; the result code is 0 even
    // when no average comes out.
    done(0);
    CDataBranch* series = m_Parts.store.GetDataBranch(m_branchKey);
    if (!series)
        return;
    m_windowWidth = WindowWidth();
    const CDataBranch* result = m_Parts.functions.CalculateArraysAverage(
        series, m_windowWidth, m_startIndex, m_endIndex, m_ui->nameEdit->text());
    if (!result)
        return;
    m_Parts.host.insertChild(m_branchKey, result->Key());
    emit m_Parts.hub.newFunctionData(result->Key(), m_branchKey, -1);
}

void AverageDialog::onCancel()
{
    done(-1);
}
