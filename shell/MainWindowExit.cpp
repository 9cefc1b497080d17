// The main window's modeless messages, the delayed open of the command-line
// file, and the exit procedure.

#include "shell/MainWindow.h"

#include "loggers/LogicManager.h"
#include "loggers/sondrel/SondrelManager.h"
#include "sharing/XMLRPC.h"
#include "shell/CustomRunButton.h"
#include "shell/LoggerLayer.h"
#include "windowbase/PromptService.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QThread>

void MainWindow::showModelessMessage(QString Title, QString Message, bool WithOK, bool withConnectCancel)
{
    // The same message again while it is shown changes nothing (no move, no new buttons).
    if (Message == m_pModelessMsgBox->text() && !m_pModelessMsgBox->isHidden())
        return;
    m_pModelessMsgBox->hide();
    m_pModelessMsgBox->setStandardButtons(QMessageBox::NoButton);
    if (m_pCancelButton) {
        m_pModelessMsgBox->removeButton(m_pCancelButton);
        m_pCancelButton->deleteLater();
        m_pCancelButton = nullptr;
    }
    if (WithOK)
        m_pModelessMsgBox->setStandardButtons(QMessageBox::Ok);
    if (withConnectCancel) {
        m_pCancelButton = m_pModelessMsgBox->addButton(tr("Cancel"), QMessageBox::RejectRole);
        connect(m_pCancelButton, &QAbstractButton::clicked, this, &MainWindow::OnModalMessageBoxRejected);
    }
    m_pModelessMsgBox->setWindowTitle(Title.isEmpty() ? m_titleText : Title);
    m_pModelessMsgBox->setText(Message);
    m_pModelessMsgBox->setModal(false);
    m_pModelessMsgBox->adjustSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect available = screen->availableGeometry();
        const QRect box = m_pModelessMsgBox->geometry();
        m_pModelessMsgBox->move((available.left() + available.right()) / 2 - (box.right() - box.left()) / 2,
            (available.top() + available.bottom()) / 2 - (box.bottom() - box.top()) / 2);
    }
    m_pModelessMsgBox->show();
}

void MainWindow::HideModallesMsgBox()
{
    if (!m_pModelessMsgBox->isHidden())
        m_pModelessMsgBox->hide();
}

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
