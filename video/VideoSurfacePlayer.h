#pragma once

#include <QAbstractVideoSurface>
#include <QImage>
#include <QTime>

class CDataManager;
class QWidget;

// The video output of a media player: every played frame is handed on as an
// upright picture together with the frame index that the owning window keeps
// (frameIndex; the surface never changes it). The media back end waits for
// present() on its own thread, and breaks off its stream (a data stream
// error) when present() takes more than 300 ms, as a loaded machine's
// drawing may: whoever draws the frames takes frameArived queued.
class CVideoSurface_Player : public QAbstractVideoSurface
{
    Q_OBJECT

public:
    explicit CVideoSurface_Player(QWidget* parent = nullptr);

    void setDataManager(CDataManager* data) { m_pDataManager = data; }
    void setIsPlaying(bool playing) { m_bPlaying = playing; }
    bool IsPlaying() const { return m_bPlaying; }
    // The owner's last position or duration in milliseconds; kept, not read.
    void setDuration(qint64 duration);
    qint64 Duration() const { return m_Duration; }
    void isFrameSampleCoupleExist(long) { }

    QList<QVideoFrame::PixelFormat> supportedPixelFormats(
        QAbstractVideoBuffer::HandleType type = QAbstractVideoBuffer::NoHandle) const override;
    bool present(const QVideoFrame& frame) override;

    qint64 frameIndex = 0;

signals:
    void frameArived(QImage image, qint64 frameIndex);

private:
    CDataManager* m_pDataManager = nullptr;
    bool m_bPlaying = false;
    QTime m_ReferenceTime;
    qint64 m_Duration = 0;
};
