// Every text the program translates is in the catalogues: lupdate, run over the
// sources and forms as the translations_update target runs it, finds no text
// that the catalogues lack and none that they keep in vain; and the sensor
// catalogue's texts, which lupdate reads from a kept file, match the catalogue.

#include "CatalogueTexts.h"
#include "TsFile.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Empty parts are dropped, so "a||b" gives two arguments and an empty list gives none.
QStringList Split(const char* list)
{
    return QString::fromUtf8(list).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

// Caps a failure message at 40 keys, one per line: 45 keys give 40 lines and "... and 5 more".
QString Listed(const QStringList& keys)
{
    const int shown = 40;
    QString text = keys.mid(0, shown).join(QLatin1Char('\n'));
    if (keys.size() > shown)
        text += QStringLiteral("\n... and %1 more").arg(keys.size() - shown);
    return text;
}

} // namespace

class CatalogueCompletenessTest : public QObject
{
    Q_OBJECT

private slots:
    void lupdateFindsNoTextOutsideTheCatalogues()
    {
        // The folder is deleted when the test returns, on a failed check too; lupdate writes its
        // result here, so the kept catalogues stay untouched.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString fresh = folder.filePath(QStringLiteral("fresh.ts"));
        QProcess lupdate;
        // Relative paths among the arguments resolve against the source tree, wherever the test
        // was started.
        lupdate.setWorkingDirectory(QStringLiteral(VELMO_SOURCE_DIR));
        // Error output joins the standard output, so that readAll() below puts both in the failure
        // message.
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(VELMO_LUPDATE),
            Split(VELMO_LUPDATE_OPTIONS) + Split(VELMO_TRANSLATED_SOURCES) + QStringList {"-ts", fresh});
        // Also false if lupdate could not be started, not only after 60 seconds.
        QVERIFY(lupdate.waitForFinished(60000));
        const QString said = QString::fromLocal8Bit(lupdate.readAll());
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, qPrintable(said));
        const TsFile found = TsFile::Read(fresh);
        QVERIFY2(found.error.isEmpty(), qPrintable(found.error));
        QVERIFY(found.messages.size() > 100);
        // LiveKeys() sorts its result, which std::set_difference needs of both ranges.
        const QStringList wanted = found.LiveKeys();

        for (const QString& code : QString::fromUtf8(VELMO_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const TsFile kept = TsFile::Read(QStringLiteral(VELMO_SOURCE_DIR "/translations/pradoval_%1.ts").arg(code));
            QVERIFY2(kept.error.isEmpty(), qPrintable(code + QStringLiteral(": ") + kept.error));
            // Unfinished entries count as live, so a text that is present but not yet translated
            // passes here.
            const QStringList have = kept.LiveKeys();
            QStringList missing, surplus;
            // With wanted {A, B} and have {B, C}, missing becomes {A} and surplus {C}. Repeats
            // count: a key twice in wanted and once in have is missing once.
            std::set_difference(wanted.begin(), wanted.end(), have.begin(), have.end(), std::back_inserter(missing));
            std::set_difference(have.begin(), have.end(), wanted.begin(), wanted.end(), std::back_inserter(surplus));
            // A failed check leaves the whole test, so surplus texts and later languages go
            // unreported until this one passes.
            QVERIFY2(missing.isEmpty(),
                qPrintable(QStringLiteral("pradoval_%1.ts lacks %2 texts of the sources (build the "
                                          "translations_update target):\n")
                               .arg(code)
                               .arg(missing.size())
                    + Listed(missing)));
            QVERIFY2(surplus.isEmpty(),
                qPrintable(QStringLiteral("pradoval_%1.ts keeps %2 texts the sources no longer have (build the "
                                          "translations_update target):\n")
                               .arg(code)
                               .arg(surplus.size())
                    + Listed(surplus)));
        }
    }

    void theSensorCatalogueTextsAreCurrent()
    {
        const QVector<CatalogueText> texts = CollectCatalogueTexts();
        QVERIFY(texts.size() > 100);
        QFile kept(QStringLiteral(VELMO_SOURCE_DIR "/translations/sensor_catalogue_texts.h"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The file is opened without the Text flag, so its line endings take part in the
        // comparison, as does the order of the texts.
        QVERIFY2(kept.readAll() == CatalogueTextsSource(texts),
            "translations/sensor_catalogue_texts.h differs from the catalogue: build the translations_update target");
    }
};

// Supplies main(), which runs the private slots as tests. The class is defined in a .cpp file, so
// its moc output must be included after it.
QTEST_MAIN(CatalogueCompletenessTest)

#include "tst_catalogue_completeness.moc"
