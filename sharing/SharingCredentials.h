#pragma once

#include "sharing/SecretMemory.h"

#include <QString>

#include <memory>

// The user's name and password on their way through a log-in to the sharing
// service, and the session they open. They stay in memory only; each password
// is held no longer than it is needed: the entered one until a log-in takes it
// over, the checked one until the service answers, the session's until the
// log-out. Each is a buffer of its own, overwritten when it goes, and while
// any is held the process holds a secret (CSecretHold).
class CSharingCredentials
{
public:
    CSharingCredentials() = default;
    ~CSharingCredentials();
    CSharingCredentials(const CSharingCredentials&) = delete;
    CSharingCredentials& operator=(const CSharingCredentials&) = delete;

    // What the log-in dialog's fields hold.
    void SetEnteredName(const QString& name) { m_EnteredName = name; }
    void SetEnteredPassword(const QString& password);

    // A log-in starts: the entered credentials are the ones checked, and the
    // entered password goes. A session already open keeps its own meanwhile.
    void BeginCheck();
    const QString& CheckedName() const { return m_CheckedName; }
    const QString& CheckedPassword() const { return m_CheckedPassword; }
    // The service accepted the checked credentials: they open the session.
    void Accept(const QString& displayName, const QString& avatarUrl);
    // The check failed or was refused: its password is not kept; the session
    // stays as it was.
    void Refuse();
    // The log-out: the session ends and every password goes.
    void Forget();

    bool LoggedIn() const { return m_LoggedIn; }
    // The session's login name while logged in, else the one entered.
    QString LoginName() const { return m_LoggedIn ? m_LoginName : m_EnteredName; }
    // The session's credentials, for the calls that carry them.
    const QString& SessionName() const { return m_LoginName; }
    const QString& SessionPassword() const { return m_Password; }
    // A password is held: the session's, one being checked, or one entered.
    bool HoldsPassword() const
    {
        return !m_Password.isEmpty() || !m_CheckedPassword.isEmpty() || !m_EnteredPassword.isEmpty();
    }
    const QString& DisplayName() const { return m_DisplayName; }
    const QString& AvatarUrl() const { return m_AvatarUrl; } // display form

private:
    // The hold follows whether a password is held.
    void Held();

    QString m_LoginName; // the session's, used by the uploads
    QString m_Password;
    QString m_EnteredName;
    QString m_EnteredPassword;
    QString m_CheckedName; // sent with the log-in in flight
    QString m_CheckedPassword;
    QString m_DisplayName;
    QString m_AvatarUrl;
    bool m_LoggedIn = false;
    std::unique_ptr<CSecretHold> m_Hold;
};
