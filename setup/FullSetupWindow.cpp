/*
 * Dresses the window round the sensor table and runs its choosers for detection, sampling, rate,
 * duration and X axis. The constructor builds the form and rows, initWindow fills and connects the
 * controls, and show refits the size. The combo boxes are connected through activated, which Qt
 * emits for the user's choice and not for setCurrentIndex; initRateAndDuration therefore emits it
 * by hand where the controller has to hear of a choice made by code. autoDetect ties the parts
 * together: rows first, then the rate and duration lists, their selections, and last the X-axis
 * list, which depends on the stored rate.
 */
#include "setup/FullSetupWindow.h"

#include "core/PradovalSignals.h"
#include "core/SetupInfo.h"
#include "loggers/LogicManager.h"
#include "sensors/SensorInfo.h"
#include "setup/SetupWindow.h"
#include "windowbase/MultiLanguage.h"
#include "windowbase/ReadingOrder.h"
#include "windowbase/WindowsManagerInterface.h"

#include "ui_CFullSetupWindow.h"

#include <QCloseEvent>
#include <QHeaderView>

namespace {

// The window's own light palette, whatever the desktop's theme.
QPalette LightPalette(QPalette palette)
{
    // A palette holds separate colours for each group, so the three are filled one by one.
    // Disabled text keeps the colour passed in, so that it is not forced to the black of enabled
    // text.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, QColor(238, 238, 238));
        palette.setColor(group, QPalette::Button, QColor(238, 238, 238));
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::Light, Qt::white);
        palette.setColor(group, QPalette::Midlight, QColor(246, 246, 246));
        palette.setColor(group, QPalette::AlternateBase, QColor(246, 246, 246));
        palette.setColor(group, QPalette::Dark, QColor(119, 119, 119));
        palette.setColor(group, QPalette::Mid, QColor(159, 159, 159));
        palette.setColor(group, QPalette::Shadow, Qt::black);
        palette.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 220));
        if (group != QPalette::Disabled) {
            palette.setColor(group, QPalette::Text, Qt::black);
            palette.setColor(group, QPalette::WindowText, Qt::black);
        }
    }
    return palette;
}

bool IsResizeCursor(Qt::CursorShape shape)
{
    // The four edge and corner shapes; the mouse handlers below replace these with an arrow and
    // leave other cursors alone.
    return shape == Qt::SizeVerCursor || shape == Qt::SizeHorCursor || shape == Qt::SizeBDiagCursor
        || shape == Qt::SizeFDiagCursor;
}

} // namespace

CFullSetupWindow::CFullSetupWindow(
    CSetupWindow& controller, IWindowsManager& manager, CPromptService& prompts, Qt::WindowFlags flags)
    : CPradovalWindow(manager, flags)
    , m_ui(new Ui::CFullSetupWindow)
    , m_setupWindow(controller)
    , m_logic(controller.LogicManager())
    , m_prompts(prompts)
{
    // The form and its rows are there from the start, so that the controller
    // may refresh the window before it is first initialised and shown.
    m_centralWidget = new QWidget(this);
    // The form must be set up before the rows are made, because the rows are handed the table it
    // creates.
    m_ui->setupUi(m_centralWidget);
    m_rows = std::make_unique<CFullSetupRows>(*m_ui->SensorsTable, controller, manager.Hub(), prompts, *this);
}

// Members go in reverse order of declaration, so the rows are destroyed before the form object
// whose table they were given.
CFullSetupWindow::~CFullSetupWindow() = default;

CSetupInfo& CFullSetupWindow::Setup() const
{
    // Fetched at each call instead of kept, so callers work on whichever set-up the controller
    // holds at that moment. There must be one.
    return *m_setupWindow.getSetupInfo();
}

// ---------------------------------------------------------------- window

void CFullSetupWindow::initWindow()
{
    CPradovalWindow::initWindow();

    // The child controls inherit this palette. The background has to be filled explicitly, since a
    // plain child widget otherwise lets its parent show through.
    m_centralWidget->setPalette(LightPalette(m_centralWidget->palette()));
    m_centralWidget->setAutoFillBackground(true);
    setWidget(m_centralWidget);

    // Measured once and reused by show(): a form 900 pixels wide gives a window of 940 at each new
    // showing, whatever width the user dragged it to before.
    m_shownWidth = m_centralWidget->width() + 40;
    setGeometry(0, 0, m_shownWidth, WindowsManager().internalRect().height());

    // Both choosers stay disabled with one blank entry until initRateAndDuration clears and
    // enables them.
    m_ui->RateComboBox->setEnabled(false);
    m_ui->RateComboBox->insertItem(0, QString());
    m_ui->DurationComboBox->setEnabled(false);
    m_ui->DurationComboBox->insertItem(0, QString());

    setWindowTitle(tr("Full Setup"));

    QTableWidget* table = m_ui->SensorsTable;
    QHeaderView* header = table->horizontalHeader();
    QFont headerFont = header->font();
    headerFont.setWeight(72);
    header->setFont(headerFont);
    header->setStretchLastSection(true);
    header->setSectionsClickable(false);
    table->setWordWrap(true);
    // Labels are assigned by position, so they must stand in the order of the table's columns;
    // moving a column means moving its label too.
    table->setHorizontalHeaderLabels({tr("Port"), tr("Name"), tr("Range"), tr("Icon"), tr("Measurements"),
        tr("Color"), tr("Plot"), tr("Scale"), tr("Current Reading"), tr("Trigger"), tr("Calibrate")});

    m_ui->MinimalSetupButton->setText(tr("<< Minimal Setup"));

    // The casts give the braced list a single element type; line edits and labels mixed would not
    // deduce one.
    for (QWidget* control :
        {static_cast<QWidget*>(m_ui->xaxisTitleLineEdit), static_cast<QWidget*>(m_ui->xAxisUnitLineEdit),
            static_cast<QWidget*>(m_ui->xAxisTitleLabel), static_cast<QWidget*>(m_ui->xAxisUnitLabel)})
        control->setEnabled(false);
    // Filling the fields emits textChanged, while the slots below listen to textEdited, so these
    // values are not written back to the set-up.
    m_ui->xaxisTitleLineEdit->setText(Setup().ManualXTitle());
    m_ui->xAxisUnitLineEdit->setText(Setup().ManualXUnit());

    initSamplingType();

    CSetupWindow* c = &m_setupWindow;
    // Because activated is the user's signal, autoDetect and manualDetect can set this combo's
    // index without calling the controller again.
    connect(m_ui->DetectionModeCombo, QOverload<int>::of(&QComboBox::activated), c,
        &CSetupWindow::detectionTypeChanged);
    connect(m_ui->MinimalSetupButton, &QPushButton::pressed, this, &CFullSetupWindow::on_MinimalSetupButton_pressed);
    connect(m_ui->RateComboBox, QOverload<int>::of(&QComboBox::activated), c, &CSetupWindow::rateChanged);
    connect(m_ui->DurationComboBox, QOverload<int>::of(&QComboBox::activated), c, &CSetupWindow::durationChanged);
    connect(m_ui->XAxisTypeCombo, QOverload<int>::of(&QComboBox::activated), c, &CSetupWindow::XAxisChanged);
    connect(m_ui->manualValuesCheckbox, &QCheckBox::clicked, this, &CFullSetupWindow::on_manualValuesCheckbox_clicked);
    connect(m_ui->xaxisTitleLineEdit, &QLineEdit::textEdited, this, &CFullSetupWindow::on_manualTitleEditted);
    connect(m_ui->xAxisUnitLineEdit, &QLineEdit::textEdited, this, &CFullSetupWindow::on_manualUnitEditted);
    connect(&WindowsManager().Hub(), &CPradovalSignals::LoggerSetRangeFinished, this,
        &CFullSetupWindow::onLoggerSetRangeFinished);

    if (MultiLanguage::isRTL()) {
        // The title "Sensors" at the right, as the table's first column, its
        // chooser left of it.
        m_ui->titleLayoutWidget->setLayoutDirection(Qt::RightToLeft);
        // The table needs its own direction as well, which mirrors the order of its columns.
        m_ui->SensorsTable->setLayoutDirection(Qt::RightToLeft);
        m_ui->RateGroupBox->setLayoutDirection(Qt::RightToLeft);
        m_ui->groupBox->setLayoutDirection(Qt::RightToLeft);
    }
}

void CFullSetupWindow::show()
{
    m_ui->SensorsTable->resizeColumnsToContents();
    // Fitted at every show, not only the first: the area may have another
    // size since (grown when the window manager maximised the main window
    // late, or a smaller one), which the window would otherwise reach past.
    const bool showing = isHidden();
    // The hidden state was read before the base class shows the window, as it is gone afterwards.
    // Calling show() on an open window leaves its size alone.
    if (showing)
        resize(m_shownWidth, WindowsManager().internalRect().height());
    CPradovalWindow::show();
    // The size its contents ask for, where the area has room for it; on a
    // small screen the area's, the sensor table scrolling its columns.
    if (showing)
        WindowsManager().KeepInside(*this);
}

void CFullSetupWindow::hide()
{
    CPradovalWindow::hide();
}

int CFullSetupWindow::saveToFile(QDataStream*)
{
    // Nothing is written here and nothing read in loadFromFile. The two must change together, or a
    // load would start the next block at the wrong place in the stream.
    return 0;
}

int CFullSetupWindow::loadFromFile(QDataStream*)
{
    return 0;
}

void CFullSetupWindow::closeEvent(QCloseEvent* event)
{
    // No live readings are asked for a window nobody sees.
    m_setupWindow.setSetupShown(false);
    CPradovalWindow::closeEvent(event);
    // Accepted after the base class has had the event, so the window closes even if the base left
    // it ignored.
    event->accept();
}

void CFullSetupWindow::mousePressEvent(QMouseEvent* event)
{
    // The base handler comes first, so that a resize cursor it leaves behind is the one replaced
    // here.
    CPradovalWindow::mousePressEvent(event);
    if (IsResizeCursor(cursor().shape()))
        setCursor(Qt::ArrowCursor);
}

void CFullSetupWindow::mouseMoveEvent(QMouseEvent* event)
{
    CPradovalWindow::mouseMoveEvent(event);
    if (IsResizeCursor(cursor().shape()))
        setCursor(Qt::ArrowCursor);
}

void CFullSetupWindow::resizeEvent(QResizeEvent* event)
{
    CPradovalWindow::resizeEvent(event);
}

void CFullSetupWindow::on_MinimalSetupButton_pressed()
{
    m_setupWindow.displaySetupWindow(CSetupWindow::MinimalWindow);
}

// ---------------------------------------------------------------- choosers

void CFullSetupWindow::initSamplingType()
{
    // The order fixes the indexes: 0 is manual and 1 automatic, which initRateAndDuration and the
    // controller's slot receive as numbers. A second call would add the entries and the connection
    // again, so initWindow calls this once.
    m_ui->SamplingTypeCombo->addItem(QIcon(), tr("Manual"));
    m_ui->SamplingTypeCombo->addItem(QIcon(), tr("Auto"));
    connect(m_ui->SamplingTypeCombo, QOverload<int>::of(&QComboBox::activated), &m_setupWindow,
        &CSetupWindow::samplingTypeChanged);
}

void CFullSetupWindow::initDetectionType()
{
    // Without an active logger the detection chooser keeps the state it has.
    ILogger* logger = m_logic.ActiveLogger();
    if (!logger)
        return;
    // The wireless/USB logger always identifies its sensors itself.
    m_ui->DetectionModeCombo->setEnabled(logger->GetType() != LoggerTypeSondrel);
}

void CFullSetupWindow::initRateAndDuration()
{
    QComboBox* rates = m_ui->RateComboBox;
    QComboBox* durations = m_ui->DurationComboBox;
    rates->setEnabled(true);
    durations->setEnabled(true);
    rates->clear();
    durations->clear();
    const QList<int>& rateCodes = m_setupWindow.Rates().RateCodes();
    // With no rates both lists stay empty, and m_rateTakenFromLogger is left as it was, so the
    // first run that does have rates still takes the logger's values.
    if (rateCodes.isEmpty())
        return;
    rates->addItems(m_setupWindow.Rates().RateTexts());
    durations->addItems(m_setupWindow.Rates().DurationTexts());

    int rateCode = 0;
    int samples = 0;
    if (!m_rateTakenFromLogger) {
        m_rateTakenFromLogger = true;
        // One copy of the status supplies both values, so rate and sample count come from the same
        // report.
        const CCurrentLoggerStatus status = Setup().GetLoggerStatus();
        rateCode = status.m_RateCode;
        samples = status.m_NumberOfSamples;
    } else {
        rateCode = Setup().RateCode();
        samples = Setup().NumberOfSamples();
    }

    // Emitted as the user's own choices, so the controller stores them; the
    // sampling type first, which stores the rate of the first entry.
    if (rateCode != 0) {
        m_ui->SamplingTypeCombo->setCurrentIndex(1);
        emit m_ui->SamplingTypeCombo->activated(1);
        // Rate code 0 means manual sampling and never gets here. A code the list lacks falls back
        // to the first: with codes 3, 5 and 7, a stored 9 becomes 3 and index 0.
        if (!rateCodes.contains(rateCode))
            rateCode = rateCodes.first();
        // The per-sensor rate is always the last entry.
        const int index = rateCode == 15 ? rates->count() - 1 : rateCodes.indexOf(rateCode);
        // Setting the index changes only the display; the emit after it is what reaches the
        // controller. For code 15 in a chooser of six entries the index is 5.
        rates->setCurrentIndex(index);
        emit rates->activated(index);
    } else {
        m_ui->SamplingTypeCombo->setCurrentIndex(0);
        emit m_ui->SamplingTypeCombo->activated(0);
    }

    // The sample count must match a list value exactly. With 100, 200 and 500 at the front, 200
    // gives index 1; a count not in the list gives -1 and then entry 4, so the list needs at least
    // five entries.
    int durationIndex = m_setupWindow.Rates().Durations().indexOf(samples);
    if (durationIndex < 0)
        durationIndex = 4;
    durations->setCurrentIndex(durationIndex);
    emit durations->activated(durationIndex);
}

int CFullSetupWindow::getCurrentRate() const
{
    const QList<int>& rateCodes = m_setupWindow.Rates().RateCodes();
    const int index = m_ui->RateComboBox->currentIndex();
    // The chooser may still hold the blank entry from initWindow at index 0, so its count alone
    // does not prove that a rate code exists.
    if (m_ui->RateComboBox->count() == 0 || rateCodes.isEmpty() || index < 0 || index >= rateCodes.size())
        return -1;
    return rateCodes[index];
}

void CFullSetupWindow::setDurationText(const QString& text)
{
    m_ui->DurationLabel->setText(text);
}

void CFullSetupWindow::updateXAxisCombo()
{
    QComboBox* combo = m_ui->XAxisTypeCombo;
    // This is the controller's own list, changed in place. It is filled in step with the chooser,
    // so that entry n of the chooser is described by choices[n].
    QList<XAxisInfo>& choices = m_setupWindow.xAxisList();
    combo->clear();
    choices.clear();
    CSetupInfo& setup = Setup();
    // The old choice names a position in the sensor list, which may now hold another sensor, so
    // the axis goes back to its default.
    setup.SetXAxis(XAxisInfo());

    // Rate code 0 is manual sampling, where points are counted and not timed.
    combo->addItem(setup.RateCode() != 0 ? tr("Time") : tr("Sample"));
    choices.append(XAxisInfo());
    const CSensorInfo& catalogue = m_logic.SensorInfo();
    const QList<CSesnorProperties*>& sensors = setup.SelectedSensorList();
    for (int i = 0; i < sensors.size(); ++i) {
        const CSesnorProperties* sensor = sensors[i];
        if (!sensor || sensor->SensorSlot() <= 0 || sensor->SensorSlot() >= SensorSlotCount)
            continue;
        const CSensorParametersInfo& info = *catalogue.Slot(sensor->SensorSlot());
        for (int j = 0; j < sensor->GetNumMeasurements() && j < SensorMeasurementCount; ++j) {
            if (!sensor->GetMeasurement(j)->active)
                continue;
            // The index is the sensor's position in the whole list, with skipped entries counted:
            // sensors at positions 0 and 2 are stored as 0 and 2, not 0 and 1.
            XAxisInfo choice;
            choice.sensorListIndex = i;
            choice.measurementIndex = j;
            choice.isTime = false;
            choices.append(choice);
            // Brackets even round no unit, as the chooser has always shown them.
            combo->addItem(info.m_Measurements[j].m_Name + QStringLiteral(" (")
                + LeftToRight(info.m_Measurements[j].m_Unit) + QLatin1Char(')'));
        }
    }
    // One measurement cannot be drawn against itself.
    if (combo->count() == 2)
        combo->removeItem(1);
}

void CFullSetupWindow::updateManualX(bool manualSampling)
{
    QCheckBox* check = m_ui->manualValuesCheckbox;
    check->setEnabled(manualSampling);
    // The fields need both manual sampling and the check. The check keeps its state while
    // disabled, so returning to manual sampling brings the fields back as they were.
    const bool editable = manualSampling && check->isChecked();
    m_ui->xAxisTitleLabel->setEnabled(editable);
    m_ui->xaxisTitleLineEdit->setEnabled(editable);
    m_ui->xAxisUnitLabel->setEnabled(editable);
    m_ui->xAxisUnitLineEdit->setEnabled(editable);
}

void CFullSetupWindow::on_manualValuesCheckbox_clicked()
{
    // A click can come only while updateManualX has the box enabled, so the sampling type need not
    // be tested again. Unlike updateManualX, this also stores the state.
    const bool on = m_ui->manualValuesCheckbox->isChecked();
    m_ui->xAxisTitleLabel->setEnabled(on);
    m_ui->xaxisTitleLineEdit->setEnabled(on);
    m_ui->xAxisUnitLabel->setEnabled(on);
    m_ui->xAxisUnitLineEdit->setEnabled(on);
    Setup().SetManualX(on);
}

void CFullSetupWindow::on_manualTitleEditted(const QString& text)
{
    Setup().SetManualXTitle(text);
}

void CFullSetupWindow::on_manualUnitEditted(const QString& text)
{
    Setup().SetManualXUnit(text);
}

// ---------------------------------------------------------------- rows

void CFullSetupWindow::autoDetect()
{
    QTableWidget* table = m_ui->SensorsTable;
    // One repaint for the whole rebuild.
    table->setUpdatesEnabled(false);
    // The old rows go first, so that the build starts from an empty table.
    m_rows->removeAllRows();
    m_ui->DetectionModeCombo->setCurrentIndex(0);
    initDetectionType();
    m_rows->BuildReportedChannels();
    table->setUpdatesEnabled(true);

    emit WindowsManager().Hub().sensorListHasChanged();
    const double type = m_logic.GetConnectedLoggerType();
    m_setupWindow.createRateList(type);
    m_setupWindow.createDurationList(type);
    // The order matters: the choosers are filled from the lists just created, and their emitted
    // choices settle the rate code by which updateXAxisCombo names its first entry "Time" or
    // "Sample".
    initRateAndDuration();
    updateXAxisCombo();
}

void CFullSetupWindow::manualDetect()
{
    QTableWidget* table = m_ui->SensorsTable;
    table->setUpdatesEnabled(false);
    m_ui->DetectionModeCombo->setCurrentIndex(1);
    // The rate, duration and X-axis choosers are not refilled here, unlike in autoDetect.
    m_rows->BuildManualChannels();
    table->setUpdatesEnabled(true);
}
