// How each logger family sends a queued command: once when acknowledged, with
// the family's resends when not, a stop of the sensor-link family only once,
// a sensor-link command whose answer reached the port in time, or is on its
// way back within the line's allowance, not again,
// and a wireless stop that stays unanswered through every resend reported as
// a lost logger. The real transmit threads run, against a link that records
// the sendings and acknowledges what the row says.

#include "loggers/cordax/CordaxTimings.h"
#include "loggers/cordax/CordaxTransmitter.h"
#include "loggers/sondrel/SondrelTransmitter.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QTest>
#include <QThread>

#include <atomic>

namespace {

// Sent after the command under test, and acknowledged: once it has gone, the
// command before it has had all its sendings.
constexpr int Marker = CMD_HELLO;

// The link as the transmit thread sees it: every sending, and an
// acknowledgement for the commands that get one.
class RecordingLink
{
public:
    // readLate: the answer reaches the port in time, but is read only after
    // the wait (a busy machine). answerMs: the answer is read this long after
    // the first sending; -1 for never.
    explicit RecordingLink(bool acknowledge, bool readLate = false, int answerMs = -1)
        : m_acknowledge(acknowledge)
        , m_readLate(readLate)
        , m_answerMs(answerMs)
    { }

    void Sent(int command, int attempt)
    {
        QMutexLocker lock(&m_mutex);
        if (m_sent.isEmpty())
            m_sinceFirst.start();
        m_sent.append(qMakePair(command, attempt));
        m_current = command;
    }
    bool WaitAck(int ms)
    {
        int current = 0;
        qint64 answerIn = -1;
        {
            QMutexLocker lock(&m_mutex);
            current = m_current;
            if (m_answerMs >= 0)
                answerIn = qMax<qint64>(0, m_answerMs - m_sinceFirst.elapsed());
        }
        if (current == Marker || m_acknowledge)
            return true;
        if (answerIn >= 0 && answerIn <= ms) {
            QThread::msleep(static_cast<unsigned long>(answerIn));
            return true;
        }
        QThread::msleep(static_cast<unsigned long>(ms));
        return false;
    }
    // What reached the port by now holds the acknowledgement.
    bool ArrivedAck() const
    {
        QMutexLocker lock(&m_mutex);
        return m_current == Marker || m_acknowledge || m_readLate;
    }
    QList<QPair<int, int>> SentSoFar() const
    {
        QMutexLocker lock(&m_mutex);
        return m_sent;
    }
    // The attempts of the command under test, once the marker has gone.
    QList<int> AttemptsOf(int command) const
    {
        QList<int> attempts;
        for (const auto& sent : SentSoFar())
            if (sent.first == command)
                attempts << sent.second;
        return attempts;
    }
    bool MarkerSent() const
    {
        for (const auto& sent : SentSoFar())
            if (sent.first == Marker)
                return true;
        return false;
    }

    std::atomic<int> lost {0};

private:
    const bool m_acknowledge;
    const bool m_readLate;
    const int m_answerMs;
    mutable QMutex m_mutex;
    QElapsedTimer m_sinceFirst;
    QList<QPair<int, int>> m_sent;
    int m_current = 0;
};

// The wireless family's link over the recorder.
class WirelessLink : public CSondrelTransmitter::Host
{
public:
    explicit WirelessLink(RecordingLink& recorder)
        : m_recorder(recorder)
    { }
    // The wireless family counts no attempts: every sending is the same request.
    void SendCommandHandler(const CommandParametersStruct& record) override { m_recorder.Sent(record.command, 0); }
    void ExpectAck(int) override { }
    bool WaitForAckReply(int ms) override { return m_recorder.WaitAck(ms); }
    void StopUnanswered() override { ++m_recorder.lost; }

private:
    RecordingLink& m_recorder;
};

// The sensor-link family's link over the recorder.
class SensorLink : public CCordaxTransmitter::Host
{
public:
    explicit SensorLink(RecordingLink& recorder)
        : m_recorder(recorder)
    { }
    void BeginCommand(const CommandParametersStruct& record) override { m_current = record.command; }
    void ExpectAck() override { }
    void SendCurrentCommand(unsigned char attempt) override { m_recorder.Sent(m_current, attempt); }
    bool WaitForAckReply(int ms) override { return m_recorder.WaitAck(ms); }
    bool AckAmongArrivedReplies() override { return m_recorder.ArrivedAck(); }

private:
    RecordingLink& m_recorder;
    int m_current = 0; // transmit thread only
};

// A family's pace with short acknowledgement waits and no pause after a command.
template <class Timings> Timings Quick()
{
    Timings timings;
    timings.ackWaitMs = 5;
    timings.runAckWaitMs = 5;
    timings.afterCommandMs = 0;
    return timings;
}

// The family's exit flag and its links; set at the end of a case however it
// ends, so that the transmit thread, declared after it, is joined.
struct FamilyExit {
    std::atomic<bool> flag {false};
    CLinkWaits link {flag};
    struct Guard {
        FamilyExit& exit;
        ~Guard()
        {
            exit.flag = true;
            exit.link.WakeAll();
        }
    };
};

CommandParametersStruct Command(int code)
{
    CommandParametersStruct record;
    record.command = static_cast<uint8_t>(code);
    return record;
}

} // namespace

class TestCommandSending : public QObject
{
    Q_OBJECT

private slots:
    void wirelessCommands_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("acknowledged");
        QTest::addColumn<int>("sendings");
        QTest::addColumn<bool>("reportedLost");
        const int resent = 1 + SondrelTimings().resends;
        QTest::newRow("status answered") << int(CMD_STATUS) << true << 1 << false;
        QTest::newRow("status unanswered is resent") << int(CMD_STATUS) << false << resent << false;
        QTest::newRow("stop answered") << int(CMD_STOP) << true << 1 << false;
        QTest::newRow("stop unanswered loses the logger") << int(CMD_STOP) << false << resent << true;
    }

    void wirelessCommands()
    {
        QFETCH(int, command);
        QFETCH(bool, acknowledged);
        QFETCH(int, sendings);
        QFETCH(bool, reportedLost);
        const CSharedTimings<SondrelTimings> timings {Quick<SondrelTimings>()};
        FamilyExit exit;
        RecordingLink recorder(acknowledged);
        WirelessLink host(recorder);
        CSondrelTransmitter transmitter(timings, exit.flag, exit.link, host);
        FamilyExit::Guard guard {exit};
        transmitter.Start();
        transmitter.Queue(Command(command), false);
        transmitter.Queue(Command(Marker), true);
        QTRY_VERIFY(recorder.MarkerSent());
        QCOMPARE(recorder.AttemptsOf(command).size(), sendings);
        QCOMPARE(recorder.lost.load(), reportedLost ? 1 : 0);
    }

    void aWirelessStopReplacesWhatIsQueued()
    {
        const CSharedTimings<SondrelTimings> timings;
        FamilyExit exit;
        RecordingLink recorder(true);
        WirelessLink host(recorder);
        CSondrelTransmitter transmitter(timings, exit.flag, exit.link, host);
        FamilyExit::Guard guard {exit};
        // Not started: the queue stays as it is built.
        transmitter.Queue(Command(CMD_STATUS), false);
        transmitter.Queue(Command(CMD_SNAPSHOT), false);
        transmitter.Queue(Command(CMD_STOP), false);
        const QVector<CommandParametersStruct> queued = transmitter.Snapshot();
        QCOMPARE(queued.size(), 1);
        QCOMPARE(int(queued.at(0).command), int(CMD_STOP));
    }

    void sensorLinkCommands_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("acknowledged");
        QTest::addColumn<bool>("readLate");
        // The answer is read this long after the first sending; -1 for never.
        QTest::addColumn<int>("answerMs");
        // What the line may add to the logger's own time to answer.
        QTest::addColumn<int>("travelMs");
        QTest::addColumn<QList<int>>("attempts");
        QTest::newRow("status answered") << int(CMD_STATUS) << true << false << -1 << 0 << QList<int> {0};
        QTest::newRow("status unanswered is resent, numbered")
            << int(CMD_STATUS) << false << false << -1 << 0 << QList<int> {0, 1, 2, 3};
        QTest::newRow("stop unanswered is written once")
            << int(CMD_STOP) << false << false << -1 << 0 << QList<int> {0};
        // Resent, a run would start the logger's run again.
        QTest::newRow("run answered in time, read after its wait")
            << int(CMD_RUN) << false << true << -1 << 0 << QList<int> {0};
        QTest::newRow("status answered in time, read after its wait")
            << int(CMD_STATUS) << false << true << -1 << 0 << QList<int> {0};
        // The wait of 5 ms is long past when the answer comes, its way back is not.
        QTest::newRow("run answered on its way back from the logger")
            << int(CMD_RUN) << false << false << 300 << 5000 << QList<int> {0};
        QTest::newRow("run unanswered past its way back is resent")
            << int(CMD_RUN) << false << false << -1 << 20 << QList<int> {0, 1, 2, 3};
    }

    void sensorLinkCommands()
    {
        QFETCH(int, command);
        QFETCH(bool, acknowledged);
        QFETCH(bool, readLate);
        QFETCH(int, answerMs);
        QFETCH(int, travelMs);
        QFETCH(QList<int>, attempts);
        CordaxTimings quick = Quick<CordaxTimings>();
        quick.answerTravelMs = travelMs;
        const CSharedTimings<CordaxTimings> timings {quick};
        FamilyExit exit;
        RecordingLink recorder(acknowledged, readLate, answerMs);
        SensorLink host(recorder);
        CCordaxTransmitter transmitter(timings, exit.flag, exit.link, host);
        FamilyExit::Guard guard {exit};
        transmitter.Start();
        transmitter.Queue(Command(command), false);
        transmitter.Queue(Command(Marker), true);
        QTRY_VERIFY(recorder.MarkerSent());
        QCOMPARE(recorder.AttemptsOf(command), attempts);
    }
};

QTEST_GUILESS_MAIN(TestCommandSending)
#include "tst_command_sending.moc"
