// Prediction mode on the graph window: while it is on the plots stop at the
// samples they had when it began.

#include "graph/GraphWindow.h"

#include "core/DataManager.h"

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
        m_lastSampleToDraw = -1;
        RepaintGraph(2);
        return;
    }
    if (!m_model.HasPlots())
        m_lastSampleToDraw = -1;
    else if (const CDataBranch* series = GetDataBranch(0))
        m_lastSampleToDraw = series->GetSampleCount();
}
