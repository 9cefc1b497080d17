#pragma once

// The program's INI settings files ("PV4Settings.ini", the language choice),
// written through the checked save: QSettings commits its file even when the
// last of its data did not reach the disk, and reports no error, so it only
// reads them. The text is written as QSettings writes it and reads it back;
// what the file holds besides the values written (a group or key another part
// of the program or the user keeps there) stays as it was.
//
// Writers take the lock file QSettings takes ("<file>.lock"), so that a write
// of another program on the same file never interleaves with this one.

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

// Writes the entries into the file at path, under its lock; the failure, empty
// when written. The folder is made when missing.
CSaveFailure Write(const QString& path, const QVector<Entry>& entries);

// At the start: removes what writes of the file killed midway left beside it,
// the lock file of a process that is gone and new files never put in place
// ("<file>.XXXXXX"). Nothing is removed while another process holds the lock.
void RemoveLeftovers(const QString& path);

} // namespace SettingsFile
