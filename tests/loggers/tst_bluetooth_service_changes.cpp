// The Bluetooth access following the Bluetooth service while the program
// runs (the stand-in on a private bus sending what BlueZ 5 sends): what it
// then offers, and which loggers it announces as plugged or removed ports.

#include "loggers/BluetoothFixture.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The two logger addresses the cases use. `Logger` is paired as "Sondrel 42" and `Other` as
// "Sondrel 43", so a check on an address or on a name points at the same device.
const QString Logger = QStringLiteral("00:11:22:33:44:55");
const QString Other = QStringLiteral("00:11:22:33:44:56");

// The helper over recorded kernel calls, watching the service, with what it
// announces recorded.
struct Rig {
    // The spies are member initializers, so they already listen when this body starts the watch.
    // That is why the change brought by the first answer is counted too. The quick timings are set
    // before the watch begins.
    Rig()
    {
        helper.SetTimings(QuickBluetoothTimings());
        helper.WatchService();
    }
    // The watch's first answer is in.
    bool Answered()
    {
        // Runs the event loop until the view leaves Unknown, and gives false after five seconds
        // without an answer.
        return QTest::qWaitFor([&] { return helper.Watch().View().state != BluetoothState::Unknown; }, 5000);
    }
    // The logger names in the order they were announced, read from the port information that is
    // each signal's first argument. A logger announced twice appears twice, so comparing the whole
    // list also catches duplicates.
    QStringList ArrivedNames() const
    {
        QStringList names;
        for (const QList<QVariant>& signal : arrived)
            names.append(signal.first().value<QextPortInfo>().friendName);
        return names;
    }

    // The order of these members matters: the helper is built on the kernel double and the spies
    // on the helper, and destruction runs the other way round.
    RfcommKernelDouble kernel;
    CBluetoothHelper_linux helper {kernel};
    QSignalSpy changed {&helper, &CBluetoothHelper_linux::ServiceViewChanged};
    QSignalSpy arrived {&helper, &CBluetoothHelper_linux::PairedLoggerArrived};
    QSignalSpy left {&helper, &CBluetoothHelper_linux::PairedLoggerLeft};
};

QStringList Names(const BluetoothView& view)
{
    QStringList names;
    for (const RemoteDeviceProperties& logger : view.loggers)
        names.append(logger.name);
    return names;
}

// Used where a case needs an adapter that is off from the start, yet has a logger paired to it.
StandInAdapter Adapter(int index, bool powered, const QList<StandInDevice>& devices)
{
    StandInAdapter adapter;
    adapter.index = index;
    adapter.powered = powered;
    adapter.devices = devices;
    return adapter;
}

} // namespace

class TestBluetoothServiceChanges : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The spies can record a QextPortInfo argument only if its type is registered, so this
        // comes before the first Rig.
        qRegisterMetaType<QextPortInfo>();
        const QString failure = m_rig.Start();
        // Skipping here skips every case of the class, as none can run without the private bus.
        if (!failure.isEmpty())
            QSKIP(qPrintable(failure));
    }

    // Runs before each case, since an earlier one may have left devices paired or the service
    // stopped.
    void init()
    {
        m_rig.Service().SetServicePresent(true);
        m_rig.Service().SetPairedDevices({});
    }

    void theFirstAnswerIsWhatTheStartFindsAndAnnouncesNothing()
    {
        m_rig.Service().SetPairedDevices({PairedLogger(QStringLiteral("Sondrel 42"), Logger),
            PairedLogger(QStringLiteral("Pixel 7"), QStringLiteral("3C:28:6D:11:22:33")),
            PairedLogger(QStringLiteral("Sondrel 43"), Other)});
        Rig r;
        // No event has been processed since the watch began, so its answer cannot have been taken
        // in yet.
        QCOMPARE(r.helper.Watch().View().state, BluetoothState::Unknown);
        QVERIFY(r.Answered());
        QCOMPARE(r.helper.Watch().View().state, BluetoothState::LoggersPaired);
        QCOMPARE(
            Names(r.helper.Watch().View()), (QStringList {QStringLiteral("Sondrel 42"), QStringLiteral("Sondrel 43")}));
        // One change for the whole answer, from Unknown to LoggersPaired, not one for each logger.
        QCOMPARE(r.changed.count(), 1);
        QVERIFY(r.arrived.isEmpty());
        // The watch reads; it sets nothing up.
        QVERIFY(r.kernel.Calls().isEmpty());
    }

    void aLoggerPairedWhileRunningIsAnnouncedAsAPluggedPort()
    {
        Rig r;
        QVERIFY(r.Answered());
        QCOMPARE(r.helper.Watch().View().state, BluetoothState::NoPairedLogger);

        // Found by a scan first, not yet paired: nothing to announce until it is.
        m_rig.Service().PairDevice(0, PairedLogger(QStringLiteral("Sondrel 42"), Logger));
        QTRY_COMPARE(r.arrived.count(), 1);
        const QextPortInfo port = r.arrived.first().first().value<QextPortInfo>();
        // The port the set-up makes, named as the hot-plug manager knows a
        // Bluetooth port.
        QCOMPARE(port.portName, QStringLiteral("/dev/rfcomm0"));
        QCOMPARE(port.enumName, QStringLiteral("BTHENUM"));
        QCOMPARE(port.friendName, QStringLiteral("Sondrel 42"));
        QCOMPARE(r.helper.Watch().View().state, BluetoothState::LoggersPaired);

        // A phone paired, and a second logger: only the logger is announced.
        m_rig.Service().PairDevice(0, PairedLogger(QStringLiteral("Pixel 7"), QStringLiteral("3C:28:6D:11:22:33")));
        // Paired after the phone, so a wrongly announced phone would show up in the names compared
        // below.
        m_rig.Service().PairDevice(0, PairedLogger(QStringLiteral("Sondrel 43"), Other));
        QTRY_COMPARE(r.arrived.count(), 2);
        QCOMPARE(r.ArrivedNames(), (QStringList {QStringLiteral("Sondrel 42"), QStringLiteral("Sondrel 43")}));
        QCOMPARE(Names(r.helper.Watch().View()), r.ArrivedNames());
        // Leaves time for a late or repeated announcement, which the wait for a count of two would
        // not notice.
        QTest::qWait(50);
        QCOMPARE(r.arrived.count(), 2);
        QVERIFY(r.left.isEmpty());
    }

    void theAdapterSwitchedOnAnnouncesItsLoggersAndOffTakesThemAway()
    {
        m_rig.Service().SetAdapters({Adapter(0, false, {PairedLogger(QStringLiteral("Sondrel 42"), Logger)})});
        Rig r;
        QVERIFY(r.Answered());
        QCOMPARE(r.helper.Watch().View().state, BluetoothState::AdapterOff);
        // The logger is still paired with the adapter, but the view offers none while the adapter
        // is off.
        QVERIFY(r.helper.Watch().View().loggers.isEmpty());

        m_rig.Service().SetPowered(0, true);
        QTRY_COMPARE(r.helper.Watch().View().state, BluetoothState::LoggersPaired);
        QCOMPARE(r.ArrivedNames(), QStringList {QStringLiteral("Sondrel 42")});

        m_rig.Service().SetPowered(0, false);
        QTRY_COMPARE(r.helper.Watch().View().state, BluetoothState::AdapterOff);
        // No connection went to it: nothing to close.
        QVERIFY(r.left.isEmpty());
        // AdapterOff from the first answer, LoggersPaired when switched on, then AdapterOff again.
        QCOMPARE(r.changed.count(), 3);
    }

    void aRemovalIsAnnouncedForTheConnectedLoggerOnly()
    {
        m_rig.Service().SetPairedDevices(
            {PairedLogger(QStringLiteral("Sondrel 42"), Logger), PairedLogger(QStringLiteral("Sondrel 43"), Other)});
        Rig r;
        QVERIFY(r.Answered());
        QVERIFY(r.helper.init()); // connected to the first
        QCOMPARE(r.kernel.Requests(QStringLiteral("connect")).value(0).address, Logger);

        m_rig.Service().RemoveDevice(Other);
        // Waiting for the view to drop the other logger shows that the removal was taken in; only
        // then does an empty `left` mean anything.
        QTRY_COMPARE(Names(r.helper.Watch().View()), QStringList {QStringLiteral("Sondrel 42")});
        QVERIFY(r.left.isEmpty());

        m_rig.Service().RemoveDevice(Logger);
        QTRY_COMPARE(r.left.count(), 1);
        const QextPortInfo port = r.left.first().first().value<QextPortInfo>();
        QCOMPARE(port.portName, QStringLiteral("/dev/rfcomm0"));
        QCOMPARE(port.enumName, QStringLiteral("BTHENUM"));
        QCOMPARE(r.helper.Watch().View().state, BluetoothState::NoPairedLogger);
        // The one who closes the port releases the connection.
        QVERIFY(r.helper.IsConnected2Serial());
        r.helper.release();
    }

    void aServiceThatStopsLeavesTheLinksAndOneThatStartsAnnouncesItsLoggers()
    {
        m_rig.Service().SetPairedDevices({PairedLogger(QStringLiteral("Sondrel 42"), Logger)});
        Rig r;
        QVERIFY(r.Answered());
        // Connected first, because a removal is announced only for the connected logger; without
        // this the empty `left` below would prove nothing.
        QVERIFY(r.helper.init());

        // The kernel's RFCOMM links outlive the service: nothing is closed.
        m_rig.Service().SetServicePresent(false);
        QTRY_COMPARE(r.helper.Watch().View().state, BluetoothState::ServiceMissing);
        QVERIFY(r.helper.Watch().View().loggers.isEmpty());
        QVERIFY(r.left.isEmpty());
        r.helper.release();

        m_rig.Service().SetServicePresent(true);
        QTRY_COMPARE(r.helper.Watch().View().state, BluetoothState::LoggersPaired);
        // The logger was paired all along. The first answer did not announce it, but the service's
        // return does, and the single name shows both.
        QCOMPARE(r.ArrivedNames(), QStringList {QStringLiteral("Sondrel 42")});
    }

    void aServiceMissingAtStartIsSaid()
    {
        m_rig.Service().SetServicePresent(false);
        Rig r;
        QVERIFY(r.Answered());
        QCOMPARE(r.helper.Watch().View().state, BluetoothState::ServiceMissing);
        // Emptied while the service is away, so that its return shows no adapter.
        m_rig.Service().SetAdapters({});
        m_rig.Service().SetServicePresent(true);
        QTRY_COMPARE(r.helper.Watch().View().state, BluetoothState::NoAdapter);
        QVERIFY(r.arrived.isEmpty());
    }

    void theHotPlugEnumeratorHearsTheAnnouncements()
    {
        Rig r;
        QextSerialEnumerator enumerator;
        QSignalSpy discovered(&enumerator, &QextSerialEnumerator::deviceDiscovered);
        QSignalSpy removed(&enumerator, &QextSerialEnumerator::deviceRemoved);
        // Connected before the first answer is in, so the enumerator misses no announcement.
        r.helper.AnnouncePairedLoggers(enumerator);
        r.helper.AnnouncePairedLoggers(enumerator); // once is enough: no second notice
        QVERIFY(r.Answered());

        m_rig.Service().PairDevice(0, PairedLogger(QStringLiteral("Sondrel 42"), Logger));
        QTRY_COMPARE(discovered.count(), 1);
        // Without a connection the removal below would not be announced.
        QVERIFY(r.helper.init());
        m_rig.Service().RemoveDevice(Logger);
        QTRY_COMPARE(removed.count(), 1);
        // Had the second call above connected the signals again, each count would be two.
        QTest::qWait(50);
        QCOMPARE(discovered.count(), 1);
        QCOMPARE(removed.count(), 1);
        r.helper.release();
    }

private:
    BluetoothServiceRig m_rig;
};

// The cases need an event loop for the bus and the timers, but no windows.
QTEST_GUILESS_MAIN(TestBluetoothServiceChanges)
#include "tst_bluetooth_service_changes.moc"
