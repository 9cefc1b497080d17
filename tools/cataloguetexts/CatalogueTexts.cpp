/*
 * Collects the texts the sensor catalogue asks to have translated and prints them as C++ source.
 * CollectCatalogueTexts loads a catalogue while a note-taking translator is installed and returns
 * what it noted. CatalogueTextsSource works from that list alone and needs neither the catalogue
 * nor the translator.
 */
#include "CatalogueTexts.h"

#include "sensors/SensorInfo.h"

#include <QCoreApplication>
#include <QSet>
#include <QTranslator>

#include <memory>

namespace {

// Answers nothing, so every text keeps its source, and notes what was asked.
class RecordingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char* comment, int) const override
    {
        // Qt asks every new translator for the layout direction: not a catalogue text.
        if (!source || !*source || qstrcmp(source, "QT_LAYOUT_DIRECTION") == 0)
            return QString();
        // A null comment and an empty one are kept apart, because they lead to different macros in
        // the output.
        CatalogueText text {QString::fromUtf8(context), QString::fromUtf8(source), QString::fromUtf8(comment),
            comment != nullptr};
        // The separators keep the fields from running together: without them "ab" with "c" and "a"
        // with "bc" would share a key, and the second would be dropped.
        const QString key = text.context + QChar(1) + text.source + QChar(1) + text.comment
            + (text.hasComment ? QStringLiteral("1") : QStringLiteral("0"));
        if (!seen.contains(key)) {
            seen.insert(key);
            texts.append(text);
        }
        return QString();
    }
    bool isEmpty() const override { return false; }

    // Mutable because translate is const in QTranslator, yet has to take notes.
    mutable QSet<QString> seen;
    mutable QVector<CatalogueText> texts;
};

// Makes a C string literal of the text's UTF-8 bytes, with a backslash before each quote and
// backslash: a"b becomes "a\"b".
QByteArray quoted(const QString& text)
{
    QByteArray out = "\"";
    for (char c : text.toUtf8()) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

} // namespace

QVector<CatalogueText> CollectCatalogueTexts()
{
    RecordingTranslator recorder;
    // Has to be in place before the catalogue loads, since only lookups made from here on are
    // noted.
    QCoreApplication::installTranslator(&recorder);
    {
        auto catalogue = std::make_unique<CSensorInfo>();
        catalogue->LoadSensorInfo();
        // The name an unknown ion gets is asked for only when one turns up.
        catalogue->getISEName(-1);
    }
    QCoreApplication::removeTranslator(&recorder);
    return recorder.texts;
}

QByteArray CatalogueTextsSource(const QVector<CatalogueText>& texts)
{
    QByteArray out = "// The sensor catalogue's texts, written by velmo-catalogue-texts from the\n"
                     "// catalogue as it loads, so that lupdate finds them. Not compiled; made again\n"
                     "// by the translations_update target.\n"
                     "\n"
                     "static const char* const kCatalogueTexts[] = {\n";
    for (const CatalogueText& t : texts) {
        if (t.hasComment)
            out += "    QT_TRANSLATE_NOOP3(" + quoted(t.context) + ", " + quoted(t.source) + ", " + quoted(t.comment)
                + "),\n";
        else
            out += "    QT_TRANSLATE_NOOP(" + quoted(t.context) + ", " + quoted(t.source) + "),\n";
    }
    out += "};\n";
    return out;
}
