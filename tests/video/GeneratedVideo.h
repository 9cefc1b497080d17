#pragma once

// Test videos made when the tests run: a light square moving across a dark
// background at a known speed, so the path of the square is known exactly.
// An .avi is written by OpenCV's own Motion-JPEG writer (no codec of the
// machine involved); an .mp4 by the machine's FFmpeg as MPEG-4 part 2.

#include <QString>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

struct GeneratedVideo {
    int frames = 50;
    double fps = 25.0;
    int width = 160;
    int height = 120;
    int square = 16; // side in pixels
    int startX = 8;
    int y = 52;
    int speed = 2; // pixels per frame, to the right
    int vanishAt = -1; // from this frame on the square is gone; -1: never
    int returnAt = -1; // from this frame on it is back, further along its path; -1: never

    int SquareX(int frame) const { return startX + speed * frame; }
    bool Shows(int frame) const { return vanishAt < 0 || frame < vanishAt || (returnAt >= 0 && frame >= returnAt); }

    cv::Mat Frame(int i) const
    {
        cv::Mat picture(height, width, CV_8UC3, cv::Scalar(20, 20, 20));
        if (Shows(i))
            cv::rectangle(picture, cv::Rect(SquareX(i), y, square, square), cv::Scalar(240, 240, 240), cv::FILLED);
        return picture;
    }

    // Writes the video to path (.avi or .mp4); false when it could not be written.
    bool Write(const QString& path) const
    {
        const bool mp4 = path.endsWith(QLatin1String(".mp4"));
        cv::VideoWriter writer(path.toUtf8().toStdString(), mp4 ? cv::CAP_FFMPEG : cv::CAP_OPENCV_MJPEG,
            mp4 ? cv::VideoWriter::fourcc('m', 'p', '4', 'v') : cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), fps,
            cv::Size(width, height));
        if (!writer.isOpened())
            return false;
        for (int i = 0; i < frames; ++i)
            writer.write(Frame(i));
        writer.release();
        return true;
    }
};
