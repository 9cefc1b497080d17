/*
 * Writes the fixed run of tagged records that opens a workspace file, helps a reader recognise and
 * count those records, and derives file names and the default folder. The name rules look only at
 * the text after the last dot.
 */
#include "shell/workspace/WorkspaceFile.h"

#include "core/GlobalConstants.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace WorkspaceFile {

QString TestText()
{
    // "тестирование גדשג": 17 UTF-16 code units, Cyrillic and Hebrew, so that a
    // reader can tell a stream of UTF-16 text from one of bytes.
    static const char16_t units[] = u"\u0442\u0435\u0441\u0442\u0438\u0440\u043E\u0432\u0430\u043D\u0438\u0435 "
                                    u"\u05D2\u05D3\u05E9\u05D2";
    // The array's size includes the closing zero, hence 18 - 1 = 17 units.
    return QString::fromUtf16(units, int(sizeof units / sizeof units[0]) - 1);
}

QString FormatText()
{
    return s_fileFormat;
}

QString Comment()
{
    return QStringLiteral("this is a comment");
}

void WriteHeader(QDataStream& out, const QDateTime& now)
{
    const QDate date = now.date();
    const QTime time = now.time();
    // A text takes 4 bytes of length plus 2 per unit, so this record is 2 + 4 + 34 = 40 bytes.
    // HeaderBytes (162) holds only while the format name has 14 units.
    out << quint16(TestTextTag) << TestText();
    out << quint16(FormatTag) << FormatText();
    out << quint16(ReservedTag2) << qint32(0) << qint32(0);
    out << quint16(ReservedTag3) << qint32(0) << qint32(0);
    out << quint16(DateTag) << qint32(date.day()) << qint32(date.month()) << qint32(date.year());
    out << quint16(TimeTag) << qint32(time.hour()) << qint32(time.minute()) << qint32(time.second());
    out << quint16(CommentTag) << Comment();
}

bool IsHeaderTag(quint16 tag)
{
    switch (tag) {
    case TestTextTag:
    case FormatTag:
    case ReservedTag2:
    case ReservedTag3:
    case DateTag:
    case TimeTag:
    case CommentTag:
        return true;
    default:
        return false;
    }
}

// One bit per tag: tag 7 sets 128. Tags 32 apart share a bit, so check IsHeaderTag first.
bool CHeaderRecordsSeen::Take(quint16 tag)
{
    // Header tags are below 32.
    const quint32 bit = quint32(1) << (tag & 31);
    if (m_Seen & bit)
        return false;
    m_Seen |= bit;
    return true;
}

namespace {

bool HasSuffix(const QString& name, const QString& suffix)
{
    return QFileInfo(name).suffix().compare(suffix, Qt::CaseInsensitive) == 0;
}

} // namespace

bool HasWorkspaceSuffix(const QString& name)
{
    return HasSuffix(name, s_dataFileSuffix);
}

bool IsOlderDataFile(const QString& name)
{
    return HasSuffix(name, s_VelmoDataFileSuffix);
}

QString WithWorkspaceSuffix(const QString& name)
{
    return HasWorkspaceSuffix(name) ? name : name + QLatin1Char('.') + s_dataFileSuffix;
}

QString WorkspaceNameOf(const QString& olderFile)
{
    const QString suffix = QFileInfo(olderFile).suffix();
    if (suffix.isEmpty())
        return WithWorkspaceSuffix(olderFile);
    // The dot stays in the kept part, so none is added: "a.b.old" becomes "a.b.pvw".
    return olderFile.left(olderFile.size() - suffix.size()) + s_dataFileSuffix;
}

QString DocumentsFolder()
{
    const QStringList documents = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        return QString();
    QDir folder(documents.first());
    // A failed cd leaves folder at the documents folder, where mkpath then creates the subfolder.
    // If that fails too, the documents folder itself is returned.
    if (!folder.cd(s_pv4Folder) && folder.mkpath(s_pv4Folder))
        folder.cd(s_pv4Folder);
    return folder.exists() ? folder.path() : QString();
}

} // namespace WorkspaceFile
