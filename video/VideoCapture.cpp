#include "video/VideoCapture.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

// The module's entry, looked up once: beside the program, or in the build
// folder for the tests and benchmarks that run from its sub-folders.
VelmoNewVideoCaptureFunction ModuleEntry()
{
    static const VelmoNewVideoCaptureFunction entry = [] {
        const QString name = QStringLiteral("velmo_videoio");
        for (const QString& folder : {QCoreApplication::applicationDirPath(), QStringLiteral(VELMO_MODULE_DIR)}) {
            // Never unloaded: captures made by it may live until the program ends.
            QLibrary module(folder + QLatin1Char('/') + name);
            if (auto found = reinterpret_cast<VelmoNewVideoCaptureFunction>(module.resolve(VELMO_VIDEO_CAPTURE_ENTRY)))
                return found;
        }
        qWarning("Velmo: the video module %s cannot be loaded; videos cannot be read", qPrintable(name));
        return VelmoNewVideoCaptureFunction(nullptr);
    }();
    return entry;
}

} // namespace

std::unique_ptr<IVideoCapture> NewVideoCapture()
{
    const VelmoNewVideoCaptureFunction entry = ModuleEntry();
    return std::unique_ptr<IVideoCapture>(entry ? entry() : nullptr);
}
