#pragma once

#include "loggers/LogicManagerHost.h"

class CPromptService;
class MainWindow;

// The application's side of the logic manager. The run mode is the main
// window's; the status poll is the window manager's set-up controller's; the
// firmware update is confirmed through the prompts. The online functions, the
// upload client and the choice of a firmware image belong to parts still to
// come: until then those calls find nothing to do (no image is chosen, so no
// update starts).
class CShellLogicHost final : public ILogicManagerHost
{
public:
    CShellLogicHost(MainWindow& window, CPromptService& prompts);

    int CurrentRunMode() override;
    void StopSetupTimers(bool stop) override;
    void CalculateOnLineFunctions() override;
    void ExitUploadClient() override;
    CFirmwareImage FirmwareImage() override;
    bool ConfirmFirmwareUpdate(const CFirmwareImage& image, const CLoggerVersions& logger) override;

private:
    MainWindow& m_Window;
    CPromptService& m_Prompts;
};
