/*
 * Turns failed or unfinished reads and writes of the settings and language files into messages for
 * the user. Two calls only warn: one about a failed settings write, one about files left unread at
 * the start. The exit check tries a failed write again, waits for both files and, if something is
 * still unsaved, asks whether to close; its result tells whether the exit goes on.
 */
#include "shell/SettingsSaves.h"

#include "core/LeftToRightText.h"
#include "core/Settings.h"
#include "windowbase/MultiLanguage.h"
#include "windowbase/PromptService.h"

#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>

namespace {

QString FailureText(const CSettings& settings, const CSaveFailure& failure)
{
    return CSettingsSaves::tr("The settings could not be saved.") + QStringLiteral("\n\n")
        + failure.Text(PathText(settings.FilePath()));
}

QString UnreadText(const QString& path)
{
    // Both values go into one arg call, so a %2 inside the path is not taken for the reason's
    // place.
    return CSettingsSaves::tr("%1 could not be read: %2.").arg(PathText(path), CSettingsWriter::NotAnswering().reason);
}

} // namespace

void CSettingsSaves::Tell(const CSettings& settings, CPromptService& prompts, QWidget* window)
{
    const CSaveFailure failure = settings.WriteFailure();
    if (!failure.Failed())
        return;
    prompts.Warning(window, tr("Velmo"),
        FailureText(settings, failure) + QStringLiteral("\n\n")
            + tr("Velmo keeps them while it runs and tries again with the next change."));
}

void CSettingsSaves::TellUnread(
    const CSettings& settings, const MultiLanguage& language, CPromptService& prompts, QWidget* window)
{
    QStringList told;
    if (language.Unread())
        told << UnreadText(language.LanguageFilePath()) + QLatin1Char(' ') + tr("Velmo starts in English.");
    if (settings.Unread())
        told << UnreadText(settings.FilePath()) + QLatin1Char(' ') + tr("Velmo starts with the default settings.");
    if (!told.isEmpty())
        prompts.Warning(window, tr("Velmo"), told.join(QStringLiteral("\n\n")));
}

bool CSettingsSaves::ExitMayGoOn(CSettings& settings, MultiLanguage& language, CPromptService& prompts, QWidget* window)
{
    // Tried once more before the wait below, which then covers the new attempt.
    if (settings.WriteFailure().Failed())
        settings.SaveSettings();
    // The two are written at once; each is waited for up to its own end wait
    // from the start of the exit.
    QElapsedTimer waited;
    waited.start();
    const CSaveFailure settingsUnsaved = settings.Unsaved(settings.Waits().exitMs);
    // Time spent waiting for the settings counts against the language wait: with endMs at 3000 and
    // 1200 ms gone, 1800 ms are left, and never less than 0.
    const QString languageUnsaved
        = language.Unsaved(int(std::max<qint64>(0, language.Waits().endMs - waited.elapsed())));
    if (!settingsUnsaved.Failed() && languageUnsaved.isEmpty())
        return true;
    QStringList told;
    if (settingsUnsaved.Failed())
        told << FailureText(settings, settingsUnsaved);
    if (!languageUnsaved.isEmpty())
        told << languageUnsaved;
    told << tr("Close Velmo anyway?");
    // Any answer but Close returns false and lets nothing go.
    const bool close = prompts.Question(window, tr("Velmo"), told.join(QStringLiteral("\n\n")),
                           QMessageBox::Close | QMessageBox::Cancel, QMessageBox::Cancel)
        == QMessageBox::Close;
    // Waited for once: the end does not wait again for what the user let go.
    if (close) {
        settings.LetUnsavedGo();
        language.LetUnsavedGo();
    }
    return close;
}
