// Random bytes as a workspace file, opened by the program's own loader into
// the program's own window manager (with its history and notes windows and the
// run data store): every input must load or be refused without a crash, a
// hang, or a single allocation beyond 4 x the input.

#include "ShellFuzzFixture.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    ShellFuzz::CheckOneInput(size, [&file](CWorkspaceLoader& loader) {
        loader.ReadWorkspace(file, QStringLiteral("/nonexistent/fuzz.pvw"));
    });
    return 0;
}
