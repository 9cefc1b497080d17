// The upload engine against the sharing-service stand-in: log-in, stored runs
// sent in chunks with every sample, refused uploads, stops, every failure
// switch (after which the service is told that the experiment ended), log-in
// during an upload, log-out, and exit.

#include "PrivateConfig.h"
#include "UploadFixture.h"
#include "video/VideoTrackingRun.h"

#include <QBuffer>
#include <QDataStream>
#include <QElapsedTimer>
#include <QLoggingCategory>

using namespace Upload;

namespace {

// Every message the program printed (Qt's debug, warning and other output),
// from any thread.
QMutex g_printedLock;
QStringList g_printed;

void KeepMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    QMutexLocker lock(&g_printedLock);
    g_printed << text;
}

QVector<double> Ramp(int count, double start, double step)
{
    QVector<double> values(count);
    for (int i = 0; i < count; ++i)
        values[i] = start + step * i;
    return values;
}

// The places of samples numbered so: the run's first sample goes first.
QVector<int> Places(const QVector<double>& numbers)
{
    QVector<int> places;
    for (double n : numbers)
        places << int(n);
    return places;
}

// The sets' texts of a series: each value at its place, empty elsewhere.
QStringList AtPlaces(const QVector<double>& values, const QVector<int>& places, int total)
{
    QStringList texts;
    for (int n = 0; n < total; ++n)
        texts << QString();
    for (int i = 0; i < values.size(); ++i)
        texts[places.at(i)] = SampleText(values.at(i));
    return texts;
}

// The sample numbers first .. last - 1 but those of the gaps, each a first
// number and a length.
QVector<double> NumbersWithGaps(int first, int last, const QList<QPair<int, int>>& gaps = {})
{
    QVector<double> numbers;
    for (int n = first; n < last; ++n) {
        bool missing = false;
        for (const QPair<int, int>& gap : gaps)
            missing = missing || (n >= gap.first && n < gap.first + gap.second);
        if (!missing)
            numbers << n;
    }
    return numbers;
}

} // namespace

class TestUploadEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void logInIsAcceptedRefusedOrNotReached_data();
    void logInIsAcceptedRefusedOrNotReached();
    void aLogInThatCannotBeSentIsRefusedUnsent_data();
    void aLogInThatCannotBeSentIsRefusedUnsent();
    void storedRunGoesOutInChunksWithEverySampleInOrder_data();
    void storedRunGoesOutInChunksWithEverySampleInOrder();
    void shorterSeriesAndMissingSamplesGoOutAsEmptyValues();
    void storedSamplesGoOutAtTheirSampleNumbers_data();
    void storedSamplesGoOutAtTheirSampleNumbers();
    void aLastSampleOneSeriesLacksNeverGoesOutAlone_data();
    void aLastSampleOneSeriesLacksNeverGoesOutAlone();
    void refusedUploadsSendNothing_data();
    void refusedUploadsSendNothing();
    void aVideoTrackIsSharedAtItsVideosRate_data();
    void aVideoTrackIsSharedAtItsVideosRate();
    void uploadsWaitForTheLogIn();
    void uploadsOneAfterAnotherEachEndTheirOwnExperiment();
    void stopInTheMiddleEndsTheExperiment_data();
    void stopInTheMiddleEndsTheExperiment();
    void stopWhileTheStartIsAnsweredStillEndsTheExperiment();
    void failureSwitchesEndTheUploadWithAMessage_data();
    void failureSwitchesEndTheUploadWithAMessage();
    void messagesSayWhatHappenedToTheUpload_data();
    void messagesSayWhatHappenedToTheUpload();
    void validationIsAnsweredBeforeAnythingQueuedBehindIt();
    void logInDuringAnUploadIsRefused();
    void aLogInCalledOffAnswersNobody_data();
    void aLogInCalledOffAnswersNobody();
    void logOutStopsTheUploadAndForgetsTheUser();
    void exitJoinsTheWorkerAndEndsEverything();
    void engineDestroyedMidUploadJoinsItsWorker();

private:
    QList<QJsonObject> LogSince(int mark) const { return m_sim.Log().mid(mark); }

    mutable SharingSim m_sim;
    // Where the output and the service's log stood when the test began.
    int m_printedMark = 0;
    int m_logMark = 0;
};

void TestUploadEngine::initTestCase()
{
    UsePrivateConfigFolder();
    const QString why = SharingSim::Unavailable();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    QVERIFY2(m_sim.Start({Account}), m_sim.Errors().constData());
    // The trace of every call is printed, so the check of the output after
    // each test reads what the program would write when traced.
    QLoggingCategory::setFilterRules(QStringLiteral("velmo.sharing.debug=true"));
    qInstallMessageHandler(KeepMessage);
}

void TestUploadEngine::cleanupTestCase()
{
    qInstallMessageHandler(nullptr);
}

void TestUploadEngine::init()
{
    QVERIFY(m_sim.SetMode("normal"));
    QMutexLocker lock(&g_printedLock);
    m_printedMark = g_printed.size();
    m_logMark = m_sim.Log().size();
}

void TestUploadEngine::cleanup()
{
    // Whatever the test logged in and uploaded, the password appears in no
    // output of the program and in no request the service logged. Checked
    // after each test, so that any test run alone checks its own.
    QMutexLocker lock(&g_printedLock);
    for (const QString& text : g_printed.mid(m_printedMark))
        QVERIFY2(!text.contains(Password), qPrintable(text));
    for (const QJsonObject& entry : LogSince(m_logMark))
        QVERIFY(!QJsonDocument(entry).toJson().contains(Password.toUtf8()));
}

void TestUploadEngine::logInIsAcceptedRefusedOrNotReached_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("service"); // the stand-in, a closed port, or none
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("outcome"); // accepted, refused, network, error

    QTest::newRow("accepted") << Login << Password << "sim"
                              << "normal"
                              << "accepted";
    QTest::newRow("wrong password") << Login << "guess"
                                    << "sim"
                                    << "normal"
                                    << "refused";
    QTest::newRow("unknown login") << "bob" << Password << "sim"
                                   << "normal"
                                   << "refused";
    QTest::newRow("service not reached") << Login << Password << "closed"
                                         << "normal"
                                         << "network";
    QTest::newRow("HTTP error") << Login << Password << "sim"
                                << "http500"
                                << "network";
    QTest::newRow("connection closed") << Login << Password << "sim"
                                       << "close"
                                       << "network";
    QTest::newRow("not XML-RPC") << Login << Password << "sim"
                                 << "wrongroot"
                                 << "error";
    QTest::newRow("empty answer") << Login << Password << "sim"
                                  << "emptybody"
                                  << "error";
    QTest::newRow("no service address") << Login << Password << "none"
                                        << "normal"
                                        << "error";
}

void TestUploadEngine::logInIsAcceptedRefusedOrNotReached()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(QString, service);
    QFETCH(QString, mode);
    QFETCH(QString, outcome);
    QVERIFY(m_sim.SetMode(mode));
    const QUrl url = service == "sim" ? m_sim.Url() : service == "closed" ? ClosedUrl() : QUrl();
    Fixture f(url);
    QSignalSpy loggedIn(&f.engine, &XMLRPC::LoggedInChanged);
    const int mark = m_sim.Log().size();

    const bool accepted = f.LogIn(login, password);
    QCOMPARE(accepted, outcome == "accepted");
    // Exactly one outcome reaches the dialog.
    QCOMPARE(f.replies.count() + f.errors.count(), 1);
    if (outcome == "error") {
        QVERIFY(!f.errors.first().at(0).toString().isEmpty());
    } else {
        QCOMPARE(f.replies.first().at(0).toBool(), outcome == "accepted");
        QCOMPARE(f.replies.first().at(1).toBool(), outcome == "network");
    }
    QCOMPARE(f.engine.IsLoggedIn(), accepted);
    if (accepted || !loggedIn.isEmpty())
        QCOMPARE(loggedIn.last().at(0).toBool(), accepted);
    if (accepted) {
        QCOMPARE(f.engine.DisplayName(), DisplayName);
        QCOMPARE(f.engine.AvatarUrl(), m_sim.Url().toString() + AvatarPath);
        QVERIFY(f.engine.HoldsPassword());
    } else {
        QVERIFY(f.engine.DisplayName().isEmpty());
        QVERIFY(!f.engine.HoldsPassword());
    }
    if (service == "sim") {
        const QList<QJsonObject> log = LogSince(mark);
        // A connection closed unanswered is tried once more by the network layer.
        QVERIFY(!log.isEmpty());
        for (const QJsonObject& call : log) {
            QCOMPARE(call.value("method").toString(), QStringLiteral("ValidateUser"));
            QCOMPARE(call.value("params").toArray().at(0).toString(), login);
        }
    }
}

void TestUploadEngine::aLogInThatCannotBeSentIsRefusedUnsent_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");
    QTest::newRow("a control character in the password")
        << Login << Password + QStringLiteral("\u0007") << UnsendablePasswordText;
    QTest::newRow("a lone half of a pair in the password")
        << Login << QChar(0xDE00) + Password << UnsendablePasswordText;
    QTest::newRow("U+FFFE in the login") << QStringLiteral("mi\ufffera") << Password << UnsendableLoginText;
    QTest::newRow("both: the login is named first")
        << QStringLiteral("mira\u0001") << QStringLiteral("\u0001") << UnsendableLoginText;
}

void TestUploadEngine::aLogInThatCannotBeSentIsRefusedUnsent()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(QString, message);
    Fixture f(m_sim.Url());
    const int mark = m_sim.Log().size();
    QVERIFY(!f.LogIn(login, password));
    QCOMPARE(f.replies.count(), 0);
    QCOMPARE(f.errors.count(), 1);
    QCOMPARE(f.errors.first().at(0).toString(), message);
    QVERIFY(!f.engine.IsLoggedIn());
    QVERIFY(!f.engine.HoldsPassword());
    QVERIFY(LogSince(mark).isEmpty());
    // Nothing of it stays queued: the next log-in goes out and is answered.
    QVERIFY(f.LogIn());
    QCOMPARE(Methods(LogSince(mark)), QStringList {"ValidateUser"});
}

void TestUploadEngine::storedRunGoesOutInChunksWithEverySampleInOrder_data()
{
    QTest::addColumn<int>("samples");
    QTest::addColumn<QList<int>>("chunks");
    QTest::newRow("25000 samples") << 25000 << QList<int> {10001, 10001, 4998};
    // A chunk that fills up exactly is followed by an empty one.
    QTest::newRow("exactly one chunk") << 10001 << QList<int> {10001, 0};
    QTest::newRow("a few samples") << 3 << QList<int> {3};
    QTest::newRow("no samples") << 0 << QList<int> {0};
}

void TestUploadEngine::storedRunGoesOutInChunksWithEverySampleInOrder()
{
    QFETCH(int, samples);
    QFETCH(QList<int>, chunks);
    Fixture f(m_sim.Url());
    QVERIFY(f.LogIn());
    QList<int> keys {f.AddSeries(88, Ramp(samples, -3.0, 0.001), 10), f.AddSeries(89, Ramp(samples, 1e-6, 1e-5), 10),
        f.AddSeries(20480, Ramp(samples, 1000.0, 0.5), 10)};
    const int mark = m_sim.Log().size();

    f.engine.StartUploadOffLineExp(&keys);
    QVERIFY(f.engine.IsUploading());
    QVERIFY(f.WaitCompleted());
    QVERIFY(!f.engine.IsUploading());
    QVERIFY(f.Messages().isEmpty());

    const QList<QJsonObject> log = LogSince(mark);
    QStringList expected {"StartExperiment"};
    for (int i = 0; i < chunks.size(); ++i)
        expected << "SendReading";
    expected << "StopExperiment";
    QCOMPARE(Methods(log), expected);
    const QJsonArray start = log.first().value("params").toArray();
    QCOMPARE(start.at(0).toString(), Login);
    QCOMPARE(start.at(1).toString(), QStringLiteral("***"));
    QCOMPARE(start.at(2).toString(), QStringLiteral("7")); // 100 per second
    QCOMPARE(start.at(3).toArray(), QJsonArray({388, 389, 20780}));
    const QString id = log.first().value("answer").toString();
    QCOMPARE(ChunkSizes(log), chunks);
    for (const QJsonObject& call : Calls(log, "SendReading")) {
        QCOMPARE(call.value("params").toArray().at(0).toString(), id);
        QCOMPARE(call.value("answer").toInt(-1), 0);
    }
    QCOMPARE(log.last().value("params").toArray().at(0).toString(), id);
    QCOMPARE(log.last().value("answer").toInt(-1), 0);

    const QVector<QStringList> uploaded = Uploaded(log, 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(uploaded.at(i), Expected(f.data.store, keys.at(i)));
}

void TestUploadEngine::shorterSeriesAndMissingSamplesGoOutAsEmptyValues()
{
    Fixture f(m_sim.Url());
    QVERIFY(f.LogIn());
    // The first series, whose length the upload once took for all, is the shortest.
    QList<int> keys {f.AddSeries(88, {1.5, 2.0, 0.0000125}), f.AddSeries(89, {1, NoSampleValue, 3, 4, 5}),
        f.AddSeries(90, {7, 8, 9, 10})};
    const int mark = m_sim.Log().size();

    f.engine.StartUploadOffLineExp(&keys);
    QVERIFY(f.WaitCompleted());

    const QList<QJsonObject> log = LogSince(mark);
    QCOMPARE(ChunkSizes(log), QList<int> {5});
    const QJsonArray sets = Calls(log, "SendReading").first().value("params").toArray().at(2).toArray();
    QCOMPARE(sets, QJsonArray({"1.5,2,1.25e-05,,", "1,,3,4,5", "7,8,9,10,"}));
    QCOMPARE(Calls(log, "SendReading").first().value("answer").toInt(-1), 0);
}

void TestUploadEngine::storedSamplesGoOutAtTheirSampleNumbers_data()
{
    // Two series of one run, stored with their sample numbers as X, and the
    // place in the sets where the service must receive each value.
    QTest::addColumn<QVector<double>>("firstX");
    QTest::addColumn<QVector<double>>("secondX");
    QTest::addColumn<QVector<int>>("firstPlaces");
    QTest::addColumn<QVector<int>>("secondPlaces");
    QTest::addColumn<QList<int>>("chunks");

    // 1000 per second for 20 s; readings of the first sensor that could not
    // be converted left five gaps of 88 samples: 19,560 values.
    const QList<QPair<int, int>> fiveGaps {{1200, 88}, {4321, 88}, {9990, 88}, {10001, 88}, {19912, 88}};
    const QVector<double> gapped = NumbersWithGaps(0, 20000, fiveGaps);
    const QVector<double> whole = NumbersWithGaps(0, 20000);
    QTest::newRow("five gaps of 88 in one series")
        << gapped << whole << Places(gapped) << Places(whole) << QList<int> {10001, 9999};
    // A packet that never arrived: every series lacks its samples.
    const QVector<double> lost = NumbersWithGaps(0, 300, {{100, 20}});
    QTest::newRow("a lost packet") << lost << lost << Places(lost) << Places(lost) << QList<int> {300};
    // The first readings of one sensor, and its last, could not be converted.
    const QVector<double> inner = NumbersWithGaps(3, 295);
    const QVector<double> all = NumbersWithGaps(0, 300);
    QTest::newRow("gaps at both ends of one series")
        << inner << all << Places(inner) << Places(all) << QList<int> {300};
    // The run's first 5 s at 25 per second never arrived: the sets count
    // from the run's first sample all the same, so every value keeps its time.
    const QVector<double> late = NumbersWithGaps(125, 300, {{200, 20}});
    const QVector<double> lateWhole = NumbersWithGaps(125, 300);
    QTest::newRow("the run's start missing in every series")
        << late << lateWhole << Places(late) << Places(lateWhole) << QList<int> {300};
    // A crop keeps its samples' numbers, and so their times in the run.
    const QVector<double> crop = NumbersWithGaps(500, 800, {{600, 7}});
    const QVector<double> cropWhole = NumbersWithGaps(500, 800);
    QTest::newRow("a crop from sample 500")
        << crop << cropWhole << Places(crop) << Places(cropWhole) << QList<int> {800};
    // X that are no sample numbers: those values go out in their order.
    QVector<double> halves;
    QVector<int> order;
    for (int i = 0; i < 200; ++i) {
        halves << 0.5 * i;
        order << i;
    }
    const QVector<double> short10 = NumbersWithGaps(0, 150, {{10, 5}});
    QTest::newRow("X in halves") << halves << short10 << order << Places(short10) << QList<int> {200};
}

void TestUploadEngine::storedSamplesGoOutAtTheirSampleNumbers()
{
    QFETCH(QVector<double>, firstX);
    QFETCH(QVector<double>, secondX);
    QFETCH(QVector<int>, firstPlaces);
    QFETCH(QVector<int>, secondPlaces);
    QFETCH(QList<int>, chunks);
    Fixture f(m_sim.Url());
    QVERIFY(f.LogIn());
    QList<int> keys {f.AddSeries(88, {}, 12), f.AddSeries(89, {}, 12)};
    const QVector<double> firstY = Ramp(firstX.size(), -3.0, 0.001);
    const QVector<double> secondY = Ramp(secondX.size(), 20.0, 0.25);
    f.AppendAt(keys.at(0), firstX, firstY);
    f.AppendAt(keys.at(1), secondX, secondY);
    const int mark = m_sim.Log().size();

    f.engine.StartUploadOffLineExp(&keys);
    QVERIFY(f.WaitCompleted());
    QVERIFY(f.Messages().isEmpty());

    const QList<QJsonObject> log = LogSince(mark);
    QCOMPARE(ChunkSizes(log), chunks);
    for (const QJsonObject& call : Calls(log, "SendReading"))
        QCOMPARE(call.value("answer").toInt(-1), 0);
    // Checked value by value: every value at its place, an empty value for
    // each place a series lacks, the shorter series padded to the longer.
    int total = 0;
    for (int size : chunks)
        total += size;
    const QVector<QStringList> uploaded = Uploaded(log, 2);
    const QStringList expected[] = {AtPlaces(firstY, firstPlaces, total), AtPlaces(secondY, secondPlaces, total)};
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(uploaded.at(i).size(), total);
        for (int n = 0; n < total; ++n)
            QVERIFY2(uploaded.at(i).at(n) == expected[i].at(n),
                qPrintable(QStringLiteral("series %1, place %2: \"%3\" instead of \"%4\"")
                               .arg(i)
                               .arg(n)
                               .arg(uploaded.at(i).at(n), expected[i].at(n))));
    }
}

void TestUploadEngine::aLastSampleOneSeriesLacksNeverGoesOutAlone_data()
{
    // The lengths of two series; the second lacks the upload's last sample.
    QTest::addColumn<int>("longer");
    QTest::addColumn<int>("shorter");
    QTest::addColumn<QList<int>>("chunks");
    // A full chunk would leave the last sample alone: one less goes in it.
    QTest::newRow("one past a full chunk") << 10002 << 10001 << QList<int> {10000, 2};
    QTest::newRow("one past a full chunk, the other empty") << 10002 << 0 << QList<int> {10000, 2};
    QTest::newRow("one past two full chunks") << 20003 << 20000 << QList<int> {10001, 10000, 2};
    // Two left over keep each other company.
    QTest::newRow("two past a full chunk") << 10003 << 10001 << QList<int> {10001, 2};
}

void TestUploadEngine::aLastSampleOneSeriesLacksNeverGoesOutAlone()
{
    QFETCH(int, longer);
    QFETCH(int, shorter);
    QFETCH(QList<int>, chunks);
    Fixture f(m_sim.Url());
    QVERIFY(f.LogIn());
    QList<int> keys {f.AddSeries(88, Ramp(longer, 0, 1)), f.AddSeries(88, Ramp(shorter, 0.5, 1))};
    const int mark = m_sim.Log().size();

    f.engine.StartUploadOffLineExp(&keys);
    QVERIFY(f.WaitCompleted());
    QVERIFY(f.Messages().isEmpty());

    // A set of one missing value would be an empty text, which the service
    // reads as no value: it would refuse the chunk (error 12).
    const QList<QJsonObject> log = LogSince(mark);
    QCOMPARE(ChunkSizes(log), chunks);
    for (const QJsonObject& call : log)
        if (call.value("method") != "StartExperiment")
            QCOMPARE(call.value("answer").toInt(-1), 0);
    const QVector<QStringList> uploaded = Uploaded(log, 2);
    QCOMPARE(uploaded.at(0), Expected(f.data.store, keys.at(0)));
    QCOMPARE(uploaded.at(1), Expected(f.data.store, keys.at(1)) + QVector<QString>(longer - shorter).toList());
}

void TestUploadEngine::refusedUploadsSendNothing_data()
{
    QTest::addColumn<QList<int>>("kinds"); // series made for the upload, one per kind
    QTest::addColumn<int>("rate");
    QTest::addColumn<bool>("passNull");
    QTest::addColumn<bool>("missingKey");
    QTest::addColumn<QString>("message");

    QTest::newRow("no key list") << QList<int> {} << 7 << true << false << "There are no series to upload.";
    QTest::newRow("an empty key list") << QList<int> {} << 7 << false << false << "There are no series to upload.";
    QTest::newRow("17 series") << QVector<int>(17, 88).toList() << 7 << false << false
                               << "At most 16 series can be uploaded together.";
    QTest::newRow("an unsupported sensor") << QList<int> {88, 60} << 7 << false << false << "Unsupported sensor";
    QTest::newRow("an unsupported rate") << QList<int> {88} << 13 << false << false << "Unsupported rate";
    QTest::newRow("a deleted series") << QList<int> {88} << 7 << false << true
                                      << "A series to upload no longer exists.";
}

void TestUploadEngine::refusedUploadsSendNothing()
{
    QFETCH(QList<int>, kinds);
    QFETCH(int, rate);
    QFETCH(bool, passNull);
    QFETCH(bool, missingKey);
    QFETCH(QString, message);
    Fixture f(m_sim.Url());
    QVERIFY(f.LogIn());
    QList<int> keys;
    for (int kind : kinds)
        keys << f.AddSeries(kind, {1, 2, 3}, rate);
    if (missingKey)
        keys << 999;
    const int mark = m_sim.Log().size();

    f.engine.StartUploadOffLineExp(passNull ? nullptr : &keys);
    QCOMPARE(f.Messages(), QStringList {"The upload was not started: " + message});
    QCOMPARE(f.messages.first().at(0).toString(), QStringLiteral("Kelvora"));
    QVERIFY(!f.engine.IsUploading());

    // Nothing went out, and the next upload is not held up.
    QList<int> good {f.AddSeries(88, {4, 5})};
    f.engine.StartUploadOffLineExp(&good);
    QVERIFY(f.WaitCompleted());
    QCOMPARE(Methods(LogSince(mark)), QStringList({"StartExperiment", "SendReading", "StopExperiment"}));
}

void TestUploadEngine::aVideoTrackIsSharedAtItsVideosRate_data()
{
    QTest::addColumn<double>("framesPerSecond");
    QTest::addColumn<int>("setupRate"); // the set-up's, left from the last logger run
    QTest::addColumn<QString>("sent"); // the service's rate code; empty: refused
    QTest::newRow("25 frames a second after a run at 1000 per second") << 25.0 << 12 << "6";
    QTest::newRow("25 frames a second, the set-up sampling by hand") << 25.0 << 0 << "6";
    QTest::newRow("50 frames a second") << 50.0 << 7 << "D";
    QTest::newRow("10 frames a second") << 10.0 << 12 << "5";
    // The service has no rate of 30 a second: sent at another, every time
    // would be wrong.
    QTest::newRow("30 frames a second") << 30.0 << 9 << "";
}

void TestUploadEngine::aVideoTrackIsSharedAtItsVideosRate()
{
    QFETCH(double, framesPerSecond);
    QFETCH(int, setupRate);
    QFETCH(QString, sent);
    Fixture f(m_sim.Url());
    QVERIFY(f.LogIn());
    {
        CSetupInfo::Locker lock(&f.data.setup);
        f.data.setup.SetRateCode(setupRate);
    }
    CVideoTrackingRun track(f.data.store);
    track.InitTrackingData(framesPerSecond);
    track.Add(true, QPointF(1.5, 2.0), QPoint());
    track.Add(false, QPointF(), QPoint());
    track.Add(true, QPointF(2.5, 1.0), QPoint());
    QList<int> keys {track.XKey(), track.YKey()};
    // The same rate as the track has once saved and opened again.
    for (int key : keys) {
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        QDataStream stream(&buffer);
        QCOMPARE(f.data.store.GetDataBranch(key)->SaveToFile(&stream), 0);
        buffer.seek(0);
        CDataBranch reopened;
        QCOMPARE(reopened.LoadFromFile(&stream, 0), 0);
        QCOMPARE(f.data.store.GetDataBranch(key)->RateCode(), reopened.RateCode());
    }
    const int mark = m_sim.Log().size();

    f.engine.StartUploadOffLineExp(&keys);
    if (sent.isEmpty()) {
        QCOMPARE(f.Messages(), QStringList {"The upload was not started: Unsupported rate"});
        QVERIFY(!f.engine.IsUploading());
        QVERIFY(LogSince(mark).isEmpty());
        return;
    }
    QVERIFY(f.WaitCompleted());
    QVERIFY(f.Messages().isEmpty());
    const QList<QJsonObject> log = LogSince(mark);
    QCOMPARE(Methods(log), QStringList({"StartExperiment", "SendReading", "StopExperiment"}));
    QCOMPARE(log.first().value("params").toArray().at(2).toString(), sent);
    QCOMPARE(Uploaded(log, 2), (QVector<QStringList> {{"1.5", "", "2.5"}, {"2", "", "1"}}));
}

void TestUploadEngine::uploadsWaitForTheLogIn()
{
    Fixture f(m_sim.Url());
    QList<int> keys {f.AddSeries(88, {1, 2, 3})};
    const int mark = m_sim.Log().size();
    f.engine.StartUploadOffLineExp(&keys);
    f.engine.SetOnlineUpload(true);
    QVERIFY(!f.engine.IsOnlineUpload());
    f.engine.StartUploadOnLineExp(keys);
    QVERIFY(!f.engine.IsUploading());

    // Logged in, a live upload still waits for its switch.
    QVERIFY(f.LogIn());
    f.engine.StartUploadOnLineExp(keys);
    QVERIFY(!f.engine.IsUploading());

    // Nothing of those was queued: the next upload is the first to go out.
    f.engine.StartUploadOffLineExp(&keys);
    QVERIFY(f.WaitCompleted());
    QCOMPARE(
        Methods(LogSince(mark)), QStringList({"ValidateUser", "StartExperiment", "SendReading", "StopExperiment"}));
    QVERIFY(f.Messages().isEmpty());
}

void TestUploadEngine::uploadsOneAfterAnotherEachEndTheirOwnExperiment()
{
    Fixture f(m_sim.Url());
    QVERIFY(f.LogIn());
    QList<int> first {f.AddSeries(88, Ramp(12000, 0, 1))};
    QList<int> second {f.AddSeries(89, Ramp(5, 100, 1)), f.AddSeries(90, Ramp(5, 200, 1))};
    const int mark = m_sim.Log().size();

    // The second is handed in while the first is still going out.
    f.engine.StartUploadOffLineExp(&first);
    f.engine.StartUploadOffLineExp(&second);
    QVERIFY(Until([&] { return Calls(LogSince(mark), "StopExperiment").size() == 2; }, 30000));
    QVERIFY(f.WaitCompleted());

    const QList<QJsonObject> log = LogSince(mark);
    QCOMPARE(Methods(log),
        QStringList({"StartExperiment", "SendReading", "SendReading", "StopExperiment", "StartExperiment",
            "SendReading", "StopExperiment"}));
    const QString one = log.at(0).value("answer").toString();
    const QString two = log.at(4).value("answer").toString();
    QVERIFY(one != two);
    QCOMPARE(log.at(3).value("params").toArray().at(0).toString(), one);
    QCOMPARE(log.at(5).value("params").toArray().at(0).toString(), two);
    QCOMPARE(log.at(6).value("params").toArray().at(0).toString(), two);
    for (const QJsonObject& call : log)
        QVERIFY(!call.value("answer").isObject()); // no fault
    QCOMPARE(Uploaded(log.mid(0, 4), 1).at(0), Expected(f.data.store, first.at(0)));
    QCOMPARE(Uploaded(log.mid(4), 2).at(1), Expected(f.data.store, second.at(1)));
}

void TestUploadEngine::stopInTheMiddleEndsTheExperiment_data()
{
    QTest::addColumn<int>("readingsBeforeStop"); // answered SendReading calls seen before the stop
    QTest::newRow("right after the start is answered") << 0;
    QTest::newRow("while the second chunk is answered") << 1;
}

void TestUploadEngine::stopInTheMiddleEndsTheExperiment()
{
    QFETCH(int, readingsBeforeStop);
    Fixture f(m_sim.Url());
    QVERIFY(f.LogIn());
    QList<int> keys {f.AddSeries(88, Ramp(60000, 0, 1)), f.AddSeries(89, Ramp(60000, 0, 2))};
    // Each chunk's answer is held back until it is let go, however late
    // this test looks.
    QVERIFY(m_sim.SetMode("delay 60 SendReading"));
    const int mark = m_sim.Log().size();

    f.engine.StartUploadOffLineExp(&keys);
    QVERIFY(Until([&] { return !f.engine.ExperimentId().isEmpty(); }, 15000));
    for (int answered = 0; answered < readingsBeforeStop; ++answered) {
        QVERIFY(Until([&] { return Calls(LogSince(mark), "SendReading").size() > answered; }));
        QVERIFY(m_sim.Release());
    }
    if (readingsBeforeStop > 0)
        QVERIFY(Until([&] { return Calls(LogSince(mark), "SendReading").size() > readingsBeforeStop; }));
    f.engine.StopUploading();
    // The chunk in flight, if any, is answered.
    QVERIFY(m_sim.SetMode("normal"));
    QVERIFY(m_sim.Release());
    QVERIFY(f.WaitStatus(XMLRPC::StatusText(XMLRPC::StatusStopped, 101)));
    QVERIFY(Until([&] { return !Calls(LogSince(mark), "StopExperiment").isEmpty(); }, 15000));
    QVERIFY(Until([&] { return !f.engine.IsUploading(); }));
    QCOMPARE(f.engine.Status(), XMLRPC::StatusText(XMLRPC::StatusStopped, 101));

    // Nothing of the stopped upload follows its end: the next upload's calls
    // come right after it.
    QList<int> next {f.AddSeries(90, Ramp(3, 0, 1))};
    f.engine.StartUploadOffLineExp(&next);
    QVERIFY(f.WaitCompleted());
    const QList<QJsonObject> log = LogSince(mark);
    const int end = log.indexOf(Calls(log, "StopExperiment").first());
    QCOMPARE(
        Methods(log.mid(end)), QStringList({"StopExperiment", "StartExperiment", "SendReading", "StopExperiment"}));
    const QString id = log.first().value("answer").toString();
    QCOMPARE(log.at(end).value("params").toArray().at(0).toString(), id);
    QCOMPARE(log.at(end).value("answer").toInt(-1), 0);
    // At most the chunk that was in flight went out after the stop.
    QVERIFY(Calls(log.mid(0, end), "SendReading").size() <= readingsBeforeStop + 1);
    QVERIFY(f.Messages().isEmpty());
}

void TestUploadEngine::stopWhileTheStartIsAnsweredStillEndsTheExperiment()
{
    Fixture f(m_sim.Url());
    QVERIFY(f.LogIn());
    QList<int> keys {f.AddSeries(88, Ramp(100, 0, 1))};
    // Held back until the stop is made, however late this test looks.
    QVERIFY(m_sim.SetMode("delay 60 StartExperiment"));
    const int mark = m_sim.Log().size();

    f.engine.StartUploadOffLineExp(&keys);
    // The service has the start and holds its answer back.
    QVERIFY(Until([&] { return !Calls(LogSince(mark), "StartExperiment").isEmpty(); }, 15000));
    f.engine.StopUploading();
    QVERIFY(m_sim.Release());
    QVERIFY(Until([&] { return !Calls(LogSince(mark), "StopExperiment").isEmpty(); }, 15000));
    QVERIFY(Until([&] { return !f.engine.IsUploading(); }));

    // The experiment the service opened is ended at once, with no sample sent.
    const QList<QJsonObject> log = LogSince(mark);
    QCOMPARE(Methods(log), QStringList({"StartExperiment", "StopExperiment"}));
    QCOMPARE(log.at(1).value("params").toArray().at(0).toString(), log.at(0).value("answer").toString());
    QCOMPARE(log.at(1).value("answer").toInt(-1), 0);
    QCOMPARE(f.engine.Status(), XMLRPC::StatusText(XMLRPC::StatusStopped, 101));
}

void TestUploadEngine::failureSwitchesEndTheUploadWithAMessage_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("atStart"); // the start fails, or a chunk once the start is answered
    const QStringList modes {
        "http500", "emptybody", "wrongroot", "close", "noanswer", "huge 2000000", "error 12", "error 3", "error 1"};
    for (const QString& mode : modes) {
        QTest::addRow("%s at the start", qPrintable(mode)) << mode << true;
        QTest::addRow("%s while sending", qPrintable(mode)) << mode << false;
    }
}

void TestUploadEngine::failureSwitchesEndTheUploadWithAMessage()
{
    QFETCH(QString, mode);
    QFETCH(bool, atStart);
    // Every failure but a service that never answers comes at once, within
    // the usual time-out. One that never answers is waited out, a short
    // time-out that only the failing call may reach: every other wait of the
    // test holds the timers back (which end a call), and they have their turn
    // only once the service has read the failing call, however slowly.
    const bool noAnswer = mode == QLatin1String("noanswer");
    CUploadTimings timings = QuickUploadTimings();
    if (noAnswer)
        timings.callTimeoutMs = 250;
    Fixture f(m_sim.Url(), timings);
    f.holdTimers = noAnswer;
    QVERIFY(f.LogIn());
    QList<int> keys {f.AddSeries(88, Ramp(12000, 0, 1))};
    const int mark = m_sim.Log().size();

    // Only the one method fails; the service answers everything else.
    const QString failing = atStart ? QStringLiteral("StartExperiment") : QStringLiteral("SendReading");
    QVERIFY(m_sim.SetMode(mode + QLatin1Char(' ') + failing));
    f.engine.StartUploadOffLineExp(&keys);
    if (noAnswer) {
        QVERIFY(UntilPosted([&] { return !Calls(LogSince(mark), failing).isEmpty(); }));
        // Until the failure's message, and no longer: the calls after it
        // are answered with the timers held again.
        QVERIFY(!f.messages.isEmpty() || f.messages.wait(15000));
    }
    QVERIFY(f.Wait([&] { return !f.Messages().isEmpty(); }, 15000));
    QVERIFY(f.Wait([&] { return !f.engine.IsUploading(); }, 15000));
    QCOMPARE(f.Messages().size(), 1);
    QVERIFY2(f.Messages().first().startsWith("The upload was stopped: "), qPrintable(f.Messages().first()));
    QCOMPARE(f.engine.Status(), f.Messages().first());

    // The next upload goes out whole, right after the failed one.
    QVERIFY(m_sim.SetMode("normal"));
    QList<int> more {f.AddSeries(89, Ramp(10, 0, 1))};
    f.engine.StartUploadOffLineExp(&more);
    QVERIFY(f.WaitCompleted());
    QCOMPARE(f.Messages().size(), 1);
    const QList<QJsonObject> log = LogSince(mark);
    const int next = log.lastIndexOf(Calls(log, "StartExperiment").last());
    QCOMPARE(Methods(log.mid(next)), QStringList({"StartExperiment", "SendReading", "StopExperiment"}));
    QCOMPARE(Uploaded(log.mid(next), 1).at(0), Expected(f.data.store, more.first()));

    // The failed call was the last of its upload but for the end of the
    // experiment, when the service had opened one: none is left open there.
    const QList<QJsonObject> failed = log.mid(0, next);
    if (atStart) {
        QCOMPARE(failed.last().value("method").toString(), failing);
        QCOMPARE(Calls(failed, "StopExperiment").size(), 0);
    } else {
        QCOMPARE(Methods(failed.mid(failed.size() - 2)), QStringList({failing, "StopExperiment"}));
        QCOMPARE(failed.last().value("params").toArray().at(0).toString(), failed.first().value("answer").toString());
        QCOMPARE(failed.last().value("answer").toInt(-1), 0);
    }
}

void TestUploadEngine::messagesSayWhatHappenedToTheUpload_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QString>("message"); // its start, for a reason the network layer words
    QTest::newRow("not started") << "normal" << 13 << "The upload was not started: Unsupported rate";
    QTest::newRow("a chunk refused")
        << "error 12 SendReading" << 7
        << "The upload was stopped: The number of samples in set doesn't correspond to declared number of samples";
    QTest::newRow("the service gone mid-upload")
        << "close SendReading" << 7 << "The upload was stopped: Kelvora could not be reached: ";
    QTest::newRow("the end refused") << "error 4 StopExperiment" << 7
                                     << "Kelvora did not confirm the end of the upload: Experiment has been already "
                                        "stopped ";
}

void TestUploadEngine::messagesSayWhatHappenedToTheUpload()
{
    QFETCH(QString, mode);
    QFETCH(int, rate);
    QFETCH(QString, message);
    Fixture f(m_sim.Url());
    QVERIFY(f.LogIn());
    QList<int> keys {f.AddSeries(88, Ramp(50, 0, 1), rate)};
    QVERIFY(m_sim.SetMode(mode));
    f.engine.StartUploadOffLineExp(&keys);
    QVERIFY(Until([&] { return !f.Messages().isEmpty() && !f.engine.IsUploading(); }, 15000));

    // One message, in a box the user closes with its OK button.
    QCOMPARE(f.messages.size(), 1);
    const QList<QVariant> shown = f.messages.first();
    QCOMPARE(shown.at(0).toString(), QStringLiteral("Kelvora"));
    QVERIFY2(shown.at(1).toString().startsWith(message), qPrintable(shown.at(1).toString()));
    QCOMPARE(shown.at(2).toBool(), true); // OK
    QCOMPARE(shown.at(3).toBool(), false); // no Cancel
}

void TestUploadEngine::validationIsAnsweredBeforeAnythingQueuedBehindIt()
{
    Fixture f(m_sim.Url());
    QVERIFY(f.LogIn());
    QList<int> keys {f.AddSeries(88, {1, 2, 3})};
    QVERIFY(m_sim.SetMode("delay 0.2 ValidateUser"));
    const int mark = m_sim.Log().size();

    // The user logs in again and, logged in still, uploads at once.
    f.engine.SetLoginName(Login);
    f.engine.SetPassword(Password);
    f.engine.Process(new XMLPacket(XMLPacketLogin));
    f.engine.StartUploadOffLineExp(&keys);
    QVERIFY(f.WaitCompleted());
    QCOMPARE(
        Methods(LogSince(mark)), QStringList({"ValidateUser", "StartExperiment", "SendReading", "StopExperiment"}));
    QCOMPARE(f.replies.last().at(0).toBool(), true);
}

void TestUploadEngine::logInDuringAnUploadIsRefused()
{
    Fixture f(m_sim.Url());
    QVERIFY(f.LogIn());
    QList<int> keys {f.AddSeries(88, Ramp(25000, 0, 1))};
    QVERIFY(m_sim.SetMode("delay 0.1 SendReading"));
    const int mark = m_sim.Log().size();
    f.engine.StartUploadOffLineExp(&keys);

    f.engine.SetLoginName("bob");
    f.engine.Process(new XMLPacket(XMLPacketLogin));
    QCOMPARE(f.errors.count(), 1);
    QVERIFY(f.errors.first().at(0).toString().contains("in progress"));
    QVERIFY(f.engine.IsLoggedIn());

    // The upload goes on under the log-in it started with.
    QVERIFY(f.WaitCompleted());
    const QList<QJsonObject> log = LogSince(mark);
    QCOMPARE(Calls(log, "ValidateUser").size(), 0);
    QCOMPARE(Uploaded(log, 1).at(0), Expected(f.data.store, keys.first()));
}

void TestUploadEngine::aLogInCalledOffAnswersNobody_data()
{
    QTest::addColumn<bool>("sent"); // called off once the service holds the call, or at once
    QTest::newRow("before its call went out") << false;
    QTest::newRow("while the service holds its answer") << true;
}

void TestUploadEngine::aLogInCalledOffAnswersNobody()
{
    QFETCH(bool, sent);
    QVERIFY(m_sim.SetMode("noanswer ValidateUser"));
    Fixture f(m_sim.Url());
    const int mark = m_sim.Log().size();
    f.engine.SetLoginName(Login);
    f.engine.SetPassword(Password);
    f.engine.Process(new XMLPacket(XMLPacketLogin));
    if (sent)
        QVERIFY(Until([&] { return m_sim.Log().size() > mark; }));
    f.engine.CancelLogin();
    QVERIFY(!f.engine.HoldsPassword());
    QVERIFY(!f.engine.IsLoggedIn());

    // The next log-in is the only one answered, and at once.
    QVERIFY(m_sim.SetMode("normal"));
    QVERIFY(f.LogIn());
    QCOMPARE(f.replies.count(), 1);
    QCOMPARE(f.errors.count(), 0);
    QCOMPARE(Calls(LogSince(mark), "ValidateUser").size(), sent ? 2 : 1);
}

void TestUploadEngine::logOutStopsTheUploadAndForgetsTheUser()
{
    Fixture f(m_sim.Url());
    QVERIFY(f.LogIn());
    QList<int> keys {f.AddSeries(88, Ramp(60000, 0, 1))};
    // The first chunk's answer is held back until the log-out is made.
    QVERIFY(m_sim.SetMode("delay 60 SendReading"));
    const int mark = m_sim.Log().size();
    f.engine.StartUploadOffLineExp(&keys);
    QVERIFY(Until([&] { return Calls(LogSince(mark), "SendReading").size() >= 1; }));

    f.engine.DisableKelvora();
    QVERIFY(m_sim.SetMode("normal"));
    QVERIFY(m_sim.Release());
    QVERIFY(!f.engine.IsLoggedIn());
    QVERIFY(!f.engine.HoldsPassword());
    QVERIFY(f.engine.DisplayName().isEmpty());
    QVERIFY(f.engine.AvatarUrl().isEmpty());
    QVERIFY(f.engine.AvatarPicture().isNull());
    QVERIFY(Until([&] { return !Calls(LogSince(mark), "StopExperiment").isEmpty(); }, 15000));
    QVERIFY(Until([&] { return !f.engine.IsUploading(); }));

    // Logged out, an upload is not even started: logged in again, the next
    // upload's calls follow the log-in at once.
    f.engine.StartUploadOffLineExp(&keys);
    QVERIFY(!f.engine.IsUploading());
    QVERIFY(f.LogIn());
    QList<int> small {f.AddSeries(89, Ramp(3, 0, 1))};
    f.engine.StartUploadOffLineExp(&small);
    QVERIFY(f.WaitCompleted());
    const QList<QJsonObject> log = LogSince(mark);
    const int end = log.indexOf(Calls(log, "StopExperiment").first());
    QCOMPARE(Methods(log.mid(end)),
        QStringList({"StopExperiment", "ValidateUser", "StartExperiment", "SendReading", "StopExperiment"}));
    QVERIFY(Calls(log.mid(0, end), "SendReading").size() <= 2);
}

void TestUploadEngine::exitJoinsTheWorkerAndEndsEverything()
{
    Fixture f(m_sim.Url());
    QVERIFY(f.LogIn());
    QList<int> keys {f.AddSeries(88, Ramp(60000, 0, 1))};
    // The first chunk's answer is held back until the exit is made.
    QVERIFY(m_sim.SetMode("delay 60 SendReading"));
    const int mark = m_sim.Log().size();
    f.engine.StartUploadOffLineExp(&keys);
    QVERIFY(Until([&] { return Calls(LogSince(mark), "SendReading").size() >= 1; }));

    QElapsedTimer timer;
    timer.start();
    f.engine.Exit();
    // Joined at once, not after a time limit.
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    f.engine.Exit(); // once is enough; again does nothing
    QVERIFY(m_sim.SetMode("normal"));
    QVERIFY(m_sim.Release());

    // Nothing more goes out, whatever is asked: no upload starts, and the
    // answer to the chunk in flight releases nothing.
    f.engine.StartUploadOffLineExp(&keys);
    f.engine.Process(new XMLPacket(XMLPacketLogin));
    QCOMPARE(f.errors.count(), 1);
    // There is no event to wait for: the time of two answers in flight.
    QTest::qWait(400);
    const QList<QJsonObject> log = LogSince(mark);
    QCOMPARE(Methods(log), QStringList({"StartExperiment", "SendReading"}));
}

void TestUploadEngine::engineDestroyedMidUploadJoinsItsWorker()
{
    auto f = std::make_unique<Fixture>(m_sim.Url());
    QVERIFY(f->LogIn());
    QList<int> keys {f->AddSeries(88, Ramp(60000, 0, 1)), f->AddSeries(89, Ramp(60000, 0, 1))};
    const int mark = m_sim.Log().size();
    f->engine.StartUploadOffLineExp(&keys);
    QVERIFY(Until([&] { return !Calls(LogSince(mark), "SendReading").isEmpty(); }));
    // Packets queued, a chunk in flight and the worker busy go with the engine.
    f.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QTEST_MAIN(TestUploadEngine)
#include "tst_upload_engine.moc"
