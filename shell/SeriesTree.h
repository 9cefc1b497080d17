#pragma once

// What the history does to a series and the series computed from it, to any
// depth, over the run data store: lists their keys, deletes them; and the
// pictures of its rows.

#include <QHash>
#include <QPair>
#include <QPixmap>
#include <QStringList>

class CDataBranch;
class CDataManager;
class CPradovalSignals;
class CSensorInfo;

// Appends key and the keys computed from it, depth first, in decimal. A key
// met again below itself (a damaged file) ends the list there.
void AppendSeriesTree(const CDataManager* store, int key, QStringList& list);

// Deletes a series and every series computed from it from the store, the
// deepest and last first, each announced on the hub (dataKeyIsDeleted) just
// before it goes, so graph and table windows let go of it first.
void DeleteSeriesTree(CDataManager& store, CPradovalSignals& hub, int key);

// The pictures of series rows: one per sensor (kind and id), made once.
class CSeriesIcons
{
public:
    // No catalogue (no logger layer): no picture, and none kept.
    QPixmap Of(const CDataBranch& series, const CSensorInfo* catalogue);

private:
    QHash<QPair<int, int>, QPixmap> m_icons; // by kind and sensor id
};
