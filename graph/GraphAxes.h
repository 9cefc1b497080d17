#pragma once

// The graph's coordinate system on the window: where the plot area lies in a
// drawing area, and the two Y scales and the X scale with their ticks,
// labels, grid lines, icons and titles. Measuring a Y scale is drawing it
// without ink: its widest label sets the margin beside the plot area. Keeps
// the plot area as last laid out, which every mapping between values and
// pixels uses.

#include "graph/GraphAxesLayout.h"
#include "loggerapi/LoggerRecords.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QTime>

class CDataBranch;
class CGraphModel;
class CGraphSeries;
class CSensorInfo;
class QPainter;

class CGraphAxes
{
    // The scale titles are the graph window's texts.
    Q_DECLARE_TR_FUNCTIONS(CGraphWindow)

public:
    CGraphAxes(const CGraphModel& model, CGraphSeries& series, const CSensorInfo& catalogue)
        : m_model(model)
        , m_series(series)
        , m_catalogue(catalogue)
    { }

    // The font the scales, their labels and titles are drawn in.
    const QFont& Font() const { return m_layout.Font(); }
    // The plot area as last laid out.
    const QRect& PlotRect() const { return m_plotRect; }
    // Lays the plot area out inside a drawing area; while plots are changing
    // the left scale is not measured.
    void LayOut(QPainter* painter, QRect& area, bool plotsChanging);
    // The plot area a drawing kept (the frame a followed run's repaint takes again).
    void TakePlotRect(const QRect& plotRect) { m_plotRect = plotRect; }
    // The Y scales and the X scale around the plot area.
    void DrawScales(QPainter* painter, QRect& area);

    // The time label of a sample position: position x interval, in seconds;
    // the position itself under manual sampling. Only interval and value count.
    QString GetValueString(QTime time, ExperimentInterval interval, float value, short, float, float) const;
    // The sample interval of a graph whose plot 0 shows firstSeries; 1 s without one.
    static ExperimentInterval CommonInterval(const CDataBranch* firstSeries);

private:
    // The plot area inside a drawing area; measures the Y scales.
    QRect CalcInternalRect(QPainter* painter, QRect& area);
    int GetLeftMargin(QPainter* painter);
    int GetRightMargin(QPainter* painter);
    void DrawYScales(QPainter* painter, QRect& area);
    // Draws the scale of plot index (-1: the default grey scale) into scale, or
    // with measureOnly returns the width its labels take.
    int DrawYScale(QPainter* painter, QRect& scale, bool left, int plotIndex, bool measureOnly);
    void DrawYOneTick(QPainter* painter, const GraphAxes::YScaleTick& tick, bool left, const QRect& scale);
    // What the Y scale of plot index is laid out from.
    GraphAxes::YScaleSettings YScaleSettingsOf(int plotIndex) const;
    void DrawXScale(QPainter* painter, QRect& area);
    void DrawXOneTick(QPainter* painter, qint16 x, float value, qint16* stepWidth, QRect& plotRect);

    const CGraphModel& m_model;
    CGraphSeries& m_series;
    const CSensorInfo& m_catalogue;
    CGraphAxesLayout m_layout;
    // The X scale's icons, read as the window is made rather than at a
    // paint: the first would stall a run's first paint to decode them.
    const QPixmap m_timeIcon {QStringLiteral(":/images/Setup/watch-Icon.png")};
    const QPixmap m_functionIcon {QStringLiteral(":/images/History/Function_normal.png")};
    const QPixmap m_manualIcon {QStringLiteral(":/images/Sensors/general_icon.png")};
    QRect m_plotRect;
    bool m_plotsChanging = false;
};
