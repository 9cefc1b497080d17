#pragma once

#include <QImage>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <opencv2/videoio.hpp>

// Reads the frame rate and frame count of a video file through OpenCV. It is a
// thread with play and stop controls whose body does nothing: only the file
// information and the opening are used.
class CVideoAnalysisPlayer : public QThread
{
    Q_OBJECT

public:
    CVideoAnalysisPlayer();
    explicit CVideoAnalysisPlayer(QObject* parent);
    ~CVideoAnalysisPlayer() override;

    // Opens the file for a moment and writes its frame count (whole frames) and
    // frame rate; false, with both outputs untouched, when it cannot be opened.
    bool GetVideoInfo(QString path, qint64* frameCount, double* framesPerSecond);
    // Opens the file and keeps it open; its rate is kept as a whole number.
    bool loadVideo(QString path);
    void Play();
    void Stop();
    bool isStopped() const { return m_bStop; }
    int FrameRate() const { return m_FrameRate; }

    // Opens capture on a local file: only an existing regular file reaches
    // OpenCV, and only through its file back ends (never its image-sequence
    // reader, which would take "%" in a name as a pattern, nor a camera).
    static bool OpenFile(cv::VideoCapture& capture, const QString& path);

signals:
    void processedImage(QImage& image);

protected:
    void run() override;

private:
    bool m_bStop = true;
    QMutex m_Mutex;
    QWaitCondition m_Condition;
    int m_FrameRate = 0;
    cv::VideoCapture m_Capture;
};
