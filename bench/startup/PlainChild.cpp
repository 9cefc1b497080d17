// The start-up benchmark's baseline child: a plain Qt main window with the
// kinds of widgets Velmo's has (menus, tool bars, a dock, a multiple-document
// area), about as many of them, linked to Qt's widgets alone.

#include "StartupReport.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStyle>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>

int main(int argc, char** argv)
{
    // Started ahead of QApplication so that the time Qt takes to set itself up counts in the
    // reported figure.
    QElapsedTimer sinceMain;
    sinceMain.start();
    QApplication app(argc, argv);
    // Declared after app so that it is destroyed first: widgets must not outlive the QApplication.
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Plain"));
    QStyle* style = window.style();
    // Shared by index modulo 5: a menu's eight commands take icons 0 to 4, then 0 to 2.
    const QIcon icons[] = {style->standardIcon(QStyle::SP_FileIcon), style->standardIcon(QStyle::SP_DirOpenIcon),
        style->standardIcon(QStyle::SP_DialogSaveButton), style->standardIcon(QStyle::SP_MediaPlay),
        style->standardIcon(QStyle::SP_ComputerIcon)};
    for (const char* title : {"&File", "&Edit", "&Logger", "&Help"}) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        for (int i = 0; i < 8; ++i)
            menu->addAction(icons[i % 5], QStringLiteral("Command %1").arg(i));
    }
    for (const char* title : {"Basic Tools", "Work Space", "Analysis"}) {
        QToolBar* bar = window.addToolBar(QString::fromLatin1(title));
        bar->setIconSize(QSize(32, 32));
        for (int i = 0; i < 10; ++i)
            bar->addAction(icons[i % 5], QStringLiteral("Tool %1").arg(i));
    }
    auto* dock = new QDockWidget(QStringLiteral("History"), &window);
    auto* tree = new QTreeWidget(dock);
    tree->setHeaderLabels({QStringLiteral("Run"), QStringLiteral("Series")});
    dock->setWidget(tree);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    auto* area = new QMdiArea(&window);
    window.setCentralWidget(area);
    // Made without a parent because addSubWindow wraps the table in a QMdiSubWindow, which takes
    // it over and is what show() is called on.
    auto* table = new QTableWidget(20, 4);
    area->addSubWindow(table)->show();
    window.showMaximized();
    // Takes the place of app.exec(); the return value is the exit code, 0 after both lines are
    // printed or 2 when no paint came within 60000 ms.
    return startup::ReportShown(window, sinceMain);
}

