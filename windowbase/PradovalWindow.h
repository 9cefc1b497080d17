#pragma once

#include <QMdiSubWindow>
#include <QRect>

class IWindowsManager;
class QDataStream;

// The base of every window of the multiple-document area (graph, table, meters,
// calculator, notes, history, the set-up windows, video). The window manager
// creates each one with itself as parent, adds it to the area, calls initWindow
// and shows it. The base writes and reads the geometry record that opens every
// window block of a workspace file, snaps moves and resizes to a 20-pixel grid
// while the manager's align-to-grid switch is on, and lets a window announce
// data that has not been saved yet.
class CPradovalWindow : public QMdiSubWindow
{
    Q_OBJECT

public:
    // Tags of the geometry record (16-bit, each before its value).
    enum GeometryTag : qint16 {
        TagGeometryStart = 1113,
        TagTitle = 1100, // QString
        TagX = 1101, // qint32 each: the sub-window's frame, title bar included
        TagY = 1102,
        TagWidth = 1103,
        TagHeight = 1104,
        TagGeometryEnd = 1114,
    };
    // Results of loadFromFile.
    static constexpr int LoadOk = 0;
    static constexpr int LoadUnknownTag = -3;
    static constexpr int LoadCutShort = -4;
    static constexpr int Grid = 20;

    CPradovalWindow(IWindowsManager& manager, Qt::WindowFlags flags = Qt::WindowFlags());

    // Right after the window was added to the area: no system menu, no icon.
    virtual void initWindow();
    virtual int GetTitleBarHeight();
    // The geometry record (a minimised window's place and size before it
    // was minimised); a window with a block of its own writes its items after it.
    virtual int saveToFile(QDataStream* stream);
    // The rest of a geometry record whose start tag the caller has read; the
    // window is placed there, kept inside the area. LoadOk, LoadUnknownTag (a
    // tag that is no part of the record: the place in the stream is lost) or
    // LoadCutShort; on failure the geometry is unchanged (the title may be set
    // already).
    virtual int loadFromFile(QDataStream* stream);

    IWindowsManager& WindowsManager() const { return m_WindowsManager; }
    // The place and size a workspace file gave the window as loadFromFile
    // read them, before they were fitted to the area; null when the window
    // was not read from a file.
    const QRect& StoredGeometry() const { return m_StoredGeometry; }

    // --- The design's names: forwards only, to the hub
    // The window changed data that belongs in the workspace file.
    void notifyHasNewDataToSave();
    // --- End of the forwards.

protected:
    // Snaps the window to the grid; never passed on to the sub-window's own handling.
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    IWindowsManager& m_WindowsManager;
    QRect m_StoredGeometry;
    // Where the window was last while neither minimised nor maximised: a
    // minimised window is saved there, where the user will want it back.
    QRect m_NormalGeometry;
};
