#pragma once

#include "graph/GraphAnnotations.h"
#include "graph/GraphAxesLayout.h"
#include "graph/GraphCursors.h"
#include "graph/GraphExporter.h"
#include "graph/GraphFilling.h"
#include "graph/GraphFrameCache.h"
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
#include "graph/PlotLines.h"
#include "graph/SeriesSummary.h"
#include "graph/ValueMapping.h"
#include "loggerapi/LoggerRecords.h"
#include "windowbase/PradovalWindow.h"
#include "windowbase/WindowViews.h"
#include "windowbase/WorkspaceBlock.h"

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QTime>
#include <QVector>

class CDataBranch;
class CDataManager;
class CPromptService;
class CSensorInfo;
class CSetupInfo;
class MultiAction;
class QAbstractButton;
class QComboBox;
class QDragEnterEvent;
class QDropEvent;
class QPrinter;
class QTimer;
class QToolBar;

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
class CGraphWindow : public CPradovalWindow, public IGraphView, public IWorkspaceBlock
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
    bool SlopeMode() const override { return m_readouts.SlopeMode(); }
    void EnableSlopeMode(bool on) override;
    bool AreaMode() const override { return m_readouts.AreaMode(); }
    void EnableAreaMode(bool on) override;
    void setFourierGraph(int fourierKey, int frequencyKey) override;
    // The keys of the series plotted, in plot order.
    QList<int> GetPlotKeys() const override;

    // --- State
    // What the graph shows: the plots, the ranges, the X axis, the scales'
    // plots, the cursors and the prediction curves.
    const CGraphModel& Model() const { return m_model; }
    bool LoggerIsRunning() const { return m_running; }
    bool TimerGraph() const { return m_timerGraph; }
    // A video of one of the shown runs is playing back.
    bool VideoPlayback() const { return m_videoPlayback; }
    void SetGraphType(int type) { m_model.SetGraphType(type); }
    int GetGraphType() const { return m_model.GraphType(); }
    // Disables (true) or enables the three scale choosers.
    void lockGraph(bool lock);
    // Null binds the application's store.
    void SetDataManager(CDataManager* manager);
    CDataManager* GetDataManager() const { return &m_series.Store(); }
    // Sets the paint mode and repaints at once.
    void RepaintGraph(int mode);
    // The mode the next paint draws in (reset by each paint).
    int PaintMode() const { return m_paintMode; }

    // --- The plot list
    void AddPlot(const CGraphPlot& plot);
    void ClearAllPlots();
    // A default record (key -1) outside the list.
    CGraphPlot GetPlot(int index) const;
    // index must be a plot index.
    void UpdatePlot(const CGraphPlot& plot, int index);
    int GetPlotIndexByKey(int key) const;
    int GetNumPlots() const { return m_model.PlotCount(); }
    int GetNumVisiblePlots() const;
    // The position of plot index among the visible plots (of the nearest
    // visible plot before it when it is hidden); -1 when none up to it is visible.
    int PlotIndexToVisiblePlotIndex(int index) const;
    // The series of plot index; null outside the list or when the series is gone.
    CDataBranch* GetDataBranch(int index) const;
    CDataBranch* GetLongestVisibleSensorBranch() const { return m_ranges.GetLongestVisibleSensorBranch(); }
    // Rate code of plot 0, 6 (one per second) without plots.
    int GetCommonRate() const;
    // The sample interval of plot 0's series, 1 s without one; shown in seconds.
    ExperimentInterval GetCommonExpInterval() const;
    int GetXAxisKey() const override { return m_model.XKey(); }
    // Empties keys and appends every plot's key; nothing for null.
    void GetPlotKeys(QList<int>* keys) const;
    // Appends one plot per key that names a series, with a range still to find.
    void AddPlotsFromKeyArray(QList<int>& keys);
    // Takes plot index out of the list; every index kept of the plots (scales,
    // X axis, cursors, the picked annotation) follows, and the graph returns to
    // the time axis when the plot was its X axis. The series stays in the store.
    void RemovePlot(int index);

    // --- Scale choosers and the X axis
    // Lists the plots in the choosers; plots 0 and 1 take the scales.
    void BuildScaleCombos();
    // The first two visible plots take the left and right scales.
    void SelectScaleCombos() { m_model.SelectScalePlots(); }
    // Sizes, places, selects and shows the choosers for the present plots.
    void ResizeScaleCombos() { m_choosers.Show(m_model, m_painter.PlotRect()); }
    // Keeps the shown choosers at the corners of the plot area.
    void RepositionScaleCombos() { m_choosers.Reposition(GetNumPlots(), m_painter.PlotRect()); }
    // Makes plot (a copy of plot index) the X axis, or with toTime returns to
    // the time axis. The graph kind, the X range and m_model.XPlotIndex() are the caller's.
    void SetXPlot(CGraphPlot* plot, bool toTime, int index);
    QComboBox* LeftScaleCombo() const { return m_choosers.Left(); }
    QComboBox* RightScaleCombo() const { return m_choosers.Right(); }
    QComboBox* XScaleCombo() const { return m_choosers.X(); }

    // --- Mouse
    // The scale zone of a window point: -1 X scale, 1 left, 2 right, -2 none.
    int CheckMouseInScale(QPoint point) { return m_mouse.ScaleZone(point); }
    // A press of any button at point (double: the second press of a double click).
    void mousePress(QPoint point, bool doubleClick) { m_mouse.Press(point, doubleClick); }
    int MouseMode() const { return m_mouse.Mode(); }
    QRect RubberBand() const { return m_drags.RubberBand(); }
    int DraggedScale() const { return m_drags.DraggedScale(); }
    // Captures the picture that cursor and zoom drags are drawn over.
    void SaveGraph();

    // --- Cursors
    CGraphCursors& Cursors() { return m_cursors; }
    // The read-outs as last drawn, the slope and the area they show.
    CGraphReadouts& Readouts() { return m_readouts; }
    QPoint CursorPoint() const { return m_cursors.CursorPoint(); }
    QPoint Cursor2Point() const { return m_cursors.Cursor2Point(); }
    // Puts the first cursor on a sample of a plot and the second (plot2Index
    // the same plot, else none) on another; no cursor for a plot that cannot
    // carry one. Samples are clamped to the series.
    void PlaceCursors(int plotIndex, int sample, int plot2Index, int sample2)
    {
        if (!m_cursors.Place(plotIndex, sample, plot2Index, sample2))
            return;
        UpdateButtons();
        update();
    }
    using LegendRects = CGraphPainter::LegendRects;
    LegendRects DrawnLegendRects() const { return m_painter.DrawnLegendRects(); }

    // --- Annotations
    int SelectedAnnotation() const { return m_annotations.SelectedAnnotation(); }
    int SelectedAnnotationPlot() const { return m_annotations.SelectedAnnotationPlot(); }

    // --- Prediction curves
    void PauseContinuePredictMode() { TogglePredictMode(); }
    void TogglePredictMode();
    // Appends (x, y) to the last curve; nothing left of X 0.
    void AddPredictPoint(double x, double y, bool add) { m_prediction.AddPredictPoint(x, y, add); }
    bool PredictMode() const { return m_prediction.PredictMode(); }
    // The prediction curves and the mode.
    const CGraphPrediction& Prediction() const { return m_prediction; }
    int LastSampleToDraw() const { return m_lastSampleToDraw; }

    // --- Export, copy, print
    // The graph as the window shows it, without the frame, the title bar and
    // the tool-bar strip.
    QPixmap GraphPicture();

    // --- Tool bar
    QToolBar* ToolBar() const { return m_toolBar.Bar(); }
    QAbstractButton* ToolBarToggleButton() const { return m_toolBar.ToggleButton(); }
    const QList<MultiAction*>& ToolBarActions() const { return m_toolBar.Actions(); }

    // --- Axes and value mapping
    static float XPtToRealX(int p, float min, float max, QRect& r) { return ValueMapping::XPtToRealX(p, min, max, r); }
    static float YPtToRealY(int p, float min, float max, QRect& r) { return ValueMapping::YPtToRealY(p, min, max, r); }
    static int RealXToPtX(float x, float min, float max, QRect& r) { return ValueMapping::RealXToPtX(x, min, max, r); }
    static int RealYToPtY(float y, float min, float max, QRect& r) { return ValueMapping::RealYToPtY(y, min, max, r); }
    // Ticks that fit between pixel positions a and b, s apart (s 0: the font height h and 5).
    static int CalcNumTicks(float a, float b, int h, float s) { return GraphAxes::NumTicks(a, b, h, s); }
    // The plot area for the window's present size, without painting.
    void UpdateInternalrect() { m_painter.UpdateInternalrect(PaintState()); }
    QRect PlotRect() const { return m_painter.PlotRect(); }

    // --- Ranges and auto-scaling
    // Axis -1 is the X axis; any other value a plot index.
    void SetAxisMinMax(short axis, float a, float b, bool autoscale) { m_model.SetRange(axis, a, b, autoscale); }
    void AutoScaleXAxis(bool live, short);
    void AutoScaleAllAxis(bool live);
    // Fits the ranges, and keeps the rescales a live drawing asks for.
    CGraphRanges& Ranges() { return m_ranges; }

    // --- Painting
    void DrawGraphWindow(QPainter* painter, QPrinter* printer);
    // What draws the window, and keeps what the last drawing left (the plot
    // area, the bars, the remove button's place).
    const CGraphPainter& Painter() const { return m_painter; }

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
    void OnGraphToggle() { m_toolBar.Toggle(); }
    void OnZoom();
    void OnCrop();
    void OnPan();
    void OnAutoscale();
    void OnCursor();
    void OnCursor2();
    void OnAddAnnotation();
    void OnMoveAnnotation();
    void OnProperties();
    void OnCopyGraph();
    void OnExportGraph();
    void OnPredict();
    void OnAddPredict() { m_prediction.AddPredictPlot(); }
    void OnErasePredict();
    void OnPrint();
    void on_print(QPrinter* printer);
    void OnLeftScaleComboChanged(int index);
    void OnRightScaleComboChanged(int index);
    void OnXScaleComboChanged(int index);

    // --- Following a video
    // The active graph shows a video-analysis run's series live.
    void StartVideoAnalysisRun(int folderKey);
    void StopVideoAnalysisRun();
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
    // The tool bar and its toggle button, each button connected to its slot.
    void InitToolBar();
    // The three scale choosers, hidden, connected to their slots.
    void InitScaleCombos();
    // What the tools work on.
    CGraphToolContext ToolContext();
    // What the tool bar's buttons show.
    CGraphToolState ToolState() const;
    // What the mouse asks of the window.
    CGraphMouse::Window MouseWindow();
    // What the painter draws from and on.
    CGraphPainter::Parts PainterParts();
    // A graph about to show a new run: on the program's own store, no plots,
    // no scale choices, no X plot and the default mouse mode.
    void StartAfresh();
    // What a press on an annotation's label asks.
    CGraphAnnotations::Questions AnnotationQuestions();
    // What the window is doing, for the painter.
    CGraphPaintState PaintState() const;
    // A graph without plots shows 0 to 10 on its X scale.
    void ShowDefaultRangeWithoutPlots();
    // What a followed run or a video playback changes about the X axis.
    CGraphFollowing Following() const;

    CGraphWindowParts m_parts;
    CGraphModel m_model;
    CGraphSeries m_series {m_parts.data};
    CGraphFilling m_filling {m_series, m_parts.catalogue, m_parts.setup};
    CGraphExporter m_exporter {*this, m_model, m_cursors, m_parts.prompts};
    CGraphPainter m_painter {PainterParts()};
    CGraphRanges m_ranges {m_model, m_series};
    CGraphToolBar m_toolBar;
    CGraphScaleChoosers m_choosers;
    CGraphCursors m_cursors {ToolContext()};
    CGraphReadouts m_readouts {ToolContext(), m_cursors};
    CGraphAnnotations m_annotations {ToolContext(), AnnotationQuestions()};
    CGraphRangeDrags m_drags {ToolContext(), m_prediction};
    CGraphPrediction m_prediction {ToolContext()};
    CGraphMouse m_mouse {
        MouseWindow(), {m_model, m_painter, m_cursors, m_drags, m_annotations, m_prediction, m_readouts}};

    // The window's own state: painting, following a run, its widgets.
    int m_paintMode = 0;
    int m_lastSampleToDraw = -1;
    bool m_running = false;
    bool m_timerGraph = false;
    bool m_plotsChanging = false;
    QTimer* m_repaintTimer = nullptr;
    QTimer* m_buttonsTimer = nullptr;
    bool m_videoPlayback = false;
};
