#include "shell/HelpCommands.h"

#include "core/LeftToRightText.h"
#include "shell/Desktop.h"
#include "shell/aboutDialog.h"
#include "windowbase/MultiLanguage.h"
#include "windowbase/PromptService.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

CHelpCommands::CHelpCommands(const CHelpCommandsParts& parts)
    : m_Desktop(parts.desktop)
    , m_Language(parts.language)
    , m_Prompts(parts.prompts)
    , m_SetupInfo(parts.setup)
    , m_DialogParent(parts.dialogParent)
{ }

QString CHelpCommands::HelpPagePath(const QString& languageCode) const
{
    return m_Desktop.HelpFolder() + QLatin1Char('/') + languageCode + QStringLiteral("/index.html");
}

// The texts keep the window manager's translation context, where the
// catalogues have them.
void CHelpCommands::ShowHelp()
{
    QString path = HelpPagePath(m_Language.SelectedLanguageCode());
    // The English pages stand in for a language that has none.
    if (!QFileInfo::exists(path))
        path = HelpPagePath(QStringLiteral("en"));
    // Asking the desktop for a page that is not there shows nothing at all; the
    // user is told what is missing instead.
    if (!QFileInfo::exists(path)) {
        m_Prompts.Warning(&m_DialogParent, QCoreApplication::translate("CWindowsManager", "Help"),
            QCoreApplication::translate("CWindowsManager",
                "The help pages cannot be found. Velmo looks for them in the folder \"%1\"; install Velmo again "
                "to bring them back.")
                .arg(PathText(m_Desktop.HelpFolder())));
        return;
    }
    if (!m_Desktop.OpenUrl(QUrl::fromLocalFile(path)))
        m_Prompts.Warning(&m_DialogParent, QCoreApplication::translate("CWindowsManager", "Help"),
            QCoreApplication::translate(
                "CWindowsManager", "No program could be started to show the help page. Open \"%1\" in a web browser.")
                .arg(PathText(path)));
}

void CHelpCommands::onAbout()
{
    aboutDialog box(m_SetupInfo, &m_DialogParent);
    m_Prompts.Exec(box);
}
