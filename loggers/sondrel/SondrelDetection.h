#pragma once

// The detection of a wireless/USB logger: the candidate ports (a USB logger,
// or else the Bluetooth ports), and the poll on its own thread that opens each
// candidate in turn, sends hello requests until a logger answers, and reports
// the outcome. The state is one atomic word, moved by compare-and-swap, since
// the poll, the receive path (a hello reply) and a close each move it from
// their own thread; only the move its writer expected happens.

#include "loggers/CandidatePorts.h"
#include "loggers/LinkWaits.h"
#include "loggers/SharedTimings.h"
#include "loggers/TickLoop.h"
#include "loggers/sondrel/SondrelTimings.h"

#include <QList>
#include <QString>

#include <atomic>

class ILoggerServices;

class CSondrelDetection
{
public:
    enum State : quint16 {
        Idle = 0,
        Search = 1, // take the next candidate port
        Hello = 3, // hello requests on an open port
        Found = 4,
        NotFound = 5,
        BootLoaderFound = 6,
    };

    // What the poll asks of the family's link, which implements it; called on
    // the detection thread, except PrepareDetection and CandidatePortOpened,
    // which the start calls too.
    class Host
    {
    public:
        // A detection starts: what the last logger reported is forgotten.
        virtual void PrepareDetection() = 0;
        virtual bool CandidatePortOpened() = 0;
        // Closes the logger, then opens the port at path and starts receiving.
        virtual void OpenCandidate(const QString& path) = 0;
        virtual void SendHello() = 0;
        // Whether a port that answers no hello is kept (a logger restarting
        // after a firmware update may take long).
        virtual bool KeepSilentPort() = 0;
        // Closes a port that answered no hello.
        virtual void CloseSilentPort() = 0;
        // A logger answered (state Found or BootLoaderFound): the family claims
        // it with TakeOutcome and announces it.
        virtual void ClaimFoundLogger(State found) = 0;
        // No candidate answered: the family closes the logger.
        virtual void NoLoggerAnswered() = 0;
        // Whether the candidate being tried is reached over Bluetooth.
        virtual void CandidateViaBluetooth(bool viaBluetooth) = 0;

    protected:
        ~Host() = default;
    };

    // timings, link and host belong to the family and outlive this.
    CSondrelDetection(
        const CSharedTimings<SondrelTimings>& timings, ILoggerServices& services, CLinkWaits& link, Host& host);
    ~CSondrelDetection();
    CSondrelDetection(const CSondrelDetection&) = delete;
    CSondrelDetection& operator=(const CSondrelDetection&) = delete;

    // Lists the candidate ports on the calling thread (the enumeration's pool
    // thread); true when a USB logger port exists.
    bool ListCandidates();
    // Whether the last listing found any candidate, USB or Bluetooth.
    bool HasCandidates() const { return m_candidatePorts.HadAny(); }
    CCandidatePorts& Ports() { return m_candidatePorts; }
    const CCandidatePorts& Ports() const { return m_candidatePorts; }

    // Starts a detection: the port of the last logger first, then the others.
    void StartDeviceDetection();
    // The same start without the poll's thread: the caller polls.
    void Begin();
    // The poll stops where it is: the port stays as it is and no outcome but
    // this one is announced.
    void Stop();
    bool Stopped() const { return m_stopDetection; }
    // Tries the candidate at path now.
    void CheckDeviceOnComPort(const QString& path);
    // One step of the poll (detection thread).
    void PoolDeviceDetection();

    // A hello reply came: the outcome, when the poll was waiting for one.
    bool AnswerHello(bool bootLoader);
    // The family claims the logger found; false when it was forgotten or taken.
    bool TakeOutcome(State found);
    // The link closed: a logger found but not yet claimed is forgotten.
    void ForgetFound();

    // Ends the poll's thread at once, also in the pause between polls; Wait joins it.
    void Exit() { m_dtWorker.Exit(); }
    void Wait() { m_dtWorker.Wait(); }

private:
    static void DtThreadProc(void* self);
    // Lists the ports again with the last logger's port first; nothing while
    // no last port is known (the enumeration's listing stands).
    void DeviceDetection();
    void SearchDeviceComPorts();

    const CSharedTimings<SondrelTimings>& m_timings;
    ILoggerServices& m_services;
    CLinkWaits& m_link;
    Host& m_host;
    CCandidatePorts m_candidatePorts;
    std::atomic<quint16> m_detectionState {Idle};
    std::atomic<int> m_detectionCounter {0};
    std::atomic<bool> m_stopDetection {false};
    // Last, so that it starts when everything it uses is built.
    CTickLoop m_dtWorker {[this] { DtThreadProc(this); }};
};
