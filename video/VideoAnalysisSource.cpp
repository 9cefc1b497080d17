/*
 * Looks up the run a video is linked to and puts a copy of the video beside the workspace file.
 */
#include "video/VideoAnalysisSource.h"

#include "core/DataManager.h"
#include "video/VideoAnalysisFiles.h"

#include <QFile>
#include <QFileInfo>

CDataFolder* CVideoAnalysisSource::Run(const CDataManager& data) const
{
    return m_videoRunKey >= 0 ? data.GetDataFolder(m_videoRunKey) : nullptr;
}

QString CVideoAnalysisSource::CopyBeside(const QString& workspace, const CDataManager& data, QString* target)
{
    *target = VideoCopyTarget(workspace, m_windowNumber, m_videoFilePath);
    const bool there = QFileInfo::exists(*target);
    // A failed copy leaves the current video path and the run unchanged, though target is already
    // set.
    if (!there && !QFile::copy(m_videoFilePath, *target))
        return QString();
    if (!there) {
        if (CDataFolder* run = data.GetDataFolder(m_videoRunKey))
            run->SetVideoFile(*target);
    }
    // From here on the copy is the window's video.
    m_videoFilePath = *target;
    return QFileInfo(*target).fileName();
}
