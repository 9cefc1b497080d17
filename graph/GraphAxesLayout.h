#pragma once

// The graph's axes as plain functions of ranges and a rectangle: the plot area
// inside the drawing area, and each Y scale's ticks, labels and width.
//
// A CGraphAxesLayout keeps the scale font, its metrics and the last layout of
// each Y scale, and lays a scale out again only when its settings (range,
// prefix, decimals, the plot area's rows) or the device's resolution change:
// the live graph repaints every 50 ms and measures both scales on every paint,
// which otherwise builds fonts and measures every label each time.

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <QVector>

class QPaintDevice;

namespace GraphAxes {

// Space above the plot area (titles and choosers), below it (the X scale), and
// the narrowest Y-scale margin. A taller font takes more room above and below.
constexpr int TopSpace = 44;
constexpr int BottomSpace = 50;
constexpr int SmallestMargin = 44;
// An XY graph keeps its first and last points off the scales.
constexpr int XYInset = 4;
// A label too small to mean anything reads 0.
constexpr double LabelZero = 0.000001;
// Walking ticks stops here whatever the range: far more than a scale can hold.
constexpr int MaxTicks = 1000;

// The font the scales, their labels and titles are drawn in.
QFont ScaleFont();

// The plot area inside a drawing area before the Y scales' margins are taken
// off: what the scales' ticks are counted over.
QRect ProvisionalPlotArea(const QRect& area, const QFontMetrics& metrics);
// The plot area: the provisional one less the margins, and on an XY graph the
// inset that keeps the end points off the scales.
QRect PlotArea(const QRect& provisional, int leftMargin, int rightMargin, bool xy);

// Ticks that fit between two pixel rows (spacing 0: the font height and 5).
int CalcNumTicks(float from, float to, int fontHeight, float spacing);

// What a Y scale's ticks and labels depend on.
struct YScaleSettings {
    float min = 0.0f; // the plot's range, either order
    float max = 0.0f;
    double multiplier = 1.0; // from stored values to the shown prefix
    int decimals = 0; // at the least; more when the step needs them
    bool scientific = false;
    int top = 0; // the plot area's rows
    int bottom = 0;

    bool operator==(const YScaleSettings& other) const;
    bool operator!=(const YScaleSettings& other) const { return !(*this == other); }
};

struct YScaleTick {
    int y = 0; // the tick's row
    bool labelled = false; // inside the plot area: a label and a grid line
    QString label;
    int labelWidth = 0;
    int baseline = 0; // of the label
    int mid = 0; // the minor tick half a step below
    bool midInside = false;
};

struct YScaleLayout {
    QVector<YScaleTick> ticks;
    int width = 0; // the widest label and its gap: the margin the scale takes
};

YScaleLayout LayOutYScale(const YScaleSettings& settings, const QFontMetrics& metrics);

// ---- Ranges fitted to data

struct Range {
    float min = 0.0f;
    float max = 0.0f;
};

// The Y range that shows values from min to max with room around them: 30 %
// beyond each end away from zero, -1.3 to 1.3 when there is no value to show
// (found false, or both 0).
Range FittedYRange(bool found, float min, float max);
// The X range over values from min to max: a single value is spread by
// spread (0.2: 0.8 x to 1.2 x), and a range still of no width is widened by
// one on each side.
Range FittedXRange(float min, float max, float spread);

// What the X axis of a time or bar graph does while a run streams in.
struct LiveTimeAxis {
    int newest = 0; // the newest position (on a bar graph two beyond it)
    int window = 10; // the positions shown at first
    bool timerGraph = false;
    float xMin = 0.0f; // the present range's start
};
struct LiveXRange {
    // The range, when one is set before the rest is decided (the first window).
    bool firstWindow = false;
    // The range set in the end; none when the user panned past the newest sample.
    bool set = false;
    Range range;
    // The range keeps the X axis' own autoscale flag (else it is set).
    bool keepsAutoscale = false;
};
LiveXRange LiveTimeXRange(const LiveTimeAxis& axis);

// ---- Ranges moved by hand

// A bar graph's X range moved by d positions, kept within the count bars.
Range PannedBarRange(Range range, float d, float count);
// The top of a Y range whose scale is dragged by ratio (the pointer's
// distance from the plot area's top over that at the press) from the top it
// had at the press; never closer than 0.001 to the bottom.
float DraggedMax(float min, float maxAtPress, float ratio);

} // namespace GraphAxes

class CGraphAxesLayout
{
public:
    CGraphAxesLayout();

    const QFont& Font() const { return m_font; }
    // The font's metrics on the device (its resolution decides them).
    const QFontMetrics& Metrics(const QPaintDevice* device);
    // The left or right scale laid out for these settings on the device; the
    // last layout of each side is kept.
    const GraphAxes::YScaleLayout& YScale(
        bool left, const GraphAxes::YScaleSettings& settings, const QPaintDevice* device);

private:
    struct Kept {
        bool valid = false;
        GraphAxes::YScaleSettings settings;
        GraphAxes::YScaleLayout layout;
    };

    QFont m_font;
    QFontMetrics m_metrics;
    int m_dpiX = 0;
    int m_dpiY = 0;
    Kept m_left;
    Kept m_right;
};
