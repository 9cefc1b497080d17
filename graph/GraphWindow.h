#pragma once

#include "graph/GraphAnnotations.h"
#include "graph/GraphCursors.h"
#include "graph/GraphExporter.h"
#include "graph/GraphFilling.h"
#include "graph/GraphFollowing.h"
#include "graph/GraphModel.h"
#include "graph/GraphMouse.h"
#include "graph/GraphPainter.h"
#include "graph/GraphPlot.h"
#include "graph/GraphPrediction.h"
#include "graph/GraphRangeDrags.h"
#include "graph/GraphRanges.h"
#include "graph/GraphReadouts.h"
#include "graph/GraphScaleChoosers.h"
#include "graph/GraphSeries.h"
#include "graph/GraphToolBar.h"
#include "loggerapi/LoggerRecords.h"
#include "windowbase/PradovalWindow.h"
#include "windowbase/WindowViews.h"
#include "windowbase/WorkspaceBlock.h"

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>

class CDataBranch;
class CDataManager;
class CPromptService;
class CSensorInfo;
class CSetupInfo;
class QDragEnterEvent;
class QDropEvent;
class QPrinter;
class QTimer;

// What a graph window is given by the application, besides the window manager
// that makes it. Each part outlives the window.
struct CGraphWindowParts {
    IWindowsManager& manager; // the hub, the active graph, the window area
    CDataManager& data; // the application's run data store
    const CSensorInfo& catalogue; // names, units and icons of sensor series
    CSetupInfo& setup; // the experiment set-up a run is shown with
    CPromptService& prompts; // every question and dialog
};

// The graph window: plots series of the run data store against time, against
// another series (XY) or as bars (timer series), and draws everything itself.
// Each plot has its own Y range; two of them show on the left and right
// scales. While a run is acquired the active graph redraws every 50 ms and
// widens its ranges when the newest samples leave them.
//
// Plots are value records referred to by their position in the plot list (the
// plot index); series are referred to by key and looked up on every use, so a
// deleted series simply draws nothing.
//
// The window puts the graph's parts together and carries the commands that
// take more than one of them; each part keeps its own state: the model what
// the graph shows, the cursors, read-outs, annotations, prediction curves and
// range drags what the user does by hand, the painter what the last drawing
// left.
class CGraphWindow : public CPradovalWindow, public IGraphView, public IWorkspaceBlock, private IGraphMouseHost
{
    Q_OBJECT

public:
    explicit CGraphWindow(const CGraphWindowParts& parts, Qt::WindowFlags flags = Qt::SubWindow);
    ~CGraphWindow() override;

    // --- CPradovalWindow
    void initWindow() override;

    // --- The workspace block (after its start tag): the geometry record, the
    // plots with their annotations, the X axis, the scale plots, the cursors.
    WorkspaceBlockTag WorkspaceTag() const override { return GraphBlockTag; }
    int saveToFile(QDataStream* stream) override;
    // LoadOk at the end tag; LoadCutShort when the block ends first or is
    // damaged, with the plots read so far shown.
    int loadFromFile(QDataStream* stream) override;
    // Finishes a graph filled from a file: ranges, choosers, a repaint.
    void postLoadFromFile();

    // --- IGraphView
    int GetCursorsInfo(int& first, int& second, int& third) override;
    bool XAxisFuntionsAreLegal() override;
    bool EnableFunctions() override { return m_model.GraphType() != 3; }
    void EnableSlopeMode(bool on) override;
    void EnableAreaMode(bool on) override;
    void setFourierGraph(int fourierKey, int frequencyKey) override;

    // --- The graph's parts, each the one place its state is read
    const CGraphModel& Model() const { return m_model; }
    const CGraphFollowing& Following() const { return m_following; }
    CGraphCursors& Cursors() { return m_cursors; }
    CGraphReadouts& Readouts() { return m_readouts; }
    CGraphRanges& Ranges() { return m_ranges; }
    const CGraphAxes& Axes() const { return m_axes; }
    const CGraphPainter& Painter() const { return m_painter; }
    const CGraphMouse& Mouse() const { return m_mouse; }
    const CGraphRangeDrags& Drags() const { return m_drags; }
    const CGraphAnnotations& Annotations() const { return m_annotations; }
    const CGraphPrediction& Prediction() const { return m_prediction; }
    const CGraphScaleChoosers& Choosers() const { return m_choosers; }
    const CGraphToolBar& ToolBar() const { return m_toolBar; }

    // --- Painting
    // Sets the paint mode and repaints at once.
    void RepaintGraph(int mode) override;
    // The mode the next paint draws in (reset by each paint).
    int PaintMode() const { return m_paintMode; }
    void DrawGraphWindow(QPainter* painter, QPrinter* printer);
    // Captures the picture that cursor and zoom drags are drawn over.
    void SaveGraph() override;
    // The graph as the window shows it, without the frame, the title bar and
    // the tool-bar strip.
    QPixmap GraphPicture();

    // --- The plot list
    // No plots: a time graph without cursors or area read-out.
    void ClearAllPlots();
    // The sample interval of plot 0's series, 1 s without one; shown in seconds.
    ExperimentInterval GetCommonExpInterval() const;
    // Appends one plot per key that names a series, with a range still to find.
    void AddPlotsFromKeyArray(QList<int>& keys);
    // Takes plot index out of the list; every index kept of the plots (scales,
    // X axis, cursors, the picked annotation) follows, and the graph returns to
    // the time axis when the plot was its X axis. The series stays in the store.
    void RemovePlot(int index);

    // --- Scale choosers and the X axis
    // Lists the plots in the choosers; plots 0 and 1 take the scales.
    void BuildScaleCombos();
    // Makes plot (a copy of plot index) the X axis, or with toTime returns to
    // the time axis. The graph kind, the X range and the X plot index are the caller's.
    void SetXPlot(CGraphPlot* plot, bool toTime, int index);

    // --- Cursors and prediction
    // Puts the first cursor on a sample of a plot and the second (plot2Index
    // the same plot, else none) on another; no cursor for a plot that cannot
    // carry one. Samples are clamped to the series.
    void PlaceCursors(int plotIndex, int sample, int plot2Index, int sample2);
    // Prediction mode on or off: while it is on, the plots stop at the
    // samples the first plot had when it began and clicks add points.
    void TogglePredictMode();

    // --- the design's names: forwards only
    bool SlopeMode() const override { return m_readouts.SlopeMode(); }
    bool AreaMode() const override { return m_readouts.AreaMode(); }
    // The keys of the series plotted, in plot order.
    QList<int> GetPlotKeys() const override { return m_model.Keys(); }
    int GetXAxisKey() const override { return m_model.XPlot().Key(); }
    // Empties keys and appends every plot's key; nothing for null.
    void GetPlotKeys(QList<int>* keys) const
    {
        if (keys)
            *keys = m_model.Keys();
    }
    bool LoggerIsRunning() const { return m_following.Running(); }
    void SetGraphType(int type) { m_model.SetGraphType(type); }
    // Disables (true) or enables the three scale choosers; a locked graph takes no drop.
    void lockGraph(bool lock) { m_choosers.Lock(lock); }
    // Null binds the application's store.
    void SetDataManager(CDataManager* manager) { m_series.SetStore(manager); }
    CDataManager* GetDataManager() const { return &m_series.Store(); }
    void AddPlot(const CGraphPlot& plot) { m_model.AddPlot(plot); }
    CGraphPlot GetPlot(int index) const { return m_model.Plot(index); }
    // The series of plot index; null outside the list or when the series is gone.
    CDataBranch* GetDataBranch(int index) const { return m_series.OfPlot(m_model, index); }
    void UpdatePlot(const CGraphPlot& plot, int index) { m_model.UpdatePlot(plot, index); }
    int GetPlotIndexByKey(int key) const { return m_model.IndexOfKey(key); }
    int GetNumPlots() const { return m_model.PlotCount(); }
    int GetNumVisiblePlots() const { return m_model.NumVisiblePlots(); }
    int PlotIndexToVisiblePlotIndex(int index) const { return m_model.VisibleIndex(index); }
    CDataBranch* GetLongestVisibleSensorBranch() const { return m_ranges.GetLongestVisibleSensorBranch(); }
    int GetCommonRate() const { return m_model.CommonRate(); }
    void SelectScaleCombos() { m_model.SelectScalePlots(); }
    // Sizes, places, selects and shows the choosers for the present plots.
    void ResizeScaleCombos() { m_choosers.Show(m_model, m_axes.PlotRect()); }
    // Keeps the shown choosers at the corners of the plot area.
    void RepositionScaleCombos() { m_choosers.Reposition(m_model.PlotCount(), m_axes.PlotRect()); }
    // Axis -1 is the X axis; any other value a plot index.
    void SetAxisMinMax(short axis, float a, float b, bool autoscale) { m_model.SetRange(axis, a, b, autoscale); }
    void AutoScaleXAxis(bool live, short) { m_ranges.AutoScaleXAxis(live); }
    void AutoScaleAllAxis(bool live) { m_ranges.AutoScaleAllAxis(live); }
    // The scale zone of a window point: -1 X scale, 1 left, 2 right, -2 none.
    int CheckMouseInScale(QPoint point) const { return m_mouse.ScaleZone(point); }
    // A press of any button at point (double: the second press of a double click).
    void mousePress(QPoint point, bool doubleClick) { m_mouse.Press(point, doubleClick); }
    // The plot area for the window's present size, without painting.
    void UpdateInternalrect() { m_painter.UpdateInternalrect(PaintState()); }
    void PauseContinuePredictMode() { TogglePredictMode(); }
    void AddPredictPoint(double x, double y, bool add) { m_prediction.AddPredictPoint(x, y, add); }
    // The tool bar's toggle button and its "Add Prediction" button.
    void OnGraphToggle() { m_toolBar.Toggle(); }
    void OnAddPredict() { m_prediction.AddPredictPlot(); }

public slots:
    // The hub's, the window's own and the timers'.
    void StartRunning();
    void EndRunning();
    void UpdateNewData();
    void windowDeleted(QObject*) { }
    void DataDeleted(int key);
    void NewFunctionData(int datKey, int sourceKey1, int sourceKey2);
    void LoggerDownloadNewData(bool offlineRun);
    void onGraphWindowStateChanged(Qt::WindowStates oldState, Qt::WindowStates newState);
    void UpdateTimer();
    void UpdateButtons() { m_toolBar.Refresh(ToolState()); }
    void ASubWindowActivated(QMdiSubWindow* window);
    // The tool bar's and the scale choosers'.
    void OnZoom();
    void OnCrop();
    void OnPan();
    void OnAutoscale();
    void OnCursor();
    void OnCursor2() override;
    void OnAddAnnotation();
    void OnMoveAnnotation();
    void OnProperties();
    void OnCopyGraph();
    void OnExportGraph();
    void OnPredict();
    void OnErasePredict();
    void OnPrint();
    void on_print(QPrinter* printer);
    void OnLeftScaleComboChanged(int index);
    void OnRightScaleComboChanged(int index);
    void OnXScaleComboChanged(int index);

    // --- Following a video
    // The active graph shows a video-analysis run's series live.
    void StartVideoAnalysisRun(int folderKey);
    // --- The design's names: forwards only
    // A video-analysis run ends as a logger run does.
    void StopVideoAnalysisRun() { EndRunning(); }
    // --- Following a video, played back
    // While a video of a shown run plays, the plots are drawn up to the sample
    // the video has reached.
    void OnVideoPlaybackStart(int folderKey);
    void OnVideoPlaybackSample(int sample);
    void OnVideoPlaybackStop();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent*) override { }
    void dragLeaveEvent(QDragLeaveEvent*) override { }
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // --- IGraphMouseHost
    bool ConfirmPlotRemoval() override;
    // Takes plot index off the graph with its choosers.
    void TakeOffPlot(int plotIndex) override;
    void GraphChanged() override { notifyHasNewDataToSave(); }

    // The tool bar and its toggle button, each button connected to its slot.
    void InitToolBar();
    // The three scale choosers, hidden, connected to their slots.
    void InitScaleCombos();
    // What the tools work on.
    CGraphToolContext ToolContext();
    // What the tool bar's buttons show.
    CGraphToolState ToolState() const;
    // What the painter draws from and on.
    CGraphPainter::Parts PainterParts();
    // A graph about to show a new run: on the program's own store, no plots,
    // no scale choices, no X plot and the default mouse mode.
    void StartAfresh();
    // What the window is doing, for the painter.
    CGraphPaintState PaintState() const;
    // A graph without plots shows 0 to 10 on its X scale.
    void ShowDefaultRangeWithoutPlots();

    CGraphWindowParts m_parts;
    CGraphModel m_model;
    CGraphFollowing m_following;
    CGraphSeries m_series {m_parts.data};
    CGraphFilling m_filling {m_series, m_parts.catalogue, m_parts.setup};
    CGraphExporter m_exporter {*this, m_model, m_cursors, m_parts.prompts};
    CGraphAxes m_axes {m_model, m_series, m_parts.catalogue};
    CGraphPainter m_painter {PainterParts()};
    CGraphRanges m_ranges {m_model, m_series, m_following};
    CGraphToolBar m_toolBar;
    CGraphScaleChoosers m_choosers;
    CGraphCursors m_cursors {ToolContext()};
    CGraphReadouts m_readouts {ToolContext(), m_cursors};
    CGraphAnnotations m_annotations {ToolContext(), *this, m_parts.prompts};
    CGraphPrediction m_prediction {ToolContext()};
    CGraphRangeDrags m_drags {ToolContext(), m_prediction};
    CGraphMouse m_mouse {*this, *this,
        {m_model, m_following, m_axes, m_painter, m_cursors, m_drags, m_annotations, m_prediction, m_readouts}};

    // The window's own state: the mode its next paint draws in, whether its
    // plots are being changed (loaded or removed), its timers.
    int m_paintMode = 0;
    bool m_plotsChanging = false;
    QTimer* m_repaintTimer = nullptr;
    QTimer* m_buttonsTimer = nullptr;
};
