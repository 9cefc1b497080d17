// Long work run from the GUI thread: the thread goes on handling its events
// while the work runs on the thread pool, and a busy progress dialog says what
// is being done once the work has taken long enough.

#include "analysis/LongWork.h"

#include <QApplication>
#include <QProgressDialog>
#include <QSemaphore>
#include <QTest>
#include <QTimer>

class LongWorkTest : public QObject
{
    Q_OBJECT

private slots:
    // The work waits for a timer of the GUI thread to fire and to find the
    // dialog: neither happens unless the thread handles its events meanwhile.
    void theWindowGoesOnAndShowsWhatIsDoneWhileTheWorkRuns()
    {
        QSemaphore seen;
        QString shown;
        bool modal = false;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* progress = qobject_cast<QProgressDialog*>(widget);
                if (progress && progress->isVisible()) {
                    shown = progress->labelText();
                    modal = progress->isModal();
                    look.stop();
                    seen.release();
                }
            }
        });
        look.start(1);
        bool done = false;
        LongWork::RunResponsively(
            QStringLiteral("Fourier Transform"), [&] { done = seen.tryAcquire(1, 10000); }, 0);
        QVERIFY(done);
        QCOMPARE(shown, QStringLiteral("Fourier Transform"));
        QVERIFY(modal);
        // Gone with the work.
        QCoreApplication::processEvents();
        for (QWidget* widget : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<QProgressDialog*>(widget));
    }

    void quickWorkShowsNothing()
    {
        int runs = 0;
        LongWork::RunResponsively(
            QStringLiteral("Quick"), [&] { ++runs; }, 60000);
        QCOMPARE(runs, 1);
        for (QWidget* widget : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<QProgressDialog*>(widget));
    }
};

QTEST_MAIN(LongWorkTest)
#include "tst_long_work.moc"
