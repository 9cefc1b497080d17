// The translation catalogues, one row per language of the language menu: each
// loads, is finished (every entry translated, no empty one), keeps the
// placeholders and accelerator marks of its source texts, and the program
// started in that language shows its menus in it; Hebrew lays the window out
// mirrored.

#include "PrivateConfig.h"
#include "ScriptedPrompts.h"
#include "TsFile.h"
#include "loggers/QuickTimings.h"
#include "shell/CustomRunButton.h"
#include "shell/MainWindow.h"
#include "shell/PradovalApp.h"
#include "shell/ProgramStart.h"
#include "windowbase/MultiLanguage.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTranslator>

namespace {

QStringList Languages()
{
    return QStringLiteral(VELMO_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString CataloguePath(const QString& code)
{
    return QStringLiteral(VELMO_SOURCE_DIR "/translations/pradoval_%1.ts").arg(code);
}

int LanguageIndex(const QString& code)
{
    CScriptedPrompts quiet;
    MultiLanguage language(quiet);
    for (int i = 0; i < MultiLanguage::LanguageCount; ++i)
        if (language.LanguageCode(i) == code)
            return i;
    return -1;
}

// The language choice as the language menu stores it.
void ChooseLanguage(int index)
{
    CScriptedPrompts quiet;
    MultiLanguage language(quiet);
    language.LoadSelectedLanguage();
    language.SelectLanguage(index);
}

// The program's delays with the loggers' pace shortened: each start here is
// ended at once, and the logger layer's goodbye pause need not be waited out.
CProgramTimings QuickLoggers()
{
    CProgramTimings timings;
    timings.sondrel = QuickTimings();
    timings.cordax = QuickCordaxTimings();
    return timings;
}

// What a catalogue gets wrong, one line per entry, for the failure message.
QStringList Faults(const TsFile& ts)
{
    QStringList faults;
    for (const TsMessage& m : ts.messages) {
        if (!m.Live())
            continue;
        const QString where = QStringLiteral("[%1] \"%2\"").arg(m.context, m.source);
        if (m.type == QLatin1String("unfinished")) {
            faults << QStringLiteral("not translated yet: ") + where;
            continue;
        }
        for (const QString& translation : m.translations) {
            if (translation.trimmed().isEmpty()) {
                faults << QStringLiteral("empty translation: ") + where;
                continue;
            }
            QStringList wanted = Placeholders(m.source);
            // A plural form may say "one" instead of %n.
            QStringList have = Placeholders(translation);
            if (m.numerus) {
                wanted.removeAll(QStringLiteral("%n"));
                have.removeAll(QStringLiteral("%n"));
            }
            if (have != wanted)
                faults << QStringLiteral("placeholders %1 instead of %2: ")
                              .arg(have.join(QLatin1Char(',')), wanted.join(QLatin1Char(',')))
                        + where;
            if (AcceleratorMarks(translation) != AcceleratorMarks(m.source))
                faults << QStringLiteral("accelerator marks differ: ") + where + QStringLiteral(" -> \"")
                        + translation + QLatin1Char('"');
        }
    }
    return faults;
}

// The translation the catalogue gives a text of the main window.
QString Translated(const TsFile& ts, const QString& context, const QString& source)
{
    for (const TsMessage& m : ts.messages)
        if (m.context == context && m.source == source && m.type.isEmpty() && !m.translations.isEmpty())
            return m.translations.first();
    return QString();
}

QStringList MenuTitles(MainWindow* window)
{
    QStringList titles;
    for (QAction* action : window->findChild<QMenuBar*>()->actions())
        titles << action->text();
    return titles;
}

} // namespace

class CataloguesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        UsePrivateConfigFolder();
        qunsetenv("VELMO_SERIAL_PORTS");
    }
    void cleanup()
    {
        ChooseLanguage(MultiLanguage::EnglishIndex);
        QCoreApplication::setOrganizationName(QString());
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void eachCatalogueIsCompleteAndKeepsItsPlaceholders_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString& code : Languages())
            QTest::newRow(qPrintable(code)) << code;
    }
    void eachCatalogueIsCompleteAndKeepsItsPlaceholders()
    {
        QFETCH(QString, code);
        QTranslator translator;
        QVERIFY2(translator.load(QStringLiteral(VELMO_BINARY_DIR "/pradoval_") + code),
            "the .qm file beside the program");
        const TsFile ts = TsFile::Read(CataloguePath(code));
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        QCOMPARE(ts.language, code);
        QVERIFY(!ts.messages.isEmpty());
        const QStringList faults = Faults(ts);
        QVERIFY2(faults.isEmpty(),
            qPrintable(QStringLiteral("%1 entries of pradoval_%2.ts:\n").arg(faults.size()).arg(code)
                + faults.join(QLatin1Char('\n'))));
    }

    void theProgramShowsItsMenusInTheChosenLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("menus"); // empty: as the catalogue says
        QTest::newRow("en") << "en" << QStringList {"File", "Edit", "Logger", "Help"};
        QTest::newRow("de") << "de" << QStringList {"Datei", "Bearbeiten", "Datenlogger", "Hilfe"};
        QTest::newRow("ja") << "ja" << QStringList {"ファイル", "編集", "データロガー", "ヘルプ"};
        for (const QString& code : Languages())
            if (code != QLatin1String("en") && code != QLatin1String("de") && code != QLatin1String("ja"))
                QTest::newRow(qPrintable(code)) << code << QStringList {};
    }
    void theProgramShowsItsMenusInTheChosenLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, menus);
        const TsFile ts = TsFile::Read(CataloguePath(code));
        if (menus.isEmpty()) {
            for (const char* source : {"File", "Edit", "Logger", "Help"})
                menus << Translated(ts, QStringLiteral("MainWindow"), QLatin1String(source));
        }
        ChooseLanguage(LanguageIndex(code));
        CScriptedPrompts prompts;
        CProgramStart start(*qobject_cast<CPradovalApp*>(qApp), prompts,
            {QStringLiteral("velmo-test-%1-menus").arg(QCoreApplication::applicationPid()), VELMO_BINARY_DIR,
                {"velmo"}, QuickLoggers()});
        QVERIFY(start.Start());
        QCOMPARE(MenuTitles(start.Window()), menus);
        // Qt's own texts come in the language too (its catalogues, beside the
        // program or in Qt's folder): the standard "Cancel" button.
        if (code == QLatin1String("de"))
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    }

    void hebrewMirrorsTheMainWindow()
    {
        ChooseLanguage(LanguageIndex(QStringLiteral("he")));
        CScriptedPrompts prompts;
        CProgramStart start(*qobject_cast<CPradovalApp*>(qApp), prompts,
            {QStringLiteral("velmo-test-%1-mirrored").arg(QCoreApplication::applicationPid()), VELMO_BINARY_DIR,
                {"velmo"}, QuickLoggers()});
        QVERIFY(start.Start());
        MainWindow* window = start.Window();
        window->resize(900, 600);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QImage picture = window->grab().toImage();

        // The first menu, "File", stands at the right end of the menu bar, and
        // its title is drawn there, in the picture.
        auto* bar = window->findChild<QMenuBar*>();
        const QRect file = bar->actionGeometry(bar->actions().first());
        const QRect drawn(bar->mapTo(window, file.topLeft()), file.size());
        QVERIFY2(drawn.left() > picture.width() / 2, "the File menu is at the right");
        const QRgb background = picture.pixel(drawn.left() + 1, drawn.top() + 1);
        int inked = 0;
        for (int y = drawn.top(); y <= drawn.bottom(); ++y)
            for (int x = drawn.left(); x <= drawn.right(); ++x)
                inked += picture.pixel(x, y) != background;
        QVERIFY2(inked > 10, "the File menu's title is drawn at the right");
        // The menus follow one another from right to left.
        const QRect edit = bar->actionGeometry(bar->actions().at(1));
        QVERIFY(edit.right() < file.left());
        // The run button stands at the right end of the top bar, the tool bars to its left.
        QTRY_VERIFY(window->RunButton()->x() > window->Tabs()->x());
    }
};

int main(int argc, char** argv)
{
    CPradovalApp app(argc, argv);
    CataloguesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_catalogues.moc"
