// Counts read right in every language: the experiment length under the rate
// and duration choosers gives each number of days, hours, minutes and seconds
// the form its language gives that number, from the compiled catalogues as the
// program loads them (the program's English behind the language's own). The
// numbers are those where the forms part: 1, 2 to 4, 5 and up, the teens, and
// 21, 22 and 25, whose last digit decides again in the Slavic and Baltic
// languages.

#include "setup/ExperimentLength.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTest>
#include <QTranslator>

#include <iterator>
#include <memory>
#include <vector>

namespace {

// The numbers of each unit read back; hours stop at 22, as 24 of them are a day.
const int Numbers[] = {1, 2, 5, 11, 21, 22, 25};
// Same order as Numbers with 25 left off, since an index into either array also picks the expected
// text at that place in a row's lists. A new number here needs a new entry at the same place in
// every row.
const int Hours[] = {1, 2, 5, 11, 21, 22};

// The languages the build makes catalogues for.
QStringList BuiltLanguages()
{
    // The build passes the codes as one string literal parted by spaces. Skipping empty parts
    // keeps a doubled or trailing space from yielding an empty code, which would become a failing
    // row of its own.
    return QStringLiteral(VELMO_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

// Two data-driven tests share one pattern: a row names a language, UseLanguage installs its
// catalogues, and ExperimentLengthText is compared with the text written in the row. The installed
// translators live in m_Translators until cleanup, which Qt Test runs after each row, so no row
// reads through the language of the one before it.
class PluralFormsTest : public QObject
{
    Q_OBJECT

    std::vector<std::unique_ptr<QTranslator>> m_Translators;

    // The language as the program installs it: its English, then its own.
    bool UseLanguage(const QString& code)
    {
        // The order matters: Qt asks the translator installed last first, so the language's own
        // catalogue answers before the English one, which only fills in what the other lacks. For
        // "en" the same catalogue is loaded twice, with the same answers.
        for (const QString& name : {QStringLiteral("pradoval_en"), QStringLiteral("pradoval_") + code}) {
            auto translator = std::make_unique<QTranslator>();
            // On failure the new translator is dropped before it was ever installed, while an
            // English one installed in the first round stays in m_Translators for cleanup to take
            // out. QTranslator also tries shorter names, cut at "_" or ".", before it gives up.
            if (!translator->load(name, QStringLiteral(VELMO_BINARY_DIR)))
                return false;
            // The application keeps only the plain pointer and takes no ownership. Moving the
            // unique_ptr into the vector leaves the translator at the same address, so the pointer
            // stays good.
            QCoreApplication::installTranslator(translator.get());
            m_Translators.push_back(std::move(translator));
        }
        return true;
    }

private slots:
    void cleanup()
    {
        // Each translator is taken out of the application while it still exists; only then does
        // clear() destroy them. This also runs after a failed row, including one where only the
        // English catalogue was loaded.
        for (const auto& translator : m_Translators)
            QCoreApplication::removeTranslator(translator.get());
        m_Translators.clear();
    }

    void everyLanguageCountsDaysHoursMinutesAndSeconds_data()
    {
        // The order of the columns is the order in which each row streams its values, and the
        // types must match too; QFETCH then finds them by name.
        QTest::addColumn<QString>("code");
        // What stands between a length's parts: no space in Japanese and Chinese.
        QTest::addColumn<QString>("between");
        // The forms of 1, 2, 5, 11, 21, 22 and 25 (hours: up to 22).
        QTest::addColumn<QStringList>("days");
        // Six entries to a row, to match Hours; days, minutes and seconds need seven, to match
        // Numbers. The test reads them with at(i), which does not allow a list that is too short.
        QTest::addColumn<QStringList>("hours");
        QTest::addColumn<QStringList>("minutes");
        QTest::addColumn<QStringList>("seconds");
        // Each language below names its row; a built language without one
        // gets an empty row, which fails.
        QStringList given;
        // Notes the code as given, opens the row and streams the code as its first column, so the
        // caller goes on with the separator. The return type is spelled out because a plain lambda
        // would return by value, and the row must be the one Qt Test holds.
        const auto Row = [&given](const char* code) -> QTestData& {
            given << QLatin1String(code);
            return QTest::newRow(code) << QString::fromLatin1(code);
        };

        Row("en") << " " << QStringList {"1 day", "2 days", "5 days", "11 days", "21 days", "22 days", "25 days"}
                  << QStringList {"1 hour", "2 hours", "5 hours", "11 hours", "21 hours", "22 hours"}
                  << QStringList {"1 minute", "2 minutes", "5 minutes", "11 minutes", "21 minutes", "22 minutes",
                         "25 minutes"}
                  << QStringList {
                         "1 second", "2 seconds", "5 seconds", "11 seconds", "21 seconds", "22 seconds", "25 seconds"};
        Row("de") << " " << QStringList {"1 Tag", "2 Tage", "5 Tage", "11 Tage", "21 Tage", "22 Tage", "25 Tage"}
                  << QStringList {"1 Stunde", "2 Stunden", "5 Stunden", "11 Stunden", "21 Stunden", "22 Stunden"}
                  << QStringList {"1 Minute", "2 Minuten", "5 Minuten", "11 Minuten", "21 Minuten", "22 Minuten",
                         "25 Minuten"}
                  << QStringList {"1 Sekunde", "2 Sekunden", "5 Sekunden", "11 Sekunden", "21 Sekunden", "22 Sekunden",
                         "25 Sekunden"};
        Row("fr") << " " << QStringList {"1 jour", "2 jours", "5 jours", "11 jours", "21 jours", "22 jours", "25 jours"}
                  << QStringList {"1 heure", "2 heures", "5 heures", "11 heures", "21 heures", "22 heures"}
                  << QStringList {"1 minute", "2 minutes", "5 minutes", "11 minutes", "21 minutes", "22 minutes",
                         "25 minutes"}
                  << QStringList {"1 seconde", "2 secondes", "5 secondes", "11 secondes", "21 secondes", "22 secondes",
                         "25 secondes"};
        Row("es") << " " << QStringList {"1 día", "2 días", "5 días", "11 días", "21 días", "22 días", "25 días"}
                  << QStringList {"1 hora", "2 horas", "5 horas", "11 horas", "21 horas", "22 horas"}
                  << QStringList {"1 minuto", "2 minutos", "5 minutos", "11 minutos", "21 minutos", "22 minutos",
                         "25 minutos"}
                  << QStringList {"1 segundo", "2 segundos", "5 segundos", "11 segundos", "21 segundos", "22 segundos",
                         "25 segundos"};
        Row("it") << " "
                  << QStringList {"1 giorno", "2 giorni", "5 giorni", "11 giorni", "21 giorni", "22 giorni",
                         "25 giorni"}
                  << QStringList {"1 ora", "2 ore", "5 ore", "11 ore", "21 ore", "22 ore"}
                  << QStringList {"1 minuto", "2 minuti", "5 minuti", "11 minuti", "21 minuti", "22 minuti",
                         "25 minuti"}
                  << QStringList {
                         "1 secondo", "2 secondi", "5 secondi", "11 secondi", "21 secondi", "22 secondi", "25 secondi"};
        // One is written as a word after its noun, with no digit; from 2 on the digit comes first
        // and the plural follows.
        Row("he") << " " << QStringList {"יום אחד", "2 ימים", "5 ימים", "11 ימים", "21 ימים", "22 ימים", "25 ימים"}
                  << QStringList {"שעה אחת", "2 שעות", "5 שעות", "11 שעות", "21 שעות", "22 שעות"}
                  << QStringList {"דקה אחת", "2 דקות", "5 דקות", "11 דקות", "21 דקות", "22 דקות", "25 דקות"}
                  << QStringList {"שנייה אחת", "2 שניות", "5 שניות", "11 שניות", "21 שניות", "22 שניות", "25 שניות"};
        // The last digit decides, except in the teens: 21 goes with 1, 22 with 2, 25 with 5, but
        // 11 goes with 5 and not with 1.
        Row("ru") << " " << QStringList {"1 день", "2 дня", "5 дней", "11 дней", "21 день", "22 дня", "25 дней"}
                  << QStringList {"1 час", "2 часа", "5 часов", "11 часов", "21 час", "22 часа"}
                  << QStringList {"1 минута", "2 минуты", "5 минут", "11 минут", "21 минута", "22 минуты", "25 минут"}
                  << QStringList {
                         "1 секунда", "2 секунды", "5 секунд", "11 секунд", "21 секунда", "22 секунды", "25 секунд"};
        Row("uk") << " " << QStringList {"1 день", "2 дні", "5 днів", "11 днів", "21 день", "22 дні", "25 днів"}
                  << QStringList {"1 година", "2 години", "5 годин", "11 годин", "21 година", "22 години"}
                  << QStringList {"1 хвилина", "2 хвилини", "5 хвилин", "11 хвилин", "21 хвилина", "22 хвилини",
                         "25 хвилин"}
                  << QStringList {
                         "1 секунда", "2 секунди", "5 секунд", "11 секунд", "21 секунда", "22 секунди", "25 секунд"};
        // Unlike Russian, only 1 itself takes the singular, so 21 goes with 5, while 22 still goes
        // with 2. The days show just two forms, so the hours, minutes and seconds are what tell 2
        // from 5.
        Row("pl") << " " << QStringList {"1 dzień", "2 dni", "5 dni", "11 dni", "21 dni", "22 dni", "25 dni"}
                  << QStringList {"1 godzina", "2 godziny", "5 godzin", "11 godzin", "21 godzin", "22 godziny"}
                  << QStringList {"1 minuta", "2 minuty", "5 minut", "11 minut", "21 minut", "22 minuty", "25 minut"}
                  << QStringList {
                         "1 sekunda", "2 sekundy", "5 sekund", "11 sekund", "21 sekund", "22 sekundy", "25 sekund"};
        // Here the whole number counts, not its last digit: 2 takes "hodiny" but 22 takes "hodin",
        // where Polish has "22 godziny". Slovak below parts the same way.
        Row("cs") << " " << QStringList {"1 den", "2 dny", "5 dní", "11 dní", "21 dní", "22 dní", "25 dní"}
                  << QStringList {"1 hodina", "2 hodiny", "5 hodin", "11 hodin", "21 hodin", "22 hodin"}
                  << QStringList {"1 minuta", "2 minuty", "5 minut", "11 minut", "21 minut", "22 minut", "25 minut"}
                  << QStringList {
                         "1 sekunda", "2 sekundy", "5 sekund", "11 sekund", "21 sekund", "22 sekund", "25 sekund"};
        Row("sk") << " " << QStringList {"1 deň", "2 dni", "5 dní", "11 dní", "21 dní", "22 dní", "25 dní"}
                  << QStringList {"1 hodina", "2 hodiny", "5 hodín", "11 hodín", "21 hodín", "22 hodín"}
                  << QStringList {"1 minúta", "2 minúty", "5 minút", "11 minút", "21 minút", "22 minút", "25 minút"}
                  << QStringList {
                         "1 sekunda", "2 sekundy", "5 sekúnd", "11 sekúnd", "21 sekúnd", "22 sekúnd", "25 sekúnd"};
        // Lithuanian: 2 to 9 after any tens but the teens take the plural, 10
        // to 20 and round tens the genitive.
        Row("lt") << " "
                  << QStringList {"1 diena", "2 dienos", "5 dienos", "11 dienų", "21 diena", "22 dienos", "25 dienos"}
                  << QStringList {"1 valanda", "2 valandos", "5 valandos", "11 valandų", "21 valanda", "22 valandos"}
                  << QStringList {"1 minutė", "2 minutės", "5 minutės", "11 minučių", "21 minutė", "22 minutės",
                         "25 minutės"}
                  << QStringList {"1 sekundė", "2 sekundės", "5 sekundės", "11 sekundžių", "21 sekundė", "22 sekundės",
                         "25 sekundės"};
        // One form for every number, and the empty separator makes 61 seconds read "1分1秒".
        Row("ja") << "" << QStringList {"1日", "2日", "5日", "11日", "21日", "22日", "25日"}
                  << QStringList {"1時間", "2時間", "5時間", "11時間", "21時間", "22時間"}
                  << QStringList {"1分", "2分", "5分", "11分", "21分", "22分", "25分"}
                  << QStringList {"1秒", "2秒", "5秒", "11秒", "21秒", "22秒", "25秒"};
        Row("zh_CN") << "" << QStringList {"1天", "2天", "5天", "11天", "21天", "22天", "25天"}
                     << QStringList {"1小时", "2小时", "5小时", "11小时", "21小时", "22小时"}
                     << QStringList {"1分钟", "2分钟", "5分钟", "11分钟", "21分钟", "22分钟", "25分钟"}
                     << QStringList {"1秒", "2秒", "5秒", "11秒", "21秒", "22秒", "25秒"};
        // Days and seconds are written as in zh_CN; the hours and minutes are what tell the two
        // catalogues apart.
        Row("zh_TW") << "" << QStringList {"1天", "2天", "5天", "11天", "21天", "22天", "25天"}
                     << QStringList {"1小時", "2小時", "5小時", "11小時", "21小時", "22小時"}
                     << QStringList {"1分鐘", "2分鐘", "5分鐘", "11分鐘", "21分鐘", "22分鐘", "25分鐘"}
                     << QStringList {"1秒", "2秒", "5秒", "11秒", "21秒", "22秒", "25秒"};
        for (const QString& code : BuiltLanguages())
            if (!given.contains(code))
                QTest::newRow(qPrintable(code))
                    << code << QString() << QStringList() << QStringList() << QStringList() << QStringList();
    }
    void everyLanguageCountsDaysHoursMinutesAndSeconds()
    {
        QFETCH(QString, code);
        QFETCH(QString, between);
        QFETCH(QStringList, days);
        QFETCH(QStringList, hours);
        QFETCH(QStringList, minutes);
        QFETCH(QStringList, seconds);
        // Has to come before the loops, which would index into the empty lists; a failed check
        // leaves the function at once.
        QVERIFY2(!days.isEmpty(), "a built language without its row of counts: give it one");
        QVERIFY2(UseLanguage(code), "the language's compiled catalogue beside the program");

        for (int i = 0; i < int(std::size(Numbers)); ++i) {
            const int n = Numbers[i];
            // One length tests two units with the same number: for 21 it is 21 * 60 + 21 = 1281
            // seconds, 21 minutes and 21 seconds. The largest, 25 * 61 = 1525, stays below an
            // hour, so no third part appears.
            QCOMPARE(ExperimentLengthText(float(n * 60 + n)), minutes.at(i) + between + seconds.at(i));
            // Whole days must read as days alone, with no zero hours or minutes after them. Even
            // 25 * 86400 = 2160000 is a whole number a float holds exactly.
            QCOMPARE(ExperimentLengthText(float(n * 86400)), days.at(i));
        }
        // Below a minute the seconds stand alone; a day leads the hours.
        QCOMPARE(ExperimentLengthText(25.0f), seconds.last());
        // For 22 the length is 86400 + 79200 = 165600 seconds, "1 day 22 hours" in English. With
        // 24 it would turn into two days.
        for (int i = 0; i < int(std::size(Hours)); ++i)
            QCOMPARE(
                ExperimentLengthText(float(86400 + Hours[i] * 3600)), days.first() + between + hours.at(i));
    }

    // A fraction takes the form of its whole part where the language says so
    // (French below 2 the singular), or a form of its own (the Slavic and
    // Baltic languages' genitive singular).
    void secondsWithAFractionTakeTheirLanguagesForm_data()
    {
        QTest::addColumn<QString>("code");
        // The column is a float, so the rows need the f suffix: a double would not match its type.
        QTest::addColumn<float>("length");
        QTest::addColumn<QString>("text");
        // English keeps the plural even below 1. The expected texts have a decimal point in every
        // language, French and Russian included.
        QTest::newRow("en 0.5") << "en" << 0.5f << "0.5 seconds";
        QTest::newRow("en 12.5") << "en" << 12.5f << "12.5 seconds";
        QTest::newRow("fr 1.5") << "fr" << 1.5f << "1.5 seconde";
        QTest::newRow("fr 12.5") << "fr" << 12.5f << "12.5 secondes";
        // 0.1f is not exactly a tenth, so this row also needs the number shown rounded; the halves
        // in the other rows are exact.
        QTest::newRow("ru 0.1") << "ru" << 0.1f << "0.1 секунды";
        // The whole number 25 takes "секунд", so this row shows that the fraction, not the 25,
        // picks the form.
        QTest::newRow("ru 25.5") << "ru" << 25.5f << "25.5 секунды";
        QTest::newRow("pl 2.5") << "pl" << 2.5f << "2.5 sekundy";
        // Likewise 12 alone would take the genitive plural, as 11 does in "11 sekundžių".
        QTest::newRow("lt 12.5") << "lt" << 12.5f << "12.5 sekundės";
    }
    void secondsWithAFractionTakeTheirLanguagesForm()
    {
        QFETCH(QString, code);
        QFETCH(float, length);
        QFETCH(QString, text);
        QVERIFY(UseLanguage(code));
        // Every length here is below a minute, so the text is the seconds alone and needs no
        // separator.
        QCOMPARE(ExperimentLengthText(length), text);
    }
};

// Supplies main with the application object that translators are installed into. The .moc is
// included after the class because a Q_OBJECT class declared in a .cpp needs its generated code in
// the same file.
QTEST_MAIN(PluralFormsTest)
#include "tst_plural_forms.moc"
