// The graph's ranges: the one writer of an axis range, the reset at a run's
// start, and the auto-scaling that fits ranges to the data after the fact and
// while samples stream in. The figures come from the series summaries, which
// read only what arrived since the last look.

#include "graph/GraphWindow.h"

#include "graph/GraphAxesLayout.h"

#include "core/DataManager.h"
#include "core/RateCodes.h"
#include "core/Utilities.h"

#include <algorithm>
#include <cmath>

namespace {

// Where a search for the smallest and largest value starts.
constexpr float SearchMin = 9999999.0f;
constexpr float SearchMax = -9999999.0f;

} // namespace

void CGraphWindow::SetAxisMinMax(short axis, float a, float b, bool autoscale)
{
    m_model.SetRange(axis, a, b, autoscale);
}

void CGraphWindow::ResetScales()
{
    m_yRescalePending = true;
    m_xRescalePending = false;
    m_model.leftScalePlot = 0;
    m_model.rightScalePlot = 1;
    m_model.xPlotIndex = -1;
    const double seconds = GetFamilyExperimentInterval(short(GetCommonRate()), 1, 12).seconds;
    m_model.xMin = 0.0f;
    // A timer graph starts with ten seconds' worth of positions.
    m_model.xMax = m_timerGraph && seconds > 0.0 && seconds < 60.0 ? float(10.0 / seconds) : 10.0f;
}

bool CGraphWindow::FindMinMaxValues(
    const CDataBranch& series, bool xValues, long first, long end, float& min, float& max, float factor)
{
    const CSeriesSummary* summary = Summary(&series);
    const bool whole = first <= 0 && end >= summary->Count();
    const CSeriesSummary::YFigures figures
        = xValues ? summary->AllX() : (whole ? summary->AllY() : summary->Y(series, int(first), int(end)));
    float lo = 0.0f;
    float hi = 0.0f;
    const bool found = CSeriesSummary::ScaleRange(figures, &lo, &hi);
    if (found) {
        // Compared with the starting values, as a walk over the samples compares.
        min = std::min(min, lo);
        max = std::max(max, hi);
    }
    min *= factor;
    max *= factor;
    return found;
}

void CGraphWindow::AutoScaleYAxis(short plotIndex, long first, long end, bool, bool force)
{
    const CGraphPlot plot = GetPlot(plotIndex);
    const CDataBranch* series = GetDataBranch(plotIndex);
    if (!series || (!plot.m_autoScale && !force))
        return;
    float min = SearchMin;
    float max = SearchMax;
    const CSeriesSummary* summary = Summary(series);
    if (end == 0)
        end = summary->Count();
    // A series without a value to show (empty, all missing, all zero) gets a
    // range around zero. The range stays in the stored unit, as the line is
    // drawn from it; the scale shows it in the plot's prefix.
    const bool found = summary->Count() > 0 && FindMinMaxValues(*series, false, first, end, min, max, 1.0f);
    const GraphAxes::Range fitted = GraphAxes::FittedYRange(found, min, max);
    const float lo = fitted.min;
    const float hi = fitted.max;
    CGraphPlot scaled = plot;
    scaled.m_min = lo;
    scaled.m_max = hi;
    UpdatePlot(scaled, plotIndex);
    // A series and the curves fitted to it share one range.
    for (int key : series->m_FitKeys.GetRange(0)) {
        const int fitted = GetPlotIndexByKey(key);
        if (fitted < 0)
            continue;
        CGraphPlot fit = GetPlot(fitted);
        fit.m_min = lo;
        fit.m_max = hi;
        UpdatePlot(fit, fitted);
    }
}

void CGraphWindow::AutoScaleXAxis(bool live, short)
{
    if (live) {
        const CDataBranch* longest = GetLongestVisibleSensorBranch();
        if (m_model.plots.isEmpty()) {
            SetAxisMinMax(-1, 0.0f, 11.0f, true);
            return;
        }
        if (m_model.graphType == 2) {
            if (m_model.xPlot.m_key == -1)
                return;
            const CDataBranch* xSeries = m_dataManager->GetDataBranch(m_model.xPlot.m_key);
            if (!xSeries)
                return;
            float min = SearchMin;
            float max = SearchMax;
            if (xSeries->GetSampleCount() > 1) {
                const float factor = float(GetMultiplier(0, short(m_model.xPlot.m_dataUnitPrefix)));
                if (!FindMinMaxValues(*xSeries, false, 0, xSeries->GetSampleCount(), min, max, factor))
                    min = max = 0.0f;
            } else {
                min = m_model.xPlot.m_min;
                max = m_model.xPlot.m_max + 1.0f;
            }
            const GraphAxes::Range range = GraphAxes::FittedXRange(min, max, 0.2f);
            SetAxisMinMax(-1, range.min, range.max, true);
            return;
        }
        // Plots, but no visible series to follow: the range stays.
        if (!longest)
            return;
        // The window of positions shown at first. Manual sampling counts samples.
        const int window = m_timerGraph ? 11 : 10;
        int newest = 0;
        const int count = longest->GetSampleCount();
        if (count == 1)
            newest = 11;
        else if (m_videoPlayback)
            newest = std::max(m_lastSampleToDraw, window);
        else
            newest = int(std::trunc(qBound(-2e9, longest->GetXSample(count - 1), 2e9)));
        if (m_model.graphType == 3)
            newest += 2;
        const GraphAxes::LiveXRange live = GraphAxes::LiveTimeXRange({newest, window, m_timerGraph, m_model.xMin});
        if (live.firstWindow)
            SetAxisMinMax(-1, 0.0f, float(window), true);
        if (live.set)
            SetAxisMinMax(-1, live.range.min, live.range.max, live.keepsAutoscale ? m_model.xPlot.m_autoScale : true);
        return;
    }

    if (m_model.graphType == 3 || m_model.plots.isEmpty())
        return;
    float min = SearchMin;
    float max = SearchMax;
    if (m_model.xPlot.m_key != -1) {
        if (!m_model.xPlot.m_autoScale)
            return;
        const CDataBranch* xSeries = m_dataManager->GetDataBranch(m_model.xPlot.m_key);
        if (!xSeries)
            return;
        const float factor = float(GetMultiplier(0, short(m_model.xPlot.m_dataUnitPrefix)));
        if (!FindMinMaxValues(*xSeries, false, 0, xSeries->GetSampleCount(), min, max, factor))
            min = max = 0.0f;
    } else {
        const CDataBranch* longest = GetLongestVisibleSensorBranch();
        if (!longest || longest->GetSampleCount() < 2) {
            SetAxisMinMax(-1, 0.0f, 10.0f, true);
            return;
        }
        if (!FindMinMaxValues(*longest, true, 0, longest->GetSampleCount(), min, max, 1.0f))
            min = max = 0.0f;
    }
    const GraphAxes::Range range = GraphAxes::FittedXRange(min, max, 0.1f);
    SetAxisMinMax(-1, range.min, range.max, true);
}

void CGraphWindow::AutoScaleAllAxis(bool live)
{
    for (int i = 0; i < m_model.plots.size(); ++i)
        if (m_model.plots.at(i).m_autoScale && m_model.plots.at(i).m_visible)
            AutoScaleYAxis(short(i), 0, 0, false, false);
    if (m_model.xPlot.m_autoScale && !m_model.plots.isEmpty())
        AutoScaleXAxis(live, 0);
}

void CGraphWindow::OnAutoscale()
{
    AutoScaleAllAxis(false);
    RepaintGraph(0);
}
