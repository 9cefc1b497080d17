#include "shell/workspace/WorkspaceSaver.h"

#include "core/DataManager.h"
#include "core/GlobalConstants.h"
#include "core/LeftToRightText.h"
#include "shell/workspace/FileProgress.h"
#include "shell/workspace/WorkspaceArea.h"
#include "shell/workspace/WorkspaceFile.h"
#include "windowbase/PradovalWindow.h"
#include "windowbase/PromptService.h"
#include "windowbase/WorkspaceBlock.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Bytes the file will take, near enough for a progress bar: samples dominate.
qint64 ExpectedBytes(CDataManager* store)
{
    qint64 bytes = WorkspaceFile::HeaderBytes;
    if (!store)
        return bytes;
    for (const CDataBranch* series : store->AllBranches())
        bytes += 256 + qint64(series->GetSampleCount()) * 16;
    return bytes;
}

bool IsBareBlock(WorkspaceBlockTag tag)
{
    return tag == FullSetupBlockTag || tag == MinimalSetupBlockTag;
}

} // namespace

CWorkspaceSaver::CWorkspaceSaver(CPromptService& prompts)
    : m_Prompts(prompts)
{ }

void CWorkspaceSaver::clear()
{
    m_fileName.clear();
    m_LastError.clear();
}

QString CWorkspaceSaver::Caption()
{
    return QCoreApplication::translate("QTranslator", "Save File");
}

QString CWorkspaceSaver::Filter()
{
    return QCoreApplication::translate("QTranslator", "pvw Files") + QStringLiteral(" (*.") + s_dataFileSuffix
        + QLatin1Char(')');
}

QString CWorkspaceSaver::ProposedName(const QString& folder, const QDateTime& now)
{
    const QString name = s_dataFilePrefix
        + QStringLiteral(" %1 %2.").arg(now.toString(QStringLiteral("yyyy-MM-dd")),
            now.toString(QStringLiteral("hh.mm.ss")))
        + s_dataFileSuffix;
    return QDir(folder).filePath(name);
}

int CWorkspaceSaver::saveWorkspaceToFile(IWorkspaceArea& workspace, const QString& fileName)
{
    m_LastError.clear();
    QString name = fileName;
    if (name.isEmpty()) {
        const QString folder = WorkspaceFile::DocumentsFolder();
        const QString start
            = folder.isEmpty() ? QDir::homePath() : ProposedName(folder, QDateTime::currentDateTime());
        name = m_Prompts.SaveFileName(workspace.DialogParent(), Caption(), start, Filter());
        if (name.isEmpty())
            return NoFileName;
        name = WorkspaceFile::WithWorkspaceSuffix(name);
    }
    m_fileName = name;

    auto fail = [this](const QString& why, int result) {
        m_LastError = why;
        m_fileName.clear();
        return result;
    };
    const QFileInfo target(name);
    if (!target.absoluteDir().exists())
        return fail(tr("The folder %1 does not exist.").arg(PathText(target.absolutePath())), NotWritten);

    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        return fail(tr("%1 could not be written: %2").arg(PathText(name), file.errorString()), NotWritten);
    const int written = Write(workspace, file);
    if (written != Saved && written != NotWritten) {
        file.cancelWriting();
        return fail(tr("Part of the workspace could not be stored."), written);
    }
    // The stream stops writing at the first failure (a full disk, a failing
    // device); the file keeps the error, and a failed commit leaves the file
    // that was there in place.
    // (A write cut short by the device reports no reason of its own.)
    if (written == NotWritten || file.error() != QFileDevice::NoError || !file.commit()) {
        file.cancelWriting();
        return fail(tr("%1 could not be written completely: the disk may be full or failing. "
                       "The file that was there is as it was.")
                        .arg(PathText(name)),
            NotWritten);
    }
    return Saved;
}

int CWorkspaceSaver::Write(IWorkspaceArea& workspace, QIODevice& device)
{
    CDataManager* store = workspace.Store();
    CFileProgress progress(workspace.DialogParent(),
        tr("Saving %1 ...").arg(PathText(QFileInfo(m_fileName).fileName())), ExpectedBytes(store));
    CProgressDevice counted(device, [&progress](qint64 done) { progress.Update(done); });
    if (!counted.Open())
        return NotWritten;
    QDataStream out(&counted);

    WorkspaceFile::WriteHeader(out, QDateTime::currentDateTime());
    if (store) {
        const int result = store->SaveAllBranchesAndFoldersToFile(&out);
        if (result != 0)
            return result;
    }
    for (CPradovalWindow* window : workspace.WindowsInCreationOrder()) {
        auto* block = dynamic_cast<IWorkspaceBlock*>(window);
        if (!block)
            continue;
        const WorkspaceBlockTag tag = block->WorkspaceTag();
        out << qint16(tag);
        if (IsBareBlock(tag))
            continue;
        const int result = window->saveToFile(&out);
        if (result != 0)
            return result;
    }
    return out.status() == QDataStream::Ok ? Saved : NotWritten;
}
