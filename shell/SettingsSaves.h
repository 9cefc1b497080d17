#pragma once

// What the user hears of a settings file that cannot be written (a full or
// read-only configuration folder): once as its writes start failing, and at
// the exit, before the program closes, with the choice to close anyway. The
// settings stay in memory meanwhile, and every save writes them again.

#include <QCoreApplication>
#include <QString>

class CPromptService;
class CSettings;
class QWidget;

class CSettingsSaves
{
    Q_DECLARE_TR_FUNCTIONS(CSettingsSaves)

public:
    // Says that the settings could not be saved, naming the file and why,
    // unless a later write has saved them since. For CSettings::writeFailed.
    static void Tell(const CSettings& settings, CPromptService& prompts, QWidget* window);

    // At the exit: settings whose last write failed are written once more (the
    // user may have made room); when that fails too, the user chooses whether
    // to close all the same. True when the exit may go on.
    static bool ExitMayGoOn(CSettings& settings, CPromptService& prompts, QWidget* window);
};
