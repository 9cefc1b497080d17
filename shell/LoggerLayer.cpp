/*
 * Starts the layer empty and destroys its parts in dependency order.
 */
#include "shell/LoggerLayer.h"

#include "loggers/LogicManager.h"
#include "setup/SetupWindow.h"
#include "sharing/XMLRPC.h"

CLoggerLayer::CLoggerLayer() = default;

CLoggerLayer::~CLoggerLayer()
{
    // Repeating an earlier ShutDown is harmless, since resetting a null unique_ptr does nothing.
    ShutDown();
}

void CLoggerLayer::ShutDown()
{
    m_pSetupWindow.reset();
    m_pXmlRpc.reset();
    m_pLogic.reset();
}
