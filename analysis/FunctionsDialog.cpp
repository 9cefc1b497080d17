/*
 * Lets the user pick a function, its one or two sources and its coefficients, proposes a name and
 * unit for the result, and on OK either computes a new stored series or registers an online
 * function. Choosing a function sets off a fixed chain: the coefficient fields are reset and
 * enabled, both source lists are refilled, the remembered series are selected again, and the name
 * and unit are proposed anew. A row number means the same in both source lists and in m_sources,
 * and what OK does rests on the type of the chosen rows. Stored results are inserted into the
 * history through the host before the hub announces them. init() has to run after construction,
 * since the constructor only builds the widgets.
 */
#include "analysis/FunctionsDialog.h"

#include "analysis/AnalysisHost.h"
#include "analysis/Functions.h"
#include "core/DataBranch.h"
#include "core/DataFolder.h"
#include "core/DataManager.h"
#include "core/FunctionTable.h"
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
#include <iterator>
#include <string_view>

namespace {

// Pixels a dialog keeps clear of the screen's edges: its frame and a little room.
constexpr int ScreenMargin = 40;

// The width a line edit takes to show a text whole: the text with the room
// the edit keeps beside it (2 pixels each side, the cursor and a pixel more),
// its text margins and the style's frame around them.
int WidthShowing(const QLineEdit& edit, const QString& text)
{
    // Metrics taken for the edit itself follow the resolution of the screen it is on.
    const QFontMetricsF metrics(edit.font(), &edit);
    const QMargins margins = edit.textMargins() + edit.contentsMargins();
    // The advance is rounded up so that a fraction of a pixel never cuts the last character: 80.3
    // becomes 81, and with 4 for the sides and 2 for the cursor 87, before the margins.
    const int inner = int(std::ceil(metrics.horizontalAdvance(text))) + 2 * 2 + 2 + margins.left() + margins.right();
    QStyleOptionFrame frame;
    frame.initFrom(&edit);
    // An edit without a frame gets a line width of 0, so the style adds no border to the inner
    // width.
    frame.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &edit) : 0;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    return edit.style()->sizeFromContents(QStyle::CT_LineEdit, &frame, QSize(inner, edit.height()), &edit).width();
}

// True for rows that feed a function the sample times of a source instead of its values. The test
// is independent of IsLiveRow: a LiveTime row passes both.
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

// Call once, after the constructor: a second call would connect the signals twice and run each
// slot twice.
void FunctionsDialog::init()
{
    // The activated signal comes only from the user's choice, so the setCurrentIndex in
    // functionComboChanged does not call that slot again.
    connect(m_ui->FunctionCombo, QOverload<int>::of(&QComboBox::activated), this,
        &FunctionsDialog::functionComboChanged);
    connect(m_ui->OkButton, &QPushButton::clicked, this, &FunctionsDialog::onOk);
    connect(m_ui->CancelButton, &QPushButton::clicked, this, &FunctionsDialog::onCancel);
    // Unlike activated, currentIndexChanged also reports selections made by code, so SelectSources
    // refreshes the proposal too when it moves a list to another row.
    connect(m_ui->G1_Combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &FunctionsDialog::G1ComboChanged);
    connect(m_ui->G2_Combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &FunctionsDialog::G2ComboChanged);
    connect(m_ui->resetButton, &QPushButton::clicked, this, &FunctionsDialog::onReset);
    // textChanged fires for setText as well as for typing, so resetting a coefficient from code
    // also renews the proposed name.
    for (QLineEdit* field : {m_ui->A_Edit, m_ui->B_Edit, m_ui->C_Edit})
        connect(field, &QLineEdit::textChanged, this, &FunctionsDialog::A_B_C_Changed);

    // Must come before functionComboChanged(0), which ignores a row that m_functionIds does not
    // hold.
    initFunctionList();
    // The cursors first, so that the first set-up of the lists already starts
    // on the series they carry.
    if (m_Parts.graph) {
        // A key of -1 means there are no cursors to use; the indexes then go back to -1, which
        // later stands for the whole series. Otherwise the key is kept twice: m_g1Key follows the
        // user's choice of G1 when a result is computed, while m_cursorKey keeps naming the series
        // the cursor positions belong to.
        const int key = m_Parts.graph->GetCursorsInfo(m_cursor1Index, m_cursor2Index, m_g2Key);
        if (key == -1) {
            m_cursor1Index = m_cursor2Index = m_g2Key = -1;
        } else {
            m_g1Key = key;
            m_cursorKey = key;
        }
    }
    functionComboChanged(0);
    // Checking once is enough for every function: a time row is added only along with a value row
    // of the same source, so whether the lists are empty does not depend on the function chosen.
    if (m_ui->G1_Combo->count() == 0)
        m_ui->OkButton->setEnabled(false);
    // The online-function table is not changed while a run is acquired.
    m_ui->resetButton->setEnabled(!m_Parts.host.RunInProgress());
}

// Fills the combo, m_functionIds and m_functionDescriptions in step, so that a combo row indexes
// both lists. Table entries without a list name are skipped in all three, which is why a row is
// not a position in FunctionTable.
void FunctionsDialog::initFunctionList()
{
    m_ui->FunctionCombo->clear();
    m_functionIds.clear();
    m_functionDescriptions.clear();
    // The table's order: alphabetical in English, blood pressure last (the
    // curve fits have a dialog of their own).
    for (const FunctionTraits& function : FunctionTable) {
        if (!function.texts.listName)
            continue;
        m_ui->FunctionCombo->addItem(QIcon(), tr(function.texts.listName));
        m_functionIds.append(function.id);
        m_functionDescriptions.append(tr(function.texts.description));
    }
}

bool FunctionsDialog::IsFunctionAsTimeSupport(int id)
{
    // An id the list does not hold (a curve fit, a number that is no id) keeps every row.
    const FunctionTraits* function = FunctionTraitsOf(id);
    return !function || !function->texts.listName || function->Uses(TakesTime);
}

// Climbs from a series through its owners to the run that holds it and returns the run's key, or
// -1. With series 12 owned by series 7 and that by run 3, the loop visits 12 and 7 and returns 3;
// a run's own key is returned at once.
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

// Rebuilds the rows of both source lists for the current function: first the graph's plotted
// series, then the active measurements of the selected sensors. The selection is left to
// SelectSources, which must follow.
void FunctionsDialog::initG1AndG2()
{
    // The lists are refilled as one change: their selection notices come after.
    const QSignalBlocker block1(m_ui->G1_Combo);
    const QSignalBlocker block2(m_ui->G2_Combo);
    m_ui->G1_Combo->clear();
    m_ui->G2_Combo->clear();
    m_sources.clear();
    const bool timeRows = IsFunctionAsTimeSupport(CurrentFunctionId());
    // The one place that adds a row, so that row r of either combo is always described by
    // m_sources.at(r). Adding to one combo alone would make the other point at wrong sources.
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
        // A series whose owners lead to no run is still listed, with an empty run name.
        const CDataFolder* run = m_Parts.store.GetDataFolder(getFolderKey(key));
        const QString runName = run ? run->Name() : QString();
        if (timeRows)
            add({StoredTime, key, -1, -1, -1}, QStringLiteral("%1(%2): %3").arg(runName, series->Name(), tr("Time")));
        add({StoredSeries, key, -1, -1, -1}, QStringLiteral("%1: %2").arg(runName, series->Name()));
    }

    const QVector<CSesnorProperties> sensors = m_Parts.setup.GetSelectedSensorsCopy();
    int ions[CSetupInfo::IsePositions] = {};
    {
        // The ion choices are copied in a block of their own, so the lock is released before the
        // rows are built.
        CSetupInfo::Locker lock(&m_Parts.setup);
        for (int position = 0; position < CSetupInfo::IsePositions; ++position)
            ions[position] = m_Parts.setup.IseSubSensor(position);
    }
    for (int i = 0; i < sensors.size(); ++i) {
        const CSesnorProperties& sensor = sensors.at(i);
        const int slot = sensor.SensorSlot();
        // The range test comes first because the slot number indexes the catalogue; hidden sensors
        // are not offered.
        if (slot <= 0 || slot >= SensorSlotCount || m_Parts.catalogue.Slot(slot)->m_Hidden)
            continue;
        QString inputName = sensor.Name();
        // Only the first IsePositions sensors have an ion choice of their own; a later one asks
        // for the name of ion 0 instead of reading past the array.
        if (IsIonSelectiveSlot(slot))
            inputName = m_Parts.catalogue.getISEName(i < CSetupInfo::IsePositions ? ions[i] : 0);
        // The rows store i and j as positions in the setup, not as counts of rows, so skipped
        // sensors and inactive measurements do not shift the indexes that SourceNameAndUnit and
        // RegisterOnline use later.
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

// Puts both lists on the remembered series. A key that is not among the rows leaves its list on
// the first row, where a combo box lands when it is filled from empty.
void FunctionsDialog::SelectSources()
{
    if (m_g1Key < 0 && m_g2Key < 0) {
        m_ui->G1_Combo->setCurrentIndex(m_ui->G1_Combo->count() > 0 ? 0 : -1);
        m_ui->G2_Combo->setCurrentIndex(m_ui->G2_Combo->count() > 0 ? 0 : -1);
        return;
    }
    for (int r = 0; r < m_sources.size(); ++r) {
        const FunctionSourceInfo& source = m_sources.at(r);
        // Besides keeping the choice on values rather than times, this skips the live rows, whose
        // BranchKey of -1 would match a G2 key that is not set.
        if (source.SourceType != StoredSeries)
            continue;
        if (source.BranchKey == m_g1Key)
            m_ui->G1_Combo->setCurrentIndex(r);
        if (source.BranchKey == m_g2Key)
            m_ui->G2_Combo->setCurrentIndex(r);
    }
}

// Resets the coefficients and enables just the inputs the function uses. The enabled state is more
// than appearance: Coefficient and onOk read it to decide whether a field counts, so it has to be
// set before a name is proposed or a result computed.
void FunctionsDialog::updateCoefficients(int row)
{
    m_ui->A_Edit->setText(QStringLiteral("1"));
    m_ui->B_Edit->setText(QStringLiteral("1"));
    m_ui->C_Edit->setText(QStringLiteral("0"));
    const FunctionTraits* function = FunctionTraitsOf(m_functionIds.value(row, FunctionIdAbsolute));
    const bool a = function && function->Uses(UsesA);
    const bool b = function && function->Uses(UsesB);
    const bool c = function && function->Uses(UsesC);
    const bool g2 = function && function->Uses(UsesG2);
    m_ui->G2_Label->setEnabled(g2);
    m_ui->G2_Combo->setEnabled(g2);
    m_ui->A_Label->setEnabled(a);
    m_ui->A_Edit->setEnabled(a);
    m_ui->B_Label->setEnabled(b);
    m_ui->B_Edit->setEnabled(b);
    m_ui->C_Label->setEnabled(c);
    m_ui->C_Edit->setEnabled(c);
    // Has to follow the general reset to 1 above, which would otherwise overwrite the preset.
    if (function && function->Uses(PresetsAToZero))
        m_ui->A_Edit->setText(QStringLiteral("0"));
    // G2's list is filled even when it is disabled, because Propose gives up if either list has no
    // selection.
    initG1AndG2();
}

// Brings the whole dialog in line with a function row; a row outside the list changes nothing. The
// order matters: the lists are rebuilt for the function the combo shows, and rows can be selected
// only once they exist.
void FunctionsDialog::functionComboChanged(int row)
{
    if (row < 0 || row >= m_functionIds.size())
        return;
    if (m_ui->FunctionCombo->currentIndex() != row)
        m_ui->FunctionCombo->setCurrentIndex(row);
    m_ui->functionDiscriptionLabel->setText(m_functionDescriptions.at(row));
    updateCoefficients(row);
    SelectSources();
    // Needed although the slots above may already have proposed a name: the refill blocks its
    // signals, and selecting the row a list already stands on sends none, so an earlier proposal
    // may rest on the old rows.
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

// Falls back to FunctionIdAbsolute when no function is selected, so callers get an id in any case.
short FunctionsDialog::CurrentFunctionId() const
{
    return m_functionIds.value(m_ui->FunctionCombo->currentIndex(), FunctionIdAbsolute);
}

bool FunctionsDialog::FunctionUsesG2(short id) const
{
    const FunctionTraits* function = FunctionTraitsOf(id);
    return function && function->Uses(UsesG2);
}

// Names and units.

QString FunctionsDialog::GetString(double value, unsigned char kind)
{
    const QString text = Double2String(value, 5, false, false);
    const QString magnitude = Double2String(qAbs(value), 5, false, false);
    // The kinds differ in where the number stands in a formula, so that it reads without stray
    // signs, zeros or ones.
    switch (kind) {
    case Plain:
        return value < 0.0 ? QStringLiteral("(%1)").arg(text) : text;
    case TrailingTerm:
        // A term of zero disappears. A negative one turns its sign into the operator and shows the
        // magnitude, so -2 gives " - 2" and not " + -2".
        if (value == 0.0)
            return QString();
        return value > 0.0 ? QStringLiteral(" + %1").arg(text) : QStringLiteral(" - %1").arg(magnitude);
    case LeadingTerm:
        if (value == 0.0)
            return QString();
        // A leading term keeps its sign, as no operator stands before it: -2 gives "(-2) + ".
        return value > 0.0 ? QStringLiteral("%1 + ").arg(text) : QStringLiteral("(%1) + ").arg(text);
    case Factor:
        // A factor of 1 disappears, but -1 stays as "(-1) * ", since dropping it would lose the
        // sign.
        if (value == 1.0)
            return QString();
        return value < 0.0 ? QStringLiteral("(%1) * ").arg(text) : QStringLiteral("%1 * ").arg(text);
    default:
        return QString();
    }
}

// Shows the warning itself, so a caller has only to stop and keep the text. Coefficient reads
// without this check, since a half-typed number such as "-" must not raise a message at each
// keystroke.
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
    // A field the function does not use counts as 0 whatever text it holds, the same value onOk
    // passes on for it.
    if (!field->isEnabled())
        return 0.0;
    return ReadNumber(field->text()); // 0 for a text that is not a number (yet)
}

// Looks up the name and unit of row r, from the store for stored rows and from the setup for live
// ones. When the source is not found, both outputs keep what they held.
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
    // The sensor is reached by pointer inside the setup, so the lock is held to the end of the
    // method, until name and unit are copied.
    CSetupInfo::Locker lock(&m_Parts.setup);
    const CSesnorProperties* sensor = m_Parts.setup.GetSelectedSensor(source.SensorIndex);
    if (!sensor)
        return;
    *name = sensor->Name();
    const CMeasurementSetup* measurement = sensor->GetMeasurement(source.MeasurementIndex);
    *unit = measurement ? measurement->unit : QString();
}

// Builds the name and unit for a function row from the current sources and coefficients. It
// returns false and leaves the proposal alone when a list has no selection or the function is not
// one the dialog lists; the m_g1 and m_g2 texts may be updated even then.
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

    const FunctionTraits* function = FunctionTraitsOf(m_functionIds.value(row, -1));
    if (!function || !function->texts.listName)
        return false;
    const double A = Coefficient(m_ui->A_Edit);
    const double B = Coefficient(m_ui->B_Edit);
    const double C = Coefficient(m_ui->C_Edit);
    // Serves as a piece of its own and in the unit of a product: V with V gives V², V with A gives
    // V*A.
    const QString squared = tr("²");
    // With a series on the X-axis the texts speak of dx, otherwise of dt.
    const bool xy = m_Parts.graph && m_Parts.graph->GetXAxisKey() >= 0;
    // Each piece's text, in ProposalPiece order.
    const QString pieces[] = {
        GetString(A, Factor),
        GetString(B, Factor),
        GetString(A, Plain),
        GetString(A, LeadingTerm),
        GetString(B, TrailingTerm),
        GetString(C, TrailingTerm),
        m_g1Name,
        m_g2Name,
        m_g1Unit,
        m_g2Unit,
        m_g1Unit == m_g2Unit ? m_g1Unit + squared : m_g1Unit + "*" + m_g2Unit,
        function->texts.word ? tr(function->texts.word) : QString(),
        squared,
        tr("s"),
        tr("rad"),
        tr("Hz"),
        xy ? tr("dx") : tr("dt"),
    };
    // Compares only the number of pieces, not their order: a piece added or moved in one list has
    // to be moved by hand in the other.
    static_assert(std::size(pieces) == std::size(ProposalPieceNames), "a text for every piece");
    // Expands a pattern by alternating literal text and pieces. A pattern of text, one piece and
    // more text takes two rounds: the first adds the text and the piece, the second adds the
    // remaining text, finds a negative piece number and returns.
    auto fill = [&pieces](const char* proposal) {
        QString text;
        std::string_view rest(proposal);
        for (;;) {
            const ProposalStep step = NextProposalStep(rest);
            text += QString::fromUtf8(step.text.data(), int(step.text.size()));
            if (step.piece < 0)
                return text;
            text += pieces[step.piece];
            rest = step.rest;
        }
    };
    proposal->name = fill(function->texts.proposedName);
    proposal->unit = fill(function->texts.proposedUnit);
    return true;
}

// Writes the proposal into the fields, replacing whatever was typed there: a name entered by hand
// lasts only until a function, source or coefficient changes.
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
    // The width the rest of the row takes: the layout's margins, two labels, the function list and
    // the three gaps between these and the name field.
    const QMargins margins = layout()->contentsMargins();
    const int others = margins.left() + margins.right() + 3 * m_ui->gridLayout->horizontalSpacing()
        + m_ui->label_8->sizeHint().width() + m_ui->FunctionCombo->sizeHint().width()
        + m_ui->label_10->sizeHint().width();
    const QScreen* shownOn = screen();
    const int most = (shownOn ? shownOn->availableGeometry().width() : 800) - others - ScreenMargin;
    // On a screen 1920 wide with 500 taken by the others, most is 1380: a name needing 300 sets a
    // minimum of 300, one needing 1600 is held to 1380. The outer qMax keeps the minimum from
    // going negative on a narrow screen.
    field.setMinimumWidth(qMax(0, qMin(WidthShowing(field, proposal.name), most)));
}

// Returns what the fields hold and fills in only what is empty, name and unit each on its own, so
// clearing one field brings back its proposal without touching the other.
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
    // Stops at the first field that is not a number. Disabled fields are neither checked nor read
    // and keep the 0 set above.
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
    // Without a G2 selection, value(r2) above is a default entry, so r2 is tested before its type
    // is used.
    const bool g2IsTime = r2 >= 0 && IsTimeRow(g2.SourceType);
    // A function of one source is online when its source is; G2 counts for
    // the functions of two.
    const bool usesG2 = FunctionUsesG2(CurrentFunctionId());
    // With a stored G1 and a function of one source, a live row left in the disabled G2 list does
    // not make the function online.
    const bool online = IsLiveRow(g1.SourceType) || (usesG2 && r2 >= 0 && IsLiveRow(g2.SourceType));
    if (!online) {
        CalculateBranchFunction(g1IsTime, g2IsTime, A, B, C);
        done(0);
        return;
    }
    // The dialog stays open when the registration is refused, so the choice can be corrected.
    if (RegisterOnline(g1IsTime, g2IsTime, A, B, C))
        done(0);
}

// Adds the function to the table evaluated during a run. The checks come before the only call that
// adds anything, so a refusal by one of them shows its message and leaves the table as it was.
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
    // onOk comes here as soon as one used source is live, so a live source mixed with a stored one
    // has to be turned away below.
    const bool usesG2 = FunctionUsesG2(id);
    // A run binds live inputs only: a stored source would leave the function empty.
    if (!IsLiveRow(g1.SourceType) || (usesG2 && !IsLiveRow(g2.SourceType))) {
        m_Parts.prompts.Message(this, QMessageBox::Critical, title,
            tr("An online function takes all its sources from the inputs: choose an input for each source."),
            QMessageBox::Ok);
        return false;
    }
    const FunctionTraits* function = FunctionTraitsOf(id);
    if (function && !ComputedDuringRun(function->form)) {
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
    // A function of one source registers -1 for G2's sensor and measurement and false for its time
    // option, whatever the G2 list stands on. Only a return value of 1 counts as added.
    return m_Parts.online.AddOnLineFunction(g1.SensorIndex, usesG2 ? g2.SensorIndex : -1, g1.MeasurementIndex,
               usesG2 ? g2.MeasurementIndex : -1, result.name, result.unit, 0, id, A, B, C, g1IsTime,
               usesG2 && g2IsTime)
        == 1;
}

// Computes a stored result, renames it to the dialog's texts, inserts it under G1's series and
// announces it. When no result comes back, nothing is inserted or announced.
void FunctionsDialog::CalculateBranchFunction(bool g1IsTime, bool g2IsTime, double A, double B, double C)
{
    m_g1Key = m_sources.value(m_ui->G1_Combo->currentIndex()).BranchKey;
    m_g2Key = m_sources.value(m_ui->G2_Combo->currentIndex()).BranchKey;
    const short id = CurrentFunctionId();
    const int xKey = m_Parts.graph ? m_Parts.graph->GetXAxisKey() : -1;
    // The cursors' positions are samples of the series that carries them.
    const bool onCursorSeries = m_g1Key == m_cursorKey;
    // With cursors at 100 and 250 of series 7, G1 on series 7 is computed over 100 to 250, while
    // another series gets -1 and -1, its whole length.
    const int start = onCursorSeries ? m_cursor1Index : -1;
    const int end = onCursorSeries ? m_cursor2Index : -1;
    const NameAndUnit result = ResultNameAndUnit();
    // The disabled G2 list still has a selection, so its key is replaced by -1 for functions of
    // one source, both in the call and in the announcement.
    const int g2Key = FunctionUsesG2(id) ? m_g2Key : -1;

    const FunctionTraits* function = FunctionTraitsOf(id);
    // The transform makes two series, while QuickFunctions returns a single one, so it is called
    // directly.
    if (function && function->form == FunctionForm::Fourier) {
        CDataBranch* source = m_Parts.store.GetDataBranch(m_g1Key);
        CDataBranch* frequency = nullptr;
        CDataBranch* spectrum = source
            ? m_Parts.functions.FunctionFourier(source, start, end, result.name, result.unit, &frequency)
            : nullptr;
        if (!spectrum || !frequency)
            return;
        // FunctionFourier does not use the unit text it is given, so the dialog's unit is set
        // here.
        spectrum->SetUnit(result.unit);
        // Both series are inserted before the signal goes out, so a receiver finds them already in
        // the history.
        m_Parts.host.insertChild(m_g1Key, frequency->Key());
        m_Parts.host.insertChild(m_g1Key, spectrum->Key());
        emit m_Parts.hub.newFourierFunctionData(spectrum->Key(), frequency->Key());
        return;
    }
    // The last argument is the coefficient count of the polynomial fit, which this dialog does not
    // list, so the 2 affects none of its functions.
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

// The result codes are the dialog's own, -1 here and 0 after OK; neither path returns
// QDialog::Accepted, which is 1.
void FunctionsDialog::onCancel()
{
    done(-1);
}

// Returns to the first function and empties the online-function table, not just the fields of the
// dialog.
void FunctionsDialog::onReset()
{
    // init() sets the button's state only once, so a run started since then has to be caught here
    // before the table is emptied.
    if (m_Parts.host.RunInProgress())
        return;
    functionComboChanged(0);
    m_Parts.store.OnLineFunctions().SetCount(0);
    // Set after functionComboChanged, so these values also replace a preset of 0 for A.
    m_ui->A_Edit->setText(QStringLiteral("1"));
    m_ui->B_Edit->setText(QStringLiteral("1"));
    m_ui->C_Edit->setText(QStringLiteral("0"));
}
