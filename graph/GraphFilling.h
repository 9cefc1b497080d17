#pragma once

// The plots a graph is filled with: those of the run in progress, dressed as
// the experiment's set-up shows each measurement, and those of series brought
// by key, dropped from the history or a table, downloaded or computed. Also
// which dropped series a graph takes. Every plot refers to its series by key
// in the store the graph shows now.

#include "graph/GraphPlot.h"

#include <QList>
#include <QString>

class CDataBranch;
class CDataFolder;
class CGraphModel;
class CGraphSeries;
class CSensorInfo;
class CSetupInfo;

class CGraphFilling
{
public:
    CGraphFilling(CGraphSeries& series, const CSensorInfo& catalogue, CSetupInfo& setup)
        : m_series(series)
        , m_catalogue(catalogue)
        , m_setup(setup)
    { }

    // The series' own name, unit and colour and a range still to find, as a
    // run shown live or downloaded starts its plots.
    static CGraphPlot PlainPlotOfSeries(int key, const CDataBranch& series);
    // A plot of a series as a key list or a drop brings it: besides, the
    // series' rate code and the catalogue's unit prefixes.
    CGraphPlot PlotOfSeries(int key, const CDataBranch& series) const;
    // The plain plot of each series of run that is still there.
    QList<CGraphPlot> PlainPlotsOfRun(const CDataFolder* run, bool withRateCode) const;

    // The plots of the store's last run, the run in progress: each measurement
    // named, coloured, scaled and drawn as the set-up has it (a series colour
    // the set-up chose is taken by the series too), the plot the set-up
    // chose as X axis and whether a timer series among them makes this a bar
    // graph.
    struct RunPlots {
        QList<CGraphPlot> plots;
        int xIndex = -1;
        bool timer = false;
    };
    RunPlots PlotsOfRun() const;

    // The plot of a new function result, in its series' unit; a fitted curve
    // is drawn on the range of the data it was fitted to (sourceKey), its
    // values shown as the model shows that data's.
    static CGraphPlot ResultPlot(int key, const CDataBranch& series, const CGraphModel& model, int sourceKey);

    // The keys of a dragged text: every field after the first (the display
    // name); a field that is not a decimal number reads as -1.
    static QList<int> DraggedKeys(const QString& text);
    // A graph showing reference (null for one without plots) takes the
    // dragged series when each is in the store and of a kind and sample
    // interval that go with it.
    bool TakesDrop(const QList<int>& keys, const CDataBranch* reference) const;

private:
    CGraphSeries& m_series;
    const CSensorInfo& m_catalogue;
    CSetupInfo& m_setup;
};
