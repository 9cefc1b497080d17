#pragma once

#include <QCoreApplication>
#include <QDesktopServices>
#include <QString>
#include <QUrl>

// The desktop's default applications, which open help pages. The application
// hands the desktop itself; tests hand over one that records what was asked.
class IDesktop
{
public:
    virtual ~IDesktop() = default;
    // False when the desktop could not open it.
    virtual bool OpenUrl(const QUrl& url) = 0;
    // The folder of the help pages, one sub-folder per language code: "Help"
    // beside the program.
    virtual QString HelpFolder() const { return QCoreApplication::applicationDirPath() + QStringLiteral("/Help"); }
};

class CDesktopServices : public IDesktop
{
public:
    bool OpenUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};
