#pragma once

#include "windowbase/MultiAction.h"

#include <QObject>

class CLoggerLayer;
class CPromptService;
class CRunController;
class IGraphWindows;
class QWidget;

// What the sharing commands work with; each part outlives them.
struct CSharingCommandsParts {
    CLoggerLayer& loggers; // the upload client
    CPromptService& prompts;
    const CRunController& runs; // no upload of a timing run
    QWidget& dialogParent; // the area
    const IGraphWindows& graphs; // the current graph, whose series are uploaded
};

// The sharing menu's commands over the upload client: the log-in dialog, the
// upload of the current graph's series, its stop, and the online upload of
// runs as they are made. Nothing happens while there is no upload client.
class CSharingCommands : public QObject
{
    Q_OBJECT

public:
    explicit CSharingCommands(const CSharingCommandsParts& parts);

signals:
    // The check of a sharing command (log-in, online upload) follows the upload client.
    void menuItemChecked(bool checked, MultiActionKeyType key);

public slots:
    void onEnableKelvora();
    void onUpload2Kelvora();
    void onStopUpload2Kelvora();
    void onOnlineUpload2Kelvora();

private:
    CLoggerLayer& m_Loggers;
    CPromptService& m_Prompts;
    const CRunController& m_Runs;
    QWidget& m_DialogParent;
    const IGraphWindows& m_Graphs;
};
