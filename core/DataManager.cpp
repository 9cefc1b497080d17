/*
 * Holds the recorded runs and series in two lists, each paired with a hash from key to item that
 * changes under that list's lock. Runs and series take their keys from one counter and refer to
 * each other by key instead of by pointer, so a key is resolved through the hash when it is
 * needed. Deleting therefore means taking a key out of the run, the parent and the list before the
 * object is freed. Loading checks the keys of a record and moves the counter above them, so later
 * items cannot collide with loaded ones. Conversion of logger samples is passed on to the
 * recorder, which is built with a reference to this object.
 */
#include "core/DataManager.h"

#include "core/GlobalConstants.h"
#include "core/PradovalSignals.h"
#include "core/SetupInfo.h"
#include "core/Trace.h"
#include "core/Utilities.h"
#include "loggerapi/ILogger.h"
#include "sensors/SensorInfo.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QObject>
#include <QSet>
#include <QVector>
#include <climits>

namespace {

// These kinds are not looked up in the sensor catalogue, so CreateDataBranch gives them neither
// name nor unit. The range test relies on the order of the enum: a special kind added outside
// SpecialSensorFunction to SpecialSensorManualX would be treated as a catalogue slot.
bool isSpecialKind(int kind)
{
    return kind == SpecialSensorNone || (kind >= SpecialSensorFunction && kind <= SpecialSensorManualX);
}

// Ion-selective electrode slots, named after the ion chosen in the set-up.
bool isIonSelectiveSlot(int kind)
{
    return kind == 130 || kind == 131;
}

// Keys from a file must leave room for the counter to go one above them.
bool isValidKey(int key)
{
    return key >= 0 && key < INT_MAX;
}

// Indexes an item by key unless one listed before it holds that key.
template <typename T> void IndexFirst(QHash<int, T*>& index, int key, T* item)
{
    // QHash::insert would overwrite an entry of the same key, so the lookup comes first and the
    // earlier item keeps the key.
    auto found = index.find(key);
    if (found == index.end())
        index.insert(key, item);
}

// The two overloads let UnlistItem work on both item types.
int KeyOf(const CDataBranch* branch)
{
    return branch->Key();
}

int KeyOf(const CDataFolder* folder)
{
    return folder->Key();
}

// Takes item out of a list and out of its key's index (under the list's
// mutex); another item of the same key, next in list order, is indexed
// instead.
template <typename T> void UnlistItem(CArrayList<T*>& list, QHash<int, T*>& index, const T* item)
{
    int position = -1;
    T* next = nullptr;
    // One walk finds both the item's position and the first other item with its key. With keys 4,
    // 7, 7 and the first 7 being removed, position becomes 1 and next is the second 7.
    for (int i = 0; i < list.size(); ++i) {
        T* listed = list.at(i);
        if (listed == item && position < 0)
            position = i;
        else if (listed && KeyOf(listed) == KeyOf(item) && !next)
            next = listed;
    }
    if (position < 0)
        return;
    list.remove(position, 1);
    // The entry is changed only if it points at this item. When another item holds the key, that
    // entry is still right and stays.
    auto indexed = index.find(KeyOf(item));
    if (indexed != index.end() && indexed.value() == item) {
        if (next)
            indexed.value() = next;
        else
            index.erase(indexed);
    }
}

} // namespace

// Members are initialised in the order the class declares them, so m_pGuiContext has to be
// declared before m_Recorder, which takes the raw pointer out of it. Ownership of the context
// stays here.
CDataManager::CDataManager(const CRunDataParts& parts, IDataStoreHost& host)
    : m_pSetupInfo(&parts.setup)
    , m_Parts(parts)
    , m_pGuiContext(MakeGuiContext())
    , m_Recorder(parts, *this, m_OnLineFunctions, host, m_pGuiContext.get())
{ }

// The manager may be built on another thread than the application's. The context is moved to the
// application's thread so that work queued to it runs there; without an application object it
// stays on the creating thread. moveToThread has to be called from the thread the object lives in,
// which holds here because it was just created.
std::unique_ptr<QObject> CDataManager::MakeGuiContext()
{
    auto context = std::make_unique<QObject>();
    if (QCoreApplication* app = QCoreApplication::instance())
        context->moveToThread(app->thread());
    return context;
}

// Runs hold only the keys of their series, so the two lists can be freed one after the other
// without unlinking anything.
CDataManager::~CDataManager()
{
    for (CDataFolder* folder : m_Folders.GetRange(0))
        delete folder;
    for (CDataBranch* branch : m_Branches.GetRange(0))
        delete branch;
}

CDataFolder* CDataManager::CreateDataFolder()
{
    return NewFolder(nullptr);
}

// If key is given, it is filled before the run is listed, so OpenRun can return it without
// touching a run that other threads can already reach.
CDataFolder* CDataManager::NewFolder(int* key)
{
    auto* folder = new CDataFolder;
    // fetch_add hands out the old value and raises the counter in one step, so two threads
    // creating items at once get different keys. Runs and series share the counter: a run with key
    // 0 may be followed by series 1 and 2.
    folder->SetKey(m_NextKey.fetch_add(1));
    if (key)
        *key = folder->Key();
    const QString run = QObject::tr("Run", "Expriement Folder Name");
    // Named before it is listed, so no reader sees it unnamed. N counts the runs
    // held, so a name can repeat after runs were deleted.
    m_Folders.WithList([&](CArrayList<CDataFolder*>& folders) {
        // The size is read and the run appended under the same lock, so two runs created at once
        // get different numbers. If "Run 1" of three runs was deleted, two are left and the new
        // one is called "Run 3" again.
        folder->SetName(run + QStringLiteral(" %1").arg(folders.size() + 1));
        folders.append(folder);
        IndexFirst(m_FolderByKey, folder->Key(), folder);
    });
    return folder;
}

// Builds and lists a series and returns its key. ownerKey is only stored in the series; entering
// the key in the run's own list is up to the caller, as AddRunSeries and CropDataBranch do.
int CDataManager::CreateDataBranch(int kind, double interval, int listIndex, int measurementIndex, int ownerKey)
{
    auto* branch = new CDataBranch;
    // For a special kind, an unknown slot or a measurement index out of range, the series is still
    // created, but without name and unit from the catalogue.
    const CSensorParametersInfo* slot = isSpecialKind(kind) ? nullptr : m_Parts.catalogue.Slot(kind);
    if (slot && measurementIndex >= 0 && measurementIndex < slot->m_NumMeasurements
        && measurementIndex < SensorMeasurementCount) {
        const CSensorMeasuremntInfo& info = slot->m_Measurements[measurementIndex];
        branch->SetUnitPrefix(info.m_UnitPrefix);
        // The unit text already includes the text of the prefix, while the prefix code is kept
        // beside it. Code that changes one has to change the other.
        branch->SetUnit(GetUnitPrefix(info.m_UnitPrefix) + info.m_Unit);
        branch->Rename(isIonSelectiveSlot(kind) ? IonName(listIndex) : info.m_Name);
    }
    branch->SetSampleInterval(interval);
    branch->SetKind(kind);
    branch->SetMeasurementIndex(measurementIndex);
    {
        // The lock covers just this read and is released before the series is listed, so it is not
        // held together with the lock of the series list.
        CSetupInfo::Locker lock(m_pSetupInfo);
        branch->SetRateCode(m_pSetupInfo->RateCode());
    }
    branch->SetSensorListIndex(listIndex);
    branch->SetKey(m_NextKey.fetch_add(1));
    branch->SetOwnerKey(ownerKey);
    branch->SetColor(GetNextGlobalColor());
    // Read before listing: from then on other threads can find the series, and the return value
    // must not depend on it still being there.
    const int key = branch->Key();
    ListBranch(branch);
    return key;
}

// Gives null for an unknown key. The lock covers the lookup, not later use of the pointer, which
// is good until the series is deleted.
CDataBranch* CDataManager::GetDataBranch(int key) const
{
    // The index is kept under the list's lock.
    return m_Branches.WithList(
        [this, key](const CArrayList<CDataBranch*>&) { return m_BranchByKey.value(key, nullptr); });
}

CDataFolder* CDataManager::GetDataFolder(int key) const
{
    return m_Folders.WithList(
        [this, key](const CArrayList<CDataFolder*>&) { return m_FolderByKey.value(key, nullptr); });
}

void CDataManager::ListBranch(CDataBranch* branch)
{
    // List and index change under one lock, so a lookup by key and a walk of the list agree on
    // whether the series is there.
    m_Branches.WithList([this, branch](CArrayList<CDataBranch*>& branches) {
        branches.append(branch);
        IndexFirst(m_BranchByKey, branch->Key(), branch);
    });
}

void CDataManager::UnlistFolder(const CDataFolder* folder)
{
    m_Folders.WithList(
        [this, folder](CArrayList<CDataFolder*>& folders) { UnlistItem(folders, m_FolderByKey, folder); });
}

// Brings the index up to date after loading has replaced the key of a run already listed under
// listedKey. A run created with key 5 that loads key 2 loses entry 5 and gains entry 2; its place
// in the list is unchanged. This has to happen before the run is unlisted, because UnlistItem
// searches the index by the current key and would leave a dangling pointer under the old one.
void CDataManager::ReindexFolder(CDataFolder* folder, int listedKey)
{
    m_Folders.WithList([this, folder, listedKey](const CArrayList<CDataFolder*>& folders) {
        if (folder->Key() == listedKey)
            return;
        auto indexed = m_FolderByKey.find(listedKey);
        if (indexed != m_FolderByKey.end() && indexed.value() == folder) {
            // The next run of the old key in list order, if any, takes its place.
            CDataFolder* next = nullptr;
            for (CDataFolder* listed : folders)
                if (listed != folder && listed && listed->Key() == listedKey) {
                    next = listed;
                    break;
                }
            if (next)
                indexed.value() = next;
            else
                m_FolderByKey.erase(indexed);
        }
        // Indexed under its new key unless a run listed before it holds that key.
        auto taken = m_FolderByKey.find(folder->Key());
        if (taken == m_FolderByKey.end()) {
            m_FolderByKey.insert(folder->Key(), folder);
            return;
        }
        // Two runs claim the same key, and the one met first in the list wins. Meeting the indexed
        // run first leaves the entry alone.
        for (CDataFolder* listed : folders) {
            if (listed == taken.value())
                return;
            if (listed == folder) {
                taken.value() = folder;
                return;
            }
        }
    });
}

CDataFolder* CDataManager::GetDataFolderByIndex(int position) const
{
    return m_Folders.GetAt(position);
}

CDataFolder* CDataManager::GetLastDataFolder() const
{
    return m_Folders.WithList([](const CArrayList<CDataFolder*>& folders) {
        return folders.isEmpty() ? nullptr : folders.at(folders.size() - 1);
    });
}

// "Last" refers to the run, not the series: within the newest run the first series of that kind is
// returned. Keys without a listed series are skipped, and no run or no match gives null.
CDataBranch* CDataManager::GetLastFolderDataBranch(int kind) const
{
    const CDataFolder* folder = GetLastDataFolder();
    if (!folder)
        return nullptr;
    for (int key : folder->BranchKeys().GetRange(0)) {
        CDataBranch* branch = GetDataBranch(key);
        if (branch && branch->Kind() == kind)
            return branch;
    }
    return nullptr;
}

CDataBranch* CDataManager::GetXManualBranch() const
{
    return GetLastFolderDataBranch(SpecialSensorManualX);
}

// Searches the key lists of the runs and does not look at the OwnerKey of the series. A series
// that no run lists, such as one reachable only through its parent, gives null.
CDataFolder* CDataManager::GetDataFolderByBranch(int key) const
{
    for (CDataFolder* folder : m_Folders.GetRange(0))
        if (folder->BranchKeys().WithList([key](const CArrayList<int>& keys) { return keys.indexOf(key) >= 0; }))
            return folder;
    return nullptr;
}

// Walks the list because the index knows no positions. The result counts in the same list
// StoreDataSample writes to, and it shifts when a series listed earlier is removed; -1 means not
// found.
int CDataManager::GetBranchPostion(int key) const
{
    return m_Branches.WithList([key](const CArrayList<CDataBranch*>& branches) {
        for (int i = 0; i < branches.size(); ++i)
            if (branches.at(i)->Key() == key)
                return i;
        return -1;
    });
}

// A null run, and a run none of whose keys leads to a series, both give -1.
int CDataManager::GetLargestXIndexOnFolder(CDataFolder* folder) const
{
    if (!folder)
        return -1;
    int largest = -1;
    for (int key : folder->BranchKeys().GetRange(0)) {
        if (const CDataBranch* branch = GetDataBranch(key))
            largest = qMax(largest, branch->GetLastXSample());
    }
    return largest;
}

// Records the parent's side of the link. The ParentKey of the child, which DeleteDataBranch uses
// for unlinking, is not touched here.
void CDataManager::AddChildBranch(int childKey, int parentKey)
{
    if (CDataBranch* parent = GetDataBranch(parentKey))
        parent->LinkChild(childKey);
}

// Appends the descendants depth first, without the starting series itself. If series 1 has
// children 2 and 3, and 2 has child 4, the keys come out as 2, 4, 3.
void CDataManager::GetAllBranchChildren(CDataBranch* branch, QList<int>& keys) const
{
    if (!branch)
        return;
    // Walked with an explicit stack and each series visited once, so a long chain
    // of derived series cannot exhaust the stack and shared descendants are not
    // walked again.
    struct Level {
        QVector<int> children;
        int next;
    };
    // The starting key counts as visited from the outset, so a link leading back to it neither
    // lists it nor loops.
    QSet<int> visited {branch->Key()};
    QVector<Level> stack {{branch->ChildKeys().GetRange(0), 0}};
    while (!stack.isEmpty()) {
        Level& level = stack.last();
        if (level.next >= level.children.size()) {
            stack.removeLast();
            continue;
        }
        // level refers into the stack, and the append below may move its storage. The position is
        // therefore advanced here, and level is not used after the append.
        const int key = level.children.at(level.next++);
        if (visited.contains(key))
            continue;
        const CDataBranch* child = GetDataBranch(key);
        if (!child)
            continue;
        visited.insert(key);
        keys.append(key);
        stack.append(Level {child->ChildKeys().GetRange(0), 0});
    }
}

// Descendants are tracked separately for each series of the run, so a key can appear twice: if the
// run lists 1 and 2, and 2 is also a child of 1, the result is 1, 2, 2.
void CDataManager::GetAllFolderAssociatedKeys(int folderKey, QList<int>& keys) const
{
    const CDataFolder* folder = GetDataFolder(folderKey);
    if (!folder)
        return;
    for (int key : folder->BranchKeys().GetRange(0)) {
        CDataBranch* branch = GetDataBranch(key);
        if (!branch)
            continue;
        keys.append(key);
        GetAllBranchChildren(branch, keys);
    }
}

void CDataManager::DeleteDataBranch(int key)
{
    CDataBranch* series = GetDataBranch(key);
    if (!series)
        return;
    // The keys are collected before anything is deleted, since the loop below changes the child
    // lists that the walk reads.
    QList<int> keys;
    GetAllBranchChildren(series, keys);
    keys.append(key);
    // Descendants first, each before its own descendants, then the series itself.
    for (int k : keys) {
        CDataBranch* branch = GetDataBranch(k);
        if (!branch)
            continue;
        m_OnLineFunctions.ForgetSeries(k);
        // Runs and series share one set of keys, so the owner key is tried as a run and then as a
        // series; the lookup of the wrong type finds nothing. All unlinking comes before the
        // delete, while the owner and parent keys can still be read.
        RemoveBranchFromFolderList(branch->OwnerKey(), k);
        RemoveBranchFromBranchList(branch->OwnerKey(), k);
        RemoveBranchFromBranchList(branch->ParentKey(), k);
        RemoveBranchFromDataList(k);
        m_Recorder.ForgetSeries(branch);
        delete branch;
    }
}

// Lookup and removal happen under one hold of the lock, so the list cannot change between them.
// The series is not freed here; DeleteDataBranch still needs it for the recorder and deletes it
// afterwards.
void CDataManager::RemoveBranchFromDataList(int key)
{
    m_Branches.WithList([this, key](CArrayList<CDataBranch*>& branches) {
        if (const CDataBranch* branch = m_BranchByKey.value(key, nullptr))
            UnlistItem(branches, m_BranchByKey, branch);
    });
}

// A negative key stands for no owner. An owner that is already gone is passed over as well.
void CDataManager::RemoveBranchFromFolderList(int folderKey, int key)
{
    if (folderKey < 0 || key < 0)
        return;
    if (CDataFolder* folder = GetDataFolder(folderKey))
        folder->RemoveKey(key);
}

void CDataManager::RemoveBranchFromBranchList(int branchKey, int key)
{
    if (branchKey < 0 || key < 0)
        return;
    if (CDataBranch* branch = GetDataBranch(branchKey))
        branch->Unlink(key);
}

void CDataManager::DeleteDataFolder(int key)
{
    CDataFolder* folder = GetDataFolder(key);
    if (!folder)
        return;
    // Each deletion takes its key out of the run's list. A key whose series names
    // another owner (or none) stays; it is taken out here, so the loop always ends
    // and every series the run lists is deleted.
    for (int size = folder->GetNumberBranches(); size > 0; size = folder->GetNumberBranches()) {
        DeleteDataBranch(folder->BranchKeys().GetAt(0));
        // An unchanged size means the deletion took nothing out of this list, so the key just
        // handled is still at position 0. Without this step the loop would meet the same key for
        // ever.
        if (folder->GetNumberBranches() == size)
            folder->RemoveBranchKey(0);
    }
    // The run goes last, because DeleteDataBranch finds it by key to take the series out of its
    // list.
    RemoveFolder(folder);
}

void CDataManager::RemoveFolder(CDataFolder* folder)
{
    UnlistFolder(folder);
    delete folder;
}

void CDataManager::ClearAllData()
{
    // Every run and every series goes, those outside every run (a crop of a
    // derived series) too: the key counter restarts at 0, and a series left
    // behind would share a key with the next run. All are unlisted at once:
    // unlinking each from the others would walk the lists once per series.
    const QVector<CDataFolder*> folders = m_Folders.WithList([this](CArrayList<CDataFolder*>& listed) {
        // The pointers are copied out and the list and index emptied under one lock; the deleting
        // is done later, outside it.
        QVector<CDataFolder*> taken(listed.begin(), listed.end());
        listed.clear();
        m_FolderByKey.clear();
        return taken;
    });
    const QVector<CDataBranch*> branches = m_Branches.WithList([this](CArrayList<CDataBranch*>& listed) {
        QVector<CDataBranch*> taken(listed.begin(), listed.end());
        listed.clear();
        m_BranchByKey.clear();
        return taken;
    });
    // Unlisted first, so no acquisition or online function reaches one any
    // longer when it is deleted.
    for (const CDataBranch* branch : branches) {
        m_OnLineFunctions.ForgetSeries(branch->Key());
        m_Recorder.ForgetSeries(branch);
    }
    qDeleteAll(branches);
    qDeleteAll(folders);
    m_RunCounter = 0;
    // Keys kept by callers from before this point no longer identify their items, as the next run
    // or series gets key 0 again.
    m_NextKey = 0;
}

// The range includes both ends and must span at least two positions: from equal to to is refused.
// An unknown source or a refused range gives -1 and creates nothing.
int CDataManager::CropDataBranch(int key, int from, int to)
{
    const CDataBranch* source = GetDataBranch(key);
    if (!source || from >= to)
        return -1;
    // A negative measurement index is raised to 0, so for a catalogue kind the prefix code comes
    // from the first measurement. Name, unit and colour set by this call are replaced further
    // down.
    const int cropKey = CreateDataBranch(source->Kind(), source->SampleInterval(), source->SensorListIndex(),
        qMax(source->MeasurementIndex(), 0), source->OwnerKey());
    CDataBranch* crop = GetDataBranch(cropKey);
    if (!crop)
        return -1;

    // Samples from ... to, clipped to the source, X values unchanged. Both lists
    // are read at one instant, so a crop of a series still being filled keeps
    // equal X and Y lengths. The crop keeps X implicit when its X values allow.
    QVector<double> x;
    QVector<double> y;
    // From -5 to 9 becomes first 0 and a count of 10; from -10 to -1 lies before the source and
    // leaves the crop empty. The count is worked out in 64 bits, since with first 0 and to at
    // INT_MAX the + 1 would overflow an int.
    const int first = qMax(from, 0);
    if (to >= first)
        source->CopySamples(first, int(qMin<qint64>(qint64(to) - first + 1, INT_MAX)), &x, &y);
    // One length serves both arrays, which relies on CopySamples filling x and y equally.
    crop->AppendSamples(x.constData(), y.constData(), x.size());

    crop->Rename(tr("crop of ") + source->Name());
    crop->SetUnit(source->Unit());
    // The unit text is copied, so its prefix code goes with it where the catalogue
    // gives none.
    if (isSpecialKind(source->Kind()))
        crop->SetUnitPrefix(source->UnitPrefix());
    crop->SetColor(source->Color());
    // The history hears of the crop once it is complete.
    if (CDataFolder* folder = GetDataFolder(source->OwnerKey())) {
        // If the owner of the source is not a listed run, the crop joins no run and no signal is
        // sent, but its key is still returned.
        folder->AddBranchKey(cropKey);
        emit m_Parts.hub.runSeriesChanged(folder->Key());
    }
    return cropKey;
}

void CDataManager::OnVideoPlayerFrameTimeChanged(long position, int sample)
{
    Q_UNUSED(position);
    Q_UNUSED(sample);
}

// The pairs must be in ascending order of position, since only the first and last are tested for
// the limits. An empty list gives -2, a position before the first pair -1, and one beyond the last
// pair the last sample index.
int CDataManager::FindClosestMemberInFrameList(long position, const QList<QPair<long, int>>& frames) const
{
    if (frames.isEmpty()) {
        MyOutputDebugString("OnVideoPlayerFrameTimeChanged: Warning: folder has no frame list", TraceDataManager);
        return -2;
    }
    if (position < frames.first().first)
        return -1;
    if (position > frames.last().first)
        return frames.last().second;
    // Between the first and the last pair: the pair nearest to the position.
    int best = 0;
    // The strict comparison lets the earlier pair win a tie: with pairs at 100 and 200, position
    // 150 gives the sample of the pair at 100.
    for (int i = 1; i < frames.size(); ++i)
        if (qAbs(frames.at(i).first - position) < qAbs(frames.at(best).first - position))
            best = i;
    return frames.at(best).second;
}

// Writes the runs, then the series, each record preceded by the tag that tells the two apart.
int CDataManager::SaveAllBranchesAndFoldersToFile(QDataStream* stream) const
{
    MyOutputDebugString("SaveAllBranchesAndFoldersToFile", TraceDataManager);
    int result = DataRecordOk;
    for (const CDataFolder* folder : m_Folders.GetRange(0)) {
        *stream << qint16(DataFolderTag);
        const int written = folder->SaveToFile(stream);
        // The first result other than DataRecordOk is kept and returned, yet the remaining records
        // are still written.
        if (result == DataRecordOk)
            result = written;
    }
    for (const CDataBranch* branch : m_Branches.GetRange(0)) {
        *stream << qint16(DataBranchTag);
        const int written = branch->SaveToFile(stream);
        if (result == DataRecordOk)
            result = written;
    }
    return result;
}

void CDataManager::AdvanceKeyCounter(int loadedKey)
{
    if (!isValidKey(loadedKey))
        return;
    int current = m_NextKey.load();
    // A failed exchange reloads current, so the loop ends once this thread has raised the counter
    // or another has moved it past the key. With the counter at 3, loading key 7 sets it to 8,
    // while loading key 2 leaves it at 3.
    while (current <= loadedKey && !m_NextKey.compare_exchange_weak(current, loadedKey + 1)) { }
}

// A run being loaded is already listed and would find itself, hence except. It was appended last,
// so an earlier run of the same key stays the indexed one and is the one found here.
bool CDataManager::IsKeyTaken(int key, const CDataFolder* except) const
{
    if (GetDataBranch(key))
        return true;
    const CDataFolder* folder = GetDataFolder(key);
    return folder && folder != except;
}

// A loaded series must have a key of its own, and its children must not lead back
// to it: deletion and the children walk follow those links.
bool CDataManager::AcceptsLoadedBranch(const CDataBranch* branch) const
{
    const int key = branch->Key();
    if (!isValidKey(key) || IsKeyTaken(key, nullptr))
        return false;
    QSet<int> seen;
    // Children that are not loaded yet are passed over, so a cycle is caught when its last member
    // arrives. If series 1 names child 2 and series 2 names child 1, series 1 is accepted; for
    // series 2 the walk goes to 1 and from there back to 2, and it is refused.
    QVector<int> pending = branch->ChildKeys().GetRange(0);
    while (!pending.isEmpty()) {
        const int child = pending.takeLast();
        if (child == key)
            return false;
        if (seen.contains(child))
            continue;
        seen.insert(child);
        if (const CDataBranch* descendant = GetDataBranch(child))
            pending += descendant->ChildKeys().GetRange(0);
    }
    return true;
}

// The run is listed under a fresh key before its record is read, and the record then replaces that
// key. If the stream ends early, a run with an acceptable key stays listed with what was read so
// far, unlike a series, which LoadBranchFromFile drops.
int CDataManager::LoadFolderFromFile(QDataStream* stream, const QString& workspaceFile)
{
    CDataFolder* folder = CreateDataFolder();
    const int listedKey = folder->Key();
    const int result = folder->LoadFromFile(stream, 0, workspaceFile);
    const int key = folder->Key();
    AdvanceKeyCounter(key);
    ReindexFolder(folder, listedKey);
    // A run that takes another run's or series' key would make lookups ambiguous.
    if (!isValidKey(key) || IsKeyTaken(key, folder)) {
        RemoveFolder(folder);
        return DataRecordBadKeys;
    }
    if (folder->IsVideoAnalysis())
        emit m_Parts.hub.videoAnalysisRunLoaded();
    return result;
}

int CDataManager::LoadBranchFromFile(QDataStream* stream)
{
    auto* branch = new CDataBranch;
    int result = branch->LoadFromFile(stream, 0);
    if (result == DataRecordOk && !AcceptsLoadedBranch(branch))
        result = DataRecordBadKeys;
    if (result != DataRecordOk) {
        delete branch;
        return result;
    }
    // The counter is raised before the series is listed, so no item created afterwards can be
    // given the same key.
    AdvanceKeyCounter(branch->Key());
    ListBranch(branch);
    return DataRecordOk;
}

// Acquisition.

QString CDataManager::IonName(int listIndex) const
{
    int ion = 0;
    {
        CSetupInfo::Locker lock(m_pSetupInfo);
        ion = m_pSetupInfo->IseSubSensor(listIndex);
    }
    return m_Parts.catalogue.getISEName(ion);
}

int CDataManager::OpenRun()
{
    int key = -1;
    NewFolder(&key);
    return key;
}

// The run key is stored in the series as its owner and the series key in the run's list. Deletion
// needs both: it uses the owner key to find the list the series must leave.
int CDataManager::AddRunSeries(int runKey, int kind, double interval, int listIndex, int measurement)
{
    const int key = CreateDataBranch(kind, interval, listIndex, measurement, runKey);
    AddRunSeriesKey(runKey, key);
    return key;
}

void CDataManager::AddRunSeriesKey(int folderKey, int key)
{
    // The key is added while the lock is held. RemoveFolder has to take the same lock to unlist a
    // run before freeing it, so the run found here cannot be deleted meanwhile. An unknown run key
    // adds nothing.
    m_Folders.WithList([this, folderKey, key](const CArrayList<CDataFolder*>&) {
        if (CDataFolder* folder = m_FolderByKey.value(folderKey, nullptr))
            folder->AddBranchKey(key);
    });
}

bool CDataManager::RunHasSeries(int folderKey) const
{
    return m_Folders.WithList([this, folderKey](const CArrayList<CDataFolder*>&) {
        const CDataFolder* folder = m_FolderByKey.value(folderKey, nullptr);
        return folder && folder->GetNumberBranches() > 0;
    });
}

void CDataManager::CreateDataEntries(ILogger* logger, unsigned char mode)
{
    m_Recorder.CreateDataEntries(logger, mode);
}

// The return value is false whatever was stored, and the unnamed flag has no effect.
bool CDataManager::ConvertAndStore(
    ILogger* logger, double* values, int count, unsigned char* listIndex, bool, bool fromLoggerList)
{
    m_Recorder.ConvertAndStorePacket(logger, values, 1, count, listIndex, fromLoggerList);
    return false;
}

void CDataManager::StoreDataSample(ILogger* logger, double value, int position, int input, int auxiliary)
{
    Q_UNUSED(input);
    Q_UNUSED(auxiliary);
    if (!logger || !logger->RunState() || position < 0)
        return;
    // position counts in the list of all series, as GetBranchPostion returns it, and is not a key.
    // The sample is added under the list's lock so that the series cannot be unlisted and deleted
    // meanwhile; its X value is the logger's current frame count.
    m_Branches.WithList([logger, position, value](CArrayList<CDataBranch*>& branches) {
        if (position < branches.size() && branches[position])
            branches[position]->AddSample(logger->RunState()->frameCount, value);
    });
}

double CDataManager::ConvertDataSample(ILogger* logger, short channel, int sensorIndex, int slot, double raw,
    long sample, short& aux, short measurement, bool lastMeasurement, bool oneOff)
{
    return m_Recorder.Conversion().ConvertDataSample(
        logger, channel, sensorIndex, slot, raw, sample, aux, measurement, lastMeasurement, oneOff);
}

int CDataManager::ConvertAndStoreLastOnlineSamples(ILogger* logger, int count, unsigned char* listIndex)
{
    return m_Recorder.ConvertAndStoreLastOnlineSamples(logger, count, listIndex);
}

void CDataManager::InitAverageRelatedArrays()
{
    m_Recorder.Distance().ClearFirstInputs();
}

int CDataManager::GetNumberOfInputViewsEntries(ILogger* logger)
{
    return m_Recorder.GetNumberOfInputViewsEntries(logger);
}

// The two sample arrays are left as they are; only the descriptive values are requested from the
// recorder.
void CDataManager::GetPlotData(ILogger* logger, short entry, CSafeArray<double>*, CSafeArray<double>*, QString& name,
    QString& unit, short& unitPrefix, short& slot, short& measurement, unsigned char mode)
{
    m_Recorder.GetPlotData(logger, entry, name, unit, unitPrefix, slot, measurement, mode);
}

double CDataManager::CalculateTimingValue(
    unsigned char kind, double a, double b, double c, double d, double e, ILogger* logger)
{
    return m_Recorder.CalculateTimingValue(kind, a, b, c, d, e, logger);
}

double CDataManager::CalculateSondrelTimingValue(int gate, long time, int edgeFlag, ILogger* logger, bool& valid)
{
    return m_Recorder.CalculateSondrelTimingValue(gate, time, edgeFlag, logger, valid);
}

// The key is fetched under the lock of the runs, which is released before the lock of the series
// is taken, so the two are not nested here. A series deleted in between is simply not found, and
// the result is false, as it is without a run or with an empty one.
bool CDataManager::AppendToFirstSeriesOfLastRun(double x, double y)
{
    int key = -1;
    m_Folders.WithList([&key](const CArrayList<CDataFolder*>& folders) {
        if (!folders.isEmpty()) {
            const CDataFolder* folder = folders.at(folders.size() - 1);
            if (folder && folder->BranchKeys().GetSize() > 0)
                key = folder->BranchKeys().GetAt(0);
        }
    });
    if (key < 0)
        return false;
    return m_Branches.WithList([this, key, x, y](const CArrayList<CDataBranch*>&) {
        CDataBranch* branch = m_BranchByKey.value(key, nullptr);
        if (branch)
            branch->AddSample(x, y);
        return branch != nullptr;
    });
}

void CDataManager::RequestManualSample()
{
    m_Recorder.RequestManualSample();
}
