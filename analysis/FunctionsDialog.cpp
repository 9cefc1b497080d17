#include "analysis/FunctionsDialog.h"

#include "analysis/AnalysisHost.h"
#include "analysis/Functions.h"
#include "core/DataBranch.h"
#include "core/DataFolder.h"
#include "core/DataManager.h"
#include "core/FunctionIds.h"
#include "core/OnLineFunctions.h"
#include "core/OnLineFunctionsInfo.h"
#include "core/PradovalSignals.h"
#include "core/SetupInfo.h"
#include "core/Utilities.h"
#include "sensors/SensorInfo.h"
#include "windowbase/NumberFormat.h"
#include "windowbase/PromptService.h"
#include "windowbase/WindowViews.h"
#include "ui_FunctionsDialog.h"

#include <QFontMetricsF>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>

namespace {

// Pixels a dialog keeps clear of the screen's edges: its frame and a little room.
constexpr int ScreenMargin = 40;

// The width a line edit takes to show a text whole: the text with the room
// the edit keeps beside it (2 pixels each side, the cursor and a pixel more),
// its text margins and the style's frame around them.
int WidthShowing(const QLineEdit& edit, const QString& text)
{
    const QFontMetricsF metrics(edit.font(), &edit);
    const QMargins margins = edit.textMargins() + edit.contentsMargins();
    const int inner = int(std::ceil(metrics.horizontalAdvance(text))) + 2 * 2 + 2 + margins.left() + margins.right();
    QStyleOptionFrame frame;
    frame.initFrom(&edit);
    frame.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &edit) : 0;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    return edit.style()->sizeFromContents(QStyle::CT_LineEdit, &frame, QSize(inner, edit.height()), &edit).width();
}

// One row of the function list: its texts and which fields it uses.
struct FunctionRow {
    short id;
    const char* name;
    const char* description;
    bool a;
    bool b;
    bool c;
    bool g2;
};

// In the list's order: alphabetical in English, blood pressure last.
const FunctionRow FunctionRows[] = {
    {FunctionIdAbsolute, QT_TRANSLATE_NOOP("FunctionsDialog", "Absolute"),
        QT_TRANSLATE_NOOP("FunctionsDialog", "A * abs(B * G1)"), true, true, false, false},
    {FunctionIdAdd, QT_TRANSLATE_NOOP("FunctionsDialog", "Add"),
        QT_TRANSLATE_NOOP("FunctionsDialog", "(A * G1) + (B * G2)"), true, true, false, true},
    {FunctionIdArcCos, QT_TRANSLATE_NOOP("FunctionsDialog", "Arccosine"),
        QT_TRANSLATE_NOOP("FunctionsDialog", "A * Arccosine(B * G1) argument in radians"), true, true, false, false},
    {FunctionIdArcSin, QT_TRANSLATE_NOOP("FunctionsDialog", "Arcsine"),
        QT_TRANSLATE_NOOP("FunctionsDialog", "A * Arcsine(B * G1) argument in radians"), true, true, false, false},
    {FunctionIdCos, QT_TRANSLATE_NOOP("FunctionsDialog", "Cosine"),
        QT_TRANSLATE_NOOP("FunctionsDialog", "A * cosine(B * G1 + C) argument in radians"), true, true, true, false},
    {FunctionIdDeltaY, QT_TRANSLATE_NOOP("FunctionsDialog", "Delta Y"),
        QT_TRANSLATE_NOOP("FunctionsDialog", "G1 minus first sampling point value"), false, false, false, false},
    {FunctionIdDerivative, QT_TRANSLATE_NOOP("FunctionsDialog", "Derivative"),
        QT_TRANSLATE_NOOP("FunctionsDialog", "d(G1)/dt"), false, false, false, false},
    {FunctionIdDivide, QT_TRANSLATE_NOOP("FunctionsDialog", "Divide"),
        QT_TRANSLATE_NOOP("FunctionsDialog", "(A * G1) / (B * G2)"), true, true, false, true},
    {FunctionIdLowerEnvelope, QT_TRANSLATE_NOOP("FunctionsDialog", "Envelope (lower)"),
        QT_TRANSLATE_NOOP("FunctionsDialog", "Lower Envelope with tolerance of A values of G1"), true, false, false,
        false},
    {FunctionIdUpperEnvelope, QT_TRANSLATE_NOOP("FunctionsDialog", "Envelope (upper)"),
        QT_TRANSLATE_NOOP("FunctionsDialog", "Upper Envelope with tolerance of A values of G1"), true, false, false,
        false},
    {FunctionIdExp, QT_TRANSLATE_NOOP("FunctionsDialog", "Exp."),
        QT_TRANSLATE_NOOP("FunctionsDialog", "A * exp(B * G1) + C"), true, true, true, false},
    {FunctionIdFourier, QT_TRANSLATE_NOOP("FunctionsDialog", "Fourier Transform"),
        QT_TRANSLATE_NOOP("FunctionsDialog", "District Fourier Transform of G1"), false, false, false, false},
    {FunctionIdFrequency, QT_TRANSLATE_NOOP("FunctionsDialog", "Frequency"),
        QT_TRANSLATE_NOOP("FunctionsDialog", "Calculate the Frequency of G1 (minimum A in one cycle)"), true, false,
        false, false},
    {FunctionIdIntegral, QT_TRANSLATE_NOOP("FunctionsDialog", "Integral"),
        QT_TRANSLATE_NOOP("FunctionsDialog", "A + (B * Sum of G1 * dt)"), true, true, false, false},
    {FunctionIdKineticEnergy, QT_TRANSLATE_NOOP("FunctionsDialog", "Kinetic Energy"),
        QT_TRANSLATE_NOOP("FunctionsDialog", "0.5*A*G1²"), true, false, false, false},
    {FunctionIdLinear, QT_TRANSLATE_NOOP("FunctionsDialog", "Linear"), QT_TRANSLATE_NOOP("FunctionsDialog", "A * G1 + B"),
        true, true, false, false},
    {FunctionIdLn, QT_TRANSLATE_NOOP("FunctionsDialog", "Ln"), QT_TRANSLATE_NOOP("FunctionsDialog", "A * ln(B * G1)"),
        true, true, false, false},
    {FunctionIdLog10, QT_TRANSLATE_NOOP("FunctionsDialog", "Log10"),
        QT_TRANSLATE_NOOP("FunctionsDialog", "A * log10(B * G1)"), true, true, false, false},
    {FunctionIdMultiply, QT_TRANSLATE_NOOP("FunctionsDialog", "Multiply"),
        QT_TRANSLATE_NOOP("FunctionsDialog", "(A * G1) * (B * G2)"), true, true, false, true},
    {FunctionIdQuadratic, QT_TRANSLATE_NOOP("FunctionsDialog", "Quadratic (y=Ax²+Bx+C)"),
        QT_TRANSLATE_NOOP("FunctionsDialog", "A*G1²+B*G1+C"), true, true, true, false},
    {FunctionIdReciprocal, QT_TRANSLATE_NOOP("FunctionsDialog", "Reciprocal (1/X)"),
        QT_TRANSLATE_NOOP("FunctionsDialog", "A / (G1 + B) + C"), true, true, true, false},
    {FunctionIdSin, QT_TRANSLATE_NOOP("FunctionsDialog", "Sine"),
        QT_TRANSLATE_NOOP("FunctionsDialog", "A * sine(B * G1 + C) argument in radians"), true, true, true, false},
    {FunctionIdSquare, QT_TRANSLATE_NOOP("FunctionsDialog", "Square (X²)"),
        QT_TRANSLATE_NOOP("FunctionsDialog", "A * (B * G1)²"), true, true, false, false},
    {FunctionIdSquareRoot, QT_TRANSLATE_NOOP("FunctionsDialog", "Square root"),
        QT_TRANSLATE_NOOP("FunctionsDialog", "A * sqrt(B * G1 + C)"), true, true, true, false},
    {FunctionIdSubtract, QT_TRANSLATE_NOOP("FunctionsDialog", "Subtract"),
        QT_TRANSLATE_NOOP("FunctionsDialog", "(A * G1) - (B * G2)"), true, true, false, true},
    {FunctionIdTan, QT_TRANSLATE_NOOP("FunctionsDialog", "Tan"),
        QT_TRANSLATE_NOOP("FunctionsDialog", "A * tan(B * G1 + C) argument in radians"), true, true, true, false},
    {FunctionIdBloodPressure, QT_TRANSLATE_NOOP("FunctionsDialog", "Blood Pressure"),
        QT_TRANSLATE_NOOP("FunctionsDialog", "Calculate: Systolic, Diastolic, MAP and heart rate of G1"), false, false,
        false, false},
};

const FunctionRow* RowOf(short id)
{
    for (const FunctionRow& row : FunctionRows)
        if (row.id == id)
            return &row;
    return nullptr;
}

bool IsTimeRow(int type)
{
    return type == LiveTime || type == StoredTime;
}

bool IsLiveRow(int type)
{
    return type == LiveTime || type == LiveInput;
}

// The ion-selective amplifiers, named by the ion chosen for their channel.
bool IsIonSelectiveSlot(int slot)
{
    return slot == 130 || slot == 131;
}

} // namespace

FunctionsDialog::FunctionsDialog(const CFunctionsDialogParts& parts, QWidget* parent)
    : QDialog(parent)
    , m_Parts(parts)
    , m_ui(new Ui::FunctionsDialog)
{
    m_ui->setupUi(this);
}

FunctionsDialog::~FunctionsDialog() = default;

void FunctionsDialog::init()
{
    connect(m_ui->FunctionCombo, QOverload<int>::of(&QComboBox::activated), this,
        &FunctionsDialog::functionComboChanged);
    connect(m_ui->OkButton, &QPushButton::clicked, this, &FunctionsDialog::onOk);
    connect(m_ui->CancelButton, &QPushButton::clicked, this, &FunctionsDialog::onCancel);
    connect(m_ui->G1_Combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &FunctionsDialog::G1ComboChanged);
    connect(m_ui->G2_Combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &FunctionsDialog::G2ComboChanged);
    connect(m_ui->resetButton, &QPushButton::clicked, this, &FunctionsDialog::onReset);
    for (QLineEdit* field : {m_ui->A_Edit, m_ui->B_Edit, m_ui->C_Edit})
        connect(field, &QLineEdit::textChanged, this, &FunctionsDialog::A_B_C_Changed);

    initFunctionList();
    // The cursors first, so that the first set-up of the lists already starts
    // on the series they carry.
    if (m_Parts.graph) {
        const int key = m_Parts.graph->GetCursorsInfo(m_cursor1Index, m_cursor2Index, m_g2Key);
        if (key == -1) {
            m_cursor1Index = m_cursor2Index = m_g2Key = -1;
        } else {
            m_g1Key = key;
            m_cursorKey = key;
        }
    }
    functionComboChanged(0);
    if (m_ui->G1_Combo->count() == 0)
        m_ui->OkButton->setEnabled(false);
    // The online-function table is not changed while a run is acquired.
    m_ui->resetButton->setEnabled(!m_Parts.host.RunInProgress());
}

void FunctionsDialog::initFunctionList()
{
    m_ui->FunctionCombo->clear();
    m_functionIds.clear();
    m_functionDescriptions.clear();
    for (const FunctionRow& row : FunctionRows) {
        m_ui->FunctionCombo->addItem(QIcon(), tr(row.name));
        m_functionIds.append(row.id);
        m_functionDescriptions.append(tr(row.description));
    }
}

bool FunctionsDialog::IsFunctionAsTimeSupport(int id)
{
    if (!IsFunctionId(id))
        return true;
    switch (FunctionId(id)) {
    case FunctionIdAbsolute:
    case FunctionIdArcCos:
    case FunctionIdArcSin:
    case FunctionIdDeltaY:
    case FunctionIdLowerEnvelope:
    case FunctionIdUpperEnvelope:
    case FunctionIdFourier:
    case FunctionIdFrequency:
    case FunctionIdKineticEnergy:
    case FunctionIdBloodPressure:
        return false;
    case FunctionIdAdd:
    case FunctionIdCos:
    case FunctionIdDerivative:
    case FunctionIdDivide:
    case FunctionIdExp:
    case FunctionIdIntegral:
    case FunctionIdLinear:
    case FunctionIdLn:
    case FunctionIdLog10:
    case FunctionIdMultiply:
    case FunctionIdQuadratic:
    case FunctionIdReciprocal:
    case FunctionIdSin:
    case FunctionIdSquare:
    case FunctionIdSquareRoot:
    case FunctionIdSubtract:
    case FunctionIdTan:
    case FunctionIdLinearFit:
    case FunctionIdQuadraticFit:
    case FunctionIdPolynomialFit:
    case FunctionIdPowerFit:
    case FunctionIdExponentialFit:
        break;
    }
    return true;
}

int FunctionsDialog::getFolderKey(int key)
{
    // A chain that loops or breaks off reaches no run.
    QSet<int> seen;
    while (key >= 0 && !seen.contains(key)) {
        if (m_Parts.store.GetDataFolder(key))
            return key;
        const CDataBranch* series = m_Parts.store.GetDataBranch(key);
        if (!series)
            return -1;
        seen.insert(key);
        key = series->OwnerKey();
    }
    return -1;
}

void FunctionsDialog::initG1AndG2()
{
    // The lists are refilled as one change: their selection notices come after.
    const QSignalBlocker block1(m_ui->G1_Combo);
    const QSignalBlocker block2(m_ui->G2_Combo);
    m_ui->G1_Combo->clear();
    m_ui->G2_Combo->clear();
    m_sources.clear();
    const bool timeRows = IsFunctionAsTimeSupport(CurrentFunctionId());
    auto add = [this](const FunctionSourceInfo& source, const QString& text) {
        m_ui->G1_Combo->addItem(text);
        m_ui->G2_Combo->addItem(text);
        m_sources.append(source);
    };

    const QList<int> plots = m_Parts.graph ? m_Parts.graph->GetPlotKeys() : QList<int>();
    for (int key : plots) {
        const CDataBranch* series = m_Parts.store.GetDataBranch(key);
        if (!series)
            continue;
        const CDataFolder* run = m_Parts.store.GetDataFolder(getFolderKey(key));
        const QString runName = run ? run->Name() : QString();
        if (timeRows)
            add({StoredTime, key, -1, -1, -1}, QStringLiteral("%1(%2): %3").arg(runName, series->Name(), tr("Time")));
        add({StoredSeries, key, -1, -1, -1}, QStringLiteral("%1: %2").arg(runName, series->Name()));
    }

    const QVector<CSesnorProperties> sensors = m_Parts.setup.GetSelectedSensorsCopy();
    int ions[CSetupInfo::IsePositions] = {};
    {
        CSetupInfo::Locker lock(&m_Parts.setup);
        for (int position = 0; position < CSetupInfo::IsePositions; ++position)
            ions[position] = m_Parts.setup.IseSubSensor(position);
    }
    for (int i = 0; i < sensors.size(); ++i) {
        const CSesnorProperties& sensor = sensors.at(i);
        const int slot = sensor.SensorSlot();
        if (slot <= 0 || slot >= SensorSlotCount || m_Parts.catalogue.Slot(slot)->m_Hidden)
            continue;
        QString inputName = sensor.Name();
        if (IsIonSelectiveSlot(slot))
            inputName = m_Parts.catalogue.getISEName(i < CSetupInfo::IsePositions ? ions[i] : 0);
        for (int j = 0; j < sensor.GetNumMeasurements(); ++j) {
            const CMeasurementSetup* measurement = sensor.GetMeasurement(j);
            if (!measurement || !measurement->active)
                continue;
            if (timeRows)
                add({LiveTime, -1, i, j, slot},
                    QStringLiteral("%1(%2): %3").arg(tr("input"), sensor.Name(), tr("Time")));
            add({LiveInput, -1, i, j, slot}, QStringLiteral("%1%2").arg(tr("input:"), inputName));
        }
    }
}

void FunctionsDialog::SelectSources()
{
    if (m_g1Key < 0 && m_g2Key < 0) {
        m_ui->G1_Combo->setCurrentIndex(m_ui->G1_Combo->count() > 0 ? 0 : -1);
        m_ui->G2_Combo->setCurrentIndex(m_ui->G2_Combo->count() > 0 ? 0 : -1);
        return;
    }
    for (int r = 0; r < m_sources.size(); ++r) {
        const FunctionSourceInfo& source = m_sources.at(r);
        if (source.SourceType != StoredSeries)
            continue;
        if (source.BranchKey == m_g1Key)
            m_ui->G1_Combo->setCurrentIndex(r);
        if (source.BranchKey == m_g2Key)
            m_ui->G2_Combo->setCurrentIndex(r);
    }
}

void FunctionsDialog::updateCoefficients(int row)
{
    m_ui->A_Edit->setText(QStringLiteral("1"));
    m_ui->B_Edit->setText(QStringLiteral("1"));
    m_ui->C_Edit->setText(QStringLiteral("0"));
    const short id = m_functionIds.value(row, FunctionIdAbsolute);
    const FunctionRow* function = RowOf(id);
    const bool a = function && function->a;
    const bool b = function && function->b;
    const bool c = function && function->c;
    const bool g2 = function && function->g2;
    m_ui->G2_Label->setEnabled(g2);
    m_ui->G2_Combo->setEnabled(g2);
    m_ui->A_Label->setEnabled(a);
    m_ui->A_Edit->setEnabled(a);
    m_ui->B_Label->setEnabled(b);
    m_ui->B_Edit->setEnabled(b);
    m_ui->C_Label->setEnabled(c);
    m_ui->C_Edit->setEnabled(c);
    if (id == FunctionIdIntegral)
        m_ui->A_Edit->setText(QStringLiteral("0"));
    initG1AndG2();
}

void FunctionsDialog::functionComboChanged(int row)
{
    if (row < 0 || row >= m_functionIds.size())
        return;
    if (m_ui->FunctionCombo->currentIndex() != row)
        m_ui->FunctionCombo->setCurrentIndex(row);
    m_ui->functionDiscriptionLabel->setText(m_functionDescriptions.at(row));
    updateCoefficients(row);
    SelectSources();
    updateFunctionNameAndUnit(row);
}

void FunctionsDialog::A_B_C_Changed(const QString&)
{
    updateFunctionNameAndUnit(m_ui->FunctionCombo->currentIndex());
}

void FunctionsDialog::G1ComboChanged(int)
{
    updateFunctionNameAndUnit(m_ui->FunctionCombo->currentIndex());
}

void FunctionsDialog::G2ComboChanged(int)
{
    updateFunctionNameAndUnit(m_ui->FunctionCombo->currentIndex());
}

short FunctionsDialog::CurrentFunctionId() const
{
    return m_functionIds.value(m_ui->FunctionCombo->currentIndex(), FunctionIdAbsolute);
}

bool FunctionsDialog::FunctionUsesG2(short id) const
{
    const FunctionRow* row = RowOf(id);
    return row && row->g2;
}

// Names and units.

QString FunctionsDialog::GetString(double value, unsigned char kind)
{
    const QString text = Double2String(value, 5, false, false);
    const QString magnitude = Double2String(qAbs(value), 5, false, false);
    switch (kind) {
    case Plain:
        return value < 0.0 ? QStringLiteral("(%1)").arg(text) : text;
    case TrailingTerm:
        if (value == 0.0)
            return QString();
        return value > 0.0 ? QStringLiteral(" + %1").arg(text) : QStringLiteral(" - %1").arg(magnitude);
    case LeadingTerm:
        if (value == 0.0)
            return QString();
        return value > 0.0 ? QStringLiteral("%1 + ").arg(text) : QStringLiteral("(%1) + ").arg(text);
    case Factor:
        if (value == 1.0)
            return QString();
        return value < 0.0 ? QStringLiteral("(%1) * ").arg(text) : QStringLiteral("%1 * ").arg(text);
    default:
        return QString();
    }
}

bool FunctionsDialog::IsStringValidDouble(const QString& text)
{
    bool ok = false;
    ReadNumber(text, &ok);
    if (ok)
        return true;
    m_Parts.prompts.Message(
        this, QMessageBox::Warning, tr("Invalid input"), tr("Valid input '0'-'9', '.' ,'-'"), QMessageBox::Ok);
    return false;
}

double FunctionsDialog::Coefficient(const QLineEdit* field)
{
    if (!field->isEnabled())
        return 0.0;
    return ReadNumber(field->text()); // 0 for a text that is not a number (yet)
}

void FunctionsDialog::SourceNameAndUnit(int r, QString* name, QString* unit) const
{
    const FunctionSourceInfo source = m_sources.value(r);
    if (!IsLiveRow(source.SourceType)) {
        if (const CDataBranch* series = m_Parts.store.GetDataBranch(source.BranchKey)) {
            *name = series->Name();
            *unit = series->Unit();
        }
        return;
    }
    CSetupInfo::Locker lock(&m_Parts.setup);
    const CSesnorProperties* sensor = m_Parts.setup.GetSelectedSensor(source.SensorIndex);
    if (!sensor)
        return;
    *name = sensor->Name();
    const CMeasurementSetup* measurement = sensor->GetMeasurement(source.MeasurementIndex);
    *unit = measurement ? measurement->unit : QString();
}

bool FunctionsDialog::Propose(int row, NameAndUnit* proposal)
{
    const int r1 = m_ui->G1_Combo->currentIndex();
    if (r1 < 0)
        return false;
    SourceNameAndUnit(r1, &m_g1Name, &m_g1Unit);
    const int r2 = m_ui->G2_Combo->currentIndex();
    if (r2 < 0)
        return false;
    SourceNameAndUnit(r2, &m_g2Name, &m_g2Unit);

    const double A = Coefficient(m_ui->A_Edit);
    const double B = Coefficient(m_ui->B_Edit);
    const double C = Coefficient(m_ui->C_Edit);
    const QString Ax = GetString(A, Factor);
    const QString Bx = GetString(B, Factor);
    const QString A0 = GetString(A, Plain);
    const QString Aplus = GetString(A, LeadingTerm);
    const QString plusB = GetString(B, TrailingTerm);
    const QString plusC = GetString(C, TrailingTerm);
    const QString& G1 = m_g1Name;
    const QString& G2 = m_g2Name;
    const QString& U1 = m_g1Unit;
    const QString& U2 = m_g2Unit;
    const QString squared = tr("²");
    QString name;
    QString unit;
    const int id = m_functionIds.value(row, -1);
    if (!IsFunctionId(id))
        return false;
    switch (FunctionId(id)) {
    case FunctionIdAbsolute:
        name = Ax + tr("abs") + "(" + Bx + G1 + ")";
        unit = U1;
        break;
    case FunctionIdAdd:
        name = tr("Add") + "(" + Ax + G1 + " + " + Bx + G2 + ")";
        unit = U1;
        break;
    case FunctionIdArcCos:
        name = Ax + tr("ArcCos") + "(" + Bx + G1 + ")";
        unit = tr("rad");
        break;
    case FunctionIdArcSin:
        name = Ax + tr("ArcSin") + "(" + Bx + G1 + ")";
        unit = tr("rad");
        break;
    case FunctionIdCos:
        name = Ax + tr("Cos") + "(" + Bx + G1 + plusC + ")";
        break;
    case FunctionIdDeltaY:
        name = tr("DeltaY") + "(" + G1 + ")";
        unit = U1;
        break;
    case FunctionIdDerivative: {
        const bool xy = m_Parts.graph && m_Parts.graph->GetXAxisKey() >= 0;
        name = QStringLiteral("%1(%2) / %3").arg(tr("d"), G1, xy ? tr("dx") : tr("dt"));
        unit = U1 + "/" + tr("s");
        break;
    }
    case FunctionIdDivide:
        name = tr("Div") + "(" + Ax + G1 + " / " + Bx + G2 + ")";
        unit = U1 + "/" + U2;
        break;
    case FunctionIdLowerEnvelope:
        name = tr("LowerEnvelope") + "(" + G1 + " , " + A0 + ")";
        unit = U1;
        break;
    case FunctionIdUpperEnvelope:
        name = tr("UpperEnvelope") + "(" + G1 + " , " + A0 + ")";
        unit = U1;
        break;
    case FunctionIdExp:
        name = Ax + tr("e^") + "(" + Bx + G1 + ")" + plusC;
        break;
    case FunctionIdFourier:
        name = tr("FFT") + " " + G1;
        unit = U1;
        break;
    case FunctionIdFrequency:
        name = tr("Frequency") + "(" + G1 + ")";
        unit = tr("Hz");
        break;
    case FunctionIdIntegral:
        name = Aplus + tr("Integral") + "(" + Bx + G1 + ")";
        unit = U1 + "*" + tr("s");
        break;
    case FunctionIdKineticEnergy:
        name = "0.5 * " + Ax + "(" + G1 + ")" + squared;
        break;
    case FunctionIdLinear:
        name = Ax + G1 + plusB;
        break;
    case FunctionIdLn:
        name = Ax + tr("Ln") + "(" + Bx + G1 + ")";
        break;
    case FunctionIdLog10:
        name = Ax + tr("Log10") + "(" + Bx + G1 + ")";
        break;
    case FunctionIdMultiply:
        name = tr("Mul") + "(" + Ax + G1 + " * " + Bx + G2 + ")";
        unit = U1 == U2 ? U1 + squared : U1 + "*" + U2;
        break;
    case FunctionIdQuadratic:
        name = Ax + G1 + squared + " + " + Bx + G1 + plusC;
        break;
    case FunctionIdReciprocal:
        name = A0 + " / " + "(" + G1 + plusB + ")" + plusC;
        unit = "1/" + U1;
        break;
    case FunctionIdSin:
        name = Ax + tr("Sin") + "(" + Bx + G1 + plusC + ")";
        break;
    case FunctionIdSquare:
        name = Ax + "(" + Bx + G1 + ")" + squared;
        unit = "(" + U1 + ")" + squared;
        break;
    case FunctionIdSquareRoot:
        name = Ax + tr("sqrt") + "(" + Bx + G1 + plusC + ")";
        break;
    case FunctionIdSubtract:
        name = tr("Sub") + "(" + Ax + G1 + " - " + Bx + G2 + ")";
        unit = U1;
        break;
    case FunctionIdTan:
        name = Ax + tr("tan") + "(" + Bx + G1 + plusC + ")";
        break;
    case FunctionIdBloodPressure:
        name = tr("Blood pressure") + " " + "(" + G1 + ")";
        unit = U1;
        break;
    // The curve fits are not in the list; their dialog names its series.
    case FunctionIdLinearFit:
    case FunctionIdQuadraticFit:
    case FunctionIdPolynomialFit:
    case FunctionIdPowerFit:
    case FunctionIdExponentialFit:
        return false;
    }
    proposal->name = name;
    proposal->unit = unit;
    return true;
}

void FunctionsDialog::updateFunctionNameAndUnit(int row)
{
    NameAndUnit proposal;
    if (!Propose(row, &proposal))
        return;
    m_defaultName = proposal.name;
    m_ui->FunctionNameEdit->setText(proposal.name);
    m_ui->UnitEdit->setText(proposal.unit);
    // The proposed name reads whole, however long the series' names, as far
    // as the screen leaves room beside the rest of its row (a longer one
    // scrolls).
    QLineEdit& field = *m_ui->FunctionNameEdit;
    const QMargins margins = layout()->contentsMargins();
    const int others = margins.left() + margins.right() + 3 * m_ui->gridLayout->horizontalSpacing()
        + m_ui->label_8->sizeHint().width() + m_ui->FunctionCombo->sizeHint().width()
        + m_ui->label_10->sizeHint().width();
    const QScreen* shownOn = screen();
    const int most = (shownOn ? shownOn->availableGeometry().width() : 800) - others - ScreenMargin;
    field.setMinimumWidth(qMax(0, qMin(WidthShowing(field, proposal.name), most)));
}

FunctionsDialog::NameAndUnit FunctionsDialog::ResultNameAndUnit()
{
    NameAndUnit result {m_ui->FunctionNameEdit->text(), m_ui->UnitEdit->text()};
    if (result.name.isEmpty() || result.unit.isEmpty()) {
        NameAndUnit proposal;
        if (Propose(m_ui->FunctionCombo->currentIndex(), &proposal)) {
            if (result.name.isEmpty())
                result.name = proposal.name;
            if (result.unit.isEmpty())
                result.unit = proposal.unit;
        }
    }
    return result;
}

// OK, Cancel and Reset.

void FunctionsDialog::onOk()
{
    // Each enabled coefficient must be a number; the user's text stays for
    // correcting, and nothing is computed.
    double coefficients[3] = {0.0, 0.0, 0.0};
    QLineEdit* fields[3] = {m_ui->A_Edit, m_ui->B_Edit, m_ui->C_Edit};
    for (int i = 0; i < 3; ++i) {
        if (!fields[i]->isEnabled())
            continue;
        if (!IsStringValidDouble(fields[i]->text())) {
            fields[i]->setFocus();
            fields[i]->selectAll();
            return;
        }
        coefficients[i] = ReadNumber(fields[i]->text());
    }
    const double A = coefficients[0];
    const double B = coefficients[1];
    const double C = coefficients[2];

    const int r1 = m_ui->G1_Combo->currentIndex();
    const int r2 = m_ui->G2_Combo->currentIndex();
    if (r1 < 0)
        return;
    const FunctionSourceInfo g1 = m_sources.value(r1);
    const FunctionSourceInfo g2 = m_sources.value(r2);
    const bool g1IsTime = IsTimeRow(g1.SourceType);
    const bool g2IsTime = r2 >= 0 && IsTimeRow(g2.SourceType);
    // A function of one source is online when its source is; G2 counts for
    // the functions of two.
    const bool usesG2 = FunctionUsesG2(CurrentFunctionId());
    const bool online = IsLiveRow(g1.SourceType) || (usesG2 && r2 >= 0 && IsLiveRow(g2.SourceType));
    if (!online) {
        CalculateBranchFunction(g1IsTime, g2IsTime, A, B, C);
        done(0);
        return;
    }
    if (RegisterOnline(g1IsTime, g2IsTime, A, B, C))
        done(0);
}

bool FunctionsDialog::RegisterOnline(bool g1IsTime, bool g2IsTime, double A, double B, double C)
{
    const QString title = tr("Online function");
    // The table is bound to the run's series and read while the run is acquired.
    if (m_Parts.host.RunInProgress()) {
        m_Parts.prompts.Message(this, QMessageBox::Critical, title,
            tr("Online functions cannot be added while a run is in progress."), QMessageBox::Ok);
        return false;
    }
    const short id = CurrentFunctionId();
    const FunctionSourceInfo g1 = m_sources.value(m_ui->G1_Combo->currentIndex());
    const FunctionSourceInfo g2 = m_sources.value(m_ui->G2_Combo->currentIndex());
    const bool usesG2 = FunctionUsesG2(id);
    // A run binds live inputs only: a stored source would leave the function empty.
    if (!IsLiveRow(g1.SourceType) || (usesG2 && !IsLiveRow(g2.SourceType))) {
        m_Parts.prompts.Message(this, QMessageBox::Critical, title,
            tr("An online function takes all its sources from the inputs: choose an input for each source."),
            QMessageBox::Ok);
        return false;
    }
    if (id == FunctionIdFourier || id == FunctionIdBloodPressure) {
        m_Parts.prompts.Message(this, QMessageBox::Critical, title,
            tr("This function cannot be computed during a run: apply it to the stored run."), QMessageBox::Ok);
        return false;
    }
    if (m_Parts.store.OnLineFunctions().Count() >= MaxOnLineFunctions) {
        m_Parts.prompts.Message(this, QMessageBox::Critical, title,
            tr("You are already displaying the maximum allowable amount of 10 online functions!"), QMessageBox::Ok);
        return false;
    }
    const NameAndUnit result = ResultNameAndUnit();
    return m_Parts.online.AddOnLineFunction(g1.SensorIndex, usesG2 ? g2.SensorIndex : -1, g1.MeasurementIndex,
               usesG2 ? g2.MeasurementIndex : -1, result.name, result.unit, 0, id, A, B, C, g1IsTime,
               usesG2 && g2IsTime)
        == 1;
}

void FunctionsDialog::CalculateBranchFunction(bool g1IsTime, bool g2IsTime, double A, double B, double C)
{
    m_g1Key = m_sources.value(m_ui->G1_Combo->currentIndex()).BranchKey;
    m_g2Key = m_sources.value(m_ui->G2_Combo->currentIndex()).BranchKey;
    const short id = CurrentFunctionId();
    const int xKey = m_Parts.graph ? m_Parts.graph->GetXAxisKey() : -1;
    // The cursors' positions are samples of the series that carries them.
    const bool onCursorSeries = m_g1Key == m_cursorKey;
    const int start = onCursorSeries ? m_cursor1Index : -1;
    const int end = onCursorSeries ? m_cursor2Index : -1;
    const NameAndUnit result = ResultNameAndUnit();
    const int g2Key = FunctionUsesG2(id) ? m_g2Key : -1;

    if (id == FunctionIdFourier) {
        CDataBranch* source = m_Parts.store.GetDataBranch(m_g1Key);
        CDataBranch* frequency = nullptr;
        CDataBranch* spectrum
            = source ? m_Parts.functions.FunctionFourier(source, start, end, result.name, result.unit, &frequency)
                     : nullptr;
        if (!spectrum || !frequency)
            return;
        spectrum->SetUnit(result.unit);
        m_Parts.host.insertChild(m_g1Key, frequency->Key());
        m_Parts.host.insertChild(m_g1Key, spectrum->Key());
        emit m_Parts.hub.newFourierFunctionData(spectrum->Key(), frequency->Key());
        return;
    }
    CDataBranch* series = m_Parts.functions.QuickFunctions(
        id, m_g1Key, g1IsTime, start, end, g2Key, g2IsTime, xKey, A, B, C, result.name, result.unit, 2);
    if (!series)
        return;
    // The dialog's name and unit, whatever the function would call its result.
    series->Rename(result.name);
    series->SetDescription(result.name);
    series->SetUnit(result.unit);
    m_Parts.host.insertChild(m_g1Key, series->Key());
    emit m_Parts.hub.newFunctionData(series->Key(), m_g1Key, g2Key);
}

void FunctionsDialog::onCancel()
{
    done(-1);
}

void FunctionsDialog::onReset()
{
    if (m_Parts.host.RunInProgress())
        return;
    functionComboChanged(0);
    m_Parts.store.OnLineFunctions().SetCount(0);
    m_ui->A_Edit->setText(QStringLiteral("1"));
    m_ui->B_Edit->setText(QStringLiteral("1"));
    m_ui->C_Edit->setText(QStringLiteral("0"));
}
