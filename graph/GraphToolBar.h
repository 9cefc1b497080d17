#pragma once

// The graph's own tool bar: fifteen picture buttons in the strip along the
// bottom edge of its window, the button that hides and shows them, where the
// two sit, and the refresh that keeps each button's state in step with the
// graph.

#include <QCoreApplication>
#include <QList>
#include <QRect>

#include <array>
#include <functional>

class CGraphInteraction;
class CGraphModel;
class MultiAction;
class QAbstractButton;
class QToolBar;
class QWidget;

class CGraphToolBar
{
    // The texts are the graph window's.
    Q_DECLARE_TR_FUNCTIONS(CGraphWindow)

public:
    // The buttons along the strip: Zoom, Crop, Pan, Autoscale, Cursor, Second
    // Cursor, Add Annotation, Move Annotation, Properties, Copy Graph, Export,
    // Predict, Add Prediction, Erase Prediction, Print.
    static constexpr int ToolCount = 15;
    // What each button does when pressed, in their order.
    using Handlers = std::array<std::function<void()>, ToolCount>;

    // window: the graph window the strip and its toggle button sit on.
    CGraphToolBar(QWidget& window, const Handlers& handlers);

    // Enables and checks each button as the graph and its tools stand.
    void Refresh(const CGraphModel& model, const CGraphInteraction& interaction, bool running);
    // Hides the buttons or shows them again.
    void Toggle();
    // Lays the strip along the bottom edge of the window (inside its
    // margins), the toggle button at the side the language reads from.
    void Place(const QWidget& window);
    // Where the strip is on the window; null before it is made.
    QRect Strip() const;

    QToolBar* Bar() const { return m_bar; }
    QAbstractButton* ToggleButton() const { return m_toggle; }
    const QList<MultiAction*>& Actions() const { return m_actions; }

private:
    QToolBar* m_bar = nullptr;
    QAbstractButton* m_toggle = nullptr;
    QList<MultiAction*> m_actions;
};
