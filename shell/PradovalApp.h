#pragma once

#include <QApplication>

// The application object. Besides being the application it turns the desktop's
// requests to open a document with the program (file-open events) into
// openFileRequested, which the start-up connects to the window manager once the
// main window is shown; a request that comes before is not kept.
class CPradovalApp : public QApplication
{
    Q_OBJECT

public:
    CPradovalApp(int& argc, char** argv);

    bool event(QEvent* e) override;
    void loadFile(const QString& name);

signals:
    void openFileRequested(const QString& name);
};
