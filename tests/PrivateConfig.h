#pragma once

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

// Gives the process a configuration folder of its own, so that the settings
// files of one test program never meet another's or the user's. Call before
// anything reads or writes settings. The user's documents folder (where
// workspace files are offered) is a private one inside it too, so no test
// makes folders in the real one.
inline void UsePrivateConfigFolder()
{
    static QTemporaryDir folder;
    static bool made = false;
    qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
    if (made)
        return;
    made = true;
    const QString documents = folder.filePath(QStringLiteral("Documents"));
    QDir().mkpath(documents);
    QFile dirs(folder.filePath(QStringLiteral("user-dirs.dirs")));
    if (dirs.open(QIODevice::WriteOnly))
        dirs.write("XDG_DOCUMENTS_DIR=\"" + documents.toLocal8Bit() + "\"\n");
}

// A path for the program's running-copy lock of this test process's own, in a
// temporary folder, so that no other program or test meets it.
inline QString TestLock(const char* what)
{
    static const QTemporaryDir folder;
    return folder.filePath(QStringLiteral("%1.lock").arg(QLatin1String(what)));
}

// The program's number format switched for one test, the one before given back.
class ScopedLocale
{
public:
    explicit ScopedLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~ScopedLocale() { QLocale::setDefault(m_before); }

private:
    QLocale m_before;
};
