#include "graph/GraphSeries.h"

#include "core/DataManager.h"
#include "graph/GraphModel.h"

#include <algorithm>

void CGraphSeries::SetStore(CDataManager* store)
{
    m_store = store ? store : &m_application;
}

CDataBranch* CGraphSeries::Series(int key) const
{
    return m_store->GetDataBranch(key);
}

CDataBranch* CGraphSeries::OfPlot(const CGraphModel& model, int plotIndex) const
{
    const int key = model.Plot(plotIndex).m_key;
    return key == -1 ? nullptr : Series(key);
}

const CSeriesSummary* CGraphSeries::Summary(const CDataBranch* series)
{
    if (!series)
        return nullptr;
    CSeriesSummary& summary = m_summaries[series->m_Key];
    summary.Update(*series);
    return &summary;
}

void CGraphSeries::ForgetUnusedSummaries(const CGraphModel& model)
{
    const QList<CGraphPlot>& plots = model.Plots();
    for (auto it = m_summaries.begin(); it != m_summaries.end();) {
        const int key = it.key();
        const bool used = key == model.XKey()
            || std::any_of(plots.cbegin(), plots.cend(), [key](const CGraphPlot& p) { return p.m_key == key; });
        it = used ? std::next(it) : m_summaries.erase(it);
    }
}
