/*
 * Shows how far a logger download or a firmware update has come, in one progress dialog that both
 * share. A download is polled: DownloadStarted shows a busy bar and starts a timer, UpdateDownload
 * counts the stored samples at each timeout, and DownloadEnded stops the timer and hides the
 * dialog. A firmware update is pushed: the caller hands in the percentages. Dialog() makes the
 * dialog and the timer together, so the timer may be used once Dialog() has run.
 */
#include "shell/LoggerProgress.h"

#include "core/DataManager.h"
#include "core/SetupInfo.h"
#include "loggers/LogicManager.h"
#include "shell/LoggerLayer.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

CLoggerProgress::CLoggerProgress(QWidget& parent, const CLoggerLayer& loggers, const CSetupInfo& setup)
    : m_Parent(parent)
    , m_Loggers(loggers)
    , m_SetupInfo(setup)
{
}

QProgressDialog& CLoggerProgress::Dialog()
{
    if (m_pProgressDialog)
        return *m_pProgressDialog;
    m_pProgressDialog = new QProgressDialog(
        QCoreApplication::translate("CWindowsManager", "Downloading...", "Download"), QString(), 0, 0, &m_Parent);
    // Titled with the program's title, as the main window translates it, not
    // with the executable's name.
    m_pProgressDialog->setWindowTitle(QCoreApplication::translate("MainWindow", "Velmo"));
    m_pProgressDialog->setFixedHeight(100);
    m_pProgressDialog->setFixedWidth(600);
    m_pProgressDialog->setModal(false);
    m_pProgressDialog->setWindowModality(Qt::WindowModal);
    m_pProgressDialog->setWindowFlags(
        Qt::Window | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint);
    // Shown and hidden here only, never by reaching its end.
    m_pProgressDialog->setAutoClose(false);
    m_pProgressDialog->setAutoReset(false);
    m_pProgressDialog->hide();
    // The dialog would show itself a few seconds after construction otherwise.
    m_pProgressDialog->cancel();
    m_pDownloadTimer = new QTimer(this);
    m_pDownloadTimer->setInterval(DownloadIntervalMs);
    connect(m_pDownloadTimer, &QTimer::timeout, this, &CLoggerProgress::UpdateDownload);
    return *m_pProgressDialog;
}

void CLoggerProgress::DownloadStarted()
{
    m_bDownloading = true;
    QProgressDialog& dialog = Dialog();
    dialog.setLabelText(QCoreApplication::translate("CWindowsManager", "Downloading...", "Download"));
    // Zero to zero gives the busy bar, and clears the 0 to 100 range that a firmware update may
    // have left.
    dialog.setRange(0, 0);
    dialog.show();
    UpdateDownload();
    m_pDownloadTimer->start();
}

void CLoggerProgress::UpdateDownload()
{
    CLogicManager* logic = m_Loggers.Logic();
    const int expected = m_SetupInfo.DownloadSampleCount();
    // Without an expected count the busy bar stays, as there is no end to measure against.
    if (!logic || !m_pProgressDialog || expected <= 0)
        return;
    // The download stores into the newest run, series by series in step.
    CDataManager& store = logic->DataManager();
    const CDataFolder* run = store.GetLastDataFolder();
    const CDataBranch* series
        = run && run->GetNumberBranches() > 0 ? store.GetDataBranch(run->BranchKeys().GetAt(0)) : nullptr;
    if (!series)
        return;
    if (m_pProgressDialog->maximum() != expected)
        m_pProgressDialog->setRange(0, expected);
    // With 500 expected, 120 stored samples show as 120 and 520 as 500. On a visible modal dialog
    // setValue handles pending events, so keep it the last step here.
    m_pProgressDialog->setValue(qBound(0, series->GetSampleCount(), expected));
}

void CLoggerProgress::DownloadEnded()
{
    m_bDownloading = false;
    // Both pointers are still null if no progress was ever shown.
    if (m_pDownloadTimer)
        m_pDownloadTimer->stop();
    if (m_pProgressDialog)
        m_pProgressDialog->hide();
}

bool CLoggerProgress::FirmwareProgress(int percent, const QString& status)
{
    QProgressDialog& dialog = Dialog();
    dialog.setLabelText(status);
    dialog.setRange(0, 100);
    // Clamped for the bar alone: -5 shows as 0 and 130 as 100, and the test below reads the raw
    // percentage.
    dialog.setValue(qBound(0, percent, 100));
    if (percent < 100) {
        dialog.show();
        return true;
    }
    QThread::msleep(100);
    dialog.hide();
    return false;
}

void CLoggerProgress::FirmwareWritten()
{
    if (m_pProgressDialog)
        m_pProgressDialog->hide();
}
