// Language selection: the stored choice, right-to-left for Hebrew, the menu's
// actions and the restart notice; a choice that cannot be written, and a
// folder whose writes stall.
#include "FileSizeLimit.h"
#include "ScriptedPrompts.h"
#include "StallingSettingsFile.h"
#include "windowbase/MultiLanguage.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class LanguageSelectionTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_ConfigDir;

    QString languagePath() const
    {
        return m_ConfigDir.path() + QLatin1Char('/') + QCoreApplication::applicationName()
            + QStringLiteral("/PradovalLangSettings.ini");
    }

    void storeSelected(const QVariant& value)
    {
        QSettings file(languagePath(), QSettings::IniFormat);
        file.setValue("Language/Selected", value);
    }

    int storedSelected()
    {
        QSettings file(languagePath(), QSettings::IniFormat);
        return file.value("Language/Selected", -100).toInt();
    }

    // A choice whose write has not ended within the menu's wait.
    QString NotSavedYet() const
    {
        return QStringLiteral("The language could not be saved.\n\n") + languagePath()
            + QStringLiteral(" could not be written: The folder does not answer.\n\nVelmo goes on trying. Once the "
                             "language is saved, it takes effect after restarting Velmo.");
    }

    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_ConfigDir.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_ConfigDir.path()));
    }

    void init() { QFile::remove(languagePath()); }

    void fileLivesInTheApplicationConfigurationFolder()
    {
        CScriptedPrompts prompts;
        MultiLanguage language(prompts);
        QCOMPARE(language.LanguageFilePath(), languagePath());
    }

    void withoutAFileTheLanguageIsEnglish()
    {
        CScriptedPrompts prompts;
        MultiLanguage language(prompts);
        language.LoadSelectedLanguage();
        QCOMPARE(language.SelectedLanguage(), 0);
        QCOMPARE(language.SelectedLanguageCode(), QStringLiteral("en"));
        QVERIFY(!MultiLanguage::isRTL());
        QVERIFY(!QFile::exists(languagePath()));

        language.init(); // marking the current action saves the choice, unwaited for
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(languagePath()), 10000);
        QCOMPARE(storedSelected(), 0);
        QVERIFY(prompts.messages.isEmpty());
    }

    void storedChoiceIsLoaded_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("rtl");
        QTest::newRow("Hebrew is right to left") << QVariant(12) << 12 << "he" << true;
        QTest::newRow("Lithuanian") << QVariant(3) << 3 << "lt" << false;
        QTest::newRow("last entry") << QVariant(14) << 14 << "zh_TW" << false;
        QTest::newRow("past the table falls back to English")
            << QVariant(MultiLanguage::LanguageCount) << 0 << "en" << false;
        QTest::newRow("negative falls back to English") << QVariant(-1) << 0 << "en" << false;
        QTest::newRow("text falls back to English") << QVariant("Hebrew") << 0 << "en" << false;
    }

    void storedChoiceIsLoaded()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, index);
        QFETCH(QString, code);
        QFETCH(bool, rtl);
        storeSelected(stored);
        CScriptedPrompts prompts;
        MultiLanguage language(prompts);
        QVERIFY(!MultiLanguage::isRTL()); // nothing is read before the load
        language.LoadSelectedLanguage();
        QCOMPARE(language.SelectedLanguage(), index);
        QCOMPARE(language.SelectedLanguageCode(), code);
        QCOMPARE(MultiLanguage::isRTL(), rtl);

        language.init();
        const QList<QAction*> actions = language.LanguageGroup()->actions();
        QCOMPARE(actions.size(), MultiLanguage::LanguageCount);
        QVERIFY(actions.at(index)->isChecked());
        QVERIFY(prompts.messages.isEmpty());
    }

    void menuOffersTheLanguagesInTableOrder()
    {
        CScriptedPrompts prompts;
        MultiLanguage language(prompts);
        language.init();
        const QList<QAction*> actions = language.LanguageGroup()->actions();
        QCOMPARE(actions.size(), MultiLanguage::LanguageCount);
        QCOMPARE(actions.at(0)->text(), QStringLiteral("English"));
        QCOMPARE(actions.at(11)->text(), QStringLiteral("Chinese (Simplified)"));
        QCOMPARE(actions.at(12)->text(), QStringLiteral("Hebrew"));
        QCOMPARE(actions.at(14)->text(), QStringLiteral("Chinese (Traditional)"));
        QVERIFY(language.LanguageGroup()->isExclusive());
        QCOMPARE(language.LanguageGroup()->checkedAction(), actions.at(0));
    }

    void choosingHebrewTakesEffectAfterARestart()
    {
        CScriptedPrompts prompts;
        MultiLanguage language(prompts);
        language.LoadSelectedLanguage();
        language.init();
        const Qt::LayoutDirection direction = QApplication::layoutDirection();

        language.LanguageGroup()->actions().at(12)->trigger();

        QCOMPARE(prompts.texts(), QStringList {QStringLiteral("Changes will take effect after restarting Velmo.")});
        QCOMPARE(prompts.titles(), QStringList {QStringLiteral("Velmo")});
        QCOMPARE(language.SelectedLanguage(), 12);
        QVERIFY(MultiLanguage::isRTL());
        QCOMPARE(storedSelected(), 12);
        QCOMPARE(QApplication::layoutDirection(), direction);
        QVERIFY(!language.LanguageGroup()->actions().at(0)->isChecked());

        // Back to a left-to-right language: right-to-left ends at once.
        language.LanguageGroup()->actions().at(2)->trigger();
        QCOMPARE(prompts.messages.size(), 2);
        QVERIFY(!MultiLanguage::isRTL());
        QCOMPARE(storedSelected(), 2);
    }

    void pickingTheMarkedLanguageChangesNothing()
    {
        storeSelected(4);
        CScriptedPrompts prompts;
        MultiLanguage language(prompts);
        language.LoadSelectedLanguage();
        language.init();
        storeSelected(9); // shows whether anything writes the file again

        language.LanguageGroup()->actions().at(4)->trigger();
        // Changing an action's text or state must not select its language either.
        language.LanguageGroup()->actions().at(7)->setText(QStringLiteral("Polski"));
        language.LanguageGroup()->actions().at(7)->setEnabled(false);

        QVERIFY(prompts.messages.isEmpty());
        QCOMPARE(language.SelectedLanguage(), 4);
        QCOMPARE(storedSelected(), 9);
    }

    void aStartLeavesAFileThatHoldsTheChoiceAsItIs_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("rewritten");
        QTest::addColumn<int>("index");
        QTest::newRow("the choice") << QByteArray("4") << false << 4;
        QTest::newRow("a damaged choice is mended") << QByteArray("Hebrew") << true << 0;
    }

    // The menu marks the stored choice at every start; a file that holds it
    // already is not written anew (a hand-written comment, which a rewrite
    // drops, shows whether it was).
    void aStartLeavesAFileThatHoldsTheChoiceAsItIs()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, rewritten);
        QFETCH(int, index);
        storeSelected(0); // makes the folder
        QFile file(languagePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("; written by hand\n[Language]\nSelected=" + stored + "\n");
        file.close();

        CScriptedPrompts prompts;
        {
            MultiLanguage language(prompts);
            language.LoadSelectedLanguage();
            language.init();
        } // its end waits for what it asked to be written

        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(!file.readAll().contains("; written by hand"), rewritten);
        QCOMPARE(storedSelected(), index);
        QVERIFY(prompts.messages.isEmpty());
    }

    // A choice the disk does not take is told once, whether its write fails
    // while the window waits for it or, where the folder stalled first, after
    // the notice that it is not saved yet; the language and the menu's mark go
    // back to the one the next start takes, and nothing tries the choice again.
    void aChoiceThatCannotBeWrittenIsToldOnceAndGoesBack_data()
    {
        QTest::addColumn<bool>("stalled");
        QTest::newRow("within the wait") << false;
        QTest::newRow("after a stall") << true;
    }
    void aChoiceThatCannotBeWrittenIsToldOnceAndGoesBack()
    {
        QFETCH(bool, stalled);
        storeSelected(4);
        CScriptedPrompts prompts;
        // Waited for long, a failure is told within the wait however busy the machine.
        auto language
            = std::make_unique<MultiLanguage>(prompts, nullptr, LanguageFileWaits {stalled ? 100 : 30000, 5000});
        language->LoadSelectedLanguage();
        language->init();
        const QByteArray old = Read(languagePath());
        {
            std::unique_ptr<StallingSettingsFile> stalling;
            if (stalled) {
                stalling = std::make_unique<StallingSettingsFile>(languagePath(), 60 * 60 * 1000);
                QVERIFY(stalling->IsReady());
            }
            FileSizeLimit limit(8);
            QVERIFY(limit.IsSet());
            language->LanguageGroup()->actions().at(12)->trigger();
            if (stalled) {
                QCOMPARE(prompts.texts(), QStringList {NotSavedYet()});
                QCOMPARE(prompts.messages.first().icon, QMessageBox::Warning);
                QVERIFY(MultiLanguage::isRTL());
                QTRY_COMPARE_WITH_TIMEOUT(stalling->Stalls(), 1, 10000);
                stalling->Stop();
            }
            QTRY_COMPARE_WITH_TIMEOUT(prompts.messages.size(), stalled ? 2 : 1, 10000);
        }
        const QString told = prompts.texts().last();
        QVERIFY2(told.startsWith(QStringLiteral("The language could not be saved.\n\n") + languagePath()
                     + QStringLiteral(" could not be written: File too large. The file that was there is as it was.")),
            qPrintable(told));
        QCOMPARE(prompts.messages.last().icon, QMessageBox::Warning);
        QCOMPARE(language->SelectedLanguage(), 4);
        QVERIFY(!MultiLanguage::isRTL());
        QCOMPARE(language->LanguageGroup()->checkedAction(), language->LanguageGroup()->actions().at(4));
        // Told once (a failure's notice is posted before its wait ends); and
        // the end does not write the choice after all.
        QCoreApplication::processEvents();
        QCOMPARE(prompts.messages.size(), stalled ? 2 : 1);
        language.reset();
        QCOMPARE(Read(languagePath()), old);
        QCOMPARE(storedSelected(), 4);
    }

    // A folder whose writes stall (the lock file a FIFO nobody reads, as a
    // hung network home holds a writer): the start's marking of the choice
    // and a choice in the menu return at once, the choice told as not saved
    // yet and kept, the end waits no longer than its limit, and the choice
    // reaches the file once the folder answers.
    void aStalledFolderHoldsNeitherTheMenuNorTheEnd()
    {
        storeSelected(0);
        StallingSettingsFile stalling(languagePath(), 60 * 60 * 1000);
        QVERIFY(stalling.IsReady());
        QFile::remove(languagePath()); // the start has a file to mend
        CScriptedPrompts prompts;
        auto language = std::make_unique<MultiLanguage>(prompts, nullptr, LanguageFileWaits {100, 200});
        language->LoadSelectedLanguage();
        QElapsedTimer held;
        held.start();
        language->init();
        QTRY_COMPARE_WITH_TIMEOUT(stalling.Stalls(), 1, 10000);

        language->LanguageGroup()->actions().at(2)->trigger();
        QCOMPARE(prompts.texts(), QStringList {NotSavedYet()});
        QCOMPARE(language->SelectedLanguage(), 2);
        QCOMPARE(language->LanguageGroup()->checkedAction(), language->LanguageGroup()->actions().at(2));
        QCOMPARE(language->Unsaved(0), NotSavedYet().left(NotSavedYet().indexOf(QStringLiteral("\n\nVelmo"))));
        language.reset();
        // The write itself is held for an hour.
        const qint64 heldMs = held.elapsed();
        QVERIFY2(heldMs < 8000, qPrintable(QStringLiteral("held %1 ms").arg(heldMs)));
        QVERIFY(!QFileInfo::exists(languagePath()));

        // Let go, the writer that outlived the selection writes the newest choice.
        stalling.Stop();
        QTRY_COMPARE_WITH_TIMEOUT(storedSelected(), 2, 10000);
    }

    // Back to the language the file holds while the write of another one
    // stalls: the file ends with the language chosen last.
    void theLastChoiceWinsOverAStalledOne()
    {
        storeSelected(4);
        StallingSettingsFile stalling(languagePath(), 60 * 60 * 1000);
        QVERIFY(stalling.IsReady());
        CScriptedPrompts prompts;
        {
            MultiLanguage language(prompts, nullptr, LanguageFileWaits {100, 5000});
            language.LoadSelectedLanguage();
            language.init();
            language.LanguageGroup()->actions().at(2)->trigger();
            QTRY_COMPARE_WITH_TIMEOUT(stalling.Stalls(), 1, 10000);
            language.LanguageGroup()->actions().at(4)->trigger();
            QCOMPARE(language.SelectedLanguage(), 4);
            stalling.Stop();
        }
        QCOMPARE(storedSelected(), 4);
        QCOMPARE(prompts.messages.size(), 2);
    }

    void selectingAnIndexOutsideTheTableIsIgnored()
    {
        CScriptedPrompts prompts;
        MultiLanguage language(prompts);
        language.LoadSelectedLanguage();
        language.SelectLanguage(MultiLanguage::LanguageCount);
        language.SelectLanguage(-1);
        QVERIFY(prompts.messages.isEmpty());
        QCOMPARE(language.SelectedLanguage(), 0);
        QVERIFY(!QFile::exists(languagePath()));
    }
};

QTEST_MAIN(LanguageSelectionTest)
#include "tst_language_selection.moc"
