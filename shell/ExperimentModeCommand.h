#pragma once

#include <QDialog>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVector>

#include <functional>

class CLoggerLayer;
class CLoggerPresence;
class CRunController;
class CSensorInfo;
class CSesnorProperties;
class CSetupInfo;
class QDialog;
struct CLoggerChannel;

// The timing gates among the channels a logger reports (sensor catalogue
// slots), with the set-up's sensor of each channel (by position, where it has
// one). A sensor-link logger (type 12) has a gate wherever it reports slot 2;
// otherwise a gate is a photogate, or a gate adapter the set-up put in the
// photogate slot. For a status reply (forStatus) only the gates of active
// sensors count, and only of a known family (12 or 70).
int CountTimingGates(const QList<CLoggerChannel>& channels, const QVector<CSesnorProperties>& selected,
    const CSensorInfo& catalogue, double loggerType, bool forStatus);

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
    QDialog* Dialog() const { return m_pExperimentModeDialog.data(); }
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
    QPointer<QDialog> m_pExperimentModeDialog;
};
