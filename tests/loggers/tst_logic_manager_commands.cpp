// The logic manager's commands as the simulated wireless logger receives them:
// run and timing run with the keep-alive timer, the command queue and its
// acknowledgement waits, the write-sensor-id version gate, trigger levels and
// the set-up exchange.

#include "HubSpy.h"
#include "LogicManagerFixture.h"
#include "SensorLinkDouble.h"

#include <QTest>

// Each test builds its own LogicManagerFixture, so no logger, queue or set-up carries over from
// one test to the next. The usual path is OpenLogger, Detect and often PollStatus, then an action
// through a hub signal or a direct call on the logic manager, and last a look at the frames the
// simulator counted. Frames leave on another thread, so a test waits for a count with WaitUntil,
// or polls the status behind the command to know that the command is finished. The sensor-link
// cases put a SensorLinkDouble in place of that family and read its counters instead.
class TestLogicManagerCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }

    // The timer is expected for manual sampling (mode 0, rate 0) only over Bluetooth, and for a
    // timing run even over USB. The third row keeps Bluetooth but has rate 7, which shows that the
    // link alone does not start the timer.
    void theRunModeAndTheLinkChooseTheCommandAndTheKeepAliveTimer_data()
    {
        QTest::addColumn<bool>("bluetooth");
        QTest::addColumn<int>("runMode");
        QTest::addColumn<int>("rateCode");
        QTest::addColumn<int>("op");
        QTest::addColumn<bool>("keepAlive");
        QTest::newRow("manual sampling over Bluetooth") << true << 0 << 0 << int(Sondrel::OpRun) << true;
        QTest::newRow("manual sampling over USB") << false << 0 << 0 << int(Sondrel::OpRun) << false;
        QTest::newRow("timed run over Bluetooth") << true << 0 << 7 << int(Sondrel::OpRun) << false;
        QTest::newRow("timing run over USB") << false << 1 << 7 << int(Sondrel::OpTimingByTrigger) << true;
    }
    void theRunModeAndTheLinkChooseTheCommandAndTheKeepAliveTimer()
    {
        QFETCH(bool, bluetooth);
        QFETCH(int, runMode);
        QFETCH(int, rateCode);
        QFETCH(int, op);
        QFETCH(bool, keepAlive);
        // The port's name and id pair stand for the link: 0000:0000 is the Bluetooth port,
        // 0483:5740 the USB one.
        LogicManagerFixture f(bluetooth ? QStringLiteral("Sondrel-link0") : QStringLiteral("velmo-logger0"),
            bluetooth ? QStringLiteral("0000:0000") : QStringLiteral("0483:5740"));
        QVERIFY(f.OpenLogger({f.Sensor(1, 88)}));
        QVERIFY(f.Detect());
        QVERIFY(f.PollStatus());
        f.SelectReportedSensors(rateCode, 10);
        f.host.runMode = runMode;

        f.hub.SignalUserStartedRun();
        QVERIFY(WaitUntil([&] { return f.sim.CountFrames(quint8(op)) == 1; }));
        // Read without a wait, so the timer must already be in its final state when the run frame
        // has reached the simulator.
        QCOMPARE(f.logic->KeepAliveClock().IsActive(), keepAlive);
        // The next check does not wait either: the stop has to end the timer before this call
        // returns, not when the logger acknowledges it.
        f.logic->SendStopCmd(f.logic->ActiveLogger(), true);
        QVERIFY(!f.logic->KeepAliveClock().IsActive());
    }

    void theKeepAliveTimerDeclaresASilentLoggerLost()
    {
        LogicManagerFixture f;
        QVERIFY(f.OpenLogger({f.Sensor(1, 88)}));
        QVERIFY(f.Detect());
        f.host.runMode = 1;
        // Five keep-alives 100 ms apart take longer than the 300 ms of silence allowed. Reaching
        // the fifth with no loss reported therefore shows that the answers renew the allowance;
        // without renewal the logger would be lost after about three.
        f.logic->KeepAliveClock().intervalMs = 100;
        f.logic->KeepAliveClock().silenceMs = 300;
        HubSpy lost(&f.hub, &CPradovalSignals::LoggerDisconnected);
        HubSpy messages(&f.hub, &CPradovalSignals::GuiModallessMsg);

        f.hub.SignalUserStartedRun();
        // Each answered keep-alive renews the allowance.
        QVERIFY(WaitUntil([&] { return f.sim.CountFrames(Sondrel::OpKeepAlive) >= 5; }, 3000));
        QVERIFY(lost.isEmpty());

        f.sim.SetSilent(true);
        QVERIFY(WaitUntil([&] { return !lost.isEmpty(); }, 3000));
        // One more full allowance passes, so a timer still running would have time to report the
        // same loss again.
        QTest::qWait(300);
        QCOMPARE(lost.count(), 1);
        QVERIFY(!f.logic->KeepAliveClock().IsActive());
        QVERIFY(!f.manager()->IsConnected()); // the logic layer closed it too
        QVERIFY(!messages.isEmpty());
        // Argument 1 of the message signal is its text; only the start is compared, so the rest of
        // the wording may change.
        QVERIFY(messages.last().at(1).toString().startsWith(QStringLiteral("Logger is disconnected.")));
    }

    void aStopReplacesEveryQueuedCommand()
    {
        LogicManagerFixture f;
        QVERIFY(f.OpenLogger({f.Sensor(1, 88)}));
        QVERIFY(f.Detect());
        ILogger* logger = f.logic->ActiveLogger();
        for (int i = 0; i < 3; ++i)
            f.logic->SendStatusReqCmd(logger, false);
        // Sent with false, the three requests stay in the queue, where Snapshot can count them.
        QCOMPARE(f.manager()->Transmitter().Snapshot().size(), 3);
        f.logic->SendStopCmd(logger, false);
        const QVector<CommandParametersStruct> queued = f.manager()->Transmitter().Snapshot();
        // Three waiting requests and a stop leave one entry, not four: the stop does not line up
        // behind older commands.
        QCOMPARE(queued.size(), 1);
        QCOMPARE(int(queued.first().command), int(CMD_STOP));
    }

    void commandsToALoggerNotConnectedAreDropped()
    {
        LogicManagerFixture f;
        // The fixture has opened no logger, so the family's manager is passed by hand. Both ways
        // in are tried, the logic manager's call and the family's own, and neither may leave a
        // command that would go out after a later connection.
        f.logic->SendStatusReqCmd(f.manager(), false);
        f.manager()->ExecuteDextrionCmd(CMD_RUN);
        QVERIFY(f.manager()->Transmitter().Snapshot().isEmpty());
        // No active logger: the slots do nothing.
        f.logic->UserSnapshotRequest();
        f.logic->UserStartedRun();
        QVERIFY(f.manager()->Transmitter().Snapshot().isEmpty());
    }

    // Four sends are the first one and three resends, the count that QuickTimings leaves in force.
    void aCommandIsSentOnceWhenAnsweredAndFourTimesWhenNot_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::addColumn<int>("sends");
        QTest::newRow("answered") << true << 1;
        QTest::newRow("never answered") << false << 4;
    }
    void aCommandIsSentOnceWhenAnsweredAndFourTimesWhenNot()
    {
        QFETCH(bool, answered);
        QFETCH(int, sends);
        LogicManagerFixture f;
        QVERIFY(f.OpenLogger({f.Sensor(1, 88)}));
        QVERIFY(f.Detect());
        // Only the count of sends matters: the waits of a command never
        // answered short, set on the connected logger; an answered one keeps
        // the time its answer may take on a busy machine.
        SondrelTimings t = QuickTimings();
        if (!answered)
            t.ackWaitMs = 60;
        f.manager()->SetTimings(t);
        // The flag is inverted: the "answered" row passes false, which leaves the acknowledgement
        // on.
        f.sim.SetNoAck(Sondrel::OpKeepAlive, !answered);
        f.logic->SendKeepAliveCmd(f.logic->ActiveLogger(), true);
        // Three waits of 60 ms at most, then the next command goes out.
        QVERIFY(f.PollStatus(3000));
        // The count is final by now. The status request waited behind the keep-alive, and its
        // answer means that the keep-alive was acknowledged or given up.
        QCOMPARE(f.sim.CountFrames(Sondrel::OpKeepAlive), sends);
    }

    void aResendCountSetWhileConnectedReachesTheTransmitThread()
    {
        LogicManagerFixture f;
        QVERIFY(f.OpenLogger({f.Sensor(1, 88)}));
        QVERIFY(f.Detect());
        // Set while the family's threads run: the next command follows it.
        SondrelTimings t = QuickTimings();
        // One resend makes two frames in all. Had the transmit thread kept the timings it started
        // with, the simulator would count four, as in the test above.
        t.resends = 1;
        t.ackWaitMs = 60;
        f.manager()->SetTimings(t);
        f.sim.SetNoAck(Sondrel::OpKeepAlive);
        f.logic->SendKeepAliveCmd(f.logic->ActiveLogger(), true);
        QVERIFY(f.PollStatus(3000));
        QCOMPARE(f.sim.CountFrames(Sondrel::OpKeepAlive), 2);
    }

    void anEnterBootLoaderCommandNobodyConfirmedSendsNothing()
    {
        LogicManagerFixture f;
        QVERIFY(f.OpenLogger({f.Sensor(1, 88)}));
        QVERIFY(f.Detect());
        // Two ways to the same command are tried, the general one by command code and the
        // dedicated one. The status poll that follows must still be answered, so a refused command
        // may not block the queue or leave the manager busy.
        f.logic->ExecuteDextrionCmd(CMD_UPLOAD_FIRMWARE);
        f.logic->SendUploadFirmwareCmd(f.logic->ActiveLogger(), true);
        QVERIFY(f.PollStatus());
        QCOMPARE(f.sim.CountFrames(Sondrel::OpEnterBootloader), 0);
        QVERIFY(!f.manager()->IsFirmwareBusy());
    }

    // The 0.9 row guards the order of comparison: its minor number 9 is above 8, so a check of the
    // minor number alone would let it through. Major 0 has to decide first.
    void writingASensorIdNeedsFirmware18OrLater_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("frames");
        QTest::newRow("1.7") << 1 << 7 << 0;
        QTest::newRow("1.8") << 1 << 8 << 1;
        QTest::newRow("0.9") << 0 << 9 << 0;
    }
    void writingASensorIdNeedsFirmware18OrLater()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, frames);
        LogicManagerFixture f;
        QVERIFY(f.OpenLogger({f.Sensor(1, 88)}));
        // Byte 0 carries the major and byte 1 the minor version. The block has to be set before
        // Detect, because the hello exchange takes place during detection.
        QByteArray info(6, '\0');
        info[0] = char(major);
        info[1] = char(minor);
        info[4] = 1;
        f.sim.SetHelloInfo(info);
        QVERIFY(f.Detect());
        // The 5 does not reach the logger as it stands: the simulator ends up with 185 stored for
        // sensor 2.
        f.setup.SetWriteIdRequest(2, 5);
        f.hub.SignalUserWriteSensorId();
        QVERIFY(f.PollStatus());
        QCOMPARE(f.sim.CountFrames(Sondrel::OpWriteSensorId), frames);
        // The stored id is compared only where a frame was due; in the refused rows nothing was
        // written.
        if (frames)
            QCOMPARE(f.sim.WrittenSensorId(2), 185);
    }

    void triggerLevelsFollowTheSensorsInputKind_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("firstRaw");
        QTest::addColumn<float>("firstValue");
        QTest::addColumn<int>("lastRaw");
        QTest::addColumn<float>("lastValue");
        // Echo-time distance (0.2 to 10 m): 65 levels down the range, raw = the value.
        QTest::newRow("echo time") << 25 << 65 << 10 << 10.0f << 0 << 0.2f;
        // Distance (0.2 to 10 m): raw = 1000 times the value.
        QTest::newRow("distance") << 103 << 65 << 10000 << 10.0f << 200 << 0.2f;
    }
    // Both ends of the range are levels, so 65 levels make 64 steps of 9.8 / 64 = 0.153125: 10.0,
    // then 9.846875, and so on down to 0.2. QCOMPARE compares floats with a relative tolerance,
    // which the accumulated rounding needs; the step is checked against an absolute 1e-5, as
    // neighbouring floats near 10 lie about 1e-6 apart.
    void triggerLevelsFollowTheSensorsInputKind()
    {
        QFETCH(int, slot);
        QFETCH(int, count);
        QFETCH(int, firstRaw);
        QFETCH(float, firstValue);
        QFETCH(int, lastRaw);
        QFETCH(float, lastValue);
        LogicManagerFixture f;
        QList<TriggerLevel> levels;
        f.logic->GetTriggeringLevels(0, slot, &levels);
        QCOMPARE(levels.size(), count);
        // Raw levels are integers, so in the echo-time row the last value 0.2 has raw level 0,
        // while the distance row keeps it as 200.
        QCOMPARE(levels.first().rawLevel, firstRaw);
        QCOMPARE(levels.first().value, firstValue);
        QCOMPARE(levels.last().rawLevel, lastRaw);
        QCOMPARE(levels.last().value, lastValue);
        // Step: a 64th of the range (single precision).
        QVERIFY(qAbs((levels[0].value - levels[1].value) - 9.8f / 64.0f) < 1e-5f);
    }

    void triggerLevelsOfAKindWithoutLevelsLeaveTheListAlone()
    {
        LogicManagerFixture f;
        // The list starts with one entry so that an untouched list can be told from one that was
        // cleared; an empty list would pass either way.
        QList<TriggerLevel> levels {TriggerLevel {7, 7.0f}};
        f.logic->GetTriggeringLevels(0, 22, &levels); // a counter
        QCOMPARE(levels.size(), 1);
        f.logic->GetTriggeringLevels(0, 25, nullptr); // no list: nothing happens
        f.logic->GetTriggeringLevels(0, 500, &levels); // no such slot
        QCOMPARE(levels.size(), 1);
    }

    // The 999 ms row sits just below the limit of one second. A time of 0 means that no run was
    // made, so it is allowed although it is the smallest number, and rate 7 is allowed after only
    // 500 ms because the limit does not apply to it.
    void aSensorLinkLoggerMayNotRunWithinASecondOfItsLastRun_data()
    {
        QTest::addColumn<int>("rateCode");
        QTest::addColumn<qint64>("sinceLastRun");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("fast rate, 500 ms after") << 13 << qint64(500) << false;
        QTest::newRow("fast rate, 1200 ms after") << 13 << qint64(1200) << true;
        QTest::newRow("shared rate, 999 ms after") << 15 << qint64(999) << false;
        QTest::newRow("no run yet") << 13 << qint64(0) << true;
        QTest::newRow("slower rate") << 7 << qint64(500) << true;
    }
    void aSensorLinkLoggerMayNotRunWithinASecondOfItsLastRun()
    {
        QFETCH(int, rateCode);
        QFETCH(qint64, sinceLastRun);
        QFETCH(bool, allowed);
        auto* link = new SensorLinkDouble;
        LogicManagerFixture f(QStringLiteral("velmo-logger0"), QStringLiteral("0483:5740"), link);
        QVERIFY(f.logic->IsLoggerAllowToRun()); // no active logger
        link->connected = true;
        link->sinceLastRun = sinceLastRun;
        f.logic->SetActiveLogger(link);
        {
            // The inner block releases the lock as soon as the rate is written, before the logic
            // manager is asked.
            CSetupInfo::Locker lock(&f.setup);
            f.setup.SetRateCode(rateCode);
        }
        QCOMPARE(f.logic->IsLoggerAllowToRun(), allowed);
        f.logic->UserStatusRequest(0);
        // A status request passes the same gate as a run: in the refused rows the double receives
        // no command at all.
        QCOMPARE(link->commands, allowed ? QVector<int> {CMD_STATUS} : QVector<int> {});
        // Its set-up goes to it on every change; the wireless logger's with each run.
        f.logic->UserSetupModified(0);
        // The set-up is not held back by the last run, so one request is expected in the refused
        // rows too.
        QCOMPARE(link->setupRequests, 1);
    }

    void aStatusOfNoSensorsLeavesNoChannels()
    {
        LogicManagerFixture f;
        QVERIFY(f.OpenLogger({}));
        {
            // A channel left from an earlier status is planted first. The empty list at the end
            // then shows that the new status replaced it, not that nothing was ever stored.
            CCurrentLoggerStatus old;
            old.m_Channels.append(CLoggerChannel {3, 88});
            f.setup.SetLoggerStatusReport(old);
        }
        QVERIFY(f.Detect());
        QVERIFY(f.PollStatus());
        QVERIFY(f.setup.GetLoggerStatus().m_Channels.isEmpty());
        unsigned char list[32];
        // Filled with 0xAA so that zeros can only come from the call itself: with no sensors it
        // must still clear the first four bytes.
        std::memset(list, 0xAA, sizeof list);
        QCOMPARE(f.manager()->GetLoggerSensorList(list), 0);
        QCOMPARE(int(list[0]) + list[1] + list[2] + list[3], 0);
    }

    void theLedRequestGoesOutOnTheHubsSignal()
    {
        LogicManagerFixture f;
        QVERIFY(f.OpenLogger({f.Sensor(1, 88)}));
        QVERIFY(f.Detect());
        const CLedSequence red(1, 2, 3, 4, 5, 6, 7, 8);
        f.setup.SetLedRequest(9, red, CLedSequence(), red);
        f.hub.SignalSetSondLeds();
        QVERIFY(WaitUntil([&] { return f.sim.CountFrames(Sondrel::OpSetLeds) == 1; }));
        // 25 bytes are one leading byte and three sequences of eight. The payload is waited for
        // separately, since the frame count alone does not show that it can be read.
        QVERIFY(WaitUntil([&] { return f.sim.LastLedRequest().size() == 25; }));
        QCOMPARE(f.sim.LastLedRequest().at(0), char(9));
        QCOMPARE(f.sim.LastLedRequest().mid(1, 8), QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08"));
    }
};

QTEST_MAIN(TestLogicManagerCommands)
#include "tst_logic_manager_commands.moc"
