/*
 * Builds the buttons, position slider and clock of the video window and keeps their look in step
 * with the window's state. The constructor makes every widget and action once; LayOut then places
 * the bars, slider and clock for either reading direction. Update sets check marks and enabled
 * states from a state record, while ShowTracking and ShowTrackMode change pictures. No signals are
 * connected here: the window gets at the actions and bars through Action and ToolBar and reacts to
 * them itself.
 */
#include "video/VideoAnalysisControls.h"

#include "windowbase/MultiAction.h"

#include <QCoreApplication>
#include <QLabel>
#include <QSlider>
#include <QToolBar>

namespace {

// A Qt resource folder with its closing slash, so file names are appended directly. The slider's
// style sheet uses it too.
const QString Pictures = QStringLiteral(":/images/Video/");

QString VideoPicture(const char* name)
{
    return Pictures + QLatin1String(name);
}

const char* const ToolBarStyle = "border-style: none; border:none; margin: 0px;  spacing: 0px";

// The window becomes the action's parent and deletes it. The text serves as tooltip as well, since
// the bars show icons.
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

// The button exists only once the bar has taken the action, so addAction comes first. The event
// filter then passes the button's events through the action, which a plain QAction would not see.
void PutOnToolBar(QToolBar* bar, MultiAction* action)
{
    bar->addAction(action);
    if (QWidget* button = bar->widgetForAction(action)) {
        action->setAssociatedWidget(button);
        button->installEventFilter(action);
    }
}

// Gives normal, pressed and hover the same picture, so the button's picture tells its state and
// not where the mouse is. Only the disabled picture can differ.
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
        // Size and position are starting values, which LayOut replaces; the icon size and style
        // stay as given here.
        auto* bar = new QToolBar(&window);
        bar->setMovable(false);
        bar->setStyleSheet(QLatin1String(style));
        bar->resize(size);
        bar->move(at);
        bar->setIconSize(icons);
        bar->setAutoFillBackground(fill);
        return bar;
    };
    m_pPlaybackToolBar = makeBar("border-style: none; border:none; margin: 0px; spacing: 5px", QSize(200, 30),
        QPoint(10, 0), QSize(23, 34), false);
    m_pTrackingToolBar = makeBar(ToolBarStyle, QSize(200, 30), QPoint(0, 40), QSize(38, 38), true);
    m_pNextFrameToolBar = makeBar(ToolBarStyle, QSize(100, 36), QPoint(0, 0), QSize(22, 36), true);
    m_pStartTrackToolBar = makeBar(ToolBarStyle, QSize(100, 36), QPoint(0, 0), QSize(30, 36), true);

    // Joins word and suffix into a path: "Open" and "_normal.png" give
    // ":/images/Video/Open_normal.png". The suffixes are passed each time because resource names
    // are case-sensitive and the sets differ, as in "_normal.png" and "_Normal.png".
    auto set = [&](const char* word, const char* normal, const char* pressed, const char* hover, const char* disabled,
                   const QString& text, bool checkable) {
        const QString w = QLatin1String(word);
        return MakeAction(window, text, Pictures + w + QLatin1String(normal), Pictures + w + QLatin1String(pressed),
            Pictures + w + QLatin1String(hover), Pictures + w + QLatin1String(disabled), checkable);
    };
    // Translations are looked up by the exact context string, so its spelling must stay as it is
    // here: with another one translate() finds no entry and returns the English text.
    m_pOpenAction = set("Open", "_normal.png", "_press.png", "_Rollover.png", "_disable.png",
        QCoreApplication::translate("CVideoAnlysisWindow", "Open"), false);
    m_pPlayAction = set("Play", "_normal.png", "_press.png", "_Rollover.png", "_disable.png",
        QCoreApplication::translate("CVideoAnlysisWindow", "Play"), true);
    // This action and Set Axis Angle are put on none of the bars below; the window reaches them
    // through Action().
    m_pMoveAxisAction = set("Axis-source", "_normal.png", "_press.png", "_Rollover.png", "_disable.png",
        QCoreApplication::translate("CVideoAnlysisWindow", "Move Axis"), true);
    m_pShowAxesAction = set("Axis-source", "_normal.png", "_press.png", "_Rollover.png", "_disable.png",
        QCoreApplication::translate("CVideoAnlysisWindow", "Show Axes"), true);
    m_pSetAxisAngleAction = set("Axis-angle", "_normal.png", "_press.png", "_Rollover.png", "_disable.png",
        QCoreApplication::translate("CVideoAnlysisWindow", "Set Axis Angle"), true);
    m_pSetObjectAction = set("Targeting", "_Normal.png", "_Press.png", "_Rollover.png", "_Disable.png",
        QCoreApplication::translate("CVideoAnlysisWindow", "Set Object"), true);
    m_pTrackButton = MakeAction(window, QCoreApplication::translate("CVideoAnlysisWindow", "Start Tracking"),
        VideoPicture("Tracking_Normal.png"), VideoPicture("Tracking_Normal.png"), VideoPicture("Tracking_Normal.png"),
        VideoPicture("Tracking_Disable.png"), true);
    m_pTrackModeAction
        = MakeAction(window, QCoreApplication::translate("CVideoAnlysisWindow", "Tracking Mode Auto/Manual"),
            VideoPicture("Auto_Normal.png"), VideoPicture("Auto_Normal.png"), VideoPicture("Auto_Normal.png"),
            VideoPicture("Auto_Normal.png"), true);
    m_pPrevFrameAction = set("BackVideo", "_Normal.png", "_Press.png", "_Rollover.png", "_Disable.png",
        QCoreApplication::translate("CVideoAnlysisWindow", "Previous Frame"), false);
    m_pNextFrameAction = set("NextVideo", "_Normal.png", "_Press.png", "_Rollover.png", "_Disable.png",
        QCoreApplication::translate("CVideoAnlysisWindow", "Next Frame"), false);

    // The order of these calls is the order of the buttons on each bar. Next Frame has its own
    // bar, which lets the slider lie between it and the playback buttons.
    PutOnToolBar(m_pPlaybackToolBar, m_pOpenAction);
    PutOnToolBar(m_pPlaybackToolBar, m_pPlayAction);
    PutOnToolBar(m_pPlaybackToolBar, m_pPrevFrameAction);
    m_pTrackObjectLabel = new QLabel(QCoreApplication::translate("CVideoAnlysisWindow", "Track Object:"), &window);
    m_pTrackObjectLabel->setStyleSheet(QStringLiteral("color: rgb(64,64,64)"));
    m_pTrackingToolBar->addWidget(m_pTrackObjectLabel);
    PutOnToolBar(m_pTrackingToolBar, m_pShowAxesAction);
    PutOnToolBar(m_pTrackingToolBar, m_pTrackModeAction);
    // Matches the Auto picture the action was made with. Nothing outside can be connected yet, so
    // no listener hears of this change.
    m_pTrackModeAction->setChecked(true);
    PutOnToolBar(m_pTrackingToolBar, m_pSetObjectAction);
    PutOnToolBar(m_pNextFrameToolBar, m_pNextFrameAction);
    PutOnToolBar(m_pStartTrackToolBar, m_pTrackButton);

    m_pPositionSlider = new QSlider(Qt::Horizontal, &window);
    // SliderValue and ShowSliderValue speak in these steps, not in frames or seconds.
    m_pPositionSlider->setRange(0, SliderRange);
    // The one arg() call fills both %1 places with the picture folder. The negative margin lets
    // the handle stand out above and below the 2 pixel groove.
    m_pPositionSlider->setStyleSheet(QStringLiteral(
        "QSlider::handle:horizontal {image: url(%1Slider-dot_normal.png); margin: -5px 0;}"
        "QSlider::groove:horizontal {border: none; background: #999999; height: 2px; border-radius: 2px;}"
        "QSlider::handle:horizontal:disabled {image: url(%1Slider-dot_disable.png); margin: -5px 0;}"
        "QSlider::groove:horizontal:disabled {border: none; background: #aaa; height: 2px; border-radius: 2px;}")
                                         .arg(Pictures));
    m_pTimeLabel = new QLabel(QStringLiteral("00:00:00"), &window);
    // As high as the font's line, so the digits keep their feet.
    m_pTimeLabel->resize(100, qMax(15, m_pTimeLabel->fontMetrics().height()));
    m_pTimeLabel->setAlignment(Qt::AlignHCenter);
    m_pTimeLabel->setStyleSheet(QStringLiteral("color: rgb(64,64,64)"));
}

// Works in layers, later ones overriding earlier: the rules for a loaded video, then those for
// playing, then Open. Keep that order when adding a control. setChecked emits toggled() on a
// change but not triggered(), so a slot on toggled() also runs for changes made here.
void CVideoAnalysisControls::Update(const CVideoControlState& state)
{
    // All three are cleared first, so at most one edit mode ends up checked; any mode other than
    // 1, 2 or 3 leaves none.
    m_pMoveAxisAction->setChecked(false);
    m_pSetAxisAngleAction->setChecked(false);
    m_pSetObjectAction->setChecked(false);
    m_pShowAxesAction->setChecked(state.axisVisible);
    // The window's edit modes: 1 move axis, 2 axis angle, 3 object.
    if (state.editMode == 1)
        m_pMoveAxisAction->setChecked(true);
    else if (state.editMode == 2)
        m_pSetAxisAngleAction->setChecked(true);
    else if (state.editMode == 3)
        m_pSetObjectAction->setChecked(true);

    if (state.videoAvailable) {
        // Automatic tracking needs a selected object, manual tracking does not: automatic without
        // an object gives disabled, manual without one gives enabled. A running logger disables
        // both. Tracking itself is not part of the test, so the button can still be used to stop
        // it.
        m_pTrackButton->setEnabled((state.objectSelected || !state.automatic) && !state.loggerRunning);
        m_pTrackButton->setChecked(state.tracking);
        m_pPlayAction->setChecked(state.playing);
        for (MultiAction* action : {m_pMoveAxisAction, m_pSetAxisAngleAction, m_pOpenAction, m_pPlayAction,
                 m_pTrackModeAction, m_pNextFrameAction, m_pPrevFrameAction})
            action->setEnabled(!state.tracking);
        // Set apart from the list above because choosing an object also requires automatic mode.
        m_pSetObjectAction->setEnabled(!state.tracking && state.automatic);
        m_pPositionSlider->setEnabled(true);
    } else {
        for (MultiAction* action : {m_pPlayAction, m_pTrackButton, m_pMoveAxisAction, m_pSetAxisAngleAction,
                 m_pSetObjectAction, m_pNextFrameAction, m_pPrevFrameAction})
            action->setEnabled(false);
        m_pPositionSlider->setEnabled(false);
    }
    // ShowTrackMode chooses its picture from this mark, so it has to be called after the mark is
    // up to date.
    m_pTrackModeAction->setChecked(state.automatic);
    // Has to follow the block above, which may just have enabled these. Play, the frame steps and
    // the slider keep what they were given there.
    if (state.playing) {
        for (MultiAction* action : {m_pTrackButton, m_pMoveAxisAction, m_pSetAxisAngleAction, m_pSetObjectAction,
                 m_pOpenAction, m_pTrackModeAction})
            action->setEnabled(false);
    }
    // Last, so it outweighs the lists above that disable Open: another video can be opened in
    // every state.
    m_pOpenAction->setEnabled(true);
}

// The first row starts at yb and the second 40 pixels below. l and lw give the left edge and width
// for the playback and tracking bars; w - r is the right edge from which the next-frame and track
// buttons are placed. Right to left, those two buttons move to fixed places at the left.
void CVideoAnalysisControls::LayOut(int l, int lw, int yb, int w, int r, bool rtl)
{
    if (!rtl) {
        m_pPlaybackToolBar->setGeometry(l + 10, yb, lw, 36);
        // Under 145 pixels the width becomes 0 instead of negative. With l 0 and lw 600 the slider
        // is 455 wide and runs from x 105 to 560.
        m_pPositionSlider->setFixedSize(qMax(0, lw - 145), 12);
        m_pPositionSlider->move(l + 105, yb + 11);
        m_pNextFrameToolBar->setGeometry(w - r - 31, yb, 100, 36);
        m_pStartTrackToolBar->setGeometry(w - r - 36, yb + 40, 100, 36);
        m_pTrackingToolBar->setGeometry(l + 13, yb + 40, lw, 36);
        // Centres the clock under the slider and reads the slider's width, so the slider must be
        // sized first. In the same example x is 105 + 227 - 50 = 282.
        m_pTimeLabel->move(l + 105 + m_pPositionSlider->width() / 2 - m_pTimeLabel->width() / 2, yb + 19);
    } else {
        m_pPlaybackToolBar->setGeometry(l + 10, yb, lw - 20, 36);
        // The slider starts right of the next-frame button, as it ends left
        // of it left to right; at x 0 the button covered its start.
        m_pPositionSlider->setFixedSize(qMax(0, lw - 160), 12);
        m_pPositionSlider->move(RtlSliderLeft, yb + 11);
        m_pNextFrameToolBar->setGeometry(10, yb, 36, 36);
        m_pStartTrackToolBar->setGeometry(15, yb + 40, 36, 36);
        m_pTrackingToolBar->setGeometry(l, yb + 40, lw - 15, 36);
        m_pTimeLabel->move(RtlSliderLeft + m_pPositionSlider->width() / 2 - m_pTimeLabel->width() / 2, yb + 19);
    }
}

// Changes pictures only; the check mark comes from Update. While tracking, the disabled picture is
// the pause one too, so the button looks the same either way.
void CVideoAnalysisControls::ShowTracking(bool tracking)
{
    if (tracking)
        SetAllIcons(
            m_pTrackButton, QIcon(VideoPicture("TrackPause_Normal.png")), QIcon(VideoPicture("TrackPause_Normal.png")));
    else
        SetAllIcons(
            m_pTrackButton, QIcon(VideoPicture("Tracking_Normal.png")), QIcon(VideoPicture("Tracking_Disable.png")));
}

// Reads the action's own check mark, not a state record. The disabled picture equals the normal
// one, so the mode stays readable while the button is disabled.
void CVideoAnalysisControls::ShowTrackMode()
{
    const QIcon icon(VideoPicture(m_pTrackModeAction->isChecked() ? "Auto_Normal.png" : "Manual_Normal.png"));
    SetAllIcons(m_pTrackModeAction, icon, icon);
}

// The action still belongs to the window, so callers must not delete it. With no default case,
// compilers can warn when a new entry is not handled; a value without a case gives null.
MultiAction* CVideoAnalysisControls::Action(Entry entry) const
{
    switch (entry) {
    case Entry::Open:
        return m_pOpenAction;
    case Entry::Play:
        return m_pPlayAction;
    case Entry::PrevFrame:
        return m_pPrevFrameAction;
    case Entry::NextFrame:
        return m_pNextFrameAction;
    case Entry::ShowAxes:
        return m_pShowAxesAction;
    case Entry::MoveAxis:
        return m_pMoveAxisAction;
    case Entry::SetAxisAngle:
        return m_pSetAxisAngleAction;
    case Entry::TrackMode:
        return m_pTrackModeAction;
    case Entry::SetObject:
        return m_pSetObjectAction;
    case Entry::Track:
        return m_pTrackButton;
    }
    return nullptr;
}

QToolBar* CVideoAnalysisControls::ToolBar(Bar bar) const
{
    switch (bar) {
    case Bar::Playback:
        return m_pPlaybackToolBar;
    case Bar::Tracking:
        return m_pTrackingToolBar;
    case Bar::NextFrame:
        return m_pNextFrameToolBar;
    case Bar::StartTrack:
        return m_pStartTrackToolBar;
    }
    return nullptr;
}

// The text is shown as given, centred in a label 100 pixels wide that does not grow, so longer
// text is cut off.
void CVideoAnalysisControls::ShowClock(const QString& text)
{
    m_pTimeLabel->setText(text);
}

int CVideoAnalysisControls::SliderValue() const
{
    return m_pPositionSlider->value();
}

// Qt limits the value to 0..SliderRange. A change made here emits valueChanged() just as a drag
// does, so a listener that seeks the video must tell the two apart.
void CVideoAnalysisControls::ShowSliderValue(int value)
{
    m_pPositionSlider->setValue(value);
}
