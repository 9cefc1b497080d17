#pragma once

// Video files are read through OpenCV's video input, whose back ends (FFmpeg,
// GStreamer and the image codecs behind them) are some 240 shared libraries
// that take longer to load and initialise than the rest of the program
// together. They live in a module of their own, velmo_videoio, that is loaded
// the first time a video is opened, so that the program starts without them.

#include <QString>

#include <opencv2/core.hpp>

#include <memory>

// A video file open for reading, OpenCV's capture behind the module's face.
class IVideoCapture
{
public:
    virtual ~IVideoCapture() = default;

    // Opens a local file only: an existing regular file reaches OpenCV, and
    // only through its file back ends (never its image-sequence reader, which
    // would take "%" in a name as a pattern, nor a camera). False otherwise.
    virtual bool Open(const QString& path) = 0;
    virtual void Release() = 0;
    virtual bool IsOpened() const = 0;
    // What the file says, as OpenCV reads it (not checked).
    virtual double FramesPerSecond() const = 0;
    virtual double FrameCount() const = 0;
    // The next frame to decode; false when the file cannot seek there.
    virtual bool Seek(qint64 frame) = 0;
    // Decodes the next frame and drops it.
    virtual bool Grab() = 0;
    // Decodes the next frame into *frame (blue, green, red).
    virtual bool Read(cv::Mat* frame) = 0;
};

// A new capture, not yet open; null when the module cannot be loaded, and
// then no video can be read.
std::unique_ptr<IVideoCapture> NewVideoCapture();

// The module's one entry: a new capture, owned by the caller.
using VelmoNewVideoCaptureFunction = IVideoCapture* (*)();
#define VELMO_VIDEO_CAPTURE_ENTRY "VelmoNewVideoCapture"
