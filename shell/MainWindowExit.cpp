// The main window's delayed open of the command-line file, and the exit
// procedure.

#include "shell/MainWindow.h"

#include "loggers/LogicManager.h"
#include "loggers/sondrel/SondrelManager.h"
#include "sharing/XMLRPC.h"
#include "shell/CustomRunButton.h"
#include "shell/LoggerLayer.h"
#include "windowbase/PromptService.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QThread>

void MainWindow::OnModalMessageBoxRejected()
{
    if (CLogicManager* logic = LogicManager())
        logic->StopLoggerDetection();
}

void MainWindow::openFileDelayed()
{
    m_WindowsManager.openFile(m_fileToOpen);
}

QMessageBox::StandardButton MainWindow::exit_loggerIsRunning()
{
    const QMessageBox::StandardButton answer = m_Prompts.Question(nullptr, m_titleText,
        tr("Logger is running, do you want to stop?"), QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer == QMessageBox::Yes && m_pRunButton->isPlaying())
        m_WindowsManager.OnRun();
    return answer;
}

QMessageBox::StandardButton MainWindow::exit_hasDataToSave()
{
    return m_WindowsManager.Files().AskToSave();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    onExit(event);
}

void MainWindow::onExit()
{
    onExit(nullptr);
}

void MainWindow::onExit(QCloseEvent* event)
{
    auto refuse = [event] {
        if (event)
            event->ignore();
    };
    CLogicManager* logic = LogicManager();
    // Already on the way out, waiting for the detection to end.
    if (logic && logic->ExitPending()) {
        refuse();
        return;
    }
    if (m_WindowsManager.m_bVideoTracking) {
        m_Prompts.Message(this, QMessageBox::Information, QString(), tr("Video tracking is in progress."));
        refuse();
        return;
    }
    // The user closes again once the run has stopped.
    if (m_pRunButton->isPlaying()) {
        exit_loggerIsRunning();
        refuse();
        return;
    }
    // Asked also while a detection runs: the program ends by itself afterwards,
    // and unsaved data must not go with it unasked.
    if (m_WindowsManager.hasDataToSave() && exit_hasDataToSave() == QMessageBox::Cancel) {
        refuse();
        return;
    }
    if (!logic)
        return;
    CSondrelManager* wireless = logic->SondrelManager();
    if (wireless && wireless->detectionInProgress()) {
        // The logic manager shuts the logger layer down and ends the event loop
        // as soon as the wireless port search is over.
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        refuse();
        logic->DetectExitLogicManager();
        return;
    }
    // The upload client's worker is joined here too (through the logic
    // manager's host); the client goes before the store it reads.
    logic->ExitLogicManager();
    QThread::msleep(200);
    m_Loggers.ShutDown();
    QCoreApplication::exit(0);
}
