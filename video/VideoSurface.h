#pragma once

#include <QAbstractVideoSurface>
#include <QElapsedTimer>
#include <QImage>

class CDataManager;
class QWidget;

// The camera's viewfinder surface. Every frame the camera delivers is handed on
// as a picture (frameArived). While the camera records and a logger run is
// under way, each frame also stores a couple (milliseconds since the recording
// started, the run's latest sample index) in the run, which is what ties the
// recorded video to the run's samples. The run is the one under way when
// recording and run first overlap; its earlier couples (of another recording)
// are dropped, as a run is tied to one video.
class CVideoSurface : public QAbstractVideoSurface
{
    Q_OBJECT

public:
    explicit CVideoSurface(QWidget* parent = nullptr);

    void setDataManager(CDataManager* data) { m_pDataManager = data; }
    // Setters, named as the window has always called them.
    void isExperimentRunning(bool running);
    // true restarts the recording clock, also when recording was on already.
    void isRecording(bool recording);
    // Appends the couple to the recorded run, when there is one.
    void saveFrameSampleCouple(long milliseconds, int sampleIndex);

    QList<QVideoFrame::PixelFormat> supportedPixelFormats(
        QAbstractVideoBuffer::HandleType type = QAbstractVideoBuffer::NoHandle) const override;
    bool present(const QVideoFrame& frame) override;

    // Key of the run this recording's couples go to; -1 while none.
    int RecordedRunKey() const { return m_RunKey; }
    int LastFrameTime() const { return m_LastFrameTime; }

signals:
    void frameArived(QImage image);

private:
    CDataManager* m_pDataManager = nullptr;
    bool m_bExperimentRunning = false;
    bool m_bRecording = false;
    int m_LastFrameTime = 0; // ms from the recording start
    // Monotonic, so a recording across midnight keeps counting up.
    QElapsedTimer m_RecordingStart;
    int m_RunKey = -1;
};
