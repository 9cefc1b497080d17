/*
 * Links the set-up, the run data and the view: the set-up's active measurements fill the combo
 * box, the chosen entry is matched to a series of the last run, and that series is handed to the
 * view. m_Measurements and the combo box are parallel lists, so the combo's index leads to what
 * FindSeries compares. Signals from the hub drive the rest: a new run looks the series up again,
 * new data makes the view read its newest sample, and a changed sensor list rebuilds both lists.
 */
#include "views/MetersWindow.h"

#include "core/DataManager.h"
#include "core/PradovalSignals.h"
#include "core/SetupInfo.h"
#include "loggers/LogicManager.h"
#include "sensors/SensorInfo.h"
#include "ui_CMetersWindow.h"
#include "windowbase/ReadingOrder.h"
#include "windowbase/WindowsManagerInterface.h"

#include <QEvent>
#include <QIcon>
#include <QPalette>

namespace {

// Ion-selective electrode amplifiers: named by the ion chosen in the set-up.
constexpr int FirstIseSlot = 130;
constexpr int SecondIseSlot = 131;

const char* const ButtonPictures[CMetersView::MeterTypeCount] = {"analog", "bar", "color", "digital"};

// Type 2 pressed gives :/images/meters/color_press.png. The type indexes the table unchecked, so
// callers must pass 0 to 3.
QIcon ButtonIcon(int type, bool pressed)
{
    return QIcon(
        QStringLiteral(":/images/meters/%1_%2.png")
            .arg(QLatin1String(ButtonPictures[type]), pressed ? QStringLiteral("press") : QStringLiteral("normal")));
}

} // namespace

CMetersWindow::CMetersWindow(IWindowsManager& manager, CLogicManager& logic, Qt::WindowFlags flags)
    : CPradovalWindow(manager, flags)
    , ui(new Ui::CMetersWindow)
    , m_Store(logic.DataManager())
    , m_Setup(*logic.GetSetupInfo())
    , m_Catalogue(logic.SensorInfo())
{
    auto* content = new QWidget(this);
    ui->setupUi(content);
    setWidget(content);

    QPalette palette = ui->metersToolBar->palette();
    palette.setColor(QPalette::All, QPalette::Window, QColor(192, 192, 192));
    ui->metersToolBar->setPalette(palette);
    ui->metersToolBar->setAutoFillBackground(true);

    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Meters"));
    resize(415, 385);

    CPradovalSignals& hub = manager.Hub();
    connect(&hub, &CPradovalSignals::LoggerStartedRun, this, &CMetersWindow::StartRunning);
    connect(&hub, &CPradovalSignals::LoggerExperimentEnd, this, &CMetersWindow::EndRunning);
    connect(&hub, &CPradovalSignals::LoggerNewDataArrived, this, &CMetersWindow::UpdateNewData);
    connect(&hub, &CPradovalSignals::sensorListHasChanged, this, &CMetersWindow::onSensorListChanged);
    connect(ui->cb_sensors, qOverload<int>(&QComboBox::currentIndexChanged), this, &CMetersWindow::onMeasurmentChanged);
    // setupUi was given the content widget, so Qt's connection by slot name does not reach this
    // window's slots and each button is connected by hand.
    connect(ui->btn_analog, &QPushButton::pressed, this, &CMetersWindow::on_btn_analog_pressed);
    connect(ui->btn_analog, &QPushButton::released, this, &CMetersWindow::on_btn_analog_released);
    connect(ui->btn_analog, &QPushButton::clicked, this, &CMetersWindow::on_btn_analog_clicked);
    connect(ui->btn_bar, &QPushButton::clicked, this, &CMetersWindow::on_btn_bar_clicked);
    connect(ui->btn_color, &QPushButton::clicked, this, &CMetersWindow::on_btn_color_clicked);
    connect(ui->btn_digital, &QPushButton::clicked, this, &CMetersWindow::on_btn_digital_clicked);

    // Comes after the connections, because filling the combo box selects its first entry and that
    // signal is what puts a series on the view.
    onSensorListChanged();
    setCurrentMeterType(CMetersView::Analog);
}

CMetersWindow::~CMetersWindow()
{
    delete ui;
}

CMetersView* CMetersWindow::view() const
{
    return ui->metersWidget;
}

void CMetersWindow::onSensorListChanged()
{
    // The list first: adding the first item selects it, which looks it up.
    QVector<Measurement> measurements;
    QStringList items;
    const QList<CSesnorProperties*>& sensors = m_Setup.SelectedSensorList();
    // The position counts skipped sensors too, because FindSeries compares it with the series'
    // SensorListIndex: with sensor 0 hidden, combo entry 0 can hold position 1.
    for (int position = 0; position < sensors.size(); ++position) {
        const CSesnorProperties* sensor = sensors[position];
        if (!sensor)
            continue;
        const int slot = sensor->SensorSlot();
        const bool inCatalogue = slot >= 0 && slot < SensorSlotCount;
        // Companion channels only feed another sensor: the meters leave them out.
        if (inCatalogue && m_Catalogue.Slot(slot)->m_Hidden)
            continue;
        for (int m = 0; m < sensor->GetNumMeasurements(); ++m) {
            const CMeasurementSetup* measurement = sensor->GetMeasurement(m);
            if (!measurement || !measurement->active)
                continue;
            QString name = measurement->name;
            if (slot == FirstIseSlot || slot == SecondIseSlot) {
                const int ion = m_Setup.IseSubSensor(position);
                name = m_Catalogue.getISEName(ion);
            }
            items << NameWithUnit(name, measurement->unit);
            measurements.append(Measurement {position, slot, m});
        }
    }
    m_Measurements = measurements;
    // Clearing can signal index -1, which FindSeries answers with null, so the view keeps its
    // series until addItems selects entry 0.
    ui->cb_sensors->clear();
    ui->cb_sensors->addItems(items);
}

void CMetersWindow::onMeasurmentChanged(int measurmentIndex)
{
    setBranchOnView(measurmentIndex, Qt::magenta);
}

CDataBranch* CMetersWindow::FindSeries(int index) const
{
    if (index < 0 || index >= m_Measurements.size())
        return nullptr;
    const CDataFolder* run = m_Store.GetLastDataFolder();
    if (!run)
        return nullptr;
    // By what the series measures, not by its place in the run: sensors the
    // meters leave out, and series the run holds besides the set-up's
    // measurements, must not shift the choice.
    const Measurement& wanted = m_Measurements[index];
    for (int key : run->BranchKeys().GetRange(0)) {
        CDataBranch* series = m_Store.GetDataBranch(key);
        // The slot alone would not do: two sensors of one kind differ only in position, and two
        // channels of one sensor only in measurement.
        if (series && series->Kind() == wanted.slot && series->SensorListIndex() == wanted.position
            && series->MeasurementIndex() == wanted.measurement)
            return series;
    }
    return nullptr;
}

void CMetersWindow::setBranchOnView(int index, QColor)
{
    if (CDataBranch* series = FindSeries(index)) {
        view()->setCurrentBranch(series, m_Catalogue);
        // Shows the last sample at once instead of at the next new-data signal, so a choice made
        // after a run has ended still shows a value.
        UpdateNewData();
    }
}

void CMetersWindow::StartRunning()
{
    if (m_Store.GetNumDataFolders() < 1)
        return;
    // Unlike in setBranchOnView, a missing series is passed on as null, and the view then sets the
    // dial and the bar to 0 to 10.
    view()->StartRunning(FindSeries(ui->cb_sensors->currentIndex()), m_Catalogue);
}

void CMetersWindow::UpdateNewData()
{
    view()->UpdateNewData(m_Store);
}

void CMetersWindow::setCurrentMeterType(CMetersView::MeterType type)
{
    CMetersView* meters = view();
    // The type goes first, since the view feeds and resizes only the display selected:
    // UpdateNewData gives it the newest sample, then onWindowResized picks its background, whose
    // size is kept per type and may date from another window size.
    meters->setMeterType(type);
    UpdateNewData();
    meters->onWindowResized();
    meters->update();
    // Returning leaves the icons as they were; going on would show all four as not pressed.
    if (type < 0 || type >= CMetersView::MeterTypeCount)
        return;
    QPushButton* const buttons[CMetersView::MeterTypeCount]
        = {ui->btn_analog, ui->btn_bar, ui->btn_color, ui->btn_digital};
    for (int i = 0; i < CMetersView::MeterTypeCount; ++i)
        buttons[i]->setIcon(ButtonIcon(i, i == type));
}

void CMetersWindow::on_btn_analog_clicked()
{
    setCurrentMeterType(CMetersView::Analog);
}

void CMetersWindow::on_btn_bar_clicked()
{
    setCurrentMeterType(CMetersView::Bar);
    view()->onWindowResized();
}

void CMetersWindow::on_btn_color_clicked()
{
    setCurrentMeterType(CMetersView::Color);
}

void CMetersWindow::on_btn_digital_clicked()
{
    setCurrentMeterType(CMetersView::Digital);
}

void CMetersWindow::on_btn_analog_pressed()
{
    ui->btn_analog->setIcon(ButtonIcon(CMetersView::Analog, true));
}

// On a full click Qt signals released before clicked, so this normal picture is replaced at once
// by the pressed one from setCurrentMeterType.
void CMetersWindow::on_btn_analog_released()
{
    ui->btn_analog->setIcon(ButtonIcon(CMetersView::Analog, false));
}

void CMetersWindow::resizeEvent(QResizeEvent* event)
{
    CPradovalWindow::resizeEvent(event);
    view()->onWindowResized();
}

void CMetersWindow::changeEvent(QEvent* e)
{
    // Maximising and restoring arrive as a state change. The background is picked for the size the
    // view has now, and the view's own resizeEvent picks again if the layout changes it later.
    if (e->type() == QEvent::WindowStateChange)
        view()->onWindowResized();
    QMdiSubWindow::changeEvent(e);
}
