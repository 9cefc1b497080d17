/*
 * Builds a tool bar in one flat colour by giving its frame and background palette roles the same
 * brush.
 */
#include "windowbase/WindowToolBar.h"

#include <QPalette>
#include <QToolBar>

QPalette WindowToolBarPalette(const QColor& background)
{
    QPalette palette;
    for (QPalette::ColorRole role : {QPalette::Button, QPalette::Light, QPalette::Midlight, QPalette::Dark,
             QPalette::Mid, QPalette::Shadow, QPalette::Window})
        palette.setBrush(QPalette::All, role, QBrush(background));
    return palette;
}

QToolBar* NewWindowToolBar(QWidget& parent, const QColor& background)
{
    // The parent owns the bar and deletes it, so a caller's pointer is valid no longer than the
    // parent.
    auto* bar = new QToolBar(&parent);
    bar->setPalette(WindowToolBarPalette(background));
    bar->setAutoFillBackground(true);
    bar->setMovable(false);
    bar->resize(200, 26);
    bar->setStyleSheet(QStringLiteral("QToolBar { border:none;}"));
    bar->setIconSize(QSize(24, 24));
    return bar;
}
