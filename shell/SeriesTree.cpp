#include "shell/SeriesTree.h"

#include "core/DataManager.h"
#include "core/PradovalSignals.h"
#include "drawing/Drawing.h"

#include <QSet>
#include <QVector>

void AppendSeriesTree(const CDataManager* store, int key, QStringList& list)
{
    QVector<int> pending {key};
    QSet<int> listed;
    while (!pending.isEmpty()) {
        const int k = pending.takeLast();
        // A series met again below itself (a damaged file) ends the list there.
        if (listed.contains(k))
            continue;
        listed.insert(k);
        list << QString::number(k);
        const CDataBranch* series = store ? store->GetDataBranch(k) : nullptr;
        if (!series)
            continue;
        const QVector<int> children = series->ChildKeys().GetRange(0);
        for (int i = children.size() - 1; i >= 0; --i)
            pending.append(children.at(i));
    }
}

void DeleteSeriesTree(CDataManager& store, CPradovalSignals& hub, int key)
{
    // Deepest first, the children of a series from the last to the first, with
    // an explicit stack: a long chain of computed series cannot exhaust the
    // call stack, and a series already on the way down (child lists that go
    // round in a circle, from a damaged file) is not entered again.
    struct Level {
        int key;
        QVector<int> children;
        int next; // counts down to 0
    };
    QVector<Level> stack;
    QSet<int> entered;
    auto enter = [&](int k) {
        const CDataBranch* series = store.GetDataBranch(k);
        if (!series || entered.contains(k))
            return;
        entered.insert(k);
        QVector<int> children = series->ChildKeys().GetRange(0);
        const int count = children.size();
        stack.append(Level {k, std::move(children), count});
    };
    enter(key);
    while (!stack.isEmpty()) {
        Level& level = stack.last();
        if (level.next > 0) {
            const int child = level.children.at(--level.next);
            enter(child);
            continue;
        }
        const int k = level.key;
        stack.removeLast();
        CDataBranch* series = store.GetDataBranch(k);
        // Gone already when it was also computed from a series deleted before.
        if (!series)
            continue;
        // The store deletes whatever still lies below the series with it: only
        // a series above it on the way down (a circle) is left there by now.
        QList<int> below;
        store.GetAllBranchChildren(series, below);
        for (int other : qAsConst(below))
            if (other != k && store.GetDataBranch(other))
                emit hub.dataKeyIsDeleted(other);
        // On the GUI thread: the graph and table windows let go of each series
        // before the store frees it.
        emit hub.dataKeyIsDeleted(k);
        store.DeleteDataBranch(k);
    }
}

QPixmap CSeriesIcons::Of(const CDataBranch& series, const CSensorInfo* catalogue)
{
    // Rows of one sensor share one picture.
    const QPair<int, int> id(series.Kind(), series.SensorId());
    auto found = m_icons.constFind(id);
    if (found != m_icons.constEnd())
        return found.value();
    const QPixmap icon = catalogue ? GetSensorIcon(*catalogue, series.Kind(), series.SensorId()) : QPixmap();
    m_icons.insert(id, icon);
    return icon;
}
