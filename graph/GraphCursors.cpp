/*
 * Keeps up to two cursors on the curves of a graph: finds the plot and sample under a point,
 * places the cursors there, drags them and removes them. A cursor is a plot index, a sample
 * number, the X and Y of that sample and the pixel it was drawn at; plot index -1 means there is
 * none. Clicks and drags go through one of two searches, by time position or, on an XY graph (type
 * 2), by pixel distance. The second cursor rides on the first one's plot at a remembered sample
 * distance. GrabAt needs the pixels from SetDrawnAt or an earlier drag.
 */
#include "graph/GraphCursors.h"

#include "core/DataManager.h"
#include "core/GlobalConstants.h"
#include "graph/CursorSamples.h"
#include "graph/GraphModel.h"
#include "graph/SeriesSummary.h"
#include "graph/ValueMapping.h"

#include <cmath>
#include <limits>

namespace {

// Narrowed to float like the samples the search returns, so a failed search and a stored missing
// sample give the same value.
constexpr float Missing = float(NoSampleValue);

} // namespace

// ---------------------------------------------------------------- point search

float CGraphCursors::FindMatchingY(CDataBranch* series, float x, float tolerance, int& next, int start)
{
    // Scans forward from start and returns the Y of the first sample within tolerance of x, not of
    // the closest one; next then points one past it. Gaps are X differences times the sample
    // interval: at interval 0.1, sample X 7 lies 0.04 from x 7.4.
    const int n = series->GetSampleCount();
    if (n == 0) {
        next = 0;
        return 0.0f;
    }
    const double t = series->SampleInterval();
    // Rising X: past x and the tolerance nothing further can match.
    const bool rising = m_graph.series.Summary(series)->XAscending();
    for (int i = std::max(start, 0); i < n; ++i) {
        const float xi = float(series->GetXSample(i));
        const double gap = double(xi) * t - double(x) * t;
        if (double(tolerance) >= std::fabs(gap)) {
            next = i + 1;
            return float(series->GetYSample(i));
        }
        if (rising && gap > double(tolerance) && gap > 0.0)
            break;
    }
    // On this way out next keeps the value the caller gave it.
    return Missing;
}

// Picks the visible plot whose curve runs closest to the point vertically, in pixels, at the
// point's X. With no candidate plotIndex is left untouched, so callers set it to -1 beforehand.
CGraphPlot CGraphCursors::FindNearestPlot(QPoint* point, int& plotIndex)
{
    const float x = m_graph.XValue(point->x());
    int c = 1;
    // The scan starts two positions before the pointer rather than at the first sample. At x 50
    // that is position 48, and for a series starting at X 10 with samples one position apart it
    // becomes index 38.
    if (m_graph.model.GraphType() == 1 || m_graph.model.GraphType() == 3)
        c = std::max(CursorSamples::Trunc(x) - 2, 1);
    const float pixelSpan = std::fabs(m_graph.XValue(point->x() + 1) - x);
    int best = 9999999;
    int found = -1;
    for (int i = 0; i < m_graph.model.PlotCount(); ++i) {
        const CGraphPlot& plot = m_graph.model.Plots().at(i);
        CDataBranch* series = plot.Visible() ? m_graph.series.OfPlot(m_graph.model, i) : nullptr;
        if (!series)
            continue;
        // On a time graph the gaps are scaled by the same interval, so this tolerance reaches one
        // position to either side.
        const float tolerance = m_graph.model.GraphType() == 1 ? float(series->SampleInterval()) : pixelSpan;
        int next = 0;
        const float y = FindMatchingY(series, x, tolerance, next, CursorSamples::Trunc(c - series->GetXSample(0)));
        const int py = m_graph.YPixel(plot, y);
        const int distance = std::abs(py - point->y());
        // Strictly less: of two curves equally far away, the earlier plot wins.
        if (distance < best) {
            best = distance;
            found = i;
        }
    }
    if (found < 0)
        return CGraphPlot();
    plotIndex = found;
    return m_graph.model.Plots().at(found);
}

CGraphPlot CGraphCursors::FindNearestXYPlot(QPoint* point, int& plotIndex, int& sampleIndex)
{
    // On an XY graph X need not rise, so every sample of each visible plot is measured against the
    // point. Without an X series this returns before the indexes are reset.
    CDataBranch* xSeries = m_graph.series.Store().GetDataBranch(m_graph.model.XPlot().Key());
    if (m_graph.model.XPlot().Key() == -1 || !xSeries)
        return CGraphPlot();
    plotIndex = -1;
    sampleIndex = -1;
    QVector<double> xValues;
    xSeries->CopySamples(0, -1, nullptr, &xValues);
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < m_graph.model.PlotCount(); ++i) {
        const CGraphPlot& plot = m_graph.model.Plots().at(i);
        CDataBranch* series = plot.Visible() ? m_graph.series.OfPlot(m_graph.model, i) : nullptr;
        if (!series)
            continue;
        QVector<double> y;
        series->CopySamples(0, -1, nullptr, &y);
        const ValueMapping::CAxis xAxis
            = ValueMapping::XAxis(m_graph.model.XMin(), m_graph.model.XMax(), m_graph.plotArea);
        const ValueMapping::CAxis yAxis = ValueMapping::YAxis(plot.Min(), plot.Max(), m_graph.plotArea);
        for (int j = 0; j < y.size(); ++j) {
            // Sample j takes its X from the Y values of the X plot at the same index; a sample
            // past the end of that series is placed at X 0.
            const double px = xAxis.Map(float(j < xValues.size() ? xValues[j] : 0.0)) - point->x();
            const double py = yAxis.Map(float(y[j])) - point->y();
            // The squared distance orders the samples just as the distance would, so no root is
            // needed.
            const double d = px * px + py * py;
            if (d < best) {
                best = d;
                plotIndex = i;
                sampleIndex = j;
            }
        }
    }
    return plotIndex < 0 ? CGraphPlot() : m_graph.model.Plots().at(plotIndex);
}

// ---------------------------------------------------------------- placing and removing

void CGraphCursors::SelectCursorPlot(int plotIndex, bool useLeftPlot, QPoint* point)
{
    // Graph type 3 carries no cursors. Otherwise the first argument that applies decides: a plot
    // index, then the left scale's plot, then the point; with none of them the first cursor is
    // removed.
    if (m_graph.model.GraphType() == 3)
        return;
    CDataBranch* xSeries
        = m_graph.model.GraphType() == 2 ? m_graph.series.Store().GetDataBranch(m_graph.model.XPlot().Key()) : nullptr;
    // X of sample i of series on this graph's X axis.
    auto xOf = [&](CDataBranch* series, int i) {
        if (m_graph.model.GraphType() == 2)
            return xSeries ? float(xSeries->GetYSample(i)) : 0.0f;
        return float(series->GetXSample(i));
    };

    if (plotIndex != -1) {
        CDataBranch* series = m_graph.series.OfPlot(m_graph.model, plotIndex);
        // An empty series has no sample to carry a cursor.
        if (series && series->GetSampleCount() > 0 && m_graph.model.Plots().at(plotIndex).Visible()) {
            m_cursorPlot = plotIndex;
            // 100 samples give 51; a single sample gives 1, which is past the end and needs the
            // clamp.
            const int i = CursorSamples::ClampSample(*series, series->GetSampleCount() / 2 + 1);
            m_cursorSample = i;
            m_cursorX = xOf(series, i);
            m_cursorY = float(series->GetYSample(i));
        }
        return;
    }
    if (useLeftPlot) {
        CDataBranch* series = m_graph.series.OfPlot(m_graph.model, m_graph.model.LeftScalePlot());
        if (series && series->GetSampleCount() > 0) {
            m_cursorPlot = m_graph.model.LeftScalePlot();
            int i = 0;
            if (m_graph.model.GraphType() == 2) {
                // Looks in the X series for the middle of the X axis; the index found there is
                // then used in the plotted series.
                if (xSeries)
                    CursorSamples::FindNearestY(*xSeries, (m_graph.model.XMax() + m_graph.model.XMin()) * 0.5f, i);
            } else {
                const float last = float(CursorSamples::Trunc(series->GetLastXSample()));
                const float hi = std::min(m_graph.model.XMax(), last);
                // The middle of the visible part of the data, counted from the first sample.
                const float x = m_graph.model.XMin() + (hi - m_graph.model.XMin()) * 0.5f + 1.0f;
                // Turns a position into an index. With the axis from 0 to 70 and the last sample
                // at 40, x is 21, and a series starting at X 5 gives index 16.
                i = CursorSamples::Trunc(double(x) - series->GetXSample(0));
            }
            i = CursorSamples::ClampSample(*series, i);
            m_cursorSample = i;
            m_cursorX = xOf(series, i);
            m_cursorY = float(series->GetYSample(i));
        }
        return;
    }
    // Only the first cursor goes here. Callers that want both gone also call SelectCursor2Plot
    // with remove set.
    if (!point) {
        m_cursorPlot = -1;
        m_cursorSampleDistance = 0;
        return;
    }
    int found = -1;
    int sample = -1;
    const CGraphPlot plot
        = m_graph.model.GraphType() == 2 ? FindNearestXYPlot(point, found, sample) : FindNearestPlot(point, found);
    // When the search finds no plot, a cursor already placed stays where it was.
    if (plot.Key() != -1 && found >= 0) {
        CDataBranch* series = m_graph.series.OfPlot(m_graph.model, found);
        if (series && series->GetSampleCount() > 0) {
            m_cursorPlot = found;
            if (m_graph.model.GraphType() == 2) {
                const int j = CursorSamples::ClampSample(*series, sample);
                m_cursorSample = j;
                m_cursorX = xOf(series, j);
                m_cursorY = float(series->GetYSample(j));
            } else {
                float x = m_graph.XValue(point->x());
                // A click right of the data lands on the last sample.
                const float last = float(CursorSamples::Trunc(series->GetLastXSample()));
                if (x > last)
                    x = last;
                const int start = std::max(CursorSamples::Trunc(x) - 2, 1);
                int j = 0;
                CursorSamples::FindMatchingTimeY(*series, x, j, start);
                j = CursorSamples::ClampSample(*series, j);
                m_cursorSample = j;
                m_cursorX = float(series->GetXSample(j));
                m_cursorY = float(series->GetYSample(j));
            }
        }
    }
}

void CGraphCursors::SelectCursor2Plot(QPoint*, bool remove)
{
    if (m_graph.model.GraphType() == 3)
        return;
    // The second cursor cannot stand without a first one on a series that has samples, so either
    // lack removes it just as remove does.
    CDataBranch* series = m_cursorPlot == -1 ? nullptr : m_graph.series.OfPlot(m_graph.model, m_cursorPlot);
    if (remove || m_cursorPlot == -1 || !series || series->GetSampleCount() == 0) {
        m_cursor2Plot = -1;
        m_cursorSampleDistance = 0;
        m_cursor2Sample = -1;
        return;
    }
    m_cursor2Plot = m_cursorPlot;
    const int n = series->GetSampleCount();
    int j = 0;
    if (m_graph.model.GraphType() == 2) {
        const CDataBranch* xSeries = m_graph.series.Store().GetDataBranch(m_graph.model.XPlot().Key());
        const int xCount = xSeries ? xSeries->GetSampleCount() : 0;
        // Starts on the sample after the first cursor, or on the same one when the X series has no
        // further sample.
        j = CursorSamples::ClampSample(*series, m_cursorSample + (m_cursorSample < xCount - 1 ? 1 : 0));
        m_cursor2X = xSeries ? float(xSeries->GetYSample(j)) : 0.0f;
    } else {
        const double firstX = series->GetXSample(0);
        const int hi = CursorSamples::Trunc(std::min(float(series->GetXSample(n - 1)), m_graph.model.XMax()));
        const float lo = std::max(float(firstX), m_graph.model.XMin());
        // A second cursor already placed keeps its distance when the first one moves: at distance
        // 15, a first cursor now at sample 30 puts it at 45. Removal zeroes the distance, which
        // leads to the half-way placing instead.
        const int kept = m_cursorSample + m_cursorSampleDistance;
        if (m_cursor2Sample >= 0 && m_cursor2Sample < hi && m_cursorSampleDistance != 0 && kept >= 0 && kept < n) {
            j = kept;
        } else {
            // Half-way between the first cursor (or the visible data's left
            // edge, whichever lies further right) and the visible data's right edge.
            const int m = std::max(CursorSamples::Trunc(lo), CursorSamples::Trunc(firstX + m_cursorSample));
            // With the first cursor at sample 20 of a series starting at X 10 and the right edge
            // at 100, m is 30, the middle is 65 and the index 55.
            j = CursorSamples::Trunc((double(m) + double(hi)) / 2.0 - firstX);
        }
        j = CursorSamples::ClampSample(*series, j);
        m_cursor2X = float(series->GetXSample(j));
    }
    m_cursor2Y = float(series->GetYSample(j));
    m_cursor2Sample = j;
    // Signed: negative when the second cursor lies on an earlier sample than the first.
    m_cursorSampleDistance = m_cursor2Sample - m_cursorSample;
}

void CGraphCursors::ToggleFirst()
{
    if (m_cursorPlot == -1) {
        SelectCursorPlot(-1, true, nullptr);
    } else {
        SelectCursorPlot(-1, false, nullptr);
        SelectCursor2Plot(nullptr, true);
    }
}

bool CGraphCursors::PlaceByClick(QPoint point)
{
    // A click places a cursor only while there is none. True means the click was used, even if no
    // plot was found to take the cursor.
    if (!m_graph.plotArea.contains(point) || m_cursorPlot != -1 || !m_graph.model.HasPlots())
        return false;
    SelectCursorPlot(-1, false, &point);
    return true;
}

int CGraphCursors::GrabAt(QPoint point)
{
    auto near = [point](QPoint at) { return std::abs(point.x() - at.x()) <= 5 && std::abs(point.y() - at.y()) <= 5; };
    m_draggedCursor = 0;
    if (m_cursorPlot != -1 && near(m_cursorPoint))
        m_draggedCursor = 1;
    // Tested last, so where both cursors lie within 5 pixels of the point the second one is
    // grabbed.
    if (m_cursor2Plot != -1 && near(m_cursor2Point))
        m_draggedCursor = 2;
    return m_draggedCursor;
}

bool CGraphCursors::Place(int plotIndex, int sample, int plot2Index, int sample2)
{
    // Clearing comes before the checks, so on a graph that takes cursors a refused request leaves
    // none behind.
    SelectCursorPlot(-1, false, nullptr);
    SelectCursor2Plot(nullptr, true);
    if (m_graph.model.GraphType() == 3 || plotIndex < 0 || plotIndex >= m_graph.model.PlotCount()
        || !m_graph.model.Plots().at(plotIndex).Visible())
        return false;
    const CDataBranch* series = m_graph.series.OfPlot(m_graph.model, plotIndex);
    if (!series || series->GetSampleCount() == 0)
        return false;
    const CDataBranch* xSeries
        = m_graph.model.GraphType() == 2 ? m_graph.series.Store().GetDataBranch(m_graph.model.XPlot().Key()) : nullptr;
    auto xOf = [&](int i) {
        if (m_graph.model.GraphType() == 2)
            return xSeries ? float(xSeries->GetYSample(i)) : 0.0f;
        return float(series->GetXSample(i));
    };
    m_cursorPlot = plotIndex;
    // A sample number outside the series is pulled into it rather than refused.
    m_cursorSample = CursorSamples::ClampSample(*series, sample);
    m_cursorX = xOf(m_cursorSample);
    m_cursorY = float(series->GetYSample(m_cursorSample));
    // The second cursor always sits on the first cursor's plot.
    if (plot2Index == plotIndex && sample2 >= 0) {
        m_cursor2Plot = plotIndex;
        m_cursor2Sample = CursorSamples::ClampSample(*series, sample2);
        m_cursor2X = xOf(m_cursor2Sample);
        m_cursor2Y = float(series->GetYSample(m_cursor2Sample));
        m_cursorSampleDistance = m_cursor2Sample - m_cursorSample;
    }
    return true;
}

bool CGraphCursors::DoDragCursor(QPoint point)
{
    // Beyond the data of a time graph every curve is equally far: the cursor stays.
    if (m_graph.model.GraphType() != 2) {
        const CDataBranch* current = m_graph.series.OfPlot(m_graph.model, m_cursorPlot);
        const float x = m_graph.XValue(point.x());
        // Positions are counted from the first sample: 100 samples starting at X 10 accept x from
        // 10 to 109.
        if (!current || current->GetSampleCount() == 0 || x - current->GetXSample(0) < 0.0
            || x - current->GetXSample(0) > current->GetSampleCount() - 1)
            return false;
    }
    int found = -1;
    int sample = -1;
    const CGraphPlot nearest
        = m_graph.model.GraphType() == 2 ? FindNearestXYPlot(&point, found, sample) : FindNearestPlot(&point, found);
    // Only the first cursor can change plots during a drag. The second then follows to the new
    // plot, at its old distance where that still fits.
    if (m_draggedCursor == 1 && nearest.Key() != -1 && found >= 0 && found != m_cursorPlot) {
        SelectCursorPlot(-1, false, &point);
        if (m_cursor2Plot != -1)
            SelectCursor2Plot(nullptr, false);
    }
    CDataBranch* series = m_graph.series.OfPlot(m_graph.model, m_cursorPlot);
    if (!series || series->GetSampleCount() == 0)
        return false;
    const CGraphPlot plot = m_graph.model.Plot(m_cursorPlot);
    const float x = m_graph.XValue(point.x());
    const int n = series->GetSampleCount();
    const double firstX = series->GetXSample(0);
    int j = 0;
    float newX = 0.0f;
    if (m_graph.model.GraphType() == 2) {
        if (sample < 0)
            return false;
        // While the second cursor is dragged, the nearest sample may belong to another plot, so
        // its number is fitted to the cursor's own series.
        j = CursorSamples::ClampSample(*series, sample);
        const CDataBranch* xSeries = m_graph.series.Store().GetDataBranch(m_graph.model.XPlot().Key());
        newX = xSeries ? float(xSeries->GetYSample(j)) : 0.0f;
    } else {
        // Checked again because the cursor may have just moved to a plot with other bounds.
        if (x - firstX < 0.0 || x - firstX > n - 1)
            return false;
        CursorSamples::FindMatchingTimeY(*series, x, j, x - 3.0f > 0.0f ? CursorSamples::Trunc(x - 3.0f) : 0);
        j = CursorSamples::ClampSample(*series, j);
        newX = float(series->GetXSample(j));
    }
    const float newY = float(series->GetYSample(j));
    const QPoint pixel(m_graph.XPixel(newX), m_graph.YPixel(plot, newY));
    if (m_draggedCursor == 2) {
        m_cursor2X = newX;
        m_cursor2Y = newY;
        m_cursor2Sample = j;
        m_cursor2Point = pixel;
    } else {
        m_cursorX = newX;
        m_cursorY = newY;
        m_cursorSample = j;
        m_cursorPoint = pixel;
    }
    // A full drawing leaves the cursors out until the drag ends.
    m_drawCursors = false;
    // Moving either cursor changes the distance, so it is taken anew after both cases.
    if (m_cursor2Plot != -1)
        m_cursorSampleDistance = m_cursor2Sample - m_cursorSample;
    return true;
}

void CGraphCursors::RemoveAll()
{
    // Has no check of the graph type, so it also clears cursors on type 3, where SelectCursorPlot
    // returns at once.
    m_cursorPlot = -1;
    m_cursor2Plot = -1;
    m_cursor2Sample = -1;
    m_cursorSampleDistance = 0;
}

void CGraphCursors::PlotRemoved(int index)
{
    // Must be read before m_cursorPlot is renumbered on the next line.
    const bool onRemoved = m_cursorPlot == index;
    m_cursorPlot = FollowRemoval(m_cursorPlot, index);
    m_cursor2Plot = FollowRemoval(m_cursor2Plot, index);
    if (onRemoved) {
        m_cursorSampleDistance = 0;
        m_cursor2Plot = -1;
        m_cursor2Sample = -1;
    }
}

void CGraphCursors::EndDrag()
{
    // Only lets go of the cursor; full drawings leave the cursors out until ShowAgain is called.
    m_draggedCursor = 0;
}

void CGraphCursors::ShowAgain()
{
    m_drawCursors = true;
}

// Records where a cursor was drawn, the pixel GrabAt measures from; any number but 2 means the
// first cursor.
void CGraphCursors::SetDrawnAt(int cursor, QPoint pixel)
{
    (cursor == 2 ? m_cursor2Point : m_cursorPoint) = pixel;
}
