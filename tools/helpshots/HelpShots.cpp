#include "HelpShots.h"

#include "core/DataBranch.h"
#include "core/DataFolder.h"
#include "core/DataManager.h"
#include "loggers/LogicManager.h"
#include "loggers/sondrel/SondrelCatalogueFill.h"
#include "sensors/SensorInfo.h"
#include "setup/SetupWindow.h"
#include "shell/CustomRunButton.h"
#include "shell/MainWindow.h"
#include "shell/PradovalApp.h"
#include "shell/ProgramStart.h"
#include "shell/WindowsManager.h"
#include "tools/loggersim/SondrelSimulator.h"
#include "views/TableWindow.h"
#include "windowbase/MultiAction.h"
#include "windowbase/MultiLanguage.h"
#include "windowbase/PradovalWindow.h"
#include "windowbase/PromptService.h"

#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Catalogue slots of the sensors the simulated logger carries.
constexpr int VoltageSlot = 88;
constexpr int LightSlot = 76;
// Samples of the run the pictures show: four seconds at ten a second.
constexpr int RunSamples = 40;
// Longest waits for the program, generous for a loaded build machine.
constexpr int DetectionWaitMs = 60000;
constexpr int StepWaitMs = 20000;

bool WaitFor(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// Lets the program's own short timers (a repaint, an arrangement) run.
void Settle(int ms = 200)
{
    WaitFor([] { return false; }, ms);
}

int GridBelow(int size)
{
    return size / CPradovalWindow::Grid * CPradovalWindow::Grid;
}

int GridAbove(int size)
{
    return (size + CPradovalWindow::Grid - 1) / CPradovalWindow::Grid * CPradovalWindow::Grid;
}

// Every dialog the program runs is pictured instead of waiting for a user, and
// every question answered with its default.
class CPicturePrompts : public CPromptService
{
public:
    QMessageBox::StandardButton ShowMessage(QWidget*, QMessageBox::Icon, const QString&, const QString& text,
        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) override
    {
        said << text;
        if (defaultButton != QMessageBox::NoButton)
            return defaultButton;
        return buttons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::Cancel;
    }
    QString ShowOpenFileDialog(QWidget*, const QString&, const QString&, const QString&) override { return QString(); }
    QString ShowSaveFileDialog(QWidget*, const QString&, const QString&, const QString&) override { return QString(); }
    bool LaunchWithDesktop(QWidget*, const QUrl&) override { return true; }
    int RunDialog(QDialog& dialog) override
    {
        if (!nextPicture.isEmpty()) {
            dialog.show();
            Settle();
            pictures(nextPicture, &dialog);
            nextPicture.clear();
        }
        dialog.hide();
        return QDialog::Rejected;
    }

    QString nextPicture; // the name of the next dialog's picture; empty: none
    std::function<void(const QString&, QWidget*)> pictures;
    QStringList said;
};

class CShots
{
public:
    CShots(const CHelpShotOptions& options, CPicturePrompts& prompts)
        : m_Options(options)
        , m_Prompts(prompts)
    {
        m_Prompts.pictures = [this](const QString& name, QWidget* widget) { Take(name, widget); };
    }

    void Take(const QString& name, QWidget* widget)
    {
        if (!widget) {
            failed << name + QStringLiteral(": no window to picture");
            return;
        }
        const QString path = m_Options.folder + QLatin1Char('/') + name + QStringLiteral(".png");
        if (!widget->grab().save(path))
            failed << name + QStringLiteral(": cannot write ") + path;
    }

    QStringList failed;

private:
    const CHelpShotOptions& m_Options;
    CPicturePrompts& m_Prompts;
};

MultiAction* Action(MainWindow* window, MultiActionKeyType key)
{
    for (MultiAction* action : window->findChildren<MultiAction*>())
        if (action->getKey() == key)
            return action;
    return nullptr;
}

// The command as a click on its button or menu entry gives it.
void Trigger(MainWindow* window, MultiActionKeyType key)
{
    window->updateActions();
    if (MultiAction* action = Action(window, key))
        action->trigger();
    Settle();
}

// The sub-window that a command opened: the newest visible one.
QMdiSubWindow* Newest(CWindowsManager& wm, const QList<QMdiSubWindow*>& before)
{
    QMdiSubWindow* found = nullptr;
    for (QMdiSubWindow* sub : wm.subWindowList())
        if (!before.contains(sub) && sub->isVisible())
            found = sub;
    return found;
}

// The visible sub-window that holds the full set-up's table of sensors.
QMdiSubWindow* FullSetup(CWindowsManager& wm)
{
    for (QMdiSubWindow* sub : wm.subWindowList())
        if (sub->isVisible() && sub->findChild<QTableWidget*>(QStringLiteral("SensorsTable")))
            return sub;
    return nullptr;
}

// Picks an entry of a list box of the window, as a click would.
bool Choose(QWidget* window, const char* name, const QString& entry)
{
    auto* box = window->findChild<QComboBox*>(QLatin1String(name));
    const int index = box ? box->findText(entry) : -1;
    if (index < 0) {
        QStringList items;
        for (int i = 0; box && i < box->count(); ++i)
            items << box->itemText(i);
        qWarning("velmo-helpshots: no \"%s\" in %s (%s)", qPrintable(entry), name,
            qPrintable(items.join(QLatin1String(", "))));
        return false;
    }
    box->setCurrentIndex(index);
    emit box->activated(index);
    Settle();
    return true;
}

// The set-up's readings have come: every "current reading" shows a number.
bool ReadingsShown(QWidget* setup)
{
    static const QRegularExpression digit(QStringLiteral("\\d"));
    const QList<QLabel*> readings = setup->findChildren<QLabel*>(QStringLiteral("currentReadingLabel"));
    return !readings.isEmpty() && std::all_of(readings.cbegin(), readings.cend(), [](const QLabel* label) {
        return !label->isVisible() || label->text().contains(digit);
    });
}

// Samples of the newest run so far.
int RunSampleCount(MainWindow& window)
{
    const CDataManager& store = window.Loggers().Logic()->DataManager();
    const CDataFolder* run = store.GetLastDataFolder();
    if (!run || run->GetNumberBranches() == 0)
        return 0;
    const CDataBranch* series = store.GetDataBranch(run->BranchKeys().GetAt(0));
    return series ? series->GetSampleCount() : 0;
}

// The graph above, the table below, the meters and the calculator at the
// right: none covers another, as a teacher would arrange them.
void ArrangeWorkArea(CWindowsManager& wm, QWidget* graph, QWidget* table, QWidget* meters, QWidget* calculator)
{
    const QSize area = wm.viewport()->size();
    const QSize calculatorLeast = calculator->minimumSizeHint().expandedTo(QSize(560, 320));
    // The calculator as low as it may be: the meters above it keep room for their dial.
    const int bottomHeight = GridAbove(calculatorLeast.height());
    const int topHeight = GridBelow(area.height() - bottomHeight);
    const int calculatorX = GridBelow(area.width() - GridAbove(calculatorLeast.width()));
    const int metersX = GridBelow(area.width() - 440);
    graph->setGeometry(0, 0, metersX, topHeight);
    meters->setGeometry(metersX, 0, GridBelow(area.width() - metersX), topHeight);
    table->setGeometry(0, topHeight, calculatorX, bottomHeight);
    calculator->setGeometry(calculatorX, topHeight, GridBelow(area.width() - calculatorX), bottomHeight);
}

} // namespace

QStringList HelpShotNames()
{
    return {QStringLiteral("main-window"), QStringLiteral("setup-window"), QStringLiteral("running"),
        QStringLiteral("after-the-run"), QStringLiteral("graph-window"), QStringLiteral("functions-dialog"),
        QStringLiteral("curve-fit-dialog"), QStringLiteral("table-window"), QStringLiteral("meters-window"),
        QStringLiteral("calculator-window"), QStringLiteral("work-area"), QStringLiteral("file-menu"),
        QStringLiteral("sharing-login")};
}

QStringList TakeHelpShots(const CHelpShotOptions& options)
{
    // Settings of its own: the user's are neither read nor changed.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    {
        QSettings settings(config.filePath(QStringLiteral("PV4Settings.ini")), QSettings::IniFormat);
        // An address nothing answers at: the log-in dialog opens, no data leaves.
        settings.setValue(QStringLiteral("Kelvora/ServiceAddress"), QStringLiteral("127.0.0.1:9"));
    }
    CPicturePrompts prompts;
    {
        MultiLanguage language(prompts);
        int chosen = -1;
        for (int i = 0; i < MultiLanguage::LanguageCount; ++i)
            if (language.LanguageCode(i) == options.language)
                chosen = i;
        if (chosen < 0)
            return {QStringLiteral("no language \"%1\" in the language menu").arg(options.language)};
        language.SelectLanguage(chosen);
    }
    CShots shots(options, prompts);

    // The logger: a wireless logger with a voltage sensor and a light sensor on
    // a pseudo-terminal, a sine on the first and a slower swell on the second.
    CSondrelSimulator logger;
    {
        CSensorInfo catalogue;
        catalogue.LoadSensorInfo();
        CSondrelCatalogue sensors;
        FillSondrelCatalogue(sensors, catalogue);
        logger.SetSensors(
            {SimSensorFromCatalogue(sensors, 1, VoltageSlot), SimSensorFromCatalogue(sensors, 2, LightSlot)});
    }
    logger.SetValueSource([](int channel, quint32 sample) {
        const double t = sample / 10.0;
        const double value = channel == 0 ? 2048 + 1400 * std::sin(t * 1.3) : 1500 + 1000 * std::sin(t * 0.6);
        return quint32(value);
    });
    const QString port = config.filePath(QStringLiteral("logger0"));
    if (!logger.Open(port))
        return {QStringLiteral("the logger simulator cannot open a pseudo-terminal")};
    qputenv("VELMO_SERIAL_PORTS", (port + QStringLiteral("=0483:5740")).toLocal8Bit());

    CProgramStartOptions startOptions;
    // A lock of its own: the pictures are taken while the user's Velmo runs.
    startOptions.instanceLock = config.filePath(QStringLiteral("velmo.lock"));
    startOptions.translationFolder
        = options.translations.isEmpty() ? QStringLiteral(VELMO_BINARY_DIR) : options.translations;
    startOptions.arguments = QStringList {QStringLiteral("velmo")};
    // What the user waits for the program shows no different: the logger is
    // looked for, polled and let go of quicker.
    CProgramTimings& timings = startOptions.timings;
    timings.setupPollMs = 200;
    timings.run.endPauseMs = 100;
    timings.sondrel.detectionPeriodMs = 20;
    timings.sondrel.helloIntervalMs = 50;
    timings.sondrel.portSettleMs = 20;
    CProgramStart start(*qobject_cast<CPradovalApp*>(qApp), prompts, startOptions);
    if (!start.Start())
        return {QStringLiteral("the program did not start")};
    MainWindow* window = start.Window();
    // The offscreen screen is smaller than a classroom's: the window takes the
    // size of one instead of the screen's.
    window->setWindowState(Qt::WindowNoState);
    window->resize(HelpShotScreen);
    CWindowsManager& wm = window->WindowsManager();

    if (!WaitFor([&] { return wm.Logger().Detected(); }, DetectionWaitMs))
        shots.failed << QStringLiteral("the simulated logger was not found");
    // The sensors are in the set-up once a run may start.
    if (!WaitFor([&] { return window->RunButton()->isEnabled(); }, StepWaitMs))
        shots.failed << QStringLiteral("the set-up did not offer a run");

    // The set-up: the full set-up window, whole.
    {
        if (CSetupWindow* setup = wm.Loggers().SetupController())
            setup->displaySetupWindow(CSetupWindow::FullWindow);
        QMdiSubWindow* full = nullptr;
        if (!WaitFor([&] { return (full = FullSetup(wm)) != nullptr; }, StepWaitMs))
            shots.failed << QStringLiteral("setup-window: the full set-up did not open");
        // Sampled by the logger's clock, ten samples a second.
        if (!Choose(window, "SamplingTypeCombo", QCoreApplication::translate("CFullSetupWindow", "Auto"))
            || !Choose(window, "RateComboBox", QCoreApplication::translate("CSetupWindow", "10 samples per second")))
            shots.failed << QStringLiteral("the set-up did not offer ten samples a second");
        if (full) {
            if (!WaitFor([&] { return ReadingsShown(full); }, StepWaitMs))
                shots.failed << QStringLiteral("setup-window: no current readings");
            // As wide as its table of sensors, as the user may drag it, a step at
            // a time while the table still scrolls sideways; the main window
            // grows where a language's headings need more than the screen.
            if (const auto* table = full->findChild<QTableWidget*>(QStringLiteral("SensorsTable"))) {
                constexpr int Step = CPradovalWindow::Grid; // its sizes snap to the grid
                for (int steps = 0; steps < 100 && table->horizontalScrollBar()->maximum() > 0; ++steps) {
                    if (full->geometry().right() + Step >= wm.viewport()->width())
                        window->resize(window->width() + Step, window->height());
                    full->resize(full->width() + Step, full->height());
                    Settle(20);
                }
            }
            Settle();
            shots.Take(QStringLiteral("setup-window"), full);
        }
        window->resize(HelpShotScreen);
        if (CSetupWindow* setup = wm.Loggers().SetupController())
            setup->displaySetupWindow(CSetupWindow::MinimalWindow);
        Settle();
    }
    shots.Take(QStringLiteral("main-window"), window);

    // A run of four seconds.
    wm.OnRun();
    if (!WaitFor([&] { return window->RunButton()->RunState() == CRunController::RunRunning; }, StepWaitMs))
        shots.failed << QStringLiteral("the run did not start");
    if (!WaitFor([&] { return RunSampleCount(*window) >= RunSamples; }, StepWaitMs))
        shots.failed << QStringLiteral("the run brought no samples");
    // The graph draws what came at its next repaint.
    Settle();
    shots.Take(QStringLiteral("running"), window);
    wm.OnRun();
    if (!WaitFor([&] { return window->RunButton()->RunState() == CRunController::RunIdle; }, StepWaitMs))
        shots.failed << QStringLiteral("the run did not end");
    if (!WaitFor([&] { return window->RunButton()->isEnabled(); }, StepWaitMs))
        shots.failed << QStringLiteral("the run button stayed disabled after the run");
    Settle();
    shots.Take(QStringLiteral("after-the-run"), window);
    QWidget* graph = wm.CurrentGraphWindow();
    shots.Take(QStringLiteral("graph-window"), graph);

    // The analysis dialogs.
    for (auto [key, name] :
        {std::pair {KeyMathFunctions, "functions-dialog"}, std::pair {KeyCurveFit, "curve-fit-dialog"}}) {
        prompts.nextPicture = QLatin1String(name);
        Trigger(window, key);
        if (!prompts.nextPicture.isEmpty()) {
            shots.failed << QStringLiteral("%1: the command opened no dialog (%2)")
                                .arg(QLatin1String(name), prompts.said.isEmpty() ? QString() : prompts.said.last());
            prompts.nextPicture.clear();
        }
    }

    // The table, meters and calculator windows, each pictured at the size it
    // opens with, then arranged beside the graph with the set-up and the
    // history put away.
    QMdiSubWindow* opened[3] = {};
    const MultiActionKeyType windowKeys[3] = {KeyTableWindow, KeyMeterWindow, KeyCalculatorWindow};
    const char* const windowPictures[3] = {"table-window", "meters-window", "calculator-window"};
    for (int i = 0; i < 3; ++i) {
        const QList<QMdiSubWindow*> before = wm.subWindowList();
        Trigger(window, windowKeys[i]);
        opened[i] = Newest(wm, before);
        // A table shows a run as a run is dragged onto it from the history.
        if (auto* table = qobject_cast<CTableWindow*>(opened[i])) {
            if (CDataFolder* run = window->Loggers().Logic()->DataManager().GetLastDataFolder()) {
                table->insertAllFolderBranches(run->Key());
                table->updateTable();
            }
        }
        Settle();
        shots.Take(QLatin1String(windowPictures[i]), opened[i]);
    }
    Trigger(window, KeySetupWindow);
    Trigger(window, KeyHistoryWindow);
    if (graph && opened[0] && opened[1] && opened[2])
        ArrangeWorkArea(wm, graph, opened[0], opened[1], opened[2]);
    else
        shots.failed << QStringLiteral("work-area: a window did not open");
    Settle(300);
    shots.Take(QStringLiteral("work-area"), window);

    // The File menu, open.
    QMenu* file = nullptr;
    if (auto* bar = window->findChild<QMenuBar*>()) {
        file = bar->actions().isEmpty() ? nullptr : bar->actions().first()->menu();
        if (file) {
            file->popup(window->mapToGlobal(bar->geometry().bottomLeft()));
            Settle();
            shots.Take(QStringLiteral("file-menu"), file);
            file->hide();
        }
    }
    if (!file)
        shots.failed << QStringLiteral("file-menu: no File menu");

    // The sharing service's log-in.
    prompts.nextPicture = QStringLiteral("sharing-login");
    Trigger(window, KeyLogin);
    if (!prompts.nextPicture.isEmpty()) {
        shots.failed << QStringLiteral("sharing-login: the command opened no dialog");
        prompts.nextPicture.clear();
    }

    qunsetenv("VELMO_SERIAL_PORTS");
    // The pages show each of these: one missing is a failure, whatever its cause.
    for (const QString& name : HelpShotNames())
        if (!QFileInfo::exists(options.folder + QLatin1Char('/') + name + QStringLiteral(".png")))
            shots.failed << name + QStringLiteral(": not taken");
    return shots.failed;
}
