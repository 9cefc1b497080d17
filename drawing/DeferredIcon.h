#pragma once

// Icons read from their files only when they are first drawn or measured. Qt
// reads and decodes every file of an icon as the file is added; the main
// window's tool bars and run button add some 250 pictures, most of which a
// session never shows (pressed and hover forms, the run animation), and
// decoding them was a good part of the program's start. A deferred icon is an
// icon with the same files added (QIcon::addFile) from the moment it is first
// used, so it draws the same pixels. Where the files name their sizes, a size
// asked for reads only the file Qt would draw it from (a window's small icon
// does not decode the 256-pixel picture).

#include <QIcon>
#include <QList>
#include <QSize>
#include <QString>

// One file of an icon, with what QIcon::addFile takes.
struct CIconFile {
    QString path;
    QIcon::Mode mode = QIcon::Normal;
    QIcon::State state = QIcon::Off;
    QSize size = QSize(); // none: the file's own
};

QIcon DeferredIcon(const QList<CIconFile>& files);
