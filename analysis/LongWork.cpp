/*
 * Starts the work on the thread pool and spins a local event loop until the future watcher's
 * finished signal quits it. A single-shot timer served by that same loop brings up the dialog,
 * which is destroyed on return.
 */
#include "analysis/LongWork.h"

#include "windowbase/PromptService.h"

#include <QApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <QtConcurrent>

#include <memory>

namespace LongWork {

void RunResponsively(const QString& label, const std::function<void()>& work, int showAfterMs)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread()) {
        work();
        return;
    }
    QEventLoop loop;
    QFutureWatcher<void> watcher;
    // Connected before setFuture, so that even work that ends at once finds its listener in place.
    QObject::connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run(work));

    // Busy: nothing tells how far a transform has come. No cancel button:
    // the work cannot be stopped halfway.
    std::unique_ptr<QProgressDialog> progress;
    QTimer show;
    show.setSingleShot(true);
    QObject::connect(&show, &QTimer::timeout, [&] {
        // The timeout may be handled when the work has already ended, or under a plain
        // QCoreApplication, which cannot show widgets.
        if (!qobject_cast<QApplication*>(application) || watcher.isFinished())
            return;
        progress = std::make_unique<QProgressDialog>(label, QString(), 0, 0, CPromptService::WindowOf(nullptr));
        progress->setWindowModality(Qt::ApplicationModal);
        progress->setMinimumDuration(0);
        CPromptService::CentreOnWindow(*progress);
        progress->show();
    });
    show.start(showAfterMs);
    if (!watcher.isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    watcher.waitForFinished();
}

} // namespace LongWork
