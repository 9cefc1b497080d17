#pragma once

#include "files/CheckedSave.h"

#include <QObject>
#include <QString>

class CPromptService;
class QActionGroup;

// The user-interface language: its choices offered as checkable menu actions,
// remembered in "PradovalLangSettings.ini" in the per-application configuration
// folder. A new choice takes effect at the next start, when the start-up routine
// installs that language's translations; nothing is retranslated while running.
// Lives on the GUI thread.
class MultiLanguage : public QObject
{
    Q_OBJECT

public:
    static constexpr int LanguageCount = 15;
    static constexpr int EnglishIndex = 0;
    static constexpr int HebrewIndex = 12;

    // Fills the tables and fixes the file's path; reads nothing yet. The restart
    // notice goes through the prompts.
    explicit MultiLanguage(CPromptService& prompts, QObject* parent = nullptr);

    // One checkable action per language in table order, the current one checked.
    void init();
    // The stored choice; a missing file or an index outside the table gives English.
    void LoadSelectedLanguage();
    // Writes the choice unless the file holds it already; the failure, with
    // the file as it was, when it could not be written.
    CSaveFailure SaveSelectedLanguage();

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

    static bool rtl;

    CPromptService& m_Prompts;
    QString m_LanguageNames[LanguageCount];
    QString m_LanguageCodes[LanguageCount];
    QActionGroup* m_LanguageGroup;
    int m_SelectedLanguage = EnglishIndex;
    QString m_LanguageFilePath;
};
