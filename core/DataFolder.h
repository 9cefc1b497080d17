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

    int m_PlaybackIndex = 0; // position in m_VideoFrames during playback
    CSafeArray<int> m_BranchKeys; // in the order the series joined the run
    QList<QPair<int, int>> m_VideoFrames; // (video position, sample index), positions ascending; GUI thread only
    QString m_Name;
    int m_Key = 0;
    bool m_IsVideoAnalysis = false;
    QString m_VideoFile;
};
