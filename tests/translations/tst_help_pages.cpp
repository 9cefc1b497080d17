// The help pages beside the program: every language of the menu has its page,
// the copy beside the program is the kept one, every picture, stylesheet and
// section a page points to is there, every page is laid out as the English one
// (the same sections, pictures and links), and where the English page names a
// button, menu or message of the program, every page names it as its
// language's catalogue does (the English page as the English catalogue, which
// mends the sources' misspellings): also a message quoted with its numbers and
// names filled in, or one paragraph of a longer message. Every page explains
// the messages of a run that lost samples and of a file that could not be
// written, quoting each as its catalogue words it.

#include "TsFile.h"

#include <algorithm>

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QVector>

namespace {

QString Kept(const QString& code)
{
    return QStringLiteral(VELMO_SOURCE_DIR "/Help/") + code;
}

QString Beside(const QString& code)
{
    return QStringLiteral(VELMO_BINARY_DIR "/Help/") + code;
}

QString Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString Unescaped(QString text)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression space(QStringLiteral("\\s+"));
    text.remove(tag);
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text.replace(space, QStringLiteral(" ")).trimmed();
}

QStringList Captures(const QString& html, const QRegularExpression& pattern)
{
    QStringList found;
    auto it = pattern.globalMatch(html);
    while (it.hasNext())
        found << it.next().captured(1);
    return found;
}

// What the program shows of a catalogue text: without its accelerator mark,
// also in the bracketed form Japanese and Chinese give it.
QString Shown(QString text)
{
    static const QRegularExpression bracketed(QStringLiteral("\\(&[^)]\\)"));
    text.remove(bracketed);
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text.trimmed();
}

// A text as a page sets it: the spaces of its line breaks and paragraphs as one
// space, and without the marks that set right-to-left text apart, which the
// program puts around numbers and paths and a page leaves to the browser.
QString AsSet(QString text)
{
    static const QRegularExpression marks(QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]"));
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return text.remove(marks).replace(space, QStringLiteral(" ")).trimmed();
}

const QRegularExpression& Placeholder()
{
    static const QRegularExpression placeholder(QStringLiteral("%(?:L?\\d{1,2}|n)"));
    return placeholder;
}

// What a wording reads as with any numbers and names filled in for its %1 and
// %n; null for one with too few letters of its own to tell it apart.
QRegularExpression FilledIn(const QString& wording)
{
    QString own = wording;
    own.remove(Placeholder());
    if (std::count_if(own.cbegin(), own.cend(), [](QChar c) { return c.isLetter(); }) < 4)
        return QRegularExpression();
    QString pattern;
    int at = 0;
    auto it = Placeholder().globalMatch(wording);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        pattern += QRegularExpression::escape(wording.mid(at, match.capturedStart() - at)) + QStringLiteral(".+");
        at = match.capturedEnd();
    }
    pattern += QRegularExpression::escape(wording.mid(at));
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

// Whether a quote gives one of the wordings, with its numbers and names filled in.
bool ReadsAs(const QString& quote, const QStringList& wordings)
{
    const QString set = AsSet(quote);
    return std::any_of(wordings.cbegin(), wordings.cend(), [&set](const QString& wording) {
        return Placeholder().match(wording).hasMatch() ? FilledIn(wording).match(set).hasMatch() : set == wording;
    });
}

// A message with something to fill in or of more than one paragraph, or one
// paragraph of such a message: as the English page may quote it, and as its
// translations word it.
struct FilledInMessage {
    QRegularExpression english;
    QStringList translations;
};

// Paragraph by paragraph where the translation has as many as the source.
QVector<FilledInMessage> FilledInMessages(const QStringList& names, const QStringList& translations)
{
    static const QString paragraph = QStringLiteral("\n\n");
    QVector<FilledInMessage> messages;
    for (const QString& name : names) {
        const QStringList parts = name.split(paragraph);
        if (parts.size() == 1 && !name.contains(Placeholder()))
            continue;
        QVector<FilledInMessage> pieces {{FilledIn(AsSet(name)), {}}};
        if (parts.size() > 1)
            for (const QString& part : parts)
                pieces.append({FilledIn(AsSet(part)), {}});
        for (const QString& translation : translations) {
            pieces[0].translations << AsSet(translation);
            const QStringList translatedParts = translation.split(paragraph);
            if (translatedParts.size() == pieces.size() - 1)
                for (int i = 0; i < translatedParts.size(); ++i)
                    pieces[i + 1].translations << AsSet(translatedParts.at(i));
        }
        for (const FilledInMessage& piece : pieces)
            if (!piece.english.pattern().isEmpty() && !piece.translations.isEmpty())
                messages << piece;
    }
    return messages;
}

TsFile ReadCatalogue(const QString& code)
{
    return TsFile::Read(QStringLiteral(VELMO_SOURCE_DIR "/translations/pradoval_") + code + QStringLiteral(".ts"));
}

// A catalogue: each text as shown, by its source and by what the English
// catalogue shows of it (which mends the source's misspellings), with every
// translation it has; and its messages as a quote fills them in.
struct Catalogue {
    QHash<QString, QSet<QString>> texts;
    QVector<FilledInMessage> filledIn;

    explicit Catalogue(const QString& code)
    {
        const TsFile ts = ReadCatalogue(code);
        const TsFile english = ReadCatalogue(QStringLiteral("en"));
        // A catalogue read in part would pass texts it never reached.
        if (!ts.error.isEmpty() || !english.error.isEmpty())
            return;
        QHash<QString, QStringList> englishOf;
        for (const TsMessage& message : english.messages)
            englishOf[message.Key()] = message.translations;
        for (const TsMessage& message : ts.messages) {
            QStringList names {message.source};
            names += englishOf.value(message.Key());
            for (const QString& name : names)
                for (const QString& translation : message.translations)
                    texts[Shown(name)].insert(Shown(translation));
            filledIn += FilledInMessages(names, message.translations);
        }
    }

    // The wordings a quote of the English page stands for: those of the text
    // it quotes, or of every message it reads as filled in; none when it
    // quotes no text of the program.
    QStringList WordingsOf(const QString& englishQuote) const
    {
        QStringList wordings;
        const auto exact = texts.constFind(englishQuote);
        if (exact != texts.constEnd()) {
            for (const QString& text : *exact)
                wordings << AsSet(text);
            return wordings;
        }
        for (const FilledInMessage& message : filledIn)
            if (message.english.match(AsSet(englishQuote)).hasMatch())
                wordings += message.translations;
        wordings.removeDuplicates();
        return wordings;
    }

    // A message's wordings in a catalogue, whole and paragraph by paragraph.
    static QStringList Wordings(const QString& code, const QString& context, const QString& source)
    {
        QStringList wordings;
        for (const TsMessage& message : ReadCatalogue(code).messages)
            if (message.context == context && message.source == source)
                for (const QString& translation : message.translations)
                    for (const QString& part : translation.split(QStringLiteral("\n\n")))
                        wordings << AsSet(part);
        return wordings;
    }
};

// What a page names in its sentences, in order: bold and italic names, the
// parts of menu paths, and quoted messages.
struct Names {
    QStringList bold, italic, menus, quoted;
};

Names NamesOf(const QString& html)
{
    static const QRegularExpression bold(
        QStringLiteral("<b>(.*?)</b>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression italic(
        QStringLiteral("<i>(.*?)</i>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression menu(
        QStringLiteral("<span class=\"menu\">(.*?)</span>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression quoted(
        QStringLiteral("<q>(.*?)</q>"), QRegularExpression::DotMatchesEverythingOption);
    Names names;
    for (const QString& text : Captures(html, bold))
        names.bold << Unescaped(text);
    for (const QString& text : Captures(html, italic))
        names.italic << Unescaped(text);
    for (const QString& path : Captures(html, menu))
        for (const QString& part : Unescaped(path).split(QChar(0x203A)))
            names.menus << part.trimmed();
    for (const QString& text : Captures(html, quoted))
        names.quoted << Unescaped(text);
    return names;
}

// The lines of a page that break inside running text: where neither side of
// the line break is a block's tag (a paragraph, a list item, a heading, ...).
QList<int> LinesBrokenInText(const QString& html)
{
    static const QString blocks
        = QStringLiteral("(?:!DOCTYPE|html|head|body|title|meta|link|nav|h[1-6]|p|ul|ol|li|figure|figcaption|table|"
                         "thead|tbody|tr|td|th)");
    static const QRegularExpression before(QStringLiteral("</?") + blocks + QStringLiteral("\\b[^>]*>\\s*$"));
    static const QRegularExpression after(QStringLiteral("^\\s*</?") + blocks + QStringLiteral("\\b"));
    static const QRegularExpression lineBreak(QStringLiteral("\\n[ \\t]*"));
    QList<int> lines;
    auto it = lineBreak.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch at = it.next();
        const QString left = html.mid(0, at.capturedStart());
        const QString right = html.mid(at.capturedEnd(), 200);
        if (left.isEmpty() || left.endsWith(QLatin1Char('\n')) || right.isEmpty() || right.startsWith(QLatin1Char('\n'))
            || left.right(200).contains(before) || right.contains(after))
            continue;
        lines << left.count(QLatin1Char('\n')) + 1;
    }
    return lines;
}

const QRegularExpression& Ids()
{
    static const QRegularExpression ids(QStringLiteral("\\bid=\"([^\"]+)\""));
    return ids;
}

const QRegularExpression& Targets()
{
    static const QRegularExpression targets(QStringLiteral("\\b(?:src|href)=\"([^\"]+)\""));
    return targets;
}

} // namespace

class HelpPagesTest : public QObject
{
    Q_OBJECT

private:
    static void Languages()
    {
        QTest::addColumn<QString>("code");
        // The languages of the menu: each has a page of its own.
        const QStringList codes = QStringLiteral(VELMO_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // No languages would leave every check without a row to run.
        QVERIFY(codes.contains(QStringLiteral("en")));
        for (const QString& code : codes)
            QTest::newRow(qPrintable(code)) << code;
    }

private slots:
    void everyLanguageHasItsPageBesideTheProgram_data() { Languages(); }
    void everyLanguageHasItsPageBesideTheProgram()
    {
        QFETCH(QString, code);
        const QString html = Read(Kept(code) + QStringLiteral("/index.html"));
        QVERIFY2(!html.isEmpty(), "the language has a page");
        QCOMPARE(Read(Beside(code) + QStringLiteral("/index.html")), html);
        // Browsers choose fonts and hyphenation by the page's language, and
        // lay Hebrew out from the right as the program does.
        static const QRegularExpression root(QStringLiteral("<html lang=\"([^\"]+)\"( dir=\"rtl\")?>"));
        const QRegularExpressionMatch match = root.match(html);
        QVERIFY2(match.hasMatch(), "the page names its language");
        QCOMPARE(match.captured(1), QString(code).replace(QLatin1Char('_'), QLatin1Char('-')));
        QCOMPARE(match.capturedLength(2) > 0, code == QLatin1String("he"));
    }

    void everyTargetOfAPageIsThere_data() { Languages(); }
    void everyTargetOfAPageIsThere()
    {
        QFETCH(QString, code);
        const QString html = Read(Beside(code) + QStringLiteral("/index.html"));
        QVERIFY(!html.isEmpty());
        const QStringList idList = Captures(html, Ids());
        const QSet<QString> ids(idList.cbegin(), idList.cend());
        int pictures = 0;
        for (const QString& target : Captures(html, Targets())) {
            if (target.startsWith(QLatin1Char('#'))) {
                QVERIFY2(ids.contains(target.mid(1)), qPrintable(target));
                continue;
            }
            QVERIFY2(!target.contains(QLatin1Char(':')),
                qPrintable(target + QStringLiteral(" leads off the page's folder")));
            const QString file = Beside(code) + QLatin1Char('/') + target;
            QVERIFY2(QFile::exists(file), qPrintable(target + QStringLiteral(" beside the program")));
            if (target.endsWith(QLatin1String(".png"))) {
                QImageReader picture(file);
                QVERIFY2(picture.canRead() && !picture.size().isEmpty(),
                    qPrintable(target + QStringLiteral(" is a picture")));
                ++pictures;
            }
        }
        QVERIFY2(pictures >= 5, "the guide shows the windows it describes");
    }

    void everyPageIsLaidOutAsTheEnglishOne_data() { Languages(); }
    void everyPageIsLaidOutAsTheEnglishOne()
    {
        QFETCH(QString, code);
        const QString english = Read(Kept(QStringLiteral("en")) + QStringLiteral("/index.html"));
        const QString html = Read(Kept(code) + QStringLiteral("/index.html"));
        QVERIFY(!html.isEmpty());
        QCOMPARE(Captures(html, Ids()), Captures(english, Ids()));
        QCOMPARE(Captures(html, Targets()), Captures(english, Targets()));
        const Names names = NamesOf(html);
        const Names englishNames = NamesOf(english);
        QCOMPARE(names.bold.size(), englishNames.bold.size());
        QCOMPARE(names.italic.size(), englishNames.italic.size());
        QCOMPARE(names.menus.size(), englishNames.menus.size());
        QCOMPARE(names.quoted.size(), englishNames.quoted.size());
    }

    // The languages written without spaces between words.
    static void WithoutSpaces()
    {
        QTest::addColumn<QString>("code");
        for (const char* code : {"ja", "zh_CN", "zh_TW"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    // A browser may show a line break between two Chinese or Japanese
    // characters as a space; these pages keep each paragraph on one line.
    void pagesWithoutSpacesBetweenWordsBreakNoLineInsideASentence_data() { WithoutSpaces(); }
    void pagesWithoutSpacesBetweenWordsBreakNoLineInsideASentence()
    {
        QFETCH(QString, code);
        const QString html = Read(Kept(code) + QStringLiteral("/index.html"));
        QVERIFY(!html.isEmpty());
        QStringList lines;
        for (int line : LinesBrokenInText(html))
            lines << QString::number(line);
        QVERIFY2(lines.isEmpty(), qPrintable(QStringLiteral("lines ") + lines.join(QStringLiteral(", "))));
    }

    // A quoted message stands among the words as they do, without a space on
    // either side: the browser gives it the language's own full-width marks
    // (「」 in Japanese).
    void pagesWithoutSpacesBetweenWordsSetTheirQuotesWithoutSpaces_data() { WithoutSpaces(); }
    void pagesWithoutSpacesBetweenWordsSetTheirQuotesWithoutSpaces()
    {
        QFETCH(QString, code);
        const QString html = Read(Kept(code) + QStringLiteral("/index.html"));
        QVERIFY(html.contains(QStringLiteral("<q>")));
        // The word beside the space too, for the message.
        static const QRegularExpression spaced(QStringLiteral("[^\\s<>]{0,8}[^\\S\\n]<q>|</q>[^\\S\\n][^\\s<>]{0,8}"));
        QStringList found;
        auto it = spaced.globalMatch(html);
        while (it.hasNext())
            found << it.next().captured(0);
        QVERIFY2(found.isEmpty(),
            qPrintable(QStringLiteral("a space beside a quote: ") + found.join(QStringLiteral(" | "))));
    }

    void everyPageNamesTheProgramsTextsAsItsCatalogue_data() { Languages(); }
    void everyPageNamesTheProgramsTextsAsItsCatalogue()
    {
        QFETCH(QString, code);
        const Catalogue catalogue(code);
        QVERIFY(!catalogue.texts.isEmpty());
        const Names english = NamesOf(Read(Kept(QStringLiteral("en")) + QStringLiteral("/index.html")));
        const Names names = NamesOf(Read(Kept(code) + QStringLiteral("/index.html")));
        const QPair<const QStringList*, const QStringList*> kinds[]
            = {{&english.bold, &names.bold}, {&english.italic, &names.italic}, {&english.menus, &names.menus}};
        QStringList wrong;
        int compared = 0;
        for (const auto& kind : kinds) {
            for (int i = 0; i < kind.first->size() && i < kind.second->size(); ++i) {
                const auto translations = catalogue.texts.constFind(kind.first->at(i));
                if (translations == catalogue.texts.constEnd())
                    continue;
                ++compared;
                if (translations->contains(kind.second->at(i)))
                    continue;
                wrong << QStringLiteral("\"%1\" is named \"%2\", the program says \"%3\"")
                             .arg(kind.first->at(i), kind.second->at(i),
                                 translations->values().join(QStringLiteral("\" or \"")));
            }
        }
        // A message may be quoted with its numbers and names, or in part.
        for (int i = 0; i < english.quoted.size() && i < names.quoted.size(); ++i) {
            const QStringList wordings = catalogue.WordingsOf(english.quoted.at(i));
            if (wordings.isEmpty())
                continue;
            ++compared;
            if (!ReadsAs(names.quoted.at(i), wordings))
                wrong << QStringLiteral("\"%1\" is quoted \"%2\", the program says \"%3\"")
                             .arg(english.quoted.at(i), names.quoted.at(i), wordings.join(QStringLiteral("\" or \"")));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
        // A page whose names the catalogue's texts no longer match would pass unread.
        QVERIFY2(compared > 0, "the page names texts of the program");
    }

    // What a teacher reads when a run lost samples or a file could not be
    // written, and the section of every page that must explain it: each
    // message quoted there in the page's language.
    void everyPageExplainsTheMessagesOfLostSamplesAndFailedSaves_data() { Languages(); }
    void everyPageExplainsTheMessagesOfLostSamplesAndFailedSaves()
    {
        QFETCH(QString, code);
        struct Explained {
            const char* section;
            const char* context;
            const char* source;
        };
        static const Explained explained[] = {
            {"trouble-samples", "CDeviceDetectionManager", "Samples kept in \"%1\": %n of %2."},
            {"trouble-samples", "CDeviceDetectionManager", "Missing samples: %1."},
            {"trouble-samples", "CDeviceDetectionManager",
                "The download is incomplete: some of its data did not arrive whole."},
            {"trouble-samples", "CDeviceDetectionManager", "The logger still holds the run. Download it again?"},
            {"trouble-save", "MainWindow", "Save failed"},
            {"trouble-save", "CGraphWindow", "Saving file failed."},
            {"trouble-save", "CheckedPrint", "Printing failed."},
            {"trouble-save", "CCheckedSave", "%1 could not be written: %2. The file that was there is as it was."},
            {"trouble-save", "CCheckedSave", "No space left on device"},
            {"trouble-save", "CCheckedSave", "Disk quota exceeded"},
            {"trouble-save", "CCheckedSave", "Permission denied"},
            {"trouble-save", "CCheckedSave", "Read-only file system"},
            {"trouble-save", "CCheckedSave", "The folder does not exist"},
            {"trouble-save", "CCheckedSave", "A folder has that name"},
            {"trouble-save", "CCheckedSave", "File too large"},
            {"trouble-save", "CCheckedSave", "Input/output error"},
            {"export", "CGraphWindow", "The graph was saved as %1.\n\nNo spreadsheet program was found to open it."},
        };
        const QString html = Read(Kept(code) + QStringLiteral("/index.html"));
        QVERIFY(!html.isEmpty());
        // A section runs from its heading to the next heading.
        static const QRegularExpression heading(QStringLiteral("<h[23][ >]"));
        QStringList missing;
        for (const Explained& message : explained) {
            const QString section = QString::fromLatin1(message.section);
            const int start = html.indexOf(QStringLiteral(" id=\"%1\"").arg(section));
            if (start < 0) {
                missing << QStringLiteral("no section %1").arg(section);
                continue;
            }
            const int end = html.indexOf(heading, start);
            const QStringList quoted = NamesOf(html.mid(start, end < 0 ? -1 : end - start)).quoted;
            const QStringList wordings
                = Catalogue::Wordings(code, QString::fromLatin1(message.context), QString::fromUtf8(message.source));
            QVERIFY2(!wordings.isEmpty(), message.source);
            if (std::none_of(quoted.cbegin(), quoted.cend(),
                    [&wordings](const QString& quote) { return ReadsAs(quote, wordings); }))
                missing << QStringLiteral("%1 does not quote \"%2\"").arg(section, QString::fromUtf8(message.source));
        }
        missing.removeDuplicates();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(HelpPagesTest)

#include "tst_help_pages.moc"
