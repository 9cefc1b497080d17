/*
 * Shows either the camera's picture, which can be recorded, or a video being played, on separate
 * pages of one stacked widget. Changing the page is what starts one source and stops the other, so
 * most paths set up their source first and then switch. Frames from both surfaces are copied, kept
 * and scaled into their labels. The recorder's and player's state changes drive the button texts,
 * the surfaces and the signals sent to the hub, while m_videoFile and m_runKey link a recording to
 * its run for later playback.
 */
#include "video/VideoWindow.h"

#include "core/DataManager.h"
#include "core/GlobalConstants.h"
#include "core/LeftToRightText.h"
#include "core/PradovalSignals.h"
#include "core/RecordStream.h"
#include "windowbase/PromptService.h"
#include "windowbase/WindowsManagerInterface.h"
#include "video/VideoImageLabel.h"
#include "video/VideoSurface.h"
#include "video/VideoSurfacePlayer.h"

#include "ui_CVideoWindow.h"

#include <QCameraInfo>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMediaMetaData>
#include <QUrl>

namespace {

// hh:mm:ss of a playback position; hours go on past a day.
QString PositionText(qint64 ms)
{
    // Negative positions count as 0. 3,725,000 ms is 3725 s and gives 01:02:05; 90,000,000 ms
    // gives 25:00:00.
    const qint64 seconds = qMax<qint64>(0, ms) / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

// Builds the form and its connections only. The player, its surface and the camera are made in
// initWindow.
CVideoWindow::CVideoWindow(const CVideoWindowParts& parts, Qt::WindowFlags flags)
    : CPradovalWindow(parts.manager, flags)
    , m_ui(new Ui::CVideoWindow)
    , m_Data(parts.data)
    , m_Prompts(parts.prompts)
    , m_DocumentsFolder(parts.documentsFolder)
{
    // The form lives on an inner widget, so its connections by object name
    // never reach this window's slots: each is connected here once.
    auto* content = new QWidget(this);
    m_ui->setupUi(content);
    m_pPlayerImageLabel = new CVideoImageLabel(content);
    m_pCameraImageLabel = new CVideoImageLabel(content);
    setWidget(content);
    setWindowTitle(tr("Synced Video"));

    CPradovalSignals& hub = WindowsManager().Hub();
    connect(&hub, &CPradovalSignals::LoggerStartedRun, this, &CVideoWindow::StartRunning);
    connect(&hub, &CPradovalSignals::LoggerExperimentEnd, this, &CVideoWindow::EndRunning);
    connect(m_ui->btn_rec, &QPushButton::clicked, this, &CVideoWindow::on_btn_rec_clicked);
    connect(m_ui->btn_play, &QPushButton::clicked, this, &CVideoWindow::on_btn_play_clicked);
    connect(m_ui->stackedWidget, &QStackedWidget::currentChanged, this, &CVideoWindow::onStacketWidgetChanged);
    // With no video loaded the slider cannot move; mediaPlayerDurationChanged gives it its real
    // range.
    m_ui->horizontalSlider->setRange(0, 0);
    connect(m_ui->horizontalSlider, &QSlider::sliderPressed, this, &CVideoWindow::onSliderPressed);
    connect(m_ui->horizontalSlider, &QSlider::sliderReleased, this, &CVideoWindow::onSliderReleased);
    connect(m_ui->horizontalSlider, &QSlider::sliderMoved, this, &CVideoWindow::setMediaPlayerPosition);
}

CVideoWindow::~CVideoWindow()
{
    // The player may change state while it is being deleted, and the slots that would answer use
    // the surface and the form deleted below.
    if (m_pMediaPlayer)
        m_pMediaPlayer->disconnect(this);
    DeleteCamera();
    // Deleted here although it is a child of this window: left to the parent it would outlive the
    // surface it plays into.
    delete m_pMediaPlayer;
    delete m_pVideoSurface_Player;
    delete m_ui;
}

// Has to run before the play button, the slider or PlayRunVideo is used, because those use
// m_pMediaPlayer without testing it.
void CVideoWindow::initWindow()
{
    // Closing the window deletes it, so it must have been created with new, and no pointer to it
    // may be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(QStringLiteral(":/images/transperentIcon.png")));
    // Wider where the buttons' texts need more in the desktop's font.
    resize(QSize(415, 385).expandedTo(minimumSizeHint()));
    m_ui->page0_cameraView->setStyleSheet(QStringLiteral("background-color: black;"));
    m_ui->page2_mediaPlayer->setStyleSheet(QStringLiteral("background-color: black;"));
    // Each picture fills its page, whatever the size of the video: the frame
    // is fitted into it, centred.
    for (CVideoImageLabel* picture : {m_pCameraImageLabel, m_pPlayerImageLabel}) {
        // With the Ignored policy the pixmap's size does not count in the layout. Otherwise a
        // picture once scaled up would keep the window from being made smaller again.
        picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        picture->setAlignment(Qt::AlignCenter);
        // Lets eventFilter see the label's resize and fit the last frame again.
        picture->installEventFilter(this);
    }
    m_ui->horizontalLayout_2->addWidget(m_pCameraImageLabel);
    m_ui->horizontalLayout->addWidget(m_pPlayerImageLabel);
    m_ui->l_cameraError->setText(tr("camera unavailable"));
    // The run is started from the main window; this button only mirrors it.
    m_ui->btn_runExp->setEnabled(false);

    m_pVideoSurface_Player = new CVideoSurface_Player();
    m_pVideoSurface_Player->setDataManager(&m_Data);
    connect(m_pVideoSurface_Player, &CVideoSurface_Player::frameArived, this, &CVideoWindow::onPlayerframeArived);
    m_pMediaPlayer = new QMediaPlayer(this);
    m_pMediaPlayer->setVideoOutput(m_pVideoSurface_Player);
    connect(m_pMediaPlayer, &QMediaPlayer::positionChanged, this, &CVideoWindow::mediaPlayerPositionChanged);
    connect(m_pMediaPlayer, &QMediaPlayer::durationChanged, this, &CVideoWindow::mediaPlayerDurationChanged);
    connect(m_pMediaPlayer, &QMediaPlayer::stateChanged, this, &CVideoWindow::onMediaPlayerStateChanged);

    // A null choice stands for the first camera available. This comes last because it may switch
    // the page, and the page slot acts on the player made above.
    setCamera(QCameraInfo());
}

void CVideoWindow::DeleteCamera()
{
    // Users go before what they use: the recorder works on the camera, and the camera delivers
    // into the surface. The pointers are set to null because the slots test them to learn whether
    // there is a camera, and because setCamera can return without making a new one.
    delete m_pMediaRecorder;
    m_pMediaRecorder = nullptr;
    delete m_pCamera;
    m_pCamera = nullptr;
    delete m_pVideoSurface;
    m_pVideoSurface = nullptr;
}

void CVideoWindow::setCamera(const QCameraInfo& chosen)
{
    DeleteCamera();
    QCameraInfo camera = chosen;
    if (camera.isNull()) {
        const QList<QCameraInfo> cameras = QCameraInfo::availableCameras();
        if (!cameras.isEmpty())
            camera = cameras.first();
    }
    if (camera.isNull()) {
        // Nothing to record from: the window still plays videos.
        m_ui->btn_rec->setEnabled(false);
        // All camera pointers are null from here on, so the slots that test them do nothing.
        m_ui->stackedWidget->setCurrentIndex(CameraErrorPage);
        return;
    }
    m_ui->btn_rec->setEnabled(true);
    m_pCamera = new QCamera(camera);
    connect(m_pCamera, QOverload<QCamera::Error>::of(&QCamera::error), this, &CVideoWindow::displayCameraError);

    m_pMediaRecorder = new QMediaRecorder(m_pCamera);
    connect(m_pMediaRecorder, &QMediaRecorder::stateChanged, this, &CVideoWindow::updateRecorderState);
    connect(m_pMediaRecorder, QOverload<QMediaRecorder::Error>::of(&QMediaRecorder::error), this,
        &CVideoWindow::displayRecorderError);
    m_pMediaRecorder->setMetaData(QMediaMetaData::Title, QVariant(QStringLiteral("Test Title")));

    m_pVideoSurface = new CVideoSurface();
    connect(m_pVideoSurface, &CVideoSurface::frameArived, this, &CVideoWindow::onCameraframeArived);
    m_pVideoSurface->setDataManager(&m_Data);
    // A surface made during a run has missed StartRunning, so it is told the present state here.
    m_pVideoSurface->isExperimentRunning(m_bExperimentRunning);
    m_pCamera->setViewfinder(m_pVideoSurface);

    // A new recorder raises no stateChanged for the state it starts in, so the slot is called
    // directly. In the stopped state this also sends SignalVideoRecordStop to the hub, but ties no
    // run as long as m_bRecordingStarted is false.
    updateRecorderState(m_pMediaRecorder->state());
    m_pCamera->setCaptureMode(QCamera::CaptureVideo);

    // Page 0 may be current already, which raises no change: started directly.
    m_ui->stackedWidget->setCurrentIndex(CameraPage);
    onStacketWidgetChanged(CameraPage);
}

// ---------------------------------------------------------------- run coupling

void CVideoWindow::StartRunning()
{
    // Remembered besides being passed on, for a surface that setCamera makes later.
    m_bExperimentRunning = true;
    if (m_pVideoSurface)
        m_pVideoSurface->isExperimentRunning(true);
}

void CVideoWindow::EndRunning()
{
    m_bExperimentRunning = false;
    if (m_pVideoSurface)
        m_pVideoSurface->isExperimentRunning(false);
}

// ---------------------------------------------------------------- recording

void CVideoWindow::on_btn_rec_clicked()
{
    if (!m_pMediaRecorder)
        return;
    // The recorder's own state decides, not the button's text. A paused recorder takes the start
    // branch, where record() resumes it.
    if (m_pMediaRecorder->state() == QMediaRecorder::RecordingState)
        onStopRecording();
    else
        onStartRecording();
}

void CVideoWindow::onStartRecording()
{
    const QString folder = m_DocumentsFolder.isEmpty() ? QDir::homePath() : m_DocumentsFolder;
    // Only the folder is given and the recorder picks the file name, which updateRecorderState
    // reads back once recording has begun.
    if (!m_pMediaRecorder->setOutputLocation(QUrl::fromLocalFile(folder))) {
        m_Prompts.Warning(this, tr("Recording error"), tr("The video cannot be recorded in %1.").arg(PathText(folder)));
        return;
    }
    // Set before record(), so that the stop which follows is known to end a recording started here
    // and may be tied to a run.
    m_bRecordingStarted = true;
    m_pMediaRecorder->record();
    m_ui->btn_rec->setText(tr("Stop recording"));
}

void CVideoWindow::onStopRecording()
{
    m_pMediaRecorder->stop();
    m_ui->btn_rec->setText(tr("Start recording"));
    // m_videoFile was filled in when the recorder reported RecordingState, or by PlayRunVideo;
    // while it is empty there is nothing to load.
    if (m_pMediaPlayer && !m_videoFile.isEmpty())
        m_pMediaPlayer->setMedia(QUrl::fromLocalFile(m_videoFile));
}

void CVideoWindow::updateRecorderState(QMediaRecorder::State state)
{
    CPradovalSignals& hub = WindowsManager().Hub();
    switch (state) {
    case QMediaRecorder::RecordingState:
        // actualLocation() names the file really written, not the folder that was asked for.
        m_videoFile = m_pMediaRecorder->actualLocation().toLocalFile();
        if (m_pVideoSurface)
            m_pVideoSurface->isRecording(true);
        hub.SignalVideoRecordStart();
        break;
    case QMediaRecorder::PausedState:
        if (m_pVideoSurface)
            m_pVideoSurface->isRecording(false);
        hub.SignalVideoRecordPause();
        break;
    case QMediaRecorder::StoppedState:
        if (m_pVideoSurface)
            m_pVideoSurface->isRecording(false);
        // The run that this recording is tied to is the one its playback follows.
        if (m_bRecordingStarted && m_pVideoSurface && m_pVideoSurface->RecordedRunKey() >= 0) {
            // A negative key means that the surface recorded no run, and the earlier m_runKey then
            // stays. The file name is also stored in the run's folder, if that folder still
            // exists.
            m_runKey = m_pVideoSurface->RecordedRunKey();
            if (CDataFolder* run = m_Data.GetDataFolder(m_runKey))
                run->SetVideoFile(m_videoFile);
        }
        // Cleared after the test above, so a later stopped state without a new recording does not
        // tie the file to a run again.
        m_bRecordingStarted = false;
        hub.SignalVideoRecordStop();
        break;
    }
}

void CVideoWindow::displayCameraError(QCamera::Error)
{
    if (m_pCamera)
        m_Prompts.Warning(this, tr("Camera error"), m_pCamera->errorString());
}

void CVideoWindow::displayRecorderError(QMediaRecorder::Error)
{
    if (m_pMediaRecorder)
        m_Prompts.Warning(this, tr("Recording error"), m_pMediaRecorder->errorString());
}

// ---------------------------------------------------------------- playback

void CVideoWindow::on_btn_play_clicked()
{
    // With media loaded on the player page the button only toggles between pause and play. On any
    // other page, or without media, it goes on to find a file.
    if (m_ui->stackedWidget->currentIndex() == PlayerPage && !m_pMediaPlayer->media().isNull()) {
        if (m_pMediaPlayer->state() == QMediaPlayer::PlayingState)
            m_pMediaPlayer->pause();
        else
            m_pMediaPlayer->play();
        return;
    }
    QString file = m_videoFile;
    // The remembered file may have been moved or deleted since, in which case the user is asked
    // for one. Cancelling the dialog leaves player and page as they were.
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        const QString folder = m_DocumentsFolder.isEmpty() ? QDir::homePath() : m_DocumentsFolder;
        file = m_Prompts.OpenFileName(this, QCoreApplication::translate("QTranslator", "Open Video"), folder,
            QCoreApplication::translate("QTranslator", "video Files") + QStringLiteral("  (*.") + s_videoFileSuffix
                + QStringLiteral(")"));
        if (file.isEmpty())
            return;
    }
    // The media must be set before the page changes, because onStacketWidgetChanged calls play()
    // at once.
    m_pMediaPlayer->setMedia(QUrl::fromLocalFile(file));
    if (m_ui->stackedWidget->currentIndex() == PlayerPage)
        m_pMediaPlayer->play();
    else
        m_ui->stackedWidget->setCurrentIndex(PlayerPage); // the page change starts playback
}

void CVideoWindow::PlayRunVideo(const QString& file, int runKey)
{
    // Both are set before playback starts, since onMediaPlayerStateChanged sends m_runKey to the
    // hub as soon as the player reports that it is playing.
    m_videoFile = file;
    m_runKey = runKey;
    m_pMediaPlayer->setMedia(QUrl::fromLocalFile(file));
    // Setting the page that is already current raises no currentChanged, so playback is started
    // directly in that case.
    if (m_ui->stackedWidget->currentIndex() == PlayerPage)
        m_pMediaPlayer->play();
    else
        m_ui->stackedWidget->setCurrentIndex(PlayerPage);
}

void CVideoWindow::onStacketWidgetChanged(int page)
{
    // Stops one source before starting the other, so that camera and player do not run together.
    // The camera error page matches neither branch and leaves both as they are.
    if (page == CameraPage) {
        if (m_pMediaPlayer)
            m_pMediaPlayer->stop();
        if (m_pCamera)
            m_pCamera->start();
    } else if (page == PlayerPage) {
        if (m_pCamera)
            m_pCamera->stop();
        if (m_pMediaPlayer)
            m_pMediaPlayer->play();
        m_ui->btn_play->setText(QStringLiteral("pause"));
    }
}

void CVideoWindow::onCameraframeArived(QImage image)
{
    // The image shares the frame's pixels only while it is delivered.
    m_cameraFrame = image.copy();
    ShowFitted(m_pCameraImageLabel, m_cameraFrame);
}

void CVideoWindow::onPlayerframeArived(QImage image)
{
    // A copy of its own, as for the camera, so that eventFilter can still scale the frame after
    // its delivery, for example while the video is paused.
    m_playerFrame = image.copy();
    ShowFitted(m_pPlayerImageLabel, m_playerFrame);
}

void CVideoWindow::ShowFitted(CVideoImageLabel* label, const QImage& frame)
{
    // There is no frame before the first delivery, and a label may have no area before it is laid
    // out.
    if (frame.isNull() || label->width() <= 0 || label->height() <= 0)
        return;
    // The aspect ratio is kept: a 1280 by 720 frame in a 400 by 300 label becomes 400 by 225,
    // centred by the label's alignment. Scaling starts from the full frame each time, so repeated
    // resizing does not add up losses.
    label->setPixmap(QPixmap::fromImage(frame.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

bool CVideoWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == m_pPlayerImageLabel)
            ShowFitted(m_pPlayerImageLabel, m_playerFrame);
        else if (watched == m_pCameraImageLabel)
            ShowFitted(m_pCameraImageLabel, m_cameraFrame);
    }
    // The resize is only observed; the base class decides whether the event goes on to the label.
    return CPradovalWindow::eventFilter(watched, event);
}

int CVideoWindow::NotifyInterval() const
{
    const int interval = m_pMediaPlayer ? m_pMediaPlayer->notifyInterval() : 0;
    // One slider step stands for this many milliseconds. The result is never zero, as the position
    // and duration slots divide by it.
    return interval > 0 ? interval : 1000;
}

void CVideoWindow::mediaPlayerPositionChanged(qint64 position)
{
    // Despite its name, setDuration is given the playback position here, as is the label below.
    m_pVideoSurface_Player->setDuration(position);
    m_ui->label_movieDuration->setText(PositionText(position));
    // A value set here raises no sliderMoved, so the player is not sent back.
    m_ui->horizontalSlider->setValue(int(qMin<qint64>(position / NotifyInterval(), INT_MAX)));
    const qint64 duration = m_pMediaPlayer->duration();
    // A duration of 0 means that the length is not known yet; without that test a position of 0
    // would count as the end and stop the player.
    if (duration > 0 && position >= duration)
        m_pMediaPlayer->stop();
}

void CVideoWindow::mediaPlayerDurationChanged(qint64 duration)
{
    // With an interval of 1000 ms a video of 95,400 ms gives the range 0 to 95. A negative
    // duration counts as 0, and the upper bound keeps the conversion to int from overflowing.
    m_ui->horizontalSlider->setRange(0, int(qMin<qint64>(qMax<qint64>(0, duration) / NotifyInterval(), INT_MAX)));
}

void CVideoWindow::setMediaPlayerPosition(int newPosition)
{
    // The player's answer must not move the slider under the user's hand.
    disconnect(m_pMediaPlayer, &QMediaPlayer::positionChanged, this, &CVideoWindow::mediaPlayerPositionChanged);
    // The reverse of the division in mediaPlayerPositionChanged: step 12 at 1000 ms goes to 12,000
    // ms. Both directions must use the same interval, or the slider and the video drift apart.
    m_pMediaPlayer->setPosition(qint64(newPosition) * NotifyInterval());
    // Without this the slider and the time label would stop following playback after the first
    // drag.
    connect(m_pMediaPlayer, &QMediaPlayer::positionChanged, this, &CVideoWindow::mediaPlayerPositionChanged);
}

void CVideoWindow::onSliderPressed()
{
    // Keeps playback from moving the slider on while it is held.
    m_pMediaPlayer->pause();
}

void CVideoWindow::onMediaPlayerStateChanged(QMediaPlayer::State state)
{
    CPradovalSignals& hub = WindowsManager().Hub();
    switch (state) {
    case QMediaPlayer::PlayingState:
        m_ui->btn_play->setText(QStringLiteral("pause"));
        // The surface gets the playing state and the present position before the hub announces the
        // playback to others.
        m_pVideoSurface_Player->setIsPlaying(true);
        m_pVideoSurface_Player->setDuration(m_pMediaPlayer->position());
        // Resuming after a pause comes through here as well, and a pause itself is not signalled,
        // so the hub can get a second start without a stop in between.
        hub.SignalVideoPlaybackStart(m_runKey);
        break;
    case QMediaPlayer::PausedState:
        m_ui->btn_play->setText(QStringLiteral("play"));
        m_pVideoSurface_Player->setIsPlaying(false);
        break;
    case QMediaPlayer::StoppedState:
        m_ui->btn_play->setText(QStringLiteral("play"));
        m_pVideoSurface_Player->setIsPlaying(false);
        hub.SignalVideoPlaybackStop();
        break;
    }
}

void CVideoWindow::resizeEvent(QResizeEvent* event)
{
    // The pictures are not fitted here: their labels get their sizes from the layout, and
    // eventFilter answers those resizes.
    CPradovalWindow::resizeEvent(event);
}

// ---------------------------------------------------------------- workspace block

int CVideoWindow::saveToFile(QDataStream* stream)
{
    // The base class writes its geometry block first and the end tag closes it. loadFromFile
    // relies on that tag to stop, so anything added must be written before it.
    CPradovalWindow::saveToFile(stream);
    *stream << qint16(TagVideoWindowEnd);
    return LoadOk;
}

int CVideoWindow::loadFromFile(QDataStream* stream)
{
    qint16 tag = 0;
    while (tag != TagVideoWindowEnd) {
        // A stream that ends before the end tag was found is reported as cut short.
        if (!ReadRecordTag(stream, &tag))
            return LoadCutShort;
        if (tag == TagGeometryStart) {
            // The start tag has been read already, so the base class goes on right behind it. Its
            // failure ends the loading, as the stream's place is then unknown; other tags are
            // passed over.
            const int result = CPradovalWindow::loadFromFile(stream);
            if (result != LoadOk)
                return result;
        }
    }
    return LoadOk;
}
