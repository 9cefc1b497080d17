// Random bytes as a data file of the older product, imported by the program's
// own loader into the program's own window manager, graph and notes windows
// and run data store: every input must be imported or refused without a
// crash, a hang, or a single allocation beyond 4 x the input. The version
// 1 and 2 readers, which the import does not use, see the same bytes.

#include "ShellFuzzFixture.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    ShellFuzz::CheckOneInput(size, [&](CWorkspaceLoader& loader) {
        loader.ImportOlderFile(file, QStringLiteral("/nonexistent/fuzz.vmo"));
        COlderFile older;
        CWorkspaceLoader::loadVmoFileVersion_2(bytes, 8, older);
        COlderFile earliest;
        CWorkspaceLoader::loadVmoFileVersion_1(bytes, 8, earliest);
    });
    return 0;
}
