#pragma once

// A sensor-link protocol handler and its run tracker as the family's manager
// keeps them: on a serial port, with the host double and its set-up and signal
// hub in place of the program's. Test fixtures build on it.

#include "loggers/CordaxTestCatalogue.h"
#include "loggers/CordaxTestHost.h"
#include "loggers/QuickTimings.h"
#include "loggers/cordax/CordaxProtocolHandler.h"
#include "loggers/cordax/CordaxRunTracker.h"

#include <memory>

class CordaxTestHandler
{
public:
    CordaxTestHandler() = default;
    ~CordaxTestHandler() { Close(); }
    CordaxTestHandler(const CordaxTestHandler&) = delete;
    CordaxTestHandler& operator=(const CordaxTestHandler&) = delete;

    // Makes the handler and opens `port` at the logger's rate (see `opened`).
    void Open(const QString& port)
    {
        handler = std::make_unique<CCordaxProtocolHandler>(host.Ports());
        handler->InitializeRateInfoArray();
        handler->SetCatalogue(CordaxTest::Catalogue());
        tracker = std::make_unique<CCordaxRunTracker>(handler->Catalogue(), *handler, nullptr, host.Ports(), timings);
        handler->SetReplyHandler(tracker.get());
        handler->SetPortName(port);
        // Each stop request sleeps this long on the caller's thread; a run
        // that ends while packets still come sends several.
        handler->SetStopDelay(QuickCordaxTimings().stopDelayMs);
        opened = handler->OpenPort(CCordaxProtocol::BaudRate);
    }
    // Closes the port and lets the handler go; a fixture whose members the
    // handler uses (its terminal) closes before they go.
    void Close()
    {
        if (!handler)
            return;
        handler->ClosePort();
        tracker.reset();
        handler.reset();
    }

    CordaxTestHost host;
    // The family's timings, as the manager hands them to its tracker.
    CSharedTimings<CordaxTimings> timings {QuickCordaxTimings()};
    CPradovalSignals& hub = host.hub;
    CSetupInfo& setup = host.setup;
    std::unique_ptr<CCordaxProtocolHandler> handler;
    std::unique_ptr<CCordaxRunTracker> tracker;
    CommandParametersStruct current;
    bool opened = false;
};
