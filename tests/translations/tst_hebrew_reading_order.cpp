// Hebrew read where the program shows it, the program started in Hebrew with
// a logger of a temperature and a force sensor: every "name (unit)" of the
// set-up summary, the full set-up, the meters, the history and the graph's
// legend, and every figure of the statistics, keeps "°C" in its order (not
// "C°"); a sensor's range, a negative
// trigger level and the calibration's range keep their sign in front
// ("-18.891", not "18.891-");
// and the texts that begin with a Latin word or a placeholder ("Velmo is
// already running.", a sharing error, the statistics' population line) read
// right to left, their full stop at the left end. The table's header reads a
// name with digits ("Light-600") and its unit in order, the unit last; the
// messages that name a path or a command keep it as typed ("/dev/ttyACM0",
// not "dev/ttyACM0/"), and so do a failed save's reason in the system's words
// and the folder in Qt's file dialog.
//
// Each text is laid out as the widget that shows it lays it out (its font and
// its direction; a message box's label takes the direction of its text), and
// the order is read from where the layout puts each character.

#include "Pictures.h"
#include "RecordingDevice.h"
#include "ScriptedPrompts.h"
#include "graph/GraphPainter.h"
#include "graph/GraphPlot.h"
#include "graph/GraphWindow.h"
#include "loggers/KeptSamples.h"
#include "loggers/PortOpenFailure.h"
#include "sensors/SensorInfo.h"
#include "setup/FullSetupCalibrateColumn.h"
#include "setup/FullSetupTriggerColumn.h"
#include "setup/FullSetupWindow.h"
#include "setup/SetupAreaWindows.h"
#include "setup/SetupSummaryRow.h"
#include "setup/SetupWindow.h"
#include "shell/HistoryWindow.h"
#include "shell/LoggerPresence.h"
#include "shell/ShellFixture.h"
#include "shell/ShellWindows.h"
#include "shell/SimulatedLogger.h"
#include "views/TableWindow.h"
#include "windowbase/MultiLanguage.h"
#include "windowbase/PromptService.h"
#include "windowbase/ReadingOrder.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <vector>

namespace {

// Catalogue slots of the logger's sensors: a temperature in °C from -40 (no
// calibration), and a force of ±10 N (calibrated at two points).
constexpr int SurfaceTemperature = 101;
constexpr int Force = 98;

// A text as a widget shows it.
struct Shown {
    QString text;
    QFont font;
    Qt::LayoutDirection direction;
};

// Where the layout puts each character of a text on one line: the middle of
// its place, left to right on the screen.
QVector<qreal> Places(const Shown& shown)
{
    QTextLayout layout(shown.text, shown.font);
    QTextOption option;
    option.setTextDirection(shown.direction);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();
    QVector<qreal> places;
    for (int i = 0; i < shown.text.size(); ++i) {
        int position = i;
        const qreal leading = line.cursorToX(&position, QTextLine::Leading);
        position = i;
        const qreal trailing = line.cursorToX(&position, QTextLine::Trailing);
        places << (leading + trailing) / 2;
    }
    return places;
}

QString Describe(const Shown& shown)
{
    return QStringLiteral("\"%1\" (%2)")
        .arg(shown.text,
            shown.direction == Qt::RightToLeft       ? QStringLiteral("right to left")
                : shown.direction == Qt::LeftToRight ? QStringLiteral("left to right")
                                                     : QStringLiteral("by its text"));
}

// Every "°C" of the texts reads as written; the number of texts checked.
int CheckDegrees(const QList<Shown>& texts, QStringList* faults)
{
    int checked = 0;
    for (const Shown& shown : texts) {
        const int at = shown.text.indexOf(QStringLiteral("°C"));
        if (at < 0)
            continue;
        ++checked;
        const QVector<qreal> x = Places(shown);
        if (!(x[at] < x[at + 1]))
            *faults << QStringLiteral("\"C\" before \"°\" in ") + Describe(shown);
    }
    return checked;
}

// Every negative number of the texts has its sign in front; the number checked.
int CheckSigns(const QList<Shown>& texts, QStringList* faults)
{
    // A minus that starts a number, not a hyphen after a word ("Light-150K").
    static const QRegularExpression negative(QStringLiteral("(?<![\\p{L}\\p{N}.])-\\d"));
    int checked = 0;
    for (const Shown& shown : texts) {
        auto it = negative.globalMatch(shown.text);
        while (it.hasNext()) {
            const int at = it.next().capturedStart();
            ++checked;
            const QVector<qreal> x = Places(shown);
            if (!(x[at] < x[at + 1]))
                *faults << QStringLiteral("the sign after the number in ") + Describe(shown);
        }
    }
    return checked;
}

// Every path or command of a text reads as typed, each character right of
// the one before it; the number of them checked.
int CheckAsTyped(const Shown& shown, const QStringList& typed, QStringList* faults)
{
    int checked = 0;
    const QVector<qreal> x = Places(shown);
    for (const QString& text : typed) {
        const int at = shown.text.indexOf(text);
        if (at < 0) {
            *faults << QStringLiteral("\"%1\" missing from ").arg(text) + Describe(shown);
            continue;
        }
        ++checked;
        for (int i = at; i + 1 < at + text.size(); ++i)
            if (!(x[i] < x[i + 1])) {
                *faults << QStringLiteral("\"%1\" out of order in ").arg(text) + Describe(shown);
                break;
            }
    }
    return checked;
}

// The last full stop of a right-to-left text stands left of all else.
bool FullStopAtTheLeft(const Shown& shown)
{
    const int stop = shown.text.lastIndexOf(QLatin1Char('.'));
    const QVector<qreal> x = Places(shown);
    for (int i = 0; i < shown.text.size(); ++i)
        if (i != stop && shown.text.at(i).category() != QChar::Other_Format && !(x[stop] < x[i]))
            return false;
    return true;
}

QList<Shown> TextsOf(QWidget* window)
{
    QList<Shown> texts;
    for (QLabel* label : window->findChildren<QLabel*>())
        texts << Shown {label->text(), label->font(), label->layoutDirection()};
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        texts << Shown {button->text(), button->font(), button->layoutDirection()};
    for (QComboBox* combo : window->findChildren<QComboBox*>())
        for (int i = 0; i < combo->count(); ++i)
            texts << Shown {combo->itemText(i), combo->font(), combo->layoutDirection()};
    return texts;
}

// The lines of text a widget draws, each read left to right as it stands on
// the screen: the runs drawn on one baseline in the order of their places,
// without the direction controls, which show nothing.
QStringList DrawnLines(QWidget* widget)
{
    RecordingDevice device(widget->size());
    {
        // On the screen a widget's painter lays texts out in the program's
        // direction, whatever the widget's; one made for this device would
        // take each text's own.
        QPainter painter(&device);
        painter.setLayoutDirection(QGuiApplication::layoutDirection());
        widget->render(&painter);
    }
    QMap<int, QList<RecordedItem>> lines;
    for (const RecordedItem& item : device.ItemsOf(RecordedItem::Text))
        lines[qRound(item.at.y())] << item;
    QStringList read;
    for (QList<RecordedItem>& line : lines) {
        std::sort(
            line.begin(), line.end(), [](const RecordedItem& a, const RecordedItem& b) { return a.at.x() < b.at.x(); });
        QString text;
        for (const RecordedItem& item : line)
            text += item.text;
        read << VisibleText(text);
    }
    return read;
}

// The program in Hebrew, with its real windows.
struct HebrewProgram {
    HebrewProgram()
        : shell(&windows, QuickSetupPoll())
    {
        shell.window->resize(1366, 768);
    }
    bool LoggerFound()
    {
        if (!QTest::qWaitFor([this] { return shell.wm().Logger().Detected(); }, 15000))
            return false;
        return QTest::qWaitFor(
            [this] { return shell.wm().SetupInfo().GetLoggerStatus().m_Channels.size() >= 2; }, 10000);
    }
    CSetupAreaWindows* SetupWindows()
    {
        return dynamic_cast<CSetupAreaWindows*>(&shell.wm().Loggers().SetupController()->Windows());
    }
    void OnDialog(const std::function<void(QDialog&)>& look)
    {
        const auto handler = [look](QDialog& dialog) {
            look(dialog);
            return int(QDialog::Rejected);
        };
        prompts.dialogHandler = handler;
        shell.prompts.dialogHandler = handler;
    }
    QStringList Messages() const { return prompts.texts() + shell.prompts.texts(); }

    CScriptedPrompts prompts; // the windows' own
    CShellWindows windows {prompts};
    ShellFixture shell;
};

} // namespace

class HebrewReadingOrderTest : public QObject
{
    Q_OBJECT

    std::vector<std::unique_ptr<QTranslator>> m_Translators;
    std::unique_ptr<SimulatedLogger> m_Logger;
    std::unique_ptr<HebrewProgram> m_Program;

private slots:
    void initTestCase()
    {
        UsePrivateConfigFolder();
        // Chosen in the language menu, then installed as the program starts.
        {
            CScriptedPrompts quiet;
            MultiLanguage language(quiet);
            language.LoadSelectedLanguage();
            language.SelectLanguage(MultiLanguage::HebrewIndex);
        }
        QVERIFY(MultiLanguage::isRTL());
        const QString qt = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
        const QString here = QStringLiteral(VELMO_BINARY_DIR);
        for (const auto& [folder, name] : {std::pair {qt, QStringLiteral("qtbase_he")},
                 std::pair {here, QStringLiteral("pradoval_en")}, std::pair {here, QStringLiteral("pradoval_he")}}) {
            auto translator = std::make_unique<QTranslator>();
            QVERIFY2(translator->load(name, folder), qPrintable(name));
            QCoreApplication::installTranslator(translator.get());
            m_Translators.push_back(std::move(translator));
        }
        // A wireless logger with those sensors, found by the program's own detection.
        m_Logger = std::make_unique<SimulatedLogger>(QVector<int> {SurfaceTemperature, Force});
        QVERIFY(m_Logger->IsOpen());
        m_Program = std::make_unique<HebrewProgram>();
        QVERIFY(QTest::qWaitForWindowExposed(m_Program->shell.window));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        QVERIFY(m_Program->LoggerFound());
    }
    void cleanupTestCase()
    {
        // The program goes before its logger, which hears its goodbye.
        m_Program.reset();
        m_Logger.reset();
        for (const auto& translator : m_Translators)
            QCoreApplication::removeTranslator(translator.get());
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        CScriptedPrompts quiet;
        MultiLanguage language(quiet);
        language.SelectLanguage(MultiLanguage::EnglishIndex);
    }

    void theSetUpWindowsKeepUnitsAndSignsInOrder()
    {
        CSetupAreaWindows* windows = m_Program->SetupWindows();
        QVERIFY(windows);
        QStringList faults;
        CSetupWindow* controller = m_Program->shell.wm().Loggers().SetupController();
        controller->displaySetupWindow(CSetupWindow::MinimalWindow);
        QTRY_VERIFY(!windows->MinimalWindow()->findChildren<CSetupSummaryMeasurement*>().isEmpty());
        QVERIFY2(CheckDegrees(TextsOf(windows->MinimalWindow()), &faults) > 0, "the summary's temperature");

        controller->displaySetupWindow(CSetupWindow::FullWindow);
        CFullSetupWindow* full = windows->FullWindow();
        QTRY_VERIFY(!full->findChildren<FullSetupTriggerColumn*>().isEmpty());
        QVERIFY2(CheckDegrees(TextsOf(full), &faults) > 0, "the full set-up's temperature");
        QVERIFY2(CheckSigns(TextsOf(full), &faults) > 0, "the temperature's range, from -40");

        // The temperature's trigger levels reach below zero.
        FullSetupTriggerColumn* trigger = full->findChildren<FullSetupTriggerColumn*>().first();
        int levels = 0;
        m_Program->OnDialog([&](QDialog& dialog) { levels = CheckSigns(TextsOf(&dialog), &faults); });
        trigger->findChild<QRadioButton*>()->click();
        trigger->findChild<QPushButton*>()->click();
        QVERIFY2(levels > 0, "negative trigger levels offered");

        // The force's calibration refuses 50 N and names its range, -10 to 10.
        QPushButton* calibrate = nullptr;
        for (FullSetupCalibrateColumn* column : full->findChildren<FullSetupCalibrateColumn*>())
            for (QPushButton* button : column->findChildren<QPushButton*>())
                if (button->isEnabled() && button->isVisibleTo(full))
                    calibrate = button;
        QVERIFY(calibrate);
        m_Program->OnDialog([](QDialog& dialog) {
            auto* value = dialog.findChild<QLineEdit*>(QStringLiteral("firstRealValueEdit"));
            value->setText(QStringLiteral("50"));
            emit value->editingFinished();
        });
        calibrate->click();
        m_Program->OnDialog([](QDialog&) {});
        QVERIFY(!m_Program->Messages().isEmpty());
        const QString range = m_Program->Messages().last().split(QRegularExpression(QStringLiteral("[\r\n]+"))).last();
        QList<Shown> message;
        for (Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LayoutDirectionAuto})
            message << Shown {range, QApplication::font(), direction};
        QCOMPARE(CheckSigns(message, &faults), 2);

        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void theMetersHistoryGraphAndStatisticsKeepUnitsInOrder()
    {
        CWindowsManager& wm = m_Program->shell.wm();
        QStringList faults;

        m_Program->shell.Action(KeyMeterWindow)->trigger();
        QVERIFY(wm.MetersWindow());
        QVERIFY2(CheckDegrees(TextsOf(wm.MetersWindow()), &faults) > 0, "the meters' temperature");

        // A run of one temperature series, in the history and in a graph.
        CDataManager& store = m_Program->shell.logic()->DataManager();
        CDataFolder* run = store.CreateDataFolder();
        const int key = store.CreateDataBranch(SpecialSensorNone, 0.1, 0, 0, run->Key());
        run->AddBranchKey(key);
        CDataBranch* series = store.GetDataBranch(key);
        series->Rename(QCoreApplication::translate("CSensorInfo", "Surface Temperature", "Sensors List"));
        series->SetUnit(QStringLiteral("°C"));
        const double y[] = {-5.0, -2.5, 0.0, 2.5};
        series->AppendSamples(0.0, 1.0, y, 4);
        emit m_Program->shell.hub().runSeriesChanged(run->Key());

        auto* history = qobject_cast<CHistoryWindow*>(wm.HistoryWindow());
        QVERIFY(history);
        history->show();
        QList<Shown> captions;
        QAbstractItemModel* rows = history->View()->model();
        QTRY_VERIFY(rows->rowCount() > 0);
        history->View()->expandAll();
        const QModelIndex runRow = rows->index(rows->rowCount() - 1, 0);
        for (int i = 0; i < rows->rowCount(runRow); ++i)
            captions << Shown {history->Caption(rows->index(i, 0, runRow)), history->View()->font(),
                history->View()->layoutDirection()};
        QVERIFY2(CheckDegrees(captions, &faults) > 0, "the history's temperature");

        auto* graph = qobject_cast<CGraphWindow*>(wm.CurrentGraphWindow());
        QVERIFY(graph);
        CGraphPlot plot;
        plot.SetKey(key);
        plot.SetName(series->Name());
        plot.SetUnit(series->Unit());
        graph->AddPlot(plot);
        // Whichever direction the legend is drawn in.
        QList<Shown> legend;
        for (Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LeftToRight})
            legend << Shown {graph->GetPlot(0).Title(), graph->font(), direction};
        QCOMPARE(CheckDegrees(legend, &faults), 2);

        // The statistics of the series: each figure with its unit.
        int figures = 0;
        m_Program->OnDialog([&](QDialog& dialog) {
            QTRY_VERIFY(dialog.findChild<QWidget*>(QStringLiteral("resultGrid"))->isVisibleTo(&dialog));
            figures = CheckDegrees(TextsOf(&dialog), &faults);
        });
        m_Program->windows.RunAnalysis(AnalysisDialog::Statistics, wm, key, 0, 3);
        m_Program->OnDialog([](QDialog&) {});
        QVERIFY2(figures >= 5, "the statistics' figures in °C");

        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void textsThatBeginWithALatinWordReadRightToLeft_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("already running") << QCoreApplication::translate("MainWindow", "Velmo is already running.");
        QTest::newRow("sharing error") << QCoreApplication::translate("XMLRPC", "Kelvora reported error %1.").arg(7);
        QTest::newRow("not a workspace") << QCoreApplication::translate(
            "CWorkspaceLoader", "%1 is not a Velmo workspace file. The open workspace was left as it was.")
                                                .arg(QStringLiteral("lab.pvw"));
    }
    void textsThatBeginWithALatinWordReadRightToLeft()
    {
        QFETCH(QString, text);
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("[\\x{05D0}-\\x{05EA}]"))), "in Hebrew");
        for (Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LayoutDirectionAuto}) {
            const Shown shown {text, QApplication::font(), direction};
            QVERIFY2(FullStopAtTheLeft(shown), qPrintable(Describe(shown)));
        }
    }

    // "divided by n" ends the line after the deviation and its unit, whose
    // Latin letters must not turn the line: the "n" comes last, at the left,
    // after the Hebrew "by".
    void thePopulationLineOfTheStatisticsReadsRightToLeft()
    {
        const QString text = QCoreApplication::translate("StatisticsDialog", "%1 (population: divided by n)")
                                 .arg(QStringLiteral("1.234 °C"));
        const int n = text.lastIndexOf(QLatin1Char('n'));
        const int by = text.lastIndexOf(QChar(0x05D1));
        QVERIFY(n > 0 && by > 0);
        for (Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LayoutDirectionAuto}) {
            const Shown shown {text, QApplication::font(), direction};
            const QVector<qreal> x = Places(shown);
            QVERIFY2(x[n] < x[by], qPrintable(Describe(shown)));
        }
    }

    // The header reads as the window does: "Light-600(lx)" from the right,
    // the digits after the word and the unit last, at the left end (not
    // "600-Light(lx)" with the unit read first).
    void theTableHeaderReadsANameWithDigitsAndItsUnitInOrder()
    {
        CDataManager& store = m_Program->shell.logic()->DataManager();
        CDataFolder* run = store.CreateDataFolder();
        const int key = store.CreateDataBranch(SpecialSensorNone, 0.1, 0, 0, run->Key());
        run->AddBranchKey(key);
        CDataBranch* series = store.GetDataBranch(key);
        const QString name = QCoreApplication::translate("CSensorInfo", "Light-600", "Sensors List");
        QVERIFY2(name.contains(QRegularExpression(QStringLiteral("^[\\x{05D0}-\\x{05EA}]+-600$"))), qPrintable(name));
        series->Rename(name);
        series->SetUnit(QStringLiteral("lx"));
        const double y[] = {120.0, 240.0};
        series->AppendSamples(0.0, 1.0, y, 2);

        m_Program->shell.Action(KeyTableWindow)->trigger();
        auto* table = qobject_cast<CTableWindow*>(m_Program->shell.wm().TableWindow());
        QVERIFY(table);
        QVERIFY(table->addColumnByKey(key));
        auto* header = table->findChild<QTableView*>(QStringLiteral("tableView_header"));
        QVERIFY(header);
        QVERIFY(header->isRightToLeft());

        // What the header draws, where: each run of text at its place.
        RecordingDevice device(header->size());
        header->render(&device);
        qreal word = -1, digits = -1, unit = -1;
        QStringList drawn;
        for (const RecordedItem& item : device.ItemsOf(RecordedItem::Text)) {
            drawn << item.text;
            if (item.text.contains(name.left(1)))
                word = item.at.x();
            if (item.text.contains(QStringLiteral("600")))
                digits = item.at.x();
            if (item.text.contains(QStringLiteral("lx")))
                unit = item.at.x();
        }
        QVERIFY2(word >= 0 && digits >= 0 && unit >= 0, qPrintable(drawn.join(QLatin1Char('|'))));
        QVERIFY2(digits < word, "the digits after the word, left of it");
        QVERIFY2(unit < digits, "the unit last, at the left end");
        table->close();
    }

    // A port, a folder or a command set among Hebrew words reads as typed,
    // in a message box laid out right to left or by its text.
    void messagesKeepTheirPathsAndCommandsAsTyped()
    {
        struct Message {
            const char* what;
            QString text;
            QStringList typed;
        };
        QList<Message> messages;
        const QString port = QStringLiteral("/dev/ttyACM0");
        messages << Message {"no permission for the port",
            CLoggerPresence::NoLoggerText(
                {PortOpenFailure::PermissionDenied, port, 13, QStringLiteral("pupil"), QStringLiteral("dialout")}),
            {port, QStringLiteral("sudo usermod -a -G dialout pupil")}};
        messages << Message {"the port in use",
            CLoggerPresence::NoLoggerText({PortOpenFailure::InUse, port, 16, QString(), QString()}), {port}};

        ShellFixture& shell = m_Program->shell;
        QMessageBox* notice = shell.window->ModelessMessage().Box();
        SampleShortfall shortfall;
        shortfall.announced = 100;
        shortfall.missing = {{6, 1}, {40, 60}};
        shell.logic()->DeviceDetectionManager()->TellRunEndedShort(port, shortfall);
        QTRY_VERIFY(notice->isVisible());
        messages << Message {"the run ended short", notice->text(), {port, QStringLiteral("7, 41–100")}};
        notice->button(QMessageBox::Ok)->click();

        // No help pages beside the program.
        shell.Action(KeyHelp)->trigger();
        QVERIFY(!shell.prompts.messages.isEmpty());
        messages << Message {"no help pages", shell.prompts.messages.last().text,
            {QDir::toNativeSeparators(shell.desktop.HelpFolder())}};
        // The English page there, but no program to show it.
        const QString page = shell.desktop.HelpFolder() + QStringLiteral("/en/index.html");
        QVERIFY(QDir().mkpath(QFileInfo(page).path()));
        QFile html(page);
        QVERIFY(html.open(QIODevice::WriteOnly) && html.write("<html></html>") > 0);
        html.close();
        shell.desktop.opens = false;
        shell.Action(KeyHelp)->trigger();
        messages << Message {
            "no program for the help page", shell.prompts.messages.last().text, {QDir::toNativeSeparators(page)}};

        const QString missing = QStringLiteral("/no-such-velmo-folder");
        shell.prompts.fileNames << missing + QStringLiteral("/lab.pvw");
        shell.Action(KeySaveAs)->trigger();
        QTRY_VERIFY(shell.prompts.messages.last().text.contains(missing));
        messages << Message {"no such folder", shell.prompts.messages.last().text, {missing}};
        // A reason the catalogue does not translate stays in the system's words,
        // which read as typed too.
        QTemporaryDir folder;
        shell.prompts.fileNames << folder.filePath(QString(300, QLatin1Char('x')));
        shell.Action(KeySaveAs)->trigger();
        QTRY_VERIFY(shell.prompts.messages.last().text.contains(folder.path()));
        messages << Message {
            "a reason in the system's words", shell.prompts.messages.last().text, {qt_error_string(ENAMETOOLONG)}};

        QStringList faults;
        for (const Message& message : messages) {
            QVERIFY2(message.text.contains(QRegularExpression(QStringLiteral("[\\x{05D0}-\\x{05EA}]"))),
                qPrintable(QStringLiteral("%1 in Hebrew: %2").arg(QLatin1String(message.what), message.text)));
            for (Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LayoutDirectionAuto})
                QCOMPARE(CheckAsTyped({message.text, QApplication::font(), direction}, message.typed, &faults),
                    message.typed.size());
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Qt's file dialog, opened through the program's prompts, names the
    // folder it shows in its "Look in" box, and each folder above it in the
    // box's list, as typed ("/tmp/.../Pradoval", not "tmp/.../Pradoval/"), and
    // a file type's patterns too ("(*.mpg *.mp4)" left of the type's name, not
    // "(mpg *.mp4.*"), while the dialog itself stays right to left.
    void theFileDialogsShowTheirFoldersAndPatternsAsTyped_data()
    {
        QTest::addColumn<bool>("saving");
        QTest::newRow("open") << false;
        QTest::newRow("save") << true;
    }
    void theFileDialogsShowTheirFoldersAndPatternsAsTyped()
    {
        QFETCH(bool, saving);
        QTemporaryDir temporary;
        QVERIFY(temporary.isValid());
        const QString folder = QDir::toNativeSeparators(temporary.path() + QStringLiteral("/Pradoval"));
        QVERIFY(QDir().mkpath(folder));
        // A type whose name ends in a Hebrew word: a Latin one would take the
        // patterns into its own left-to-right run.
        const QString patterns = QStringLiteral("(*.mpg *.mp4 *.avi)");
        const QString filter
            = QCoreApplication::translate("CVideoAnlysisWindow", "Video Files") + QLatin1Char(' ') + patterns;

        // The dialog is read once it is up, then closed.
        bool seen = false;
        bool mirrored = false;
        QStringList box, list, types;
        QTimer look;
        look.setInterval(10);
        connect(&look, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            look.stop();
            auto* lookIn = dialog->findChild<QComboBox*>(QStringLiteral("lookInCombo"));
            auto* type = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            if (lookIn && type) {
                seen = true;
                mirrored = dialog->isRightToLeft() && lookIn->isRightToLeft() && type->isRightToLeft();
                box = DrawnLines(lookIn);
                types = DrawnLines(type);
                SavePicture(*dialog, QStringLiteral("file-dialog-he.png"));
                lookIn->showPopup();
                list = DrawnLines(lookIn->view()->viewport());
                SavePicture(*lookIn->view()->window(), QStringLiteral("file-dialog-list-he.png"));
                lookIn->hidePopup();
            }
            dialog->reject();
        });
        look.start();
        CPromptService prompts;
        const QString chosen = saving
            ? prompts.SaveFileName(
                m_Program->shell.window, QStringLiteral("Save"), folder + QStringLiteral("/lab.pvw"), filter)
            : prompts.OpenFileName(m_Program->shell.window, QStringLiteral("Open"), folder, filter);
        QVERIFY(chosen.isEmpty());
        QVERIFY2(seen, "Qt's file dialog with its Look in and file type boxes");
        QVERIFY2(mirrored, "the dialog and its boxes laid out right to left");

        // The box may shorten the path in its middle, never at its ends.
        QCOMPARE(box.size(), 1);
        QVERIFY2(box.first().startsWith(QLatin1Char('/')) && box.first().endsWith(QStringLiteral("Pradoval")),
            qPrintable(box.first()));
        // The list holds the folder and each one above it, down to "/".
        QStringList faults;
        int paths = 0;
        for (const QString& line : list) {
            if (!line.contains(QLatin1Char('/')))
                continue;
            ++paths;
            if (!line.startsWith(QLatin1Char('/')))
                faults << line;
        }
        QVERIFY2(paths >= folder.count(QLatin1Char('/')), qPrintable(list.join(QLatin1Char('|'))));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("not as typed: ") + faults.join(QLatin1Char('|'))));
        // The type's Hebrew name reads first, at the right; its patterns last.
        QCOMPARE(types.size(), 1);
        static const QRegularExpression hebrew(QStringLiteral("[\\x{05D0}-\\x{05EA}]"));
        const int at = types.first().indexOf(patterns);
        QVERIFY2(at >= 0 && at < types.first().indexOf(hebrew), qPrintable(types.first()));
    }
};

QTEST_MAIN(HebrewReadingOrderTest)
#include "tst_hebrew_reading_order.moc"
