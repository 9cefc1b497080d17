// Start-up: from a new process to the main window's first picture, for Velmo
// (the program's own start-up, as main runs it, in bench_startup_velmo) and
// for a plain Qt main window with the same kinds of widgets (menus, tool bars,
// a dock, a multiple-document area) started the same way, the baseline
// (bench_startup_plain, linked to Qt's widgets alone). Each start is a process
// of its own, offscreen, with the benchmark's settings folder; the two take
// turns, so that both meet the same load. Printed: the median and the spread
// of the times, their ratio, and the resident memory of each once it has
// idled a while (startup/StartupReport.h).
//
//   build/bench/bench_startup [starts]     (9 of each by default)

#include "BenchSupport.h"

#include <QProcess>

#include <cstdio>
#include <vector>

namespace {

struct StartFigures {
    double shownMs = -1.0; // from the process's start
    double fromMainMs = -1.0; // from its main: without loading the program and its libraries
    long rssKb = -1;
};

// One start of the child program of the given kind ("velmo" or "plain").
StartFigures StartChild(const QString& kind)
{
    StartFigures figures;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/bench_startup_") + kind, QStringList());
    QByteArray out;
    while (child.waitForReadyRead(60000)) {
        out += child.readAllStandardOutput();
        if (figures.shownMs < 0 && out.contains("shown "))
            figures.shownMs = clock.nsecsElapsed() / 1e6;
        if (out.contains("rss ") && out.endsWith('\n'))
            break;
    }
    for (const QByteArray& line : out.split('\n')) {
        if (line.startsWith("shown "))
            figures.fromMainMs = line.mid(6).toDouble();
        if (line.startsWith("rss "))
            figures.rssKb = line.mid(4).toLong();
    }
    if (!child.waitForFinished(30000)) {
        child.kill();
        child.waitForFinished();
    }
    return figures;
}

void PrintRow(const char* name, const std::vector<double>& times, const std::vector<double>& rss)
{
    std::printf("%-16s", name);
    PrintFigures(FiguresOf(times));
    const RepeatFigures memory = FiguresOf(rss);
    std::printf("   %6.1f MB (%5.1f - %5.1f)\n", memory.median / 1024.0, memory.fastest / 1024.0, memory.slowest / 1024.0);
}

} // namespace

int main(int argc, char** argv)
{
    // The children inherit the offscreen platform and the settings folder.
    BenchEnvironment environment;
    QCoreApplication app(argc, argv);
    const int starts = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 9;

    // Once each untimed: the system's file cache then holds both.
    StartChild(QStringLiteral("plain"));
    StartChild(QStringLiteral("velmo"));
    std::vector<double> plainTimes, velmoTimes, plainFromMain, velmoFromMain, plainRss, velmoRss;
    for (int i = 0; i < starts; ++i) {
        const StartFigures plain = StartChild(QStringLiteral("plain"));
        const StartFigures velmo = StartChild(QStringLiteral("velmo"));
        if (plain.shownMs < 0 || velmo.shownMs < 0) {
            std::printf("a start did not show its window\n");
            return 1;
        }
        plainTimes.push_back(plain.shownMs);
        velmoTimes.push_back(velmo.shownMs);
        plainFromMain.push_back(plain.fromMainMs);
        velmoFromMain.push_back(velmo.fromMainMs);
        plainRss.push_back(double(plain.rssKb));
        velmoRss.push_back(double(velmo.rssKb));
    }

    std::printf("Start-up to the main window's first picture, %d starts of each, offscreen\n", starts);
    std::printf("%-16s%30s   %s\n", "", "median (fastest - slowest)", "resident after idling");
    PrintRow("plain Qt window", plainTimes, plainRss);
    PrintRow("Velmo", velmoTimes, velmoRss);
    std::printf("of that, from main on (the rest loads the program and its libraries):\n");
    std::printf("%-16s", "plain Qt window");
    PrintFigures(FiguresOf(plainFromMain));
    std::printf("\n%-16s", "Velmo");
    PrintFigures(FiguresOf(velmoFromMain));
    std::printf("\n");
    const double ratio = FiguresOf(velmoTimes).median / FiguresOf(plainTimes).median;
    std::printf("Velmo / plain: %.2f x the time, %.2f x the memory (goal: within 2.5 x the time)\n", ratio,
        FiguresOf(velmoRss).median / FiguresOf(plainRss).median);
    return 0;
}
