#pragma once

// Reads a translation catalogue (.ts): its messages with their context, source
// text, disambiguation comment and translation, as lupdate and lrelease see them.

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QXmlStreamReader>

#include <algorithm>

struct TsMessage {
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    QString type; // of the translation: "" (finished), "unfinished", "vanished", "obsolete"
    QStringList translations; // one, or one per plural form

    // What identifies a message to the translation system.
    QString Key() const { return context + QStringLiteral(" | ") + source + (comment.isEmpty() ? QString() : QStringLiteral(" | ") + comment); }
    bool Live() const { return type != QLatin1String("vanished") && type != QLatin1String("obsolete"); }
};

// The text of the current element; lupdate writes a control character as an
// element of its own: <byte value="xd"/>.
inline QString ReadTsText(QXmlStreamReader& xml)
{
    QString text;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            text += xml.text();
            break;
        case QXmlStreamReader::StartElement:
            ++depth;
            if (xml.name() == QLatin1String("byte")) {
                QString value = xml.attributes().value(QLatin1String("value")).toString();
                const bool hex = value.startsWith(QLatin1Char('x'));
                bool ok = false;
                const int code = (hex ? value.mid(1) : value).toInt(&ok, hex ? 16 : 10);
                if (ok)
                    text += QChar(code);
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return text;
}

struct TsFile {
    QString language;
    QVector<TsMessage> messages;
    QString error;

    static TsFile Read(const QString& path)
    {
        TsFile ts;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            ts.error = file.errorString();
            return ts;
        }
        QXmlStreamReader xml(&file);
        QString context;
        TsMessage message;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            const QStringRef name = xml.name();
            if (name == QLatin1String("TS")) {
                ts.language = xml.attributes().value(QLatin1String("language")).toString();
            } else if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                message = TsMessage();
                message.context = context;
                message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            } else if (name == QLatin1String("source")) {
                message.source = ReadTsText(xml);
            } else if (name == QLatin1String("comment")) {
                message.comment = ReadTsText(xml);
            } else if (name == QLatin1String("translation")) {
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                if (message.numerus) {
                    while (xml.readNextStartElement())
                        message.translations << ReadTsText(xml);
                } else {
                    message.translations << ReadTsText(xml);
                }
                ts.messages << message;
            }
        }
        if (xml.hasError())
            ts.error = xml.errorString();
        return ts;
    }

    QStringList LiveKeys() const
    {
        QStringList keys;
        for (const TsMessage& m : messages)
            if (m.Live())
                keys << m.Key();
        keys.sort();
        return keys;
    }
};

// The placeholders of a text (%1 to %99, %L1, %n, %Ln), sorted: a translation
// may move them but must keep every one.
inline QStringList Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d{1,2}|n)"));
    QStringList found;
    auto it = placeholder.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(0);
    found.sort();
    return found;
}

// The accelerator marks of a text: a single '&' before a character ("&&" is a
// plain ampersand).
inline int AcceleratorMarks(const QString& text)
{
    int marks = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        if (i + 1 < text.size() && !text.at(i + 1).isSpace())
            ++marks;
    }
    return marks;
}
