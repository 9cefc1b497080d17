#pragma once

#include "loggers/LogicManagerHost.h"

#include <QString>

class CPromptService;
class MainWindow;

// The application's side of the logic manager. The run mode is the main
// window's; the status poll is the window manager's set-up controller's; the
// upload client is the main window's, which stops it here at the logic
// manager's exit; the firmware image is chosen and the update confirmed through
// the prompts. The online functions belong to a part still to come: until then
// that call finds nothing to do.
class CShellLogicHost final : public ILogicManagerHost
{
public:
    CShellLogicHost(MainWindow& window, CPromptService& prompts);

    int CurrentRunMode() override;
    void StopSetupTimers(bool stop) override;
    void CalculateOnLineFunctions() override;
    void ExitUploadClient() override;
    // Asks the user for an image file; an empty path when none was chosen.
    CFirmwareImage FirmwareImage() override;
    bool ConfirmFirmwareUpdate(const CFirmwareImage& image, const CLoggerVersions& logger) override;

    // The logger model and firmware version an image's file name states, as the
    // maker names its images ("Sondrel_HW2.01_FW1.10.bin": hardware 2.01,
    // firmware 1.10). A name that does not state both gets model -1.-1, which
    // no logger has, so the update is refused.
    static CFirmwareImage ImageNamed(const QString& path);

private:
    MainWindow& m_Window;
    CPromptService& m_Prompts;
};
