#include "shell/SettingsSaves.h"

#include "core/LeftToRightText.h"
#include "core/Settings.h"
#include "windowbase/PromptService.h"

namespace {

QString FailureText(const CSettings& settings, const CSaveFailure& failure)
{
    return CSettingsSaves::tr("The settings could not be saved.") + QStringLiteral("\n\n")
        + failure.Text(PathText(settings.FilePath()));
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

bool CSettingsSaves::ExitMayGoOn(CSettings& settings, CPromptService& prompts, QWidget* window)
{
    if (!settings.WriteFailure().Failed())
        return true;
    settings.SaveSettings();
    // A folder that stalls rather than fails is left to the exit's own wait.
    if (settings.WaitForSaved(CSettings::ExitWriteWaitMs))
        return true;
    const CSaveFailure failure = settings.WriteFailure();
    if (!failure.Failed())
        return true;
    return prompts.Question(window, tr("Velmo"),
               FailureText(settings, failure) + QStringLiteral("\n\n") + tr("Close Velmo anyway?"),
               QMessageBox::Close | QMessageBox::Cancel, QMessageBox::Cancel)
        == QMessageBox::Close;
}
