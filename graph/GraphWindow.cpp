// The graph window: construction, the hub connections and timers, the active
// graph, closing, the plot list and its queries, following a run or a video,
// the tool bar's and the choosers' commands, and the events it hands to the
// painter and the mouse.

#include "graph/GraphWindow.h"

#include "core/DataFolder.h"
#include "core/DataManager.h"
#include "core/GlobalConstants.h"
#include "core/PradovalSignals.h"
#include "graph/GraphProperties.h"
#include "graph/GraphWorkspace.h"
#include "windowbase/MultiAction.h"
#include "windowbase/PromptService.h"
#include "windowbase/WindowsManagerInterface.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QResizeEvent>
#include <QTimer>

#include <algorithm>

CGraphWindow::CGraphWindow(const CGraphWindowParts& parts, Qt::WindowFlags flags)
    : CPradovalWindow(parts.manager, flags)
    , m_parts(parts)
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
    // to 10 without plots, cursors or prediction curves, following nothing.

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
}

// ---------------------------------------------------------------- state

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
    dialog.Init(m_model);
    if (m_parts.prompts.Exec(dialog) == QDialog::Accepted) {
        // To the plots that are still there: the plot list may have changed
        // while the dialog was open.
        dialog.ApplyTo(m_model);
        RepaintGraph(0);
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

void CGraphWindow::PlaceCursors(int plotIndex, int sample, int plot2Index, int sample2)
{
    if (!m_cursors.Place(plotIndex, sample, plot2Index, sample2))
        return;
    UpdateButtons();
    update();
}

void CGraphWindow::OnCursor2()
{
    m_cursors.SelectCursor2Plot(nullptr, m_cursors.Cursor2Plot() != -1);
    RepaintGraph(0);
    UpdateButtons();
}

void CGraphWindow::OnAddAnnotation()
{
    if (!m_annotations.AddAnnotation(m_cursors.CursorPlot(), m_cursors.CursorSample()))
        return;
    notifyHasNewDataToSave();
    update();
}

bool CGraphWindow::ConfirmPlotRemoval()
{
    return m_parts.prompts.Question(nullptr, tr("Velmo"), tr("Are you sure you want to remove this plot?"))
        == QMessageBox::Yes;
}

void CGraphWindow::TakeOffPlot(int plotIndex)
{
    RemovePlot(plotIndex);
    BuildScaleCombos();
    ResizeScaleCombos();
    notifyHasNewDataToSave();
    update();
}

void CGraphWindow::OnMoveAnnotation()
{
    m_mouse.ToggleMode(10);
    UpdateButtons();
    RepaintGraph(0);
}

CGraphPainter::Parts CGraphWindow::PainterParts()
{
    // The tools are made after the painter, which draws them only once the window is up.
    return {*this, m_model, m_axes, m_series, m_readouts, m_annotations, m_prediction};
}

CGraphToolContext CGraphWindow::ToolContext()
{
    return {m_model, m_axes.PlotRect(), m_series};
}

CGraphToolState CGraphWindow::ToolState() const
{
    CGraphToolState state;
    state.running = LoggerIsRunning();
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

void CGraphWindow::ClearAllPlots()
{
    m_model.ClearPlots();
    m_annotations.PlotsCleared();
    m_cursors.RemoveAll();
    m_readouts.SetAreaMode(false);
}

ExperimentInterval CGraphWindow::GetCommonExpInterval() const
{
    return CGraphAxes::CommonInterval(GetDataBranch(0));
}

// ---------------------------------------------------------------- what the window manager asks

bool CGraphWindow::XAxisFuntionsAreLegal()
{
    if (m_model.XPlotIndex() < 0)
        return true;
    const CDataBranch* series = GetDataBranch(m_model.XPlotIndex());
    if (!series || series->Kind() != SpecialSensorManualX)
        return true;
    QVector<double> values;
    series->CopySamples(0, -1, nullptr, &values);
    for (int i = 1; i < values.size(); ++i)
        if (!(values[i - 1] < values[i]))
            return false;
    return true;
}

int CGraphWindow::GetCursorsInfo(int& first, int& second, int& third)
{
    if (m_cursors.CursorPlot() == -1)
        return -1;
    first = m_cursors.CursorSample();
    second = m_cursors.Cursor2Plot() == -1 ? -1 : m_cursors.Cursor2Sample();
    third = GetXAxisKey();
    return GetPlot(m_cursors.CursorPlot()).Key();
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
    m_following.SetTimerGraph(false);
    const GraphWorkspace::Read read = GraphWorkspace::ReadBlock(
        *stream, [this](QDataStream* in) { return CPradovalWindow::loadFromFile(in) == LoadOk; },
        m_model.LeftScalePlot(), m_model.RightScalePlot());
    if (GraphWorkspace::AppendRead(read, m_model, m_series))
        m_following.SetTimerGraph(true);

    const bool complete = read.complete;
    if (complete && read.xKey != -1) {
        // The last plot of the X series serves as X axis.
        int xIndex = -1;
        for (int i = 0; i < GetNumPlots(); ++i)
            if (m_model.Plots().at(i).Key() == read.xKey)
                xIndex = i;
        m_model.SetXPlotIndex(xIndex);
        CGraphPlot xPlot = GetPlot(xIndex);
        SetXPlot(&xPlot, false, xIndex);
        SetGraphType(2);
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
        SetAxisMinMax(-1, 0.0f, 10.0f, m_model.XPlot().AutoScale());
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
    mousePress(event->localPos().toPoint(), false);
}

void CGraphWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePress(event->localPos().toPoint(), true);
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
    state.running = LoggerIsRunning();
    state.videoPlayback = m_following.VideoPlayback();
    state.plotsChanging = m_plotsChanging;
    state.lastSampleToDraw = m_following.LastSampleToDraw();
    state.drawCursors = m_cursors.ShownInFullDrawings();
    state.annotationHandles = m_mouse.Mode() == 10;
    state.rubberBand = m_drags.RubberBand();
    return state;
}

void CGraphWindow::OnAutoscale()
{
    AutoScaleAllAxis(false);
    RepaintGraph(0);
}

// ---------------------------------------------------------------- a run

void CGraphWindow::StartAfresh()
{
    SetDataManager(nullptr);
    ClearAllPlots();
    m_choosers.Clear();
    m_model.ResetXAxis();
    m_mouse.SetMode(0);
}

void CGraphWindow::StartRunning()
{
    if (!WindowsManager().IsCurrentGraphWindow(this))
        return;
    const CGraphFilling::RunPlots run = m_filling.PlotsOfRun();
    // A run opened with no series has nothing to show: the graph stays on
    // the run it shows rather than go blank.
    if (run.plots.isEmpty() && m_series.Store().GetLastDataFolder())
        return;
    m_following.SetRunning(true);
    StartAfresh();
    m_following.SetTimerGraph(false);

    for (const CGraphPlot& plot : run.plots)
        AddPlot(plot);
    if (run.timer) {
        SetGraphType(3);
        m_following.SetTimerGraph(true);
    }
    const int xIndex = run.xIndex;
    if (xIndex >= 0) {
        CGraphPlot xPlot = GetPlot(xIndex);
        SetXPlot(&xPlot, false, xIndex);
    }
    notifyHasNewDataToSave();
    BuildScaleCombos();
    m_ranges.ResetScales();
    SelectScaleCombos();
    m_model.SetXPlotIndex(xIndex);
    // The X axis was taken above; a timer graph stays one of bars.
    if (xIndex >= 0 && m_model.GraphType() != 3)
        SetGraphType(2);
    // The empty graph is painted when the event loop comes round, not here:
    // the run's start brings other paints, and one pass of the loop drawing
    // them all would stall it. The plot area is laid out now, for the combos.
    UpdateInternalrect();
    m_paintMode = 0;
    update();
    m_repaintTimer->start(50);
    UpdateButtons();
    ResizeScaleCombos();
}

void CGraphWindow::UpdateNewData()
{
    if (!LoggerIsRunning() && !m_following.VideoPlayback())
        return;
    // The new samples are summarised a notice's worth at a time, between the
    // live repaints: the repaint then finds little left to read.
    for (int i = 0; i < GetNumPlots(); ++i)
        m_series.Summary(GetDataBranch(i));
    // The new ranges show at the repaint timer's next paint, at most 50 ms on:
    // a paint of its own as well would often fall into the same pass of the
    // event loop as the timer's, and stall it twice as long.
    const bool timerPaints = m_repaintTimer->isActive();
    if (m_ranges.CarryOutRescales(m_following.Live()) && !timerPaints)
        update();
}

void CGraphWindow::EndRunning()
{
    if (LoggerIsRunning()) {
        m_following.SetRunning(false);
        if (m_model.GraphType() != 3)
            AutoScaleAllAxis(false);
        update();
        m_repaintTimer->stop();
    }
    UpdateButtons();
}

// ---------------------------------------------------------------- after the fact

void CGraphWindow::LoggerDownloadNewData(bool)
{
    if (!WindowsManager().IsCurrentGraphWindow(this))
        return;
    StartAfresh();
    CDataManager& store = *GetDataManager();
    if (store.GetNumDataFolders() == 0)
        return;
    for (const CGraphPlot& plot : m_filling.PlainPlotsOfRun(store.GetLastDataFolder(), true))
        AddPlot(plot);
    // Fitted to the samples first, then painted: a paint before the ranges
    // are found leaves the default axes on the screen until something else
    // repaints the graph.
    AutoScaleAllAxis(false);
    BuildScaleCombos();
    UpdateInternalrect();
    ResizeScaleCombos();
    notifyHasNewDataToSave();
    m_paintMode = 0;
    update();
}

void CGraphWindow::NewFunctionData(int datKey, int sourceKey1, int)
{
    if (!WindowsManager().IsCurrentGraphWindow(this))
        return;
    const CDataBranch* series = m_series.Store().GetDataBranch(datKey);
    if (!series)
        return;
    AddPlot(CGraphFilling::ResultPlot(datKey, *series, m_model, sourceKey1));
    const int index = GetNumPlots() - 1;
    m_ranges.AutoScaleYAxis(short(index), 0, 0, false, false);
    const int left = m_model.LeftScalePlot();
    BuildScaleCombos();
    m_model.SetScalePlots(left, index);
    m_cursors.SelectCursorPlot(index, true, nullptr);
    m_mouse.SetMode(0);
    if (m_cursors.Cursor2Plot() != -1)
        m_cursors.SelectCursor2Plot(nullptr, true);
    notifyHasNewDataToSave();
    RepaintGraph(0);
    ResizeScaleCombos();
}

void CGraphWindow::setFourierGraph(int fourierKey, int frequencyKey)
{
    QList<int> keys {fourierKey, frequencyKey};
    AddPlotsFromKeyArray(keys);
    CGraphPlot frequencies = GetPlot(1);
    if (frequencies.Key() != -1) {
        m_model.SetXAxis(&frequencies, false, 1);
        SetGraphType(2);
        SetAxisMinMax(-1, frequencies.Min(), frequencies.Max(), true);
        m_model.SetXPlotIndex(1);
    }
    AutoScaleAllAxis(false);
    m_cursors.SelectCursorPlot(-1, false, nullptr);
    update();
    BuildScaleCombos();
    SelectScaleCombos();
    ResizeScaleCombos();
    lockGraph(true);
}

void CGraphWindow::AddPlotsFromKeyArray(QList<int>& keys)
{
    for (int key : keys) {
        if (key == -1)
            continue;
        const CDataBranch* series = m_series.Store().GetDataBranch(key);
        if (!series)
            continue;
        AddPlot(m_filling.PlotOfSeries(key, *series));
        notifyHasNewDataToSave();
    }
    // The choosers list every plot under its title, each entry mapped to its plot.
    BuildScaleCombos();
    m_ranges.ResetScales();
    AutoScaleAllAxis(false);
    RepaintGraph(0);
    ResizeScaleCombos();
}

// ---------------------------------------------------------------- drag and drop

void CGraphWindow::dragEnterEvent(QDragEnterEvent* event)
{
    event->ignore();
    if (m_choosers.Locked() || !event->mimeData()->hasText() || LoggerIsRunning() || m_following.VideoPlayback())
        return;
    const CDataBranch* reference = nullptr;
    if (m_model.HasPlots()) {
        reference = GetDataBranch(0);
        if (!reference)
            return;
    }
    if (m_filling.TakesDrop(CGraphFilling::DraggedKeys(event->mimeData()->text()), reference))
        event->acceptProposedAction();
}

void CGraphWindow::dropEvent(QDropEvent* event)
{
    event->ignore();
    if (LoggerIsRunning() || m_choosers.Locked() || !event->mimeData()->hasText())
        return;
    const QPoint position = event->posF().toPoint();
    int added = 0;
    bool videoAsked = false;
    for (int key : CGraphFilling::DraggedKeys(event->mimeData()->text())) {
        const CDataBranch* series = key == -1 ? nullptr : m_series.Store().GetDataBranch(key);
        if (!series)
            continue;
        event->acceptProposedAction();
        AddPlot(m_filling.PlotOfSeries(key, *series));
        ++added;
        if (series->Kind() == SpecialSensorTimer) {
            SetGraphType(3);
            m_following.SetTimerGraph(true);
        }
        notifyHasNewDataToSave();
        const CDataFolder* run = GetDataManager()->GetDataFolder(series->OwnerKey());
        if (!videoAsked && run && !run->VideoFile().isEmpty() && !run->VideoFrames().isEmpty()) {
            videoAsked = true;
            WindowsManager().OpenVideoWindow(run->VideoFile(), run->Key());
        }
    }
    if (added == 0)
        return;
    m_ranges.ResetScales();
    AutoScaleAllAxis(false);
    RepaintGraph(0);
    BuildScaleCombos();
    ResizeScaleCombos();
    // One series dropped on the X scale becomes the X axis.
    if (added == 1 && m_model.GraphType() != 3 && CheckMouseInScale(position) == -1) {
        const int last = GetNumPlots() - 1;
        CGraphPlot plot = GetPlot(last);
        m_model.SetXPlotIndex(last);
        SetXPlot(&plot, false, last);
        SetGraphType(2);
        SetAxisMinMax(-1, plot.Min(), plot.Max(), true);
        ResizeScaleCombos();
        update();
    }
}

// ---------------------------------------------------------------- series deleted

void CGraphWindow::RemovePlot(int index)
{
    if (index < 0 || index >= GetNumPlots())
        return;
    const bool xAxis = m_model.RemovePlot(index);
    m_cursors.PlotRemoved(index);
    // Indexes of plots after the removed one move down; those of the removed
    // plot name nothing any more.
    m_drags.PlotRemoved(index);
    m_annotations.PlotRemoved(index);
    // Back on the time axis, the X range follows the data.
    if (xAxis && m_model.HasPlots())
        AutoScaleXAxis(LoggerIsRunning(), 0);
}

void CGraphWindow::DataDeleted(int key)
{
    m_plotsChanging = true;
    bool removed = false;
    for (int i = GetNumPlots() - 1; i >= 0; --i) {
        if (m_model.Plots().at(i).Key() != key)
            continue;
        RemovePlot(i);
        removed = true;
        i = GetNumPlots();
    }
    // An X axis no plot carries any more.
    if (GetXAxisKey() == key) {
        m_model.ResetXAxis();
        if (m_model.GraphType() == 2)
            SetGraphType(1);
        removed = true;
    }
    if (removed) {
        m_cursors.SelectCursorPlot(-1, false, nullptr);
        m_cursors.SelectCursor2Plot(nullptr, true);
        BuildScaleCombos();
        ResizeScaleCombos();
        update();
    }
    m_plotsChanging = false;
}

// ---------------------------------------------------------------- following a video

void CGraphWindow::StartVideoAnalysisRun(int folderKey)
{
    if (!WindowsManager().IsCurrentGraphWindow(this))
        return;
    m_following.SetRunning(true);
    StartAfresh();
    m_following.SetTimerGraph(false);

    for (const CGraphPlot& plot : m_filling.PlainPlotsOfRun(GetDataManager()->GetDataFolder(folderKey), false))
        AddPlot(plot);
    notifyHasNewDataToSave();
    BuildScaleCombos();
    m_ranges.ResetScales();
    RepaintGraph(0);
    m_repaintTimer->start(50);
    UpdateButtons();
    ResizeScaleCombos();
}

void CGraphWindow::OnVideoPlaybackStart(int folderKey)
{
    for (int i = 0; i < GetNumPlots(); ++i) {
        const CDataBranch* series = GetDataBranch(i);
        if (!series || series->OwnerKey() != folderKey)
            continue;
        m_following.SetVideoPlayback(true);
        m_ranges.ResetScales();
        return;
    }
}

void CGraphWindow::OnVideoPlaybackSample(int sample)
{
    if (!m_following.VideoPlayback())
        return;
    // Past the end a series is drawn whole; before the start, nothing.
    m_following.SetLastSampleToDraw(qMax(sample, 0));
    UpdateNewData();
    RepaintGraph(0);
}

void CGraphWindow::OnVideoPlaybackStop()
{
    // A graph that did not follow the video keeps its ranges.
    if (!m_following.VideoPlayback())
        return;
    m_following.SetLastSampleToDraw(-1);
    m_following.SetVideoPlayback(false);
    AutoScaleAllAxis(false);
    RepaintGraph(0);
}

// ---------------------------------------------------------------- the scale choosers and the X axis

void CGraphWindow::BuildScaleCombos()
{
    m_choosers.Fill(m_model, GetCommonRate() != 0);
    m_model.SetScalePlots(0, 1);
}

void CGraphWindow::OnLeftScaleComboChanged(int index)
{
    const int plot = m_choosers.PlotOfEntry(index);
    if (plot < 0)
        return;
    m_model.SetScalePlots(plot, m_model.RightScalePlot());
    update();
    notifyHasNewDataToSave();
}

void CGraphWindow::OnRightScaleComboChanged(int index)
{
    const int plot = m_choosers.PlotOfEntry(index);
    if (plot < 0)
        return;
    m_model.SetScalePlots(m_model.LeftScalePlot(), plot);
    update();
    notifyHasNewDataToSave();
}

void CGraphWindow::OnXScaleComboChanged(int index)
{
    if (m_model.GraphType() == 3)
        return;
    m_model.SetXPlotIndex(index - 1);
    if (index <= 0 || index > GetNumPlots()) {
        m_model.SetXPlotIndex(-1);
        SetXPlot(nullptr, true, 0);
        SetGraphType(1);
    } else {
        CGraphPlot plot = GetPlot(index - 1);
        SetXPlot(&plot, false, index - 1);
        SetGraphType(2);
        SetAxisMinMax(-1, plot.Min(), plot.Max(), true);
    }
    AutoScaleAllAxis(LoggerIsRunning());
    m_cursors.SelectCursorPlot(-1, false, nullptr);
    update();
}

void CGraphWindow::SetXPlot(CGraphPlot* plot, bool toTime, int index)
{
    m_model.SetXAxis(plot, toTime, index);
    BuildScaleCombos();
    SelectScaleCombos();
    ResizeScaleCombos();
}

void CGraphWindow::resizeEvent(QResizeEvent* event)
{
    CPradovalWindow::resizeEvent(event);
    if (isMinimized())
        return;
    m_toolBar.Place(*this);
    // The choosers go to the corners of the plot area of the new size, not of
    // the one the last paint measured.
    UpdateInternalrect();
    ResizeScaleCombos();
}

// ---------------------------------------------------------------- prediction curves

void CGraphWindow::OnPredict()
{
    PauseContinuePredictMode();
    UpdateButtons();
}

void CGraphWindow::OnErasePredict()
{
    m_mouse.ToggleMode(9);
    UpdateButtons();
}

void CGraphWindow::TogglePredictMode()
{
    const bool on = m_prediction.Toggle();
    m_mouse.SetMode(on ? 8 : 0);
    if (!on) {
        m_following.SetLastSampleToDraw(-1);
        RepaintGraph(2);
        return;
    }
    if (!m_model.HasPlots())
        m_following.SetLastSampleToDraw(-1);
    else if (const CDataBranch* series = GetDataBranch(0))
        m_following.SetLastSampleToDraw(series->GetSampleCount());
}

// ---------------------------------------------------------------- export, copy, print and crop

void CGraphWindow::OnExportGraph()
{
    m_exporter.ExportCsv(*GetDataManager());
}

QPixmap CGraphWindow::GraphPicture()
{
    const QMargins margins = contentsMargins();
    const QRect region(
        QPoint(margins.left(), GetTitleBarHeight()), QPoint(width() - margins.right() - 1, height() - 42));
    m_paintMode = 0;
    return grab(region);
}

void CGraphWindow::OnCopyGraph()
{
    CGraphExporter::Copy(GraphPicture());
}

void CGraphWindow::OnPrint()
{
    m_exporter.Print(GraphPicture());
}

void CGraphWindow::on_print(QPrinter* printer)
{
    CGraphExporter::PrintPicture(printer, GraphPicture());
}

void CGraphWindow::OnCrop()
{
    const CGraphPlot plot = m_exporter.Crop(*GetDataManager());
    if (plot.Key() == -1)
        return;
    const int source = GetPlot(m_cursors.CursorPlot()).Key();
    AddPlot(plot);
    DataDeleted(source);
    notifyHasNewDataToSave();
    AutoScaleAllAxis(false);
    RepaintGraph(0);
}
