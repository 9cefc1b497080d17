#include "shell/LoggerProgress.h"

#include "core/DataManager.h"
#include "core/SetupInfo.h"
#include "loggers/LogicManager.h"
#include "shell/LoggerLayer.h"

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
    if (m_pDialog)
        return *m_pDialog;
    m_pDialog = new QProgressDialog(
        QCoreApplication::translate("CWindowsManager", "Downloading...", "Download"), QString(), 0, 0, &m_Parent);
    m_pDialog->setFixedHeight(100);
    m_pDialog->setFixedWidth(600);
    m_pDialog->setModal(false);
    m_pDialog->setWindowModality(Qt::WindowModal);
    m_pDialog->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint);
    // Shown and hidden here only, never by reaching its end.
    m_pDialog->setAutoClose(false);
    m_pDialog->setAutoReset(false);
    m_pDialog->hide();
    // The dialog would show itself a few seconds after construction otherwise.
    m_pDialog->cancel();
    m_pDownloadTimer = new QTimer(this);
    m_pDownloadTimer->setInterval(DownloadIntervalMs);
    connect(m_pDownloadTimer, &QTimer::timeout, this, &CLoggerProgress::UpdateDownload);
    return *m_pDialog;
}

void CLoggerProgress::DownloadStarted()
{
    m_bDownloading = true;
    QProgressDialog& dialog = Dialog();
    dialog.setLabelText(QCoreApplication::translate("CWindowsManager", "Downloading...", "Download"));
    dialog.setRange(0, 0);
    dialog.show();
    UpdateDownload();
    m_pDownloadTimer->start();
}

void CLoggerProgress::UpdateDownload()
{
    CLogicManager* logic = m_Loggers.Logic();
    const int expected = m_SetupInfo.m_DownloadSampleCount;
    if (!logic || !m_pDialog || expected <= 0)
        return;
    // The download stores into the newest run, series by series in step.
    CDataManager& store = logic->DataManager();
    const CDataFolder* run = store.GetLastDataFolder();
    const CDataBranch* series
        = run && run->GetNumberBranches() > 0 ? store.GetDataBranch(run->m_BranchKeys.GetAt(0)) : nullptr;
    if (!series)
        return;
    if (m_pDialog->maximum() != expected)
        m_pDialog->setRange(0, expected);
    m_pDialog->setValue(qBound(0, series->m_YArray.GetSize(), expected));
}

void CLoggerProgress::DownloadEnded()
{
    m_bDownloading = false;
    if (m_pDownloadTimer)
        m_pDownloadTimer->stop();
    if (m_pDialog)
        m_pDialog->hide();
}

bool CLoggerProgress::FirmwareProgress(int percent, const QString& status)
{
    QProgressDialog& dialog = Dialog();
    dialog.setLabelText(status);
    dialog.setRange(0, 100);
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
    if (m_pDialog)
        m_pDialog->hide();
}
