#pragma once

#include <QString>

class CDataFolder;
class CDataManager;

// The video of a video-analysis window and what it is tied to: its file, the
// run whose samples it was recorded with, and the file a workspace just read
// names, which opens a moment later keeping the analysis the block held.
class CVideoAnalysisSource
{
public:
    // The window's serial number, which names its copies of the video.
    int WindowNumber() const { return m_windowNumber; }
    void SetWindowNumber(int number) { m_windowNumber = number; }

    const QString& Path() const { return m_videoFilePath; }
    void SetPath(const QString& path) { m_videoFilePath = path; }

    // The linked run's key, -1 when none; the run itself, or null.
    int RunKey() const { return m_videoRunKey; }
    void SetRunKey(int key) { m_videoRunKey = key; }
    CDataFolder* Run(const CDataManager& data) const;

    // A workspace's video, to open later keeping the axis and trail it read.
    void Reopen(const QString& path) { m_pendingVideoPath = path; }
    const QString& ReopenPath() const { return m_pendingVideoPath; }
    bool KeepsAnalysis() const { return m_keepAnalysis; }
    void SetKeepsAnalysis(bool keep) { m_keepAnalysis = keep; }

    // Copies the video beside the workspace file being written, unless the
    // same copy is there; from then
    // on the copy is the video (and the linked run's, when just copied).
    // The copy's bare file name, or empty with *target the refused path.
    QString CopyBeside(const QString& workspace, const CDataManager& data, QString* target);

private:
    int m_windowNumber = 0;
    QString m_videoFilePath;
    int m_videoRunKey = -1;
    QString m_pendingVideoPath;
    bool m_keepAnalysis = false;
};
