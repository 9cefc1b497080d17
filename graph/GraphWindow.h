#pragma once

#include "graph/GraphPlot.h"
#include "graph/SeriesSummary.h"
#include "loggers/interface/LoggerRecords.h"
#include "shell/base/PradovalWindow.h"
#include "shell/base/WindowViews.h"

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QTime>

class CDataBranch;
class CDataManager;
class CPromptService;
class CSensorInfo;
class CSetupInfo;
class MultiAction;
class QAbstractButton;
class QComboBox;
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
class CGraphWindow : public CPradovalWindow, public IGraphView
{
    Q_OBJECT

public:
    explicit CGraphWindow(const CGraphWindowParts& parts, Qt::WindowFlags flags = Qt::SubWindow);
    ~CGraphWindow() override;

    // --- CPradovalWindow
    void initWindow() override;

    // --- IGraphView
    int GetCursorsInfo(int& first, int& second, int& third) override;
    bool XAxisFuntionsAreLegal() override;
    bool EnableFunctions() override { return m_graphType != 3; }
    bool SlopeMode() const override { return m_slopeMode; }
    void EnableSlopeMode(bool on) override;
    bool AreaMode() const override { return m_areaMode; }
    void EnableAreaMode(bool on) override;
    void setFourierGraph(int fourierKey, int frequencyKey) override;
    QList<int> GetPlotKeys() const override;

    // --- State
    bool LoggerIsRunning() const { return m_running; }
    bool TimerGraph() const { return m_timerGraph; }
    void SetGraphType(int type) { m_graphType = type; }
    int GetGraphType() const { return m_graphType; }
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
    int GetNumPlots() const { return m_plots.size(); }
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
    int GetXAxisKey() const { return m_xPlot.m_key; }
    // Empties keys and appends every plot's key; nothing for null.
    void GetPlotKeys(QList<int>* keys) const;
    // Appends one plot per key that names a series, with a range still to find.
    void AddPlotsFromKeyArray(QList<int>& keys);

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
    float XMin() const { return m_xMin; }
    float XMax() const { return m_xMax; }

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
    int DrawYScale(QPainter* painter, QRect& scale, bool left, int plotIndex, bool measureOnly);
    void DrawYOneTick(
        QPainter* painter, qint16 y, float value, bool left, qint16 decimals, bool scientific, QRect& scale);
    void DrawXScale(QPainter* painter, QRect& area);
    void DrawXOneTick(QPainter* painter, qint16 x, float value, qint16* stepWidth, QRect& plotRect);

public slots:
    void StartRunning();
    void EndRunning();
    void UpdateNewData();
    void windowDeleted(QObject*) { }
    void onGraphWindowStateChanged(Qt::WindowStates oldState, Qt::WindowStates newState);
    void ASubWindowActivated(QMdiSubWindow* window);
    void UpdateTimer();
    void UpdateButtons() { }
    void OnAutoscale();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void InitToolBar();
    void InitScaleCombos();
    // The summary of a series, brought up to date; null for no series.
    const CSeriesSummary* Summary(const CDataBranch* series);
    // Summaries of series no plot shows any longer are let go.
    void ForgetUnusedSummaries();
    // The drawing area of the window on screen.
    QRect DrawingArea();

    CGraphWindowParts m_parts;
    QHash<int, CSeriesSummary> m_summaries; // of the series shown, by key

    // The window's state, shared by everything the graph does.
    int m_paintMode = 0;
    bool m_paintPlotLines = true;
    int m_graphType = 1;
    CDataManager* m_dataManager = nullptr;
    QRect m_plotRect;
    int m_leftScalePlot = 0;
    int m_rightScalePlot = 1;
    int m_xPlotIndex = -1;
    int m_lastSampleToDraw = -1;
    float m_xMin = 0.0f;
    float m_xMax = 10.0f;
    CGraphPlot m_xPlot;
    QList<CGraphPlot> m_plots;
    bool m_yRescalePending = false;
    bool m_xRescalePending = false;
    bool m_running = false;
    bool m_timerGraph = false;
    bool m_plotsChanging = false;
    bool m_locked = false;
    QTimer* m_repaintTimer = nullptr;
    QTimer* m_buttonsTimer = nullptr;
    QList<int> m_scaleComboPlots;
    QWidget* m_toolBar = nullptr;
    QList<MultiAction*> m_toolBarActions;
    QAbstractButton* m_toolBarToggleButton = nullptr;
    QComboBox* m_leftScaleCombo = nullptr;
    QComboBox* m_rightScaleCombo = nullptr;
    QComboBox* m_xScaleCombo = nullptr;
    int m_mouseMode = 0;
    QPoint m_lastMousePoint;
    QPoint m_dragStartPoint;
    QRect m_rubberBand;
    bool m_zoomDragging = false;
    bool m_panDragging = false;
    QPixmap m_graphPixmap;
    int m_draggedScale = -2;
    int m_draggedScalePlot = -1;
    float m_dragXMax = 0.0f;
    QList<CBarData> m_bars;
    int m_cursorPlot = -1;
    int m_cursor2Plot = -1;
    QPoint m_cursorPoint;
    float m_cursorX = 0.0f;
    float m_cursorY = 0.0f;
    QPoint m_cursor2Point;
    float m_cursor2X = 0.0f;
    float m_cursor2Y = 0.0f;
    qint16 m_draggedCursor = 0;
    int m_cursorSample = -1;
    int m_cursor2Sample = -1;
    int m_cursorSampleDistance = 0;
    bool m_slopeMode = false;
    bool m_areaMode = false;
    bool m_drawCursors = true;
    QPoint m_pressPoint;
    int m_selectedAnnotation = -1;
    int m_selectedAnnotationPlot = -1;
    bool m_annotationDragging = false;
    bool m_predictMode = false;
    QList<CPredictPlot> m_predictPlots;
    bool m_videoPlayback = false;
};
