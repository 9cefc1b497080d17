#pragma once

#include "loggers/serialport/QextSerialEnumerator.h"
#include "shell/LoggerProgress.h"

#include <QList>
#include <QObject>
#include <QString>

class CLoggerLayer;
class CPradovalSignals;
class CRunController;
class CSetupInfo;
class QWidget;
struct PortOpenFailure;

// What the shell last learnt of the logger from the logger layer.
struct CLoggerSeen {
    bool detected = false;
    bool bluetooth = false; // connected over RFCOMM rather than USB
    double type = 0.0; // 12 sensor-link, 70 wireless, 0 none
};

// What the logger presence works with; each part outlives it.
struct CLoggerPresenceParts {
    CLoggerLayer& loggers; // the logic manager and the set-up controller
    CPradovalSignals& hub;
    CRunController& runs; // told when the logger is found or lost
    CSetupInfo& setup; // says how many samples a download brings
    QWidget& dialogParent; // the area, under which the progress shows
};

// The shell's view of the logger: found or not, its family and link, and
// whether a detection, a download or a firmware update is under way (with
// their progress). It receives the logger layer's notices and carries out the
// Logger menu's commands, which must never start a detection under a run, a
// download or another detection.
class CLoggerPresence : public QObject
{
    Q_OBJECT

public:
    explicit CLoggerPresence(const CLoggerPresenceParts& parts);

    CLoggerSeen Seen() const { return {m_bLoggerDetected, m_bBluetoothConnection, m_loggerType}; }
    // Tests state a logger without one on a port.
    void SetSeen(const CLoggerSeen& seen);
    bool Detected() const { return m_bLoggerDetected; }
    bool Detecting() const { return m_bDetecting; }
    CLoggerProgress& Progress() { return m_Progress; }
    // A run, a download, a detection or a firmware update is under way: the
    // logger must not be looked for anew meanwhile.
    bool Busy() const;

    // The USB loggers the logic manager recognises, for the connection centre.
    QList<QextPortInfo> AvailableLoggers() const;
    // What the user is told when a detection ends without a logger: why its
    // port could not be opened and the fix, or that no logger was found.
    static QString NoLoggerText(const PortOpenFailure& failure);

signals:
    // A logger was found: the notice of the search goes.
    void loggerFound();
    // What the last search without a logger told (text) holds no more: a new
    // search began, or a logger was found. Its message goes, read or not.
    void noLoggerTextOver(const QString& text);

public slots:
    // --- The logger layer's notices
    void loggerDetectionStarted();
    void loggerDetected(bool detected);
    void loggerDisconnected();
    void LoggerEnteredBootLoaderMode();
    void LoggerBootLoaderProgUpdate(int iPrecent, QString StatString);
    void LoggerBootLoaderFinshed(int iBtRv);
    void LoggerDownloadStarted();
    void LoggerDownloadFinshed(bool offlineRun);

    // --- The Logger menu
    void onDownload();
    void onLoggerConnect();
    // The connection centre asks for a logger (hub ConnectLogger).
    void onConnectLogger(QString loggerName);

private:
    // Stops (true) or restarts the set-up controller's status poll.
    void StopSetupTimers(bool stop);
    // The last search's word that no logger was found holds no more.
    void NoLoggerTextOver();

    CLoggerLayer& m_Loggers;
    CPradovalSignals& m_Signals;
    CRunController& m_Runs;
    CLoggerProgress m_Progress;
    bool m_bLoggerDetected = false;
    bool m_bBluetoothConnection = false; // connected over RFCOMM rather than USB
    double m_loggerType = 0.0; // 12 sensor-link, 70 wireless, 0 none
    bool m_bDetecting = false;
    QString m_NoLoggerText; // told at the end of the last search, until it holds no more
};
