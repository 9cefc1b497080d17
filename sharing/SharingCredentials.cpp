#include "sharing/SharingCredentials.h"

void CSharingCredentials::BeginCheck()
{
    m_CheckedName = m_EnteredName;
    m_CheckedPassword = m_EnteredPassword;
    m_EnteredPassword.clear();
}

void CSharingCredentials::Accept(const QString& displayName, const QString& avatarUrl)
{
    m_LoginName = m_CheckedName;
    m_Password = m_CheckedPassword;
    m_CheckedPassword.clear();
    m_DisplayName = displayName;
    m_AvatarUrl = avatarUrl;
    m_LoggedIn = true;
}

void CSharingCredentials::Forget()
{
    m_LoggedIn = false;
    m_Password.clear();
    m_CheckedPassword.clear();
    m_EnteredPassword.clear();
    m_AvatarUrl.clear();
    m_DisplayName.clear();
}
