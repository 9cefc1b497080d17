/*
 * Moves a password through three buffers, entered, checked and session, leaving the source empty
 * at each step. The destination is wiped before it is assigned, because a QString that merely lets
 * go of its old buffer leaves the characters there. Each change ends in Held, which brings the
 * secret hold in line with the buffers.
 */
#include "sharing/SharingCredentials.h"

#include <utility>

CSharingCredentials::~CSharingCredentials()
{
    Forget();
}

void CSharingCredentials::SetEnteredPassword(const QString& password)
{
    SecretMemory::Wipe(m_EnteredPassword);
    // A buffer of its own: the dialog's field overwrites its own when it closes.
    m_EnteredPassword = SecretMemory::Copy(password);
    Held();
}

void CSharingCredentials::BeginCheck()
{
    m_CheckedName = m_EnteredName;
    SecretMemory::Wipe(m_CheckedPassword);
    // Moved, never copied: one buffer to overwrite.
    m_CheckedPassword = std::exchange(m_EnteredPassword, QString());
    Held();
}

void CSharingCredentials::Accept(const QString& displayName, const QString& avatarUrl)
{
    m_LoginName = m_CheckedName;
    SecretMemory::Wipe(m_Password);
    m_Password = std::exchange(m_CheckedPassword, QString());
    m_DisplayName = displayName;
    m_AvatarUrl = avatarUrl;
    m_LoggedIn = true;
    Held();
}

void CSharingCredentials::Refuse()
{
    SecretMemory::Wipe(m_CheckedPassword);
    Held();
}

void CSharingCredentials::Forget()
{
    // m_LoginName keeps its text, but with this false LoginName() gives the entered name again.
    m_LoggedIn = false;
    SecretMemory::Wipe(m_Password);
    SecretMemory::Wipe(m_CheckedPassword);
    SecretMemory::Wipe(m_EnteredPassword);
    m_AvatarUrl.clear();
    m_DisplayName.clear();
    Held();
}

void CSharingCredentials::Held()
{
    // An existing hold is kept, so a password moving between buffers stays covered throughout.
    if (HoldsPassword() && !m_Hold)
        m_Hold = std::make_unique<CSecretHold>(CSecretHold::Use::Kept);
    else if (!HoldsPassword())
        m_Hold.reset();
}
