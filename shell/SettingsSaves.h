#pragma once

// What the user hears of the settings files (the settings and the language
// choice) that cannot be written (a full or read-only configuration folder)
// or that do not answer (a network home that hangs): a failed settings write
// once as the writes start failing, and at the exit, before the program
// closes, whatever is not in the files, with the choice to close anyway; at
// the start, a file that could not be read. The settings stay in memory
// meanwhile, and every save writes them again.

#include <QCoreApplication>
#include <QString>

class CPromptService;
class CSettings;
class MultiLanguage;
class QWidget;

class CSettingsSaves
{
    Q_DECLARE_TR_FUNCTIONS(CSettingsSaves)

public:
    // Says that the settings could not be saved, naming the file and why,
    // unless a later write has saved them since. For CSettings::writeFailed.
    static void Tell(const CSettings& settings, CPromptService& prompts, QWidget* window);

    // Once the window shows: the files that did not answer at the start, and
    // that the program starts without them. Nothing when both were read.
    static void TellUnread(
        const CSettings& settings, const MultiLanguage& language, CPromptService& prompts, QWidget* window);

    // At the exit: settings whose last write failed are written once more (the
    // user may have made room); the last save and the last language choice are
    // waited for (each up to its end wait); whatever is not in its file then,
    // its write failed or still under way, the user hears, and chooses
    // whether to close all the same. True when the exit may go on.
    static bool ExitMayGoOn(CSettings& settings, MultiLanguage& language, CPromptService& prompts, QWidget* window);
};
