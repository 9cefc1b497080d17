#pragma once

// The program's services as the logger families call them: the hub, the set-up
// model, the settings and the Bluetooth layer, the reports of a lost device
// and of a port that would not open, the waits of the families' threads, the
// set-up controller's status poll and the firmware update's time-out. Lives on
// the GUI thread; the families call it from any thread.

#include "loggers/LoggerPorts.h"
#include "loggers/PortOpenFailure.h"
#include "loggers/bluetooth/ShutdownWaits.h"

#include <QObject>

class CDeviceDetectionManager;
class ILogicManagerHost;

class CLoggerServices : public QObject, public ILoggerServices
{
public:
    // What the services ask of the logic manager, which implements it.
    class Owner
    {
    public:
        // The hot-plug manager once it is built (null before).
        virtual CDeviceDetectionManager* HotPlug() = 0;
        // The image of the update the user confirmed (empty without one).
        virtual QString ConfirmedFirmwareImage() = 0;
        // A download ended short (GUI thread).
        virtual void DownloadIncomplete(const SampleShortfall& shortfall) = 0;

    protected:
        ~Owner() = default;
    };

    // Each part outlives this.
    struct Parts {
        CPradovalSignals& hub;
        CSetupInfo& setup;
        CSettings& settings;
        IRfcommAccess& rfcomm;
        ILogicManagerHost& host;
        Owner& owner;
    };

    explicit CLoggerServices(Parts parts);

    CPradovalSignals& Hub() override { return m_parts.hub; }
    CSetupInfo& SetupInfo() override { return m_parts.setup; }
    CSettings& Settings() override { return m_parts.settings; }
    IRfcommAccess& Rfcomm() override { return m_parts.rfcomm; }
    void ReportDeviceRemoved(const QextPortInfo& info) override;
    void ReportRunEndedShort(const QString& port, const SampleShortfall& shortfall) override;
    void ReportRunIncomplete(const SampleShortfall& shortfall) override;
    void ReportDownloadIncomplete(const SampleShortfall& shortfall) override;
    void ReportPortOpenFailure(const PortOpenFailure& failure) override { m_portFailures.Report(failure); }
    // On the GUI thread in a nested event loop, on a worker thread asleep; in
    // both cases ending early once the waits have ended.
    void WaitHere(int ms) override;
    void StopSetupTimers(bool stop) override;
    void StartFirmwareTimeout() override;
    void StopFirmwareTimeout() override;
    QString FirmwareFileName() override { return m_parts.owner.ConfirmedFirmwareImage(); }
    QString PortFriendlyName() override;

    // Why the last detection could not open a logger's port (Last() of kind
    // None when every port it tried opened).
    const CPortOpenFailureRecord& PortOpenFailures() const { return m_portFailures; }
    // The worker threads' waits: at exit (Shutdown()) every one ends now, and
    // none starts from then on.
    CShutdownWaits& Waits() { return m_waits; }

private:
    const Parts m_parts;
    CPortOpenFailureRecord m_portFailures;
    // The worker threads' waits, which all end at exit.
    CShutdownWaits m_waits;
};
