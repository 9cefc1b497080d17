/*
 * Fits the graph model's X and Y ranges to the data of its series. FindMinMaxValues takes the
 * smallest and largest value from a series summary, and the two axis methods turn them into a
 * range and hand it to the model's SetRange. Live drawing reports through NoteRescales that a
 * range has become too small; the request waits in two flags until CarryOutRescales acts on it and
 * clears them. ResetScales sets the Y flag itself, so a new run's first rescale needs no request.
 */
#include "graph/GraphRanges.h"

#include "graph/GraphAxesLayout.h"
#include "graph/GraphModel.h"
#include "graph/SeriesSummary.h"

#include "core/DataManager.h"
#include "core/RateCodes.h"
#include "core/Utilities.h"

#include <algorithm>
#include <cmath>

namespace {

// Where a search for the smallest and largest value starts.
constexpr float SearchMin = 9999999.0f;
// The starting values are crossed, the minimum high and the maximum low, so that the first figures
// found replace both.
constexpr float SearchMax = -9999999.0f;

} // namespace

void CGraphRanges::ResetScales()
{
    m_yRescalePending = true;
    m_xRescalePending = false;
    m_model.SetScalePlots(0, 1);
    m_model.SetXPlotIndex(-1);
    const double seconds = GetFamilyExperimentInterval(short(m_model.CommonRate()), 1, 12).seconds;
    // A timer graph starts with ten seconds' worth of positions.
    const float positions = m_following.TimerGraph() && seconds > 0.0 && seconds < 60.0 ? float(10.0 / seconds) : 10.0f;
    // On a timer graph an interval of 0.5 s gives 10 / 0.5 = 20 positions. Without a usable
    // interval, or with one of 60 s or more, it stays at 10.
    m_model.SetRange(-1, 0.0f, positions, m_model.XPlot().AutoScale());
}

bool CGraphRanges::FindMinMaxValues(
    const CDataBranch& series, bool xValues, long first, long end, float& min, float& max, float factor)
{
    const CSeriesSummary* summary = m_series.Summary(&series);
    // A span covering the whole series uses the summary's overall figures; a narrower one is asked
    // for by its bounds. For X values the bounds play no part.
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
    // The factor also applies to what the caller passed in, and even when nothing was found.
    // Callers therefore start from unscaled values and must not use min and max after a false
    // return.
    min *= factor;
    max *= factor;
    return found;
}

void CGraphRanges::AutoScaleYAxis(short plotIndex, long first, long end, bool, bool force)
{
    const CGraphPlot plot = m_model.Plot(plotIndex);
    const CDataBranch* series = plot.Key() == -1 ? nullptr : m_series.Store().GetDataBranch(plot.Key());
    if (!series || (!plot.AutoScale() && !force))
        return;
    float min = SearchMin;
    float max = SearchMax;
    const CSeriesSummary* summary = m_series.Summary(series);
    if (end == 0)
        end = summary->Count();
    // A series without a value to show (empty, all missing, all zero) gets a
    // range around zero. The range stays in the stored unit, as the line is
    // drawn from it; the scale shows it in the plot's prefix.
    const bool found = summary->Count() > 0 && FindMinMaxValues(*series, false, first, end, min, max, 1.0f);
    const GraphAxes::Range fitted = GraphAxes::FittedYRange(found, min, max);
    // A forced rescale leaves the plot's autoscale flag as it was.
    m_model.SetRange(plotIndex, fitted.min, fitted.max, plot.AutoScale());
    // A series and the curves fitted to it share one range.
    for (int key : series->FitKeys().GetRange(0)) {
        // A fitted curve that is not plotted has no index and is passed over. A plotted one takes
        // the range even when its own autoscaling is off, and keeps that flag.
        const int fit = m_model.IndexOfKey(key);
        if (fit >= 0)
            m_model.SetRange(fit, fitted.min, fitted.max, m_model.Plots().at(fit).AutoScale());
    }
}

// Live, the range follows the newest sample, or on graph type 2 the values of the X series;
// otherwise it is fitted to all the data that can be drawn. Several branches turn X autoscaling on
// without asking whether it was, so AutoScaleAllAxis and CarryOutRescales check the flag before
// they call.
void CGraphRanges::AutoScaleXAxis(bool live)
{
    if (live) {
        const CDataBranch* longest = GetLongestVisibleSensorBranch();
        if (!m_model.HasPlots()) {
            m_model.SetRange(-1, 0.0f, 11.0f, true);
            return;
        }
        if (m_model.GraphType() == 2) {
            if (m_model.XPlot().Key() == -1)
                return;
            const CDataBranch* xSeries = m_series.Store().GetDataBranch(m_model.XPlot().Key());
            if (!xSeries)
                return;
            float min = SearchMin;
            float max = SearchMax;
            if (xSeries->GetSampleCount() > 1) {
                const float factor = float(GetMultiplier(0, short(m_model.XPlot().DataUnitPrefix())));
                // The X quantity is itself a measured series, so its Y values are searched, scaled
                // to the prefix the X axis shows.
                if (!FindMinMaxValues(*xSeries, false, 0, xSeries->GetSampleCount(), min, max, factor))
                    min = max = 0.0f;
            } else {
                // One sample gives no extent to fit, so the present range is widened by 1 at its
                // end instead.
                min = m_model.XPlot().Min();
                max = m_model.XPlot().Max() + 1.0f;
            }
            const GraphAxes::Range range = GraphAxes::FittedXRange(min, max, 0.2f);
            m_model.SetRange(-1, range.min, range.max, true);
            return;
        }
        // Plots, but no visible series to follow: the range stays.
        if (!longest)
            return;
        // The window of positions shown at first. Manual sampling counts samples.
        const int window = m_following.TimerGraph() ? 11 : 10;
        int newest = 0;
        const int count = longest->GetSampleCount();
        if (count == 1)
            newest = 11;
        else if (m_following.VideoPlayback())
            newest = std::max(m_following.LastSampleToDraw(), window);
        else
            newest = int(std::trunc(qBound(-2e9, longest->GetXSample(count - 1), 2e9)));
        if (m_model.GraphType() == 3)
            newest += 2;
        const GraphAxes::LiveXRange live
            = GraphAxes::LiveTimeXRange({newest, window, m_following.TimerGraph(), m_model.XMin()});
        if (live.firstWindow)
            m_model.SetRange(-1, 0.0f, float(window), true);
        // Comes after the first-window range, so where both apply this one stays.
        if (live.set)
            m_model.SetRange(
                -1, live.range.min, live.range.max, live.keepsAutoscale ? m_model.XPlot().AutoScale() : true);
        return;
    }

    if (m_model.GraphType() == 3 || !m_model.HasPlots())
        return;
    float min = SearchMin;
    float max = SearchMax;
    if (m_model.XPlot().Key() != -1) {
        if (!m_model.XPlot().AutoScale())
            return;
        const CDataBranch* xSeries = m_series.Store().GetDataBranch(m_model.XPlot().Key());
        if (!xSeries)
            return;
        // Only as far as a plot has samples to pair with X: a Fourier graph's
        // frequencies run on to the sampling rate, its spectrum to half of it.
        int paired = xSeries->GetSampleCount();
        // With 1024 frequencies and 512 spectrum values, only the first 512 frequencies are
        // searched. At least one is kept, even when the longest plot is still empty.
        if (const CDataBranch* longest = GetLongestVisibleSensorBranch())
            paired = std::max(1, std::min(paired, longest->GetSampleCount()));
        const float factor = float(GetMultiplier(0, short(m_model.XPlot().DataUnitPrefix())));
        if (!FindMinMaxValues(*xSeries, false, 0, paired, min, max, factor))
            min = max = 0.0f;
    } else {
        const CDataBranch* longest = GetLongestVisibleSensorBranch();
        if (!longest || longest->GetSampleCount() < 2) {
            m_model.SetRange(-1, 0.0f, 10.0f, true);
            return;
        }
        // Without an X series the samples' own X values are searched, those of the longest visible
        // series standing for all plots.
        if (!FindMinMaxValues(*longest, true, 0, longest->GetSampleCount(), min, max, 1.0f))
            min = max = 0.0f;
    }
    const GraphAxes::Range range = GraphAxes::FittedXRange(min, max, 0.1f);
    m_model.SetRange(-1, range.min, range.max, true);
}

void CGraphRanges::AutoScaleAllAxis(bool live)
{
    // Hidden plots are left out here, while CarryOutRescales fits them as well. The end of 0 asks
    // for all samples.
    for (int i = 0; i < m_model.PlotCount(); ++i)
        if (m_model.Plots().at(i).AutoScale() && m_model.Plots().at(i).Visible())
            AutoScaleYAxis(short(i), 0, 0, false, false);
    if (m_model.XPlot().AutoScale() && m_model.HasPlots())
        AutoScaleXAxis(live);
}

CDataBranch* CGraphRanges::GetLongestVisibleSensorBranch() const
{
    CDataBranch* longest = nullptr;
    // Below zero, so that a series with no samples yet can still be chosen. Walking from the last
    // plot and replacing only on a larger count lets the later of two equal plots win.
    int most = -1;
    for (int i = m_model.PlotCount() - 1; i >= 0; --i) {
        const CGraphPlot& plot = m_model.Plots().at(i);
        if (plot.Key() == -1 || !plot.Visible())
            continue;
        CDataBranch* series = m_series.Store().GetDataBranch(plot.Key());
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

void CGraphRanges::NoteRescales(const PlotLineRequests& requests)
{
    // Requests add up: a drawing that asks for nothing does not cancel one that is still waiting.
    m_xRescalePending = m_xRescalePending || requests.x;
    m_yRescalePending = m_yRescalePending || requests.y;
}

bool CGraphRanges::CarryOutRescales(bool live)
{
    // Noted before the flags are cleared. It tells that a rescale was asked for, even if no axis
    // was auto-scaled and no range changed.
    const bool any = m_yRescalePending || m_xRescalePending;
    if (m_yRescalePending) {
        for (int i = 0; i < m_model.PlotCount(); ++i)
            if (m_model.Plots().at(i).AutoScale())
                AutoScaleYAxis(short(i), 0, 0, false, false);
        m_yRescalePending = false;
    }
    if (m_xRescalePending) {
        if (m_model.XPlot().AutoScale())
            AutoScaleXAxis(live);
        m_xRescalePending = false;
    }
    return any;
}
