// Following a video: a video-analysis run shown live on the active graph, and
// the plots drawn only up to the sample a playing video has reached.

#include "graph/GraphWindow.h"

#include "core/DataFolder.h"
#include "core/DataManager.h"
#include "shell/base/WindowsManagerInterface.h"

#include <QComboBox>
#include <QTimer>

void CGraphWindow::StartVideoAnalysisRun(int folderKey)
{
    if (!WindowsManager().IsCurrentGraphWindow(this))
        return;
    m_running = true;
    SetDataManager(nullptr);
    ClearAllPlots();
    for (QComboBox* combo : {m_leftScaleCombo, m_rightScaleCombo, m_xScaleCombo}) {
        combo->hide();
        combo->clear();
    }
    m_scaleComboPlots.clear();
    m_xPlot.init();
    m_mouseMode = 0;
    m_xPlotIndex = -1;
    m_timerGraph = false;

    const CDataFolder* run = m_dataManager->GetDataFolder(folderKey);
    const QVector<int> keys = run ? run->m_BranchKeys.GetRange(0) : QVector<int>();
    for (int key : keys) {
        const CDataBranch* series = m_dataManager->GetDataBranch(key);
        if (!series)
            continue;
        CGraphPlot plot;
        plot.m_key = key;
        plot.m_name = series->m_Name;
        plot.m_unit = series->m_Unit;
        plot.m_color = series->m_Color;
        // A range for auto-scaling to find.
        plot.m_min = 1.0f;
        plot.m_max = -1.0f;
        AddPlot(plot);
    }
    notifyHasNewDataToSave();
    BuildScaleCombos();
    ResetScales();
    RepaintGraph(0);
    m_repaintTimer->start(50);
    UpdateButtons();
    ResizeScaleCombos();
}

void CGraphWindow::StopVideoAnalysisRun()
{
    EndRunning();
}

void CGraphWindow::OnVideoPlaybackStart(int folderKey)
{
    for (int i = 0; i < m_plots.size(); ++i) {
        const CDataBranch* series = GetDataBranch(i);
        if (!series || series->m_OwnerKey != folderKey)
            continue;
        m_videoPlayback = true;
        ResetScales();
        return;
    }
}

void CGraphWindow::OnVideoPlaybackSample(int sample)
{
    if (!m_videoPlayback)
        return;
    // Past the end a series is drawn whole; before the start, nothing.
    m_lastSampleToDraw = qMax(sample, 0);
    UpdateNewData();
    RepaintGraph(0);
}

void CGraphWindow::OnVideoPlaybackStop()
{
    // A graph that did not follow the video keeps its ranges.
    if (!m_videoPlayback)
        return;
    m_lastSampleToDraw = -1;
    m_videoPlayback = false;
    AutoScaleAllAxis(false);
    RepaintGraph(0);
}
