// What the scale choosers' choices do, the choice of a plot as X axis, and the
// placing of the choosers and the tool bar when the window is resized.

#include "graph/GraphWindow.h"

#include <QResizeEvent>

// Refilling the choosers also puts the left scale back on plot 0 and the right one on plot 1, so a
// choice made earlier does not outlast a rebuild.
void CGraphWindow::BuildScaleCombos()
{
    m_choosers.Fill(m_model, GetCommonRate() != 0, m_locked);
    m_model.SetScalePlots(0, 1);
}

void CGraphWindow::OnLeftScaleComboChanged(int index)
{
    // A negative plot means the entry names no plot, and the scales stay as they are.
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
    // Entry 0 is time and the plots follow it, so entry 3 is plot 2. An entry outside the plots
    // goes back to time, with -1 as the X plot.
    m_model.SetXPlotIndex(index - 1);
    if (index <= 0 || index > m_model.PlotCount()) {
        m_model.SetXPlotIndex(-1);
        SetXPlot(nullptr, true, 0);
        SetGraphType(1);
    } else {
        CGraphPlot plot = GetPlot(index - 1);
        SetXPlot(&plot, false, index - 1);
        SetGraphType(2);
        SetAxisMinMax(-1, plot.m_min, plot.m_max, true);
    }
    AutoScaleAllAxis(LoggerIsRunning());
    m_cursors.SelectCursorPlot(-1, false, nullptr);
    update();
}

void CGraphWindow::SetXPlot(CGraphPlot* plot, bool toTime, int index)
{
    // The model takes the new axis first, because the choosers are filled from it.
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
    ResizeScaleCombos();
}
