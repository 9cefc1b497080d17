#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>

#include <memory>

class QPainter;
class QWidget;

// A graph's frame as last drawn: the strips, scales, grid lines and titles
// under the plot lines. While a run is followed the graph repaints every
// 50 ms and only its plot lines change; drawing the frame again (laying out
// every label) costs more than the lines. So such a repaint copies the frame
// when it was drawn from the same state, told by a key of everything the
// frame is drawn from, and draws it afresh otherwise.
//
// The image is made on the thread pool, its memory written once there, and
// kept from run to run while the window keeps its size: the first writes to
// megabytes of fresh pages would stall a run's first repaint for as long as
// the kernel takes to put them in (a fault a page, tens of microseconds each
// on a virtualised host), and the kernel's memory-map lock, held meanwhile,
// would keep the GUI thread's own allocations waiting. Until the image is
// there, the frame is drawn straight on the window, as outside a run.
// bench_graph's live rows show what it is worth: the first followed run's
// worst stall is about 10 ms longer when the GUI thread makes the image.
class CGraphFrameCache
{
public:
    CGraphFrameCache();
    ~CGraphFrameCache();
    CGraphFrameCache(const CGraphFrameCache&) = delete;
    CGraphFrameCache& operator=(const CGraphFrameCache&) = delete;

    // True when the frame at hand was drawn from key.
    bool Holds(const QByteArray& key) const { return !m_Image.isNull() && key == m_Key; }
    // The image to draw the frame for key into, as window is drawn: of its
    // size, device pixel ratio and logical resolution (which sizes the text),
    // filled with its background. Until the next Start, what was drawn into
    // it is the frame. Null while the memory for an image of the window's
    // size is being made, from the call that asks for it on: the frame is
    // then to be drawn on the window, and no frame is at hand.
    QImage* Start(const QByteArray& key, const QWidget& window);
    // Copies the part rect (in the window's pixels) of the frame onto painter.
    void DrawOn(QPainter& painter, const QRect& rect) const;
    // Forgets the frame (when the run ends); its image's memory stays for
    // the next run.
    void Clear();
    // Gives image the logical resolution of window: fonts take their pixel
    // size from the resolution of what they are drawn on.
    static void TakeResolution(QImage& image, const QWidget& window);

private:
    // The image being made on the thread pool, shared with the task making it.
    struct Memory;
    // Lets go of the image asked for: the task gives it back when it is made.
    void Abandon();

    QByteArray m_Key;
    QImage m_Image;
    std::shared_ptr<Memory> m_Coming; // for an image of m_ComingSize pixels
    QSize m_ComingSize;
};
