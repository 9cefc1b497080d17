#pragma once

#include <QDir>
#include <QFile>
#include <QLocale>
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

// The program's number format switched for one test, the one before given back.
class ScopedLocale
{
public:
    explicit ScopedLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~ScopedLocale() { QLocale::setDefault(m_before); }

private:
    QLocale m_before;
};
