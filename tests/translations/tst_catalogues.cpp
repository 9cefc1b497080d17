// The translation catalogues, one row per language of the language menu: each
// loads, is finished (every entry translated, no empty one), keeps the
// placeholders and accelerator marks of its source texts, has a glyph for
// every character in the fonts of the machine, and the program started in that
// language shows its menus and Qt's standard buttons in it, with one
// accelerator letter per entry of each menu and one word for each command in
// its own menus and buttons and in Qt's dialogs and right-click menus (Qt's
// catalogues read where the program reads them: beside it, or the system's
// in Qt's translations folder); Hebrew lays the window out
// mirrored, and its texts that begin with a Latin word or a placeholder read
// right to left.

#include "PrivateConfig.h"
#include "ScriptedPrompts.h"
#include "TsFile.h"
#include "loggers/QuickTimings.h"
#include "shell/CustomRunButton.h"
#include "shell/MainWindow.h"
#include "shell/PradovalApp.h"
#include "shell/ProgramStart.h"
#include "windowbase/MultiLanguage.h"

#include <QAction>
#include <QActionGroup>
#include <QFile>
#include <QGlyphRun>
#include <QList>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPair>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>

#include <algorithm>
#include <iterator>

namespace {

QStringList Languages()
{
    return QStringLiteral(VELMO_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString CataloguePath(const QString& code, const QString& name = QStringLiteral("pradoval"))
{
    return QStringLiteral(VELMO_SOURCE_DIR "/translations/%1_%2.ts").arg(name, code);
}

// The supplements of Qt's own catalogues that the program brings.
const char* const QtExtraCatalogues[] = {"he", "lt", "pl", "sk"};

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

// A command as a menu entry or button shows it: without its accelerator mark
// (also in the bracketed form Japanese and Chinese give it), the ellipsis of
// an entry that opens a dialog, and the marks that set the reading direction.
QString CommandWord(QString text)
{
    static const QRegularExpression bracketed(QStringLiteral("\\(&[^)]\\)"));
    static const QRegularExpression unseen(QStringLiteral("[\\x{200E}\\x{200F}\\x{2066}-\\x{2069}]"));
    text.remove(bracketed);
    text.remove(unseen);
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    text.remove(QStringLiteral("...")).remove(QChar(0x2026));
    return text.trimmed();
}

// The commands the program names in its own menus and buttons and Qt names in
// what it shows of its own: the program's message and file dialogs' buttons
// (in the desktop's plain and GNOME looks), the print dialog and the table's
// print preview, and the right-click menus of text and number fields and of
// the notes.
struct Command {
    const char* name;
    QStringList own; // source texts in the program's catalogue, any context
    QList<QPair<const char*, const char*>> qt; // Qt's context and source text
};

const QList<Command>& Commands()
{
    static const QList<Command> commands {
        {"OK", {"OK"}, {{"QPlatformTheme", "OK"}, {"QGnomeTheme", "&OK"}}},
        {"Cancel", {"Cancel"}, {{"QPlatformTheme", "Cancel"}, {"QGnomeTheme", "&Cancel"}}},
        {"Close", {"Close"}, {{"QPlatformTheme", "Close"}, {"QGnomeTheme", "&Close"}}},
        {"Open", {"Open", "&Open..."}, {{"QPlatformTheme", "Open"}, {"QFileDialog", "&Open"}}},
        {"Save", {"Save", "&Save"}, {{"QPlatformTheme", "Save"}, {"QGnomeTheme", "&Save"}, {"QFileDialog", "&Save"}}},
        {"Print", {"Print"}, {{"QPrintDialog", "&Print"}, {"QPrintPreviewDialog", "Print"}}},
        {"Undo", {"Undo"}, {{"QLineEdit", "&Undo"}, {"QWidgetTextControl", "&Undo"}}},
        {"Redo", {"Redo"}, {{"QLineEdit", "&Redo"}, {"QWidgetTextControl", "&Redo"}}},
        {"Cut", {"Cut"}, {{"QLineEdit", "Cu&t"}, {"QWidgetTextControl", "Cu&t"}}},
        {"Copy", {"Copy"}, {{"QLineEdit", "&Copy"}, {"QWidgetTextControl", "&Copy"}}},
        {"Paste", {"Paste"}, {{"QLineEdit", "&Paste"}, {"QWidgetTextControl", "&Paste"}}},
        {"Delete", {"Delete"}, {{"QLineEdit", "Delete"}, {"QWidgetTextControl", "Delete"}, {"QFileDialog", "&Delete"}}},
        {"Select All", {"Select All"},
            {{"QLineEdit", "Select All"}, {"QWidgetTextControl", "Select All"}, {"QAbstractSpinBox", "&Select All"}}},
    };
    return commands;
}

// The commands that show in more than one word in the language installed now,
// one line each with every word and where it shows.
QStringList CommandsOfSeveralWords(const TsFile& ts)
{
    QStringList faults;
    for (const Command& command : Commands()) {
        QMap<QString, QStringList> words;
        for (const TsMessage& m : ts.messages)
            if (m.Live() && command.own.contains(m.source))
                words[CommandWord(QCoreApplication::translate(qPrintable(m.context), qPrintable(m.source),
                    m.comment.isEmpty() ? nullptr : qPrintable(m.comment)))]
                    << m.context;
        for (const auto& [context, source] : command.qt)
            words[CommandWord(QCoreApplication::translate(context, source))]
                << QStringLiteral("Qt's ") + QLatin1String(context);
        if (words.size() < 2)
            continue;
        QStringList shown;
        for (auto it = words.cbegin(); it != words.cend(); ++it)
            shown << QStringLiteral("\"%1\" (%2)").arg(it.key(), it.value().join(QStringLiteral(", ")));
        faults << QLatin1String(command.name) + QStringLiteral(": ") + shown.join(QStringLiteral(", "));
    }
    return faults;
}

QStringList MenuTitles(MainWindow* window)
{
    QStringList titles;
    for (QAction* action : window->findChild<QMenuBar*>()->actions())
        titles << action->text();
    return titles;
}

// The entries of a menu (and of its submenus) that share an accelerator
// letter, one line per letter.
QStringList SharedLetters(const QString& menu, const QList<QAction*>& actions)
{
    QStringList faults;
    QMap<QString, QStringList> entries;
    for (QAction* action : actions) {
        if (action->isSeparator())
            continue;
        const QKeySequence letter = QKeySequence::mnemonic(action->text());
        if (!letter.isEmpty())
            entries[letter.toString()] << action->text();
        if (action->menu())
            faults += SharedLetters(menu + QStringLiteral(" > ") + action->text(), action->menu()->actions());
    }
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        if (it.value().size() > 1)
            faults << QStringLiteral("%1: %2 for %3").arg(menu, it.key(), it.value().join(QStringLiteral(", ")));
    return faults;
}

// Whether a character of a text has no glyph in the fonts of the machine, the
// system's fallbacks included: it would show as an empty box.
bool HasUnshownCharacter(const QString& text)
{
    QTextLayout layout(text, QFont(QStringLiteral("Sans Serif"), 10));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns())
        if (run.glyphIndexes().contains(0))
            return true;
    return false;
}

// Where a Hebrew text sets out in the wrong direction: its paragraph takes the
// direction of its first strong character, skipping isolated runs (a Unicode
// isolate up to its pop); a text that contains Hebrew must meet a Hebrew
// letter (or a right-to-left mark) before any Latin letter and before any
// placeholder, whose value may be Latin, left outside an isolate. A count
// (%n) is a number, which sets no direction.
bool SetsOutLeftToRight(const QString& text)
{
    static const QRegularExpression hebrew(QStringLiteral("[\\x{0590}-\\x{05FF}]"));
    if (!text.contains(hebrew))
        return false;
    int isolated = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() >= 0x2066 && c.unicode() <= 0x2068) {
            ++isolated;
            continue;
        }
        if (c.unicode() == 0x2069) {
            isolated = qMax(0, isolated - 1);
            continue;
        }
        if (isolated > 0)
            continue;
        if (c == QLatin1Char('%')) {
            const QStringRef rest = text.midRef(i + 1);
            if (rest.startsWith(QLatin1Char('n')) || rest.startsWith(QLatin1String("Ln"))) {
                i += rest.startsWith(QLatin1Char('n')) ? 1 : 2;
                continue;
            }
            if (!rest.isEmpty() && rest.at(0).isDigit())
                return true;
        }
        switch (c.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
            return false;
        case QChar::DirL:
            return true;
        default:
            break;
        }
    }
    return false;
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

    // The language menu offers the languages the build makes catalogues for,
    // no more and no fewer: a language offered without its catalogue would
    // show English and open the English help; one built but not offered could
    // never be chosen.
    void theLanguageMenuOffersEveryBuiltLanguageAndNoOther()
    {
        CScriptedPrompts quiet;
        MultiLanguage language(quiet);
        language.init();
        const QList<QAction*> entries = language.LanguageGroup()->actions();
        QCOMPARE(entries.size(), MultiLanguage::LanguageCount);
        const QStringList built = Languages();
        QStringList offered, unbuilt, unnamed;
        for (int i = 0; i < entries.size(); ++i) {
            const QString code = language.LanguageCode(i);
            offered << code;
            if (!built.contains(code) || !QFile::exists(QStringLiteral(VELMO_BINARY_DIR "/pradoval_%1.qm").arg(code)))
                unbuilt << code;
            if (entries.at(i)->text().isEmpty())
                unnamed << code;
        }
        QStringList unoffered;
        for (const QString& code : built)
            if (!offered.contains(code))
                unoffered << code;
        QVERIFY2(unbuilt.isEmpty(),
            qPrintable(QStringLiteral("offered without a catalogue beside the program (add to VELMO_LANGUAGES): ")
                + unbuilt.join(QStringLiteral(", "))));
        QVERIFY2(unoffered.isEmpty(),
            qPrintable(QStringLiteral("built but not offered (add to the language menu): ")
                + unoffered.join(QStringLiteral(", "))));
        QVERIFY2(unnamed.isEmpty(),
            qPrintable(QStringLiteral("offered without a name: ") + unnamed.join(QStringLiteral(", "))));
    }

    void eachCatalogueIsCompleteAndKeepsItsPlaceholders_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        for (const QString& code : Languages())
            QTest::newRow(qPrintable(code)) << "pradoval" << code;
        for (const char* code : QtExtraCatalogues)
            QTest::newRow(qPrintable(QStringLiteral("Qt's own, ") + QLatin1String(code))) << "qtextra" << code;
    }
    void eachCatalogueIsCompleteAndKeepsItsPlaceholders()
    {
        QFETCH(QString, name);
        QFETCH(QString, code);
        QTranslator translator;
        QVERIFY2(translator.load(QStringLiteral(VELMO_BINARY_DIR "/%1_%2").arg(name, code)),
            "the .qm file beside the program");
        const TsFile ts = TsFile::Read(CataloguePath(code, name));
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        QCOMPARE(ts.language, code);
        QVERIFY(!ts.messages.isEmpty());
        const QStringList faults = Faults(ts);
        QVERIFY2(faults.isEmpty(),
            qPrintable(QStringLiteral("%1 entries of %2_%3.ts:\n").arg(faults.size()).arg(name, code)
                + faults.join(QLatin1Char('\n'))));
    }

    // The machine set up by scripts/setup.sh draws every text of every
    // language; a box where a character should be means a font is missing.
    void everyCharacterOfEachCatalogueHasAGlyph_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString& code : Languages())
            QTest::newRow(qPrintable(code)) << code;
    }
    void everyCharacterOfEachCatalogueHasAGlyph()
    {
        QFETCH(QString, code);
        const TsFile ts = TsFile::Read(CataloguePath(code));
        QVERIFY(!ts.messages.isEmpty());
        static const QRegularExpression lineBreak(QStringLiteral("[\\r\\n]"));
        QStringList unshown;
        for (const TsMessage& m : ts.messages)
            for (const QString& translation : m.translations)
                for (const QString& line : translation.split(lineBreak, Qt::SkipEmptyParts))
                    if (HasUnshownCharacter(line))
                        unshown << line;
        QVERIFY2(unshown.isEmpty(),
            qPrintable(QStringLiteral("No glyph for a character of these texts (is a font for the language "
                                      "installed? scripts/setup.sh names it):\n")
                + unshown.mid(0, 20).join(QLatin1Char('\n'))));
    }

    void hebrewTextsThatBeginWithALatinWordOrAPlaceholderReadRightToLeft()
    {
        const TsFile ts = TsFile::Read(CataloguePath(QStringLiteral("he")));
        QVERIFY(!ts.messages.isEmpty());
        QStringList faults;
        for (const TsMessage& m : ts.messages)
            for (const QString& translation : m.translations)
                if (SetsOutLeftToRight(translation))
                    faults << QStringLiteral("[%1] \"%2\" -> \"%3\"").arg(m.context, m.source, translation);
        QVERIFY2(faults.isEmpty(),
            qPrintable(QStringLiteral("Begin these with a right-to-left mark (U+200F) and set a leading "
                                      "placeholder apart (U+2068 ... U+2069):\n")
                + faults.join(QLatin1Char('\n'))));
    }

    // The English source keeps the misspellings of the texts it was given;
    // the English catalogue shows correct English.
    void theEnglishCatalogueShowsNoMisspelling()
    {
        const TsFile ts = TsFile::Read(CataloguePath(QStringLiteral("en")));
        QVERIFY(!ts.messages.isEmpty());
        static const QRegularExpression misspelt(
            QStringLiteral("messure|Collission|Paramter|[Oo]pperand|Authentification|District Fourier|°K"));
        QStringList found;
        for (const TsMessage& m : ts.messages)
            for (const QString& translation : m.translations)
                if (translation.contains(misspelt))
                    found << translation;
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    void theProgramShowsItsMenusAndButtonsInTheChosenLanguage_data()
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
    void theProgramShowsItsMenusAndButtonsInTheChosenLanguage()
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
            {TestLock("menus"), VELMO_BINARY_DIR, {"velmo"}, QuickLoggers()});
        QVERIFY(start.Start());
        QCOMPARE(MenuTitles(start.Window()), menus);
        // One accelerator letter per entry of each menu.
        const QStringList shared
            = SharedLetters(QStringLiteral("menu bar"), start.Window()->findChild<QMenuBar*>()->actions());
        QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1Char('\n'))));
        // Qt's own texts come in the language too (its catalogues, beside the
        // program or in Qt's folder, and what the program adds to them): the
        // standard buttons of every message box.
        if (code == QLatin1String("de"))
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
        if (code != QLatin1String("en")) {
            for (const char* button : {"&Yes", "Cancel", "Save", "Close"})
                QVERIFY2(QCoreApplication::translate("QPlatformTheme", button) != QLatin1String(button), button);
        }
        // ... and, where the program supplements Qt's catalogues, the print
        // dialog's printer properties (which it brings for Lithuanian and Slovak).
        if (std::any_of(std::begin(QtExtraCatalogues), std::end(QtExtraCatalogues),
                [&code](const char* extra) { return code == QLatin1String(extra); })) {
            for (const char* text : {"Printer Properties", "Job Options"})
                QVERIFY2(QCoreApplication::translate("QPrintPropertiesDialog", text) != QLatin1String(text), text);
        }
        // One word for one command: the program's menus and buttons say what
        // Qt's dialogs, buttons and right-click menus say.
        const QStringList differ = CommandsOfSeveralWords(ts);
        QVERIFY2(differ.isEmpty(), qPrintable(differ.join(QLatin1Char('\n'))));
    }

    void hebrewMirrorsTheMainWindow()
    {
        ChooseLanguage(LanguageIndex(QStringLiteral("he")));
        CScriptedPrompts prompts;
        CProgramStart start(*qobject_cast<CPradovalApp*>(qApp), prompts,
            {TestLock("mirrored"), VELMO_BINARY_DIR, {"velmo"}, QuickLoggers()});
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
