#include "shell/workspace/WorkspaceLoader.h"

#include "core/DataBranch.h"
#include "core/DataManager.h"
#include "core/GlobalConstants.h"
#include "core/LeftToRightText.h"
#include "core/RateCodes.h"
#include "core/RecordStream.h"
#include "shell/workspace/FileProgress.h"
#include "shell/workspace/OpenFailure.h"
#include "shell/workspace/WorkspaceArea.h"
#include "shell/workspace/WorkspaceFile.h"
#include "windowbase/PradovalWindow.h"
#include "windowbase/PromptService.h"
#include "windowbase/WorkspaceBlock.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

using namespace WorkspaceFile;

namespace {

bool Failed(const QDataStream& in)
{
    return in.status() != QDataStream::Ok;
}

void SkipInts(QDataStream& in, int count)
{
    for (int i = 0; i < count; ++i) {
        qint32 value = 0;
        in >> value;
    }
}

void SkipText(QDataStream& in)
{
    QString text;
    ReadRecordText(&in, &text);
}

// A tag that may open the body of a workspace file.
bool IsBodyTag(quint16 tag)
{
    switch (tag) {
    case RunTag:
    case SeriesTag:
    case GraphBlockTag:
    case TableBlockTag:
    case NotesBlockTag:
    case VideoAnalysisBlockTag:
    case HistoryBlockTag:
    case FullSetupBlockTag:
    case MinimalSetupBlockTag:
        return true;
    default:
        return false;
    }
}

// The header records that are only passed over (the texts, the reserved
// numbers, the date and the time); false for any other tag, left to the caller.
bool SkipPlainHeaderRecord(QDataStream& in, quint16 tag)
{
    switch (tag) {
    case TestTextTag:
    case CommentTag:
        SkipText(in);
        return true;
    case ReservedTag2:
    case ReservedTag3:
        SkipInts(in, 2);
        return true;
    case DateTag:
    case TimeTag:
        SkipInts(in, 3);
        return true;
    default:
        return false;
    }
}

// The header, read before anything of the open workspace goes. The records
// are optional and in any order, each at most once; the format name, when
// present, must match, and the file must not end inside a record. The first
// tag after them must open a body unless the format name was there.
struct HeaderCheck {
    bool workspace = false;
    int first = -1; // the body's first tag, already read; -1 when none
};

HeaderCheck CheckHeader(QDataStream& in, CHeaderRecordsSeen& seen)
{
    HeaderCheck check;
    bool formatSeen = false;
    while (!in.atEnd()) {
        quint16 tag = 0;
        in >> tag;
        if (Failed(in))
            return check;
        if (!IsHeaderTag(tag)) {
            check.workspace = formatSeen || IsBodyTag(tag);
            check.first = tag;
            return check;
        }
        if (!seen.Take(tag))
            return check;
        if (tag == FormatTag) {
            QString format;
            ReadRecordText(&in, &format);
            if (Failed(in) || format != FormatText())
                return check;
            formatSeen = true;
        } else {
            SkipPlainHeaderRecord(in, tag);
        }
        if (Failed(in))
            return check;
    }
    // Nothing but header records.
    check.workspace = formatSeen;
    return check;
}

// Whether the body, whose first tag the header check read, opens with a
// record of a workspace file: a run or a series with a tag of its own record,
// a window block with a window's record (its geometry first, when this program
// wrote it). The set-up and history tags stand alone and header records may
// recur, so the record after them decides; a record of an unknown kind is
// passed over as the reader passes it (its tag and one byte), a few times at
// most. Bytes of anything else after a valid header (a file overwritten in
// part, another program's data) thus never empty the open workspace for
// nothing. The device is left where it was; one that cannot go back is not
// looked into.
bool BodyStartsWell(QIODevice& device, quint16 first)
{
    static constexpr int MaxLeadingRecords = 8;
    if (device.isSequential())
        return true;
    const qint64 at = device.pos();
    QDataStream in(&device);
    quint16 tag = first;
    bool well = false;
    for (int step = 0; step < MaxLeadingRecords; ++step) {
        bool next = false; // the tag decides nothing: look at the one after it
        switch (tag) {
        case RunTag:
        case SeriesTag: {
            qint16 inner = 0;
            in >> inner;
            const bool run = tag == RunTag;
            const qint16 low = run ? 700 : 800;
            const qint16 high = run ? 707 : 824;
            const qint16 end = run ? 11 : 13;
            well = !Failed(in) && ((inner >= low && inner <= high) || inner == end);
            break;
        }
        case GraphBlockTag:
        case TableBlockTag:
        case NotesBlockTag:
        case VideoAnalysisBlockTag: {
            qint16 inner = 0;
            in >> inner;
            // The windows' records are numbered 1100 to 1799 (the geometry
            // record, the block's end and each window's own).
            well = !Failed(in) && inner >= 1100 && inner <= 1799;
            break;
        }
        case HistoryBlockTag:
        case FullSetupBlockTag:
        case MinimalSetupBlockTag:
            // A file may end right after them.
            well = in.atEnd();
            next = !well;
            break;
        case FormatTag: {
            QString format;
            ReadRecordText(&in, &format);
            next = format == FormatText();
            break;
        }
        default:
            if (SkipPlainHeaderRecord(in, tag)) {
                next = true;
            } else {
                quint8 skipped = 0;
                in >> skipped;
                next = !in.atEnd();
            }
            break;
        }
        if (!next || Failed(in))
            break;
        in >> tag;
        if (Failed(in))
            break;
    }
    device.seek(at);
    return well;
}

// The geometry record that opens a window block, after its start tag.
bool SkipGeometry(QDataStream& in)
{
    for (;;) {
        qint16 tag = 0;
        if (!ReadRecordTag(&in, &tag))
            return false;
        switch (tag) {
        case CPradovalWindow::TagGeometryEnd:
            return true;
        case CPradovalWindow::TagTitle:
            SkipText(in);
            break;
        case CPradovalWindow::TagX:
        case CPradovalWindow::TagY:
        case CPradovalWindow::TagWidth:
        case CPradovalWindow::TagHeight:
            SkipInts(in, 1);
            break;
        default:
            break;
        }
        if (Failed(in))
            return false;
    }
}

// A video-analysis block after its start tag, passed over record by record
// (the program opens no video-analysis window): false when the file ends first.
bool SkipVideoAnalysisBlock(QDataStream& in)
{
    enum : qint16 {
        VideoName = 1701,
        TrailStart = 1702,
        TrailCount = 1703,
        TrailPoint = 1704,
        TrailEnd = 1705,
        AxisOrigin = 1706,
        AxisAngle = 1707,
        RunKey = 1708,
        AxisOriginWide = 1709,
        TrailCountWide = 1710,
        TrailPointWide = 1711,
        BlockEnd = VideoAnalysisBlockTag + 1,
    };
    for (;;) {
        qint16 tag = 0;
        if (!ReadRecordTag(&in, &tag))
            return false;
        qint16 shorts[2] = {};
        switch (tag) {
        case BlockEnd:
            return true;
        case CPradovalWindow::TagGeometryStart:
            if (!SkipGeometry(in))
                return false;
            break;
        case VideoName:
            SkipText(in);
            break;
        case TrailStart:
            for (qint16 item = 0; item != TrailEnd;) {
                if (!ReadRecordTag(&in, &item))
                    return false;
                if (item == TrailCount)
                    in >> shorts[0];
                else if (item == TrailPoint)
                    in >> shorts[0] >> shorts[1];
                else if (item == TrailCountWide)
                    SkipInts(in, 1);
                else if (item == TrailPointWide)
                    SkipInts(in, 2);
                if (Failed(in))
                    return false;
            }
            break;
        case AxisOrigin:
            in >> shorts[0] >> shorts[1];
            break;
        case AxisOriginWide:
            SkipInts(in, 2);
            break;
        case AxisAngle: {
            double angle = 0.0;
            in >> angle;
            break;
        }
        case RunKey:
            SkipInts(in, 1);
            break;
        default:
            break;
        }
        if (Failed(in))
            return false;
    }
}

// A run that holds manual X values was sampled by hand: its series count
// samples, whatever interval they were given (the records keep no rate code).
void MarkHandSampledRuns(CDataManager& store)
{
    const QVector<CDataBranch*> series = store.AllBranches();
    QSet<int> runs;
    for (const CDataBranch* s : series)
        if (s && s->Kind() == SpecialSensorManualX)
            runs.insert(s->OwnerKey());
    if (runs.isEmpty())
        return;
    for (CDataBranch* s : series)
        if (s && runs.contains(s->OwnerKey()))
            s->SetRateCode(UiRateManual);
}

} // namespace

CWorkspaceLoader::CWorkspaceLoader(CPromptService& prompts, int progressAfterMs)
    : m_Prompts(prompts)
    , m_ProgressAfterMs(progressAfterMs)
{ }

void CWorkspaceLoader::clear()
{
    m_windowsManager = nullptr;
    m_fileName.clear();
    m_Damage.clear();
    m_LastFile.clear();
}

QString CWorkspaceLoader::Caption()
{
    return QCoreApplication::translate("QTranslator", "Load File");
}

QString CWorkspaceLoader::Filter()
{
    const QString label = QCoreApplication::translate("QTranslator", "Velmo files");
    return QStringLiteral("%1  (*.%2);;%3  (*.%4)").arg(label, s_dataFileSuffix, label, s_VelmoDataFileSuffix);
}

QString CWorkspaceLoader::selectFile()
{
    QString folder = DocumentsFolder();
    if (folder.isEmpty())
        folder = QDir::homePath();
    return m_Prompts.OpenFileName(
        m_windowsManager ? m_windowsManager->DialogParent() : nullptr, Caption(), folder, Filter());
}

int CWorkspaceLoader::loadWorkspaceFromFile(IWorkspaceArea& workspace)
{
    m_windowsManager = &workspace;
    const QString name = selectFile();
    if (name.isEmpty())
        return NoFile;
    QFile file(name);
    return Load(file);
}

int CWorkspaceLoader::Load(QFile& file)
{
    m_Damage.clear();
    m_LastFile = file.fileName();
    if (!m_windowsManager)
        return NotOpened;
    const QString name = m_LastFile;
    const QString why = COpenFailure::Open(file);
    if (!why.isEmpty()) {
        Tell(tr("%1 could not be opened: %2.").arg(PathText(name), why));
        return NotOpened;
    }
    if (IsOlderDataFile(name)) {
        const int result = loadWorkspaceFromVmoFile_new(file);
        // Saved, the import goes beside the older file, never over it.
        if (result == Loaded)
            m_fileName = WorkspaceNameOf(name);
        return result;
    }
    return loadWorkspaceFromPvwFile(file);
}

int CWorkspaceLoader::loadWorkspaceFromPvwFile(QFile& file)
{
    return ReadWorkspace(file, file.fileName());
}

int CWorkspaceLoader::ReadWorkspace(QIODevice& device, const QString& name)
{
    m_Damage.clear();
    m_LastFile = name;
    if (!m_windowsManager)
        return NotOpened;
    CFileProgress progress(m_windowsManager->DialogParent(),
        tr("Opening %1 ...").arg(PathText(QFileInfo(name).fileName())), device.size(), m_ProgressAfterMs);
    CProgressDevice counted(device, [&progress](qint64 done) { progress.Update(done); });
    if (!counted.Open())
        return NotOpened;
    QDataStream in(&counted);

    CHeaderRecordsSeen seen;
    const HeaderCheck header = CheckHeader(in, seen);
    if (!header.workspace || (header.first >= 0 && !BodyStartsWell(counted, quint16(header.first)))) {
        Tell(tr("%1 is not a Velmo workspace file. The open workspace was left as it was.").arg(PathText(name)));
        return NotWorkspace;
    }
    // From here on the file replaces the workspace, as far as it can be read.
    m_windowsManager->EmptyWorkspace();
    m_fileName = name;
    ReadBody(in, header.first, seen, progress);
    // Each window was fitted to the area by itself as it was read.
    m_windowsManager->PlaceRestoredWindows();
    if (CDataManager* store = m_windowsManager->Store())
        MarkHandSampledRuns(*store);
    if (m_Damage.isEmpty())
        return Loaded;
    m_fileName.clear();
    Tell(tr("%1 is damaged. What could be read has been opened:").arg(PathText(name)) + QLatin1Char('\n')
        + m_Damage.join(QLatin1Char('\n')));
    return Damaged;
}

void CWorkspaceLoader::ReadBody(QDataStream& in, int first, CHeaderRecordsSeen& seen, CFileProgress& progress)
{
    IWorkspaceArea& workspace = *m_windowsManager;
    CDataManager* store = workspace.Store();
    int windows = 0;
    // Past a tag the reader does not know, the rest may be out of step: its end
    // is no damage.
    bool unknownMet = false;
    for (;;) {
        quint16 tag = 0;
        if (first >= 0) {
            tag = quint16(first);
            first = -1;
        } else {
            if (in.atEnd())
                return;
            in >> tag;
            if (Failed(in)) {
                if (!unknownMet)
                    NoteDamage(tr("The file ends inside a record."));
                return;
            }
        }

        if (IsHeaderTag(tag) && !seen.Take(tag)) {
            // A header record once more: bytes of something else (zeros, another
            // file's), read no further.
            if (!unknownMet)
                NoteDamage(tr("The file holds records of another format."));
            return;
        }
        switch (tag) {
        case FormatTag: {
            QString format;
            ReadRecordText(&in, &format);
            if (!Failed(in) && format != FormatText()) {
                NoteDamage(tr("The file holds records of another format."));
                return;
            }
            break;
        }
        case RunTag:
        case SeriesTag: {
            if (!store) {
                NoteDamage(tr("The runs and series could not be opened."));
                return;
            }
            const bool run = tag == RunTag;
            const int result = run ? store->LoadFolderFromFile(&in, m_fileName) : store->LoadBranchFromFile(&in);
            if (result == DataRecordOk)
                break;
            if (result == DataRecordBadKeys) {
                // Read whole, but its keys clash with what was read before: left out.
                NoteDamage(run ? tr("A run whose keys clash with others was left out.")
                               : tr("A series whose keys clash with others was left out."));
                break;
            }
            // The reader stopped inside the record: what follows is out of step.
            NoteDamage(run ? tr("A run could not be read completely.") : tr("A series could not be read completely."));
            return;
        }
        case GraphBlockTag:
        case TableBlockTag:
        case NotesBlockTag:
        case VideoAnalysisBlockTag: {
            if (windows == MaxWindowsPerFile) {
                NoteDamage(
                    tr("The file holds more than %1 windows; only the first %1 were opened.").arg(MaxWindowsPerFile));
                return;
            }
            CPradovalWindow* window = workspace.OpenWindowForBlock(WorkspaceBlockTag(tag));
            if (!window && tag == VideoAnalysisBlockTag) {
                // Where no video-analysis window is made, its block is passed over.
                if (!SkipVideoAnalysisBlock(in)) {
                    NoteDamage(tr("The file ends inside a record."));
                    return;
                }
                break;
            }
            if (!window) {
                NoteDamage(tr("The file holds a window of a kind this version of Velmo cannot open."));
                return;
            }
            ++windows;
            if (window->loadFromFile(&in) != 0) {
                NoteDamage(tr("A window could not be read completely."));
                return;
            }
            // Windows take long to make for the few bytes they read: the
            // progress follows each one.
            progress.Update(in.device()->pos());
            break;
        }
        case HistoryBlockTag:
        case FullSetupBlockTag:
        case MinimalSetupBlockTag:
            // These windows keep nothing in the file.
            break;
        default: {
            if (SkipPlainHeaderRecord(in, tag))
                break;
            // A record of another kind: passed over a byte at a time.
            unknownMet = true;
            quint8 skipped = 0;
            in >> skipped;
            break;
        }
        }
        if (Failed(in)) {
            if (!unknownMet)
                NoteDamage(tr("The file ends inside a record."));
            return;
        }
    }
}

void CWorkspaceLoader::NoteDamage(const QString& what)
{
    m_Damage << what;
}

void CWorkspaceLoader::Tell(const QString& text)
{
    m_Prompts.Message(m_windowsManager ? m_windowsManager->DialogParent() : nullptr, QMessageBox::Warning,
        QCoreApplication::translate("MainWindow", "Velmo"), text);
}
