#include "shell/ShellLogicHost.h"

#include "loggers/LogicManager.h"
#include "shell/MainWindow.h"
#include "shell/base/PromptService.h"

#include <QCoreApplication>

CShellLogicHost::CShellLogicHost(MainWindow& window, CPromptService& prompts)
    : m_Window(window)
    , m_Prompts(prompts)
{ }

int CShellLogicHost::CurrentRunMode()
{
    return m_Window.CurrentRunMode();
}

void CShellLogicHost::StopSetupTimers(bool stop)
{
    m_Window.WindowsManager().StopSetupTimers(stop);
}

void CShellLogicHost::CalculateOnLineFunctions() { }

void CShellLogicHost::ExitUploadClient() { }

CFirmwareImage CShellLogicHost::FirmwareImage()
{
    return CFirmwareImage();
}

bool CShellLogicHost::ConfirmFirmwareUpdate(const CFirmwareImage& image, const CLoggerVersions& logger)
{
    const QString text = QCoreApplication::translate("MainWindow",
        "The logger has firmware %1.%2. Write firmware %3.%4 into it?\n"
        "Keep the logger plugged in until the update has finished.")
                             .arg(logger.firmwareMajor)
                             .arg(logger.firmwareMinor, 2, 10, QLatin1Char('0'))
                             .arg(image.firmwareMajor)
                             .arg(image.firmwareMinor, 2, 10, QLatin1Char('0'));
    return m_Prompts.Question(&m_Window, QCoreApplication::translate("MainWindow", "Firmware update"), text,
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}
