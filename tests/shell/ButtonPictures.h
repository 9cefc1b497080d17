#pragma once

// Renders a self-drawn button as it shows on screen, and a picture as the
// button should draw it, so a test compares the two pixel for pixel; and a
// double click as the window system delivers it.

#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QWidget>

inline QImage Rendered(QWidget& widget, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(QRect(QPoint(), size)), QWidget::RenderFlags());
    return image;
}

inline QImage Expected(const QIcon& icon, const QSize& size, QIcon::Mode mode = QIcon::Normal)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawPixmap(QRect(QPoint(), size), icon.pixmap(size, mode, QIcon::Off));
    return image;
}

inline QImage Expected(const QString& file, const QSize& size, QIcon::Mode mode = QIcon::Normal)
{
    return Expected(QIcon(file), size, mode);
}

inline bool IsBlank(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

// Press, release, the second press as a double-click event, release.
inline void DoubleClick(QWidget* widget, const QPoint& at)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
    QMouseEvent second(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
        Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &second);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
}
