// Saving and opening a workspace of 10,000,000 samples (four runs of five
// series, 500,000 samples each), through the program's own window manager,
// saver and loader, each beside a plain sequential write or read of the same
// number of bytes in the same folder, measured in the same run:
//
// - save: MB/s of the file written (header, runs, series, a notes window),
//   durable as the saver makes it (the file is synced before it takes the old
//   one's place); baseline: a plain write of as many bytes in 1 MiB pieces,
//   synced the same way (and, for reference, the same without the sync);
// - open: MB/s of the file read back into an emptied workspace; baseline: a
//   plain read of the file in 1 MiB pieces into a buffer of its size;
// - the peak memory the open takes (peak resident set, reset before the open)
//   beside the sample bytes of the file and the bytes the store holds after it;
// - damaged files: the longest the program goes without handling an event
//   while it opens a file whose run record runs into 20 MB of zeros (read a
//   tag of two bytes at a time) and one that asks for 20,002 graph windows;
//   baseline: a plain read of the same file;
// - many windows: opening a file of 64 notes windows (as many as a file
//   opens) on a classroom's 1024 by 768, all at one place and scattered over
//   one another, and placing its windows again alone (as when the area first
//   grows); baseline: the same with a lesson's 4 windows.
//
// Goals: both at least 50 % of their baselines; the open's peak no more than
// 1.2 x the data; no wait for an event over 1 s; the 64 windows placed well
// under 100 ms.
//
// Run from the build folder: bench/bench_workspace [folder] (default: a
// temporary folder beside the build).

#include "core/DataManager.h"
#include "loggers/LogicManager.h"
#include "shell/Desktop.h"
#include "shell/MainWindow.h"
#include "shell/NotesWindow.h"
#include "shell/ProgramParts.h"
#include "shell/ShellWindows.h"
#include "shell/WindowsManager.h"
#include "shell/workspace/WorkspaceFile.h"
#include "shell/workspace/WorkspaceLoader.h"
#include "shell/workspace/WorkspaceSaver.h"
#include "windowbase/MultiLanguage.h"
#include "windowbase/PradovalWindow.h"
#include "windowbase/PromptService.h"
#include "windowbase/WorkspaceBlock.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <malloc.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Runs = 4;
constexpr int SeriesPerRun = 5;
constexpr int SamplesPerSeries = 500000;
constexpr int Rounds = 3;
constexpr qint64 Piece = 1 << 20;

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double MBs(qint64 bytes, double seconds)
{
    return bytes / 1e6 / seconds;
}

// Resident set (kB) from /proc/self/status: "VmRSS" now, "VmHWM" its peak.
qint64 StatusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field)) + 1).trimmed().split(' ').first().toLongLong();
    return -1;
}

// Peak resident set starts again from the current one.
bool ResetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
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
            // As a logger run stores them: X the sample number, at a constant step.
            series->AppendSamples(0.0, 1.0, y.data(), SamplesPerSeries);
            run->AddBranchKey(key);
        }
    }
}

// A plain sequential write of `bytes` in 1 MiB pieces; synced when asked.
double PlainWrite(const QString& path, qint64 bytes, bool sync)
{
    QByteArray piece(int(Piece), '\x5a');
    const auto start = Clock::now();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return -1;
    for (qint64 done = 0; done < bytes; done += Piece)
        file.write(piece.constData(), qMin(Piece, bytes - done));
    file.flush();
    if (sync)
        fsync(file.handle());
    file.close();
    return SecondsSince(start);
}

// A plain sequential read of a whole file into a buffer of its size.
double PlainRead(const QString& path)
{
    const auto start = Clock::now();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    std::vector<char> buffer(size_t(file.size()));
    for (qint64 done = 0; done < file.size();) {
        const qint64 got = file.read(buffer.data() + done, qMin(Piece, file.size() - done));
        if (got <= 0)
            break;
        done += got;
    }
    const double seconds = SecondsSince(start);
    volatile char keep = buffer.empty() ? 0 : buffer[buffer.size() / 2];
    (void)keep;
    return seconds;
}

double Best(const std::vector<double>& values)
{
    return *std::min_element(values.begin(), values.end());
}

// Messages about damaged files are answered at once: nobody is there to read them.
class QuietPrompts : public CPromptService
{
protected:
    QMessageBox::StandardButton ShowMessage(QWidget*, QMessageBox::Icon, const QString&, const QString&,
        QMessageBox::StandardButtons, QMessageBox::StandardButton defaultButton) override
    {
        return defaultButton;
    }
};

// Opens the file through the loader while a timer ticks every 10 ms: the
// longest time between two ticks, in seconds.
double LongestWaitForEvents(CWorkspaceLoader& loader, CWindowsManager& wm, const QString& path)
{
    QTimer ticks;
    auto last = Clock::now();
    double longest = 0.0;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longest = std::max(longest, SecondsSince(last));
        last = Clock::now();
    });
    ticks.start(10);
    QFile file(path);
    loader.SetWorkspace(wm);
    last = Clock::now();
    loader.loadWorkspaceFromPvwFileParam(file);
    return std::max(longest, SecondsSince(last));
}

} // namespace

// A file of `count` notes windows after the header, 360 by 260 at one place,
// or scattered over a quarter of the screen (the same every run).
QByteArray ManyNotes(const QByteArray& header, int count, bool scattered)
{
    QByteArray bytes = header;
    QDataStream out(&bytes, QIODevice::Append);
    quint32 next = 12345;
    const auto step = [&next](int range) {
        next = next * 1103515245u + 12345u;
        return int((next >> 16) % quint32(range));
    };
    for (int i = 0; i < count; ++i) {
        const int x = scattered ? 380 + step(256) : 420;
        const int y = scattered ? step(192) : 40;
        out << qint16(NotesBlockTag) << qint16(CPradovalWindow::TagGeometryStart) << qint16(CPradovalWindow::TagTitle)
            << QStringLiteral("Notes") << qint16(1101) << qint32(x) << qint16(1102) << qint32(y) << qint16(1103)
            << qint32(360) << qint16(1104) << qint32(260) << qint16(CPradovalWindow::TagGeometryEnd)
            << qint16(NotesBlockTag + 1);
    }
    return bytes;
}

int main(int argc, char** argv)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir scratch(QDir::currentPath() + QStringLiteral("/bench_workspace-XXXXXX"));
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : scratch.path();

    QuietPrompts prompts;
    MultiLanguage language(prompts);
    CShellWindows windows(prompts);
    CDesktopServices desktop;
    CWorkspaceSaver saver(prompts);
    CWorkspaceLoader loader(prompts);
    CProgramParts program(CProgramServices {prompts, language, windows, desktop, saver, loader});
    MainWindow& window = program.Window();
    window.resize(1280, 800);
    window.show();
    CWindowsManager& wm = window.WindowsManager();
    CDataManager& store = window.Loggers().Logic()->DataManager();

    Fill(store);
    if (auto* notes = dynamic_cast<cnoteswindow*>(wm.ShowNotesWindow()))
        notes->SetText(QStringLiteral("Four runs of five series."));
    const qint64 samples = qint64(Runs) * SeriesPerRun * SamplesPerSeries;
    const QString path = QDir(folder).filePath(QStringLiteral("bench.pvw"));
    const QString plain = QDir(folder).filePath(QStringLiteral("plain.bin"));
    std::printf("Workspace: %d runs x %d series x %d samples = %lld samples, in %s\n", Runs, SeriesPerRun,
        SamplesPerSeries, static_cast<long long>(samples), qPrintable(folder));

    std::vector<double> save, write, writeNoSync, open, read;
    qint64 fileBytes = 0;
    qint64 peakKb = 0;
    qint64 baseKb = 0;
    qint64 heldBytes = 0;
    for (int round = 0; round < Rounds; ++round) {
        auto start = Clock::now();
        if (saver.saveWorkspaceToFile(wm, path) != 0) {
            std::printf("save failed: %s\n", qPrintable(saver.LastError()));
            return 1;
        }
        save.push_back(SecondsSince(start));
        fileBytes = QFileInfo(path).size();
        write.push_back(PlainWrite(plain, fileBytes, true));
        writeNoSync.push_back(PlainWrite(plain, fileBytes, false));

        // The open reads into an emptied workspace; its memory is measured from there.
        wm.EmptyWorkspace();
        malloc_trim(0);
        baseKb = StatusKb("VmRSS:");
        const bool peakKnown = ResetPeak();
        QFile file(path);
        loader.SetWorkspace(wm);
        start = Clock::now();
        const int result = loader.loadWorkspaceFromPvwFileParam(file);
        open.push_back(SecondsSince(start));
        peakKb = peakKnown ? StatusKb("VmHWM:") : -1;
        if (result != 0 || store.GetNumDataBranches() != Runs * SeriesPerRun) {
            std::printf("open failed: %d\n", result);
            return 1;
        }
        heldBytes = 0;
        for (const CDataBranch* series : store.AllBranches())
            heldBytes += series->GetSampleBytes();
        read.push_back(PlainRead(plain));
    }
    QFile::remove(plain);

    const double saveMBs = MBs(fileBytes, Best(save));
    const double writeMBs = MBs(fileBytes, Best(write));
    const double openMBs = MBs(fileBytes, Best(open));
    const double readMBs = MBs(fileBytes, Best(read));
    std::printf("File: %.1f MB (best of %d rounds each)\n", fileBytes / 1e6, Rounds);
    std::printf(
        "Save:  %8.1f MB/s   plain write, synced: %8.1f MB/s   = %5.1f %%   (plain write unsynced: %.1f MB/s)\n",
        saveMBs, writeMBs, 100.0 * saveMBs / writeMBs, MBs(fileBytes, Best(writeNoSync)));
    std::printf("Open:  %8.1f MB/s   plain read:          %8.1f MB/s   = %5.1f %%\n", openMBs, readMBs,
        100.0 * openMBs / readMBs);
    if (peakKb > 0) {
        const double peak = (peakKb - baseKb) * 1024.0;
        const double sampleBytes = samples * 16.0;
        std::printf("Open's peak memory: %.1f MB above the emptied workspace = %.2f x the file's sample bytes "
                    "(%.1f MB), %.2f x what the store holds after it (%.1f MB)\n",
            peak / 1e6, peak / sampleBytes, sampleBytes / 1e6, peak / heldBytes, heldBytes / 1e6);
    } else {
        std::printf("Open's peak memory: not measurable here (no /proc/self/clear_refs)\n");
    }

    // Damaged files, built from what the saver writes: its header, and a graph
    // window's block.
    wm.EmptyWorkspace();
    wm.ShowGraphWindow();
    if (saver.saveWorkspaceToFile(wm, path) != 0)
        return 1;
    QFile saved(path);
    if (!saved.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray one = saved.readAll();
    saved.close();
    QByteArray graphStart;
    QDataStream(&graphStart, QIODevice::WriteOnly)
        << qint16(GraphBlockTag) << qint16(CPradovalWindow::TagGeometryStart);
    const QByteArray graph = one.mid(one.indexOf(graphStart));
    QByteArray runStart;
    QDataStream(&runStart, QIODevice::WriteOnly)
        << qint16(WorkspaceFile::RunTag) << qint16(700) << QStringLiteral("Run 1");
    const struct {
        const char* what;
        QByteArray content;
    } damaged[] = {
        {"a run record running into 20 MB of zeros",
            one.left(WorkspaceFile::HeaderBytes) + runStart + QByteArray(20 << 20, '\0')},
        {"20,002 graph windows", one.left(WorkspaceFile::HeaderBytes) + graph.repeated(20002)},
    };
    for (const auto& file : damaged) {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(file.content) != file.content.size())
            return 1;
        out.close();
        const double longest = LongestWaitForEvents(loader, wm, path);
        std::printf(
            "Opening %s (%.1f MB): longest wait for events %.0f ms   plain read: %.0f ms   (goal: under 1000 ms)\n",
            file.what, file.content.size() / 1e6, longest * 1000.0, PlainRead(path) * 1000.0);
    }

    // Many windows over one another, each placed so that the title bars
    // behind it show: in the program's window as it starts, with the set-up
    // and history column.
    program.Start();
    window.resize(1024, 768);
    QCoreApplication::processEvents();
    for (const bool scattered : {false, true}) {
        double opened[2] = {};
        double placed[2] = {};
        const int counts[2] = {4, CWorkspaceLoader::MaxWindowsPerFile};
        for (int i = 0; i < 2; ++i) {
            QFile out(path);
            if (!out.open(QIODevice::WriteOnly)
                || out.write(ManyNotes(one.left(WorkspaceFile::HeaderBytes), counts[i], scattered)) <= 0)
                return 1;
            out.close();
            std::vector<double> opens, places;
            for (int round = 0; round < Rounds; ++round) {
                wm.EmptyWorkspace();
                QFile file(path);
                loader.SetWorkspace(wm);
                const auto start = Clock::now();
                if (loader.loadWorkspaceFromPvwFileParam(file) != 0)
                    return 1;
                opens.push_back(SecondsSince(start));
                const auto again = Clock::now();
                wm.PlaceRestoredWindows();
                places.push_back(SecondsSince(again));
            }
            opened[i] = Best(opens);
            placed[i] = Best(places);
        }
        std::printf("Opening %d notes windows %s at 1024 x 768: %.1f ms, placing them alone %.2f ms   "
                    "%d windows: %.1f ms, %.2f ms   (goal: placing under 100 ms)\n",
            counts[1], scattered ? "scattered" : "at one place", opened[1] * 1000.0, placed[1] * 1000.0, counts[0],
            opened[0] * 1000.0, placed[0] * 1000.0);
    }
    return 0;
}
