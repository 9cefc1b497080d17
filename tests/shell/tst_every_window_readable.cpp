// Every window and dialog of the program can be read: opened as the program
// opens them (its window factory, the main window's commands, the windows'
// own buttons; modal dialogs caught at the prompt service), laid out and
// rendered offscreen, no label, button, tab, header section or group title
// has less room than its text needs, and no two sibling widgets that show
// text lie over each other.
//
// One row per window or dialog: a new dialog is one more row. The fonts are
// the desktop's (ctest runs this with each family of tests/fonts/), its
// interface font 10 points of its sans-serif face. A
// translation is walked instead when VELMO_WALK_QM names a compiled catalogue
// (pradoval_<code>.qm): the program as it starts in that language, Hebrew laid
// out right to left.
// VELMO_PICTURES, when set, names a folder that gets a picture of each window.
//
// Font-dependent: every text must fit the widget that shows it.

#include "ShellFixture.h"
#include "TextFit.h"

#include "ScriptedPrompts.h"
#include "graph/GraphPlot.h"
#include "graph/GraphWindow.h"
#include "loggers/sondrel/SondrelCatalogueFill.h"
#include "sensors/SensorInfo.h"
#include "setup/FullSetupCalibrateColumn.h"
#include "setup/FullSetupTriggerColumn.h"
#include "setup/FullSetupWindow.h"
#include "setup/SetupAreaWindows.h"
#include "setup/SetupWindow.h"
#include "shell/ShellWindows.h"
#include "tools/loggersim/SondrelSimulator.h"
#include "windowbase/MultiLanguage.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Catalogue slots of the logger's sensors: a long measurement name, the drop
// counter (its own calibration dialog) and a sensor of two-point calibration.
constexpr int SurfaceTemperature = 101;
constexpr int DropCounter = 109;
constexpr int Spirometer = 108;

// A wireless logger on a pseudo-terminal with those sensors, found by the
// main window's own detection.
class WalkLogger
{
public:
    WalkLogger()
    {
        CSensorInfo catalogue;
        catalogue.LoadSensorInfo();
        CSondrelCatalogue sensors;
        FillSondrelCatalogue(sensors, catalogue);
        logger.SetSensors({SimSensorFromCatalogue(sensors, 1, SurfaceTemperature),
            SimSensorFromCatalogue(sensors, 2, DropCounter), SimSensorFromCatalogue(sensors, 3, Spirometer)});
        const QString path = m_Dir.path() + QStringLiteral("/logger0");
        m_Open = logger.Open(path);
        qputenv("VELMO_SERIAL_PORTS", (path + QStringLiteral("=0483:5740")).toLocal8Bit());
    }
    ~WalkLogger()
    {
        qunsetenv("VELMO_SERIAL_PORTS");
        logger.Close();
    }
    bool IsOpen() const { return m_Open; }

    CSondrelSimulator logger;

private:
    QTemporaryDir m_Dir;
    bool m_Open = false;
};

// The program on a screen of 1600 by 1000, with its real windows.
struct Walk {
    Walk()
        : shell(&windows, QuickSetupPoll())
    {
        shell.window->resize(1600, 1000);
        shell.window->show();
        if (!QTest::qWaitForWindowExposed(shell.window))
            qWarning("the main window was not shown");
    }

    // A run of one series, 0.1 s apart, in the current graph.
    int PlotSeries()
    {
        auto* graph = Graph();
        CDataManager& store = shell.logic()->DataManager();
        CDataFolder* run = store.CreateDataFolder();
        lastRun = run->m_Key;
        const int key = store.CreateDataBranch(SpecialSensorNone, 0.1, 0, 0, run->m_Key);
        run->AddBranchKey(key);
        CDataBranch* series = store.GetDataBranch(key);
        series->m_Name = QStringLiteral("Surface Temperature");
        series->m_Unit = QStringLiteral("°C");
        const QVector<double> y {21.5, 22.0, 23.5, 25.0, 26.0, 26.5, 27.0, 28.5, 29.0, 30.0};
        series->AppendSamples(0.0, 1.0, y.constData(), y.size());
        CGraphPlot plot;
        plot.m_key = key;
        plot.m_name = series->m_Name;
        plot.m_unit = series->m_Unit;
        plot.m_min = 20.0f;
        plot.m_max = 32.0f;
        plot.m_autoScale = false;
        graph->AddPlot(plot);
        graph->SetAxisMinMax(-1, 0.0f, 9.0f, false);
        graph->OnCursor();
        // The choosers go where the scales are once the graph has measured them.
        graph->UpdateInternalrect();
        graph->ResizeScaleCombos();
        graph->RepaintGraph(0);
        return key;
    }
    CGraphWindow* Graph() { return qobject_cast<CGraphWindow*>(shell.wm().m_pCurrentGraphWindow.data()); }

    // The logger found and its sensors reported to the set-up.
    bool LoggerFound()
    {
        if (!QTest::qWaitFor([this] { return shell.wm().Logger().Detected(); }, 15000))
            return false;
        return QTest::qWaitFor(
            [this] { return shell.wm().SetupInfo().GetLoggerStatus().m_Channels.size() >= 3; }, 10000);
    }
    CFullSetupWindow* FullSetup()
    {
        CSetupWindow* controller = shell.wm().SetupController();
        controller->displaySetupWindow(CSetupWindow::FullWindow);
        auto* windows = dynamic_cast<CSetupAreaWindows*>(&controller->Windows());
        return windows ? windows->FullWindow() : nullptr;
    }

    int lastRun = -1;
    CScriptedPrompts prompts; // the windows' own
    CShellWindows windows {prompts};
    ShellFixture shell;
};

// The window laid out and painted as a user sees it, once the work it shows
// progress for is done; its faults.
QStringList Inspect(QWidget& window, const QString& row)
{
    if (!window.isVisible())
        window.show();
    const auto busy = [&window] {
        for (const QProgressBar* bar : window.findChildren<QProgressBar*>())
            if (bar->isVisible() && bar->minimum() == 0 && bar->maximum() == 0)
                return true;
        return false;
    };
    if (!QTest::qWaitFor([&] { return !busy(); }, 5000))
        qWarning("%s is still busy", qPrintable(row));
    // Layouts done and the work they start (a table's header stretches its
    // last section on a zero timer) done too, however slow the machine.
    const auto settle = [] {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
    };
    settle();
    // Rows that the logger's late reports rebuild are laid out on the events
    // that follow: a fault that lasts is one, a passing one is not.
    QStringList faults = TextFit::TextFaults(&window);
    // The faults left when the wait ends are the answer, not whether it ended early.
    (void)QTest::qWaitFor(
        [&] {
            settle();
            faults = TextFit::TextFaults(&window);
            return faults.isEmpty();
        },
        3000);
    const QImage picture = window.grab().toImage();
    const QString folder = qEnvironmentVariable("VELMO_PICTURES");
    if (!folder.isEmpty())
        picture.save(QDir(folder).filePath(row + QStringLiteral(".png")));
    return faults;
}

// Opens one window or dialog. A window is returned to be inspected; a modal
// dialog is inspected where the prompt service runs it (`inspect`), and null
// returned.
using Opener = std::function<QWidget*(Walk&)>;

struct Row {
    const char* name;
    bool needsLogger;
    Opener open;
};

// Clicks the Set button of a column of the full set-up in the n-th row that
// offers it.
template <typename Column> bool ClickInRow(CFullSetupWindow* full, int rowOfSensor)
{
    QList<QPushButton*> buttons;
    for (Column* column : full->findChildren<Column*>())
        for (QPushButton* b : column->template findChildren<QPushButton*>())
            if (b->isVisibleTo(full) && b->isEnabled())
                buttons << b;
    if (rowOfSensor >= buttons.size())
        return false;
    buttons.at(rowOfSensor)->click();
    return true;
}

const QList<Row>& Rows()
{
    static const QList<Row> rows {
        {"main window", false, [](Walk& w) -> QWidget* { return w.shell.window; }},
        {"graph window", false,
            [](Walk& w) -> QWidget* {
                w.PlotSeries();
                return w.Graph();
            }},
        {"history window", false,
            [](Walk& w) -> QWidget* {
                w.PlotSeries();
                emit w.shell.hub().runSeriesChanged(w.lastRun);
                return w.shell.wm().m_pHistoryWindow.data();
            }},
        {"table window", false,
            [](Walk& w) -> QWidget* {
                w.shell.Action(KeyTableWindow)->trigger();
                return w.shell.wm().m_pTableWindow.data();
            }},
        {"table print", false,
            [](Walk& w) -> QWidget* {
                w.shell.Action(KeyTableWindow)->trigger();
                QWidget* table = w.shell.wm().m_pTableWindow.data();
                if (!table)
                    return nullptr;
                table->findChild<QAbstractButton*>(QStringLiteral("btn_print"))->click();
                return table->findChild<QDialog*>();
            }},
        {"sharing log-in", false,
            [](Walk& w) -> QWidget* {
                w.shell.wm().Sharing().onEnableKelvora();
                return nullptr;
            }},
        {"meters window", false,
            [](Walk& w) -> QWidget* {
                w.shell.Action(KeyMeterWindow)->trigger();
                return w.shell.wm().m_pMetersWindow.data();
            }},
        {"calculator", false,
            [](Walk& w) -> QWidget* {
                w.shell.Action(KeyCalculatorWindow)->trigger();
                return w.shell.wm().m_pCalcWindow.data();
            }},
        {"notes window", false,
            [](Walk& w) -> QWidget* {
                const int before = w.shell.wm().subWindowList().size();
                w.shell.Action(KeyNotesWindow)->trigger();
                const QList<QMdiSubWindow*> all = w.shell.wm().subWindowList();
                return all.size() > before ? all.last() : nullptr;
            }},
        {"video window", false,
            [](Walk& w) -> QWidget* {
                w.shell.wm().onOpenVideoWindow();
                return w.shell.wm().subWindowList().last();
            }},
        {"video analysis window", false,
            [](Walk& w) -> QWidget* { return w.shell.wm().OpenWindowForBlock(VideoAnalysisBlockTag); }},
        {"experiment mode", false,
            [](Walk& w) -> QWidget* {
                w.shell.wm().ExperimentMode().OnExperimentModeButton();
                return w.shell.wm().ExperimentMode().Dialog();
            }},
        {"manual X value", false,
            [](Walk& w) -> QWidget* {
                double value = 0.0;
                w.windows.AskManualXValue(QStringLiteral("Volume (mL)"), &value);
                return nullptr;
            }},
        {"about box", false,
            [](Walk& w) -> QWidget* {
                w.shell.wm().Help().onAbout();
                return nullptr;
            }},
        {"connection centre", false,
            [](Walk& w) -> QWidget* {
                w.shell.window->findChild<QPushButton*>(QStringLiteral("m_pConnectionButton"))->click();
                return w.shell.window->findChild<QDialog*>(QStringLiteral("CConnectionCenterDialog"));
            }},
        {"graph properties", false,
            [](Walk& w) -> QWidget* {
                w.PlotSeries();
                w.Graph()->OnProperties();
                return nullptr;
            }},
        {"add annotation", false,
            [](Walk& w) -> QWidget* {
                w.PlotSeries();
                w.Graph()->OnAddAnnotation();
                return nullptr;
            }},
        {"curve fit", false,
            [](Walk& w) -> QWidget* {
                const int key = w.PlotSeries();
                w.windows.RunAnalysis(AnalysisDialog::CurveFit, w.shell.wm(), key, 0, 9);
                return nullptr;
            }},
        {"statistics", false,
            [](Walk& w) -> QWidget* {
                const int key = w.PlotSeries();
                w.windows.RunAnalysis(AnalysisDialog::Statistics, w.shell.wm(), key, 0, 9);
                return nullptr;
            }},
        {"functions", false,
            [](Walk& w) -> QWidget* {
                const int key = w.PlotSeries();
                w.windows.RunAnalysis(AnalysisDialog::Functions, w.shell.wm(), key, 0, 9);
                return nullptr;
            }},
        {"average", false,
            [](Walk& w) -> QWidget* {
                const int key = w.PlotSeries();
                w.windows.RunAnalysis(AnalysisDialog::Average, w.shell.wm(), key, 0, 9);
                return nullptr;
            }},
        {"timing wizard", false,
            [](Walk& w) -> QWidget* {
                const int key = w.PlotSeries();
                w.windows.RunAnalysis(AnalysisDialog::PhotogateWizard, w.shell.wm(), key, 0, 9);
                return nullptr;
            }},
        {"minimal set-up with a logger", true,
            [](Walk& w) -> QWidget* {
                CSetupWindow* controller = w.shell.wm().SetupController();
                controller->displaySetupWindow(CSetupWindow::MinimalWindow);
                auto* windows = dynamic_cast<CSetupAreaWindows*>(&controller->Windows());
                return windows ? windows->MinimalWindow() : nullptr;
            }},
        {"full set-up with a logger", true, [](Walk& w) -> QWidget* { return w.FullSetup(); }},
        {"drop-counter calibration", true,
            [](Walk& w) -> QWidget* {
                CFullSetupWindow* full = w.FullSetup();
                QCoreApplication::processEvents();
                // Of the sensors that take a calibration, the drop counter comes first.
                ClickInRow<FullSetupCalibrateColumn>(full, 0);
                return nullptr;
            }},
        {"calibration", true,
            [](Walk& w) -> QWidget* {
                CFullSetupWindow* full = w.FullSetup();
                QCoreApplication::processEvents();
                ClickInRow<FullSetupCalibrateColumn>(full, 1);
                return nullptr;
            }},
        {"trigger", true,
            [](Walk& w) -> QWidget* {
                CFullSetupWindow* full = w.FullSetup();
                QCoreApplication::processEvents();
                // The trigger's Set button shows once the row's trigger is chosen.
                FullSetupTriggerColumn* column = full->findChild<FullSetupTriggerColumn*>();
                if (!column)
                    return nullptr;
                column->findChild<QRadioButton*>()->click();
                column->findChild<QPushButton*>()->click();
                return nullptr;
            }},
    };
    return rows;
}

} // namespace

class EveryWindowReadableTest : public QObject
{
    Q_OBJECT

    std::vector<std::unique_ptr<QTranslator>> m_Translators;

    // The language of a compiled catalogue ".../pradoval_<code>.qm", as the
    // program starts in it: chosen in the language menu (Hebrew lays the
    // windows out right to left), with Qt's own catalogues, the program's
    // English to fill gaps, then the language's own.
    void UseLanguageOf(const QString& qm)
    {
        const QFileInfo file(qm);
        const QString code = file.completeBaseName().section(QLatin1Char('_'), 1);
        CScriptedPrompts quiet;
        MultiLanguage language(quiet);
        int index = -1;
        for (int i = 0; i < MultiLanguage::LanguageCount; ++i)
            if (language.LanguageCode(i) == code)
                index = i;
        QVERIFY2(index >= 0, qPrintable(QStringLiteral("no language \"%1\" in the menu").arg(code)));
        language.LoadSelectedLanguage();
        language.SelectLanguage(index);
        const QString qtFolder = QLibraryInfo::location(QLibraryInfo::TranslationsPath) + QLatin1Char('/');
        const QString here = file.absolutePath() + QLatin1Char('/');
        for (const QString& path :
            {qtFolder + QStringLiteral("qt_") + code, qtFolder + QStringLiteral("qtbase_") + code,
                here + QStringLiteral("pradoval_en"), file.absoluteFilePath()}) {
            auto translator = std::make_unique<QTranslator>();
            // Qt has no catalogue of its own for some languages: its English shows.
            if (translator->load(path) || path == file.absoluteFilePath()) {
                QVERIFY2(!translator->isEmpty(), qPrintable(path));
                QCoreApplication::installTranslator(translator.get());
                m_Translators.push_back(std::move(translator));
            }
        }
    }

    // The rows with a logger share one program and logger: its detection and
    // first status poll take seconds, and each row opens its window from
    // there as the user would, one after the other.
    std::unique_ptr<WalkLogger> m_Logger;
    std::unique_ptr<Walk> m_LoggerWalk;

private slots:
    void initTestCase()
    {
        UsePrivateConfigFolder();
        // A desktop's interface font: its sans-serif face at 10 points (the
        // offscreen platform's own is a 12-point face of its choosing).
        QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 10));
        const QString qm = qEnvironmentVariable("VELMO_WALK_QM");
        if (!qm.isEmpty())
            UseLanguageOf(qm);
    }
    void everyTextFitsAndNoneCoversAnother_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < Rows().size(); ++i)
            QTest::newRow(Rows().at(i).name) << i;
    }
    void everyTextFitsAndNoneCoversAnother()
    {
        QFETCH(int, row);
        const Row& r = Rows().at(row);
        std::unique_ptr<Walk> own;
        if (r.needsLogger && !m_LoggerWalk) {
            m_Logger = std::make_unique<WalkLogger>();
            QVERIFY(m_Logger->IsOpen());
            m_LoggerWalk = std::make_unique<Walk>();
            QVERIFY(m_LoggerWalk->LoggerFound());
        } else if (!r.needsLogger) {
            own = std::make_unique<Walk>();
        }
        Walk& w = r.needsLogger ? *m_LoggerWalk : *own;

        QStringList faults;
        QStringList dialogs;
        const QString name = QString::fromLatin1(r.name).replace(QLatin1Char(' '), QLatin1Char('-'));
        const auto inspect = [&](QDialog& dialog) {
            dialogs << dialog.objectName();
            faults << Inspect(dialog, name);
            dialog.hide();
            return int(QDialog::Rejected);
        };
        w.prompts.dialogHandler = inspect;
        w.shell.prompts.dialogHandler = inspect;
        // The shared program outlives this row's handler and what it fills.
        struct Unhook {
            Walk& w;
            ~Unhook() { w.prompts.dialogHandler = w.shell.prompts.dialogHandler = nullptr; }
        } unhook {w};

        QWidget* window = r.open(w);
        if (window)
            faults << Inspect(*window, name);
        else
            QVERIFY2(!dialogs.isEmpty(), "no window or dialog opened");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void cleanupTestCase()
    {
        // The program goes before its logger, which hears its goodbye.
        m_LoggerWalk.reset();
        m_Logger.reset();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
};

QTEST_MAIN(EveryWindowReadableTest)
#include "tst_every_window_readable.moc"
