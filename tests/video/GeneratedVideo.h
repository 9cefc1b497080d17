#pragma once

// Test videos made when the tests run: a light square moving across a dark
// background at a known speed, written by OpenCV's own Motion-JPEG writer (no
// codec of the machine involved), so the path of the square is known exactly.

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

    int SquareX(int frame) const { return startX + speed * frame; }

    // Writes the video to path (an .avi); false when it could not be written.
    bool Write(const QString& path) const
    {
        cv::VideoWriter writer(path.toUtf8().toStdString(), cv::CAP_OPENCV_MJPEG,
            cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), fps, cv::Size(width, height));
        if (!writer.isOpened())
            return false;
        for (int i = 0; i < frames; ++i) {
            cv::Mat picture(height, width, CV_8UC3, cv::Scalar(20, 20, 20));
            if (vanishAt < 0 || i < vanishAt)
                cv::rectangle(picture, cv::Rect(SquareX(i), y, square, square), cv::Scalar(240, 240, 240), cv::FILLED);
            writer.write(picture);
        }
        writer.release();
        return true;
    }
};
