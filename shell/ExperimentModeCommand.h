#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class CLoggerLayer;
class CLoggerPresence;
class CRunController;
class CSetupInfo;
class QDialog;

// What the experiment-mode command works with; each part outlives it.
struct CExperimentModeParts {
    CSetupInfo& setup; // keeps the timing measurement the dialog edits
    CLoggerLayer& loggers; // the sensor catalogue
    CRunController& runs; // keeps the run mode
    const CLoggerPresence& logger; // the connected logger's family
    // A new experiment-mode dialog (an IExperimentModeView), or null.
    std::function<QDialog*()> createDialog;
};

// The experiment-mode button: its dialog, open while the user chooses between
// normal sampling and event-based timing, the timing gates among the logger's
// channels it offers, and the fall-back to normal sampling when a status shows
// no gate left.
class CExperimentModeCommand : public QObject
{
    Q_OBJECT

public:
    explicit CExperimentModeCommand(const CExperimentModeParts& parts);

    // The dialog while it is open.
    QDialog* Dialog() const { return m_pDialog.data(); }
    // Timing gates among the logger's channels: for the button (forStatus
    // false) and for a status reply, which counts only gates of active sensors
    // (true).
    int CountTimingGates(bool forStatus) const;

public slots:
    void OnExperimentModeButton();
    void AcceptExperimentMode(bool acceptted);
    void OnLoggerStatusArrived(int source);

private:
    CSetupInfo& m_SetupInfo;
    CLoggerLayer& m_Loggers;
    CRunController& m_Runs;
    const CLoggerPresence& m_Logger;
    const std::function<QDialog*()> m_CreateDialog;
    QPointer<QDialog> m_pDialog;
};
