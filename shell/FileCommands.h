#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>

class CPromptService;
class CRunController;
class CWorkspaceLoader;
class CWorkspaceSaver;
class IWorkspaceArea;

// What the file commands work with; each part outlives them.
struct CFileCommandsParts {
    IWorkspaceArea& workspace; // what the files hold, and the parent of the dialogs
    CRunController& runs; // no open under a run, no run under a save or an open
    CPromptService& prompts;
    CWorkspaceSaver& saver; // remembers the file Save writes
    CWorkspaceLoader& loader;
    QString titleText; // the program's title: the window title's stem and the messages' title
};

// The File commands: New, Open, Save and Save As, files opened from outside
// the program, the unsaved-data flag and the question about unsaved data. The
// main window follows the title and the unsaved-data flag through the signals.
class CFileCommands : public QObject
{
    Q_OBJECT

public:
    explicit CFileCommands(const CFileCommandsParts& parts, QObject* parent = nullptr);

    bool hasDataToSave() const { return m_bHasDataToSave; }
    // Opens a workspace file named from outside (command line, desktop),
    // after the question about unsaved data.
    int openFile(const QString& name);
    // The file onOpenFile opens.
    const QString& FileToOpen() const { return m_fileName; }
    // Yes when saved (or nothing needs saving after all), No to go on without
    // saving, Cancel to keep everything as it is (also after a failed save,
    // which the save reports).
    QMessageBox::StandardButton AskToSave();

signals:
    // The window title: the title text, and "-" and a file name after a file
    // was opened or saved.
    void titleChanged(const QString& title);
    // The workspace has come to hold unsaved data.
    void unsavedDataChanged();

public slots:
    void OnNew();
    void OnOpen();
    // 0 saved, -1 no file name chosen, -2 not written.
    int OnSave();
    void OnSaveAs();
    // 0 opened, negative when the file could not be read.
    int onOpenFile();
    void onHasNewDataToSave();
    // The workspace holds nothing unsaved (the history's last run was deleted).
    void onNoMoredataToSave();

private:
    // Asks about unsaved data before New and Open: false when the command must
    // stop (Cancel, or a save that failed or was not made).
    bool AskToSaveChanges();
    // Saves under name (empty: the user chooses); a failure other than a
    // cancelled dialog is reported.
    int Save(const QString& name);
    // The title text, and "-" and fileName when given.
    void SetTitle(const QString& fileName);
    // After a load that went as far as the file allowed.
    void WorkspaceOpened();

    IWorkspaceArea& m_Workspace;
    CRunController& m_Runs;
    CPromptService& m_Prompts;
    CWorkspaceSaver& m_Saver;
    CWorkspaceLoader& m_Loader;
    const QString m_TitleText;
    QString m_fileName; // the file onOpenFile opens
    bool m_bHasDataToSave = false;
    bool m_bFileWork = false;
};
