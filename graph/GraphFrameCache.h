#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>

class QPainter;
class QWidget;

// A graph's frame as last drawn: the strips, scales, grid lines and titles
// under the plot lines. While a run is followed the graph repaints every
// 50 ms and only its plot lines change; drawing the frame again (laying out
// every label) costs more than the lines. So such a repaint copies the frame
// when it was drawn from the same state, told by a key of everything the
// frame is drawn from, and draws it afresh otherwise.
//
// The image is kept from run to run while the window keeps its size. It is
// made by the first repaint that needs it: its fresh pages cost that repaint
// about 10 ms on a virtual machine, once per size of the window.
class CGraphFrameCache
{
public:
    CGraphFrameCache() = default;
    CGraphFrameCache(const CGraphFrameCache&) = delete;
    CGraphFrameCache& operator=(const CGraphFrameCache&) = delete;

    // True when the frame at hand was drawn from key.
    bool Holds(const QByteArray& key) const { return !m_Image.isNull() && key == m_Key; }
    // The image to draw the frame for key into, as window is drawn: of its
    // size, device pixel ratio and logical resolution (which sizes the text),
    // filled with its background. Until the next Start, what was drawn into
    // it is the frame. Null when the memory for it cannot be had: the frame
    // is then to be drawn on the window, and no frame is at hand.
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
    QByteArray m_Key;
    QImage m_Image;
};
