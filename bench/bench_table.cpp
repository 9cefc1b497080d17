// The table window's speed and memory. A table is opened on one series of
// 10,000, 1,000,000 and 10,000,000 samples (the column added, the rows set,
// the grid scrolled to its last row and the rows in view painted), and the
// grid is then scrolled through: each step a jump to a new place and the
// paint of the rows in view. The 10,000-sample table, measured in the same
// run, is the baseline. Memory: the growth of the process's resident memory
// while the table opens, per row of the table (the series itself is made
// before).
//
// Goals: a table of 10,000,000 samples opens and scrolls in well under a
// second, within a few times the 10,000-sample table; the model and the
// delegates keep nothing per row.
//
// The 10,000,000-sample table at its end is saved as table-10M-end.png in the
// working folder.
//
// Usage: bench_table

#include "bench/BenchSupport.h"
#include "core/DataManager.h"
#include "core/PradovalSignals.h"
#include "core/SetupInfo.h"
#include "windowbase/PromptService.h"
#include "windowbase/WindowsManagerInterface.h"
#include "tests/core/TestStore.h"
#include "ui_CTableWindow.h"
#include "views/TableDelegate.h"
#include "views/TableModel.h"
#include "views/TableWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QPointer>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

class BenchArea : public QMdiArea, public IWindowsManager
{
public:
    explicit BenchArea(CPradovalSignals& hub)
        : m_Hub(hub)
    {
        resize(1200, 900);
    }
    QWidget* AreaWidget() override { return this; }
    CPradovalSignals& Hub() override { return m_Hub; }
    bool AlignToGrid() const override { return false; }
    QRect internalRect() const override { return rect(); }
    void KeepInside(QMdiSubWindow&) override { } // places nothing
    void SetLastGraphActive(CPradovalWindow*) override { }
    void SetLastTableActive(CPradovalWindow*) override { m_Current = nullptr; }
    void SetLastVideoWindowActive(CPradovalWindow*) override { }
    bool IsCurrentGraphWindow(const CPradovalWindow*) const override { return false; }
    void SetCurrentGraphWindow(CPradovalWindow*) override { }
    bool IsCurrentTableWindow(const CPradovalWindow* window) const override { return window && window == m_Current; }
    void SetCurrentTableWindow(CPradovalWindow* window) override { m_Current = window; }
    void SeriesValuesEdited(int) override { }
    void UpdateWindowsArrangement() override { }
    void OpenVideoWindow(const QString&, int) override { }

private:
    CPradovalSignals& m_Hub;
    QPointer<CPradovalWindow> m_Current;
};

// Resident memory of the process in bytes.
qint64 ResidentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * 4096 : 0;
}

int AddSeries(TestStore& s, CDataFolder* run, int n)
{
    const int key = s.store.CreateDataBranch(88, 0.001, 0, 0, run->Key());
    run->AddBranchKey(key);
    CDataBranch* series = s.store.GetDataBranch(key);
    std::vector<double> chunk;
    for (int first = 0; first < n; first += 1 << 16) {
        const int length = std::min(1 << 16, n - first);
        chunk.resize(size_t(length));
        for (int j = 0; j < length; ++j)
            chunk[size_t(j)] = (first + j) % 1000 * 0.01;
        series->AppendSamples(double(first), 1.0, chunk.data(), length);
    }
    return key;
}

void PaintRowsInView(QTableView* grid, QImage& image)
{
    grid->viewport()->render(&image);
}

struct Figures {
    double openMs = 0.0;
    double scrollMs = 0.0; // median of one jump and paint
    double worstScrollMs = 0.0;
    double bytesPerRow = 0.0;
};

Figures Measure(TestStore& s, BenchArea& area, CPromptService& prompts, int n)
{
    CDataFolder* run = s.store.CreateDataFolder();
    const int key = AddSeries(s, run, n);
    Figures figures;
    const qint64 before = ResidentBytes();
    QElapsedTimer timer;
    timer.start();
    auto* table = new CTableWindow(CTableWindowParts {area, s.store, s.catalogue, s.setup, prompts});
    area.addSubWindow(table);
    table->initWindow();
    table->show();
    table->addColumnByKey(key);
    table->dataModel()->setRowCount(table->dataDelegate()->getMaxSizeDataColumn());
    QTableView* grid = table->Form().tableView_data;
    QScrollBar* bar = table->dataScrollBar();
    bar->setValue(bar->maximum());
    QImage image(grid->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    PaintRowsInView(grid, image);
    figures.openMs = timer.nsecsElapsed() / 1e6;
    figures.bytesPerRow = double(ResidentBytes() - before) / n;
    if (n == 10000000)
        table->grab().save(QStringLiteral("table-10M-end.png"));

    std::vector<double> ms;
    for (int step = 0; step < 200; ++step) {
        timer.restart();
        // Jumps across the whole run, as a dragged scroll bar makes them.
        bar->setValue(int(qint64(bar->maximum()) * ((step * 7919) % 200) / 199));
        PaintRowsInView(grid, image);
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    figures.scrollMs = ms[ms.size() / 2];
    figures.worstScrollMs = ms.back();
    delete table;
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    BenchEnvironment environment;
    QApplication app(argc, argv);

    TestStore s;
    s.catalogue.LoadSensorInfo();
    CPromptService prompts;
    BenchArea area(s.hub);
    area.show();

    std::printf("%12s %12s %14s %14s %14s %10s\n", "samples", "open ms", "scroll ms", "worst ms", "bytes/row",
        "open/base");
    // A first table pays for what Qt sets up once: not measured.
    Measure(s, area, prompts, 10000);
    double base = 0.0;
    for (int n : {10000, 1000000, 10000000}) {
        const Figures f = Measure(s, area, prompts, n);
        if (n == 10000)
            base = f.openMs;
        std::printf("%12d %12.2f %14.3f %14.3f %14.2f %10.2f\n", n, f.openMs, f.scrollMs, f.worstScrollMs,
            f.bytesPerRow, base > 0 ? f.openMs / base : 0.0);
    }
    return 0;
}
