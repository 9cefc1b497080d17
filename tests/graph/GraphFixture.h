#pragma once

// The program as main builds it, with its own window factory making graph
// windows, and helpers that put series into its run data store and graphs on
// the screen.

#include "RecordingDevice.h"
#include "ScriptedPrompts.h"
#include "core/DataManager.h"
#include "core/GlobalConstants.h"
#include "graph/GraphWindow.h"
#include "graph/ValueMapping.h"
#include "shell/ShellWindows.h"
#include "shell/ShellFixture.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTest>
#include <QVector>

// The graph's prompts; a print dialog answered while pdfFile is set prints to
// that PDF file.
class GraphPrompts : public CScriptedPrompts
{
public:
    QString pdfFile;

protected:
    bool ShowPrintDialog(QWidget* parent, QPrinter* printer, const QString& title) override
    {
        if (pdfFile.isEmpty())
            return CScriptedPrompts::ShowPrintDialog(parent, printer, title);
        ++printDialogs;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdfFile);
        return true;
    }
};

class GraphFixture
{
public:
    GraphFixture()
        : windows(graphPrompts)
        , shell(&windows)
    {
        // No grid: a graph takes exactly the size a test gives it.
        shell.wm().onAlign2Grid(false);
    }

    CDataManager& store() { return shell.logic()->DataManager(); }
    CWindowsManager& wm() { return shell.wm(); }
    CPradovalSignals& hub() { return shell.hub(); }

    // The graph the window manager made at start (the current one).
    CGraphWindow* graph() { return qobject_cast<CGraphWindow*>(wm().CurrentGraphWindow()); }
    CGraphWindow* NewGraph() { return qobject_cast<CGraphWindow*>(wm().ShowGraphWindow()); }
    // The start graph once the first arrangement has shown it, a normal window
    // of the given size.
    CGraphWindow* ShownGraph(QSize size = QSize(700, 500))
    {
        CGraphWindow* shown = graph();
        if (!QTest::qWaitFor([shown] { return shown->isVisible(); }, 5000))
            qWarning("the first arrangement did not show the graph");
        shown->showNormal();
        shown->resize(size);
        return shown;
    }

    // A series of a special kind with values at X = firstX, firstX + 1, ...
    int AddSeries(const QVector<double>& y, double firstX = 0.0, int kind = SpecialSensorFunction,
        double interval = 0.1, int rateCode = 7)
    {
        const int key = store().CreateDataBranch(kind, interval, -1, -1, -1);
        CDataBranch* series = store().GetDataBranch(key);
        series->Rename(QStringLiteral("Series %1").arg(key));
        series->SetColor(QColor(200, 30, 30));
        series->SetRateCode(rateCode);
        series->AppendSamples(firstX, 1.0, y.constData(), y.size());
        return key;
    }
    // A series with explicit X values.
    int AddXYSeries(const QVector<double>& x, const QVector<double>& y, int kind = SpecialSensorFunction)
    {
        const int key = store().CreateDataBranch(kind, 0.1, -1, -1, -1);
        CDataBranch* series = store().GetDataBranch(key);
        series->Rename(QStringLiteral("Series %1").arg(key));
        series->SetColor(QColor(30, 30, 200));
        series->AppendSamples(x.constData(), y.constData(), y.size());
        return key;
    }

    // A plot of a series with a fixed range.
    static CGraphPlot Plot(int key, float min, float max, const QColor& colour = QColor(200, 30, 30))
    {
        CGraphPlot plot;
        plot.SetKey(key);
        plot.SetName(QStringLiteral("Plot %1").arg(key));
        plot.SetRange(min, max);
        plot.SetAutoScale(false);
        plot.SetColor(colour);
        return plot;
    }

    // The font the graph draws its scales, labels and annotations in: the
    // tests measure texts with it rather than assume one family's widths.
    static QFont TextFont() { return QFont(QStringLiteral("Helvetica"), 10); }

    // The full drawing of a graph, recorded.
    static void Record(CGraphWindow* graph, RecordingDevice& device)
    {
        QPainter painter(&device);
        painter.setRenderHint(QPainter::Antialiasing);
        graph->DrawGraphWindow(&painter, nullptr);
    }
    static QImage Render(CGraphWindow* graph)
    {
        QImage image(graph->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        graph->render(&image);
        return image;
    }

    GraphPrompts graphPrompts;
    CShellWindows windows {graphPrompts};
    ShellFixture shell;
};
