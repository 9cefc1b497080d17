// The video module: OpenCV's video capture on local files (VideoCapture.h).

#include "video/VideoCapture.h"

#include <QFileInfo>

#include <opencv2/videoio.hpp>

namespace {

class CVideoCapture final : public IVideoCapture
{
public:
    bool Open(const QString& path) override
    {
        m_Capture.release();
        const QFileInfo info(path);
        if (path.isEmpty() || !info.exists() || !info.isFile())
            return false;
        const std::string name = path.toUtf8().toStdString();
        for (int api : {int(cv::CAP_FFMPEG), int(cv::CAP_OPENCV_MJPEG)}) {
            try {
                if (m_Capture.open(name, api) && m_Capture.isOpened())
                    return true;
            } catch (const cv::Exception&) {
                // A back end that refuses the file by throwing is the same as one that does not open it.
            }
            m_Capture.release();
        }
        return false;
    }
    void Release() override { m_Capture.release(); }
    bool IsOpened() const override { return m_Capture.isOpened(); }
    double FramesPerSecond() const override { return m_Capture.get(cv::CAP_PROP_FPS); }
    double FrameCount() const override { return m_Capture.get(cv::CAP_PROP_FRAME_COUNT); }
    bool Seek(qint64 frame) override { return m_Capture.set(cv::CAP_PROP_POS_FRAMES, double(frame)); }
    bool Grab() override { return m_Capture.grab(); }
    bool Read(cv::Mat* frame) override { return m_Capture.read(*frame); }

private:
    cv::VideoCapture m_Capture;
};

} // namespace

extern "C" Q_DECL_EXPORT IVideoCapture* VelmoNewVideoCapture()
{
    return new CVideoCapture;
}
