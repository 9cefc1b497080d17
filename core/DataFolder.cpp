#include "core/DataFolder.h"

#include "core/DataBranch.h"
#include "core/RecordStream.h"

#include <QDataStream>
#include <QFileInfo>

namespace {

// Tags of the run record.
enum FolderTag : qint16 {
    FolderEndTag = 11,
    FolderNameTag = 700,
    FolderKeyTag = 701,
    FolderBranchKeyTag = 702,
    FolderVideoListStartTag = 703,
    FolderVideoPairTag = 704, // written as a qint32, read back as 0 then 704
    FolderVideoListEndTag = 705,
    FolderVideoAnalysisTag = 706,
    FolderVideoFileTag = 707,
};

// A stored video name is reduced to its bare file name and placed beside the
// workspace file: a name from a file never reaches outside that folder ("..",
// absolute paths), and a name rebased by an earlier load is not rebased twice.
QString rebaseVideoFile(const QString& stored, const QString& workspaceFile)
{
    const int cut = qMax(stored.lastIndexOf(QLatin1Char('/')), stored.lastIndexOf(QLatin1Char('\\')));
    QString name = stored.mid(cut + 1);
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        name.clear();
    if (name.isEmpty())
        return QLatin1String("");
    if (workspaceFile.isEmpty())
        return name;
    return QFileInfo(workspaceFile).path() + QLatin1Char('/') + name;
}

} // namespace

void CDataFolder::AddVideoFrameAndSampleIndex(int position, int sampleIndex)
{
    m_VideoFrames.append(qMakePair(position, sampleIndex));
}

int CDataFolder::GetSampleFromVideoFrame(int position)
{
    const int count = m_VideoFrames.size();
    if (count == 0)
        return 0;
    // The pair list may have been replaced without a new playback start; a cursor
    // outside it starts over instead of reading past the list.
    if (m_PlaybackIndex < 0 || m_PlaybackIndex >= count)
        m_PlaybackIndex = 0;
    for (int i = m_PlaybackIndex + 1; i < count; ++i) {
        if (m_VideoFrames.at(i).first <= position) {
            m_PlaybackIndex = i;
            return m_VideoFrames.at(i).second;
        }
    }
    if (position > m_VideoFrames.last().first)
        return m_VideoFrames.last().second;
    if (position <= m_VideoFrames.first().first)
        return 0;
    return m_VideoFrames.at(m_PlaybackIndex).second;
}

QString CDataFolder::GetIconName() const
{
    if (m_IsVideoAnalysis)
        return QStringLiteral("://images/History/Video-Analysis-folder.png");
    if (!m_VideoFile.isEmpty() || !m_VideoFrames.isEmpty())
        return QStringLiteral("://images/History/Video-Sync-folder.png");
    return QStringLiteral("://images/History/folder_normal.png");
}

int CDataFolder::SaveToFile(QDataStream* stream) const
{
    *stream << qint16(FolderNameTag) << m_Name;
    *stream << qint16(FolderKeyTag) << qint32(m_Key);
    for (int key : m_BranchKeys.GetRange(0))
        *stream << qint16(FolderBranchKeyTag) << qint32(key);
    if (!m_VideoFrames.isEmpty()) {
        *stream << qint16(FolderVideoListStartTag);
        for (const auto& pair : m_VideoFrames)
            *stream << qint32(FolderVideoPairTag) << qint32(pair.first) << qint32(pair.second);
        *stream << qint16(FolderVideoListEndTag);
    }
    *stream << qint16(FolderVideoAnalysisTag) << m_IsVideoAnalysis;
    *stream << qint16(FolderVideoFileTag) << m_VideoFile;
    *stream << qint16(FolderEndTag);
    return DataRecordOk;
}

int CDataFolder::LoadFromFile(QDataStream* stream, int keyOffset, const QString& workspaceFile)
{
    for (;;) {
        qint16 tag = 0;
        if (!ReadRecordTag(stream, &tag))
            return DataRecordStreamEnded;

        qint32 value = 0;
        switch (tag) {
        case FolderEndTag:
            return DataRecordOk;
        case FolderNameTag:
            ReadRecordText(stream, &m_Name);
            break;
        case FolderKeyTag:
            *stream >> value;
            m_Key = OffsetRecordKey(value, keyOffset);
            break;
        case FolderBranchKeyTag:
            *stream >> value;
            if (!RecordStreamFailed(stream))
                AddBranchKey(OffsetRecordKey(value, keyOffset));
            break;
        case FolderVideoListStartTag:
            m_VideoFrames.clear();
            for (;;) {
                qint16 mark = 0;
                *stream >> mark;
                if (RecordStreamFailed(stream))
                    return DataRecordStreamEnded;
                if (mark == FolderVideoListEndTag)
                    break;
                if (mark != FolderVideoPairTag)
                    continue; // the high half of the 4-byte 704, or anything else
                qint32 position = 0;
                qint32 sampleIndex = 0;
                *stream >> position >> sampleIndex;
                if (RecordStreamFailed(stream))
                    return DataRecordStreamEnded;
                AddVideoFrameAndSampleIndex(position, sampleIndex);
            }
            break;
        case FolderVideoAnalysisTag:
            *stream >> m_IsVideoAnalysis;
            break;
        case FolderVideoFileTag:
            ReadRecordText(stream, &m_VideoFile);
            if (!RecordStreamFailed(stream) && !m_VideoFile.isEmpty())
                m_VideoFile = rebaseVideoFile(m_VideoFile, workspaceFile);
            break;
        default:
            // Unknown tags (704/705 outside a list included) carry no length.
            break;
        }
        if (RecordStreamFailed(stream))
            return DataRecordStreamEnded;
    }
}
