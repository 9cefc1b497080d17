#include "shell/LoggerLayer.h"

#include "loggers/LogicManager.h"
#include "setup/SetupWindow.h"
#include "sharing/XMLRPC.h"

CLoggerLayer::CLoggerLayer() = default;

CLoggerLayer::~CLoggerLayer()
{
    ShutDown();
}

void CLoggerLayer::ShutDown()
{
    m_pSetupController.reset();
    m_pUpload.reset();
    m_pLogic.reset();
}
