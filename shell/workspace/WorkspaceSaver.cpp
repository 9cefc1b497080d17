#include "shell/workspace/WorkspaceSaver.h"

#include "core/DataManager.h"
#include "core/GlobalConstants.h"
#include "core/LeftToRightText.h"
#include "files/CheckedSave.h"
#include "shell/workspace/FileProgress.h"
#include "shell/workspace/WorkspaceArea.h"
#include "shell/workspace/WorkspaceFile.h"
#include "windowbase/PradovalWindow.h"
#include "windowbase/PromptService.h"
#include "windowbase/WorkspaceBlock.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>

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

    // A failed save leaves the remembered name as it was: the file the
    // workspace has (which the title names) is as it was, and the next Save
    // tries it again; a new name given up to the failure is not taken.
    auto fail = [this](const QString& why, int result) {
        m_LastError = why;
        return result;
    };
    CCheckedSave file(name);
    if (!file.Open())
        return fail(file.Failure().Text(PathText(name)), NotWritten);
    m_writing = name;
    const int written = Write(workspace, file.Device());
    m_writing.clear();
    if (written == Saved && file.Commit()) {
        m_fileName = name;
        return Saved;
    }
    // Whatever stopped it, the file that was there stays as it was; a write
    // that failed on the way (a full disk, a failing device) is the reason.
    file.Cancel();
    if (file.Failure().Failed())
        return fail(file.Failure().Text(PathText(name)), NotWritten);
    // The disk took everything: the store or a window could not give its part.
    return fail(tr("Part of the workspace could not be stored."), written);
}

int CWorkspaceSaver::Write(IWorkspaceArea& workspace, QIODevice& device)
{
    CDataManager* store = workspace.Store();
    CFileProgress progress(workspace.DialogParent(), tr("Saving %1 ...").arg(PathText(QFileInfo(m_writing).fileName())),
        ExpectedBytes(store));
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
