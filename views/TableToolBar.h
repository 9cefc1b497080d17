#pragma once

#include <QList>

class MultiAction;
class QHBoxLayout;
class QPushButton;
class QToolBar;
class QWidget;

// The tool bar of a table window's bottom bar, with the font and print
// entries, and the button beside it that folds it away and back. Its parts are
// children of the window, which connects the entries and the button.
class CTableToolBar
{
public:
    // Builds the bar into row, as a child of window; toggle folds it.
    CTableToolBar(QWidget& window, QHBoxLayout& row, QPushButton& toggle);

    // A run in progress greys the entries out.
    void SetEnabled(bool enabled);
    // Folds the bar away, or back.
    void Toggle();

    QToolBar* Bar() const { return m_bar; }
    const QList<MultiAction*>& Actions() const { return m_actions; }
    MultiAction* Font() const { return m_actions.at(0); }
    MultiAction* Print() const { return m_actions.at(1); }

private:
    QPushButton& m_Toggle;
    QToolBar* m_bar = nullptr;
    QList<MultiAction*> m_actions;
};
