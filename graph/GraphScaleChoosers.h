#pragma once

// The three scale choosers of a graph window: the plot shown on the left Y
// scale, the one on the right Y scale, and the X axis (time or a plot). Each
// is a 20-pixel arrow at a corner of the plot area whose list names the plots;
// the Y choosers list the visible plots only.

#include <QCoreApplication>
#include <QList>

class CGraphModel;
class QComboBox;
class QRect;
class QWidget;

class CGraphScaleChoosers
{
    // The texts are the graph window's.
    Q_DECLARE_TR_FUNCTIONS(CGraphWindow)

public:
    // Makes the three on window, the graph window they sit on, hidden; the
    // window connects each to its slot.
    void Build(QWidget& window);
    // Lists the model's plots: the visible ones in the Y choosers, every one
    // after the time entry in the X chooser (none for a single plot, which has
    // nothing to be drawn against). timed: the time entry reads "Time", else
    // "Samples". The X chooser is enabled unless locked or for a bar graph.
    void Fill(const CGraphModel& model, bool timed);
    // Hides and empties the three.
    void Clear();
    // Places the choosers at the corners of the plot area, selects the
    // model's scale plots and X axis, and shows those the plots need.
    void Show(const CGraphModel& model, const QRect& plotArea);
    // Keeps the shown choosers at the corners of a moved plot area.
    void Reposition(int plotCount, const QRect& plotArea);
    // Disables (true) or enables the three; a locked graph takes no drop either.
    void Lock(bool lock);
    bool Locked() const { return m_locked; }
    // The plot index of a Y chooser's entry; -1 outside the list.
    int PlotOfEntry(int entry) const;

    QComboBox* Left() const { return m_leftScaleCombo; }
    QComboBox* Right() const { return m_rightScaleCombo; }
    QComboBox* X() const { return m_xScaleCombo; }

private:
    QComboBox* m_leftScaleCombo = nullptr;
    QComboBox* m_rightScaleCombo = nullptr;
    QComboBox* m_xScaleCombo = nullptr;
    QList<int> m_scaleComboPlots;
    bool m_locked = false;
};
