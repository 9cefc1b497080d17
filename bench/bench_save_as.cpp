// Save As of a workspace of 100 MB (four runs of five series, 312,500
// samples each, X and Y), through the program's own saver and so through the
// checked save, to a new file, against a plain write of the same bytes in
// 1 MiB pieces and one fsync, to a new file in the same folder; the two
// measured back to back, pair by pair, in the same run, so that a machine
// whose speed changes meanwhile weighs on both alike. Goal: the save no
// slower than 1.2 x the plain write.
//
// Then the save's writes taken apart, each without any sync, pair by pair
// again: the runs' and series' part of the file streamed into the checked
// save's device (and dropped, not committed), the same streamed into a device
// that drops every byte (what the stream alone costs), and the plain write of
// as many bytes.
//
// Run from the build folder: bench/bench_save_as [folder] [pairs] (default: a
// temporary folder beside the build, 7 pairs).

#include "BenchSupport.h"
#include "core/DataManager.h"
#include "files/CheckedSave.h"
#include "loggers/LogicManager.h"
#include "shell/Desktop.h"
#include "shell/MainWindow.h"
#include "shell/ProgramParts.h"
#include "shell/ShellWindows.h"
#include "shell/WindowsManager.h"
#include "shell/workspace/WorkspaceLoader.h"
#include "shell/workspace/WorkspaceSaver.h"
#include "windowbase/MultiLanguage.h"
#include "windowbase/PromptService.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int Runs = 4;
constexpr int SeriesPerRun = 5;
constexpr int SamplesPerSeries = 312500;
constexpr qint64 Piece = 1 << 20;

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void Fill(CDataManager& store)
{
    std::vector<double> y(SamplesPerSeries);
    for (int r = 0; r < Runs; ++r) {
        CDataFolder* run = store.CreateDataFolder();
        for (int s = 0; s < SeriesPerRun; ++s) {
            const int key = store.CreateDataBranch(-1, 0.001, -1, -1, run->Key());
            CDataBranch* series = store.GetDataBranch(key);
            series->Rename(QStringLiteral("Voltage %1").arg(s));
            series->SetUnit(QStringLiteral("mV"));
            for (int i = 0; i < SamplesPerSeries; ++i)
                y[size_t(i)] = std::sin(i * 0.001 * (s + 1) + r) * 1000.0;
            series->AppendSamples(0.0, 1.0, y.data(), SamplesPerSeries);
            run->AddBranchKey(key);
        }
    }
}

// The bytes written as a new file at path in 1 MiB pieces, synced once when
// asked; milliseconds, -1 when a write failed.
double PlainWrite(const QString& path, const QByteArray& bytes, bool sync)
{
    QFile::remove(path);
    const auto start = Clock::now();
    const int file = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file < 0)
        return -1;
    bool written = true;
    for (qint64 done = 0; done < bytes.size() && written; done += Piece) {
        const size_t size = size_t(qMin<qint64>(Piece, bytes.size() - done));
        written = ::write(file, bytes.constData() + done, size) == ssize_t(size);
    }
    if (sync && ::fsync(file) != 0)
        written = false;
    written = ::close(file) == 0 && written;
    return written ? MsSince(start) : -1;
}

// Takes every byte and keeps none.
class Drain : public QIODevice
{
public:
    Drain() { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override { return size; }
};

// The runs and series streamed into device; milliseconds.
double Stream(const CDataManager& store, QIODevice& device)
{
    const auto start = Clock::now();
    QDataStream out(&device);
    store.SaveAllBranchesAndFoldersToFile(&out);
    return MsSince(start);
}

void PrintRow(const char* what, const std::vector<double>& times)
{
    std::printf("  %-52s", what);
    PrintFigures(FiguresOf(times));
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    BenchEnvironment environment;
    QApplication app(argc, argv);
    QTemporaryDir scratch(QDir::currentPath() + QStringLiteral("/bench_save_as-XXXXXX"));
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : scratch.path();
    const int pairs = argc > 2 ? qMax(1, atoi(argv[2])) : 7;

    CPromptService prompts;
    MultiLanguage language(prompts);
    CShellWindows windows(prompts);
    CDesktopServices desktop;
    CWorkspaceSaver saver(prompts);
    CWorkspaceLoader loader(prompts);
    CProgramParts program(CProgramServices {prompts, language, windows, desktop, saver, loader});
    MainWindow& window = program.Window();
    CWindowsManager& wm = window.WindowsManager();
    CDataManager& store = window.Loggers().Logic()->DataManager();
    Fill(store);

    const QString saved = QDir(folder).filePath(QStringLiteral("saved as.pvw"));
    const QString plain = QDir(folder).filePath(QStringLiteral("plain.bin"));
    const QString streamed = QDir(folder).filePath(QStringLiteral("streamed.pvw"));
    if (saver.saveWorkspaceToFile(wm, saved) != 0) {
        std::printf("save failed: %s\n", qPrintable(saver.LastError()));
        return 1;
    }
    QFile file(saved);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray bytes = file.readAll();
    file.close();
    Drain drain;
    const qint64 streamBytes = [&] {
        QByteArray kept;
        QBuffer buffer(&kept);
        buffer.open(QIODevice::WriteOnly);
        Stream(store, buffer);
        return qint64(kept.size());
    }();
    const QByteArray streamedBytes = bytes.left(int(streamBytes));
    std::printf("Save As of %.1f MB (runs and series: %.1f MB) in %s, %d pairs, load %.1f\n", bytes.size() / 1e6,
        streamBytes / 1e6, qPrintable(folder), pairs, MachineLoad());

    std::vector<double> save, write, checked, alone, unsynced;
    for (int pair = 0; pair < pairs; ++pair) {
        QFile::remove(saved);
        auto start = Clock::now();
        if (saver.saveWorkspaceToFile(wm, saved) != 0) {
            std::printf("save failed: %s\n", qPrintable(saver.LastError()));
            return 1;
        }
        save.push_back(MsSince(start));
        write.push_back(PlainWrite(plain, bytes, true));

        {
            QFile::remove(streamed);
            CCheckedSave into(streamed);
            if (!into.Open())
                return 1;
            checked.push_back(Stream(store, into.Device()));
        }
        alone.push_back(Stream(store, drain));
        unsynced.push_back(PlainWrite(plain, streamedBytes, false));
    }
    QFile::remove(plain);
    QFile::remove(saved);

    std::printf("Whole, to a new file, synced:\n");
    PrintRow("Save As through the saver and the checked save", save);
    PrintRow("plain write of the same bytes and one fsync", write);
    std::printf("  ratio, pair by pair: ");
    PrintRatios(PairRatios(save, write));
    std::printf("   median %.2fx (goal: at most 1.20x)\n", MedianRatio(save, write));
    std::printf("The runs and series alone, nothing synced:\n");
    PrintRow("streamed into the checked save (not committed)", checked);
    PrintRow("streamed into a device that drops them", alone);
    PrintRow("plain write of as many bytes", unsynced);
    std::printf("  checked save / plain write, pair by pair: ");
    PrintRatios(PairRatios(checked, unsynced));
    std::printf("   median %.2fx\n", MedianRatio(checked, unsynced));
    return 0;
}
