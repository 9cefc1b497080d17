#pragma once

#include <QTemporaryDir>
#include <QtGlobal>

// Gives the process a configuration folder of its own, so that the settings
// files of one test program never meet another's or the user's. Call before
// anything reads or writes settings.
inline void UsePrivateConfigFolder()
{
    static QTemporaryDir folder;
    qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
}
