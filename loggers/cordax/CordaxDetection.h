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
#include <functional>

class ILoggerServices;

class CCordaxDetection
{
public:
    // Detection polls in the handshake wait, counted from 0, that send a detect
    // request; the port is given up once more polls than PollLimit went by.
    static constexpr int PollLimit = 10;

    // What the poll asks of the family's link, on the detection thread (and
    // at the start, on the caller's).
    struct Steps {
        // Closes the logger, with a goodbye to a connected one.
        std::function<void()> closeLogger;
        // Opens the port at path and starts receiving; whether it opened.
        std::function<bool(const QString& path)> openPort;
        std::function<bool()> portOpened;
        // Writes the detect request on the open port.
        std::function<void()> sendDetectRequest;
        // Closes a port that gave no handshake.
        std::function<void()> closePort;
        // Marks the logger the handshake found connected, unless its link was
        // closed since; link is then the generation of that link.
        std::function<bool(quint64& link)> claim;
        // The claimed logger of that link is announced.
        std::function<void(quint64 link)> announce;
    };

    // state, timings, services and link outlive this.
    CCordaxDetection(CCordaxDetectionState& state, const CSharedTimings<CordaxTimings>& timings,
        ILoggerServices& services, CLinkWaits& link, Steps steps);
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
    const Steps m_steps;
    CCandidatePorts m_PortList;
    std::atomic<int> m_DetectionAttempts {0};
    // Start and poll never run at once; it comes before the link waits' lock
    // and the family's receive and step locks.
    QMutex m_mutex;
    // Last, so that it starts when everything it uses is built.
    CTickLoop m_DetectionThread {[this] { DtThreadProc(this); }};
};
