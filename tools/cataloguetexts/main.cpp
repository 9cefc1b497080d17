// velmo-catalogue-texts: writes the sensor catalogue's translatable texts as a
// source file for lupdate (see CatalogueTexts.h).
//
//   velmo-catalogue-texts <output file>

#include "CatalogueTexts.h"

#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char** argv)
{
    // No screen is needed: the catalogue only loads its icons.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: velmo-catalogue-texts <output file>\n");
        return 2;
    }
    const QByteArray source = CatalogueTextsSource(CollectCatalogueTexts());
    QSaveFile out(args.at(1));
    if (!out.open(QIODevice::WriteOnly) || out.write(source) != source.size() || !out.commit()) {
        std::fprintf(stderr, "velmo-catalogue-texts: cannot write %s\n", qPrintable(args.at(1)));
        return 1;
    }
    return 0;
}
