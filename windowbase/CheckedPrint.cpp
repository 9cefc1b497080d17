#include "windowbase/CheckedPrint.h"

#include "core/LeftToRightText.h"
#include "files/CheckedSave.h"
#include "windowbase/PromptService.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QString>

#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

bool CheckedPrint(QPrinter& printer, CPromptService& prompts, QWidget* parent,
    const std::function<void(QPrinter*)>& paint)
{
    const QString file = printer.outputFileName();
    if (file.isEmpty()) {
        paint(&printer);
        return true;
    }
    auto failed = [&](const CSaveFailure& failure) {
        prompts.Warning(parent, QCoreApplication::translate("CheckedPrint", "Print"),
            QCoreApplication::translate("CheckedPrint", "Printing failed.") + QStringLiteral("\n\n")
                + failure.Text(PathText(file)));
        return false;
    };
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return failed(CSaveFailure {CSaveFailure::Reason(errno), QFileInfo::exists(file)});

    // Read on a thread of its own, so that the printer never waits for room in
    // the pipe; the painting ends its writing end, and this one's goes after it.
    QByteArray printed;
    std::thread reader([from = ends[0], &printed] {
        char block[64 * 1024];
        for (;;) {
            const ssize_t got = ::read(from, block, sizeof block);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            printed.append(block, int(got));
        }
    });
    printer.setOutputFileName(QStringLiteral("/proc/self/fd/%1").arg(ends[1]));
    paint(&printer);
    printer.setOutputFileName(file);
    ::close(ends[1]);
    reader.join();
    ::close(ends[0]);

    // A painting that never began (nothing to print) writes no file.
    if (printed.isEmpty())
        return true;
    const CSaveFailure failure = CCheckedSave::Write(file, printed);
    return failure.Failed() ? failed(failure) : true;
}
