#pragma once

// Why a file could not be opened or read, in the user's language, as a save
// says why a file could not be written (CSaveFailure::Reason): the system's
// own words are English, and a Hebrew message would break them over its lines.

#include <QCoreApplication>
#include <QString>

class QFile;
class QIODevice;

class COpenFailure
{
    Q_DECLARE_TR_FUNCTIONS(COpenFailure)

public:
    // Opens file for reading; empty when it is open, else why it is not.
    static QString Open(QFile& file);
    // Reads up to size bytes into data as QIODevice::read does, for a reader
    // that wants more: where it reads nothing (the file ended early, or the
    // read failed), why into why.
    static qint64 Read(QIODevice& device, char* data, qint64 size, QString& why);

    // The reason a system error number gives for a file that is opened or
    // read: a file or folder that is not there as a missing file, the others
    // as a save says them.
    static QString Reason(int error);
};
