#pragma once

#include "loggers/LogicManagerHost.h"

#include <QString>

class CLoggerLayer;
class CPromptService;
class CRunController;
class QWidget;

// What the host works with; each part outlives it.
struct CShellLogicHostParts {
    CRunController& runs; // the current run mode
    CLoggerLayer& loggers; // the set-up controller's status poll, the upload client
    CPromptService& prompts;
    QWidget& window; // the parent of the firmware questions
};

// The application's side of the logic manager. The run mode is the run
// controller's; the status poll is the set-up controller's; the upload client
// is stopped here at the logic manager's exit; the firmware image is chosen
// and the update confirmed through the prompts.
class CShellLogicHost final : public ILogicManagerHost
{
public:
    explicit CShellLogicHost(const CShellLogicHostParts& parts);

    int CurrentRunMode() override;
    void StopSetupTimers(bool stop) override;
    void ExitUploadClient() override;
    // Asks the user for an image file; an empty path when none was chosen.
    CFirmwareImage FirmwareImage() override;
    bool ConfirmFirmwareUpdate(const CFirmwareImage& image, const CLoggerVersions& logger) override;
    bool OfferDownloadAgain(const QString& text) override;

    // The logger model and firmware version an image's file name states, as the
    // maker names its images ("Sondrel_HW2.01_FW1.10.bin": hardware 2.01,
    // firmware 1.10). A name that does not state both gets model -1.-1, which
    // no logger has, so the update is refused.
    static CFirmwareImage ImageNamed(const QString& path);

private:
    CRunController& m_Runs;
    CLoggerLayer& m_Loggers;
    CPromptService& m_Prompts;
    QWidget& m_Window;
};
