// Every file the program writes, written where the disk will not take it: a
// workspace (small and large, over a file saved before and as a new one), a
// CSV export (small and large), the defined sensors, the settings, the
// language choice and a print into a PDF file (a small one from the notes, a
// large one from the graph). Each save meets a file-size limit, which fails
// the write as a full disk does (EFBIG, SIGXFSZ ignored); the dialog writers
// also a full disk, a read-only folder and a folder removed between the dialog
// and the write. Every time the file that was there stays byte for byte (or no
// file is left), the user is told which file and why, and nothing is taken as
// saved or opened; with room again, the same save succeeds. Settings that
// cannot be saved are told once, and again before the program closes.

#include "FileSizeLimit.h"
#include "ScratchFileSystem.h"
#include "ShellFixture.h"

#include "core/DataFolder.h"
#include "core/DataManager.h"
#include "core/GlobalConstants.h"
#include "core/Settings.h"
#include "graph/GraphWindow.h"
#include "sensors/SensorsDefinition.h"
#include "shell/NotesWindow.h"
#include "shell/ShellWindows.h"

#include "ui_cnoteswindow.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <memory>
#include <unistd.h>

namespace {

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The windows' prompts: a print dialog answered prints into pdfFile.
class DiskPrompts : public CScriptedPrompts
{
public:
    QString pdfFile;

protected:
    bool ShowPrintDialog(QWidget*, QPrinter* printer, const QString&) override
    {
        ++printDialogs;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdfFile);
        Answering();
        return true;
    }
};

// The program, its windows' questions and dialogs scripted apart from the
// shell's.
struct Program {
    DiskPrompts windowPrompts;
    CShellWindows windows {windowPrompts};
    ShellFixture shell {&windows};

    CWindowsManager& wm() { return shell.wm(); }
    CDataManager& store() { return shell.logic()->DataManager(); }
    // Every message either the shell or a window gave.
    QStringList Told() const { return shell.prompts.texts() + windowPrompts.texts(); }

    // A run of `series` series of `samples` samples each.
    void AddRun(int series, int samples)
    {
        CDataFolder* run = store().CreateDataFolder();
        for (int s = 0; s < series; ++s) {
            const int key = store().CreateDataBranch(SpecialSensorFunction, 0.01, -1, -1, run->Key());
            CDataBranch* branch = store().GetDataBranch(key);
            branch->Rename(QStringLiteral("Series %1").arg(s));
            QVector<double> y(samples);
            for (int i = 0; i < samples; ++i)
                y[i] = 1.0 / (i + s + 3);
            branch->AppendSamples(0.0, 0.01, y.constData(), samples);
            run->AddBranchKey(key);
        }
    }
    CGraphWindow* Graph() { return qobject_cast<CGraphWindow*>(wm().CurrentGraphWindow()); }
    // The graph shows a plot of each of `plots` series of `samples` samples.
    void Plot(int plots, int samples)
    {
        for (int p = 0; p < plots; ++p) {
            const int key = store().CreateDataBranch(SpecialSensorFunction, 0.1, -1, -1, -1);
            CDataBranch* series = store().GetDataBranch(key);
            series->Rename(QStringLiteral("Series %1").arg(key));
            QVector<double> y(samples);
            for (int i = 0; i < samples; ++i)
                y[i] = (i * 7 + p) % 100 / 3.0;
            series->AppendSamples(0.0, 1.0, y.constData(), samples);
            CGraphPlot plot;
            plot.SetKey(key);
            plot.SetName(QStringLiteral("Plot %1").arg(key));
            plot.SetRange(0.0f, 40.0f);
            plot.SetAutoScale(false);
            plot.SetColor(QColor(200, 30, 30));
            Graph()->AddPlot(plot);
        }
    }
};

// One of the program's writers, as the user works it.
class Writer
{
public:
    virtual ~Writer() = default;
    // The file the save writes.
    virtual QString Target() const = 0;
    // Changes what the next save writes, so that a new file differs from the old.
    virtual void Change() = 0;
    // The user's save, through its dialog where it has one: the first when
    // asking makes the file that was there.
    virtual void Save() = 0;
    // Whether the program takes the last save as done: marked saved, opened,
    // stored.
    virtual bool TakenAsSaved() = 0;
    // What it told of the last save beside the program's messages.
    virtual QString OwnMessage() const { return QString(); }
    // The size limit that fails its save.
    virtual qint64 Limit() const = 0;
};

class WorkspaceWriter : public Writer
{
public:
    WorkspaceWriter(Program& p, const QString& path, int samples, qint64 limit)
        : m_P(p)
        , m_Path(path)
        , m_Samples(samples)
        , m_Limit(limit)
    {
        m_P.shell.prompts.fileNames.clear();
    }
    QString Target() const override { return m_Path; }
    void Change() override
    {
        m_P.AddRun(2, m_Samples);
        m_P.shell.hub().SignalHasNewDataToSave();
    }
    // Save As, the dialog answered with the file.
    void Save() override
    {
        m_P.shell.prompts.fileNames << m_Path;
        m_P.wm().OnSaveAs();
    }
    bool TakenAsSaved() override { return !m_P.wm().hasDataToSave(); }
    qint64 Limit() const override { return m_Limit; }

private:
    Program& m_P;
    QString m_Path;
    int m_Samples;
    qint64 m_Limit;
};

class CsvWriter : public Writer
{
public:
    CsvWriter(Program& p, const QString& path, int samples, qint64 limit)
        : m_P(p)
        , m_Path(path)
        , m_Samples(samples)
        , m_Limit(limit)
    { }
    QString Target() const override { return m_Path; }
    void Change() override { m_P.Plot(1, m_Samples); }
    void Save() override
    {
        m_Opened = m_P.windowPrompts.desktopOpened.size();
        m_P.windowPrompts.fileNames << m_Path;
        m_P.Graph()->OnExportGraph();
    }
    bool TakenAsSaved() override { return m_P.windowPrompts.desktopOpened.size() > m_Opened; }
    qint64 Limit() const override { return m_Limit; }

private:
    Program& m_P;
    QString m_Path;
    int m_Samples;
    qint64 m_Limit;
    int m_Opened = 0;
};

class DefinedSensorsWriter : public Writer
{
public:
    DefinedSensorsWriter() = default;
    QString Target() const override { return m_Sensors.GetFileName(); }
    void Change() override
    {
        QString name = QStringLiteral("Sensor %1").arg(++m_Changes);
        QString unit = QStringLiteral("mV");
        m_Sensors.SetSensorInfo(0, name, unit, 0.5, 4.5, 0.0, 100.0);
    }
    void Save() override { m_Saved = m_Sensors.Save(); }
    bool TakenAsSaved() override { return m_Saved; }
    QString OwnMessage() const override
    {
        return m_Sensors.SaveFailure().Failed() ? m_Sensors.SaveFailure().Text(Target()) : QString();
    }
    qint64 Limit() const override { return 256; }

private:
    CSensorsDefinition m_Sensors;
    int m_Changes = 0;
    bool m_Saved = false;
};

// The settings, saved as a logger's detection saves them.
class SettingsWriter : public Writer
{
public:
    explicit SettingsWriter(Program& p)
        : m_P(p)
        , m_Settings(p.shell.logic()->Settings())
    { }
    QString Target() const override { return m_Settings.FilePath(); }
    void Change() override { m_Settings.SetLastPort(QStringLiteral("/dev/ttyACM%1").arg(++m_Changes)); }
    void Save() override
    {
        const int told = m_P.shell.prompts.messages.size();
        m_Settings.SaveSettings();
        // Written, or told why not.
        QTRY_VERIFY_WITH_TIMEOUT(m_Settings.WaitForSaved(0) || m_P.shell.prompts.messages.size() > told, 10000);
    }
    bool TakenAsSaved() override { return m_Settings.WaitForSaved(0); }
    qint64 Limit() const override { return 2048; }

private:
    Program& m_P;
    CSettings& m_Settings;
    int m_Changes = 0;
};

// The language, chosen in the menu.
class LanguageWriter : public Writer
{
public:
    explicit LanguageWriter(Program& p)
        : m_P(p)
    { }
    QString Target() const override { return m_P.shell.language->LanguageFilePath(); }
    // A language other than the one in use.
    void Change() override { m_Choice = m_P.shell.language->SelectedLanguage() == 2 ? 4 : 2; }
    // Chosen in the menu, then written, or told why not: a write that outlasts
    // the window's wait for it ends on the language's own writer.
    void Save() override
    {
        const int told = m_P.shell.prompts.messages.size();
        m_P.shell.language->LanguageGroup()->actions().at(m_Choice)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(Stored() == m_Choice
                || (m_P.shell.prompts.messages.size() > told
                    && m_P.shell.prompts.messages.last().icon == QMessageBox::Warning),
            10000);
    }
    int Stored() const { return QSettings(Target(), QSettings::IniFormat).value("Language/Selected", -1).toInt(); }
    // The choice, or the menu's mark, went to the language chosen.
    bool TakenAsSaved() override
    {
        QActionGroup* menu = m_P.shell.language->LanguageGroup();
        return m_P.shell.language->SelectedLanguage() == m_Choice || menu->checkedAction() == menu->actions().at(m_Choice);
    }
    qint64 Limit() const override { return 8; }

private:
    Program& m_P;
    int m_Choice = 4;
};

class PdfWriter : public Writer
{
public:
    // notes: print the notes window (a small PDF), else the graph (a large one).
    PdfWriter(Program& p, const QString& path, bool notes)
        : m_P(p)
        , m_Path(path)
        , m_Notes(notes)
    {
        if (notes)
            m_Window = static_cast<cnoteswindow*>(p.wm().ShowNotesWindow());
        else
            p.Plot(2, 400);
    }
    QString Target() const override { return m_Path; }
    void Change() override
    {
        if (m_Notes)
            m_Window->Form().textEdit->append(QStringLiteral("Reading %1: 9.81 m/s2").arg(++m_Changes));
        else
            m_P.Plot(1, 200);
    }
    void Save() override
    {
        m_P.windowPrompts.pdfFile = m_Path;
        if (m_Notes)
            m_Window->Form().btn_printPreview->click();
        else
            m_P.Graph()->OnPrint();
    }
    // Printing has nothing to mark: a message is what tells a failed one.
    bool TakenAsSaved() override { return m_P.windowPrompts.messages.isEmpty(); }
    qint64 Limit() const override { return m_Notes ? 1024 : 8192; }

private:
    Program& m_P;
    QString m_Path;
    bool m_Notes;
    cnoteswindow* m_Window = nullptr;
    int m_Changes = 0;
};

} // namespace

class WritesOnAFullDiskTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }

    void aFailedWriteKeepsTheOldFileAndSaysWhichAndWhy_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<bool>("existing"); // a file is there before the save
        QTest::addColumn<QString>("how");
        const QString limit = QStringLiteral("size limit");
        for (const bool existing : {true, false}) {
            const char* over = existing ? "over a file" : "a new file";
            for (const char* writer : {"workspace, small", "workspace, large", "CSV, small"})
                QTest::addRow("%s, %s", writer, over) << QString::fromLatin1(writer) << existing << limit;
            QTest::addRow("settings, %s", over) << "settings" << existing << limit;
            QTest::addRow("language, %s", over) << "language" << existing << limit;
            QTest::addRow("PDF of the graph (large), %s", over) << "PDF, graph" << existing << limit;
        }
        QTest::newRow("CSV, large, over a file") << "CSV, large" << true << limit;
        QTest::newRow("defined sensors, over a file") << "defined sensors" << true << limit;
        QTest::newRow("PDF of the notes (small), over a file") << "PDF, notes" << true << limit;
        for (const char* writer : {"workspace, small", "CSV, small", "PDF, notes"}) {
            QTest::addRow("%s, a full disk", writer) << QString::fromLatin1(writer) << true << "full";
            QTest::addRow("%s, a read-only folder", writer) << QString::fromLatin1(writer) << true << "read-only";
            QTest::addRow("%s, the folder removed after the dialog", writer)
                << QString::fromLatin1(writer) << true << "folder removed";
        }
    }
    void aFailedWriteKeepsTheOldFileAndSaysWhichAndWhy()
    {
        QFETCH(QString, writer);
        QFETCH(bool, existing);
        QFETCH(QString, how);
        const bool onScratch = how == "full" || how == "read-only";
        ScratchFileSystem scratch(128 * 1024);
        if (onScratch && !scratch.Mounted())
            QSKIP("This row needs a small file system of its own (tmpfs), and the right to mount one.");
        QTemporaryDir plain;
        const QString folder = (onScratch ? scratch.Path() : plain.path()) + "/lab";
        QVERIFY(QDir().mkpath(folder));

        Program p;
        QVERIFY(p.shell.DetectionOver());
        std::unique_ptr<Writer> w;
        if (writer.startsWith("workspace"))
            w = std::make_unique<WorkspaceWriter>(p, folder + "/lab.pvw", writer.endsWith("small") ? 100 : 30000,
                writer.endsWith("small") ? 4096 : 65536);
        else if (writer.startsWith("CSV"))
            w = std::make_unique<CsvWriter>(
                p, folder + "/lab.csv", writer.endsWith("small") ? 50 : 20000, writer.endsWith("small") ? 256 : 16384);
        else if (writer == "defined sensors")
            w = std::make_unique<DefinedSensorsWriter>();
        else if (writer == "settings")
            w = std::make_unique<SettingsWriter>(p);
        else if (writer == "language")
            w = std::make_unique<LanguageWriter>(p);
        else
            w = std::make_unique<PdfWriter>(p, folder + "/lab.pdf", writer.endsWith("notes"));
        const QString path = w->Target();
        // The start's own write of the language in use, unwaited for by the
        // start, is over before anything is written here.
        if (writer == "language")
            QTRY_COMPARE_WITH_TIMEOUT(QSettings(path, QSettings::IniFormat).value("Language/Selected", -1).toInt(),
                p.shell.language->SelectedLanguage(), 10000);

        // The file that was there, or none.
        QFile::remove(path);
        w->Change();
        if (existing) {
            w->Save();
            QVERIFY2(w->TakenAsSaved(), qPrintable(p.Told().join('\n')));
        }
        const QByteArray old = Read(path);
        QCOMPARE(QFileInfo::exists(path), existing);
        const QStringList beside = QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden);
        p.shell.prompts.messages.clear();
        p.windowPrompts.messages.clear();

        // The next save cannot be made.
        w->Change();
        QString why;
        if (how == "size limit") {
            FileSizeLimit limit(w->Limit());
            QVERIFY(limit.IsSet());
            w->Save();
            why = QStringLiteral("File too large");
        } else if (how == "full") {
            QFile filler(scratch.FilePath("filler"));
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size() && filler.flush()) { }
            filler.close();
            w->Save();
            why = QStringLiteral("No space left on device");
            QFile::remove(filler.fileName());
        } else if (how == "read-only") {
            QVERIFY(scratch.MakeReadOnly());
            w->Save();
            why = QStringLiteral("Read-only file system");
        } else {
            p.shell.prompts.whileAnswering = p.windowPrompts.whileAnswering
                = [folder] { QDir(folder).removeRecursively(); };
            w->Save();
            why = QStringLiteral("The folder does not exist");
        }
        p.shell.prompts.whileAnswering = p.windowPrompts.whileAnswering = nullptr;

        // The old file as it was, or no file; nothing half-written beside it.
        if (how == "folder removed") {
            QVERIFY(!QFileInfo::exists(folder));
        } else {
            QCOMPARE(QFileInfo::exists(path), existing);
            QVERIFY2(Read(path) == old, qPrintable(QStringLiteral("%1 bytes, were %2").arg(Read(path).size()).arg(old.size())));
            QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden), beside);
        }
        // Told which file and why; a file that was not there is not said to be as it was.
        QStringList told = p.Told();
        if (!w->OwnMessage().isEmpty())
            told << w->OwnMessage();
        QStringList naming;
        for (const QString& text : told)
            if (text.contains(path))
                naming << text;
        QVERIFY2(naming.size() == 1, qPrintable(told.join("\n--\n")));
        QVERIFY2(naming.first().contains(path + " could not be written: " + why), qPrintable(naming.first()));
        QCOMPARE(naming.first().contains("The file that was there is as it was."), existing && how != "folder removed");
        QVERIFY(!w->TakenAsSaved());

        // With room again, the same save is made, nothing lost meanwhile.
        if (how == "read-only")
            return; // a file system mounted read-only stays so
        QVERIFY(QDir().mkpath(folder));
        p.shell.prompts.messages.clear();
        p.windowPrompts.messages.clear();
        w->Save();
        QVERIFY2(w->TakenAsSaved(), qPrintable(p.Told().join('\n')));
        const QByteArray written = Read(path);
        QVERIFY(!written.isEmpty() && written != old);
        // The size the limit cut short: a small file fits in the buffer that
        // the file keeps before it writes, a large one does not.
        if (how == "size limit") {
            QVERIFY2(written.size() > w->Limit(), qPrintable(QString::number(written.size())));
            if (writer.endsWith("small") || writer == "settings" || writer == "language" || writer == "defined sensors"
                || writer.endsWith("notes"))
                QVERIFY2(written.size() < 16384, qPrintable(QString::number(written.size())));
            else
                QVERIFY2(written.size() > 16384, qPrintable(QString::number(written.size())));
        }
    }

    // Settings the disk does not take are told once as their writes start
    // failing, and again before the program closes, with the choice to close
    // anyway; with room again the program writes them and closes unasked.
    void unsavedSettingsAreToldOnceAndBeforeTheExit_data()
    {
        QTest::addColumn<bool>("closeAnyway");
        QTest::newRow("closed anyway") << true;
        QTest::newRow("kept open, then closed with room") << false;
    }
    void unsavedSettingsAreToldOnceAndBeforeTheExit()
    {
        QFETCH(bool, closeAnyway);
        ShellFixture f;
        QVERIFY(f.DetectionOver());
        CSettings& settings = f.logic()->Settings();
        settings.SaveSettings();
        QVERIFY(settings.WaitForSaved(10000));
        const QString path = settings.FilePath();
        const QByteArray old = Read(path);
        const QString told = "The settings could not be saved.\n\n" + path
            + " could not be written: File too large. The file that was there is as it was.\n\n";
        {
            FileSizeLimit limit(2048);
            QVERIFY(limit.IsSet());
            for (int i = 0; i < 3; ++i) {
                settings.SetLastPort(QStringLiteral("/dev/ttyACM%1").arg(i));
                settings.SaveSettings();
                QVERIFY(!settings.WaitForSaved(10000));
            }
            // The notice of the first failure was on its way before the wait ended.
            QCoreApplication::processEvents();
            QCOMPARE(f.prompts.texts(),
                QStringList {told + "Velmo keeps them while it runs and tries again with the next change."});
            QCOMPARE(f.prompts.messages.first().icon, QMessageBox::Warning);

            f.prompts.buttons << (closeAnyway ? QMessageBox::Close : QMessageBox::Cancel);
            if (closeAnyway) {
                QCOMPARE(ShellFixture::RunUntilExit([&] { f.window->close(); }), 0);
                QVERIFY(!f.logic());
            } else {
                QVERIFY(!f.window->close());
                QVERIFY(f.window->isVisible());
            }
            QCOMPARE(f.prompts.texts().size(), 2);
            QCOMPARE(f.prompts.texts().last(), told + "Close Velmo anyway?");
            QCOMPARE(f.prompts.messages.last().icon, QMessageBox::Question);
        }
        if (closeAnyway) {
            QCOMPARE(Read(path), old);
            return;
        }
        QCOMPARE(ShellFixture::RunUntilExit([&] { f.window->close(); }), 0);
        QCOMPARE(f.prompts.texts().size(), 2);
        QCOMPARE(QSettings(path, QSettings::IniFormat).value("LastPort").toString(), QStringLiteral("/dev/ttyACM2"));
    }
};

QTEST_MAIN(WritesOnAFullDiskTest)
#include "tst_writes_on_a_full_disk.moc"
