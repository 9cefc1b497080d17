/*
 * Fills the dialog's labels once from a copy of the logger status taken in the constructor, so a
 * status arriving later does not change an open box.
 */
#include "shell/aboutDialog.h"

#include "core/SetupInfo.h"
#include "shell/VelmoVersion.h"

#include "ui_aboutDialog.h"

aboutDialog::aboutDialog(const CSetupInfo& setup, QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui::aboutDialog)
{
    m_ui->setupUi(this);
    m_ui->appVersionLabel->setText(VelmoVersionText());
    // Firmware major, minor, hardware major, minor, boot-loader major, minor.
    const CCurrentLoggerStatus status = setup.GetLoggerStatus();
    m_ui->FWVersionLabel->setText(tr("Firmware Version: ") + VersionNumber(status.m_Versions[0], status.m_Versions[1]));
    m_ui->bootloaderVersionLabel->setText(
        tr("Boot-Loader Version: ") + VersionNumber(status.m_Versions[4], status.m_Versions[5]));
}

aboutDialog::~aboutDialog()
{
    delete m_ui;
}

QString aboutDialog::VersionNumber(int major, int minor)
{
    // The cast wraps values above 32767: 65535 prints as -1. Major 1 with minor 5 gives "1.05".
    return QString::asprintf("%d.%02d", int(qint16(major)), int(qint16(minor)));
}

void aboutDialog::on_okBtn_clicked()
{
    accept();
}
