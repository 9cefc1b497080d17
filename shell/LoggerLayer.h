#pragma once

#include <memory>

class CLogicManager;
class CProgramParts;
class CSetupWindow;
class XMLRPC;

// The logger layer and what works on it: the logic manager, the upload client
// of the sharing service, which reads its store, and the set-up controller,
// which drives it. Each is null before the program is built and after the
// exit has shut the layer down.
class CLoggerLayer
{
public:
    CLoggerLayer();
    ~CLoggerLayer();
    CLoggerLayer(const CLoggerLayer&) = delete;
    CLoggerLayer& operator=(const CLoggerLayer&) = delete;

    CLogicManager* Logic() const { return m_pLogic.get(); }
    XMLRPC* Upload() const { return m_pXmlRpc.get(); }
    CSetupWindow* SetupController() const { return m_pSetupWindow.get(); }

    // The set-up controller first (it works on the logic manager and its
    // windows live in the area), then the upload client (it reads the store),
    // then the logic manager, whose threads are joined while the hub and the
    // set-up model they report into still exist.
    void ShutDown();

private:
    friend class CProgramParts;
    std::unique_ptr<CLogicManager> m_pLogic;
    std::unique_ptr<XMLRPC> m_pXmlRpc;
    std::unique_ptr<CSetupWindow> m_pSetupWindow;
};
