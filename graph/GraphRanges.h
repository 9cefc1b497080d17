#pragma once

// The graph's ranges fitted to its data: the reset at a run's start, and the
// auto-scaling after the fact and while samples stream in, each range set
// through the model's one writer. The figures come from the series
// summaries, which read only what arrived since the last look.
//
// Keeps the rescales the live drawing asked for (the newest samples leaving
// a range) until the next new-data notice carries them out.

#include "graph/GraphFollowing.h"
#include "graph/GraphSeries.h"
#include "graph/PlotLines.h"

class CDataBranch;
class CGraphModel;

class CGraphRanges
{
public:
    // A followed run or a video playback changes how the X axis grows.
    CGraphRanges(CGraphModel& model, CGraphSeries& series, const CGraphFollowing& following)
        : m_model(model)
        , m_series(series)
        , m_following(following)
    { }

    // The ranges and scale plots of a graph about to show a new run; its Y
    // ranges are to be found at the first new samples.
    void ResetScales();
    // Widens min and max over samples first ... end - 1 of the series' Y values
    // (xValues: over all its X values), then multiplies both by factor. Missing
    // samples and values that are not numbers are passed over; false when no
    // value was taken.
    bool FindMinMaxValues(
        const CDataBranch& series, bool xValues, long first, long end, float& min, float& max, float factor);
    // Fits plot index's range (and its fitted curves') to samples first ...
    // end - 1 (end 0: all); only an auto-scaled plot unless forced. The
    // fourth argument changes nothing.
    void AutoScaleYAxis(short plotIndex, long first, long end, bool, bool force);
    // Fits the X range; live follows the newest samples.
    void AutoScaleXAxis(bool live);
    void AutoScaleAllAxis(bool live);
    // The series with the most samples among the visible plots (of equal
    // ones the later plot's); null when none has a series.
    CDataBranch* GetLongestVisibleSensorBranch() const;

    bool YRescalePending() const { return m_yRescalePending; }
    bool XRescalePending() const { return m_xRescalePending; }
    // Keeps the rescales a drawing asked for.
    void NoteRescales(const PlotLineRequests& requests);
    // Carries out the rescales asked for, and forgets them; true when there were any.
    bool CarryOutRescales(bool live);

private:
    CGraphModel& m_model;
    CGraphSeries& m_series;
    const CGraphFollowing& m_following;
    bool m_yRescalePending = false;
    bool m_xRescalePending = false;
};
