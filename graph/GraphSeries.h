#pragma once

// The series a graph shows, looked up by key in the run data store the graph
// shows now (the application's, unless another is bound), with a summary of
// each kept up to date for the drawing and the scaling. A key whose series is
// gone yields nothing.

#include "graph/SeriesSummary.h"

#include <QHash>

class CDataBranch;
class CDataManager;
class CGraphModel;

class CGraphSeries
{
public:
    explicit CGraphSeries(CDataManager& application)
        : m_application(application)
        , m_dataManager(&application)
    { }

    // Null binds the application's store.
    void SetStore(CDataManager* store);
    CDataManager& Store() const { return *m_dataManager; }
    // The series plot index of model shows; null outside the list or when
    // the series is gone.
    CDataBranch* OfPlot(const CGraphModel& model, int plotIndex) const;

    // The summary of series, brought up to date; null for no series.
    const CSeriesSummary* Summary(const CDataBranch* series);
    // Summaries of series the model no longer shows are let go.
    void ForgetUnusedSummaries(const CGraphModel& model);

private:
    CDataManager& m_application;
    CDataManager* m_dataManager;
    QHash<int, CSeriesSummary> m_summaries; // of the series shown, by key
};
