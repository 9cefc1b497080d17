// Automatic tracking at 640 x 480: frames per second of the template search,
// on one core, over generated videos of known motion, among them one whose
// object is out of the picture for a fifth of the frames. The baseline is the
// colour search of the whole frame (as the tracking searched every frame
// before), measured in the same run beside the tracker (near the last place
// first, then the whole frame narrowed by the channel sums); each figure is the
// median of the repeats with their spread. Both must give the same positions,
// which must be the known path. Then the whole tracking as the window runs it:
// decoding the file and searching, on the tracking thread.
//
// Run: build/bench/bench_video_tracking [repeats, 3 unless given]
#include "video/VideoFrameReader.h"
#include "video/VideoTracking.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Width = 640;
constexpr int Height = 480;
constexpr int Side = 40; // the object's side in pixels
constexpr int Frames = 100;
constexpr double Fps = 25.0;
constexpr double Goal = 60.0; // frames per second the tracker must reach in every case

using Path = std::function<cv::Point(int frame)>; // x < 0: the object is not in the frame

struct Motion {
    const char* name;
    Path path;
};

cv::Mat Background()
{
    // A soft gradient with a little grain, as a lab bench filmed.
    cv::Mat image(Height, Width, CV_8UC3);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            image.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar(60 + x / 8), uchar(70 + y / 8), uchar(90));
    cv::Mat grain(Height, Width, CV_8UC3);
    cv::RNG(3).fill(grain, cv::RNG::UNIFORM, cv::Scalar::all(0), cv::Scalar::all(12));
    return image + grain;
}

// Light and dark squares: the contrast is in brightness, which the video keeps
// at every pixel, rather than in colour, which it keeps at every other one.
cv::Mat Object()
{
    cv::Mat object(Side, Side, CV_8UC3);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            object.at<cv::Vec3b>(y, x) = ((x / 10 + y / 10) % 2) ? cv::Vec3b(200, 190, 170) : cv::Vec3b(40, 50, 70);
    return object;
}

bool WriteVideo(const QString& file, const Motion& motion, const cv::Mat& background, const cv::Mat& object)
{
    cv::VideoWriter writer(file.toStdString(), cv::CAP_OPENCV_MJPEG, cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), Fps,
        cv::Size(Width, Height));
    if (!writer.isOpened())
        return false;
    for (int i = 0; i < Frames; ++i) {
        cv::Mat frame = background.clone();
        const cv::Point at = motion.path(i);
        if (at.x >= 0)
            object.copyTo(frame(cv::Rect(at, object.size())));
        writer.write(frame);
    }
    return true;
}

struct Figures {
    double median = 0;
    double low = 0;
    double high = 0;
};

Figures Summarise(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.front(), values.back()};
}

// Frames per second of one pass of search over frames, repeated.
template <typename Search> Figures Rate(int repeats, const std::vector<cv::Mat>& frames, Search&& search)
{
    std::vector<double> rates;
    for (int r = 0; r < repeats; ++r) {
        const auto start = std::chrono::steady_clock::now();
        search();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        rates.push_back(double(frames.size()) / seconds);
    }
    return Summarise(rates);
}

void Print(const char* what, const Figures& f)
{
    std::printf("  %-44s %8.1f frames/s median (spread %.1f to %.1f)\n", what, f.median, f.low, f.high);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int repeats = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    cv::setNumThreads(1); // one core
    QTemporaryDir dir;
    const cv::Mat background = Background();
    const cv::Mat object = Object();
    const Motion motions[] = {
        {"across and down, 3 pixels a frame", [](int i) { return cv::Point(20 + 3 * i, 40 + 2 * i); }},
        {"a thrown ball (parabola)",
            [](int i) {
                const double t = i / Fps;
                return cv::Point(int(10 + 95 * t), int(420 - 230 * t + 38 * t * t));
            }},
        {"on a circle, gone for 20 frames",
            [](int i) {
                if (i >= 40 && i < 60)
                    return cv::Point(-1, -1);
                const double a = i * 2 * M_PI / Frames;
                return cv::Point(int(300 + 200 * std::cos(a)), int(220 + 150 * std::sin(a)));
            }},
    };
    std::printf("Tracking a %d x %d object in %d x %d frames, %d frames a video, %d repeats, one core\n", Side, Side,
        Width, Height, Frames, repeats);
    bool allSame = true;
    double slowestNear = 1e300;
    for (const Motion& motion : motions) {
        const QString file = dir.filePath(QStringLiteral("motion.avi"));
        if (!WriteVideo(file, motion, background, object)) {
            std::printf("cannot write %s\n", qPrintable(file));
            return 2;
        }
        std::vector<cv::Mat> frames;
        CVideoFrameReader reader;
        reader.Open(file);
        cv::Mat frame;
        while (reader.Read(qint64(frames.size()), &frame))
            frames.push_back(frame.clone());
        // The template is cut from frame 0 as decoded, as the user cuts it.
        const cv::Point start = motion.path(0);
        const cv::Mat templ = frames[0](cv::Rect(start, object.size())).clone();

        std::vector<std::pair<bool, cv::Point>> whole(frames.size());
        std::vector<std::pair<bool, cv::Point>> near(frames.size());
        int wholeFrameSearches = 0;
        const Figures wholeRate = Rate(repeats, frames, [&] {
            CTemplateTracker tracker(templ);
            for (size_t i = 0; i < frames.size(); ++i)
                whole[i].first = tracker.TrackWholeFrame(frames[i], &whole[i].second);
        });
        const Figures nearRate = Rate(repeats, frames, [&] {
            CTemplateTracker tracker(templ);
            for (size_t i = 0; i < frames.size(); ++i)
                near[i].first = tracker.Track(frames[i], &near[i].second);
            wholeFrameSearches = tracker.WholeFrameSearches();
        });

        int offPath = 0;
        int differ = 0;
        for (size_t i = 0; i < frames.size(); ++i) {
            const cv::Point truth = motion.path(int(i));
            differ += whole[i] != near[i] ? 1 : 0;
            const bool off = (near[i].first != (truth.x >= 0)) || (near[i].first && near[i].second != truth);
            offPath += off ? 1 : 0;
        }
        allSame = allSame && differ == 0 && offPath == 0;
        slowestNear = std::min(slowestNear, nearRate.median);

        // The whole tracking on its thread, from the file: decoding and search.
        std::vector<double> rates;
        for (int r = 0; r < repeats; ++r) {
            CVideoTrackingWorker worker(file, VideoMatToImage(templ));
            int count = 0;
            const auto begin = std::chrono::steady_clock::now();
            worker.start();
            for (bool finished = false; !finished;) {
                worker.wait(2);
                const CTrackingBatch batch = worker.TakeResults();
                count += batch.frames.size();
                finished = batch.finished;
            }
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            rates.push_back(count / seconds);
        }

        std::printf("%s:\n", motion.name);
        Print("baseline: colour search of the whole frame", wholeRate);
        Print("tracker: near first, whole frame narrowed", nearRate);
        std::printf("  %-44s %8.1f frames/s: %s (%.1f times the baseline)\n", "goal for the tracker's median", Goal,
            nearRate.median >= Goal ? "met" : "NOT MET", nearRate.median / wholeRate.median);
        std::printf(
            "  %-44s %8d of %d frames\n", "of which searched the whole frame", wholeFrameSearches, int(frames.size()));
        Print("whole tracking from the file (decode + search)", Summarise(rates));
        std::printf("  goal: positions the same as the baseline's: %s (%d differ), %d off the known path\n",
            differ == 0 ? "met" : "NOT MET", differ, offPath);
    }
    const bool fast = slowestNear >= Goal;
    std::printf("goal: at least %.0f frames/s in every case (slowest median %.1f): %s; "
                "positions the same as the whole-frame search and on the known path: %s\n",
        Goal, slowestNear, fast ? "met" : "NOT MET", allSame ? "yes" : "NO");
    return fast && allSame ? 0 : 1;
}
