#pragma once

// The records a plot's drawing is given and gives back, shared by the
// drawings (PlotLines.h) and the stroker they draw with (PlotStroker.h).

#include <QColor>
#include <QRect>

#include <memory>

// Room the drawings work in: the strokes gathered before they are filled and
// the pixels they cover, column by column. A caller that draws again and
// again (the graph window, every 50 ms while a run is followed) keeps one and
// hands it to every drawing, which then allocates nothing once the room has
// grown to what a plot needs; without one, a drawing takes its own. Nothing
// in it is read from one drawing to the next.
class PlotLineBuffers
{
public:
    PlotLineBuffers();
    ~PlotLineBuffers();
    PlotLineBuffers(const PlotLineBuffers&) = delete;
    PlotLineBuffers& operator=(const PlotLineBuffers&) = delete;

    struct Room;
    Room& room() { return *m_Room; }

private:
    std::unique_ptr<Room> m_Room;
};

// The place and ranges a plot is drawn with.
struct PlotLineFrame {
    QRect rect; // the plot area
    float xMin = 0.0f;
    float xMax = 10.0f;
    float yMin = 0.0f; // the plot's own range
    float yMax = 10.0f;
    bool watchRescale = false; // a run or a video playback is being followed
};

struct PlotLineLook {
    QColor color;
    int lineStyle = 0; // 0 solid, 1 dashed (time plots only), 2 solid with dots, 3 dots only
};

struct PlotLineRequests {
    bool x = false; // the newest samples left the X range
    bool y = false; // a drawn point left the Y range, or the series is still short
};
