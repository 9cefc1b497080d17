#include "video/VideoFrameReader.h"

#include <opencv2/imgproc.hpp>

#include <limits>

namespace {

// Frames this close ahead are decoded through rather than sought: a seek in a
// file of key frames far apart decodes from the key frame before anyway.
constexpr qint64 DecodeAheadFrames = 12;

} // namespace

bool CVideoFrameReader::Open(const QString& path)
{
    m_Next = 0;
    if (!m_Capture)
        m_Capture = NewVideoCapture();
    return m_Capture && m_Capture->Open(path);
}

void CVideoFrameReader::Close()
{
    if (m_Capture)
        m_Capture->Release();
    m_Next = 0;
}

bool CVideoFrameReader::Read(qint64 index, cv::Mat* frame)
{
    if (!IsOpen() || index < 0)
        return false;
    // After a failed read the capture's place is unknown: the next read seeks.
    const auto failed = [this] {
        m_Next = std::numeric_limits<qint64>::max();
        return false;
    };
    try {
        if (index < m_Next || index - m_Next > DecodeAheadFrames) {
            if (!m_Capture->Seek(index))
                return failed();
            m_Next = index;
        }
        while (m_Next < index) {
            if (!m_Capture->Grab())
                return failed();
            ++m_Next;
        }
        if (!m_Capture->Read(frame) || frame->empty())
            return failed();
    } catch (const cv::Exception&) {
        // A file that breaks while it is decoded ends where it broke.
        return failed();
    }
    ++m_Next;
    return frame->type() == CV_8UC3;
}

QImage VideoMatToImage(const cv::Mat& bgr)
{
    if (bgr.empty() || bgr.type() != CV_8UC3)
        return QImage();
    QImage image(bgr.cols, bgr.rows, QImage::Format_RGB888);
    cv::Mat view(image.height(), image.width(), CV_8UC3, image.bits(), size_t(image.bytesPerLine()));
    cv::cvtColor(bgr, view, cv::COLOR_BGR2RGB);
    return image;
}

cv::Mat VideoImageToMat(const QImage& image)
{
    if (image.isNull())
        return cv::Mat();
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const cv::Mat view(
        rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar*>(rgb.constBits()), size_t(rgb.bytesPerLine()));
    cv::Mat bgr;
    cv::cvtColor(view, bgr, cv::COLOR_RGB2BGR);
    return bgr;
}
