// The run button's command against a simulated logger on a pseudo-terminal:
// start, run, stop and the end pause; the start guard; the start delay and its
// cancel; level triggers; the first manual X value; manual samples; the
// experiment mode's timing gates; a home folder whose writes stall.

#include "HubSpy.h"
#include "LoggerSession.h"
#include "ShellFixture.h"
#include "SimulatedLogger.h"
#include "StallingSettingsFile.h"
#include "StandInWindows.h"

#include "core/Settings.h"

#include "loggers/SensorLinkFamily.h"
#include "loggers/sondrel/SondrelFrames.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cmath>

namespace {

int State(ShellFixture& f)
{
    return f.run()->RunState();
}

void SetTrigger(ShellFixture& f, int type, int value)
{
    CSetupInfo& setup = f.wm().SetupInfo();
    setup.SetTrigger(type, 0, value, 100);
}

// The run command's delays, short, so that a test waits for the pause after
// a run, and for the guard of a start that never comes, no longer than it
// must. A logger that does start keeps the program's own guard: under load
// its start may take a while.
CProgramTimings ShortPause()
{
    CProgramTimings timings = QuickLoggers();
    timings.run.endPauseMs = 100;
    return timings;
}

CProgramTimings ShortGuard(int guardMs)
{
    CProgramTimings timings = ShortPause();
    timings.run.startGuardMs = guardMs;
    return timings;
}

qint64 FirstFrameAt(const CSimLink& sim, unsigned char op)
{
    for (const SimFrameRecord& frame : sim.ReceivedFrames())
        if (frame.op == op)
            return frame.wallClockMs;
    return -1;
}

// The loggers announce a run's start and end from their own threads, so the
// notice can be in before the test begins to wait: wait until the spy holds
// `count` of them, never for its next one. The window, connected before the
// spy, then has the notice in its event queue; one pass delivers it.
bool Heard(HubSpy& spy, int count = 1, int timeoutMs = 5000)
{
    if (!QTest::qWaitFor([&] { return spy.count() >= count; }, timeoutMs))
        return false;
    QCoreApplication::processEvents();
    return true;
}

// Ticks on the window's event loop every few milliseconds and keeps the
// longest time between two ticks that the window itself spent: running, or
// waiting for something (a lock, a file). The time its thread waited for a
// processor, which a loaded machine makes long, is the machine's, not the
// window's, and is left out (the kernel's count of it for this thread).
class EventLoopGaps
{
public:
    EventLoopGaps()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Tick(); });
        m_waited = WaitedForProcessorNs();
        m_clock.start();
        m_timer.start(5);
    }
    qint64 LongestMs()
    {
        Tick();
        return m_longest;
    }

private:
    // Time this thread has waited, runnable, for a processor; 0 where the
    // kernel does not count it.
    static qint64 WaitedForProcessorNs()
    {
        QFile stat(QStringLiteral("/proc/thread-self/schedstat"));
        if (!stat.open(QIODevice::ReadOnly))
            return 0;
        const QList<QByteArray> fields = stat.readAll().simplified().split(' ');
        return fields.size() >= 2 ? fields.at(1).toLongLong() : 0;
    }
    void Tick()
    {
        const qint64 waited = WaitedForProcessorNs();
        const qint64 gapMs = m_clock.restart() - (waited - m_waited) / 1000000;
        m_waited = waited;
        m_longest = qMax(m_longest, gapMs);
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_waited = 0;
    qint64 m_longest = 0;
};

} // namespace

class RunAndStopTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }

    void aRunGoesFromThePressToTheEndPauseAndBackToIdle()
    {
        SimulatedLogger logger {SimulatedLogger::Wireless};
        ShellFixture f(nullptr, ShortPause());
        QVERIFY(Detected(f));
        QVERIFY(SelectReportedSensors(f));
        CSetupWindow* setup = f.wm().Loggers().SetupController();
        QSignalSpy play(&f.wm().Runs(), &CRunController::runBtns_play);
        QSignalSpy stopped(&f.wm().Runs(), &CRunController::runBtns_stop);
        HubSpy started(&f.hub(), &CPradovalSignals::LoggerStartedRun);
        HubSpy ended(&f.hub(), &CPradovalSignals::LoggerExperimentEnd);

        QVERIFY(PressRun(f));
        QCOMPARE(State(f), int(CRunController::RunStartRequested));
        QVERIFY(!f.run()->isEnabled());
        QVERIFY(!f.run()->ManualButton()->isEnabled());
        QVERIFY(!setup->IsPolling());
        QVERIFY(f.wm().Runs().RunRequested());
        // A second press while the start is pending changes nothing.
        f.wm().OnRun();
        QCOMPARE(State(f), int(CRunController::RunStartRequested));

        QVERIFY(Heard(started));
        QCOMPARE(State(f), int(CRunController::RunRunning));
        QCOMPARE(play.count(), 1);
        QVERIFY(f.run()->isPlaying());
        QVERIFY(f.run()->isEnabled());
        QTRY_VERIFY(f.run()->FrameIndex() > CustomRunButton::FirstAnimationFrame);
        QVERIFY(!f.wm().Runs().ProtectionTimer().isActive());

        QVERIFY(PressRun(f));
        QCOMPARE(State(f), int(CRunController::RunStopRequested));
        QVERIFY(logger.wireless.WaitForFrames(Sondrel::OpStop, 1, 3000));

        QVERIFY(Heard(ended));
        QCOMPARE(State(f), int(CRunController::RunEndPause));
        QVERIFY(!f.run()->isEnabled());
        QVERIFY(f.wm().Runs().ProtectionTimer().isActive());
        QCOMPARE(f.wm().Runs().ProtectionTimer().interval(), f.wm().Runs().Timings().endPauseMs);
        QTRY_COMPARE(State(f), int(CRunController::RunIdle));
        QVERIFY(!f.run()->isPlaying());
        QCOMPARE(stopped.count(), 1);
        QVERIFY(setup->IsPolling());
        QVERIFY(!f.wm().Runs().RunRequested());
        // The run is in the store.
        QCOMPARE(f.logic()->DataManager().GetNumDataFolders(), 1);
    }

    void aLoggerThatNeverStartsIsGivenUp_data()
    {
        QTest::addColumn<int>("delayMs");
        QTest::newRow("immediate start") << -1;
        QTest::newRow("after a start delay") << 100;
    }
    void aLoggerThatNeverStartsIsGivenUp()
    {
        QFETCH(int, delayMs);
        SimulatedLogger logger {SimulatedLogger::Wireless};
        ShellFixture f(nullptr, ShortGuard(400));
        QVERIFY(Detected(f));
        QVERIFY(SelectReportedSensors(f));
        if (delayMs >= 0)
            SetTrigger(f, 5, delayMs);
        logger.wireless.SetNoAck(Sondrel::OpRun);
        HubSpy lost(&f.hub(), &CPradovalSignals::LoggerDisconnected);

        QVERIFY(PressRun(f));
        QTRY_COMPARE_WITH_TIMEOUT(State(f), int(CRunController::RunStartRequested), 3000);
        QVERIFY(f.wm().Runs().ProtectionTimer().isActive());
        QCOMPARE(f.wm().Runs().ProtectionTimer().interval(), f.wm().Runs().Timings().startGuardMs);
        QTRY_VERIFY_WITH_TIMEOUT(!f.prompts.messages.isEmpty(), f.wm().Runs().Timings().startGuardMs + 5000);

        QCOMPARE(State(f), int(CRunController::RunIdle));
        QVERIFY(!f.run()->isPlaying());
        QCOMPARE(f.prompts.titles(), QStringList {"Logger"});
        QCOMPARE(f.prompts.texts(), QStringList {"Logger failed to start running. Please reconnect the logger."});
        QCOMPARE(f.prompts.messages.first().icon, QMessageBox::Warning);
        // The logger is treated as lost.
        QCOMPARE(lost.count(), 1);
        QVERIFY(!f.wm().Logger().Detected());
        QVERIFY(!f.run()->isEnabled());
        QVERIFY(!f.wm().Runs().RunRequested());
    }

    void aStartGuardOutlivedByALostLoggerStartsNothing()
    {
        SimulatedLogger logger {SimulatedLogger::Wireless};
        // Long enough for the unplugging to be noticed first on a loaded
        // machine (it is, some 20 ms after the press, on a quiet one).
        ShellFixture f(nullptr, ShortGuard(700));
        QVERIFY(Detected(f));
        QVERIFY(SelectReportedSensors(f));
        logger.wireless.SetNoAck(Sondrel::OpRun);
        HubSpy requested(&f.hub(), &CPradovalSignals::UserStartedRun);
        HubSpy lost(&f.hub(), &CPradovalSignals::LoggerDisconnected);
        const qint64 pressed = QDateTime::currentMSecsSinceEpoch();
        QVERIFY(PressRun(f));
        QCOMPARE(State(f), int(CRunController::RunStartRequested));

        logger.wireless.Disconnect();
        QVERIFY(lost.wait(5000));
        QCOMPARE(State(f), int(CRunController::RunIdle));
        QVERIFY(!f.run()->isEnabled());
        // Past the guard's time (nothing to wait for: nothing may happen):
        // neither a new start nor the start's warning.
        const qint64 past = pressed + f.wm().Runs().Timings().startGuardMs + 300;
        QTest::qWait(int(qMax<qint64>(0, past - QDateTime::currentMSecsSinceEpoch())));
        QCOMPARE(requested.count(), 1);
        QVERIFY(f.prompts.messages.isEmpty());
        QCOMPARE(State(f), int(CRunController::RunIdle));
    }

    void aManualXValueAskedDuringTheRunIsKeptOrStopsTheRun()
    {
        SimulatedLogger logger {SimulatedLogger::Wireless};
        StandInWindows windows;
        ShellFixture f(&windows, ShortPause());
        QVERIFY(Detected(f));
        QVERIFY(SelectReportedSensors(f));
        {
            CSetupInfo& setup = f.wm().SetupInfo();
            CSetupInfo::Locker lock(&setup);
            setup.SetManualXTitle(QStringLiteral("Volume"));
        }
        HubSpy started(&f.hub(), &CPradovalSignals::LoggerStartedRun);
        QVERIFY(PressRun(f));
        QVERIFY(Heard(started));

        windows.manualXAnswers << 7.25 << std::nan("");
        f.hub().SingalUserAskXValue();
        QCOMPARE(windows.manualXTitles, QStringList {"Volume"});
        QCOMPARE(f.wm().SetupInfo().ManualXValue(), 7.25);
        QCOMPARE(logger.wireless.CountFrames(Sondrel::OpStop), 0);

        f.hub().SingalUserAskXValue();
        QVERIFY(logger.wireless.WaitForFrames(Sondrel::OpStop, 1, 3000));
        QTRY_COMPARE_WITH_TIMEOUT(State(f), int(CRunController::RunIdle), 5000);
    }

    void aStartDelayWaitsThenRequestsTheRunAndAPressMeanwhileCancelsIt()
    {
        SimulatedLogger logger {SimulatedLogger::Wireless};
        ShellFixture f(nullptr, ShortPause());
        QVERIFY(Detected(f));
        QVERIFY(SelectReportedSensors(f));
        const int delayMs = 150;
        SetTrigger(f, 5, delayMs);
        QSignalSpy delayed(&f.wm().Runs(), &CRunController::runBtns_delayPlay);
        HubSpy keepAlive(&f.hub(), &CPradovalSignals::UserStopKeepAliveTimer);
        HubSpy started(&f.hub(), &CPradovalSignals::LoggerStartedRun);
        logger.wireless.ClearFrameLog();

        const qint64 pressed = QDateTime::currentMSecsSinceEpoch();
        QVERIFY(PressRun(f));
        QCOMPARE(State(f), int(CRunController::RunWaiting));
        QCOMPARE(f.run()->FrameIndex(), int(CustomRunButton::TriggerWaitFrame));
        QVERIFY(f.run()->isPlaying());
        QCOMPARE(delayed.count(), 1);
        QCOMPARE(keepAlive.count(), 1);
        QVERIFY(Heard(started, 1, delayMs + 5000));
        // Asked for once the delay was over (a coarse timer may be 5 % early).
        const qint64 asked = FirstFrameAt(logger.wireless, Sondrel::OpRun);
        QVERIFY(asked > 0);
        QVERIFY2(asked - pressed >= delayMs * 95 / 100, qPrintable(QString::number(asked - pressed)));
        QCOMPARE(State(f), int(CRunController::RunRunning));
        QVERIFY(PressRun(f));
        QTRY_COMPARE_WITH_TIMEOUT(State(f), int(CRunController::RunIdle), 5000);

        // Again, pressed during the wait: a stop, and no run is ever asked for
        // (past the delay's end: nothing to wait for, as nothing may happen).
        logger.wireless.ClearFrameLog();
        const qint64 again = QDateTime::currentMSecsSinceEpoch();
        QVERIFY(PressRun(f));
        QCOMPARE(State(f), int(CRunController::RunWaiting));
        QVERIFY(PressRun(f));
        QCOMPARE(State(f), int(CRunController::RunStopRequested));
        QVERIFY(logger.wireless.WaitForFrames(Sondrel::OpStop, 1, 3000));
        QTRY_COMPARE_WITH_TIMEOUT(State(f), int(CRunController::RunIdle), 5000);
        QTest::qWait(int(qMax<qint64>(0, again + 2 * delayMs - QDateTime::currentMSecsSinceEpoch())));
        QCOMPARE(logger.wireless.CountFrames(Sondrel::OpRun), 0);
        QCOMPARE(State(f), int(CRunController::RunIdle));
        QVERIFY(!f.run()->isPlaying());
    }

    void aLevelTriggerWaitsForTheLoggerWithoutAGuard()
    {
        SimulatedLogger logger {SimulatedLogger::Wireless};
        ShellFixture f(nullptr, ShortPause());
        QVERIFY(Detected(f));
        QVERIFY(SelectReportedSensors(f));
        SetTrigger(f, 1, 0);
        HubSpy started(&f.hub(), &CPradovalSignals::LoggerStartedRun);

        QVERIFY(PressRun(f));
        QCOMPARE(State(f), int(CRunController::RunWaiting));
        QCOMPARE(f.run()->FrameIndex(), int(CustomRunButton::TriggerWaitFrame));
        QVERIFY(!f.wm().Runs().ProtectionTimer().isActive());
        QVERIFY(!f.wm().Loggers().SetupController()->IsPolling());
        QVERIFY(logger.wireless.WaitForFrames(Sondrel::OpRun, 1, 3000));
        QVERIFY(Heard(started));
        QCOMPARE(State(f), int(CRunController::RunRunning));
        QVERIFY(PressRun(f));
        QTRY_COMPARE_WITH_TIMEOUT(State(f), int(CRunController::RunIdle), 5000);
    }

    // Whatever starts the run, the first X value is asked first; without it
    // nothing is asked of the logger.
    void everyStartAsksTheFirstManualXValue_data()
    {
        QTest::addColumn<int>("trigger");
        QTest::addColumn<QString>("title");
        QTest::addColumn<double>("answer");
        QTest::addColumn<int>("state");
        const double cancel = std::nan("");
        QTest::newRow("immediate, cancelled") << 0 << "Distance" << cancel << int(CRunController::RunIdle);
        QTest::newRow("level trigger, cancelled") << 1 << "Distance" << cancel << int(CRunController::RunIdle);
        QTest::newRow("start delay, cancelled") << 5 << "Distance" << cancel << int(CRunController::RunIdle);
        QTest::newRow("immediate, 12.5") << 0 << "Distance" << 12.5 << int(CRunController::RunStartRequested);
        QTest::newRow("level trigger, 12.5") << 1 << "Distance" << 12.5 << int(CRunController::RunWaiting);
        QTest::newRow("start delay, 12.5") << 5 << "Distance" << 12.5 << int(CRunController::RunWaiting);
        QTest::newRow("no title: not asked") << 0 << "" << cancel << int(CRunController::RunStartRequested);
    }
    void everyStartAsksTheFirstManualXValue()
    {
        QFETCH(int, trigger);
        QFETCH(QString, title);
        QFETCH(double, answer);
        QFETCH(int, state);
        SimulatedLogger logger {SimulatedLogger::Wireless};
        StandInWindows windows;
        ShellFixture f(&windows, ShortPause());
        QVERIFY(Detected(f));
        QVERIFY(SelectReportedSensors(f, 0));
        SetTrigger(f, trigger, 2000);
        CSetupInfo& setup = f.wm().SetupInfo();
        {
            CSetupInfo::Locker lock(&setup);
            setup.SetManualX(true);
            setup.SetManualXTitle(title);
            setup.SetManualXUnit(QStringLiteral("cm"));
        }
        windows.manualXAnswers << answer;
        HubSpy requested(&f.hub(), &CPradovalSignals::UserStartedRun);

        // The button refuses a set-up without a title; the command is the same.
        f.wm().OnRun();
        QCOMPARE(windows.manualXTitles, title.isEmpty() ? QStringList() : QStringList {title});
        QCOMPARE(State(f), state);
        if (state == int(CRunController::RunIdle)) {
            QVERIFY(requested.isEmpty());
            QVERIFY(!f.run()->isPlaying());
            QVERIFY(f.wm().Loggers().SetupController()->IsPolling());
        } else if (!title.isEmpty()) {
            QCOMPARE(setup.ManualXValue(), answer);
        }
        // Stopped again, from wherever it stands.
        auto settled = [&] {
            if (State(f) == CRunController::RunRunning || State(f) == CRunController::RunWaiting)
                f.wm().OnRun();
            return State(f) == CRunController::RunIdle;
        };
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 10000);
    }

    void aStartTheSensorLinkLoggerRefusesIsNotRequested_data()
    {
        QTest::addColumn<int>("trigger");
        QTest::newRow("immediate") << 0;
        QTest::newRow("level trigger") << 1;
        QTest::newRow("start delay") << 5;
    }
    void aStartTheSensorLinkLoggerRefusesIsNotRequested()
    {
        QFETCH(int, trigger);
        SimulatedLogger logger {SimulatedLogger::SensorLink};
        ShellFixture f(nullptr, ShortPause());
        QVERIFY(Detected(f));
        QVERIFY(SelectReportedSensors(f));
        HubSpy ended(&f.hub(), &CPradovalSignals::LoggerExperimentEnd);
        HubSpy started(&f.hub(), &CPradovalSignals::LoggerStartedRun);
        QVERIFY(PressRun(f));
        QVERIFY(Heard(started));
        QVERIFY(PressRun(f));
        QVERIFY(Heard(ended));
        QCOMPARE(State(f), int(CRunController::RunEndPause));

        // The logger needs a second between fast runs: a press within it asks nothing.
        {
            CSetupInfo& setup = f.wm().SetupInfo();
            CSetupInfo::Locker lock(&setup);
            setup.SetRateCode(13);
        }
        SetTrigger(f, trigger, 2000);
        HubSpy requested(&f.hub(), &CPradovalSignals::UserStartedRun);
        f.run()->SetRunState(CRunController::RunIdle);
        // The logger layer counts whole milliseconds since the end (0 stands for none).
        QTRY_VERIFY(f.logic()->SensorLinkFamily()->MsSinceLastRunEnded() > 0);
        const qint64 sinceEnd = f.logic()->SensorLinkFamily()->MsSinceLastRunEnded();
        QVERIFY2(sinceEnd > 0 && sinceEnd < 1000, qPrintable(QString::number(sinceEnd)));
        f.wm().OnRun();
        QCOMPARE(State(f), int(CRunController::RunIdle));
        QVERIFY(requested.isEmpty());
        QVERIFY(f.run()->FrameIndex() != CustomRunButton::TriggerWaitFrame);
        const QTimer* guard = &f.wm().Runs().ProtectionTimer();
        QVERIFY(!(guard->isActive() && guard->interval() == f.wm().Runs().Timings().startGuardMs));
    }

    // A home folder whose writes of the settings file stall two seconds: the
    // sensor-link logger's snapshot, the set-up following the logger's report
    // and the detection note the settings in memory, and their writes happen
    // off the window and the logger's receive path. Run after the snapshot
    // starts, and the window never waits for the file.
    void aStallingSettingsFolderCostsNoRunAndNoFrozenWindow()
    {
        SimulatedLogger logger {SimulatedLogger::SensorLink};
        ShellFixture f(nullptr, ShortPause());
        const QString file = f.logic()->Settings().FilePath();
        StallingSettingsFile stalling(file, 2000);
        QVERIFY(stalling.IsReady());
        EventLoopGaps gaps;
        QVERIFY(Detected(f));
        QVERIFY(SelectReportedSensors(f));
        HubSpy snapshot(&f.hub(), &CPradovalSignals::LoggerSnapShotArrived);
        f.logic()->UserSnapshotRequest();
        QVERIFY(Heard(snapshot, 1, 15000));

        HubSpy started(&f.hub(), &CPradovalSignals::LoggerStartedRun);
        HubSpy ended(&f.hub(), &CPradovalSignals::LoggerExperimentEnd);
        QVERIFY(PressRun(f));
        QVERIFY(Heard(started, 1, 15000));
        QCOMPARE(State(f), int(CRunController::RunRunning));
        QVERIFY(PressRun(f));
        QVERIFY(Heard(ended, 1, 15000));
        QCOMPARE(f.prompts.texts(), QStringList());
        QVERIFY(f.logic()->IsLoggerConnected());
        QCOMPARE(f.logic()->DataManager().GetNumDataFolders(), 1);
        QVERIFY(stalling.Stalls() > 0);
        // A wait for the file takes its whole stall. Below half of it: the
        // window's own work, and its waits for the logger's threads, which a
        // loaded machine with the sanitizers stretched past 100 ms (108 seen).
        const qint64 longest = gaps.LongestMs();
        QVERIFY2(longest < 1000, qPrintable(QString::number(longest)));

        // Let go, the folder takes what the program noted.
        stalling.Stop();
        QVERIFY(f.logic()->Settings().WaitForSaved(10000));
        QCOMPARE(QSettings(file, QSettings::IniFormat).value("LastPort").toString(), QStringLiteral("TESKLink"));
    }

    void theLoggersButtonRunsAndStopsOrTakesManualSamples()
    {
        SimulatedLogger logger {SimulatedLogger::Wireless};
        ShellFixture f(nullptr, ShortPause());
        QVERIFY(Detected(f));
        QVERIFY(SelectReportedSensors(f));
        HubSpy started(&f.hub(), &CPradovalSignals::LoggerStartedRun);

        // With a rate: run, then stop.
        QVERIFY(logger.wireless.SendButton());
        QVERIFY(Heard(started));
        QCOMPARE(State(f), int(CRunController::RunRunning));
        QVERIFY(logger.wireless.SendButton());
        QTRY_COMPARE_WITH_TIMEOUT(State(f), int(CRunController::RunIdle), 5000);

        // Manual sampling: the first press starts the run, the next take samples.
        {
            CSetupInfo& setup = f.wm().SetupInfo();
            CSetupInfo::Locker lock(&setup);
            setup.SetRateCode(0);
        }
        logger.wireless.ClearFrameLog();
        QVERIFY(logger.wireless.SendButton());
        QTRY_COMPARE_WITH_TIMEOUT(logger.wireless.CountFrames(Sondrel::OpRun), 1, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(State(f), int(CRunController::RunRunning), 5000);
        const int samples = logger.wireless.CountFrames(Sondrel::OpRun);
        // The button's notice reaches the window through the event loop.
        QVERIFY(logger.wireless.SendButton());
        QTRY_COMPARE_WITH_TIMEOUT(logger.wireless.CountFrames(Sondrel::OpRun), samples + 1, 3000);
        // The run button's manual-sample button does the same.
        f.wm().OnManual();
        QVERIFY(logger.wireless.WaitForFrames(Sondrel::OpRun, samples + 2, 3000));
        QCOMPARE(State(f), int(CRunController::RunRunning));
        QVERIFY(PressRun(f));
        QTRY_COMPARE_WITH_TIMEOUT(State(f), int(CRunController::RunIdle), 5000);
    }

    void theExperimentModeDialogGetsTheTimingGates()
    {
        SimulatedLogger logger {SimulatedLogger::SensorLink};
        StandInWindows windows;
        ShellFixture f(&windows, ShortPause());
        QVERIFY(Detected(f));
        // The logger's own reports would replace the channels set here.
        f.logic()->Services().StopSetupTimers(true);
        QTest::qWait(500);
        CSetupInfo& setup = f.wm().SetupInfo();
        CCurrentLoggerStatus status;
        for (int sensor : {2, 5, 2})
            status.m_Channels.append(CLoggerChannel {0, sensor});
        setup.SetLoggerStatusReport(status);
        setup.SetTiming(1, 2, 2.5, setup.TimingDistance());

        f.wm().OnExperimentModeButton();
        StandInExperimentMode* dialog = windows.experimentMode;
        QVERIFY(dialog && dialog->isVisible() && dialog->isModal());
        QCOMPARE(dialog->gateCount, 2);
        QCOMPARE(dialog->statusCounts, QList<int> {2});
        QCOMPARE(dialog->timing.measurement, 1);
        QCOMPARE(dialog->timing.method, 2);
        QCOMPARE(dialog->timing.width, 2.5f);
        QCOMPARE(dialog->runMode, 0);

        // OK: the run mode and the timing choices come back.
        dialog->runMode = 1;
        dialog->timing.distance = 40.0f;
        dialog->accept();
        QCOMPARE(f.window->WindowsManager().Runs().CurrentRunMode(), 1);
        QCOMPARE(setup.TimingDistance(), 40.0);
        QVERIFY(!f.wm().ExperimentMode().Dialog());

        // No gate left: back to normal sampling.
        f.wm().OnLoggerStatusArrived(1);
        QCOMPARE(f.window->WindowsManager().Runs().CurrentRunMode(), 1);
        status.m_Channels = {CLoggerChannel {0, 5}};
        setup.SetLoggerStatusReport(status);
        f.wm().OnLoggerStatusArrived(1);
        QCOMPARE(f.window->WindowsManager().Runs().CurrentRunMode(), 0);
    }
};

QTEST_MAIN(RunAndStopTest)
#include "tst_run_and_stop.moc"
