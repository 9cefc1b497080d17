#pragma once

// The detection of a sensor-link logger: its port (the first sensor-link port
// the listing finds), the start that opens it, and the poll on its own thread
// that sends detect requests until the logger answers with its handshake, then
// claims and announces the logger, or gives the port up. The state word is
// shared with the receive side, which the handshake moves; detection start and
// poll never run at once.

#include "loggers/CandidatePorts.h"
#include "loggers/LinkWaits.h"
#include "loggers/SharedTimings.h"
#include "loggers/TickLoop.h"
#include "loggers/cordax/CordaxDetectionState.h"
#include "loggers/cordax/CordaxTimings.h"

#include <QList>
#include <QMutex>
#include <QString>

#include <atomic>

class ILoggerServices;

class CCordaxDetection
{
public:
    // Detection polls in the handshake wait, counted from 0, that send a detect
    // request; the port is given up once more polls than PollLimit went by.
    static constexpr int PollLimit = 10;

    // What the poll asks of the family's link, which implements it; called on
    // the detection thread (and at the start, on the caller's).
    class Host
    {
    public:
        // Closes the logger, with a goodbye to a connected one.
        virtual void CloseLoggerForDetection() = 0;
        // Opens the port at path and starts receiving; whether it opened.
        virtual bool OpenCandidate(const QString& path) = 0;
        virtual bool CandidatePortOpened() = 0;
        // Writes the detect request on the open port.
        virtual void SendDetectRequest() = 0;
        // Closes a port that gave no handshake.
        virtual void CloseSilentPort() = 0;
        // Marks the logger the handshake found connected, unless its link was
        // closed since; link is then the generation of that link.
        virtual bool ClaimFoundLogger(quint64& link) = 0;
        // The claimed logger of that link is announced.
        virtual void AnnounceFoundLogger(quint64 link) = 0;

    protected:
        ~Host() = default;
    };

    // state, timings, services, link and host outlive this.
    CCordaxDetection(CCordaxDetectionState& state, const CSharedTimings<CordaxTimings>& timings,
        ILoggerServices& services, CLinkWaits& link, Host& host);
    CCordaxDetection(const CCordaxDetection&) = delete;
    CCordaxDetection& operator=(const CCordaxDetection&) = delete;

    // The port listing (the enumeration's pool thread, and the start): the
    // first sensor-link port becomes the one candidate; true when there is
    // one. Without one the candidates stay as they were.
    bool ListCandidates();
    QList<QextPortInfo> Candidates() const { return m_PortList.List(); }
    CCandidatePorts& Ports() { return m_PortList; }
    const CCandidatePorts& Ports() const { return m_PortList; }

    void StartDeviceDetection();
    // Stops the poll and tells the windows the detection ended.
    void Stop();
    // Stops the poll only (a close forgot the logger it found).
    void StopPolling() { m_DetectionThread.Stop(); }
    bool IsActive() const { return m_DetectionThread.IsActive(); }
    // Closes the logger and tries the port at path.
    void CheckDeviceOnComPort(const QString& path);
    // One step of the detection states (detection thread).
    void PoolDeviceDetection();

    void Exit() { m_DetectionThread.Exit(); }
    void Wait() { m_DetectionThread.Wait(); }

private:
    static void DtThreadProc(void* self);
    // Lists the ports again and probes the first candidate.
    void DeviceDetection();
    void SearchDeviceComPorts();

    CCordaxDetectionState& m_state;
    const CSharedTimings<CordaxTimings>& m_timings;
    ILoggerServices& m_services;
    CLinkWaits& m_link;
    Host& m_host;
    CCandidatePorts m_PortList;
    std::atomic<int> m_DetectionAttempts {0};
    // Start and poll never run at once; it comes before the link waits' lock
    // and the family's receive and step locks.
    QMutex m_mutex;
    // Last, so that it starts when everything it uses is built.
    CTickLoop m_DetectionThread {[this] { DtThreadProc(this); }};
};
