/*
 * Maps a video frame into memory, wraps its pixels as a QImage and returns a deep copy.
 */
#include "video/VideoFrameImage.h"

#include <QVideoFrame>

QImage VideoFrameToImage(const QVideoFrame& input)
{
    if (!input.isValid())
        return QImage();
    const QImage::Format format = QVideoFrame::imageFormatFromPixelFormat(input.pixelFormat());
    if (format == QImage::Format_Invalid)
        return QImage();
    // Mapping changes the frame object, so a second handle to the same data is mapped, not the
    // const input.
    QVideoFrame frame(input);
    if (!frame.map(QAbstractVideoBuffer::ReadOnly))
        return QImage();
    QImage copy;
    const int width = frame.width();
    const int height = frame.height();
    const qint64 stride = frame.bytesPerLine();
    const qint64 rowBytes = qint64(width) * QImage::toPixelFormat(format).bitsPerPixel() / 8;
    // The back end's sizes are checked against what it mapped before a row is read.
    if (width > 0 && height > 0 && stride >= rowBytes && frame.bits()
        && stride * (height - 1) + rowBytes <= frame.mappedBytes()) {
        // The inner QImage only borrows the mapped bytes; copy() must run before unmap().
        copy = QImage(frame.bits(), width, height, int(stride), format).copy();
    }
    frame.unmap();
    return copy;
}
