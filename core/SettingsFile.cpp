#include "core/SettingsFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>

#include <cerrno>
#include <vector>

#include <sys/stat.h>

namespace SettingsFile {

namespace {

const QByteArray TopGroup = QByteArrayLiteral("General");

// The group a section line names ("[channel3]" names "channel3"); empty when
// the line is no section line.
QByteArray SectionName(const QByteArray& line)
{
    if (!line.startsWith('['))
        return QByteArray();
    const int end = line.indexOf(']');
    return end > 1 ? line.mid(1, end - 1) : QByteArray();
}

QByteArray KeyOf(const QByteArray& line)
{
    const int equals = line.indexOf('=');
    return equals < 0 ? line.trimmed() : line.left(equals).trimmed();
}

bool IsHexDigit(ushort c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

bool IsPlainName(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (const QChar qc : name) {
        const ushort c = qc.unicode();
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'
                || c == '.'))
            return false;
    }
    return true;
}

QByteArray Number(double value)
{
    return QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}

QByteArray Bool(bool value)
{
    return value ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
}

QByteArray Text(const QString& value)
{
    // A leading "@" marks a typed value ("@Variant(...)"); a text's own is doubled.
    const QString text = value.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + value : value;
    QByteArray out;
    bool quoted = false;
    // After a hex escape, a hex digit would read as part of it.
    bool escapeHexDigit = false;
    for (const QChar qc : text) {
        const ushort c = qc.unicode();
        // These would split the value into a list, or end the key.
        if (c == ';' || c == ',' || c == '=')
            quoted = true;
        if (escapeHexDigit && IsHexDigit(c)) {
            out += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeHexDigit = false;
        switch (c) {
        case '\0':
            out += "\\0";
            escapeHexDigit = true;
            break;
        case '\a':
            out += "\\a";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\v':
            out += "\\v";
            break;
        case '"':
        case '\\':
            out += '\\';
            out += char(c);
            break;
        default:
            // The file is ASCII: anything else as its UTF-16 code in hex.
            if (c <= 0x1F || c >= 0x7F) {
                out += "\\x" + QByteArray::number(c, 16);
                escapeHexDigit = true;
            } else {
                out += char(c);
            }
        }
    }
    if (quoted || out.startsWith(' ') || out.endsWith(' '))
        return '"' + out + '"';
    return out;
}

QByteArray Merged(const QByteArray& old, const QVector<Entry>& entries)
{
    struct Section {
        QByteArray name;
        QList<QByteArray> lines;
    };
    // The general group first, as QSettings writes it; the others in the old
    // file's order, each one once.
    std::vector<Section> sections {Section {TopGroup, {}}};
    auto sectionNamed = [&sections](const QByteArray& name) {
        for (size_t i = 0; i < sections.size(); ++i)
            if (sections[i].name == name)
                return i;
        sections.push_back(Section {name, {}});
        return sections.size() - 1;
    };
    size_t current = 0;
    for (QByteArray line : old.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(';') || trimmed.startsWith('#'))
            continue;
        const QByteArray name = SectionName(trimmed);
        if (!name.isEmpty()) {
            current = sectionNamed(name);
            continue;
        }
        sections[current].lines.append(line);
    }
    for (const Entry& entry : entries)
        sectionNamed(entry.group.toLatin1());

    QByteArray text;
    for (const Section& section : sections) {
        QByteArray body;
        QList<QByteArray> ownKeys;
        for (const Entry& entry : entries) {
            if (entry.group.toLatin1() != section.name)
                continue;
            ownKeys.append(entry.key.toLatin1());
            body += entry.key.toLatin1() + '=' + entry.text + '\n';
        }
        for (const QByteArray& line : section.lines)
            if (!ownKeys.contains(KeyOf(line)))
                body += line + '\n';
        if (body.isEmpty())
            continue;
        if (!text.isEmpty())
            text += '\n';
        text += '[' + section.name + "]\n" + body;
    }
    return text;
}

CSaveFailure Write(const QString& path, const QVector<Entry>& entries)
{
    // A name QSettings escapes would read back as another one, or none.
    for (const Entry& entry : entries) {
        if (!IsPlainName(entry.group) || !IsPlainName(entry.key)) {
            qWarning("Velmo: the settings key \"%s/%s\" cannot be written as QSettings reads it",
                qUtf8Printable(entry.group), qUtf8Printable(entry.key));
            return CSaveFailure {CSaveFailure::Reason(EINVAL), QFileInfo::exists(path)};
        }
    }
    // A folder that cannot be made is told by the save.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QLockFile lock(path + QStringLiteral(".lock"));
    // Where the lock cannot be made the folder cannot be written either, which
    // the save then tells in the system's words.
    lock.lock();
    QByteArray old;
    QFile current(path);
    if (current.open(QIODevice::ReadOnly))
        old = current.readAll();
    current.close();
    const QDateTime before = QFileInfo(path).lastModified();
    const CSaveFailure failure = CCheckedSave::Write(path, Merged(old, entries));
    // A write in the same millisecond as the one before must not look like no
    // write to QSettings (what it keeps, SettingsFile.h).
    if (!failure.Failed() && before.isValid() && QFileInfo(path).lastModified() <= before) {
        QFile written(path);
        if (written.open(QIODevice::ReadOnly))
            written.setFileTime(before.addMSecs(1), QFileDevice::FileModificationTime);
    }
    return failure;
}

void RemoveLeftovers(const QString& path)
{
    const QString lockPath = path + QStringLiteral(".lock");
    // Anything but a plain file under the lock's name is no lock a write left.
    struct stat info {
    };
    if (::lstat(QFile::encodeName(lockPath).constData(), &info) == 0 && !S_ISREG(info.st_mode))
        return;
    // Taken, the lock shows that no write of the file is under way anywhere:
    // one of a process that is gone is taken over.
    QLockFile lock(lockPath);
    if (!lock.tryLock(0))
        return;
    const QFileInfo file(path);
    const QDir folder = file.absoluteDir();
    for (const QString& name : folder.entryList(
             {file.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System))
        if (CCheckedSave::IsNewFileOf(name, file.fileName()))
            QFile::remove(folder.filePath(name));
    lock.unlock();
}

} // namespace SettingsFile
