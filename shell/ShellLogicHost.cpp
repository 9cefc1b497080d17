/*
 * Answers the logic manager's requests by passing them on to the run controller, the set-up
 * controller, the upload client and the prompts. It keeps no state beyond the references it is
 * built with, and looks up the set-up controller and the upload client anew at each call, since
 * either may be null. For a firmware update, FirmwareImage reads the versions from the chosen
 * file's name and ConfirmFirmwareUpdate shows them beside the logger's.
 */
#include "shell/ShellLogicHost.h"

#include "loggers/LogicManager.h"
#include "setup/SetupWindow.h"
#include "sharing/XMLRPC.h"
#include "shell/LoggerLayer.h"
#include "shell/RunController.h"
#include "windowbase/PromptService.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

CShellLogicHost::CShellLogicHost(const CShellLogicHostParts& parts)
    : m_Runs(parts.runs)
    , m_Loggers(parts.loggers)
    , m_Prompts(parts.prompts)
    , m_Window(parts.window)
{ }

int CShellLogicHost::CurrentRunMode()
{
    return m_Runs.CurrentRunMode();
}

void CShellLogicHost::StopSetupTimers(bool stop)
{
    if (CSetupWindow* setup = m_Loggers.SetupController())
        setup->stopTimers(stop);
}

void CShellLogicHost::ExitUploadClient()
{
    if (XMLRPC* upload = m_Loggers.Upload())
        upload->Exit();
}

CFirmwareImage CShellLogicHost::FirmwareImage()
{
    const QStringList documents = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    // value(0) gives an empty string when no documents folder is reported, where first() must not
    // be called on an empty list.
    const QString path = m_Prompts.OpenFileName(&m_Window, QCoreApplication::translate("MainWindow", "Firmware update"),
        documents.value(0), QCoreApplication::translate("MainWindow", "Firmware images (*.bin *.img);;All files (*)"));
    if (path.isEmpty())
        return CFirmwareImage();
    return ImageNamed(path);
}

CFirmwareImage CShellLogicHost::ImageNamed(const QString& path)
{
    CFirmwareImage image;
    image.path = path;
    // Only the last suffix goes: "Sondrel_HW2.01_FW1.10.bin" keeps "Sondrel_HW2.01_FW1.10", where
    // baseName() would stop at "Sondrel_HW2".
    const QString name = QFileInfo(path).completeBaseName();
    // "HW" or "FW", a major and a two-digit minor, standing apart from letters
    // and digits around them.
    auto version = [&name](const QString& prefix, int* major, int* minor) {
        // An underscore counts as a separator, and the minor needs exactly two digits: "_HW2.01"
        // gives 2 and 1, while "HW2.1" and "HW2.011" do not match and leave both numbers unset.
        const QRegularExpression pattern(
            QStringLiteral("(?:^|[^A-Za-z0-9])%1(\\d{1,3})\\.(\\d{2})(?![0-9])").arg(prefix),
            QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch match = pattern.match(name);
        if (!match.hasMatch())
            return;
        *major = match.captured(1).toInt();
        *minor = match.captured(2).toInt();
    };
    version(QStringLiteral("HW"), &image.hardwareMajor, &image.hardwareMinor);
    version(QStringLiteral("FW"), &image.firmwareMajor, &image.firmwareMinor);
    // Half a name says nothing certain: no model either.
    if (image.hardwareMajor < 0 || image.firmwareMajor < 0) {
        // The path outlives the reset, so a file whose name lacks a version still differs from a
        // cancelled choice, whose path is empty.
        const QString kept = image.path;
        image = CFirmwareImage();
        image.path = kept;
    }
    return image;
}

bool CShellLogicHost::ConfirmFirmwareUpdate(const CFirmwareImage& image, const CLoggerVersions& logger)
{
    // Minors are padded to two digits: major 1 and minor 5 read as 1.05.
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

bool CShellLogicHost::OfferDownloadAgain(const QString& text)
{
    return m_Prompts.Question(&m_Window, QCoreApplication::translate("MainWindow", "Download incomplete"), text,
               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        == QMessageBox::Yes;
}
