#pragma once

#include <QImage>
#include <QString>

#include "video/VideoCapture.h"

#include <opencv2/core.hpp>

// Reads the frames of a video file by their index (0 is the first picture),
// each exactly once per request: the picture of frame n is the n-th picture
// the file decodes to, whatever the file's clock says. Reading the next frame
// decodes on; any other index seeks first. Frames come as three-channel
// matrices in OpenCV's blue, green, red order.
class CVideoFrameReader
{
public:
    // False when the file cannot be read (see CVideoAnalysisPlayer::OpenFile).
    bool Open(const QString& path);
    void Close();
    bool IsOpen() const { return m_Capture && m_Capture->IsOpened(); }
    // The frame at index into *frame (its pixels are the reader's until the
    // next read); false before the first frame or past the last.
    bool Read(qint64 index, cv::Mat* frame);
    // The index the next Read without a seek gives.
    qint64 NextIndex() const { return m_Next; }

private:
    std::unique_ptr<IVideoCapture> m_Capture; // made at the first open
    qint64 m_Next = 0;
};

// A picture of a blue, green, red matrix: red, green, blue, its own copy.
QImage VideoMatToImage(const cv::Mat& bgr);
// A blue, green, red matrix of a picture (alpha dropped), its own copy.
cv::Mat VideoImageToMat(const QImage& image);
