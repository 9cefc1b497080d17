// The start-up benchmark's child that starts Velmo: the program's own
// start-up, as main runs it, with a single-instance lock of its own and the
// translations of the build folder; it reports when the main window is shown.

#include "StartupReport.h"

#include "shell/MainWindow.h"
#include "shell/PradovalApp.h"
#include "shell/ProgramStart.h"
#include "windowbase/PromptService.h"

#include <QTemporaryDir>

int main(int argc, char** argv)
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    CPradovalApp app(argc, argv);
    CPromptService prompts;
    CProgramStartOptions options;
    // A lock of its own, so that a Velmo the user runs does not stop the child.
    const QTemporaryDir lockFolder;
    options.instanceLock = lockFolder.filePath(QStringLiteral("velmo.lock"));
    options.translationFolder = QStringLiteral(VELMO_BINARY_DIR);
    options.arguments = QStringList {QStringLiteral("velmo")};
    CProgramStart start(app, prompts, options);
    if (!start.Start())
        return 3;
    return startup::ReportShown(*start.Window(), sinceMain);
}

