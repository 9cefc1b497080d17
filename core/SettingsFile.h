#pragma once

// The program's INI settings files ("PV4Settings.ini", the language choice),
// written through the checked save: QSettings commits its file even when the
// last of its data did not reach the disk, and reports no error, so it only
// reads them. What the file holds besides the values written (a group or key
// another part of the program or the user keeps there) stays as it was.
//
// What the writer relies on from QSettings (Qt 5's INI format), which reads
// the files, and other programs' QSettings, which may write them:
// - the lock: QSettings takes the lock file "<file>.lock" (a QLockFile)
//   before it writes the file; every write here takes the same one, so that
//   the two never interleave;
// - what it keeps: QSettings keeps what it read of a file while the file's
//   size and modification time (to the millisecond) are unchanged; every
//   write here leaves the file a later time than it had;
// - values: the text of a value as QSettings writes it and reads it back
//   (Number, Bool, Text);
// - names: QSettings writes a group or key made of ASCII letters, digits and
//   "_", "-" and "." as it is, and escapes any other character. Only such
//   names are written here (IsPlainName); a write with any other is refused
//   whole.

#include "files/CheckedSave.h"

#include <QByteArray>
#include <QString>
#include <QVector>

namespace SettingsFile {

// One value: its group ("General" for those outside any group), its key, and
// its text as the file holds it (see Number, Bool and Text).
struct Entry {
    QString group;
    QString key;
    QByteArray text;
};

QByteArray Number(double value);
QByteArray Bool(bool value);
// A text value, escaped and quoted as QSettings does.
QByteArray Text(const QString& value);

// The file's new text: old with every entry's value in place, entries missing
// from it added; its other lines kept, comments and blank lines left out (as
// QSettings leaves them out).
QByteArray Merged(const QByteArray& old, const QVector<Entry>& entries);

// Whether QSettings writes and reads name, as a group or a key, as it is.
bool IsPlainName(const QString& name);

// Writes the entries into the file at path, under its lock; the failure, empty
// when written. The folder is made when missing. An entry whose group or key
// is not a plain name fails the whole write, and the file stays as it was.
CSaveFailure Write(const QString& path, const QVector<Entry>& entries);

// At the start: removes what writes of the file killed midway left beside it,
// the lock file of a process that is gone and the checked save's new files
// never put in place (CCheckedSave::IsNewFileOf); any other file beside it (a
// copy the user keeps) stays. Nothing is removed while another process holds
// the lock.
void RemoveLeftovers(const QString& path);

} // namespace SettingsFile
