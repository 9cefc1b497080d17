#include "video/VideoAnalysisControls.h"

#include "windowbase/MultiAction.h"

#include <QCoreApplication>
#include <QLabel>
#include <QSlider>
#include <QToolBar>

namespace {

const QString Pictures = QStringLiteral(":/images/Video/");

QString VideoPicture(const char* name)
{
    return Pictures + QLatin1String(name);
}

const char* const ToolBarStyle = "border-style: none; border:none; margin: 0px;  spacing: 0px";

MultiAction* MakeAction(QWidget& window, const QString& text, const QString& normal, const QString& pressed,
    const QString& hover, const QString& disabled, bool checkable)
{
    auto* action = new MultiAction(QIcon(normal), text, &window);
    action->setToolTip(text);
    action->setNormalIcon(QIcon(normal));
    action->setPressedIcon(QIcon(pressed));
    action->setHoverIcon(QIcon(hover));
    action->setDisabledIcon(QIcon(disabled));
    action->setCheckable(checkable);
    action->RefreshNormal();
    return action;
}

void PutOnToolBar(QToolBar* bar, MultiAction* action)
{
    bar->addAction(action);
    if (QWidget* button = bar->widgetForAction(action)) {
        action->setAssociatedWidget(button);
        button->installEventFilter(action);
    }
}

void SetAllIcons(MultiAction* action, const QIcon& normal, const QIcon& disabled)
{
    action->setNormalIcon(normal);
    action->setPressedIcon(normal);
    action->setHoverIcon(normal);
    action->setDisabledIcon(disabled);
    action->RefreshNormal();
}

} // namespace

CVideoAnalysisControls::CVideoAnalysisControls(QWidget& window)
{
    // The texts keep the window's translation context.
    auto makeBar = [&window](const char* style, QSize size, QPoint at, QSize icons, bool fill) {
        auto* bar = new QToolBar(&window);
        bar->setMovable(false);
        bar->setStyleSheet(QLatin1String(style));
        bar->resize(size);
        bar->move(at);
        bar->setIconSize(icons);
        bar->setAutoFillBackground(fill);
        return bar;
    };
    playbackBar = makeBar("border-style: none; border:none; margin: 0px; spacing: 5px", QSize(200, 30), QPoint(10, 0),
        QSize(23, 34), false);
    trackingBar = makeBar(ToolBarStyle, QSize(200, 30), QPoint(0, 40), QSize(38, 38), true);
    nextFrameBar = makeBar(ToolBarStyle, QSize(100, 36), QPoint(0, 0), QSize(22, 36), true);
    startTrackBar = makeBar(ToolBarStyle, QSize(100, 36), QPoint(0, 0), QSize(30, 36), true);

    auto set = [&](const char* word, const char* normal, const char* pressed, const char* hover, const char* disabled,
                   const QString& text, bool checkable) {
        const QString w = QLatin1String(word);
        return MakeAction(window, text, Pictures + w + QLatin1String(normal), Pictures + w + QLatin1String(pressed),
            Pictures + w + QLatin1String(hover), Pictures + w + QLatin1String(disabled), checkable);
    };
    open = set("Open", "_normal.png", "_press.png", "_Rollover.png", "_disable.png",
        QCoreApplication::translate("CVideoAnlysisWindow", "Open"), false);
    play = set("Play", "_normal.png", "_press.png", "_Rollover.png", "_disable.png",
        QCoreApplication::translate("CVideoAnlysisWindow", "Play"), true);
    moveAxis = set("Axis-source", "_normal.png", "_press.png", "_Rollover.png", "_disable.png",
        QCoreApplication::translate("CVideoAnlysisWindow", "Move Axis"), true);
    showAxes = set("Axis-source", "_normal.png", "_press.png", "_Rollover.png", "_disable.png",
        QCoreApplication::translate("CVideoAnlysisWindow", "Show Axes"), true);
    setAxisAngle = set("Axis-angle", "_normal.png", "_press.png", "_Rollover.png", "_disable.png",
        QCoreApplication::translate("CVideoAnlysisWindow", "Set Axis Angle"), true);
    setObject = set("Targeting", "_Normal.png", "_Press.png", "_Rollover.png", "_Disable.png",
        QCoreApplication::translate("CVideoAnlysisWindow", "Set Object"), true);
    track = MakeAction(window, QCoreApplication::translate("CVideoAnlysisWindow", "Start Tracking"),
        VideoPicture("Tracking_Normal.png"), VideoPicture("Tracking_Normal.png"), VideoPicture("Tracking_Normal.png"),
        VideoPicture("Tracking_Disable.png"), true);
    trackMode = MakeAction(window, QCoreApplication::translate("CVideoAnlysisWindow", "Tracking Mode Auto/Manual"),
        VideoPicture("Auto_Normal.png"), VideoPicture("Auto_Normal.png"), VideoPicture("Auto_Normal.png"),
        VideoPicture("Auto_Normal.png"), true);
    prevFrame = set("BackVideo", "_Normal.png", "_Press.png", "_Rollover.png", "_Disable.png",
        QCoreApplication::translate("CVideoAnlysisWindow", "Previous Frame"), false);
    nextFrame = set("NextVideo", "_Normal.png", "_Press.png", "_Rollover.png", "_Disable.png",
        QCoreApplication::translate("CVideoAnlysisWindow", "Next Frame"), false);

    PutOnToolBar(playbackBar, open);
    PutOnToolBar(playbackBar, play);
    PutOnToolBar(playbackBar, prevFrame);
    trackObjectLabel = new QLabel(QCoreApplication::translate("CVideoAnlysisWindow", "Track Object:"), &window);
    trackObjectLabel->setStyleSheet(QStringLiteral("color: rgb(64,64,64)"));
    trackingBar->addWidget(trackObjectLabel);
    PutOnToolBar(trackingBar, showAxes);
    PutOnToolBar(trackingBar, trackMode);
    trackMode->setChecked(true);
    PutOnToolBar(trackingBar, setObject);
    PutOnToolBar(nextFrameBar, nextFrame);
    PutOnToolBar(startTrackBar, track);

    positionSlider = new QSlider(Qt::Horizontal, &window);
    positionSlider->setRange(0, SliderRange);
    positionSlider->setStyleSheet(QStringLiteral(
        "QSlider::handle:horizontal {image: url(%1Slider-dot_normal.png); margin: -5px 0;}"
        "QSlider::groove:horizontal {border: none; background: #999999; height: 2px; border-radius: 2px;}"
        "QSlider::handle:horizontal:disabled {image: url(%1Slider-dot_disable.png); margin: -5px 0;}"
        "QSlider::groove:horizontal:disabled {border: none; background: #aaa; height: 2px; border-radius: 2px;}")
                                      .arg(Pictures));
    timeLabel = new QLabel(QStringLiteral("00:00:00"), &window);
    // As high as the font's line, so the digits keep their feet.
    timeLabel->resize(100, qMax(15, timeLabel->fontMetrics().height()));
    timeLabel->setAlignment(Qt::AlignHCenter);
    timeLabel->setStyleSheet(QStringLiteral("color: rgb(64,64,64)"));
}

void CVideoAnalysisControls::Update(const CVideoControlState& state)
{
    moveAxis->setChecked(false);
    setAxisAngle->setChecked(false);
    setObject->setChecked(false);
    showAxes->setChecked(state.axisVisible);
    // The window's edit modes: 1 move axis, 2 axis angle, 3 object.
    if (state.editMode == 1)
        moveAxis->setChecked(true);
    else if (state.editMode == 2)
        setAxisAngle->setChecked(true);
    else if (state.editMode == 3)
        setObject->setChecked(true);

    if (state.videoAvailable) {
        track->setEnabled((state.objectSelected || !state.automatic) && !state.loggerRunning);
        track->setChecked(state.tracking);
        play->setChecked(state.playing);
        for (MultiAction* action : {moveAxis, setAxisAngle, open, play, trackMode, nextFrame, prevFrame})
            action->setEnabled(!state.tracking);
        setObject->setEnabled(!state.tracking && state.automatic);
        positionSlider->setEnabled(true);
    } else {
        for (MultiAction* action : {play, track, moveAxis, setAxisAngle, setObject, nextFrame, prevFrame})
            action->setEnabled(false);
        positionSlider->setEnabled(false);
    }
    trackMode->setChecked(state.automatic);
    if (state.playing) {
        for (MultiAction* action : {track, moveAxis, setAxisAngle, setObject, open, trackMode})
            action->setEnabled(false);
    }
    open->setEnabled(true);
}

void CVideoAnalysisControls::LayOut(int l, int lw, int yb, int w, int r, bool rtl)
{
    if (!rtl) {
        playbackBar->setGeometry(l + 10, yb, lw, 36);
        positionSlider->setFixedSize(qMax(0, lw - 145), 12);
        positionSlider->move(l + 105, yb + 11);
        nextFrameBar->setGeometry(w - r - 31, yb, 100, 36);
        startTrackBar->setGeometry(w - r - 36, yb + 40, 100, 36);
        trackingBar->setGeometry(l + 13, yb + 40, lw, 36);
        timeLabel->move(l + 105 + positionSlider->width() / 2 - timeLabel->width() / 2, yb + 19);
    } else {
        playbackBar->setGeometry(l + 10, yb, lw - 20, 36);
        // The slider starts right of the next-frame button, as it ends left
        // of it left to right; at x 0 the button covered its start.
        positionSlider->setFixedSize(qMax(0, lw - 160), 12);
        positionSlider->move(RtlSliderLeft, yb + 11);
        nextFrameBar->setGeometry(10, yb, 36, 36);
        startTrackBar->setGeometry(15, yb + 40, 36, 36);
        trackingBar->setGeometry(l, yb + 40, lw - 15, 36);
        timeLabel->move(RtlSliderLeft + positionSlider->width() / 2 - timeLabel->width() / 2, yb + 19);
    }
}

void CVideoAnalysisControls::ShowTracking(bool tracking)
{
    if (tracking)
        SetAllIcons(track, QIcon(VideoPicture("TrackPause_Normal.png")), QIcon(VideoPicture("TrackPause_Normal.png")));
    else
        SetAllIcons(track, QIcon(VideoPicture("Tracking_Normal.png")), QIcon(VideoPicture("Tracking_Disable.png")));
}

void CVideoAnalysisControls::ShowTrackMode()
{
    const QIcon icon(VideoPicture(trackMode->isChecked() ? "Auto_Normal.png" : "Manual_Normal.png"));
    SetAllIcons(trackMode, icon, icon);
}
