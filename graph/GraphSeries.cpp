#include "graph/GraphSeries.h"

#include "core/DataManager.h"
#include "graph/GraphModel.h"

#include <QtConcurrent>

#include <algorithm>
#include <memory>
#include <vector>

void CGraphSeries::SetStore(CDataManager* store)
{
    m_dataManager = store ? store : &m_application;
}

CDataBranch* CGraphSeries::OfPlot(const CGraphModel& model, int plotIndex) const
{
    // Read in place: this runs per plot on every paint.
    const QList<CGraphPlot>& plots = model.Plots();
    const int key = plotIndex >= 0 && plotIndex < plots.size() ? plots.at(plotIndex).Key() : -1;
    return key == -1 ? nullptr : m_dataManager->GetDataBranch(key);
}

const CSeriesSummary* CGraphSeries::Summary(const CDataBranch* series)
{
    if (!series)
        return nullptr;
    CSeriesSummary& summary = m_summaries[series->Key()];
    summary.Update(*series);
    return &summary;
}

void CGraphSeries::ForgetUnusedSummaries(const CGraphModel& model)
{
    // Giving back the memory of a long series' summary takes the kernel
    // milliseconds (a run's first repaint lets go of the last run's): it is
    // done on the thread pool, the summaries taken out of the way first.
    auto gone = std::make_shared<std::vector<CSeriesSummary>>();
    qint64 goneSamples = 0;
    const QList<CGraphPlot>& plots = model.Plots();
    for (auto it = m_summaries.begin(); it != m_summaries.end();) {
        const int key = it.key();
        const bool used = key == model.XPlot().Key()
            || std::any_of(plots.cbegin(), plots.cend(), [key](const CGraphPlot& p) { return p.Key() == key; });
        if (used) {
            ++it;
            continue;
        }
        goneSamples += it.value().Count();
        gone->push_back(std::move(it.value()));
        it = m_summaries.erase(it);
    }
    constexpr qint64 LongSummaries = qint64(1) << 20; // samples
    if (goneSamples >= LongSummaries)
        QtConcurrent::run([gone] { gone->clear(); });
}
