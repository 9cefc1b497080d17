#pragma once

// The container of a workspace file: the header records that open it, the
// top-level tags of its body, and the rules its names follow. The records
// nested in it belong to their writers (runs and series to the run data store,
// window blocks to the windows, see windowbase/WorkspaceBlock.h).

#include <QDateTime>
#include <QString>

class QDataStream;

namespace WorkspaceFile {

// Top-level tags besides the window blocks' (16-bit, read as unsigned).
enum RecordTag : quint16 {
    TestTextTag = 0, // text
    FormatTag = 1, // text: the format name
    ReservedTag2 = 2, // two ints, 0
    ReservedTag3 = 3, // two ints, 0
    DateTag = 5, // three ints: day, month, year
    TimeTag = 6, // three ints: hour, minute, second
    CommentTag = 7, // text
    RunTag = 10, // a run record follows
    SeriesTag = 12, // a series record follows
};

// The header is always this long.
constexpr int HeaderBytes = 162;

// Whether a top-level tag is one of the header's records.
bool IsHeaderTag(quint16 tag);

// The header records a reader has met so far. Each is taken once: bytes that
// read as an endless run of them (zeros read as empty test texts) end the
// reading at the second.
class CHeaderRecordsSeen
{
public:
    // False when the record was met before.
    bool Take(quint16 tag);

private:
    quint32 m_Seen = 0;
};

QString TestText();
QString FormatText();
QString Comment();

// The header records, dated now (local date and time).
void WriteHeader(QDataStream& out, const QDateTime& now);

// The suffix rules, on the suffix itself and in any letter case.
bool HasWorkspaceSuffix(const QString& name);
bool IsOlderDataFile(const QString& name);
// The name with ".pvw" appended, unless it has that suffix already.
QString WithWorkspaceSuffix(const QString& name);
// The workspace file an imported older file is saved to: its name with only
// the suffix changed to "pvw".
QString WorkspaceNameOf(const QString& olderFile);

// The "Pradoval" folder in the user's documents folder (made when missing),
// where files are offered first; empty when there is no documents folder.
QString DocumentsFolder();

} // namespace WorkspaceFile
