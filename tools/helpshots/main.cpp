// velmo-helpshots: the pictures of the help pages, made by the program itself.
// It starts Velmo as main does, offscreen, with the logger simulator on a
// pseudo-terminal, takes the steps a user takes (the logger is found, sensors
// chosen, a run made, windows and dialogs opened) and saves each window as a PNG.
//
//   velmo-helpshots <picture folder> [--language <code>] [--translations <folder>]
//
// The pictures of the English pages are made again with the help_pictures target.

#include "HelpShots.h"

#include "shell/PradovalApp.h"

#include <QDir>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    CPradovalApp app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    CHelpShotOptions options;
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        if (arg == QLatin1String("--language") && !args.isEmpty())
            options.language = args.takeFirst();
        else if (arg == QLatin1String("--translations") && !args.isEmpty())
            options.translations = args.takeFirst();
        else if (!arg.startsWith(QLatin1String("--")) && options.folder.isEmpty())
            options.folder = arg;
        else {
            std::fprintf(stderr, "usage: velmo-helpshots <picture folder> [--language <code>] [--translations <folder>]\n");
            return 2;
        }
    }
    if (options.folder.isEmpty() || !QDir().mkpath(options.folder)) {
        std::fprintf(stderr, "velmo-helpshots: no picture folder to write into\n");
        return 2;
    }
    const QStringList failed = TakeHelpShots(options);
    for (const QString& what : failed)
        std::fprintf(stderr, "velmo-helpshots: %s\n", qPrintable(what));
    return failed.isEmpty() ? 0 : 1;
}
