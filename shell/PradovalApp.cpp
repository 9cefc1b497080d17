/*
 * Takes file-open events out of Qt's usual handling and passes their file name on through
 * loadFile; other events go to QApplication.
 */
#include "shell/PradovalApp.h"

#include <QFileOpenEvent>

CPradovalApp::CPradovalApp(int& argc, char** argv)
    : QApplication(argc, argv)
{ }

bool CPradovalApp::event(QEvent* e)
{
    if (e->type() == QEvent::FileOpen) {
        loadFile(static_cast<QFileOpenEvent*>(e)->file());
        return true;
    }
    return QApplication::event(e);
}

void CPradovalApp::loadFile(const QString& name)
{
    emit openFileRequested(name);
}
