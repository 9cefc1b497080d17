// The program's delays, as it starts them when no test shortens them: the
// loggers' own pace, the run command's guard and pause, the upload's wait
// for samples, and the wait before a long save or open shows its progress. Every other test shortens these figures
// instead of waiting them out, so this is where a changed figure shows.

#include "shell/ProgramParts.h"
#include "shell/workspace/FileProgress.h"

#include <QTest>

class ProgramDelaysTest : public QObject
{
    Q_OBJECT

private slots:
    void theDelaysAreTheLoggersAndTheProgramsOwn_data()
    {
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("expected");
        const CProgramTimings t;
        // ms unless named as a count.
        QTest::newRow("start guard of a run") << t.run.startGuardMs << 7000;
        QTest::newRow("end pause after a run") << t.run.endPauseMs << 500;
        QTest::newRow("open of the command line's file") << t.openArgumentMs << 1000;
        QTest::newRow("status poll of the set-up") << t.setupPollMs << 1000;

        QTest::newRow("wireless: detection period") << t.sondrel.detectionPeriodMs << 250;
        QTest::newRow("wireless: pause after a hello") << t.sondrel.helloIntervalMs << 1500;
        QTest::newRow("wireless: unanswered hellos allowed (count)") << t.sondrel.helloLimit << 50;
        QTest::newRow("wireless: run acknowledgement wait") << t.sondrel.runAckWaitMs << 1800;
        QTest::newRow("wireless: acknowledgement wait") << t.sondrel.ackWaitMs << 350;
        QTest::newRow("wireless: resends (count)") << t.sondrel.resends << 3;
        QTest::newRow("wireless: pause after a command") << t.sondrel.afterCommandMs << 100;
        QTest::newRow("wireless: watchdog period, idle") << t.sondrel.watchdogIdlePeriodMs << 1000;
        QTest::newRow("wireless: watchdog period, fast run") << t.sondrel.watchdogFastRunPeriodMs << 500;
        QTest::newRow("wireless: silent watchdog ticks (count)") << t.sondrel.watchdogSilentTicks << 6;

        QTest::newRow("sensor link: detection period") << t.cordax.detectionPeriodMs << 350;
        QTest::newRow("sensor link: sleep of a detection poll") << t.cordax.detectionPollSleepMs << 100;
        QTest::newRow("sensor link: status tick") << t.cordax.statusTickMs << 250;
        QTest::newRow("sensor link: run acknowledgement wait") << t.cordax.runAckWaitMs << 300;
        QTest::newRow("sensor link: acknowledgement wait") << t.cordax.ackWaitMs << 250;
        QTest::newRow("sensor link: wait for a resent run request's second answer")
            << t.cordax.repeatedRunAckWaitMs << 1000;

        QTest::newRow("upload: a live chunk's wait for samples") << t.upload.chunkWaitMs << 1000;

        QTest::newRow("progress of a long save or open, unseen") << CFileProgress::ShowAfterMs << 400;
    }
    void theDelaysAreTheLoggersAndTheProgramsOwn()
    {
        QFETCH(int, delay);
        QFETCH(int, expected);
        QCOMPARE(delay, expected);
    }
};

QTEST_APPLESS_MAIN(ProgramDelaysTest)
#include "tst_program_delays.moc"
