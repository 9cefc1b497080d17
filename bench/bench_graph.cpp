// The graph window's speed. First the full repaint (everything a paint event
// draws: strips, scales, grids, titles and the plot) of a window whose time
// plot is 1000 pixels wide, holding 10,000, 1,000,000 and 10,000,000 samples
// of a slow wave with noise on it and 10,000 and 10,000,000 samples of a
// dense one (50 Hz sampled at 10 kHz, with noise: every column spans the
// whole wave), and of XY plots of 1,000,000 samples, smooth and noisy. Beside
// each, measured in the same run as a baseline, the plot line alone drawn by
// visiting every sample and drawing every stroke as a line: the drawing rule
// as it reads (for XY plots the drawing they had before). Each figure is the
// median of its repeats with their spread (fastest to slowest). Last, how
// many pixels of the plot line as the window draws it differ from the
// baseline's, and by how much at most: the same picture.
//
// Then the noisy XY plot drawn afresh after each change a user makes to what
// it shows (zooms in and out, a pan drag, resizes, new samples), three times
// over: each whole-window redraw beside the baseline measured at the same
// step, the plot line alone drawn as it was before the series' summaries drew
// it (every sample visited), and the pixels the two lines lie apart.
//
// Then a live run through the real logic manager: the simulated wireless
// logger streams 4 series back to back (fast mode) into a graph that follows
// the run, and the GUI thread's worst event-loop latency is measured with a
// 1 ms timer, as bench_wireless_ingest does, beside the most processor time
// the thread spent between two of its ticks (which a busy machine's waits for
// a processor do not inflate); first once with no graph following the run (the
// baseline: what the rest of the program costs the GUI thread), then the
// given number of runs with the graph. Each run's worst stall, the wall time
// the user waits, is taken apart into the GUI thread's processor time, its
// time waiting for a processor and the rest, when it slept on something (a
// lock, memory the kernel made), and the first followed run's is set beside
// the runs after it.
// Beside them, the page faults the GUI thread took during each run: the fresh
// memory it touched itself, a fault costing it microseconds on a virtual
// machine.
// The last followed run is saved as graph-live-run.png in the working folder.
// Every part prints the machine's load, the one-minute average.
//
// Then export to CSV, copy and print of a graph of two plots holding 10,000,000
// samples each: the time of each, and for the export the longest stretch the
// GUI thread went without handling events (the progress dialog's updates),
// beside the number formatter the export used to use (Double2String with five
// decimals) on the same values as a baseline.
//
// With VELMO_PICTURES naming a folder, the plot line and the whole window of
// each repaint case are written there; with VELMO_EARLIER_PICTURES naming a
// folder that an earlier build wrote them to, each is compared with its
// earlier self pixel for pixel: a change of the drawing's speed keeps its
// pictures.
//
// Goals: the 10,000,000-sample repaints within 2x the 10,000-sample ones of
// the same wave; the noisy XY repaint under 30 ms, and every redraw of it
// after a change; the worst GUI latency of every live run under 20 ms with
// every series at 100,000 samples per second or more, the first followed run
// stalling the GUI thread no longer than the longest of the runs after it.
//
// Usage: bench_graph [instants per channel of the live run, default 10000000]
//                    [live runs, default 3] [parts: repaint, redraw (the XY plot's redraws after
//                    changes alone, which repaint includes), live, export or all]

#include "bench/BenchArea.h"
#include "bench/BenchMemory.h"
#include "bench/SimulatedLogger.h"
#include "core/DataManager.h"
#include "core/PradovalSignals.h"
#include "core/SetupInfo.h"
#include "core/Utilities.h"
#include "graph/GraphCsv.h"
#include "graph/GraphWindow.h"
#include "graph/PlotLines.h"
#include "graph/SeriesSummary.h"
#include "loggers/LogicManager.h"
#include "loggers/sondrel/SondrelCatalogueFill.h"
#include "loggers/sondrel/SondrelManager.h"
#include "tools/loggersim/SondrelSimulator.h"
#include "windowbase/PromptService.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <vector>

namespace {

// A slow wave with noise on it: every column of a long series spans a band.
double Signal(qint64 i, qint64 n)
{
    const double t = double(i) / double(n);
    return 3.0 * std::sin(2.0 * M_PI * 3.0 * t) + 0.5 * std::sin(double(i) * 0.37) + 0.2 * std::sin(double(i) * 2.9);
}

// 50 Hz sampled at 10 kHz with noise of a tenth of its amplitude: a long
// series fills every column from the wave's bottom to its top.
double Dense(qint64 i)
{
    // A fixed pseudo-random sequence (a 64-bit mix of the index), so every run draws the same.
    quint64 z = quint64(i) * 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    const double noise = double(z >> 11) / double(1ull << 53) - 0.5;
    return std::sin(2.0 * M_PI * 50.0 * double(i) / 10000.0) + 0.2 * noise;
}

// The XY plots: Y against an X that sweeps to and fro, smooth or with noise
// that moves every sample a dozen rows.
double XYWave(qint64 i, qint64 n, bool noisy)
{
    return 3.0 * std::sin(2.0 * M_PI * 2.0 * double(i) / n) + (noisy ? 0.5 * std::sin(double(i) * 0.37) : 0.0);
}
double XYAxis(qint64 i, qint64 n)
{
    return 3.0 * std::cos(2.0 * M_PI * 3.0 * double(i) / n);
}

int AddSeries(CDataManager& store, qint64 n, const std::function<double(qint64)>& value)
{
    const int key = store.CreateDataBranch(SpecialSensorFunction, 0.001, -1, -1, -1);
    CDataBranch* series = store.GetDataBranch(key);
    series->Rename(QStringLiteral("Signal"));
    series->SetColor(QColor(200, 30, 30));
    series->SetRateCode(12);
    std::vector<double> chunk;
    for (qint64 first = 0; first < n; first += 1 << 16) {
        const int length = int(std::min<qint64>(1 << 16, n - first));
        chunk.resize(size_t(length));
        for (int j = 0; j < length; ++j)
            chunk[size_t(j)] = value(first + j);
        series->AppendSamples(double(first), 1.0, chunk.data(), length);
    }
    return key;
}

struct Timing {
    double median = 0.0;
    double best = 0.0;
    double worst = 0.0;
};

Timing Time(int repeats, const std::function<void()>& work)
{
    std::vector<double> ms;
    for (int r = 0; r < repeats; ++r) {
        QElapsedTimer timer;
        timer.start();
        work();
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return Timing {ms[ms.size() / 2], ms.front(), ms.back()};
}

// "median (fastest - slowest)" of a timing, in milliseconds.
QByteArray Spread(const Timing& t)
{
    return QByteArray::number(t.median, 'f', 2) + " ms (" + QByteArray::number(t.best, 'f', 2) + " - "
        + QByteArray::number(t.worst, 'f', 2) + ")";
}

struct PixelsApart {
    qint64 differing = 0; // pixels
    int largest = 0; // the largest difference of a colour channel, of 255
};

PixelsApart Compare(const QImage& one, const QImage& other)
{
    PixelsApart apart;
    if (one.size() != other.size()) {
        apart.differing = qint64(one.width()) * one.height();
        apart.largest = 255;
        return apart;
    }
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            const int channel = std::max(
                {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            apart.largest = std::max(apart.largest, channel);
            apart.differing += channel > 0;
        }
    return apart;
}

// Widens the window until its plot area is `width` pixels wide.
void SetPlotWidth(CGraphWindow* graph, int width)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        graph->UpdateInternalrect();
        const int difference = width - graph->Axes().PlotRect().width();
        if (difference == 0)
            return;
        graph->resize(graph->width() + difference, graph->height());
    }
}

// The repaint of a window, as its paint event draws it.
void Repaint(CGraphWindow* graph, QImage& image)
{
    graph->render(&image);
}

// A plot line drawn on white, antialiased, clipped to the plot area.
QImage LineOnWhite(const QSize& size, const QRect& area, const std::function<void(QPainter&)>& draw)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(area);
    draw(painter);
    return picture;
}

// The place and ranges the graph draws its first plot with.
PlotLineFrame FrameOf(CGraphWindow* graph)
{
    PlotLineFrame frame;
    frame.rect = graph->Axes().PlotRect();
    frame.xMin = graph->Model().XMin();
    frame.xMax = graph->Model().XMax();
    frame.yMin = graph->GetPlot(0).Min();
    frame.yMax = graph->GetPlot(0).Max();
    return frame;
}

void ShowOnly(CGraphWindow* graph, int key, bool xy, int xKey)
{
    graph->ClearAllPlots();
    if (xy) {
        graph->setFourierGraph(key, xKey);
        return;
    }
    CGraphPlot plot;
    plot.SetKey(key);
    plot.SetName(QStringLiteral("Signal"));
    plot.SetUnit(QStringLiteral("V"));
    plot.SetColor(QColor(200, 30, 30));
    plot.SetRateCode(12);
    graph->AddPlot(plot);
    graph->AutoScaleAllAxis(false);
}

// The noisy XY plot of 1,000,000 samples drawn afresh after each change a
// user makes to what it shows, three times over: zooms in around a point of
// the line, a pan drag at 5 x, zooms back out, resizes of the window and
// samples added to both series. Each change is followed by a repaint of the
// whole window, timed; beside it, as the baseline, the plot line alone as it
// was drawn before the summaries drew it (every sample visited), and how far
// the two drawings of the line lie apart.
void RedrawAfterChanges(CGraphWindow* graph, CDataManager& store, QImage& image)
{
    constexpr qint64 n = 1000000;
    const int key = AddSeries(store, n, [](qint64 i) { return XYWave(i, n, true); });
    const int xKey = AddSeries(store, n, [](qint64 i) { return XYAxis(i, n); });
    CDataBranch* series = store.GetDataBranch(key);
    CDataBranch* xSeries = store.GetDataBranch(xKey);
    const QSize size = graph->size();
    ShowOnly(graph, key, true, xKey);
    Repaint(graph, image);
    const float x0 = graph->Model().XMin();
    const float x1 = graph->Model().XMax();
    const float y0 = graph->GetPlot(0).Min();
    const float y1 = graph->GetPlot(0).Max();
    auto view = [=](float zoom, float cx, float cy) {
        const float halfWidth = (x1 - x0) / 2.0f / zoom;
        const float halfHeight = (y1 - y0) / 2.0f / zoom;
        graph->SetAxisMinMax(-1, cx - halfWidth, cx + halfWidth, false);
        graph->SetAxisMinMax(0, cy - halfHeight, cy + halfHeight, false);
    };
    const float cx = x0 + 0.3f * (x1 - x0);
    const float cy = y0 + 0.6f * (y1 - y0);
    struct Change {
        const char* kind;
        std::function<void()> make;
    };
    std::vector<Change> changes;
    for (float zoom : {1.5f, 2.0f, 3.0f, 5.0f, 10.0f, 20.0f})
        changes.push_back({"zoom in", [=] { view(zoom, cx, cy); }});
    for (int step = 1; step <= 12; ++step)
        changes.push_back(
            {"pan", [=] { view(5.0f, cx + step * 0.02f * (x1 - x0), cy - step * 0.01f * (y1 - y0)); }});
    for (float zoom : {3.0f, 1.5f})
        changes.push_back({"zoom out", [=] { view(zoom, cx, cy); }});
    changes.push_back({"zoom out", [=] { view(1.0f, (x0 + x1) / 2.0f, (y0 + y1) / 2.0f); }});
    for (int width : {size.width() - 100, size.width() + 100, size.width()})
        changes.push_back({"resize", [=] { graph->resize(width, size.height()); }});
    auto append = [&] {
        for (CDataBranch* s : {series, xSeries}) {
            const int count = s->GetSampleCount();
            const double value = s == series ? XYWave(count, n, true) : XYAxis(count, n);
            s->AppendSamples(double(count), 1.0, &value, 1);
        }
    };
    for (int k = 0; k < 3; ++k)
        changes.push_back({"new sample", append});

    const char* const kinds[] = {"zoom in", "pan", "zoom out", "resize", "new sample"};
    std::vector<double> redraws[5];
    std::vector<double> before[5];
    std::vector<double> redrawsCpu[5];
    std::vector<double> lineNow[5];
    std::vector<double> everyRedraw;
    PixelsApart apart;
    const CSeriesSummary none; // holds nothing: the drawing visits every sample
    for (int round = 0; round < 3; ++round) {
        for (const Change& change : changes) {
            change.make();
            if (image.size() != graph->size())
                image = QImage(graph->size(), QImage::Format_ARGB32_Premultiplied);
            const qint64 cpuBefore = ThreadCpuNs();
            const double redraw = Time(1, [&] { Repaint(graph, image); }).median;
            const double redrawCpu = (ThreadCpuNs() - cpuBefore) / 1e6;
            const PlotLineFrame frame = FrameOf(graph);
            const int count = series->GetSampleCount();
            const PlotLineLook look {Qt::red, 0};
            QImage pictures[2];
            double drawnBefore = 0.0;
            double drawnNow = 0.0;
            CSeriesSummary summary;
            CSeriesSummary xSummary;
            summary.Update(*series);
            xSummary.Update(*xSeries);
            pictures[0] = LineOnWhite(graph->size(), frame.rect, [&](QPainter& painter) {
                drawnNow = Time(1, [&] {
                    DrawXYPlot(painter, *series, summary, *xSeries, xSummary, count, frame, look);
                }).median;
            });
            pictures[1] = LineOnWhite(graph->size(), frame.rect, [&](QPainter& painter) {
                drawnBefore
                    = Time(1, [&] { DrawXYPlot(painter, *series, none, *xSeries, none, count, frame, look); }).median;
            });
            const PixelsApart step = Compare(pictures[0], pictures[1]);
            apart.differing += step.differing;
            apart.largest = std::max(apart.largest, step.largest);
            const int kind = int(std::find_if(std::begin(kinds), std::end(kinds),
                                     [&](const char* k) { return std::strcmp(k, change.kind) == 0; })
                - std::begin(kinds));
            redraws[kind].push_back(redraw);
            redrawsCpu[kind].push_back(redrawCpu);
            lineNow[kind].push_back(drawnNow);
            before[kind].push_back(drawnBefore);
            everyRedraw.push_back(redraw);
        }
    }
    std::printf("  XY noisy, %lld samples, drawn afresh after each change, %d changes x 3 (machine load %.1f); the "
                "whole window's redraw beside the baseline: the plot line alone drawn as before, every sample "
                "visited\n",
        static_cast<long long>(n), int(changes.size()), MachineLoad());
    for (int kind = 0; kind < 5; ++kind) {
        const RepeatFigures now = FiguresOf(redraws[kind]);
        const RepeatFigures was = FiguresOf(before[kind]);
        std::printf("    %-10s  redraw %7.2f ms, slowest %7.2f ms (processor %5.2f, slowest %5.2f; line alone %5.2f, "
                    "slowest %5.2f)   baseline: line as before %7.2f ms, slowest %7.2f ms\n",
            kinds[kind], now.median, now.slowest, FiguresOf(redrawsCpu[kind]).median,
            FiguresOf(redrawsCpu[kind]).slowest, FiguresOf(lineNow[kind]).median, FiguresOf(lineNow[kind]).slowest,
            was.median, was.slowest);
    }
    const RepeatFigures all = FiguresOf(everyRedraw);
    std::printf("    every redraw: median %.2f ms, slowest %.2f ms   (goal: < 30 ms every redraw: %s); the line "
                "as now against as before: %lld px apart, at most %d/255\n",
        all.median, all.slowest, all.slowest < 30.0 ? "met" : "MISSED", static_cast<long long>(apart.differing),
        apart.largest);
    graph->ClearAllPlots();
    graph->resize(size);
    store.DeleteDataBranch(key);
    store.DeleteDataBranch(xKey);
    graph->RepaintGraph(0);
}

// Two microphones on each side: two-byte sensors without a filter.
constexpr int Slots[] = {89, 118, 89, 118};
constexpr int Channels = 4;
constexpr int FullRateCode = 14;

} // namespace

int main(int argc, char** argv)
{
    BenchEnvironment environment;
    QApplication app(argc, argv);
    const int instants = argc > 1 ? QByteArray(argv[1]).toInt() : 10000000;
    const int liveRuns = argc > 2 ? QByteArray(argv[2]).toInt() : 3;
    const QByteArray parts = argc > 3 ? QByteArray(argv[3]) : QByteArray("all");
    if (instants <= 0 || instants > 0xFFFFFF || liveRuns <= 0
        || !QList<QByteArray> {"all", "repaint", "redraw", "live", "export"}.contains(parts)) {
        std::fprintf(
            stderr, "usage: bench_graph [instants per channel, 1 to 16777215] [live runs] [repaint|redraw|live|export|all]\n");
        return 2;
    }
    const bool all = parts == "all";

    BenchLogic program;
    CPradovalSignals& hub = program.hub;
    CSetupInfo& setup = program.setup;
    CLogicManager* logic = program.logic;
    CDataManager& store = logic->DataManager();
    CPromptService prompts;

    BenchArea area(hub);
    area.resize(1400, 800);
    area.show();
    auto* graph = new CGraphWindow(CGraphWindowParts {area, store, logic->SensorInfo(), setup, prompts});
    area.addSubWindow(graph);
    graph->show();
    graph->resize(1100, 700);
    area.SetCurrentGraphWindow(graph);
    SetPlotWidth(graph, 1000);
    QImage image(graph->size(), QImage::Format_ARGB32_Premultiplied);

    // --- Repaints
    if (all || parts == "repaint") {
        std::printf("graph repaint: window %d x %d, plot area %d x %d pixels; median of the repeats (fastest - "
                    "slowest); machine load %.1f\n",
            graph->width(), graph->height(), graph->Axes().PlotRect().width(), graph->Axes().PlotRect().height(),
            MachineLoad());
        std::printf("  plot                 samples  shown, fitted  repaint (whole window)          plot line alone "
                    "                baseline: plot line, every sample and stroke drawn as it reads  pixels apart "
                    "from the baseline's\n");
        enum Wave { Slow, Dense50Hz, Smooth, Noisy };
        struct Case {
            const char* name;
            qint64 samples;
            Wave wave;
        };
        const Case cases[] = {{"time", 10000, Slow}, {"time", 1000000, Slow}, {"time", 10000000, Slow},
            {"time 50 Hz", 10000, Dense50Hz}, {"time 50 Hz", 10000000, Dense50Hz}, {"XY", 1000000, Smooth},
            {"XY noisy", 1000000, Noisy}};
        double repaint[4][2] = {}; // median repaint by wave, of 10,000 and 10,000,000 samples
        const QString pictureFolder = qEnvironmentVariable("VELMO_PICTURES");
        const QString earlierFolder = qEnvironmentVariable("VELMO_EARLIER_PICTURES");
        bool picturesKept = true;
        Timing xyNoisy;
        Timing xyNoisyLine;
        Timing xyNoisyBefore;
        for (const Case& c : cases) {
            const qint64 n = c.samples;
            const bool xy = c.wave == Smooth || c.wave == Noisy;
            int key = -1;
            if (c.wave == Slow)
                key = AddSeries(store, n, [n](qint64 i) { return Signal(i, n); });
            else if (c.wave == Dense50Hz)
                key = AddSeries(store, n, Dense);
            else
                key = AddSeries(store, n, [n, &c](qint64 i) { return XYWave(i, n, c.wave == Noisy); });
            int xKey = -1;
            if (xy)
                xKey = AddSeries(store, n, [n](qint64 i) { return XYAxis(i, n); });
            // Showing the series reads it whole once, into its summary, to fit the ranges.
            const double shown = Time(1, [&] { ShowOnly(graph, key, xy, xKey); }).median;
            image = QImage(graph->size(), QImage::Format_ARGB32_Premultiplied);
            Repaint(graph, image);
            const Timing repaintTime = Time(n >= 10000000 ? 30 : 50, [&] { Repaint(graph, image); });
            // The baseline: the plot line alone, visiting every sample.
            const CDataBranch* series = store.GetDataBranch(key);
            const CDataBranch* xSeries = store.GetDataBranch(xKey);
            const PlotLineFrame frame = FrameOf(graph);
            QImage lineImage(graph->size(), QImage::Format_ARGB32_Premultiplied);
            // The plot line alone as the window draws it, for comparison.
            CSeriesSummary summary;
            summary.Update(*series);
            CSeriesSummary xSummary;
            if (xSeries)
                xSummary.Update(*xSeries);
            const Timing lineOnly = Time(n >= 10000000 ? 30 : 50, [&] {
                QPainter painter(&lineImage);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setClipRect(frame.rect);
                if (xy) {
                    DrawXYPlot(painter, *series, summary, *xSeries, xSummary, series->GetSampleCount(), frame,
                        PlotLineLook {Qt::red, 0});
                } else {
                    DrawTimePlotByColumn(
                        painter, *series, summary, series->GetSampleCount(), frame, PlotLineLook {Qt::red, 0});
                }
            });
            auto drawLine = [&](QPainter& painter, bool bySample) {
                const PlotLineLook look {Qt::red, 0};
                const int count = series->GetSampleCount();
                if (xy && bySample)
                    DrawXYPlotBySample(painter, *series, *xSeries, count, frame, look);
                else if (xy)
                    DrawXYPlot(painter, *series, summary, *xSeries, xSummary, count, frame, look);
                else if (bySample)
                    DrawTimePlotBySample(painter, *series, count, frame, look);
                else
                    DrawTimePlotByColumn(painter, *series, summary, count, frame, look);
            };
            const Timing everySample = Time(xy ? 5 : 3, [&] {
                QPainter painter(&lineImage);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setClipRect(frame.rect);
                drawLine(painter, true);
            });
            // The same picture: the plot line as the window draws it against
            // the baseline's, pixel by pixel, on white.
            QImage pictures[2];
            for (int k = 0; k < 2; ++k)
                pictures[k] = LineOnWhite(graph->size(), frame.rect, [&](QPainter& painter) { drawLine(painter, k == 1); });
            const PixelsApart apart = Compare(pictures[0], pictures[1]);
            std::printf("  %-10s %14lld  %9.2f ms  %-30s  %-30s  %-30s  %lld px, at most %d/255\n", c.name,
                static_cast<long long>(n), shown, Spread(repaintTime).constData(), Spread(lineOnly).constData(),
                Spread(everySample).constData(), static_cast<long long>(apart.differing), apart.largest);
            // The plot line and the whole window as drawn now, beside those of
            // an earlier build of the program when a folder of them is named.
            const QByteArray picture = QByteArray(c.name).replace(' ', '-') + '-' + QByteArray::number(n);
            // On white: the window's drawing leaves the corners of its frame alone.
            QImage window(graph->size(), QImage::Format_ARGB32_Premultiplied);
            window.fill(Qt::white);
            Repaint(graph, window);
            const QImage drawn[2] = {pictures[0], window};
            const char* const kinds[2] = {"line", "window"};
            for (int k = 0; k < 2; ++k) {
                const QString file
                    = QStringLiteral("%1-%2.png").arg(QString::fromLatin1(picture), QLatin1String(kinds[k]));
                if (!pictureFolder.isEmpty())
                    drawn[k].save(QDir(pictureFolder).filePath(file));
                if (earlierFolder.isEmpty())
                    continue;
                const QImage earlier(QDir(earlierFolder).filePath(file));
                if (earlier.isNull()) {
                    std::printf("      %s: no earlier picture\n", kinds[k]);
                    continue;
                }
                const PixelsApart same = Compare(drawn[k], earlier.convertToFormat(drawn[k].format()));
                std::printf("      %-6s against the earlier build's: %lld px apart, at most %d/255\n", kinds[k],
                    static_cast<long long>(same.differing), same.largest);
                picturesKept = picturesKept && same.differing == 0;
            }
            if (n == 10000)
                repaint[c.wave][0] = repaintTime.median;
            if (n == 10000000)
                repaint[c.wave][1] = repaintTime.median;
            if (c.wave == Noisy) {
                xyNoisy = repaintTime;
                xyNoisyLine = lineOnly;
                xyNoisyBefore = everySample;
            }
            graph->ClearAllPlots();
            store.DeleteDataBranch(key);
            if (xKey >= 0)
                store.DeleteDataBranch(xKey);
            graph->RepaintGraph(0);
        }
        std::printf("  10,000,000 / 10,000 samples, slow wave:  %.2f x   (goal: <= 2 x)\n",
            repaint[Slow][1] / repaint[Slow][0]);
        std::printf("  10,000,000 / 10,000 samples, 50 Hz:      %.2f x   (goal: <= 2 x)\n",
            repaint[Dense50Hz][1] / repaint[Dense50Hz][0]);
        // A repaint of the unchanged graph draws the strokes its plot kept;
        // the plot line alone is a drawing afresh, as the first one after a
        // change of the plot, its series or the ranges.
        const bool xyMet = xyNoisy.worst < 30.0 && xyNoisyLine.worst < 30.0;
        std::printf("  XY noisy repaint %.2f ms, slowest %.2f ms; drawn afresh %.2f ms, slowest %.2f ms; every "
                    "sample and stroke drawn as it reads %.2f ms   (goal: < 30 ms every repaint: %s)\n",
            xyNoisy.median, xyNoisy.worst, xyNoisyLine.median, xyNoisyLine.worst, xyNoisyBefore.median,
            xyMet ? "met" : "MISSED");
        if (!earlierFolder.isEmpty())
            std::printf(
                "  every picture the same as the earlier build's, pixel for pixel: %s\n", picturesKept ? "yes" : "NO");
    }

    // --- Redraws of the noisy XY plot after changes
    if (all || parts == "repaint" || parts == "redraw")
        RedrawAfterChanges(graph, store, image);

    // --- Export, copy and print of 10,000,000 samples a plot
    if (all || parts == "export") {
        constexpr qint64 n = 10000000;
        QTemporaryDir out;
        const int first = AddSeries(store, n, [](qint64 i) { return Signal(i, n); });
        const int second = AddSeries(store, n, [](qint64 i) { return 1e-4 * Signal(i * 7, n); });
        graph->ClearAllPlots();
        for (int key : {first, second}) {
            CGraphPlot plot;
            plot.SetKey(key);
            plot.SetName(QStringLiteral("Signal"));
            plot.SetUnit(QStringLiteral("V"));
            plot.SetColor(QColor(200, 30, 30));
            graph->AddPlot(plot);
        }
        graph->postLoadFromFile();

        QList<CGraphCsv::Column> columns;
        for (int key : {first, second})
            columns << CGraphCsv::Column {QStringLiteral("Signal(V)"), store.GetDataBranch(key), false};
        qint64 bytes = 0;
        qint64 longestGapNs = 0;
        const double exportMs = Time(1, [&] {
            const CGraphCsv csv(
                columns, QLatin1Char(','), QLatin1Char('.'), QStringLiteral("Samples"), QStringLiteral("Time"));
            QSaveFile file(out.filePath(QStringLiteral("graph.csv")));
            file.open(QIODevice::WriteOnly);
            QElapsedTimer gap;
            gap.start();
            csv.Write(file, [&](qint64) {
                longestGapNs = std::max(longestGapNs, gap.nsecsElapsed());
                QCoreApplication::processEvents();
                gap.restart();
                return true;
            });
            file.commit();
            bytes = QFileInfo(file.fileName()).size();
        }).median;
        // The baseline: the old formatter on 1,000,000 of the same values.
        const CDataBranch* series = store.GetDataBranch(second);
        QVector<double> values;
        series->CopySamples(0, 1000000, nullptr, &values);
        qint64 length = 0;
        const double baselineMs = Time(1, [&] {
            for (double v : values)
                length += Double2String(v, 5, false, false).size();
        }).median;
        std::printf("\nexport, copy and print: 2 plots of %lld samples; machine load %.1f\n", static_cast<long long>(n),
            MachineLoad());
        std::printf("  export to CSV         %10.0f ms   %.0f MB written, %.1f M values/s; GUI handled events at "
                    "least every %.1f ms\n",
            exportMs, bytes / 1e6, 2.0 * n / exportMs / 1e3, longestGapNs / 1e6);
        std::printf("  baseline: Double2String(5 decimals) on 1,000,000 values %.0f ms (%.0f ms for 2 x 10,000,000; "
                    "%lld characters)\n",
            baselineMs, baselineMs * 20.0, static_cast<long long>(length));
        const Timing copy = Time(3, [&] { graph->OnCopyGraph(); });
        std::printf("  copy to the clipboard %s\n", Spread(copy).constData());
        const Timing print = Time(3, [&] {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(out.filePath(QStringLiteral("graph.pdf")));
            graph->on_print(&printer);
        });
        std::printf("  print to a PDF        %s   (goal for all three: seconds, a progress dialog beyond a moment)\n",
            Spread(print).constData());
        graph->ClearAllPlots();
        store.DeleteDataBranch(first);
        store.DeleteDataBranch(second);
        graph->RepaintGraph(0);
    }

    // --- Live runs through the logic manager
    bool ended = true;
    if (all || parts == "live") {
        CSondrelSimulator sim;
        SimulateSensors(sim, *logic, Slots);
        sim.SetValueSource([instants](int channel, quint32 sample) { return WaveValue(instants, channel, sample); });
        QTemporaryDir dir;
        if (!ConnectSimulator(sim, *logic, hub, dir.path()))
            return 1;
        SelectSensors(setup, Slots, FullRateCode, instants);

        qint64 notices = 0;
        int paints = 0;
        QObject::connect(&hub, &CPradovalSignals::LoggerNewDataArrived, &hub, [&] { ++notices; });
        // Counts the graph's paints and times the longest: the filter hands
        // the paint on itself, inside the widget's paint, and notes how long
        // the window took to draw it.
        // The GUI thread's processor time as well: what a paint costs, apart
        // from the time the thread waited for a processor.
        struct PaintCounter : QObject {
            int* count = nullptr;
            qint64 longestNs = 0;
            qint64 mostCpuNs = 0;
            bool inside = false;
            std::vector<double> cpuMs; // of every paint
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (event->type() != QEvent::Paint || inside)
                    return false;
                ++*count;
                inside = true;
                QElapsedTimer timer;
                timer.start();
                const qint64 cpu = ThreadCpuNs();
                QCoreApplication::sendEvent(watched, event);
                longestNs = std::max(longestNs, timer.nsecsElapsed());
                const qint64 spent = ThreadCpuNs() - cpu;
                mostCpuNs = std::max(mostCpuNs, spent);
                cpuMs.push_back(spent / 1e6);
                inside = false;
                return true;
            }
        } counter;
        counter.count = &paints;
        graph->installEventFilter(&counter);

        std::printf("\nlive runs: %d series, %d instants each, simulator streaming back to back; machine load %.1f\n",
            Channels, instants, MachineLoad());
        std::printf("  run                     ended   seconds  samples/s per series  paints  longest (most processor "
                    "time)  notices  GUI worst latency (processor time)  GUI processor: a paint (median), per second "
                    "of run   the worst stall taken apart: processor, waiting for a processor, blocked   GUI page "
                    "faults\n");
        std::vector<qint64> worst;
        std::vector<double> worstCpu;
        std::vector<LatencyProbe::Stall> stalls; // of the followed runs, in order
        qint64 baseline = 0;
        double baselineCpu = 0.0;
        for (int r = 0; r <= liveRuns; ++r) {
            // Run 0 is the baseline: no graph follows it.
            area.SetCurrentGraphWindow(r == 0 ? nullptr : graph);
            graph->ClearAllPlots();
            paints = 0;
            counter.longestNs = 0;
            counter.mostCpuNs = 0;
            counter.cpuMs.clear();
            notices = 0;
            LatencyProbe probe;
            const qint64 cpuBefore = ThreadCpuNs();
            const long faultsBefore = ThreadMinorFaults();
            const LiveRunEnd end = RunUntilEnd(hub, probe);
            const double guiCpuMs = (ThreadCpuNs() - cpuBefore) / 1e6;
            const long guiFaults = ThreadMinorFaults() - faultsBefore;
            ended = ended && end.ended;
            qint64 stored = 0;
            CDataFolder* run = store.GetLastDataFolder();
            if (run)
                for (int key : run->BranchKeys().GetRange(0))
                    if (const CDataBranch* series = store.GetDataBranch(key))
                        stored += series->GetSampleCount();
            const QByteArray name
                = r == 0 ? QByteArray("baseline (no graph)") : "with the graph " + QByteArray::number(r);
            const LatencyProbe::Stall& stall = probe.WorstStall();
            std::printf(
                "  %-22s  %-5s  %7.2f  %20.0f  %6d  %4.0f ms (%4.1f ms)            %7lld  %6lld ms (%4.1f ms)    "
                "               %5.1f ms, %5.0f ms/s                        %5.1f, %5.1f, %5.1f ms           %6ld\n",
                name.constData(), end.ended ? "yes" : "NO", end.seconds, stored / end.seconds / Channels, paints,
                counter.longestNs / 1e6, counter.mostCpuNs / 1e6, static_cast<long long>(notices),
                static_cast<long long>(probe.WorstMs()), probe.WorstCpuMs(), FiguresOf(counter.cpuMs).median,
                guiCpuMs / end.seconds, stall.CpuMs(), stall.WaitedMs(), stall.BlockedMs(), guiFaults);
            if (r > 0)
                stalls.push_back(stall);
            if (r == 0) {
                baseline = probe.WorstMs();
                baselineCpu = probe.WorstCpuMs();
            } else {
                worst.push_back(probe.WorstMs());
                worstCpu.push_back(probe.WorstCpuMs());
            }
            if (r == liveRuns) {
                image = QImage(graph->size(), QImage::Format_ARGB32_Premultiplied);
                Repaint(graph, image);
                image.save(QStringLiteral("graph-live-run.png"));
            }
            // The next run starts from an empty store, as the first did.
            graph->ClearAllPlots();
            if (run)
                store.DeleteDataFolder(run->Key());
        }
        std::sort(worst.begin(), worst.end());
        std::sort(worstCpu.begin(), worstCpu.end());
        std::printf("  GUI worst latency with the graph: median %lld ms, worst %lld ms; baseline %lld ms   (goal: < 20 "
                    "ms every run, at >= 100000 samples/s per series)\n",
            static_cast<long long>(worst[worst.size() / 2]), static_cast<long long>(worst.back()),
            static_cast<long long>(baseline));
        std::printf("  the most processor time between two ticks, apart from waits for a processor: median %.1f ms, "
                    "worst %.1f ms; baseline %.1f ms\n",
            worstCpu[worstCpu.size() / 2], worstCpu.back(), baselineCpu);
        // The first run a graph follows against the runs after it: a stall
        // of its own (memory made, a lock waited for) makes it the longest.
        // A first run just like the others is still the longest of them all
        // once in as many rounds as there are runs: the more runs after it,
        // the rarer such a miss.
        if (stalls.size() > 1) {
            std::vector<double> later[4];
            for (size_t k = 1; k < stalls.size(); ++k) {
                later[0].push_back(stalls[k].Ms());
                later[1].push_back(stalls[k].CpuMs());
                later[2].push_back(stalls[k].WaitedMs());
                later[3].push_back(stalls[k].BlockedMs());
            }
            const LatencyProbe::Stall& first = stalls.front();
            const RepeatFigures laterStalls = FiguresOf(later[0]);
            std::printf("  the first followed run's worst stall %.1f ms: processor %.1f ms, waiting for a processor %.1f "
                        "ms, blocked %.1f ms; the runs after it (median): %.1f ms: %.1f, %.1f, %.1f ms, the longest "
                        "%.1f ms   (goal: the first run no longer than the longest of the %d after it: %s)\n",
                first.Ms(), first.CpuMs(), first.WaitedMs(), first.BlockedMs(), laterStalls.median,
                FiguresOf(later[1]).median, FiguresOf(later[2]).median, FiguresOf(later[3]).median, laterStalls.slowest,
                int(stalls.size()) - 1, first.Ms() <= laterStalls.slowest ? "met" : "MISSED");
        }
        std::printf("  the last followed run: graph-live-run.png\n");
        graph->removeEventFilter(&counter);
        program.End();
        sim.Close();
    }
    program.End();
    return ended ? 0 : 1;
}
