#pragma once

#include "windowbase/PradovalWindow.h"
#include "windowbase/WindowViews.h"

#include <QCamera>
#include <QImage>
#include <QMediaPlayer>
#include <QMediaRecorder>

class CDataManager;
class CPromptService;
class CVideoImageLabel;
class CVideoSurface;
class CVideoSurface_Player;
class QCameraInfo;

namespace Ui {
class CVideoWindow;
}

// What a synced video window is built with. Each part outlives the window.
struct CVideoWindowParts {
    IWindowsManager& manager; // parent area and signal hub
    CDataManager& data; // the runs the recording is tied to
    CPromptService& prompts; // warnings and the file dialog
    QString documentsFolder; // where recordings go and files are offered; empty: the home folder
};

// The synced video window: records camera video while a logger run is under way,
// tying each camera frame to the run's latest sample, and plays recorded videos
// back, announcing recording and playback on the signal hub so that graph and
// table windows can follow. Its workspace block is the geometry record and an
// end tag; the workspace saver keeps no block of it.
class CVideoWindow : public CPradovalWindow, public IVideoView
{
    Q_OBJECT

public:
    enum VideoWindowTag : qint16 { TagVideoWindowEnd = 1112 };
    enum Page { CameraPage = 0, CameraErrorPage = 1, PlayerPage = 2 };

    explicit CVideoWindow(const CVideoWindowParts& parts, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CVideoWindow() override;

    void initWindow() override;
    // The camera of that device; a null info: the first camera, if any. With
    // no camera the window shows that the camera is unavailable.
    void setCamera(const QCameraInfo& camera);

    int saveToFile(QDataStream* stream) override;
    // LoadOk at the end tag, LoadCutShort when the stream ends first; tags that
    // are no part of the block are passed over alone.
    int loadFromFile(QDataStream* stream) override;

    // Plays a run's video: playback is announced with the run's key.
    void PlayRunVideo(const QString& file, int runKey) override;

    Ui::CVideoWindow& Form() const { return *m_ui; }
    QMediaPlayer* Player() const { return m_pMediaPlayer; }
    QMediaRecorder* Recorder() const { return m_pMediaRecorder; }
    CVideoSurface* CameraSurface() const { return m_pVideoSurface; }
    CVideoSurface_Player* PlayerSurface() const { return m_pVideoSurface_Player; }
    CVideoImageLabel* PlayerPicture() const { return m_pPlayerImageLabel; }
    CVideoImageLabel* CameraPicture() const { return m_pCameraImageLabel; }
    QString VideoFile() const { return m_videoFile; }
    int RunKey() const { return m_runKey; }

public slots:
    void StartRunning();
    void EndRunning();
    void on_btn_rec_clicked();
    void onStartRecording();
    void onStopRecording();
    void on_btn_play_clicked();
    void onStacketWidgetChanged(int page);
    void onCameraframeArived(QImage image);
    void onPlayerframeArived(QImage image);
    void updateRecorderState(QMediaRecorder::State state);
    void displayCameraError(QCamera::Error error);
    void displayRecorderError(QMediaRecorder::Error error);
    void mediaPlayerPositionChanged(qint64 position);
    void mediaPlayerDurationChanged(qint64 duration);
    void setMediaPlayerPosition(int newPosition);
    void onMediaPlayerStateChanged(QMediaPlayer::State state);
    void onSliderPressed();
    void onSliderReleased() { }

protected:
    void resizeEvent(QResizeEvent* event) override;
    // A picture that changes size shows its frame fitted again.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows frame in label as large as the label allows, its aspect kept.
    static void ShowFitted(CVideoImageLabel* label, const QImage& frame);
    // The player's notice interval in ms, never 0 (the slider counts in it).
    int NotifyInterval() const;
    void DeleteCamera();

    Ui::CVideoWindow* m_ui;
    CDataManager& m_Data;
    CPromptService& m_Prompts;
    QString m_DocumentsFolder;
    QCamera* m_pCamera = nullptr;
    CVideoSurface* m_pVideoSurface = nullptr;
    CVideoSurface_Player* m_pVideoSurface_Player = nullptr;
    QMediaRecorder* m_pMediaRecorder = nullptr;
    QMediaPlayer* m_pMediaPlayer = nullptr;
    QString m_videoFile;
    int m_runKey = 0;
    bool m_bExperimentRunning = false;
    bool m_bRecordingStarted = false; // a recording of this window is under way or ending
    CVideoImageLabel* m_pPlayerImageLabel = nullptr;
    CVideoImageLabel* m_pCameraImageLabel = nullptr;
    // The last frame each picture showed, at the video's own size.
    QImage m_playerFrame;
    QImage m_cameraFrame;
};
