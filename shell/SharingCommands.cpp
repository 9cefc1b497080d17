// Its texts keep the window manager's translation context, where the catalogues
// have them.

#include "shell/SharingCommands.h"

#include "shell/GraphWindows.h"

#include "sharing/KelvoraDialog.h"
#include "sharing/XMLRPC.h"
#include "shell/LoggerLayer.h"
#include "shell/RunController.h"
#include "windowbase/PromptService.h"
#include "windowbase/WindowViews.h"

#include <QCoreApplication>

CSharingCommands::CSharingCommands(const CSharingCommandsParts& parts)
    : m_Loggers(parts.loggers)
    , m_Prompts(parts.prompts)
    , m_Runs(parts.runs)
    , m_DialogParent(parts.dialogParent)
    , m_Graphs(parts.graphs)
{ }

void CSharingCommands::onEnableKelvora()
{
    XMLRPC* sharing = m_Loggers.Upload();
    if (!sharing)
        return;
    KelvoraDialog::Open(*sharing, m_Prompts, &m_DialogParent);
    // The command's check, toggled by the click, says whether the user is
    // logged in, also after a dialog closed without an answer.
    emit menuItemChecked(sharing->IsLoggedIn(), KeyLogin);
}

void CSharingCommands::onUpload2Kelvora()
{
    XMLRPC* sharing = m_Loggers.Upload();
    if (!sharing || m_Runs.CurrentRunMode() == 1)
        return;
    // The series of the current graph, in its order.
    const IGraphView* graph = m_Graphs.CurrentGraph();
    QList<int> keys = graph ? graph->GetPlotKeys() : QList<int>();
    if (keys.isEmpty()) {
        m_Prompts.Message(&m_DialogParent, QMessageBox::Information,
            QCoreApplication::translate("CWindowsManager", "Error"),
            QCoreApplication::translate("CWindowsManager", "No plots"));
        return;
    }
    sharing->StartUploadOffLineExp(&keys);
}

void CSharingCommands::onStopUpload2Kelvora()
{
    if (XMLRPC* sharing = m_Loggers.Upload())
        sharing->StopUploading();
}

void CSharingCommands::onOnlineUpload2Kelvora()
{
    XMLRPC* sharing = m_Loggers.Upload();
    if (!sharing)
        return;
    if (sharing->IsLoggedIn())
        sharing->SetOnlineUpload(!sharing->IsOnlineUpload());
    emit menuItemChecked(sharing->IsOnlineUpload(), KeyOnlineUpload);
}
