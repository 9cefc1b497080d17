#pragma once

#include <QHash>
#include <QtGlobal>

class CDataBranch;

// Which sample of a series a table row shows. A row stands for a sample
// number (its time is row x the sample interval), and a sample's X is the
// number it was taken at, so row r shows the sample whose X, truncated toward
// zero, is r, as the graph draws it at X x interval. A series that misses
// samples (a reading the conversion could not convert is stored as nothing)
// has gaps in its X: those rows stay empty, and the samples after them keep
// their own rows. Counting samples from the first row instead would move
// every value after a gap up against an earlier time.
//
// X that goes backwards somewhere (a file or a function may hold any) cannot
// be looked up this way: such a series is shown in stored order from the row
// of its first X, as tables have always shown series.
//
// Whether a series' X goes forward is kept per series and extended as samples
// arrive, so a live run costs only its new samples; an edit of the series
// (its version) starts the check again. GUI thread only.
class CTableRows
{
public:
    // The sample shown in row, or -1 for an empty cell.
    int SampleAt(const CDataBranch& series, int row) const;
    // The number of rows the series takes: one past its last sample's row; 0
    // when empty.
    int RowCount(const CDataBranch& series) const;

    // The row of the first sample: its X truncated toward zero, kept inside int.
    static int FirstRow(const CDataBranch& series);

private:
    struct Order {
        quint64 version = 0;
        int checked = 0; // samples looked at
        double last = 0.0; // the X of the last of them
        bool forward = true; // no X below the one before it
    };
    // True when X never goes backwards in the samples there are now.
    bool Forward(const CDataBranch& series) const;

    mutable QHash<const CDataBranch*, Order> m_Orders;
};
