#pragma once

// The graph's block of the workspace file, after the window's start tag: the
// geometry record, one record per plot with its annotations, the X-axis key,
// the two scale plots, the cursors (when placed) and the end tag. Series are
// referred to by key; their records come earlier in the same file.

#include "graph/GraphPlot.h"

#include <QList>

#include <functional>

class CGraphCursors;
class CGraphModel;
class CGraphSeries;
class QDataStream;

namespace GraphWorkspace {

// The block's records after the window's geometry record.
void Write(QDataStream& out, const CGraphModel& model, const CGraphCursors& cursors);

// What a block read back holds.
struct Read {
    QList<CGraphPlot> plots;
    // Whether each plot's record was read whole.
    QList<bool> plotsWhole;
    int xKey = -1;
    int leftScalePlot = 0;
    int rightScalePlot = 1;
    // "plot sample plot sample", as stored; empty when the block has none.
    QList<int> cursors;
    // The end tag was reached.
    bool complete = false;
};

// Reads a block's records up to its end tag; geometry reads the window's
// geometry record and tells whether it could. Reading stops at the first
// damage, with what was read so far. The scale plots are those given unless
// the block holds its own.
Read ReadBlock(
    QDataStream& in, const std::function<bool(QDataStream*)>& geometry, int leftScalePlot, int rightScalePlot);

// Appends the plots of a block read back, each whole one with its series'
// rate code (a plot's record keeps none), a function's or a fit's plot saved
// without a unit with its series' unit; a timer series among them makes this
// a bar graph (then true).
bool AppendRead(const Read& read, CGraphModel& model, const CGraphSeries& series);

} // namespace GraphWorkspace
