#pragma once

#include "core/SettingsWriter.h"

#include <QObject>
#include <QString>

class CPromptService;
class QActionGroup;

// How long the language file is waited for on the window's thread.
struct LanguageFileWaits {
    // A choice made in the menu: a failure told within it is told in place of
    // the restart notice, and so is a write that has not ended by then; a
    // folder that stalls longer does not hold the window.
    int choiceMs = 1000;
    // The end: the longest the last choice is waited for, before the user
    // hears that it is not in the file, or the program ends without it.
    int endMs = 3000;
    // The start: the longest the file's reading holds it. A folder that does
    // not answer within it (a network home that hangs) leaves English.
    int readMs = 3000;
};

// The user-interface language: its choices offered as checkable menu actions,
// remembered in "PradovalLangSettings.ini" in the per-application configuration
// folder. A new choice takes effect at the next start, when the start-up routine
// installs that language's translations; nothing is retranslated while running.
// Lives on the GUI thread.
//
// The file is written as the settings are, by a writer on a thread of its own
// (CSettingsWriter), and read on one as well: a configuration folder that
// stalls (a network home that hangs) neither holds the start nor freezes the
// menu. A choice whose write fails is told once, and the language and the
// menu's mark go back to the one the next start takes; one whose write has not
// ended when the menu stops waiting is told as not saved yet. The file is read
// once, at the start: what it holds is known from then on, and a file that
// did not answer is left as it is unless a language is chosen.
class MultiLanguage : public QObject
{
    Q_OBJECT

public:
    static constexpr int LanguageCount = 15;
    static constexpr int EnglishIndex = 0;
    static constexpr int HebrewIndex = 12;

    // Fills the tables and fixes the file's path; reads nothing yet. The restart
    // notice goes through the prompts.
    explicit MultiLanguage(CPromptService& prompts, QObject* parent = nullptr, LanguageFileWaits waits = {});

    // One checkable action per language in table order, the current one
    // checked; a file that does not hold the current one is written.
    void init();
    // The stored choice; a missing file or an index outside the table gives
    // English, and so does a file whose reading has not ended within the wait.
    void LoadSelectedLanguage();
    // The file did not answer within the wait at the start: English is in use.
    bool Unread() const;
    // Asks for the choice to be written unless the file holds it already, and
    // returns at once; false when nothing needed writing.
    bool SaveSelectedLanguage();
    // What the user is to hear of the last choice when it is not in the file
    // after waiting up to ms for it (the folder does not answer); empty when it
    // is. A failed write has been told, and its choice given up, already.
    QString Unsaved(int ms);
    // The end waits no longer for the last choice: the user chose to end without it.
    void LetUnsavedGo();
    const LanguageFileWaits& Waits() const;

    // True while the chosen language is written right to left (Hebrew).
    static bool isRTL();

    int SelectedLanguage() const;
    QString SelectedLanguageCode() const;
    // Code ("en", "zh_CN", ...) and display name of a table index; empty outside it.
    QString LanguageCode(int index) const;
    QString LanguageName(int index) const;
    QActionGroup* LanguageGroup() const;
    QString LanguageFilePath() const;

public slots:
    // Stores and saves the choice; tells the user that it takes effect after a
    // restart when it differs from the current one, or, when it could not be
    // saved, why, and keeps the current one. Indexes outside the table are
    // ignored.
    void SelectLanguage(int index);

private:
    static bool validIndex(int index);
    // The language the next start takes: the one last written, else the one
    // loaded.
    int StoredLanguage() const;
    // The language the file holds as written: the one last written, else the
    // one read at the start; -1 when it held none, or could not be read.
    int FileLanguage() const;
    // The choice's write has not ended within the wait: "not saved yet",
    // naming the file and why.
    QString NotSavedText() const;
    // Once the newest choice's write has failed: the language goes back to
    // the stored one, and the user hears why. Nothing when that was done.
    void GiveUpFailedChoice();

    static bool rtl;

    CPromptService& m_Prompts;
    QString m_LanguageNames[LanguageCount];
    QString m_LanguageCodes[LanguageCount];
    QActionGroup* m_LanguageGroup;
    int m_SelectedLanguage = EnglishIndex;
    int m_LoadedLanguage = EnglishIndex;
    int m_ReadLanguage = -1; // as the file held it at the start (see FileLanguage)
    bool m_Unread = false;
    QString m_LanguageFilePath;
    const LanguageFileWaits m_Waits;
    CSettingsWriter m_Writer;
};
