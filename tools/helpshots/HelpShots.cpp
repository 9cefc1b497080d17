#include "HelpShots.h"

#include "core/DataFolder.h"
#include "core/DataManager.h"
#include "core/SetupInfo.h"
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
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <cmath>
#include <functional>

namespace {

// Catalogue slots of the sensors the simulated logger carries.
constexpr int VoltageSlot = 88;
constexpr int LightSlot = 76;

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

void Settle(int ms = 300)
{
    WaitFor([] { return false; }, ms);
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
            Settle(200);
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

void Trigger(MainWindow* window, MultiActionKeyType key)
{
    window->updateActions();
    if (MultiAction* action = Action(window, key))
        action->trigger();
    Settle();
}

// The sub-window that a command opened: the newest visible one.
QWidget* Newest(CWindowsManager& wm, const QList<QMdiSubWindow*>& before)
{
    QWidget* found = nullptr;
    for (QMdiSubWindow* sub : wm.subWindowList())
        if (!before.contains(sub) && sub->isVisible())
            found = sub;
    return found;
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
        qWarning("velmo-helpshots: no \"%s\" in %s (%s)", qPrintable(entry), name, qPrintable(items.join(QLatin1String(", "))));
        return false;
    }
    box->setCurrentIndex(index);
    emit box->activated(index);
    Settle();
    return true;
}

} // namespace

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
        for (int i = 0; i < MultiLanguage::LanguageCount; ++i)
            if (language.LanguageCode(i) == options.language)
                language.SelectLanguage(i);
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
        logger.SetSensors({SimSensorFromCatalogue(sensors, 1, VoltageSlot),
            SimSensorFromCatalogue(sensors, 2, LightSlot)});
    }
    logger.SetValueSource([](int channel, quint32 sample) {
        const double t = sample / 10.0;
        const double value
            = channel == 0 ? 2048 + 1400 * std::sin(t * 1.3) : 1500 + 1000 * std::sin(t * 0.6);
        return quint32(value);
    });
    const QString port = config.filePath(QStringLiteral("logger0"));
    if (!logger.Open(port))
        return {QStringLiteral("the logger simulator cannot open a pseudo-terminal")};
    qputenv("VELMO_SERIAL_PORTS", (port + QStringLiteral("=0483:5740")).toLocal8Bit());

    CProgramStartOptions startOptions;
    // A lock of its own: the pictures are taken while the user's Velmo runs.
    startOptions.instanceLock = config.filePath(QStringLiteral("velmo.lock"));
    startOptions.translationFolder = options.translations.isEmpty() ? QStringLiteral(VELMO_BINARY_DIR) : options.translations;
    startOptions.arguments = QStringList {QStringLiteral("velmo")};
    CProgramStart start(*qobject_cast<CPradovalApp*>(qApp), prompts, startOptions);
    if (!start.Start())
        return {QStringLiteral("the program did not start")};
    MainWindow* window = start.Window();
    // As large as the offscreen screen (800 x 600): pictures a page shows whole.
    window->resize(800, 600);
    CWindowsManager& wm = window->WindowsManager();

    if (!WaitFor([&] { return wm.Logger().Detected(); }, 15000))
        shots.failed << QStringLiteral("the simulated logger was not found");
    Settle(3000);

    // The set-up: the full set-up window.
    {
        const QList<QMdiSubWindow*> before = wm.subWindowList();
        if (CSetupWindow* setup = wm.SetupController())
            setup->displaySetupWindow(CSetupWindow::FullWindow);
        Settle(600);
        QWidget* full = Newest(wm, before);
        // Sampled by the logger's clock, ten samples a second.
        if (!Choose(window, "SamplingTypeCombo", QCoreApplication::translate("CFullSetupWindow", "Auto"))
            || !Choose(window, "RateComboBox", QCoreApplication::translate("CSetupWindow", "10 samples per second")))
            shots.failed << QStringLiteral("the set-up did not offer ten samples a second");
        Settle(600);
        shots.Take(QStringLiteral("setup-window"), full ? full : window);
        if (CSetupWindow* setup = wm.SetupController())
            setup->displaySetupWindow(CSetupWindow::MinimalWindow);
        Settle(600);
    }
    shots.Take(QStringLiteral("main-window"), window);

    // A run of about four seconds.
    wm.OnRun();
    if (!WaitFor([&] { return window->RunButton()->RunState() == CRunController::RunRunning; }, 8000))
        shots.failed << QStringLiteral("the run did not start");
    Settle(4000);
    shots.Take(QStringLiteral("running"), window);
    wm.OnRun();
    if (!WaitFor([&] { return window->RunButton()->RunState() == CRunController::RunIdle; }, 10000))
        shots.failed << QStringLiteral("the run did not end");
    Settle(600);
    shots.Take(QStringLiteral("after-the-run"), window);
    if (auto* graph = wm.m_pCurrentGraphWindow.data())
        shots.Take(QStringLiteral("graph-window"), graph);

    // The analysis dialogs.
    for (auto [key, name] : {std::pair {KeyMathFunctions, "functions-dialog"}, std::pair {KeyCurveFit, "curve-fit-dialog"}}) {
        prompts.nextPicture = QLatin1String(name);
        Trigger(window, key);
        if (!prompts.nextPicture.isEmpty()) {
            shots.failed << QStringLiteral("%1: the command opened no dialog (%2)")
                                .arg(QLatin1String(name), prompts.said.isEmpty() ? QString() : prompts.said.last());
            prompts.nextPicture.clear();
        }
    }

    // The table, meters and calculator windows.
    for (auto [key, name] : {std::pair {KeyTableWindow, "table-window"}, std::pair {KeyMeterWindow, "meters-window"},
             std::pair {KeyCalculatorWindow, "calculator-window"}}) {
        const QList<QMdiSubWindow*> before = wm.subWindowList();
        Trigger(window, key);
        // A table shows a run as a run is dragged onto it from the history.
        if (auto* table = key == KeyTableWindow ? qobject_cast<CTableWindow*>(wm.m_pTableWindow.data()) : nullptr) {
            if (CDataFolder* run = window->LogicManager()->DataManager().GetLastDataFolder()) {
                table->insertAllFolderBranches(run->m_Key);
                table->updateTable();
            }
        }
        Settle(500);
        shots.Take(QLatin1String(name), Newest(wm, before));
    }
    shots.Take(QStringLiteral("work-area"), window);

    // The File menu, open.
    if (auto* bar = window->findChild<QMenuBar*>()) {
        QMenu* file = bar->actions().isEmpty() ? nullptr : bar->actions().first()->menu();
        if (file) {
            file->popup(window->mapToGlobal(bar->geometry().bottomLeft()));
            Settle();
            shots.Take(QStringLiteral("file-menu"), file);
            file->hide();
        }
    }

    // The sharing service's log-in.
    prompts.nextPicture = QStringLiteral("sharing-login");
    Trigger(window, KeyLogin);
    if (!prompts.nextPicture.isEmpty()) {
        shots.failed << QStringLiteral("sharing-login: the command opened no dialog");
        prompts.nextPicture.clear();
    }

    qunsetenv("VELMO_SERIAL_PORTS");
    return shots.failed;
}
