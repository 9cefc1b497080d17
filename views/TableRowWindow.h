#pragma once

#include <QTimer>

class CTableDelegate;
class CTableDelegate_Header;
class CTableModel;
class QCheckBox;
class QEvent;
class QObject;
class QScrollBar;
class QTableView;
class QVBoxLayout;
class QWidget;

// The rows a table window's data grid shows and how they follow a run. The
// grid is given only the rows in view; the scroll bar beside it says which
// (its value is the first table row in view), so a run of any length costs
// nothing per row. While a run streams in, the rows grow and, when the user
// follows the data, the newest row is brought into view on a timer, never per
// sample; a video playback moves the rows with its sample likewise.
class CTableRowWindow
{
public:
    static constexpr int RefreshMs = 100; // live repaint period while a run streams in

    // The bar is made beside grid in column (its layout in the form, a child
    // of barParent); follow is the user's choice to follow the data. Made
    // after the grid is given rows, so that it follows their resets after the grid.
    CTableRowWindow(QTableView& grid, CTableModel& rows, CTableDelegate& cells, const CTableDelegate_Header& header,
        QCheckBox& follow, QWidget& barParent, QVBoxLayout& column);

    QScrollBar* Bar() const { return m_bar; }
    int VisibleRows() const;
    // After the table's rows, the grid's height or the row height changed.
    void Update();
    // The grid's resizes and wheel turns; true when the event was taken.
    bool Filter(QObject* watched, QEvent* event);
    bool Following() const;
    // The user took the rows in hand: no following until the next run.
    void StopFollowing();

    // --- A run streaming in
    bool Running() const { return m_running; }
    // Follows the run from now; dropNotices forgets a notice that came before.
    void BeginRun(bool dropNotices);
    // Coalesced: the refresh repaints from the series as they are then.
    void NoteNewData();
    // The samples stored since the last refresh are shown once more.
    void EndRun();

    // --- A video playback of a run
    bool PlaybackFollow() const { return m_playbackFollow; }
    void SetPlaybackFollow(bool follow) { m_playbackFollow = follow; }
    // The rows up to sample are shown; the last of them in view when following.
    void PlaybackSample(int sample);
    void PlaybackStop();

private:
    // The rows grown to the data and, when following, the newest row in view.
    void Refresh();

    QTableView& m_Grid;
    CTableModel& m_Rows;
    CTableDelegate& m_Cells;
    const CTableDelegate_Header& m_Header;
    QCheckBox& m_Follow;
    QScrollBar* m_bar = nullptr;
    QObject m_connections; // the bar's and the box's connections end with this object
    QTimer m_refresh;
    bool m_running = false;
    bool m_newData = false; // a new-data notice since the last refresh
    bool m_playbackFollow = false; // the playback's run is in the table
};
