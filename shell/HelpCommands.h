#pragma once

#include <QObject>
#include <QString>

class CPromptService;
class CSetupInfo;
class IDesktop;
class MultiLanguage;
class QWidget;

// What the help commands work with; each part outlives them.
struct CHelpCommandsParts {
    IDesktop& desktop; // knows the help folder and opens its pages
    MultiLanguage& language; // names the help pages' language
    CPromptService& prompts;
    CSetupInfo& setup; // the about box names the logger's firmware
    QWidget& dialogParent; // the area
};

// The Help and About commands: the help page in the selected language (the
// English one where it has none), or a word on why none can be shown.
class CHelpCommands : public QObject
{
    Q_OBJECT

public:
    explicit CHelpCommands(const CHelpCommandsParts& parts);

    // <help folder>/<language code>/index.html
    QString HelpPagePath(const QString& languageCode) const;

public slots:
    void ShowHelp();
    void onAbout();

private:
    IDesktop& m_Desktop;
    MultiLanguage& m_Language;
    CPromptService& m_Prompts;
    CSetupInfo& m_SetupInfo;
    QWidget& m_DialogParent;
};
