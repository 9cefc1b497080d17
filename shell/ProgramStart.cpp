#include "shell/ProgramStart.h"

#include "core/Settings.h"
#include "core/SettingsFile.h"
#include "drawing/DeferredIcon.h"
#include "images/VelmoImages.h"
#include "shell/MainWindow.h"
#include "shell/PradovalApp.h"
#include "shell/VelmoVersion.h"
#include "shell/WindowManagerPresence.h"
#include "windowbase/MultiLanguage.h"
#include "windowbase/PromptService.h"

#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTimer>

#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QIcon ApplicationIcon()
{
    QList<CIconFile> files;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        files.append({QStringLiteral(":/images/AppIcon/velmo_%1.png").arg(size), QIcon::Normal, QIcon::Off, QSize(size, size)});
    return DeferredIcon(files);
}

// A folder of this user's that no one else may write in: a lock in it can be
// neither made first nor taken away by another user.
bool IsPrivateFolder(const QString& path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid()
        && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

QString CProgramStartOptions::DefaultInstanceLock()
{
    // Not the system's temporary folder, which every user shares: on a lab
    // computer one pupil's program must not keep another's from starting.
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        return folder.isEmpty() ? QString() : folder + QStringLiteral("/velmo.lock");
    }
    // Not named (after su, in some kiosk sessions): Qt would make a folder of
    // a fixed name in /tmp, which another user could make first, and warn.
    // The folder the system keeps for the user's session, when there is one...
    const QString session = QStringLiteral("/run/user/%1").arg(geteuid());
    if (IsPrivateFolder(session))
        return session + QStringLiteral("/velmo.lock");
    // ... else the user's cache folder. A home folder may be shared by the
    // lab's computers, so the lock names the computer: a copy running on
    // another one is no copy of this one's.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        return QString();
    if (!QFileInfo::exists(cache) && IsPrivateFolder(QFileInfo(cache).absolutePath()))
        ::mkdir(QFile::encodeName(cache).constData(), 0700);
    if (!IsPrivateFolder(cache))
        return QString();
    return cache + QStringLiteral("/velmo-%1.lock").arg(QSysInfo::machineHostName());
}

CProgramStart::CProgramStart(CPradovalApp& app, CPromptService& prompts, CProgramStartOptions options)
    : m_App(app)
    , m_Prompts(prompts)
    , m_Options(std::move(options))
    , m_Arguments(m_Options.arguments.isEmpty() ? QCoreApplication::arguments() : m_Options.arguments)
    , m_Windows(prompts)
    , m_Saver(prompts)
    , m_Loader(prompts)
{ }

CProgramStart::~CProgramStart()
{
    // The program first: its logger layer, then its main window, which uses
    // the language selection and the translations until it goes.
    m_pParts.reset();
}

MainWindow* CProgramStart::Window() const
{
    return m_pParts ? &m_pParts->Window() : nullptr;
}

CProgramStart::Instance CProgramStart::ClaimInstance(QLockFile& lock)
{
    // Held by a copy that runs, however long it has run; the lock of one that
    // crashed names a process that is gone, and is taken over.
    lock.setStaleLockTime(0);
    if (lock.tryLock(0))
        return Instance::Alone;
    return lock.error() == QLockFile::LockFailedError ? Instance::AnotherRunning : Instance::Unchecked;
}

void CProgramStart::InstallTranslators()
{
    const QString folder
        = m_Options.translationFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_Options.translationFolder;
    const QString prefix = folder + QLatin1Char('/');
    const QString code = m_pLanguage->SelectedLanguageCode();
    // Qt's own catalogues (its dialogs and buttons) come with the program when it
    // brings them, else from Qt's translations folder, where the system keeps them.
    const QString qtFolder = QLibraryInfo::location(QLibraryInfo::TranslationsPath) + QLatin1Char('/');
    for (auto [translator, name] : {std::pair {&m_QtTranslator, QStringLiteral("qt_")},
             std::pair {&m_QtBaseTranslator, QStringLiteral("qtbase_")}}) {
        if (!translator->load(prefix + name + code))
            translator->load(qtFolder + name + code);
    }
    // What Qt's catalogues of the system lack for the language (Debian's have
    // no standard buttons in Lithuanian and Slovak) comes with the program.
    m_QtExtraTranslator.load(prefix + QStringLiteral("qtextra_") + code);
    // A missing file leaves its translator empty: the source texts show.
    m_EnglishTranslator.load(prefix + QStringLiteral("pradoval_en"));
    m_LanguageTranslator.load(prefix + QStringLiteral("pradoval_") + code);
    // The translator installed last is asked first: the chosen language wins,
    // the program's English fills in what it lacks.
    QCoreApplication::installTranslator(&m_QtTranslator);
    QCoreApplication::installTranslator(&m_QtBaseTranslator);
    QCoreApplication::installTranslator(&m_QtExtraTranslator);
    if (code != QLatin1String("en"))
        QCoreApplication::installTranslator(&m_EnglishTranslator);
    QCoreApplication::installTranslator(&m_LanguageTranslator);
}

bool CProgramStart::Start()
{
    InitVelmoImages();

    // The language first, so that every text of the main window (its title,
    // its message-box titles, its tool-bar titles) is built translated. The
    // language selector is made before the organisation is named: its settings
    // file stays where the program has always kept it.
    m_pLanguage = std::make_unique<MultiLanguage>(m_Prompts, nullptr, m_Options.timings.languageFile);
    m_pLanguage->LoadSelectedLanguage();
    InstallTranslators();

    if (!m_Options.instanceLock.isEmpty()) {
        m_pInstanceLock = std::make_unique<QLockFile>(m_Options.instanceLock);
        m_Instance = ClaimInstance(*m_pInstanceLock);
    }
    if (m_Instance == Instance::AnotherRunning) {
        m_Prompts.Information(nullptr, QCoreApplication::translate("MainWindow", "Velmo"),
            QCoreApplication::translate("MainWindow", "Velmo is already running."));
        return false;
    }
    if (m_Instance == Instance::Unchecked)
        qWarning("Velmo: the single-instance check could not be made (lock file \"%s\"); starting anyway",
            qPrintable(m_Options.instanceLock));
    // What writes of the settings files killed midway left beside them.
    SettingsFile::RemoveLeftovers(CSettings::DefaultFilePath());
    SettingsFile::RemoveLeftovers(m_pLanguage->LanguageFilePath());

    // Before any window: setting it later tells every widget made so far.
    m_App.setWindowIcon(ApplicationIcon());
    m_pParts = std::make_unique<CProgramParts>(
        CProgramServices {m_Prompts, *m_pLanguage, m_Windows, m_Desktop, m_Saver, m_Loader, m_Options.timings,
            WindowManagerMaximises()});
    MainWindow& window = m_pParts->Window();

    QCoreApplication::setApplicationVersion(VelmoVersionText());
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvane"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("quorvane.example"));
    for (Qt::UIEffect effect : {Qt::UI_AnimateMenu, Qt::UI_FadeMenu, Qt::UI_AnimateCombo, Qt::UI_AnimateTooltip,
             Qt::UI_FadeTooltip})
        QApplication::setEffectEnabled(effect, true);

    window.setWindowTitle(window.TitleText());
    // The main window's second phase, then the logger layer and its detection.
    m_pParts->Start();
    window.show();
    QObject::connect(&m_App, &CPradovalApp::openFileRequested, &window.WindowsManager(), &CWindowsManager::openFile);
    if (m_Arguments.size() > 1) {
        window.SetFileToOpen(m_Arguments.last());
        QTimer::singleShot(m_Options.timings.openArgumentMs, &window, &MainWindow::openFileDelayed);
    }
    return true;
}
