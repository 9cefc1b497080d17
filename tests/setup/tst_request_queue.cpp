// The set-up's requests to the logger: one in flight at a time, a queue that is
// dropped when a reply never comes, the status poll and when it asks for live
// readings. Where a logger answers it is the simulated one on a pseudo-terminal;
// lost replies are a logger that is not there to answer.

#include "SetupFixture.h"

#include <QTest>

namespace {

// Voltage ±25 V and microphone on the wireless logger; voltage and light on the sensor link.
constexpr int WirelessVoltage = 88;
constexpr int WirelessMicrophone = 89;
constexpr int LinkVoltage = 1;
constexpr int LinkLight = 5;

// What the controller sent, in order: 'S' status, 'N' snapshot, 'R' set range.
class SentRequests : public QObject
{
public:
    explicit SentRequests(CSetupWindow& controller)
    {
        connect(&controller, &CSetupWindow::statusRequest, this, [this](int id) {
            sent += 'S';
            ids.append(id);
        });
        connect(&controller, &CSetupWindow::requestSnapshot, this, [this] { sent += 'N'; });
        connect(&controller, &CSetupWindow::requestSetRange, this, [this] { sent += 'R'; });
    }
    QString sent;
    QList<int> ids;
};

} // namespace

class TestRequestQueue : public QObject
{
    Q_OBJECT

private slots:
    void threeRequestsWaitingBehindOneInFlightAreDroppedAndTheNextGoesAtOnce()
    {
        QuickHarness h;
        SetupController s(h);
        SentRequests requests(s.controller);

        s.controller.Requests().Send(CSetupWindow::StatusRequest);
        QCOMPARE(requests.sent, QStringLiteral("S"));
        QVERIFY(s.controller.Requests().Busy());
        s.controller.Requests().Send(CSetupWindow::SnapshotRequest);
        s.controller.Requests().Send(CSetupWindow::SetRangeRequest);
        QCOMPARE(s.controller.Requests().Queued(), 2);
        QCOMPARE(requests.sent, QStringLiteral("S"));

        // The third one waiting empties the queue, itself included, and sends nothing.
        s.controller.Requests().Send(CSetupWindow::StatusRequest);
        QCOMPARE(s.controller.Requests().Queued(), 0);
        QVERIFY(!s.controller.Requests().Busy());
        QCOMPARE(requests.sent, QStringLiteral("S"));

        s.controller.Requests().Send(CSetupWindow::SetRangeRequest);
        QCOMPARE(requests.sent, QStringLiteral("SR"));
        QVERIFY(s.controller.Requests().Busy());
        QCOMPARE(requests.ids, QList<int> {1});
    }

    void withRepliesLostThePollSendsOnEveryFourthTick()
    {
        // No logger answers: every status request goes unanswered.
        QuickHarness h;
        SetupController s(h);
        SentRequests requests(s.controller);
        s.controller.loggerConnected(true);

        QList<int> sentOnTick;
        for (int tick = 1; tick <= 12; ++tick) {
            const int before = requests.sent.size();
            s.controller.setupTimout();
            if (requests.sent.size() > before)
                sentOnTick.append(tick);
        }
        QCOMPARE(sentOnTick, (QList<int> {1, 5, 9}));
        QCOMPARE(requests.sent, QStringLiteral("SSS"));
    }

    void aReplyFreesTheQueueAndWhatWaitsGoesOnTheNextTick()
    {
        WirelessSetup f;
        QVERIFY(f.Connect({{1, WirelessVoltage}, {2, WirelessMicrophone}}));
        f.controller().stopTimers(true);
        QVERIFY(f.Poll());
        SentRequests requests(f.controller());

        // A second tick before the first reply is handled waits in the queue.
        f.controller().setupTimout();
        f.controller().setupTimout();
        QCOMPARE(requests.sent, QStringLiteral("S"));
        QCOMPARE(f.controller().Requests().Queued(), 1);
        const int handled = f.set.statusesHandled;
        QVERIFY(WaitUntil([&] { return f.set.statusesHandled > handled; }));

        // Freed, but nothing goes out until the next call.
        QVERIFY(!f.controller().Requests().Busy());
        QCOMPARE(requests.sent, QStringLiteral("S"));
        QCOMPARE(f.controller().Requests().Queued(), 1);
        f.controller().setupTimout();
        QCOMPARE(requests.sent, QStringLiteral("SS"));
        QCOMPARE(f.controller().Requests().Queued(), 1);
        QVERIFY(WaitUntil([&] { return f.set.statusesHandled > handled + 1; }));
    }

    void repliesToOtherRequestsOrWithoutALoggerLeaveTheQueueBusy()
    {
        {
            QuickHarness h;
            SetupController s(h);
            s.controller.loggerConnected(true);
            s.controller.Requests().Send(CSetupWindow::StatusRequest);
            h.hub.SignalLoggerStatusArrived(1); // no logger is connected
            QVERIFY(s.controller.Requests().Busy());
        }
        WirelessSetup f;
        QVERIFY(f.Connect({{1, WirelessVoltage}}));
        f.controller().stopTimers(true);
        QVERIFY(f.Poll());
        f.controller().Requests().Send(CSetupWindow::StatusRequest);
        f.hub.SignalLoggerStatusArrived(0); // a reply the logic manager asked for itself
        QVERIFY(f.controller().Requests().Busy());
        f.hub.SignalLoggerStatusArrived(1);
        QVERIFY(!f.controller().Requests().Busy());
    }

    void thePollRunsWhileALoggerIsConnectedAndNoRunIsUnderWay()
    {
        WirelessSetup f;
        QCOMPARE(f.controller().IsPolling(), false);
        QVERIFY(f.Connect({{1, WirelessVoltage}}));
        QVERIFY(f.controller().IsPolling());
        // The poll's own ticks bring the first status.
        QTRY_VERIFY_WITH_TIMEOUT(f.set.statusesHandled >= 1, 3 * CSetupWindowParts::DefaultPollIntervalMs);
        QCOMPARE(f.ListedSlots(), QList<int> {WirelessVoltage});

        // A run stops it and queues nothing; its end restarts it.
        SentRequests requests(f.controller());
        QVERIFY(WaitUntil([&] { return !f.controller().Requests().Busy(); }));
        f.controller().disableSetup(true);
        QVERIFY(!f.controller().IsPolling());
        f.controller().setupTimout();
        QCOMPARE(requests.sent, QString());
        f.controller().enableSetup();
        QVERIFY(!f.controller().IsPolling()); // the window manager restarts it
        f.controller().stopTimers(false);
        QVERIFY(f.controller().IsPolling());
        f.controller().setupTimout();
        QCOMPARE(requests.sent, QStringLiteral("S"));

        // Manual detection queues nothing.
        QVERIFY(WaitUntil([&] { return !f.controller().Requests().Busy(); }));
        f.controller().detectionTypeChanged(1);
        f.controller().setupTimout();
        QCOMPARE(requests.sent, QStringLiteral("S"));
    }

    void aWirelessLoggerIsAskedForLiveReadingsWhileTheFullWindowShows()
    {
        WirelessSetup f;
        QVERIFY(f.Connect({{1, WirelessVoltage}, {2, WirelessMicrophone}}));
        f.controller().stopTimers(true);
        QVERIFY(f.Poll());
        SentRequests requests(f.controller());

        QVERIFY(f.Poll());
        QCOMPARE(requests.sent, QStringLiteral("S")); // the minimal window shows

        f.controller().displaySetupWindow(CSetupWindow::FullWindow);
        QVERIFY(f.Poll());
        QCOMPARE(requests.sent, QStringLiteral("SSN"));
        // The snapshot's reply frees the queue and reaches the windows.
        QVERIFY(WaitUntil([&] { return f.windows().snapshots == 1 && !f.controller().Requests().Busy(); }));
        QCOMPARE(f.setup.GetLoggerStatus().m_SnapshotValues.size(), 2);

        // The full window closed by its button: no more live readings.
        f.controller().setSetupShown(false);
        QVERIFY(f.Poll());
        QCOMPARE(requests.sent, QStringLiteral("SSNS"));
    }

    void aSensorLinkLoggerIsNotAskedForLiveReadingsByTheFullWindow()
    {
        SensorLinkSetup f;
        QVERIFY(f.Connect({LinkVoltage, LinkLight}));
        f.controller().stopTimers(true);
        f.controller().displaySetupWindow(CSetupWindow::FullWindow);
        QVERIFY(f.Poll());
        SentRequests requests(f.controller());

        QVERIFY(f.Poll());
        QCOMPARE(requests.sent, QStringLiteral("S"));
    }
};

QTEST_MAIN(TestRequestQueue)
#include "tst_request_queue.moc"
