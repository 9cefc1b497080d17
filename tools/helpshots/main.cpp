// velmo-helpshots: the pictures of the help pages, made by the program itself.
// It starts Velmo as main does, offscreen, with the logger simulator on a
// pseudo-terminal, takes the steps a user takes (the logger is found, sensors
// chosen, a run made, windows and dialogs opened) and saves each window as a PNG.
//
//   velmo-helpshots <picture folder> [--language <code>] [--translations <folder>]
//   velmo-helpshots --pages <help folder> <code>... [--translations <folder>]
//
// The second form takes the pictures of every language named into
// <help folder>/<code>/pictures: the build's help_pages target makes them so.
// A program installs one language's catalogues for good, so each language runs
// in a process of its own; they run side by side, since each mostly waits for
// the simulated logger.

#include "HelpShots.h"

#include "shell/PradovalApp.h"

#include <QDir>
#include <QProcess>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Longest time one language may take, on a loaded machine.
constexpr int LanguageTimeoutMs = 300000;

int Usage()
{
    std::fprintf(stderr,
        "usage: velmo-helpshots <picture folder> [--language <code>] [--translations <folder>]\n"
        "       velmo-helpshots --pages <help folder> <code>... [--translations <folder>]\n");
    return 2;
}

// Every language at once, each in a child process; their output is shown only
// when one fails.
int TakeEveryLanguage(const QString& helpFolder, const QStringList& codes, const QString& translations)
{
    std::vector<std::unique_ptr<QProcess>> runs;
    for (const QString& code : codes) {
        QStringList arguments {
            helpFolder + QLatin1Char('/') + code + QStringLiteral("/pictures"), QStringLiteral("--language"), code};
        if (!translations.isEmpty())
            arguments << QStringLiteral("--translations") << translations;
        auto run = std::make_unique<QProcess>();
        run->setProcessChannelMode(QProcess::MergedChannels);
        run->start(QCoreApplication::applicationFilePath(), arguments);
        runs.push_back(std::move(run));
    }
    int failures = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        QProcess& run = *runs[i];
        const bool ended = run.waitForFinished(LanguageTimeoutMs);
        if (!ended)
            run.kill();
        if (ended && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0)
            continue;
        ++failures;
        run.waitForFinished();
        std::fprintf(stderr, "velmo-helpshots: the pictures of \"%s\" failed%s:\n%s\n", qPrintable(codes.at(int(i))),
            ended ? "" : " (timed out)", run.readAll().constData());
    }
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Taking the languages' pictures needs no window of its own.
    bool everyLanguage = false;
    for (int i = 1; i < argc; ++i)
        everyLanguage = everyLanguage || QByteArray(argv[i]) == "--pages";
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app;
    if (everyLanguage)
        app = std::make_unique<QCoreApplication>(argc, argv);
    else
        app = std::make_unique<CPradovalApp>(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    CHelpShotOptions options;
    QString pages;
    QStringList codes;
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        if (arg == QLatin1String("--language") && !args.isEmpty())
            options.language = args.takeFirst();
        else if (arg == QLatin1String("--translations") && !args.isEmpty())
            options.translations = args.takeFirst();
        else if (arg == QLatin1String("--pages") && !args.isEmpty())
            pages = args.takeFirst();
        else if (arg.startsWith(QLatin1String("--")))
            return Usage();
        else if (!pages.isEmpty())
            codes << arg;
        else if (options.folder.isEmpty())
            options.folder = arg;
        else
            return Usage();
    }
    if (!pages.isEmpty())
        return codes.isEmpty() ? Usage() : TakeEveryLanguage(pages, codes, options.translations);
    if (options.folder.isEmpty() || !QDir().mkpath(options.folder)) {
        std::fprintf(stderr, "velmo-helpshots: no picture folder to write into\n");
        return 2;
    }
    const QStringList failed = TakeHelpShots(options);
    for (const QString& what : failed)
        std::fprintf(stderr, "velmo-helpshots: %s\n", qPrintable(what));
    return failed.isEmpty() ? 0 : 1;
}
