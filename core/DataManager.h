#pragma once

#include "core/DataBranch.h"
#include "core/DataFolder.h"
#include "core/OnLineFunctionsInfo.h"
#include "core/RunDataParts.h"
#include "core/RunRecorder.h"
#include "core/SafeArray.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class CSensorParametersInfo;
struct LoggerRunState;
class QDataStream;
class QObject;

// Top-level workspace tags that open a run record and a series record.
enum DataRecordTag : qint16 { DataFolderTag = 10, DataBranchTag = 12 };

// The run data store: every run (folder) and series (branch) of the open
// workspace, named by keys from one counter shared by runs and series. The
// logger's process-data thread creates runs and series and appends samples; only
// the GUI thread deletes, crops and empties. Lookups return null (or -1) for keys
// that no longer exist. What it tells the windows goes out on the hub.
class CDataManager final : private IRunSeriesStore
{
    Q_DECLARE_TR_FUNCTIONS(CDataManager)

public:
    // Built on the GUI thread (the end of a blood-pressure cuff cycle is handed
    // to it) by the logic manager, which passes itself as the host.
    CDataManager(const CRunDataParts& parts, IDataStoreHost& host);
    // Deletes the runs and series still held.
    ~CDataManager();
    CDataManager(const CDataManager&) = delete;
    CDataManager& operator=(const CDataManager&) = delete;

    // Creation: each takes the next key.
    CDataFolder* CreateDataFolder();
    int CreateDataBranch(int kind, double interval, int listIndex, int measurementIndex, int ownerKey);

    // Lookups, first match in list order.
    CDataBranch* GetDataBranch(int key) const;
    CDataFolder* GetDataFolder(int key) const;
    CDataFolder* GetDataFolderByIndex(int position) const;
    CDataFolder* GetLastDataFolder() const;
    CDataBranch* GetLastFolderDataBranch(int kind) const;
    CDataBranch* GetXManualBranch() const;
    CDataFolder* GetDataFolderByBranch(int key) const;
    int GetBranchPostion(int key) const;
    int GetNumDataFolders() const { return m_Folders.GetSize(); }
    int GetNumDataBranches() const { return m_Branches.GetSize(); }
    int GetLargestXIndexOnFolder(CDataFolder* folder) const;

    // Relations between series.
    void AddChildBranch(int childKey, int parentKey);
    // Appends the keys of all descendants, depth first, each child before its own
    // descendants and each key once; keys is not emptied first.
    void GetAllBranchChildren(CDataBranch* branch, QList<int>& keys) const;
    void GetAllFolderAssociatedKeys(int folderKey, QList<int>& keys) const;

    // Deletion (GUI thread only). No notice is sent: the callers refresh their
    // windows. A deleted series is unbound from the online functions.
    void DeleteDataBranch(int key);
    void DeleteDataFolder(int key);
    void ClearAllData();
    void RemoveBranchFromDataList(int key);
    void RemoveBranchFromFolderList(int folderKey, int key);
    void RemoveBranchFromBranchList(int branchKey, int key);

    // A new series holding samples from ... to of a series; -1 when none is made.
    // When it joins a run, the hub's runSeriesChanged tells the history.
    int CropDataBranch(int key, int from, int to);

    void OnVideoPlayerFrameTimeChanged(long position, int sample);
    int FindClosestMemberInFrameList(long position, const QList<QPair<long, int>>& frames) const;

    // The run and series records of the workspace file.
    int SaveAllBranchesAndFoldersToFile(QDataStream* stream) const;
    // workspaceFile: the path of the workspace file being read, whose folder a
    // run's video file is looked for in. A loaded video-analysis run is announced
    // with the hub's videoAnalysisRunLoaded.
    int LoadFolderFromFile(QDataStream* stream, const QString& workspaceFile);
    int LoadBranchFromFile(QDataStream* stream);

    // The store's own part of the acquisition (the logger's process-data thread).
    // Appends (frame number, value) to the series at a position of the series list.
    void StoreDataSample(ILogger* logger, double value, int position, int input, int auxiliary);
    // Appends (x, y) to the first series of the run opened last; false when
    // there is no such series. Held under the series list's lock, so a deletion
    // on the GUI thread cannot free the series in between.
    bool AppendToFirstSeriesOfLastRun(double x, double y);

    // The run recorder: it opens the runs of the loggers and stores their
    // frames, with the sample conversion, the distance work data and the
    // photogate timing state. The logger layer's data sink hands it what the
    // loggers receive; the program's single conversions go to its conversion.
    CRunRecorder& Recorder() { return m_Recorder; }

    // The online functions; a run binds them to its series when it starts.
    COnLineFunctionTable& OnLineFunctions() { return m_OnLineFunctions; }
    // Every series, every run, in order of creation: a copy of the list taken
    // under its lock.
    QVector<CDataBranch*> AllBranches() const { return m_Branches.GetRange(0); }
    QVector<CDataFolder*> AllFolders() const { return m_Folders.GetRange(0); }
    // The key the next run or series takes.
    int NextKey() const { return m_NextKey; }
    // Runs opened since the workspace was last emptied: the logger layer counts
    // each run it opens.
    short RunCounter() const { return m_RunCounter; }
    void CountRunOpened() { ++m_RunCounter; }

    // --- The design's names: forwards only. The run recorder (and its sample
    // conversion) does the work, and the logger layer calls it there.
    // Opens a run for the logger: a new folder and its series (mode: DataEntryMode).
    void CreateDataEntries(ILogger* logger, unsigned char mode);
    // Converts one frame of raw values (count inputs; listIndex gives each input's
    // set-up list position, null for position = input) and stores the values in
    // the series of the run opened last. fromLoggerList: a download, whose sensors
    // are the logger's own list. Always false.
    bool ConvertAndStore(
        ILogger* logger, double* values, int count, unsigned char* listIndex, bool, bool fromLoggerList);
    // One conversion through the pipeline (single readings of the logic manager).
    double ConvertDataSample(ILogger* logger, short channel, int sensorIndex, int slot, double raw, long sample,
        short& aux, short measurement, bool lastMeasurement, bool oneOff);
    // End of a sensor-link run: marks the distance inputs' last converted sample.
    int ConvertAndStoreLastOnlineSamples(ILogger* logger, int count, unsigned char* listIndex);
    // Empties the distance work data of the first 8 inputs.
    void InitAverageRelatedArrays();
    // Active measurements over the logger's active sensors.
    int GetNumberOfInputViewsEntries(ILogger* logger);
    void GetPlotData(ILogger* logger, short entry, CSafeArray<double>* x, CSafeArray<double>* y, QString& name,
        QString& unit, short& unitPrefix, short& slot, short& measurement, unsigned char mode);
    // Photogate timing values, on the logger's process-data thread, with the
    // set-up's timing choices. Sensor-link family: one timing report (kind 255
    // resets); a result below -1000 means the report gives no value. Wireless
    // family: one edge report (a negative gate resets); valid is set to true when
    // a value is produced (see CTimingValueCalc).
    double CalculateTimingValue(unsigned char kind, double a, double b, double c, double d, double e, ILogger* logger);
    double CalculateSondrelTimingValue(int gate, long time, int edgeFlag, ILogger* logger, bool& valid);
    // The low-rate model streams all the time: in manual sampling the next
    // frame it sends is stored, and the frames after it again are not.
    void RequestManualSample();
    // --- End of the forwards.

private:
    // Locks, in the one order they are taken: the run list or the series list
    // (never both), then one key list or sample array; the run targets' lock,
    // then a series' X then Y. A deletion unlists a series under the series
    // list's lock and lets go of it before it takes the run targets' lock. The
    // set-up model's lock and the online-function table's are taken with none of
    // the others held; the table's work lock, held by the online-function
    // calculator for a pass, comes before the series list and a series' lock.
    CSafeArray<CDataBranch*> m_Branches; // every series, in order of creation
    CSafeArray<CDataFolder*> m_Folders; // every run; the last is the newest
    std::atomic<int> m_NextKey {0}; // runs and series are created on two threads
    CSetupInfo* const m_pSetupInfo; // never null
    // The online functions; a run binds them to its series when it starts.
    COnLineFunctionTable m_OnLineFunctions;
    short m_RunCounter = 0; // runs opened since the workspace was last emptied

    // The series and runs by key, for lookups in constant time (a workspace
    // of thousands of series looks every key up as it loads): the first of
    // its list with that key, as a scan in list order would find it. Kept
    // under the lists' own locks.
    QHash<int, CDataBranch*> m_BranchByKey; // under m_Branches' lock (in its WithList)
    QHash<int, CDataFolder*> m_FolderByKey; // under m_Folders' lock (in its WithList)

    CRunDataParts m_Parts;
    // Lives on the GUI thread; work queued to it from the data thread runs there,
    // and is dropped with the store.
    std::unique_ptr<QObject> m_pGuiContext;
    // Opens the runs of the loggers and stores their frames.
    CRunRecorder m_Recorder;

    // Name of the ion chosen for the ion-selective electrode at this set-up list position.
    QString IonName(int listIndex) const;
    static std::unique_ptr<QObject> MakeGuiContext();

    // What the recorder asks of the store.
    int OpenRun() override;
    int AddRunSeries(int runKey, int kind, double interval, int listIndex, int measurement) override;
    CDataBranch* Series(int key) const override { return GetDataBranch(key); }
    bool RunHasSeries(int runKey) const override;
    int RunCount() const override { return GetNumDataFolders(); }
    // Data thread: a run is looked up by key under the run list's lock, which a
    // deletion takes to unlist the run before it frees it, so the acquisition
    // never holds a run the GUI thread is deleting.
    void AddRunSeriesKey(int folderKey, int key);
    // A new run, listed last; its key is given through key before it is listed.
    CDataFolder* NewFolder(int* key);

    void AdvanceKeyCounter(int loadedKey);
    bool IsKeyTaken(int key, const CDataFolder* except) const;

    // Lists a series last and indexes it by its key (under its list's lock);
    // unlists a run, its key's index following.
    void ListBranch(CDataBranch* branch);
    void UnlistFolder(const CDataFolder* folder);
    // A run's key changed while it was listed (a run record was read into it).
    void ReindexFolder(CDataFolder* folder, int listedKey);
    bool AcceptsLoadedBranch(const CDataBranch* branch) const;
    void RemoveFolder(CDataFolder* folder);
};
