// The graph window's frame: construction, the hub connections and timers, the
// active graph, closing, the plot list and its queries, and following a run.

#include "graph/GraphWindow.h"

#include "core/DataManager.h"
#include "core/GlobalConstants.h"
#include "core/PradovalSignals.h"
#include "graph/AddAnnotationDialog.h"
#include "graph/GraphProperties.h"
#include "graph/GraphWorkspace.h"
#include "sensors/SensorInfo.h"
#include "windowbase/MultiAction.h"
#include "windowbase/PromptService.h"
#include "windowbase/WindowsManagerInterface.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

CGraphWindow::CGraphWindow(const CGraphWindowParts& parts, Qt::WindowFlags flags)
    : CPradovalWindow(parts.manager, flags)
    , m_parts(parts)
    , m_dataManager(&parts.data)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_LayoutUsesWidgetRect);
    setWindowTitle(tr("Graph"));
    setAcceptDrops(true);
    initWindow();
}

CGraphWindow::~CGraphWindow()
{
    // The sub-window reports its deactivation while it is taken down, when
    // this window is gone already.
    disconnect(this, &QMdiSubWindow::windowStateChanged, this, &CGraphWindow::onGraphWindowStateChanged);
}

void CGraphWindow::initWindow()
{
    CPradovalWindow::initWindow();
    // The graph, its cursors and its tools start empty: a time graph from 0
    // to 10 without plots, cursors or prediction curves.
    m_lastSampleToDraw = -1;
    m_running = false;
    m_timerGraph = false;

    CPradovalSignals& hub = WindowsManager().Hub();
    connect(&hub, &CPradovalSignals::LoggerStartedRun, this, &CGraphWindow::StartRunning);
    connect(&hub, &CPradovalSignals::LoggerExperimentEnd, this, &CGraphWindow::EndRunning);
    connect(&hub, &CPradovalSignals::LoggerNewDataArrived, this, &CGraphWindow::UpdateNewData);
    connect(&hub, &CPradovalSignals::dataKeyIsDeleted, this, &CGraphWindow::DataDeleted);
    connect(&hub, &CPradovalSignals::newFunctionData, this, &CGraphWindow::NewFunctionData);
    connect(&hub, &CPradovalSignals::LoggerDownloadFinshed, this, &CGraphWindow::LoggerDownloadNewData);
    connect(this, &QMdiSubWindow::windowStateChanged, this, &CGraphWindow::onGraphWindowStateChanged);
    connect(&hub, &CPradovalSignals::VideoAnalysisStart, this, &CGraphWindow::StartVideoAnalysisRun);
    connect(&hub, &CPradovalSignals::VideoAnalysisStop, this, &CGraphWindow::StopVideoAnalysisRun);
    m_repaintTimer = new QTimer(this);
    connect(m_repaintTimer, &QTimer::timeout, this, &CGraphWindow::UpdateTimer);
    m_buttonsTimer = new QTimer(this);
    connect(m_buttonsTimer, &QTimer::timeout, this, &CGraphWindow::UpdateButtons);
    connect(&hub, &CPradovalSignals::VideoPlaybackStart, this, &CGraphWindow::OnVideoPlaybackStart);
    connect(&hub, &CPradovalSignals::VideoPlaybackSample, this, &CGraphWindow::OnVideoPlaybackSample);
    connect(&hub, &CPradovalSignals::VideoPlaybackStop, this, &CGraphWindow::OnVideoPlaybackStop);
    m_buttonsTimer->start(500);
    // Built once the button timer runs: its first tick finds the tool bar made.
    InitToolBar();
    InitScaleCombos();

    resize(600, 500);
    setMinimumSize(500, 300);

    SetDataManager(nullptr);
    m_plotsChanging = false;
    m_videoPlayback = false;
    m_locked = false;
}

// ---------------------------------------------------------------- state

void CGraphWindow::lockGraph(bool lock)
{
    m_locked = lock;
    m_choosers.Lock(lock);
}

void CGraphWindow::SetDataManager(CDataManager* manager)
{
    m_dataManager = manager ? manager : &m_parts.data;
}

void CGraphWindow::RepaintGraph(int mode)
{
    m_paintMode = mode;
    repaint();
}

void CGraphWindow::UpdateTimer()
{
    RepaintGraph(3);
    RepositionScaleCombos();
}

void CGraphWindow::InitToolBar()
{
    m_toolBar.Build(*this);
    // The buttons' slots, in the buttons' order.
    using Slot = void (CGraphWindow::*)();
    static const Slot buttonSlots[CGraphToolBar::ToolCount] = {&CGraphWindow::OnZoom, &CGraphWindow::OnCrop,
        &CGraphWindow::OnPan, &CGraphWindow::OnAutoscale, &CGraphWindow::OnCursor, &CGraphWindow::OnCursor2,
        &CGraphWindow::OnAddAnnotation, &CGraphWindow::OnMoveAnnotation, &CGraphWindow::OnProperties,
        &CGraphWindow::OnCopyGraph, &CGraphWindow::OnExportGraph, &CGraphWindow::OnPredict, &CGraphWindow::OnAddPredict,
        &CGraphWindow::OnErasePredict, &CGraphWindow::OnPrint};
    const QList<MultiAction*>& actions = m_toolBar.Actions();
    for (int tool = 0; tool < CGraphToolBar::ToolCount; ++tool)
        connect(actions.at(tool), &QAction::triggered, this, buttonSlots[tool]);
    connect(m_toolBar.ToggleButton(), &QAbstractButton::clicked, this, &CGraphWindow::OnGraphToggle);
}

void CGraphWindow::InitScaleCombos()
{
    m_choosers.Build(*this);
    // Only a choice by the user: filling and selecting entries say nothing.
    connect(m_choosers.Left(), QOverload<int>::of(&QComboBox::activated), this, &CGraphWindow::OnLeftScaleComboChanged);
    connect(
        m_choosers.Right(), QOverload<int>::of(&QComboBox::activated), this, &CGraphWindow::OnRightScaleComboChanged);
    connect(m_choosers.X(), QOverload<int>::of(&QComboBox::activated), this, &CGraphWindow::OnXScaleComboChanged);
}

void CGraphWindow::OnProperties()
{
    CGraphProperties dialog(m_parts.prompts);
    dialog.setObjectName(QStringLiteral("CGraphProperties"));
    dialog.Init(this);
    if (m_parts.prompts.Exec(dialog) == QDialog::Accepted) {
        notifyHasNewDataToSave();
        RepositionScaleCombos();
    }
}

void CGraphWindow::OnCursor()
{
    const bool placing = m_cursors.CursorPlot() == -1;
    m_cursors.ToggleFirst();
    if (placing)
        m_mouse.SetMode(0);
    UpdateButtons();
    RepaintGraph(0);
}

void CGraphWindow::OnCursor2()
{
    m_cursors.SelectCursor2Plot(nullptr, m_cursors.Cursor2Plot() != -1);
    RepaintGraph(0);
    UpdateButtons();
}

void CGraphWindow::OnAddAnnotation()
{
    const int plotIndex = m_cursors.CursorPlot();
    if (plotIndex < 0 || plotIndex >= m_model.PlotCount())
        return;
    CAddAnnotationDialog dialog(this);
    dialog.setObjectName(QStringLiteral("CAddAnnotationDialog"));
    if (m_parts.prompts.Exec(dialog) != QDialog::Accepted || dialog.m_annotationText.isEmpty())
        return;
    CGraphTextAnnotation annotation;
    annotation.m_sampleIndex = m_cursors.CursorSample();
    annotation.m_text = dialog.m_annotationText;
    // Radians: the label sits up and to the right of its sample.
    annotation.m_angle = 45.0;
    annotation.m_distance = 60.0;
    m_model.AddAnnotation(plotIndex, annotation);
    notifyHasNewDataToSave();
    update();
}

void CGraphWindow::OnMoveAnnotation()
{
    m_mouse.ToggleMode(10);
    UpdateButtons();
    RepaintGraph(0);
}

CGraphAnnotations::Questions CGraphWindow::AnnotationQuestions()
{
    auto edit = [this](QString& text) {
        CAddAnnotationDialog dialog(this);
        dialog.setObjectName(QStringLiteral("CAddAnnotationDialog"));
        dialog.SetEditText(text);
        if (m_parts.prompts.Exec(dialog) != QDialog::Accepted)
            return false;
        text = dialog.m_annotationText;
        return true;
    };
    auto confirmRemoval = [this] {
        return m_parts.prompts.Question(nullptr, tr("Velmo"), tr("Are you sure you want to remove this annotation?"))
            == QMessageBox::Yes;
    };
    return {edit, confirmRemoval};
}

CGraphMouse::Window CGraphWindow::MouseWindow()
{
    auto confirmPlotRemoval = [this] {
        return m_parts.prompts.Question(nullptr, tr("Velmo"), tr("Are you sure you want to remove this plot?"))
            == QMessageBox::Yes;
    };
    auto removePlot = [this](int plotIndex) {
        RemovePlot(plotIndex);
        BuildScaleCombos();
        ResizeScaleCombos();
        notifyHasNewDataToSave();
        update();
    };
    return {*this, [this](int mode) { RepaintGraph(mode); }, [this] { SaveGraph(); }, [this] { return m_running; },
        [this] { OnCursor2(); }, confirmPlotRemoval, removePlot, [this] { notifyHasNewDataToSave(); }};
}

CGraphPainter::Parts CGraphWindow::PainterParts()
{
    // The tools are made after the painter, which draws them only once the window is up.
    return {*this, m_model, m_axes, m_parts.catalogue, [this](int key) { return m_dataManager->GetDataBranch(key); },
        m_readouts, m_annotations, m_prediction};
}

CGraphSeriesLookup CGraphWindow::Lookup()
{
    return {[this](int key) { return m_dataManager->GetDataBranch(key); },
        [this](const CDataBranch* series) { return m_painter.Summary(series); }};
}

CGraphToolContext CGraphWindow::ToolContext()
{
    return {m_model, m_painter.PlotRect(), Lookup()};
}

CGraphToolState CGraphWindow::ToolState() const
{
    CGraphToolState state;
    state.running = m_running;
    state.plots = m_model.HasPlots();
    state.bars = m_model.GraphType() == 3;
    for (const CGraphPlot& plot : m_model.Plots())
        state.annotations = state.annotations || plot.GetNumAnnotations() > 0;
    state.cursor = m_cursors.CursorPlot() != -1;
    state.cursor2 = m_cursors.Cursor2Plot() != -1;
    state.cursor2Right = m_cursors.Cursor2Sample() > m_cursors.CursorSample();
    state.predictMode = m_prediction.PredictMode();
    state.curves = !m_prediction.Curves().isEmpty();
    state.mouseMode = m_mouse.Mode();
    return state;
}

// ---------------------------------------------------------------- the active graph and closing

void CGraphWindow::onGraphWindowStateChanged(Qt::WindowStates, Qt::WindowStates newState)
{
    // Activation adds the active flag to whatever else the window is
    // (maximised, minimised): a maximised graph is the one the user works in too.
    if (newState.testFlag(Qt::WindowActive))
        WindowsManager().SetCurrentGraphWindow(this);
}

void CGraphWindow::ASubWindowActivated(QMdiSubWindow* window)
{
    if (window == this)
        WindowsManager().SetCurrentGraphWindow(this);
}

void CGraphWindow::closeEvent(QCloseEvent* event)
{
    // The run in progress is drawn here: the window stays.
    if (LoggerIsRunning()) {
        event->ignore();
        return;
    }
    if (WindowsManager().IsCurrentGraphWindow(this))
        WindowsManager().SetLastGraphActive(this);
    QMdiSubWindow::closeEvent(event);
}

void CGraphWindow::changeEvent(QEvent* event)
{
    QMdiSubWindow::changeEvent(event);
}

// ---------------------------------------------------------------- the plot list

void CGraphWindow::AddPlot(const CGraphPlot& plot)
{
    m_model.AddPlot(plot);
}

void CGraphWindow::ClearAllPlots()
{
    m_model.ClearPlots();
    m_cursors.RemoveAll();
    m_readouts.SetAreaMode(false);
}

CGraphPlot CGraphWindow::GetPlot(int index) const
{
    return m_model.Plot(index);
}

void CGraphWindow::UpdatePlot(const CGraphPlot& plot, int index)
{
    m_model.UpdatePlot(plot, index);
}

int CGraphWindow::GetPlotIndexByKey(int key) const
{
    return m_model.IndexOfKey(key);
}

int CGraphWindow::GetNumVisiblePlots() const
{
    return m_model.NumVisiblePlots();
}

int CGraphWindow::PlotIndexToVisiblePlotIndex(int index) const
{
    return m_model.VisibleIndex(index);
}

CDataBranch* CGraphWindow::GetDataBranch(int index) const
{
    const int key = GetPlot(index).m_key;
    return key == -1 ? nullptr : m_dataManager->GetDataBranch(key);
}

int CGraphWindow::GetCommonRate() const
{
    return m_model.CommonRate();
}

ExperimentInterval CGraphWindow::GetCommonExpInterval() const
{
    return CGraphPainter::CommonInterval(GetDataBranch(0));
}

// ---------------------------------------------------------------- what the window manager asks

int CGraphWindow::GetCursorsInfo(int& first, int& second, int& third)
{
    if (m_cursors.CursorPlot() == -1)
        return -1;
    first = m_cursors.CursorSample();
    second = m_cursors.Cursor2Plot() == -1 ? -1 : m_cursors.Cursor2Sample();
    third = m_model.XKey();
    return GetPlot(m_cursors.CursorPlot()).m_key;
}

void CGraphWindow::EnableSlopeMode(bool on)
{
    m_readouts.SetSlopeMode(on);
    RepaintGraph(0);
}

void CGraphWindow::EnableAreaMode(bool on)
{
    m_readouts.SetAreaMode(on);
    RepaintGraph(0);
}

// ---------------------------------------------------------------- the workspace block

int CGraphWindow::saveToFile(QDataStream* stream)
{
    CPradovalWindow::saveToFile(stream);
    GraphWorkspace::Write(*stream, m_model, m_cursors);
    return 0;
}

int CGraphWindow::loadFromFile(QDataStream* stream)
{
    m_plotsChanging = true;
    ClearAllPlots();
    m_model.ResetXAxis();
    m_timerGraph = false;
    const GraphWorkspace::Read read = GraphWorkspace::ReadBlock(
        *stream, [this](QDataStream* in) { return CPradovalWindow::loadFromFile(in) == LoadOk; },
        m_model.LeftScalePlot(), m_model.RightScalePlot());
    if (GraphWorkspace::AppendRead(read, m_model, [this](int key) { return m_dataManager->GetDataBranch(key); }))
        m_timerGraph = true;

    const bool complete = read.complete;
    if (complete && read.xKey != -1) {
        // The last plot of the X series serves as X axis.
        int xIndex = -1;
        for (int i = 0; i < m_model.PlotCount(); ++i)
            if (m_model.Plots().at(i).m_key == read.xKey)
                xIndex = i;
        m_model.SetXPlotIndex(xIndex);
        CGraphPlot xPlot = GetPlot(xIndex);
        SetXPlot(&xPlot, false, xIndex);
        m_model.SetGraphType(2);
    }
    // A block cut short still leaves a usable graph of the plots read so far,
    // never one stuck in the middle of changing its plots.
    // The choosers are built anew from the plots; a graph with no plot to
    // show keeps the values it was saved with, so that it is saved the same.
    postLoadFromFile();
    if (GetNumVisiblePlots() == 0)
        m_model.SetScalePlots(read.leftScalePlot, read.rightScalePlot);
    if (complete && read.cursors.size() == 4)
        PlaceCursors(read.cursors.at(0), read.cursors.at(1), read.cursors.at(2), read.cursors.at(3));
    return complete ? LoadOk : LoadCutShort;
}

void CGraphWindow::postLoadFromFile()
{
    AutoScaleAllAxis(false);
    BuildScaleCombos();
    SelectScaleCombos();
    RepaintGraph(0);
    ResizeScaleCombos();
    m_plotsChanging = false;
}

// ---------------------------------------------------------------- painting

void CGraphWindow::paintEvent(QPaintEvent* event)
{
    CGraphPaintState state = PaintState();
    // A repaint of the tool bar's buttons alone needs no plot line.
    state.m_paintPlotLines = !m_toolBar.Strip().contains(event->rect());
    QMdiSubWindow::paintEvent(event);
    // The requested mode waits for the next paint.
    if (isMinimized())
        return;
    if (m_paintMode != 4 && m_paintMode != 5)
        ShowDefaultRangeWithoutPlots();
    QPainter painter(this);
    m_ranges.NoteRescales(m_painter.Paint(painter, state));
    painter.end();
    m_paintMode = 0;
}

void CGraphWindow::DrawGraphWindow(QPainter* painter, QPrinter* printer)
{
    ShowDefaultRangeWithoutPlots();
    m_ranges.NoteRescales(m_painter.DrawGraphWindow(painter, printer, PaintState()));
}

void CGraphWindow::ShowDefaultRangeWithoutPlots()
{
    if (!m_model.HasPlots())
        m_model.SetRange(-1, 0.0f, 10.0f, m_model.XAutoScale());
}

void CGraphWindow::SaveGraph()
{
    m_paintMode = 1;
    m_painter.KeepPicture(grab());
    m_paintMode = 0;
}

void CGraphWindow::mousePressEvent(QMouseEvent* event)
{
    CPradovalWindow::mousePressEvent(event);
    m_mouse.Press(event->localPos().toPoint(), false);
}

void CGraphWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_mouse.Press(event->localPos().toPoint(), true);
}

void CGraphWindow::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    CPradovalWindow::mouseMoveEvent(event);
    m_mouse.Move(event->localPos().toPoint());
}

void CGraphWindow::mouseReleaseEvent(QMouseEvent* event)
{
    CPradovalWindow::mouseReleaseEvent(event);
    m_paintMode = 0;
    m_mouse.Release(event->localPos().toPoint());
}

void CGraphWindow::OnZoom()
{
    m_mouse.ToggleMode(1);
    UpdateButtons();
}

void CGraphWindow::OnPan()
{
    m_mouse.ToggleMode(4);
    UpdateButtons();
}

CGraphPaintState CGraphWindow::PaintState() const
{
    CGraphPaintState state;
    state.mode = m_paintMode;
    state.running = m_running;
    state.videoPlayback = m_videoPlayback;
    state.plotsChanging = m_plotsChanging;
    state.lastSampleToDraw = m_lastSampleToDraw;
    state.drawCursors = m_cursors.ShownInFullDrawings();
    state.annotationHandles = m_mouse.Mode() == 10;
    state.rubberBand = m_drags.RubberBand();
    return state;
}

CGraphFollowing CGraphWindow::Following() const
{
    return {m_timerGraph, m_videoPlayback, m_lastSampleToDraw};
}

void CGraphWindow::AutoScaleXAxis(bool live, short)
{
    m_ranges.AutoScaleXAxis(live, Following());
}

void CGraphWindow::AutoScaleAllAxis(bool live)
{
    m_ranges.AutoScaleAllAxis(live, Following());
}

void CGraphWindow::OnAutoscale()
{
    AutoScaleAllAxis(false);
    RepaintGraph(0);
}
