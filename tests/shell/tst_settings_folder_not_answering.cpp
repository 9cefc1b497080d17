// A configuration folder that does not answer, as a hung network home does:
// its writes stall (the lock file a FIFO nobody reads), or its files' reads
// hang (the file itself a FIFO). A choice in the language menu and a settings
// change whose writes have not ended are told as not saved, and Close asks
// before the program ends without them; files that hang at the start hold
// the window no longer than their wait, and the program says that it starts
// without them. And the waits a user meets are the program's own.

#include "HangingSettingsFile.h"
#include "StallingSettingsFile.h"
#include "shell/ProgramStart.h"
#include "shell/ShellFixture.h"

#include <QActionGroup>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTest>

#include <memory>

namespace {

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString NotAnswering(const QString& path)
{
    return path + QStringLiteral(" could not be written: The folder does not answer.");
}

} // namespace

class SettingsFolderNotAnsweringTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }

    // Deutsch chosen while the folder stalls: told at once as not saved yet,
    // and kept; a settings change meanwhile. Close waits for the two up to
    // its limit, then asks, naming both; closed anyway, the program ends
    // without waiting for them again, the files as they were. Kept open,
    // and the folder answering again, Close writes both and asks nothing.
    void aStalledFolderIsToldAndCloseAsks_data()
    {
        QTest::addColumn<bool>("closeAnyway");
        QTest::newRow("closed anyway") << true;
        QTest::newRow("kept open, then closed once the folder answers") << false;
    }
    void aStalledFolderIsToldAndCloseAsks()
    {
        QFETCH(bool, closeAnyway);
        CProgramTimings timings = QuickLoggers();
        // Waited for at the end as long as the program does: the end must
        // not wait a second time once the user has chosen to close.
        timings.languageFile = {100, 3000, 3000};
        timings.settingsFile = {3000, 3000};
        ShellFixture f(nullptr, timings);
        QVERIFY(f.DetectionOver());
        CSettings& settings = f.logic()->Settings();
        MultiLanguage& language = *f.language;
        settings.SaveSettings();
        QVERIFY(settings.WaitForSaved(10000));
        language.SaveSelectedLanguage();
        QVERIFY(language.Unsaved(10000).isEmpty());
        const QString settingsPath = settings.FilePath();
        const QString languagePath = language.LanguageFilePath();
        const QByteArray oldSettings = Read(settingsPath);
        const QByteArray oldLanguage = Read(languagePath);
        f.prompts.messages.clear();
        // Each row its own choice and port, which a late write of the row
        // before cannot give.
        const int chosen = closeAnyway ? 2 : 4;
        const QString port = closeAnyway ? QStringLiteral("/dev/ttyACM7") : QStringLiteral("/dev/ttyACM8");

        auto stalledSettings = std::make_unique<StallingSettingsFile>(settingsPath, 60 * 60 * 1000);
        auto stalledLanguage = std::make_unique<StallingSettingsFile>(languagePath, 60 * 60 * 1000);
        QVERIFY(stalledSettings->IsReady() && stalledLanguage->IsReady());

        language.LanguageGroup()->actions().at(chosen)->trigger();
        const QString languageNotSaved = "The language could not be saved.\n\n" + NotAnswering(languagePath);
        QCOMPARE(f.prompts.texts(),
            QStringList {languageNotSaved
                + "\n\nVelmo goes on trying. Once the language is saved, it takes effect after restarting Velmo."});
        QCOMPARE(f.prompts.messages.last().icon, QMessageBox::Warning);
        QCOMPARE(language.LanguageGroup()->checkedAction(), language.LanguageGroup()->actions().at(chosen));

        settings.SetLastPort(port);
        settings.SaveSettings();
        QTRY_COMPARE_WITH_TIMEOUT(stalledSettings->Stalls(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(stalledLanguage->Stalls(), 1, 10000);

        const QString asked = "The settings could not be saved.\n\n" + NotAnswering(settingsPath) + "\n\n"
            + languageNotSaved + "\n\nClose Velmo anyway?";
        f.prompts.buttons << (closeAnyway ? QMessageBox::Close : QMessageBox::Cancel);
        qint64 closedMs = 0;
        if (closeAnyway) {
            QElapsedTimer closing;
            closing.start();
            QCOMPARE(ShellFixture::RunUntilExit([&] { f.window->close(); }), 0);
            QVERIFY(!f.logic());
            f.program.reset();
            f.language.reset();
            closedMs = closing.elapsed();
        } else {
            f.window->close();
            QVERIFY(f.window->isVisible());
        }
        QCOMPARE(f.prompts.texts().size(), 2);
        QCOMPARE(f.prompts.texts().last(), asked);
        QCOMPARE(f.prompts.messages.last().icon, QMessageBox::Question);
        if (closeAnyway) {
            // Once 3 s for the files at Close, not once more as the settings
            // and the language selection go.
            QVERIFY2(closedMs < 5500, qPrintable(QStringLiteral("closed in %1 ms").arg(closedMs)));
            QCOMPARE(Read(settingsPath), oldSettings);
            QCOMPARE(Read(languagePath), oldLanguage);
            // Should the folder answer after all, the writers that outlived
            // the program write what it was told.
            stalledSettings.reset();
            stalledLanguage.reset();
            QTRY_VERIFY_WITH_TIMEOUT(Read(languagePath).contains("Selected=2"), 10000);
            QTRY_COMPARE_WITH_TIMEOUT(
                QSettings(settingsPath, QSettings::IniFormat).value("LastPort").toString(), port, 10000);
            return;
        }

        stalledSettings.reset();
        stalledLanguage.reset();
        QCOMPARE(ShellFixture::RunUntilExit([&] { f.window->close(); }), 0);
        QCOMPARE(f.prompts.texts().size(), 2);
        QCOMPARE(QSettings(settingsPath, QSettings::IniFormat).value("LastPort").toString(), port);
        QVERIFY(Read(languagePath).contains("Selected=4"));
    }

    // The settings file, the language file or both hang when read: the
    // window shows within their waits, in English with the default settings,
    // and says so, naming the files; a file that hangs is not written at the
    // start. (Unmended, the start waits for the files until they are let go.)
    void filesThatHangWhenReadHoldTheStartNoLongerThanTheirWait_data()
    {
        QTest::addColumn<bool>("settingsHang");
        QTest::addColumn<bool>("languageHangs");
        QTest::newRow("the settings") << true << false;
        QTest::newRow("the language") << false << true;
        QTest::newRow("both") << true << true;
    }
    void filesThatHangWhenReadHoldTheStartNoLongerThanTheirWait()
    {
        QFETCH(bool, settingsHang);
        QFETCH(bool, languageHangs);
        const QString settingsPath = CSettings::DefaultFilePath();
        QString languagePath;
        {
            CScriptedPrompts quiet;
            MultiLanguage chooser(quiet);
            chooser.LoadSelectedLanguage();
            chooser.SelectLanguage(MultiLanguage::EnglishIndex);
            languagePath = chooser.LanguageFilePath();
        }
        const int releaseMs = 30000;
        std::unique_ptr<HangingSettingsFile> hangingSettings;
        std::unique_ptr<HangingSettingsFile> hangingLanguage;
        if (settingsHang)
            hangingSettings = std::make_unique<HangingSettingsFile>(settingsPath, releaseMs);
        if (languageHangs)
            hangingLanguage = std::make_unique<HangingSettingsFile>(languagePath, releaseMs);
        QVERIFY((!hangingSettings || hangingSettings->IsReady()) && (!hangingLanguage || hangingLanguage->IsReady()));

        CProgramTimings timings = QuickLoggers();
        timings.languageFile.readMs = 200;
        timings.settingsFile.readMs = 200;
        QElapsedTimer started;
        started.start();
        ShellFixture f(nullptr, timings);
        const qint64 startMs = started.elapsed();
        QVERIFY2(startMs < releaseMs / 2, qPrintable(QStringLiteral("shown after %1 ms").arg(startMs)));
        QVERIFY(f.window->isVisible());
        QCOMPARE(f.language->SelectedLanguage(), int(MultiLanguage::EnglishIndex));
        QCOMPARE(f.language->Unread(), languageHangs);
        QCOMPARE(f.logic()->Settings().Unread(), settingsHang);

        QStringList said;
        if (languageHangs)
            said << languagePath + " could not be read: The folder does not answer. Velmo starts in English.";
        if (settingsHang)
            said << settingsPath
                    + " could not be read: The folder does not answer. Velmo starts with the default settings.";
        QTRY_VERIFY_WITH_TIMEOUT(!f.prompts.messages.isEmpty(), 10000);
        QCOMPARE(f.prompts.texts(), QStringList {said.join("\n\n")});
        QCOMPARE(f.prompts.messages.first().icon, QMessageBox::Warning);

        // Nothing was written over the file that hangs (the start's marking
        // of the language included): let go, it was read empty.
        hangingSettings.reset();
        hangingLanguage.reset();
        QVERIFY(f.logic()->Settings().WaitForSaved(10000));
        QVERIFY(f.language->Unsaved(10000).isEmpty());
        if (languageHangs)
            QVERIFY(!QFile::exists(languagePath));
    }

    // The waits of a folder that does not answer, as the program makes them
    // when no test shortens them: a language choice is waited for 1 s, the
    // end 3 s for the language and the settings each, the start 3 s for each
    // file's reading. Read from the program's own timings and parts, so that
    // a change of one is a change of this test.
    void theWaitsAUserMeetsAreTheProgramsOwn()
    {
        const CProgramTimings program = CProgramStartOptions().timings;
        QCOMPARE(program.languageFile.choiceMs, 1000);
        QCOMPARE(program.languageFile.endMs, 3000);
        QCOMPARE(program.languageFile.readMs, 3000);
        QCOMPARE(program.settingsFile.exitMs, 3000);
        QCOMPARE(program.settingsFile.readMs, 3000);

        // The parts made without timings wait as the program does.
        CScriptedPrompts prompts;
        const MultiLanguage language(prompts);
        QCOMPARE(language.Waits().choiceMs, program.languageFile.choiceMs);
        QCOMPARE(language.Waits().endMs, program.languageFile.endMs);
        QCOMPARE(language.Waits().readMs, program.languageFile.readMs);
        const CSettings settings;
        QCOMPARE(settings.Waits().exitMs, program.settingsFile.exitMs);
        QCOMPARE(settings.Waits().readMs, program.settingsFile.readMs);
        // And the program put together hands its timings on to them.
        ShellFixture f;
        QCOMPARE(f.language->Waits().choiceMs, program.languageFile.choiceMs);
        QCOMPARE(f.language->Waits().endMs, program.languageFile.endMs);
        QCOMPARE(f.logic()->Settings().Waits().exitMs, program.settingsFile.exitMs);
        QCOMPARE(f.logic()->Settings().Waits().readMs, program.settingsFile.readMs);
    }
};

QTEST_MAIN(SettingsFolderNotAnsweringTest)
#include "tst_settings_folder_not_answering.moc"
