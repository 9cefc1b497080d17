#include "video/VideoAnalysisSource.h"

#include "core/DataManager.h"
#include "video/VideoAnalysisFiles.h"

#include <QFile>
#include <QFileInfo>

CDataFolder* CVideoAnalysisSource::Run(const CDataManager& data) const
{
    return m_runKey >= 0 ? data.GetDataFolder(m_runKey) : nullptr;
}

QString CVideoAnalysisSource::CopyBeside(const QString& workspace, const CDataManager& data, QString* target)
{
    *target = VideoCopyTarget(workspace, m_windowNumber, m_path);
    const bool there = QFileInfo::exists(*target);
    if (!there && !QFile::copy(m_path, *target))
        return QString();
    if (!there) {
        if (CDataFolder* run = data.GetDataFolder(m_runKey))
            run->m_VideoFile = *target;
    }
    m_path = *target;
    return QFileInfo(*target).fileName();
}
