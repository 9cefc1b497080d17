// The hub's signals keep their exact names and argument lists (listeners connect
// by string), wrappers emit their own signal, and delivery follows the
// automatic connection type across threads.
#include "core/PradovalSignals.h"

#include <QMetaMethod>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <functional>
#include <iterator>

namespace {

// Every signal of the hub, in declaration order, with its normalised signature.
const char* const kSignatures[] = {
    "LoggerStartDetection()",
    "LoggerEndDetection(bool)",
    "LoggerStatusArrived(int)",
    "LoggerStartedRun()",
    "LoggerStartedTimingRun()",
    "LoggerNewDataArrived()",
    "LoggerExperimentEnd()",
    "LoggerSnapShotArrived()",
    "LoggerDisconnected()",
    "LoggerDownloadFinshed(bool)",
    "LoggerDownloadStarted()",
    "LoggerShutDown()",
    "LoggerSetRangeFinished()",
    "LoggerEnteredBootLoaderMode()",
    "LoggerBootLoaderProgUpdate(int,QString)",
    "LoggerBootLoaderFinshed(int)",
    "LoggerBootDetected()",
    "UserStartedRun()",
    "UserStartedTimingRun()",
    "UserDetectionModeChanged()",
    "UserFirmwareUpdate()",
    "UserSetSensorRange()",
    "UserStopKeepAliveTimer()",
    "UserWriteSensorId()",
    "dataKeyIsDeleted(int)",
    "newFunctionData(int,int,int)",
    "newFourierFunctionData(int,int)",
    "VideoPlaybackStart(int)",
    "VideoPlaybackSample(int)",
    "VideoPlaybackStop()",
    "VideoRecordStart()",
    "VideoRecordStop()",
    "VideoRecordPaused()",
    "SondButtonPressed()",
    "VideoAnalysisStart(int)",
    "VideoAnalysisStop()",
    "VideoStopAllStreams()",
    "HasNewDataToSave()",
    "sensorListHasChanged()",
    "GuiModallessMsg(QString,QString,bool,bool)",
    "UserAskXvalue()",
    "usbDeviceDisconnected(int,int)",
    "SetSondLeds()",
    "SetSondBuzzer()",
    "BatteryLevelUpdate(int)",
    "LoggerNameUpdate(QString)",
    "LoggerConnected(QString)",
    "ConnectLogger(QString)",
    // The run data store's notices to the windows.
    "runSeriesChanged(int)",
    "videoAnalysisRunLoaded()",
    "bloodPressureCycleEnded(int)",
};

// Wrappers, irregular names included, and the arguments their signal must carry.
struct WrapperCase {
    // Normalised signature as the meta-object stores it, without the marker the SIGNAL macro adds.
    // It also serves as the test row's name.
    const char* signal;
    std::function<void(CPradovalSignals&)> call;
    // QSignalSpy stores each emission as a list of QVariants, so an empty list here means the
    // signal must carry no arguments.
    QVariantList expected;
};
const WrapperCase kWrapperCases[] = {
    {"LoggerEndDetection(bool)", [](CPradovalSignals& h) { h.SignalLoggerEndDetection(true); }, {true}},
    {"LoggerSnapShotArrived()", [](CPradovalSignals& h) { h.SingnalLoggerSnapShotArrived(); }, {}},
    {"LoggerBootLoaderProgUpdate(int,QString)",
        [](CPradovalSignals& h) { h.SignalLoggerBootLoaderProgUpdate(42, "Writing"); }, {42, QString("Writing")}},
    {"GuiModallessMsg(QString,QString,bool,bool)",
        [](CPradovalSignals& h) { h.SignalGuiModallessMsg("T", "M", true, false); },
        {QString("T"), QString("M"), true, false}},
    {"UserAskXvalue()", [](CPradovalSignals& h) { h.SingalUserAskXValue(); }, {}},
    {"usbDeviceDisconnected(int,int)", [](CPradovalSignals& h) { h.SignalUSBDeviceDisconnected(0x0483, 0x5740); },
        {0x0483, 0x5740}},
    {"SetSondBuzzer()", [](CPradovalSignals& h) { h.SingalSetSondBuzzer(); }, {}},
    {"UserStartedTimingRun()", [](CPradovalSignals& h) { h.SignalUserStartedTimingRun(); }, {}},
    {"VideoRecordPaused()", [](CPradovalSignals& h) { h.SignalVideoRecordPause(); }, {}},
    {"LoggerConnected(QString)", [](CPradovalSignals& h) { h.SignalLoggerConnected("/dev/ttyACM0"); },
        {QString("/dev/ttyACM0")}},
    {"BatteryLevelUpdate(int)", [](CPradovalSignals& h) { h.SignalBatteryLevelUpdate(-1); }, {-1}},
};

// Logs each delivery together with the thread it ran on. A plain QObject stays in the thread that
// created it, here the test's own, and an automatic connection compares that thread with the
// emitting one.
class Receiver : public QObject
{
    Q_OBJECT
public:
    // Filled in step with values, so the same index in both lists describes one delivery.
    QList<Qt::HANDLE> threads;
    QList<int> values;
public slots:
    // String-based connects look this slot up by its text, so the name and the int parameter must
    // match SLOT(onStatus(int)).
    void onStatus(int source)
    {
        threads << QThread::currentThreadId();
        values << source;
    }
};

} // namespace

class SignalHubTest : public QObject
{
    Q_OBJECT

private slots:
    void declaresExactlyTheListedSignalsInOrder()
    {
        // The static meta-object describes the class without an instance, so no hub is built here.
        const QMetaObject& mo = CPradovalSignals::staticMetaObject;
        QStringList declared;
        // Starting at methodOffset() leaves out what QObject itself contributes, such as
        // destroyed(). Indices follow declaration order, which lets the lists be compared by
        // position.
        for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
            const QMetaMethod m = mo.method(i);
            // The hub may declare signals only. The first slot or invokable ends the test, because
            // QFAIL returns from the function.
            if (m.methodType() == QMetaMethod::Signal)
                declared << QString::fromLatin1(m.methodSignature());
            else
                QFAIL(qPrintable("unexpected slot or invokable: " + m.methodSignature()));
        }
        QStringList expected;
        for (const char* s : kSignatures)
            expected << QString::fromLatin1(s);
        // Adding or removing a signal means changing both this count and kSignatures. A default
        // argument on a signal also counts, since moc lists the shortened form as an extra method.
        QCOMPARE(declared.size(), 51);
        QCOMPARE(declared, expected);
    }

    void wrapperEmitsItsSignalWithUnchangedArguments_data()
    {
        // The row carries only an index into kWrapperCases, which spares WrapperCase from being
        // registered as a metatype.
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kWrapperCases)); ++i)
            QTest::newRow(kWrapperCases[i].signal) << i;
    }

    void wrapperEmitsItsSignalWithUnchangedArguments()
    {
        QFETCH(int, row);
        const WrapperCase& c = kWrapperCases[row];
        CPradovalSignals hub;
        // SIGNAL() needs literal text, so its "2" prefix is added by hand, giving for example
        // "2LoggerEndDetection(bool)". The temporary array lives until the spy's constructor has
        // returned.
        QSignalSpy spy(&hub, QByteArray(QByteArray("2") + c.signal).constData());
        // A misspelt signature would also leave the count at 0, so this check separates a wrong
        // table row from a wrapper that emits nothing.
        QVERIFY(spy.isValid());
        c.call(hub);
        // Exactly one emission is required, which also catches a wrapper that emits twice.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0), c.expected);
    }

    void emissionOnGuiThreadRunsReceiversBeforeWrapperReturns()
    {
        CPradovalSignals hub;
        Receiver r;
        QVERIFY(connect(&hub, SIGNAL(LoggerStatusArrived(int)), &r, SLOT(onStatus(int))));
        // Emitter and receiver share a thread, so the automatic connection is a direct call. The
        // value must be there on the next line without any event processing.
        hub.SignalLoggerStatusArrived(1);
        QCOMPARE(r.values, QList<int> {1});
        QCOMPARE(r.threads.first(), QThread::currentThreadId());
    }

    void emissionOnWorkerThreadIsQueuedToGuiThreadInOrder()
    {
        CPradovalSignals hub;
        Receiver r;
        QVERIFY(connect(&hub, SIGNAL(LoggerStatusArrived(int)), &r, SLOT(onStatus(int))));
        // The hub belongs to the GUI thread, yet the emission happens in the worker, and that is
        // what makes the connection queue. The lambda holds the hub by reference, so the hub has
        // to outlive the thread.
        QThread* worker = QThread::create([&hub] {
            for (int i = 0; i < 5; ++i)
                hub.SignalLoggerStatusArrived(i);
        });
        worker->start();
        // wait() blocks this thread without processing its events, so all five calls are posted
        // but still pending afterwards.
        QVERIFY(worker->wait(5000));
        // Nothing runs until the GUI thread's event loop delivers the queued calls.
        QVERIFY(r.values.isEmpty());
        // QTRY_COMPARE runs the event loop while it retries. Events posted to one receiver arrive
        // in posting order, hence 0 to 4.
        QTRY_COMPARE(r.values, (QList<int> {0, 1, 2, 3, 4}));
        for (Qt::HANDLE t : r.threads)
            QCOMPARE(t, QThread::currentThreadId());
        // QThread::create() hands ownership to the caller, and the thread has already finished by
        // now.
        delete worker;
    }
};

// Queued delivery needs an application object and its event loop, which this form of main
// provides.
QTEST_MAIN(SignalHubTest)
#include "tst_signal_hub.moc"
