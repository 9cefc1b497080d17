#pragma once

#include "graph/GraphAnnotations.h"
#include "graph/GraphAxesLayout.h"
#include "graph/GraphCursors.h"
#include "graph/GraphExporter.h"
#include "graph/GraphFrameCache.h"
#include "graph/GraphInteraction.h"
#include "graph/GraphModel.h"
#include "graph/GraphPlot.h"
#include "graph/GraphPrediction.h"
#include "graph/GraphRangeDrags.h"
#include "graph/GraphReadouts.h"
#include "graph/GraphScaleChoosers.h"
#include "graph/GraphToolBar.h"
#include "graph/PlotLines.h"
#include "graph/SeriesSummary.h"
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
    bool EnableFunctions() override { return m_model.graphType != 3; }
    bool SlopeMode() const override { return m_interaction.slopeMode; }
    void EnableSlopeMode(bool on) override;
    bool AreaMode() const override { return m_interaction.areaMode; }
    void EnableAreaMode(bool on) override;
    void setFourierGraph(int fourierKey, int frequencyKey) override;
    // The keys of the series plotted, in plot order.
    QList<int> GetPlotKeys() const override;

    // --- State
    bool LoggerIsRunning() const { return m_running; }
    bool TimerGraph() const { return m_timerGraph; }
    // A video of one of the shown runs is playing back.
    bool VideoPlayback() const { return m_videoPlayback; }
    void SetGraphType(int type) { m_model.graphType = type; }
    int GetGraphType() const { return m_model.graphType; }
    // Disables (true) or enables the three scale choosers.
    void lockGraph(bool lock);
    // Null binds the application's store.
    void SetDataManager(CDataManager* manager);
    CDataManager* GetDataManager() const { return m_dataManager; }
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
    int GetNumPlots() const { return m_model.plots.size(); }
    int GetNumVisiblePlots() const;
    // The position of plot index among the visible plots (of the nearest
    // visible plot before it when it is hidden); -1 when none up to it is visible.
    int PlotIndexToVisiblePlotIndex(int index) const;
    // The series of plot index; null outside the list or when the series is gone.
    CDataBranch* GetDataBranch(int index) const;
    CDataBranch* GetLongestVisibleSensorBranch() const;
    // Rate code of plot 0, 6 (one per second) without plots.
    int GetCommonRate() const;
    // The sample interval of plot 0's series, 1 s without one; shown in seconds.
    ExperimentInterval GetCommonExpInterval() const;
    int GetXAxisKey() const override { return m_model.xPlot.m_key; }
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
    void ResizeScaleCombos() { m_choosers.Show(m_model, m_plotRect); }
    // Keeps the shown choosers at the corners of the plot area.
    void RepositionScaleCombos() { m_choosers.Reposition(GetNumPlots(), m_plotRect); }
    // Makes plot (a copy of plot index) the X axis, or with toTime returns to
    // the time axis. The graph kind, the X range and m_model.xPlotIndex are the caller's.
    void SetXPlot(CGraphPlot* plot, bool toTime, int index);
    int LeftScalePlot() const { return m_model.leftScalePlot; }
    int RightScalePlot() const { return m_model.rightScalePlot; }
    int XPlotIndex() const { return m_model.xPlotIndex; }
    const CGraphPlot& XPlot() const { return m_model.xPlot; }
    QComboBox* LeftScaleCombo() const { return m_choosers.Left(); }
    QComboBox* RightScaleCombo() const { return m_choosers.Right(); }
    QComboBox* XScaleCombo() const { return m_choosers.X(); }
    // The plot index of each entry of the left and right choosers.
    const QList<int>& ScaleComboPlots() const { return m_choosers.EntryPlots(); }

    // --- Mouse
    // The scale zone of a window point: -1 X scale, 1 left, 2 right, -2 none.
    int CheckMouseInScale(QPoint point)
    {
        return CGraphRangeDrags::ScaleZone(point, m_plotRect, size(), contentsMargins(), GetNumVisiblePlots() >= 2);
    }
    // A press of any button at point (double: the second press of a double click).
    void mousePress(QPoint point, bool doubleClick);
    void DoDragZoom(QPoint point)
    {
        if (m_drags.DragZoom(point))
            RepaintGraph(5);
    }
    void DoZoom(QPoint)
    {
        m_drags.Zoom();
        RepaintGraph(0);
    }
    // Mouse moves come faster than frames: one repaint per frame.
    void DoDragPan(QPoint point)
    {
        if (m_drags.Pan(point))
            update();
    }
    void DoDragScale(QPoint point)
    {
        if (m_drags.DragScale(point))
            update();
    }
    void DoDragScaleFactor(int plotIndex, float, float yRatio)
    {
        m_drags.DragScaleFactor(plotIndex, yRatio);
        update();
    }
    void ShowDataTooltip(QPoint point);
    int MouseMode() const { return m_interaction.mouseMode; }
    QRect RubberBand() const { return m_interaction.rubberBand; }
    int DraggedScale() const { return m_interaction.draggedScale; }
    // Captures the picture that cursor and zoom drags are drawn over.
    void SaveGraph();
    const QPixmap& GraphPixmap() const { return m_interaction.graphPixmap; }

    // --- Cursors
    float FindMatchingY(CDataBranch* series, float x, float tolerance, int& next, int start)
    {
        return m_cursors.FindMatchingY(series, x, tolerance, next, start);
    }
    float FindMatchingTimeY(CDataBranch* series, float x, int& index, int startX)
    {
        return CGraphInteraction::FindMatchingTimeY(*series, x, index, startX);
    }
    float FindNearestY(CDataBranch* series, float value, int& index)
    {
        return CGraphInteraction::FindNearestY(*series, value, index);
    }
    CGraphPlot FindNearestPlot(QPoint* point, int& plotIndex) { return m_cursors.FindNearestPlot(point, plotIndex); }
    CGraphPlot FindNearestXYPlot(QPoint* point, int& plotIndex, int& sampleIndex)
    {
        return m_cursors.FindNearestXYPlot(point, plotIndex, sampleIndex);
    }
    void SelectCursorPlot(int plotIndex, bool useLeftPlot, QPoint* point)
    {
        m_cursors.SelectFirst(plotIndex, useLeftPlot, point);
    }
    void SelectCursor2Plot(QPoint*, bool remove) { m_cursors.SelectSecond(remove); }
    void DoDragCursor(QPoint point)
    {
        if (m_cursors.Drag(point))
            RepaintGraph(4);
    }
    int CursorPlot() const { return m_model.cursorPlot; }
    int Cursor2Plot() const { return m_model.cursor2Plot; }
    int CursorSample() const { return m_model.cursorSample; }
    int Cursor2Sample() const { return m_model.cursor2Sample; }
    float CursorX() const { return m_model.cursorX; }
    float CursorY() const { return m_model.cursorY; }
    float Cursor2X() const { return m_model.cursor2X; }
    float Cursor2Y() const { return m_model.cursor2Y; }
    QPoint CursorPoint() const { return m_interaction.cursorPoint; }
    QPoint Cursor2Point() const { return m_interaction.cursor2Point; }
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
    void DrawCursors(QPainter* painter) { m_readouts.Draw(painter); }
    void DrawCursor(QPainter* painter) { m_readouts.DrawFirst(painter); }
    void DrawCursor2(QPainter* painter) { m_readouts.DrawSecond(painter); }
    // The slope at sample i of plot index, in stored units per second;
    // NoSampleValue where there is none (an end sample, a missing neighbour, no
    // time between the neighbours).
    float CalculateSlope(long i, int plotIndex) { return m_readouts.Slope(i, plotIndex); }
    // The area under plot index's series between samples start and end (in
    // either order), by trapezoids over time in seconds, missing samples left
    // out; the analysis library's rule. Kept until the cursors, the series or
    // its samples change.
    double GetArea(int plotIndex, long start, long end) { return m_readouts.Area(plotIndex, start, end); }
    // Marks the mid-points a derivative keeps on its source curve.
    void DrawMidPoints(QPainter* painter, int plotIndex, CDataBranch* series)
    {
        m_readouts.DrawMidPoints(painter, plotIndex, series);
    }
    // The texts of the read-outs as last drawn (empty when not drawn).
    QString CursorText() const { return m_readouts.FirstText(); }
    QString Cursor2Text() const { return m_readouts.SecondText(); }
    QString AreaText() const { return m_readouts.AreaText(); }
    // The boxes of the read-outs and the titles as last drawn (null when not drawn).
    using ReadoutBoxes = CGraphReadouts::Boxes;
    ReadoutBoxes DrawnReadoutBoxes() const { return m_readouts.DrawnBoxes(); }
    using LegendRects = CGraphInteraction::LegendRects;
    LegendRects DrawnLegendRects() const { return m_interaction.legendRects; }

    // --- Annotations
    void DrawAnnotations(QPainter* painter) { m_annotations.Draw(painter); }
    // The plot index of the first label drawn under point (annotation: its
    // index in the plot), -1 for none.
    int PtInAnnotation(QPoint point, int& annotation) { return m_model.AnnotationAt(point, annotation); }
    void DoDragAnnotation(QPoint point)
    {
        if (m_annotations.Drag(point))
            RepaintGraph(0);
    }
    int SelectedAnnotation() const { return m_interaction.selectedAnnotation; }
    int SelectedAnnotationPlot() const { return m_interaction.selectedAnnotationPlot; }

    // --- Prediction curves
    void PauseContinuePredictMode() { TogglePredictMode(); }
    void TogglePredictMode();
    void AddPredictPlot() { m_prediction.AddCurve(); }
    // Adds the point under the mouse to the last curve (add false).
    void DoAddPredictPoint(QPoint point, bool add)
    {
        m_prediction.AddPointAt(point, !add);
        RepaintGraph(1);
    }
    // Appends (x, y) to the last curve; nothing left of X 0.
    void AddPredictPoint(double x, double y, bool add)
    {
        if (add)
            m_model.AddPredictPoint(x, y);
    }
    // Erases the curve with a point within 4 pixels of point.
    void DoErasePredictPoint(QPoint point)
    {
        if (m_prediction.EraseAt(point))
            RepaintGraph(1);
    }
    void DrawPredictPlots(QPainter* painter) { m_prediction.Draw(painter); }
    void DrawPredict1Plot(QPainter* painter, int index) { m_prediction.DrawCurve(painter, index); }
    bool PredictMode() const { return m_interaction.predictMode; }
    const QList<CPredictPlot>& PredictPlots() const { return m_model.predictPlots; }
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
    static float XPtToRealX(int px, float min, float max, QRect& rect);
    static float YPtToRealY(int py, float min, float max, QRect& rect);
    static int RealXToPtX(float x, float min, float max, QRect& rect);
    static int RealYToPtY(float y, float min, float max, QRect& rect);
    // Ticks that fit between two pixel positions (spacing 0: the font height and 5).
    static int CalcNumTicks(float from, float to, int fontHeight, float spacing);
    // The plot area inside a drawing area; measures the Y scales.
    QRect CalcInternalRect(QPainter* painter, QRect& area);
    // The plot area for the window's present size, without painting.
    void UpdateInternalrect();
    int GetLeftMargin(QPainter* painter);
    int GetRightMargin(QPainter* painter);
    // The time label of a sample position: position x interval, in seconds;
    // the position itself under manual sampling. Only interval and value count.
    QString GetValueString(QTime time, ExperimentInterval interval, float value, short, float, float) const;
    QRect PlotRect() const { return m_plotRect; }
    float XMin() const { return m_model.xMin; }
    float XMax() const { return m_model.xMax; }

    // --- Ranges and auto-scaling
    // Axis -1 is the X axis; any other value a plot index.
    void SetAxisMinMax(short axis, float a, float b, bool autoscale);
    void ResetScales();
    // Widens min and max over samples first ... end - 1 of the series' Y values
    // (xValues: over all its X values), then multiplies both by factor. Missing
    // samples and values that are not numbers are passed over; false when no
    // value was taken.
    bool FindMinMaxValues(
        const CDataBranch& series, bool xValues, long first, long end, float& min, float& max, float factor);
    void AutoScaleYAxis(short plotIndex, long first, long end, bool, bool force);
    void AutoScaleXAxis(bool live, short);
    void AutoScaleAllAxis(bool live);
    bool YRescalePending() const { return m_yRescalePending; }
    bool XRescalePending() const { return m_xRescalePending; }

    // --- Painting
    void DrawGraphWindow(QPainter* painter, QPrinter* printer);
    void DrawGraph(QPainter* painter, QRect& area);
    // What the frame under the plot lines is drawn from (see CGraphFrameCache).
    QByteArray FrameKey(const QRect& whole) const;
    void DrawLineGraph(QPainter* painter, QRect& area);
    void DrawBarGraph(QPainter* painter, QRect& area) { DrawLineGraph(painter, area); }
    void DrawLines(QPainter* painter, long first, long last);
    void DrawPlotLine_optimized2(QPainter* painter, int plotIndex, long first, long last);
    void DrawPlotLine(QPainter* painter, int plotIndex, long first, long last);
    void DrawLegend(QPainter* painter);
    QRect GetPlotRemoveButonRect(int plotIndex);
    void DrawPlotRemoveButon(QPainter* painter);
    // The bars last drawn.
    const QList<CBarData>& Bars() const { return m_bars; }
    // The text a scale and the choosers give a plot: name(unit with prefix).
    static QString PlotTitle(const CGraphPlot& plot);

    // The scales drawn by the full drawing.
    void DrawScales(QPainter* painter, QRect& area);
    void DrawYScales(QPainter* painter, QRect& area);
    // Draws the scale of plot index (-1: the default grey scale) into scale, or
    // with measureOnly returns the width its labels take.
    int DrawYScale(QPainter* painter, QRect& scale, bool left, int plotIndex, bool measureOnly);
    void DrawYOneTick(QPainter* painter, const GraphAxes::YScaleTick& tick, bool left, const QRect& scale);
    void DrawXScale(QPainter* painter, QRect& area);
    void DrawXOneTick(QPainter* painter, qint16 x, float value, qint16* stepWidth, QRect& plotRect);

public slots:
    void StartRunning();
    void EndRunning();
    void UpdateNewData();
    void LoggerDownloadNewData(bool offlineRun);
    void NewFunctionData(int datKey, int sourceKey1, int sourceKey2);
    void DataDeleted(int key);
    void windowDeleted(QObject*) { }
    void onGraphWindowStateChanged(Qt::WindowStates oldState, Qt::WindowStates newState);
    void ASubWindowActivated(QMdiSubWindow* window);
    void UpdateTimer();
    void UpdateButtons() { m_toolBar.Refresh(m_model, m_interaction, m_running); }
    void OnAutoscale();
    void OnZoom();
    void OnPan();
    void OnCrop();
    void OnCursor();
    void OnCursor2();
    void OnAddAnnotation();
    void OnMoveAnnotation();
    void OnProperties();
    void OnCopyGraph();
    void OnExportGraph();
    void OnPredict();
    void OnAddPredict() { AddPredictPlot(); }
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
    // What each button of the tool bar does.
    CGraphToolBar::Handlers ToolHandlers();
    // What a choice in each scale chooser does.
    CGraphScaleChoosers::Handlers ChooserHandlers();
    // What the tools work on.
    CGraphToolContext ToolContext();
    // A plot of a series as a key list or a drop brings it: the series' own
    // name, unit, colour and rate code, the catalogue's unit prefixes and a
    // range still to find.
    CGraphPlot PlotOfSeries(int key, const CDataBranch& series) const;
    // The series' own name, unit and colour and a range still to find, as a
    // run shown live or downloaded starts its plots.
    static CGraphPlot PlainPlotOfSeries(int key, const CDataBranch& series);
    // A graph about to show a new run: on the program's own store, no plots,
    // no scale choices, no X plot and the default mouse mode.
    void StartAfresh();
    // What a press on an annotation's label asks.
    CGraphAnnotations::Questions AnnotationQuestions();
    // The summary of a series, brought up to date; null for no series.
    const CSeriesSummary* Summary(const CDataBranch* series);
    // Summaries of series no plot shows any longer are let go.
    void ForgetUnusedSummaries();
    // The drawing area of the window on screen.
    QRect DrawingArea();
    // What the Y scale of plot index is laid out from.
    GraphAxes::YScaleSettings YScaleSettingsOf(int plotIndex) const;

    CGraphWindowParts m_parts;
    CGraphModel m_model;
    CGraphAxesLayout m_axes;
    CGraphExporter m_exporter {*this, m_model, m_parts.prompts};
    CGraphInteraction m_interaction;
    CGraphToolBar m_toolBar {*this, ToolHandlers()};
    CGraphScaleChoosers m_choosers {*this, ChooserHandlers()};
    CGraphCursors m_cursors {ToolContext()};
    CGraphReadouts m_readouts {ToolContext(),
        {[this](QPainter* painter) { DrawPlotRemoveButon(painter); }, [this] { return GetTitleBarHeight(); }}};
    CGraphAnnotations m_annotations {ToolContext(), AnnotationQuestions()};
    CGraphRangeDrags m_drags {ToolContext()};
    CGraphPrediction m_prediction {ToolContext()};
    QHash<int, CSeriesSummary> m_summaries; // of the series shown, by key
    QHash<int, PlotColumnMemo> m_plotColumns; // of the time plots drawn, by key

    // The window's own state: painting, following a run, its widgets.
    int m_paintMode = 0;
    bool m_paintPlotLines = true;
    CDataManager* m_dataManager = nullptr;
    QRect m_plotRect;
    int m_lastSampleToDraw = -1;
    bool m_yRescalePending = false;
    bool m_xRescalePending = false;
    bool m_running = false;
    bool m_timerGraph = false;
    bool m_plotsChanging = false;
    bool m_locked = false; // no plot dropped in, no scale chosen
    QTimer* m_repaintTimer = nullptr;
    QTimer* m_buttonsTimer = nullptr;
    CGraphFrameCache m_frame; // while a run is followed
    QRect m_framePlotRect; // the plot area the frame was drawn with
    QList<CBarData> m_bars;
    bool m_videoPlayback = false;
};
