#pragma once

#include <QObject>
#include <QString>

class CLoggerLayer;
class CSetupInfo;
class QProgressDialog;
class QTimer;
class QWidget;

// The progress of a download and of a firmware update: one window-modal
// progress dialog over the main window, made when first needed. During a
// download it shows how many of the expected samples the newest run holds,
// counted every DownloadIntervalMs.
class CLoggerProgress : public QObject
{
    Q_OBJECT

public:
    static constexpr int DownloadIntervalMs = 100;

    // The dialog's parent; the logger layer whose store the download fills;
    // the set-up model, which says how many samples the download brings.
    CLoggerProgress(QWidget& parent, const CLoggerLayer& loggers, const CSetupInfo& setup);

    bool Downloading() const { return m_bDownloading; }
    // A busy indicator until the samples arrive; then how many have.
    void DownloadStarted();
    // Also when the logger is lost, for a download it was sending never ends.
    void DownloadEnded();
    // The firmware update's state and percentage; false at 100 percent, when
    // the progress has gone (so that the message that follows comes after it).
    bool FirmwareProgress(int percent, const QString& status);
    // The image is written; the progress waits for the restarted logger.
    void FirmwareWritten();

    QProgressDialog& Dialog();

private:
    void UpdateDownload();

    QWidget& m_Parent;
    const CLoggerLayer& m_Loggers;
    const CSetupInfo& m_SetupInfo;
    QProgressDialog* m_pProgressDialog = nullptr;
    QTimer* m_pDownloadTimer = nullptr;
    bool m_bDownloading = false;
};
