// Random bytes as a data file of the older product, imported by the program's
// own loader into the program's own window manager, graph and notes windows
// and run data store: every input must be imported or refused without a
// crash, a hang, or a single allocation beyond 4 x the input. The readers
// alone (with those of versions 1 and 2, which the import does not use) are
// held to 4 x the input above a few kB, without the windows' fixed costs.

#include "ShellFuzzFixture.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    ShellFuzz::Watch(std::max(ShellFuzz::ReaderFloor, 4 * size), size, [&] {
        COlderFile current;
        CWorkspaceLoader::ReadOlderFile(bytes, current);
        COlderFile second;
        CWorkspaceLoader::loadVmoFileVersion_2(bytes, 8, second);
        COlderFile first;
        CWorkspaceLoader::loadVmoFileVersion_1(bytes, 8, first);
    });
    ShellFuzz::CheckOneInput(size, [&](CWorkspaceLoader& loader) {
        loader.ImportOlderFile(file, QStringLiteral("/nonexistent/fuzz.vmo"));
    });
    return 0;
}
