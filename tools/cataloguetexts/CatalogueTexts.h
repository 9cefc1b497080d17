#pragma once

// The texts that the sensor catalogue passes through the translation system
// when it loads. They stand in plain tables, out of lupdate's sight, so the
// catalogue is loaded once with a translator that writes down every text it is
// asked for; the result is kept as a source file that lupdate reads.

#include <QString>
#include <QVector>

struct CatalogueText {
    QString context;
    QString source;
    QString comment; // empty: none
    bool hasComment = false;

    bool operator==(const CatalogueText& other) const
    {
        return context == other.context && source == other.source && comment == other.comment
            && hasComment == other.hasComment;
    }
};

// Every text once, in the order the catalogue first asks for it. Needs a
// QGuiApplication (the catalogue loads its icons).
QVector<CatalogueText> CollectCatalogueTexts();

// The source file for lupdate: one QT_TRANSLATE_NOOP line per text.
QByteArray CatalogueTextsSource(const QVector<CatalogueText>& texts);
