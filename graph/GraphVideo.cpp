// Following a video: a video-analysis run shown live on the active graph, and
// the plots drawn only up to the sample a playing video has reached.

#include "graph/GraphWindow.h"

#include "core/DataFolder.h"
#include "core/DataManager.h"
#include "windowbase/WindowsManagerInterface.h"

#include <QTimer>

void CGraphWindow::StartVideoAnalysisRun(int folderKey)
{
    if (!WindowsManager().IsCurrentGraphWindow(this))
        return;
    m_running = true;
    StartAfresh();
    m_timerGraph = false;

    const CDataFolder* run = m_dataManager->GetDataFolder(folderKey);
    const QVector<int> keys = run ? run->m_BranchKeys.GetRange(0) : QVector<int>();
    for (int key : keys) {
        const CDataBranch* series = m_dataManager->GetDataBranch(key);
        if (!series)
            continue;
        AddPlot(PlainPlotOfSeries(key, *series));
    }
    notifyHasNewDataToSave();
    BuildScaleCombos();
    m_ranges.ResetScales(m_timerGraph);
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
    for (int i = 0; i < m_model.PlotCount(); ++i) {
        const CDataBranch* series = GetDataBranch(i);
        if (!series || series->m_OwnerKey != folderKey)
            continue;
        m_videoPlayback = true;
        m_ranges.ResetScales(m_timerGraph);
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
