// The history of a large workspace, through the program's own window manager,
// saver, loader and history window, each figure beside a baseline measured in
// the same run:
//
// - open: a workspace of n series (runs of 8 series of 16 samples each) opened
//   from its file, the history tree rebuilt and drawn, for n = 1000, 8000 and
//   80,000; baseline: a plain QTreeView over a QStandardItemModel of the same
//   rows, built, laid out and drawn. Linear work shows as the same time per
//   series at every size: the goals are 8000 series open in under 2 s, and
//   the time per series of 8000 (and 80,000) within 5 x that of 1000.
// - run start and end: the time the GUI thread takes for a run's start and end
//   notices (a new run of 4 series listed, every row locked, then unlocked)
//   with 10 and with 568 runs held. Independent of the runs held shows as the
//   same time at both.
//
// Run from the build folder: bench/bench_history

#include "BenchSupport.h"

#include "core/DataManager.h"
#include "core/PradovalSignals.h"
#include "loggers/LogicManager.h"
#include "shell/Desktop.h"
#include "shell/HistoryTreeModel.h"
#include "shell/HistoryWindow.h"
#include "shell/MainWindow.h"
#include "shell/ProgramParts.h"
#include "shell/ShellWindows.h"
#include "shell/WindowsManager.h"
#include "shell/workspace/WorkspaceLoader.h"
#include "shell/workspace/WorkspaceSaver.h"
#include "windowbase/MultiLanguage.h"
#include "windowbase/PromptService.h"

#include <QApplication>
#include <QDir>
#include <QStandardItemModel>
#include <QTreeView>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int SeriesPerRun = 8;
constexpr int Samples = 16;
constexpr int Rounds = 3;

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double Best(const std::vector<double>& values)
{
    return *std::min_element(values.begin(), values.end());
}

// Lets the windows lay out and draw what changed.
void Settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

int AddRun(CDataManager& store, int series)
{
    CDataFolder* run = store.CreateDataFolder();
    double y[Samples];
    for (int s = 0; s < series; ++s) {
        const int key = store.CreateDataBranch(-1, 0.01, -1, -1, run->Key());
        CDataBranch* branch = store.GetDataBranch(key);
        branch->Rename(QStringLiteral("Voltage %1").arg(s));
        branch->SetUnit(QStringLiteral("mV"));
        for (int i = 0; i < Samples; ++i)
            y[i] = i * 0.5 + s;
        branch->AppendSamples(0.0, 1.0, y, Samples);
        run->AddBranchKey(key);
    }
    return run->Key();
}

// The anchor: a plain tree of the same rows, built, shown and drawn.
double PlainTree(int series)
{
    const auto start = Clock::now();
    QStandardItemModel model;
    QStandardItem* root = model.invisibleRootItem();
    for (int r = 0; r < series / SeriesPerRun; ++r) {
        auto* run = new QStandardItem(QStringLiteral("Run %1").arg(r + 1));
        for (int s = SeriesPerRun - 1; s >= 0; --s)
            run->appendRow(new QStandardItem(QStringLiteral("Voltage %1 (mV)").arg(s)));
        root->appendRow(run);
    }
    QTreeView view;
    view.setModel(&model);
    view.resize(370, 600);
    view.show();
    view.expand(model.index(model.rowCount() - 1, 0));
    Settle();
    return SecondsSince(start);
}

} // namespace

int main(int argc, char** argv)
{
    BenchEnvironment environment;
    QApplication app(argc, argv);
    QTemporaryDir scratch(QDir::currentPath() + QStringLiteral("/bench_history-XXXXXX"));

    CPromptService prompts;
    MultiLanguage language(prompts);
    CShellWindows windows(prompts);
    CDesktopServices desktop;
    CWorkspaceSaver saver(prompts);
    CWorkspaceLoader loader(prompts);
    CProgramParts program(CProgramServices {prompts, language, windows, desktop, saver, loader});
    MainWindow& window = program.Window();
    window.resize(1280, 800);
    program.Start();
    window.show();
    CWindowsManager& wm = window.WindowsManager();
    CDataManager& store = window.Loggers().Logic()->DataManager();
    auto* history = static_cast<CHistoryWindow*>(wm.HistoryWindow());
    // The windows are arranged, and the history hears the run notices, once
    // the program has started.
    WaitUntil([&] { return history->isVisible() && wm.CurrentGraph(); }, 5000);
    Settle();

    std::printf(
        "Opening a workspace: runs of %d series of %d samples, median of %d rounds\n", SeriesPerRun, Samples, Rounds);
    std::printf("%8s %12s %14s %12s %14s %22s\n", "series", "open (s)", "per series", "plain (s)", "per series",
        "per series / at 1000");
    double perSeriesAt1000 = 0.0;
    for (int series : {1000, 8000, 80000}) {
        wm.EmptyWorkspace();
        for (int r = 0; r < series / SeriesPerRun; ++r)
            AddRun(store, SeriesPerRun);
        const QString path = QDir(scratch.path()).filePath(QStringLiteral("history%1.pvw").arg(series));
        if (saver.saveWorkspaceToFile(wm, path) != 0) {
            std::printf("save failed: %s\n", qPrintable(saver.LastError()));
            return 1;
        }
        std::vector<double> open, plain;
        for (int round = 0; round < Rounds; ++round) {
            // Nothing unsaved: the open asks no question.
            wm.onNoMoredataToSave();
            const auto start = Clock::now();
            const int result = wm.openFile(path);
            Settle();
            open.push_back(SecondsSince(start));
            if (result != 0 || store.GetNumDataBranches() != series
                || history->Model().rowCount() != series / SeriesPerRun) {
                std::printf("open failed: %d\n", result);
                return 1;
            }
            plain.push_back(PlainTree(series));
        }
        // Medians of the rounds, the spread of the opens beside them.
        const RepeatFigures opened = FiguresOf(open);
        const RepeatFigures tree = FiguresOf(plain);
        const double perSeries = opened.median / series;
        if (series == 1000)
            perSeriesAt1000 = perSeries;
        std::printf("%8d %12.3f %11.1f us %12.3f %11.1f us %20.2f x%s   (opens %.3f - %.3f s)\n", series, opened.median,
            perSeries * 1e6, tree.median, tree.median / series * 1e6, perSeries / perSeriesAt1000,
            series == 1000 ? ""
                           : (perSeries <= 5.0 * perSeriesAt1000 ? "  (goal <= 5 x: met)" : "  (goal <= 5 x: MISSED)"),
            opened.fastest, opened.slowest);
    }

    std::printf("\nA run's start and end with runs held (4 series each)\n");
    std::printf("%8s %14s\n", "runs", "start+end (ms)");
    CPradovalSignals& hub = wm.Hub();
    for (int held : {10, 568}) {
        wm.EmptyWorkspace();
        for (int r = 0; r < held; ++r)
            AddRun(store, 4);
        history->Restore(true);
        Settle();
        std::vector<double> times;
        for (int round = 0; round < 20; ++round) {
            AddRun(store, 4);
            const auto start = Clock::now();
            hub.SignalLoggerStartedRun();
            Settle();
            hub.SignalLoggerExperimentEnd();
            Settle();
            times.push_back(SecondsSince(start) * 1000.0);
        }
        std::printf("%8d %14.2f   (%d runs listed)\n", held, Best(times), history->Model().rowCount());
    }
    return 0;
}
