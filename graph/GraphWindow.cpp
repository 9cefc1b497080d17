// The graph window's frame: construction, the hub connections and timers, the
// active graph, closing, the plot list and its queries, and following a run.

#include "graph/GraphWindow.h"

#include "core/DataManager.h"
#include "core/GlobalConstants.h"
#include "core/PradovalSignals.h"
#include "graph/AddAnnotationDialog.h"
#include "graph/GraphProperties.h"
#include "sensors/SensorInfo.h"
#include "windowbase/PromptService.h"
#include "windowbase/WindowsManagerInterface.h"

#include <QCloseEvent>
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
    m_model.graphType = 1;
    m_model.xMin = 0.0f;
    m_model.xMax = 10.0f;
    m_model.leftScalePlot = 0;
    m_model.rightScalePlot = 1;
    m_lastSampleToDraw = -1;
    m_interaction.mouseMode = 0;
    m_yRescalePending = false;
    m_xRescalePending = false;
    m_running = false;
    m_timerGraph = false;
    m_interaction.predictMode = false;
    m_interaction.zoomDragging = false;
    m_interaction.panDragging = false;

    CPradovalSignals& hub = WindowsManager().Hub();
    connect(&hub, &CPradovalSignals::LoggerStartedRun, this, &CGraphWindow::StartRunning);
    connect(&hub, &CPradovalSignals::LoggerExperimentEnd, this, &CGraphWindow::EndRunning);
    connect(&hub, &CPradovalSignals::LoggerNewDataArrived, this, &CGraphWindow::UpdateNewData);
    connect(&hub, &CPradovalSignals::dataKeyIsDeleted, this, &CGraphWindow::DataDeleted);
    connect(&hub, &CPradovalSignals::newFunctionData, this, &CGraphWindow::NewFunctionData);
    connect(&hub, &CPradovalSignals::LoggerDownloadFinshed, this, &CGraphWindow::LoggerDownloadNewData);
    connect(&hub, &CPradovalSignals::VideoAnalysisStart, this, &CGraphWindow::StartVideoAnalysisRun);
    connect(&hub, &CPradovalSignals::VideoAnalysisStop, this, &CGraphWindow::StopVideoAnalysisRun);
    connect(&hub, &CPradovalSignals::VideoPlaybackStart, this, &CGraphWindow::OnVideoPlaybackStart);
    connect(&hub, &CPradovalSignals::VideoPlaybackSample, this, &CGraphWindow::OnVideoPlaybackSample);
    connect(&hub, &CPradovalSignals::VideoPlaybackStop, this, &CGraphWindow::OnVideoPlaybackStop);
    connect(this, &QMdiSubWindow::windowStateChanged, this, &CGraphWindow::onGraphWindowStateChanged);
    m_repaintTimer = new QTimer(this);
    connect(m_repaintTimer, &QTimer::timeout, this, &CGraphWindow::UpdateTimer);
    m_buttonsTimer = new QTimer(this);
    connect(m_buttonsTimer, &QTimer::timeout, this, &CGraphWindow::UpdateButtons);
    m_buttonsTimer->start(500);

    resize(600, 500);
    setMinimumSize(500, 300);

    m_model.cursorPlot = -1;
    m_model.cursor2Plot = -1;
    m_model.cursorSample = -1;
    m_model.cursor2Sample = -1;
    m_interaction.cursorSampleDistance = 0;
    m_interaction.slopeMode = false;
    m_interaction.areaMode = false;
    m_interaction.drawCursors = true;
    m_interaction.draggedCursor = 0;
    SetDataManager(nullptr);
    m_interaction.annotationDragging = false;
    m_interaction.draggedScale = -2;
    m_interaction.predictMode = false;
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

CGraphToolBar::Handlers CGraphWindow::ToolHandlers()
{
    return {[this] { OnZoom(); }, [this] { OnCrop(); }, [this] { OnPan(); }, [this] { OnAutoscale(); },
        [this] { OnCursor(); }, [this] { OnCursor2(); }, [this] { OnAddAnnotation(); }, [this] { OnMoveAnnotation(); },
        [this] { OnProperties(); }, [this] { OnCopyGraph(); }, [this] { OnExportGraph(); }, [this] { OnPredict(); },
        [this] { OnAddPredict(); }, [this] { OnErasePredict(); }, [this] { OnPrint(); }};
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
    m_cursors.ToggleFirst();
    UpdateButtons();
    RepaintGraph(0);
}

void CGraphWindow::OnCursor2()
{
    SelectCursor2Plot(nullptr, m_model.cursor2Plot != -1);
    RepaintGraph(0);
    UpdateButtons();
}

void CGraphWindow::OnAddAnnotation()
{
    if (m_model.cursorPlot < 0 || m_model.cursorPlot >= m_model.plots.size())
        return;
    CAddAnnotationDialog dialog(this);
    dialog.setObjectName(QStringLiteral("CAddAnnotationDialog"));
    if (m_parts.prompts.Exec(dialog) != QDialog::Accepted || dialog.m_annotationText.isEmpty())
        return;
    CGraphTextAnnotation annotation;
    annotation.m_sampleIndex = m_model.cursorSample;
    annotation.m_text = dialog.m_annotationText;
    // Radians: the label sits up and to the right of its sample.
    annotation.m_angle = 45.0;
    annotation.m_distance = 60.0;
    CGraphPlot plot = GetPlot(m_model.cursorPlot);
    plot.AddAnnotation(annotation);
    UpdatePlot(plot, m_model.cursorPlot);
    notifyHasNewDataToSave();
    update();
}

void CGraphWindow::OnMoveAnnotation()
{
    m_interaction.mouseMode = m_interaction.mouseMode != 10 ? 10 : 0;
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

CGraphToolContext CGraphWindow::ToolContext()
{
    return {m_model, m_interaction, m_plotRect,
        {[this](int key) { return m_dataManager->GetDataBranch(key); },
            [this](const CDataBranch* series) { return Summary(series); }}};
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
    m_model.plots.append(plot);
}

void CGraphWindow::ClearAllPlots()
{
    m_model.graphType = 1;
    m_model.cursorPlot = -1;
    m_model.cursor2Plot = -1;
    m_model.cursor2Sample = -1;
    m_interaction.cursorSampleDistance = 0;
    m_model.plots.clear();
    m_interaction.areaMode = false;
}

CGraphPlot CGraphWindow::GetPlot(int index) const
{
    return m_model.Plot(index);
}

void CGraphWindow::UpdatePlot(const CGraphPlot& plot, int index)
{
    m_model.plots[index] = plot;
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

CDataBranch* CGraphWindow::GetLongestVisibleSensorBranch() const
{
    CDataBranch* longest = nullptr;
    int most = -1;
    for (int i = m_model.plots.size() - 1; i >= 0; --i) {
        const CGraphPlot& plot = m_model.plots.at(i);
        if (plot.m_key == -1 || !plot.m_visible)
            continue;
        CDataBranch* series = m_dataManager->GetDataBranch(plot.m_key);
        if (!series)
            continue;
        const int count = series->GetSampleCount();
        if (count > most) {
            most = count;
            longest = series;
        }
    }
    return longest;
}

int CGraphWindow::GetCommonRate() const
{
    return m_model.plots.isEmpty() ? 6 : m_model.plots.first().m_rateCode;
}

ExperimentInterval CGraphWindow::GetCommonExpInterval() const
{
    ExperimentInterval interval;
    interval.seconds = 1.0;
    interval.displayValue = 1.0;
    interval.displayUnit = 1;
    if (const CDataBranch* series = GetDataBranch(0))
        interval.seconds = series->m_SampleInterval;
    return interval;
}

// ---------------------------------------------------------------- what the window manager asks

int CGraphWindow::GetCursorsInfo(int& first, int& second, int& third)
{
    if (m_model.cursorPlot == -1)
        return -1;
    first = m_model.cursorSample;
    second = m_model.cursor2Plot == -1 ? -1 : m_model.cursor2Sample;
    third = m_model.xPlot.m_key;
    return GetPlot(m_model.cursorPlot).m_key;
}

void CGraphWindow::EnableSlopeMode(bool on)
{
    m_interaction.slopeMode = on;
    RepaintGraph(0);
}

void CGraphWindow::EnableAreaMode(bool on)
{
    m_interaction.areaMode = on;
    RepaintGraph(0);
}

// ---------------------------------------------------------------- series summaries

const CSeriesSummary* CGraphWindow::Summary(const CDataBranch* series)
{
    if (!series)
        return nullptr;
    CSeriesSummary& summary = m_summaries[series->m_Key];
    summary.Update(*series);
    return &summary;
}

void CGraphWindow::ForgetUnusedSummaries()
{
    for (auto it = m_summaries.begin(); it != m_summaries.end();) {
        const int key = it.key();
        const bool used = key == m_model.xPlot.m_key
            || std::any_of(
                m_model.plots.cbegin(), m_model.plots.cend(), [key](const CGraphPlot& p) { return p.m_key == key; });
        it = used ? std::next(it) : m_summaries.erase(it);
    }
}
