// The XML-RPC client against the sharing-service stand-in: answers, the
// service's error answers and faults, every failure switch, the time limit, the
// size limit, refused calls, and TLS.

#include "SharingSim.h"
#include "UntilPosted.h"
#include "bench/EventLoopWait.h"
#include "sharing/MaiaXmlRpcClient.h"

#include <QJsonArray>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QSslSocket>
#include <QTcpServer>
#include <QTest>

namespace {

// The fields are login, password, name and picture address, separated by colons. The address has
// colons of its own, so only the first three separate.
const QString Account = QStringLiteral("mira:secret:Mira Tolsen:http://kelvora.test/avatars/mira.png");
// Login, password and name beyond the basic plane and beyond ASCII.
const QString WideLogin = QStringLiteral("zo\u00eb\U0001F600");
// The key sign takes two UTF-16 units, and the characters <, & and > have to be escaped in XML, so
// a mistake in encoding or escaping makes the service see another password.
const QString WidePassword = QStringLiteral("pa\U0001F511ss<&>\u00df");
const QString WideName = QStringLiteral("Zo\u00eb \U0001F600 \u4e2d\U00020BB7");

} // namespace

// The slots of one call, and what reached them.
class Receiver : public QObject
{
    Q_OBJECT

public:
    // Responses and faults are counted apart, so a test can tell an answer in the wrong slot from
    // one that was delivered twice.
    int responses = 0;
    int faults = 0;
    QVariant value;
    int code = 0;
    QString text;
    // Kept only to be compared with what call() returned. The reply is deleted after the answer,
    // so this pointer must not be followed later.
    QNetworkReply* reply = nullptr;
    // Alive while the slot runs; the client deletes the reply after.
    QPointer<QNetworkReply> replyWhileAnswering;
    // Taken from a counter that all receivers share, so the orders of two receivers can be
    // compared. It stays 0 until an answer arrives.
    int order = 0;
    static int s_delivered;

    int answers() const { return responses + faults; }

public slots:
    // The calls name this slot as text in SLOT(), which is matched only at run time. A change to
    // the parameters here has to be made in those texts too, or no answer arrives.
    void onResponse(QVariant& v, QNetworkReply* r)
    {
        ++responses;
        value = v;
        reply = r;
        replyWhileAnswering = r;
        order = ++s_delivered;
    }
    // The reply is null when the client refused the call without sending it.
    void onFault(int c, const QString& t, QNetworkReply* r)
    {
        ++faults;
        code = c;
        text = t;
        reply = r;
        replyWhileAnswering = r;
        order = ++s_delivered;
    }
};

// Never set back between tests, so only the comparison of two orders means something, not the
// number itself.
int Receiver::s_delivered = 0;

// One service is started for the whole run and shared by the tests, apart from the TLS test, which
// starts its own. Its log keeps growing, so tests look at the last entry or compare the size with
// one noted before.
class TestXmlRpcClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void answerReachesTheResponseSlotWithItsReply();
    void serviceAnswersReachTheRightSlot_data();
    void serviceAnswersReachTheRightSlot();
    void failureSwitchesArriveAsFaults_data();
    void failureSwitchesArriveAsFaults();
    void slowAnswerWithinTheTimeLimitArrives();
    void overlappingCallsEachReachTheirOwnSlots();
    void unreachableServiceIsATransportFault();
    void clientDestroyedWithCallsPendingAnswersNobody();
    void anAbortedCallAnswersNobody();
    void callsWithoutAServiceAddressAreRefused_data();
    void callsWithoutAServiceAddressAreRefused();
    void argumentsWithoutXmlRpcFormAreRefusedUnsent_data();
    void argumentsWithoutXmlRpcFormAreRefusedUnsent();
    void textsReachTheServiceWhole_data();
    void textsReachTheServiceWhole();
    void invalidUrlKeepsThePreviousAndUserAgentCanBeSet();
    void certificateThatDoesNotVerifyEndsTheCall();

private:
    // Calls method and waits for its one answer.
    QNetworkReply* callAndWait(MaiaXmlRpcClient& client, const QString& method, const QList<QVariant>& args,
        Receiver& receiver, int timeoutMs = 15000);
    QString startExperiment(int sensors);

    SharingSim m_sim;
};

void TestXmlRpcClient::initTestCase()
{
    // Registered so that the pointer can travel as an argument of a queued call or be recorded by
    // a QSignalSpy.
    qRegisterMetaType<QNetworkReply*>();
    const QString why = SharingSim::Unavailable();
    // A skip inside initTestCase skips the whole class, so a machine that cannot run the service
    // reports the reason and not a row of failures.
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    QVERIFY2(m_sim.Start({Account,
                 QStringLiteral("%1:%2:%3:http://kelvora.test/z.png").arg(WideLogin, WidePassword, WideName)}),
        m_sim.Errors().constData());
}

void TestXmlRpcClient::init()
{
    // This runs before each test and each data row, so a failure mode set by one cannot reach the
    // next. If the service does not take the mode, the test is not run.
    QVERIFY(m_sim.SetMode("normal"));
}

// Makes the call and runs the event loop until the receiver has an answer of either kind. A
// time-out only prints a warning, so callers must check the receiver's counts. The reply returned
// is null for a refused call, and otherwise may be about to be deleted, so it serves for
// comparison only.
QNetworkReply* TestXmlRpcClient::callAndWait(
    MaiaXmlRpcClient& client, const QString& method, const QList<QVariant>& args, Receiver& receiver, int timeoutMs)
{
    QNetworkReply* reply = client.call(method, args, &receiver, SLOT(onResponse(QVariant&, QNetworkReply*)), &receiver,
        SLOT(onFault(int, const QString&, QNetworkReply*)));
    if (!WaitUntil([&] { return receiver.answers() > 0; }, timeoutMs))
        qWarning("no answer to %s within %d ms", qPrintable(method), timeoutMs);
    return reply;
}

// Opens an experiment on a client of its own and returns its identifier. After a fault or a
// time-out the value was never set and the text is empty, so callers check it before use.
QString TestXmlRpcClient::startExperiment(int sensors)
{
    MaiaXmlRpcClient client(m_sim.Url());
    Receiver receiver;
    QVariantList codes;
    // The addition binds tighter than the shift, so this appends the codes 50, 51 and so on, a
    // different one for each sensor.
    for (int i = 0; i < sensors; ++i)
        codes << 50 + i;
    callAndWait(client, "StartExperiment",
        {QStringLiteral("mira"), QStringLiteral("secret"), QStringLiteral("4"), codes, QDateTime::currentDateTime()},
        receiver);
    return receiver.value.toString();
}

void TestXmlRpcClient::answerReachesTheResponseSlotWithItsReply()
{
    MaiaXmlRpcClient client(m_sim.Url());
    Receiver receiver;
    QNetworkReply* reply
        = callAndWait(client, "ValidateUser", {QStringLiteral("mira"), QStringLiteral("secret")}, receiver);

    QCOMPARE(receiver.faults, 0);
    QCOMPARE(receiver.responses, 1);
    // The slot gets the same reply that call() returned, which lets a caller with several calls
    // under way tell whose answer it is.
    QCOMPARE(receiver.reply, reply);
    QCOMPARE(receiver.value,
        QVariant(QVariantMap {{"name", "Mira Tolsen"}, {"avatar", "http://kelvora.test/avatars/mira.png"}}));

    const QJsonObject call = m_sim.Log().last();
    QCOMPARE(call["method"].toString(), QStringLiteral("ValidateUser"));
    QCOMPARE(call["path"].toString(), QStringLiteral("/"));
    // No user agent was given to the constructor, so this is the client's default.
    QCOMPARE(call["user_agent"].toString(), QStringLiteral("libmaia/0.2"));
    QCOMPARE(call["content_type"].toString(), QStringLiteral("text/xml"));
    QCOMPARE(call["params"].toArray().first().toString(), QStringLiteral("mira"));

    // The reply goes once the answer has been delivered.
    QTRY_VERIFY(receiver.replyWhileAnswering.isNull());
}

void TestXmlRpcClient::serviceAnswersReachTheRightSlot_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariantList>("args"); // "$id": a new experiment with one sensor
    QTest::addColumn<bool>("stopFirst");
    QTest::addColumn<bool>("isFault");
    QTest::addColumn<QVariant>("answer"); // the value, or the fault code
    QTest::addColumn<QString>("faultText");

    const QDateTime now = QDateTime::currentDateTime();
    const QVariantList oneSensor {50};
    // The service reports errors in two ways. In these rows the codes 2, 8, 9 and 13 come as
    // faults, but 3, 4, 11 and 12 come as ordinary integer answers, so code using the client has
    // to look at the value in the response slot as well.
    QTest::newRow("wrong password") << "ValidateUser" << QVariantList {"mira", "wrong"} << false << true << QVariant(2)
                                    << "Authentification failed";
    // An unknown login is no fault: the answer is the number 0, where a good log-in gets a map
    // with name and avatar. A response alone therefore does not mean that the user was accepted.
    QTest::newRow("unknown login") << "ValidateUser" << QVariantList {"bob", "secret"} << false << false << QVariant(0)
                                   << QString();
    QTest::newRow("start with a wrong password")
        << "StartExperiment" << QVariantList {"mira", "x", "4", oneSensor, now} << false << true << QVariant(2)
        << "Authentification failed";
    QTest::newRow("start with a bad rate code")
        << "StartExperiment" << QVariantList {"mira", "secret", "Z", oneSensor, now} << false << true << QVariant(13)
        << "Bad rate code";
    QTest::newRow("start without sensors")
        << "StartExperiment" << QVariantList {"mira", "secret", "4", QVariantList(), now} << false << true
        << QVariant(8) << "Error while processing XML-RPC message.";
    QTest::newRow("readings of an unknown experiment")
        << "SendReading" << QVariantList {"E1", 1, QVariantList {"1"}} << false << false << QVariant(3) << QString();
    // The experiment is started with one sensor, so two sets are one too many.
    QTest::newRow("readings with a set too many")
        << "SendReading" << QVariantList {"$id", 1, QVariantList {"1", "2"}} << false << false << QVariant(11)
        << QString();
    // Three samples are declared, but the set "1.5,2" holds two.
    QTest::newRow("readings with a sample too few")
        << "SendReading" << QVariantList {"$id", 3, QVariantList {"1.5,2"}} << false << false << QVariant(12)
        << QString();
    // Two commas make three fields, so the empty one in the middle counts as a sample and the set
    // matches the declared 3.
    QTest::newRow("readings with a missing sample")
        << "SendReading" << QVariantList {"$id", 3, QVariantList {"1.5,,1.25e-05"}} << false << false << QVariant(0)
        << QString();
    QTest::newRow("readings after the stop")
        << "SendReading" << QVariantList {"$id", 1, QVariantList {"1"}} << true << false << QVariant(4) << QString();
    QTest::newRow("stop") << "StopExperiment" << QVariantList {"$id"} << false << false << QVariant(0) << QString();
    QTest::newRow("stop twice") << "StopExperiment" << QVariantList {"$id"} << true << false << QVariant(4) << QString();
    QTest::newRow("stop of an unknown experiment")
        << "StopExperiment" << QVariantList {"E1"} << false << false << QVariant(3) << QString();
    QTest::newRow("unknown method") << "DeleteExperiment" << QVariantList {"E1"} << false << true << QVariant(9)
                                    << "Unknown method call";
}

void TestXmlRpcClient::serviceAnswersReachTheRightSlot()
{
    QFETCH(QString, method);
    QFETCH(QVariantList, args);
    QFETCH(bool, stopFirst);
    QFETCH(bool, isFault);
    QFETCH(QVariant, answer);
    QFETCH(QString, faultText);

    // The rows are built before any experiment exists, so the identifier is put in here. Each such
    // row gets a new experiment and does not depend on what another row did to its own.
    if (args.contains(QStringLiteral("$id"))) {
        const QString id = startExperiment(1);
        // An empty identifier from a failed start would otherwise go on to the service and fail
        // the row further down with a misleading code.
        QVERIFY(id.startsWith('E'));
        args.replace(args.indexOf(QStringLiteral("$id")), id);
        if (stopFirst) {
            MaiaXmlRpcClient client(m_sim.Url());
            Receiver stopped;
            callAndWait(client, "StopExperiment", {id}, stopped);
            // The first stop has to succeed, so that the 4 expected by the row can only come from
            // the call made after it.
            QCOMPARE(stopped.value, QVariant(0));
        }
    }

    MaiaXmlRpcClient client(m_sim.Url());
    Receiver receiver;
    callAndWait(client, method, args, receiver);
    QCOMPARE(receiver.answers(), 1);
    // Exactly one answer has arrived by now, so a fault count other than 1 means that it went to
    // the response slot.
    QCOMPARE(receiver.faults == 1, isFault);
    if (isFault) {
        QCOMPARE(receiver.code, answer.toInt());
        QCOMPARE(receiver.text, faultText);
    } else {
        QCOMPARE(receiver.value, answer);
    }
    QCOMPARE(m_sim.Log().last()["method"].toString(), method);
}

void TestXmlRpcClient::failureSwitchesArriveAsFaults_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text"); // empty: the network layer's own text

    // The code and text come from the fault in the body, although the HTTP status alone already
    // marks the request as failed.
    QTest::newRow("HTTP 500 with a fault keeps its code")
        << "http500" << 10000 << 8 << "Error while processing XML-RPC message.";
    // A body that cannot be parsed gives -32700, while the next row has well-formed XML that is no
    // XML-RPC answer and gives -32600. Failures below the XML, such as a closed connection or a
    // time-out, share -32300.
    QTest::newRow("empty body") << "emptybody" << 10000 << -32700
                                << "parse error: response not well formed at line 1: unexpected end of file";
    QTest::newRow("wrong root") << "wrongroot" << 10000 << -32600
                                << "parse error: invalid xml-rpc. not conforming to the XML-RPC format.";
    QTest::newRow("connection closed") << "close" << 10000 << -32300 << QString();
    // The two rows with a limit of 250 ms must end the same way, whether the answer never comes or
    // only comes too late. The other rows have 10000 ms, so the time limit is not what ends them.
    QTest::newRow("no answer ends at the time limit")
        << "noanswer" << 250 << -32300 << "transport error: no answer within 250 ms";
    QTest::newRow("slow answer past the time limit")
        << "delay 2" << 250 << -32300 << "transport error: no answer within 250 ms";
    // The limit of 1048576 bytes is 1024 * 1024, and 2000000 lies well above it.
    QTest::newRow("answer over the size limit")
        << "huge 2000000" << 10000 << -32300 << "transport error: answer larger than 1048576 bytes";
}

void TestXmlRpcClient::failureSwitchesArriveAsFaults()
{
    QFETCH(QString, mode);
    QFETCH(int, timeoutMs);
    QFETCH(int, code);
    QFETCH(QString, text);

    // The service logs only the first word of the mode, so "huge 2000000" is looked for as "huge"
    // at the end of the test. That check is repeated for a while, because after a time-out the
    // client can be done before the log shows the call.
    QVERIFY(m_sim.SetMode(mode));
    MaiaXmlRpcClient client(m_sim.Url());
    client.setTimeout(timeoutMs);
    Receiver receiver;
    QNetworkReply* reply
        = callAndWait(client, "ValidateUser", {QStringLiteral("mira"), QStringLiteral("secret")}, receiver);

    QCOMPARE(receiver.responses, 0);
    QCOMPARE(receiver.faults, 1);
    QCOMPARE(receiver.code, code);
    // A closed connection is described by the network layer in its own words, so the test asks
    // only that there is some text.
    if (text.isEmpty())
        QVERIFY(!receiver.text.isEmpty());
    else
        QCOMPARE(receiver.text, text);
    QCOMPARE(receiver.reply, reply);
    // The call reached the stand-in, and was answered in that mode.
    QTRY_COMPARE_WITH_TIMEOUT(m_sim.Log().last()["mode"].toString(), mode.section(' ', 0, 0), 10000);
}

void TestXmlRpcClient::slowAnswerWithinTheTimeLimitArrives()
{
    QVERIFY(m_sim.SetMode("delay 0.3"));
    MaiaXmlRpcClient client(m_sim.Url());
    client.setTimeout(10000);
    Receiver receiver;
    // No experiment is called E1, so the plain answer is 3. That makes this a handy call for
    // testing the transport, as it needs neither a log-in nor an experiment.
    callAndWait(client, "StopExperiment", {QStringLiteral("E1")}, receiver);
    QCOMPARE(receiver.faults, 0);
    QCOMPARE(receiver.value, QVariant(3));
}

void TestXmlRpcClient::overlappingCallsEachReachTheirOwnSlots()
{
    // The first call's answer is held back until the second's has come,
    // however long that takes.
    QVERIFY(m_sim.SetMode("delay 60 ValidateUser"));
    MaiaXmlRpcClient client(m_sim.Url());
    Receiver slow;
    Receiver fast;
    // Both calls are made directly on one client. callAndWait would run the event loop until the
    // first was answered, and the two would not overlap.
    QNetworkReply* slowReply = client.call("ValidateUser", {QStringLiteral("mira"), QStringLiteral("secret")}, &slow,
        SLOT(onResponse(QVariant&, QNetworkReply*)), &slow, SLOT(onFault(int, const QString&, QNetworkReply*)));
    QNetworkReply* fastReply = client.call("StopExperiment", {QStringLiteral("E1")}, &fast,
        SLOT(onResponse(QVariant&, QNetworkReply*)), &fast, SLOT(onFault(int, const QString&, QNetworkReply*)));
    QVERIFY(WaitUntil([&] { return fast.answers() == 1; }, 15000));
    QVERIFY(m_sim.SetMode("normal"));
    // Release lets the held answer go, so it arrives within the 15 seconds allowed below although
    // a delay of 60 was set.
    QVERIFY(m_sim.Release());
    QVERIFY(WaitUntil([&] { return slow.answers() == 1; }, 15000));

    // The slow call was made first, so this shows that answers are delivered as they arrive, not
    // in the order of the calls.
    QVERIFY(fast.order < slow.order);
    QCOMPARE(fast.reply, fastReply);
    QCOMPARE(fast.value, QVariant(3));
    QCOMPARE(slow.reply, slowReply);
    QCOMPARE(slow.value.toMap().value("name").toString(), QStringLiteral("Mira Tolsen"));
}

void TestXmlRpcClient::unreachableServiceIsATransportFault()
{
    // A port of our own that nobody listens on any more.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    // The port has to be read while the server is listening, because serverPort gives 0 once it is
    // closed.
    const quint16 port = closed.serverPort();
    closed.close();

    MaiaXmlRpcClient client(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)));
    Receiver receiver;
    QNetworkReply* reply = callAndWait(client, "ValidateUser", {QStringLiteral("mira"), QStringLiteral("secret")}, receiver);
    QCOMPARE(receiver.responses, 0);
    QCOMPARE(receiver.code, -32300);
    QCOMPARE(receiver.text, QStringLiteral("Connection refused"));
    // With an http address the request is really made, so there is a reply even though nobody
    // answers. A call refused for its address returns null.
    QVERIFY(reply != nullptr);
    QCOMPARE(receiver.reply, reply);
}

void TestXmlRpcClient::clientDestroyedWithCallsPendingAnswersNobody()
{
    QVERIFY(m_sim.SetMode("noanswer"));
    const int calls = m_sim.Log().size();
    // Declared outside the block so that it outlives the client. Only then can an answer delivered
    // too late be counted.
    Receiver receiver;
    {
        MaiaXmlRpcClient client(m_sim.Url());
        for (int i = 0; i < 3; ++i) {
            client.call("StopExperiment", {QStringLiteral("E1")}, &receiver, SLOT(onResponse(QVariant&, QNetworkReply*)),
                &receiver, SLOT(onFault(int, const QString&, QNetworkReply*)));
        }
        // Waiting for the log makes sure that the three requests have reached the service and are
        // truly unanswered when the client goes, and are not merely waiting to be sent.
        QVERIFY(WaitUntil([&] { return m_sim.Log().size() >= calls + 3; }, 10000));
        QCOMPARE(m_sim.Log().size(), calls + 3);
        // A refusal waits in the event queue.
        client.call("ValidateUser", {QStringList()}, &receiver, SLOT(onResponse(QVariant&, QNetworkReply*)), &receiver,
            SLOT(onFault(int, const QString&, QNetworkReply*)));
    }
    // Whatever was still queued for the gone client must not reach anyone.
    QCoreApplication::processEvents();
    // processEvents leaves objects marked with deleteLater alone, so their deletion is forced
    // here, and anything that deleting them would set off happens before the count is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(receiver.answers(), 0);
}

void TestXmlRpcClient::anAbortedCallAnswersNobody()
{
    QVERIFY(m_sim.SetMode("noanswer"));
    const int calls = m_sim.Log().size();
    MaiaXmlRpcClient client(m_sim.Url());
    // Short on purpose: if the abort left the time-out armed, its fault would come long before the
    // test ends.
    client.setTimeout(100);
    Receiver aborted;
    QNetworkReply* reply = client.call("ValidateUser", {QStringLiteral("mira"), QStringLiteral("secret")}, &aborted,
        SLOT(onResponse(QVariant&, QNetworkReply*)), &aborted, SLOT(onFault(int, const QString&, QNetworkReply*)));
    // Its time-out cannot go off before it is aborted, however long the
    // stand-in takes to read it.
    QVERIFY(UntilPosted([&] { return m_sim.Log().size() > calls; }, 10000));
    client.abort(reply);
    // The call is forgotten inside abort itself, as no event loop has run since.
    QCOMPARE(client.pendingCalls(), 0);
    client.abort(reply); // once is enough

    // The answer of another call, held back far longer than the aborted
    // call's time limit: the aborted call's time-out would have come first.
    QVERIFY(m_sim.SetMode("delay 1"));
    // A client of its own is needed, because the 100 ms limit set on the first one would end this
    // delayed call too.
    MaiaXmlRpcClient other(m_sim.Url());
    Receiver later;
    callAndWait(other, "StopExperiment", {QStringLiteral("E1")}, later);
    QCOMPARE(later.answers(), 1);
    QCOMPARE(aborted.answers(), 0);
}

void TestXmlRpcClient::callsWithoutAServiceAddressAreRefused_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::newRow("no address") << QUrl();
    QTest::newRow("a file") << QUrl::fromLocalFile(QDir::temp().filePath("service.xml"));
    // The address is valid and has a host, so it is only the scheme that gets it refused.
    QTest::newRow("ftp") << QUrl("ftp://127.0.0.1/");
}

void TestXmlRpcClient::callsWithoutAServiceAddressAreRefused()
{
    QFETCH(QUrl, url);
    MaiaXmlRpcClient client(url);
    Receiver receiver;
    QNetworkReply* reply = callAndWait(client, "ValidateUser", {QStringLiteral("mira"), QStringLiteral("secret")}, receiver);
    // A refused call gives no reply, neither as the return value nor in the slot. The fault still
    // arrives, with the same code -32300 as a failed connection, so only the text tells the two
    // apart.
    QCOMPARE(reply, nullptr);
    QCOMPARE(receiver.faults, 1);
    QCOMPARE(receiver.code, -32300);
    QCOMPARE(receiver.text, QStringLiteral("transport error: no http or https address for the service"));
    QCOMPARE(receiver.reply, nullptr);
}

void TestXmlRpcClient::argumentsWithoutXmlRpcFormAreRefusedUnsent_data()
{
    QTest::addColumn<QVariantList>("args");
    // The index of the argument that holds a secret, counted from 0, or -1 for none. The texts
    // count parameters from 1, so the password at index 1 is called parameter 2.
    QTest::addColumn<int>("secretArg");
    QTest::addColumn<QString>("text");
    // A list of strings has to be passed as a QVariantList, as the SendReading rows above do. The
    // same values in a QStringList are refused, even in third place behind two good arguments.
    QTest::newRow("a type without XML-RPC form") << QVariantList {QStringLiteral("E1"), 1,
        QStringList {"1"}} << -1 << "invalid method parameters: a value of type QStringList cannot be sent";
    // Never changed to fit, and never named: it may be a password.
    QTest::newRow("a control character in the password")
        << QVariantList {QStringLiteral("mira"), QStringLiteral("sec\u0001ret")} << 1
        << "invalid method parameters: parameter 2 holds a character XML cannot carry";
    // 0xD83D is the first half of a UTF-16 pair. Without its second half it stands for no
    // character and cannot be encoded.
    QTest::newRow("a lone half of a pair in the password")
        << QVariantList {QStringLiteral("mira"), QStringLiteral("secret") + QChar(0xD83D)} << 1
        << "invalid method parameters: parameter 2 holds a character XML cannot carry";
    // The bad character is in the login while the secret is the password, so the other arguments
    // are checked as well when one is marked secret.
    QTest::newRow("U+FFFF in the login") << QVariantList {QStringLiteral("mira\uffff"), QStringLiteral("secret")} << 1
                                         << "invalid method parameters: parameter 1 holds a character XML cannot carry";
    // The bad character lies inside a list, and the number given is that of the outer parameter,
    // the third.
    QTest::newRow("a control character in a set")
        << QVariantList {QStringLiteral("E1"), 1, QVariantList {QStringLiteral("1\u001b")}} << -1
        << "invalid method parameters: parameter 3 holds a character XML cannot carry";
    // The names in a map are checked like its values; here the value 1 is fine and only the name
    // is not.
    QTest::newRow("a member's name") << QVariantList {QVariantMap {{QStringLiteral("k\u0002"), 1}}} << -1
                                     << "invalid method parameters: parameter 1 holds a character XML cannot carry";
}

void TestXmlRpcClient::argumentsWithoutXmlRpcFormAreRefusedUnsent()
{
    QFETCH(QVariantList, args);
    QFETCH(int, secretArg);
    QFETCH(QString, text);
    const int calls = m_sim.Log().size();
    MaiaXmlRpcClient client(m_sim.Url());
    Receiver receiver;
    // Called directly, because callAndWait would already have run the event loop and hidden
    // whether the fault came from inside call().
    QNetworkReply* reply = client.call("ValidateUser", args, &receiver, SLOT(onResponse(QVariant&, QNetworkReply*)),
        &receiver, SLOT(onFault(int, const QString&, QNetworkReply*)), secretArg);
    QCOMPARE(reply, nullptr);
    // Delivered later, never inside call().
    QCOMPARE(receiver.answers(), 0);
    QTRY_COMPARE(receiver.faults, 1);
    QCOMPARE(receiver.code, -32602);
    QCOMPARE(receiver.text, text);
    // The service has seen no further call, so the arguments were refused before a request went
    // out, not by the service.
    QCOMPARE(m_sim.Log().size(), calls);
}

void TestXmlRpcClient::textsReachTheServiceWhole_data()
{
    QTest::addColumn<int>("secretArg");
    // The password is sent first as an ordinary argument and then marked as the secret at index 1.
    // The service has to read the same text either way.
    QTest::newRow("written whole") << -1;
    QTest::newRow("the password spliced in") << 1;
}

void TestXmlRpcClient::textsReachTheServiceWhole()
{
    // The service reads login and password as they were typed (it accepts
    // them), and the name it answers reads back as it holds it.
    QFETCH(int, secretArg);
    MaiaXmlRpcClient client(m_sim.Url());
    Receiver receiver;
    client.call("ValidateUser", {WideLogin, WidePassword}, &receiver, SLOT(onResponse(QVariant&, QNetworkReply*)),
        &receiver, SLOT(onFault(int, const QString&, QNetworkReply*)), secretArg);
    QVERIFY(WaitUntil([&] { return receiver.answers() > 0; }, 15000));
    // A damaged password would be answered with a fault. A damaged login would get the plain
    // number 0, which holds no name, and so fail the next comparison.
    QCOMPARE(receiver.faults, 0);
    QCOMPARE(receiver.value.toMap().value("name").toString(), WideName);
    QCOMPARE(m_sim.Log().last()["params"].toArray().first().toString(), WideLogin);
}

void TestXmlRpcClient::invalidUrlKeepsThePreviousAndUserAgentCanBeSet()
{
    MaiaXmlRpcClient client(m_sim.Url(), QStringLiteral("Velmo/4.00"));
    // The closing bracket of the IPv6 address is left out, so the QUrl is invalid. The client must
    // go on using the address it had, which the call below also shows.
    client.setUrl(QUrl("http://[::1"));
    QCOMPARE(client.url(), m_sim.Url());
    Receiver receiver;
    callAndWait(client, "StopExperiment", {QStringLiteral("E1")}, receiver);
    QCOMPARE(receiver.value, QVariant(3));
    QCOMPARE(m_sim.Log().last()["user_agent"].toString(), QStringLiteral("Velmo/4.00"));
}

void TestXmlRpcClient::certificateThatDoesNotVerifyEndsTheCall()
{
    if (!QSslSocket::supportsSsl())
        QSKIP("Qt has no TLS back end here");
    // The certificate and key are removed with this object at the end of the test. The service
    // that uses them is declared later and so is destroyed first.
    QTemporaryDir dir;
    const QString cert = dir.filePath("cert.pem");
    const QString key = dir.filePath("key.pem");
    QProcess openssl;
    openssl.start("openssl",
        {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1", "-addext",
            "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", cert});
    // Only a program that cannot be started skips the test. If openssl runs but fails, the exit
    // code below fails it.
    if (!openssl.waitForStarted(10000))
        QSKIP("openssl is not installed; no certificate for the TLS stand-in");
    QVERIFY(openssl.waitForFinished(60000));
    QCOMPARE(openssl.exitCode(), 0);

    SharingSim tls;
    // A separate service has an empty log at first, so the checks below can name exact sizes.
    QVERIFY2(tls.Start({Account}, {"--tls-cert", cert, "--tls-key", key}), tls.Errors().constData());
    QUrl url = tls.Url();
    url.setScheme("https");

    // Self-signed: the errors are reported and the call fails unsent.
    {
        MaiaXmlRpcClient client(url);
        QSignalSpy sslErrors(&client, &MaiaXmlRpcClient::sslErrors);
        Receiver receiver;
        callAndWait(client, "ValidateUser", {QStringLiteral("mira"), QStringLiteral("secret")}, receiver);
        QCOMPARE(receiver.responses, 0);
        QCOMPARE(receiver.code, -32300);
        QCOMPARE(sslErrors.count(), 1);
        // The handshake fails before any request is written, so the login and password never leave
        // the client.
        QVERIFY(tls.Log().isEmpty());
    }
    // Trusted, the same service answers over HTTPS.
    {
        MaiaXmlRpcClient client(url);
        // This is a copy of the default configuration, and it is set on one client, so other
        // connections keep their own trust. setCaCertificates replaces the whole list; a
        // self-signed certificate is its own issuer, so it can stand there as the only authority.
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.setCaCertificates(QSslCertificate::fromPath(cert));
        client.setSslConfiguration(config);
        Receiver receiver;
        callAndWait(client, "ValidateUser", {QStringLiteral("mira"), QStringLiteral("secret")}, receiver);
        QCOMPARE(receiver.faults, 0);
        QCOMPARE(receiver.value.toMap().value("name").toString(), QStringLiteral("Mira Tolsen"));
        // The only call in the log is this one, which shows again that the failed attempt before
        // it never arrived.
        QCOMPARE(tls.Log().size(), 1);
    }
}

// This main makes the application object whose event loop brings the network answers and lets the
// waiting helpers work. The moc include below serves both Receiver and the test class, as both are
// defined in this source file.
QTEST_MAIN(TestXmlRpcClient)
#include "tst_xmlrpc_client.moc"
