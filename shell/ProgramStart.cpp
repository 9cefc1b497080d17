#include "shell/ProgramStart.h"

#include "drawing/DeferredIcon.h"
#include "images/VelmoImages.h"
#include "shell/MainWindow.h"
#include "shell/PradovalApp.h"
#include "shell/VelmoVersion.h"
#include "windowbase/MultiLanguage.h"
#include "windowbase/PromptService.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QTimer>

#include <unistd.h>

#include <utility>

namespace {

constexpr int SegmentBytes = 512;

QIcon ApplicationIcon()
{
    QList<CIconFile> files;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        files.append({QStringLiteral(":/images/AppIcon/velmo_%1.png").arg(size), QIcon::Normal, QIcon::Off, QSize(size, size)});
    return DeferredIcon(files);
}

} // namespace

QString CProgramStartOptions::DefaultInstanceKey()
{
    // One key per user: on a shared lab machine one pupil's program must not
    // keep another's from starting.
    return QStringLiteral("Quorvane_PV4_%1").arg(getuid());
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

CProgramStart::Instance CProgramStart::ClaimInstance(QSharedMemory& segment, const QString& key)
{
    segment.setKey(key);
    {
        // A copy that crashed leaves its segment with nobody attached; attaching
        // and letting go once removes it. A live copy keeps it.
        QSharedMemory leftover(key);
        if (leftover.attach())
            leftover.detach();
    }
    if (segment.create(SegmentBytes, QSharedMemory::ReadWrite))
        return Instance::Alone;
    return segment.error() == QSharedMemory::AlreadyExists ? Instance::AnotherRunning : Instance::Unchecked;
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
    m_pLanguage = std::make_unique<MultiLanguage>(m_Prompts);
    m_pLanguage->LoadSelectedLanguage();
    InstallTranslators();

    m_Instance = ClaimInstance(m_Segment, m_Options.instanceKey);
    if (m_Instance == Instance::AnotherRunning) {
        m_Prompts.Information(nullptr, QCoreApplication::translate("MainWindow", "Velmo"),
            QCoreApplication::translate("MainWindow", "Velmo is already running."));
        return false;
    }
    if (m_Instance == Instance::Unchecked)
        qWarning("Velmo: the single-instance check could not be made (%s); starting anyway",
            qPrintable(m_Segment.errorString()));

    // Before any window: setting it later tells every widget made so far.
    m_App.setWindowIcon(ApplicationIcon());
    m_pParts = std::make_unique<CProgramParts>(
        CProgramServices {m_Prompts, *m_pLanguage, m_Windows, m_Desktop, m_Saver, m_Loader, m_Options.timings});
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

int CProgramStart::Run()
{
    return m_App.exec();
}
