#pragma once

#include <QAction>
#include <QIcon>
#include <QPointer>

class QWidget;

// The commands of the main window's tool bars and menus, by number. The main
// window finds its actions by these keys when it enables and checks them.
enum MultiActionKeyType : int {
    KeyNone = 0,
    KeyOpen = 1, // the tool bar's Open and the Open submenu's "Open file"
    KeySamples = 2,
    KeyAbout = 6,
    KeyNew = 7,
    KeySave = 8,
    KeySaveAs = 9,
    KeyUndo = 11,
    KeyRedo = 12,
    KeyCut = 13,
    KeyCopy = 14,
    KeyPaste = 15,
    KeyDownload = 16,
    KeyConnect = 17,
    KeyFirmwareUpdate = 18,
    KeyHistoryWindow = 19,
    KeySetupWindow = 20,
    KeyTableWindow = 21,
    KeyGraphWindow = 22,
    KeyMeterWindow = 23,
    KeyVideoAnalysisWindow = 24, // opens a video file in a new video-analysis window
    KeyCalculatorWindow = 25,
    KeyNotesWindow = 26,
    KeyAlignToGrid = 27,
    KeyCurveFit = 28,
    KeyStatistics = 32,
    KeyMathFunctions = 33,
    KeySlope = 36,
    KeyArea = 37,
    KeyAverage = 38,
    KeyPhotogate = 39,
    KeyHelp = 50,
    KeyLogin = 51,
    KeyUpload = 52,
    KeyStopUpload = 53,
    KeyOnlineUpload = 54,
};

// The action of every tool bar: besides its key it carries a normal, a hover, a
// pressed and a disabled picture, and switches between them by watching the
// mouse on the one tool-bar button that shows it (its associated widget, on
// which the owner installs the action as event filter).
class MultiAction : public QAction
{
    Q_OBJECT

public:
    explicit MultiAction(QObject* parent = nullptr);
    MultiAction(const QString& text, QObject* parent);
    // The icon becomes the action's icon and all four pictures.
    MultiAction(const QIcon& icon, const QString& text, QObject* parent);

    void setKey(MultiActionKeyType key) { m_Key = key; }
    MultiActionKeyType getKey() const { return m_Key; }

    // Replace the stored picture only; the shown one changes at the next mouse
    // event or Enable/Disable/RefreshNormal.
    void setNormalIcon(const QIcon& icon) { m_NormalIcon = icon; }
    void setHoverIcon(const QIcon& icon) { m_HoverIcon = icon; }
    void setPressedIcon(const QIcon& icon) { m_PressedIcon = icon; }
    void setDisabledIcon(const QIcon& icon) { m_DisabledIcon = icon; }

    // The button to watch; not owned.
    void setAssociatedWidget(QWidget* widget) { m_AssociatedWidget = widget; }
    QWidget* associatedWidget() const { return m_AssociatedWidget; }

    // Never stops an event: the button still gets every one.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Enable with the normal picture, disable with the disabled one.
    void Enable();
    void Disable();
    void SetEnabledWithIcon(bool enabled);
    void RefreshNormal();

private:
    // The picture at rest: pressed while checked, else normal.
    const QIcon& restingIcon() const;

    QIcon m_PressedIcon;
    QIcon m_DisabledIcon;
    QIcon m_HoverIcon;
    QIcon m_NormalIcon;
    QPointer<QWidget> m_AssociatedWidget;
    MultiActionKeyType m_Key = KeyNone;
};
