#pragma once

#include <QImage>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include "video/VideoCapture.h"

#include <memory>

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

signals:
    void processedImage(QImage& image);

protected:
    void run() override;

private:
    bool m_bStop = true;
    QMutex m_Mutex;
    QWaitCondition m_Condition;
    int m_FrameRate = 0;
    // Opens a local file only (IVideoCapture::Open); made at the first open.
    std::unique_ptr<IVideoCapture> m_Capture;
    bool OpenFile(const QString& path);
};
