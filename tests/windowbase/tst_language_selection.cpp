// Language selection: the stored choice, right-to-left for Hebrew, the menu's
// actions and the restart notice.
#include "ScriptedPrompts.h"
#include "windowbase/MultiLanguage.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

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

        language.init(); // marking the current action saves the choice
        QVERIFY(QFile::exists(languagePath()));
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
        MultiLanguage language(prompts);
        language.LoadSelectedLanguage();
        language.init();

        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(!file.readAll().contains("; written by hand"), rewritten);
        QCOMPARE(storedSelected(), index);
        QVERIFY(prompts.messages.isEmpty());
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
