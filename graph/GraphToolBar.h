#pragma once

// The graph's own tool bar: fifteen picture buttons in the strip along the
// bottom edge of its window, the button that hides and shows them, where the
// two sit, and the refresh that keeps each button's state in step with the
// graph.

#include <QCoreApplication>
#include <QList>
#include <QRect>

class MultiAction;
class QAbstractButton;
class QToolBar;
class QWidget;

// What the buttons' states follow.
struct CGraphToolState {
    bool running = false; // a run is being acquired into the graph
    bool plots = false; // the graph has plots
    bool bars = false; // a bar graph
    bool annotations = false; // a plot has annotations
    bool cursor = false; // the first cursor is placed
    bool cursor2 = false;
    bool cursor2Right = false; // the second cursor's sample is after the first one's
    bool predictMode = false;
    bool curves = false; // prediction curves exist
    int mouseMode = 0;
};

class CGraphToolBar
{
    // The texts are the graph window's.
    Q_DECLARE_TR_FUNCTIONS(CGraphWindow)

public:
    // The buttons along the strip: Zoom, Crop, Pan, Autoscale, Cursor, Second
    // Cursor, Add Annotation, Move Annotation, Properties, Copy Graph, Export,
    // Predict, Add Prediction, Erase Prediction, Print.
    static constexpr int ToolCount = 15;

    // Makes the strip, its buttons and the toggle button on window, the graph
    // window they sit on; the window connects each to its slot.
    void Build(QWidget& window);

    // Enables and checks each button as the graph and its tools stand.
    void Refresh(const CGraphToolState& state);
    // Hides the buttons or shows them again.
    void Toggle();
    // Lays the strip along the bottom edge of the window (inside its
    // margins), the toggle button at the side the language reads from.
    void Place(const QWidget& window);
    // Where the strip is on the window; null before it is made.
    QRect Strip() const;

    QToolBar* Bar() const { return m_toolBar; }
    QAbstractButton* ToggleButton() const { return m_toolBarToggleButton; }
    const QList<MultiAction*>& Actions() const { return m_toolBarActions; }

private:
    QToolBar* m_toolBar = nullptr;
    QAbstractButton* m_toolBarToggleButton = nullptr;
    QList<MultiAction*> m_toolBarActions;
};
