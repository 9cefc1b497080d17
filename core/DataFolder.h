#pragma once

#include "core/SafeArray.h"

#include <QList>
#include <QPair>
#include <QString>

class QDataStream;

// One run, shown as a folder in the history window: its name and key, the keys of
// its series (the series themselves live in the run data store) and the link
// between the run and a video recorded with it. Created, owned and deleted by the
// run data store.
class CDataFolder
{
public:
    CDataFolder() = default;
    CDataFolder(const CDataFolder&) = delete;
    CDataFolder& operator=(const CDataFolder&) = delete;

    void AddBranchKey(int key) { m_BranchKeys.Add(key); }
    int GetNumberBranches() const { return m_BranchKeys.GetSize(); }
    // Removes the key at that position; a position outside the list removes nothing.
    void RemoveBranchKey(int position) { m_BranchKeys.RemoveAt(position, position); }

    void InitVideoPlayback() { m_PlaybackIndex = 0; }
    void AddVideoFrameAndSampleIndex(int position, int sampleIndex);
    void ClearVideoFrameAndSampleList() { m_VideoFrames.clear(); }
    // The sample index shown with a video position during playback.
    int GetSampleFromVideoFrame(int position);

    // Resource path of the run's icon in the history window.
    QString GetIconName() const;

    // The run record of the workspace file. Saving always gives 0; loading gives a
    // DataRecordResult (0, -4). keyOffset is added to every key read; a stored
    // video file name is placed in the folder of workspaceFile.
    int SaveToFile(QDataStream* stream) const;
    int LoadFromFile(QDataStream* stream, int keyOffset, const QString& workspaceFile);

    // The keys of its series, in the order the series joined the run.
    const CSafeArray<int>& BranchKeys() const { return m_BranchKeys; }
    // Takes the first occurrence of key out of the run's keys.
    void RemoveKey(int key) { m_BranchKeys.RemoveFirst(key); }
    // (video position, sample index), positions ascending; GUI thread only.
    const QList<QPair<int, int>>& VideoFrames() const { return m_VideoFrames; }
    int PlaybackIndex() const { return m_PlaybackIndex; }
    const QString& Name() const { return m_Name; }
    void SetName(const QString& name) { m_Name = name; }
    int Key() const { return m_Key; }
    void SetKey(int key) { m_Key = key; }
    // The run was made by a video analysis.
    bool IsVideoAnalysis() const { return m_IsVideoAnalysis; }
    void SetVideoAnalysis(bool analysis) { m_IsVideoAnalysis = analysis; }
    // The video recorded with the run; empty when there is none.
    const QString& VideoFile() const { return m_VideoFile; }
    void SetVideoFile(const QString& file) { m_VideoFile = file; }

private:
    int m_PlaybackIndex = 0; // position in m_VideoFrames during playback
    CSafeArray<int> m_BranchKeys; // in the order the series joined the run
    QList<QPair<int, int>> m_VideoFrames; // (video position, sample index), positions ascending; GUI thread only
    QString m_Name;
    int m_Key = 0;
    bool m_IsVideoAnalysis = false;
    QString m_VideoFile;
};
