#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>

// Pictures of windows and graphs for a person to look at: written only when
// VELMO_PICTURES names a folder, so that a test run writes nothing outside
// the tests' own temporary folders.
inline QString PictureFolder()
{
    return qEnvironmentVariable("VELMO_PICTURES");
}

inline void SavePicture(const QImage& image, const QString& name)
{
    const QString folder = PictureFolder();
    if (!folder.isEmpty())
        image.save(QDir(folder).filePath(name));
}

inline void SavePicture(QWidget& widget, const QString& name)
{
    if (PictureFolder().isEmpty())
        return;
    // Laid out and painted as a user would see it.
    QCoreApplication::processEvents();
    SavePicture(widget.grab().toImage(), name);
}
