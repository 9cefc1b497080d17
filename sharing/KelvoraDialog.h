#pragma once

#include <QDialog>

#include <memory>

class CSecretHold;

class CPromptService;
class XMLRPC;
namespace Ui {
class KelvoraDialog;
}

// The log-in to the Kelvora sharing service. Opened while logged out it asks
// for a login name and password and waits for the service's answer; opened
// while logged in it shows under which name, and logs out. The log-in runs
// through the upload engine; the shell checks its log-in command by the
// engine's LoggedInChanged.
class KelvoraDialog : public QDialog
{
    Q_OBJECT

public:
    // The prompts tell the user of a log-in that cannot be sent.
    KelvoraDialog(XMLRPC& engine, CPromptService& prompts, QWidget* parent = nullptr);
    ~KelvoraDialog() override;

    // Chooses the layout by the engine's log-in state. Once, before running.
    void init();

    // The shell's log-in command: the dialog made, set up and run modally
    // through the prompts.
    static void Open(XMLRPC& engine, CPromptService& prompts, QWidget* parent);

    // Closed while waiting for the service's answer (Cancel, Escape, the
    // window's close), the log-in is called off.
    void done(int result) override;

private slots:
    void onLogin();
    void onLogout();
    void onOk();
    void onCancel();
    void ServerReplied(bool Suceeded, bool NetworkError);
    // Any other end of the wait for an answer.
    void LoginError(const QString& message);

private:
    // The tallest the user's picture is shown, and the room kept beside it, in pixels.
    static constexpr int AvatarSide = 48;
    static constexpr int AvatarMargin = 12;

    void ShowAvatar();
    // Overwrites what the password field holds and empties it.
    void WipePassword();
    void ShowStatus(const QString& text);
    void EnableInputs(bool enable);

    XMLRPC& m_Engine;
    CPromptService& m_Prompts;
    Ui::KelvoraDialog* ui;
    bool m_Waiting = false; // for the answer to a log-in
    // While a password may be typed into the dialog.
    std::unique_ptr<CSecretHold> m_Hold;
};
