#pragma once

// A sensor-link protocol handler as the logic manager keeps one: on a serial
// port, with the host double, the set-up and a signal hub of its own in place
// of the program's. Test fixtures build on it.

#include "core/PradovalSignals.h"
#include "core/SetupInfo.h"
#include "loggers/CordaxTestCatalogue.h"
#include "loggers/CordaxTestHost.h"
#include "loggers/cordax/CordaxProtocolHandler.h"

#include <memory>

class CordaxTestHandler
{
public:
    CordaxTestHandler()
    {
        SetSignalHub(&hub);
        host.setup = &setup;
    }
    ~CordaxTestHandler()
    {
        Close();
        SetSignalHub(nullptr);
    }
    CordaxTestHandler(const CordaxTestHandler&) = delete;
    CordaxTestHandler& operator=(const CordaxTestHandler&) = delete;

    // Makes the handler and opens `port` at the logger's rate (see `opened`).
    void Open(const QString& port)
    {
        handler = std::make_unique<CCordaxProtocolHandler>(&host);
        handler->InitializeRateInfoArray();
        handler->SetCatalogue(CordaxTest::Catalogue());
        handler->m_portName = port;
        opened = handler->OpenPort(CCordaxProtocol::BaudRate);
    }
    // Closes the port and lets the handler go; a fixture whose members the
    // handler uses (its terminal) closes before they go.
    void Close()
    {
        if (!handler)
            return;
        handler->ClosePort();
        handler.reset();
    }

    CPradovalSignals hub;
    CSetupInfo setup;
    CordaxTestHost host;
    std::unique_ptr<CCordaxProtocolHandler> handler;
    CommandParametersStruct current;
    bool opened = false;
};
