#pragma once

#include "graph/GraphPlot.h"
#include "graph/PlotRecords.h"
#include "graph/SeriesSummary.h"

#include <QColor>
#include <QLine>
#include <QList>
#include <QRect>
#include <QVector>

class CDataBranch;
class QPainter;

// How a plot's samples become strokes. A time plot is drawn column by column
// of pixels: the samples that fall into one column are reduced to their
// smallest and largest pixel row, drawn as two vertical strokes where the next
// column starts, and one segment joins each column's first sample to the
// last point drawn. A missing sample (NoSampleValue) is left out, so the line
// joins the samples on either side of a gap. An XY plot joins every sample to
// the one before, leaving out those that land on the pixel just drawn; where
// the summaries of its series show that a stretch of samples stays in one
// pixel column or row, or far outside the plot area, the stretch is drawn
// from them without visiting its samples. A bar plot draws one bar per sample.
//
// The drawings for the screen fill the strokes that run along a pixel row or
// column (a column's strokes, a level stretch) as the rectangles those 2-pixel
// lines cover, gathered into one batch, and a run of them that continues along
// one line as one rectangle: the same pixels as the lines, at a fraction of the
// cost of antialiasing them, and draw each slanted segment only on the rows
// where it can show beside those rectangles (not at all when it lies wholly
// on pixels they cover). The sample-by-sample drawings draw every stroke
// as a line, the drawing rule as it reads, and are the reference the others
// are checked against.
//
// While the graph follows a run (or a video playback) the drawing also notes
// when the newest samples leave the visible ranges: the rescale requests.

// The time plot of samples 0 ... count - 1, each sample visited in turn: the
// drawing rule as it reads, and the way for X values that do not rise.
PlotLineRequests DrawTimePlotBySample(
    QPainter& painter, const CDataBranch& series, int count, const PlotLineFrame& frame, const PlotLineLook& look);

// What the column walk of a time plot is drawn from: the columns (the plot
// area's ends and the X range), the series' samples and where the walk
// starts. Two walks with equal keys find the same columns.
struct PlotColumnKey {
    int left = 0; // the plot area's columns
    int right = 0;
    float xMin = 0.0f;
    float xMax = 0.0f;
    quint64 version = 0; // of the series summarised
    int start = -1; // the sample the walk starts at

    bool operator==(const PlotColumnKey& other) const
    {
        return left == other.left && right == other.right && xMin == other.xMin && xMax == other.xMax
            && version == other.version && start == other.start;
    }
    bool operator!=(const PlotColumnKey& other) const { return !(*this == other); }
};

// What the column walk of a time plot found, kept from one drawing to the
// next. While a run is followed the graph repaints every 50 ms, and all but
// the newest columns hold the same samples in the same columns as the time
// before: their values are taken from here instead of being searched for
// again in the summary. They are kept as values, not rows, so a new Y range
// keeps them too. A column is kept once a later sample lies beyond it (it can
// no longer change); everything is found afresh when the key differs.
struct PlotColumnMemo {
    struct Column {
        int column = 0;
        int end = 0; // one past its last sample
        bool empty = true; // every sample of it missing
        float first = 0.0f; // its first sample that is there
        CSeriesSummary::YFigures rest; // of the samples after that one
    };
    PlotColumnKey key;
    QVector<Column> columns; // in order, from key.start on
};

// The same strokes, found from the series' summary column by column, for the
// columns that can show; the cost grows with the plot's width, not with the
// samples. The summary must be up to date and X must rise (XAscending), else
// this draws sample by sample. With a memo, the columns it holds for this
// frame are taken from it and the finished ones found now are added to it.
PlotLineRequests DrawTimePlotByColumn(QPainter& painter, const CDataBranch& series, const CSeriesSummary& summary,
    int count, const PlotLineFrame& frame, const PlotLineLook& look, PlotColumnMemo* memo = nullptr,
    PlotLineBuffers* buffers = nullptr);

// The bar plot: the bar of sample i fills the right half of its slot between
// sample numbers i and i + 1, from its value to zero. Appends every bar that can
// show to bars.
PlotLineRequests DrawBarPlot(QPainter& painter, const CDataBranch& series, const CSeriesSummary& summary, int count,
    const PlotLineFrame& frame, const PlotLineLook& look, QList<CBarData>* bars);

// What an XY plot's drawing is drawn from: two drawings with equal keys
// draw the same strokes (the colour aside).
struct PlotPathKey {
    QRect rect;
    float xMin = 0.0f;
    float xMax = 0.0f;
    float yMin = 0.0f;
    float yMax = 0.0f;
    int lineStyle = 0;
    quint64 version = 0; // of the series
    quint64 xVersion = 0; // of the X series
    int count = 0; // samples drawn
    int xCount = 0; // of the X series

    bool operator==(const PlotPathKey& other) const
    {
        return rect == other.rect && xMin == other.xMin && xMax == other.xMax && yMin == other.yMin
            && yMax == other.yMax && lineStyle == other.lineStyle && version == other.version
            && xVersion == other.xVersion && count == other.count && xCount == other.xCount;
    }
    bool operator!=(const PlotPathKey& other) const { return !(*this == other); }
};

// What an XY plot's drawing found, kept for the next drawing of the same
// samples: the strokes along the pixel grid and the slanted segments between
// them. A graph repaints for many reasons that leave a plot as it was (a
// cursor, a tool, the window uncovered), and an XY plot of a million samples
// reads many of them to find its strokes: a drawing of the same key draws
// the kept strokes instead, the same picture. The strokes are shapes, filled
// in the colour of the drawing that takes them, so a new colour keeps them.
// Anything else draws afresh (and keeps what it finds), as does a followed
// run, a dashed, dotted or translucent plot, or a painter that scales.
struct PlotPathMemo {
    bool valid = false;
    PlotPathKey key;
    QVector<QRect> runs;
    QVector<QLine> slanted;
    PlotLineRequests requests;
};

// The XY plot of samples 0 ... count - 1 against the Y values of xSeries,
// with the summaries of both. A stretch of samples whose figures there show
// that its points all lie in one pixel column (or row) is drawn as the one run
// their strokes join into, and one whose points all lie far enough beyond an
// edge of the plot area that nothing drawn between them can show is passed
// over, the line going on from its last point: a drawing after a change of
// the ranges or the area then costs little more than the samples that change
// pixel, not every sample. Where the summaries' smallest block crosses into
// another column, its pieces are taken the same way, and only the samples of
// the piece where the line crosses are visited; the points that follow one
// another in one column, taken either way, are stroked as the one run they
// make when the line leaves the column. Samples are visited one by one where
// a stretch holds a missing or infinite value, where the summaries are not up
// to date, where sample i does not take X value i, and for dotted,
// translucent or scaled drawings. With a memo, it is drawn from it when it
// holds this drawing.
PlotLineRequests DrawXYPlot(QPainter& painter, const CDataBranch& series, const CSeriesSummary& summary,
    const CDataBranch& xSeries, const CSeriesSummary& xSummary, int count, const PlotLineFrame& frame,
    const PlotLineLook& look, PlotLineBuffers* buffers = nullptr, PlotPathMemo* memo = nullptr);
// The same picture, every segment drawn as a line.
PlotLineRequests DrawXYPlotBySample(QPainter& painter, const CDataBranch& series, const CDataBranch& xSeries, int count,
    const PlotLineFrame& frame, const PlotLineLook& look);

// A grid line or tick of the scales: one pixel wide, in color, without
// antialiasing, its end pixels included. One along a pixel row or column is
// filled as the pixels it covers (an aliased line is blended pixel by pixel:
// a long one costs a hundred times the fill); any other, or on a painter that
// scales, is drawn as the line. Leaves the painter's pen in color.
void DrawCrispLine(QPainter& painter, int x0, int y0, int x1, int y1, const QColor& color);
