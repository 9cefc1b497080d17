#pragma once

#include <QImage>

class QVideoFrame;

// A picture of a video frame in the frame's own pixel format, copied out of the
// frame's memory, so that whoever receives it may keep it after the frame is
// unmapped and reused. Null for an invalid frame, one that cannot be mapped, a
// pixel format QImage has no match for, or sizes the mapped bytes do not hold.
QImage VideoFrameToImage(const QVideoFrame& frame);
