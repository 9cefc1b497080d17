#pragma once

#include "video/VideoFrameReader.h"

#include <QImage>
#include <QPoint>

class CVideoAxisEditor;
class CVideoImageLabel;
class CVideoTrackingSession;
class QWidget;

// The picture of a video-analysis window: the label it is drawn in, the frame
// shown at its full size, and the reader that decodes the frames shown at
// rest by their index. Window coordinates are the window's own; picture
// coordinates the label's; video pixels the frame's.
class CVideoAnalysisPicture
{
public:
    // The label is a Qt child of window, black until a frame is shown.
    explicit CVideoAnalysisPicture(QWidget& window);

    CVideoImageLabel* Label() const { return m_pVideoLabel; }
    const QImage& Frame() const { return m_currentFrame; }
    void SetFrame(const QImage& frame) { m_currentFrame = frame; }

    // A newly opened file: no frame until one is read or played.
    void Open(const QString& file);
    // The picture of frame index of the file; null when it has none.
    QImage Read(qint64 index);

    // Draws the frame scaled to the label, with the axis, the tracking's
    // marks and trail and the object rectangle over it.
    void Draw(const CVideoAxisEditor& axis, const CVideoTrackingSession& tracking);

    // The maps of VideoGeometry.h for the frame shown.
    QPoint PointToVideoView(QPoint videoPixel) const;
    QPoint VideoViewPointToView(QPoint picturePoint) const;
    // Window coordinates to video pixels, through the picture's real place.
    QPoint ToVideo(QPoint windowPos) const;
    // Where the picture's point p is in window coordinates.
    QPoint PictureToWindow(QPoint p) const;

private:
    CVideoImageLabel* m_pVideoLabel; // Qt child of the window
    QImage m_currentFrame;
    CVideoFrameReader m_reader;
};
