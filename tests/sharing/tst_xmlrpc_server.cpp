// The XML-RPC server answering Python's own xmlrpc.client, and its HTTP guards:
// the allow-list, header and body limits, Content-Length, the deadline of a
// request and the number of connections held.

#include "SharingSim.h"
#include "bench/EventLoopWait.h"
#include "sharing/HttpHeaders.h"
#include "sharing/MaiaFault.h"
#include "sharing/MaiaObject.h"
#include "sharing/MaiaXmlRpcServer.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

// The methods the tests register.
class Answers : public QObject
{
    Q_OBJECT

public:
    // Filled by note(), which returns nothing, so such a call leaves its trace here and not in its
    // answer.
    QStringList notes;

public slots:
    // The server is given these slots by name as plain text, so renaming one means changing
    // Methods and the test rows too; the compiler does not notice a mismatch.
    int add(int a, int b) { return a + b; }
    QString greet(QString name) { return "Hello " + name; }
    // Dividing by 2.0 keeps the fraction: 3 gives 1.5, where an int division would give 1.
    double half(int v) { return v / 2.0; }
    bool flip(bool b) { return !b; }
    // Ten parameters are the most the tests expect to get through: 1 to 10 give 55, while an
    // eleventh brings fault -32602.
    int sum10(int a, int b, int c, int d, int e, int f, int g, int h, int i, int j)
    {
        return a + b + c + d + e + f + g + h + i + j;
    }
    // A QVariantMap keeps its keys sorted, so a struct sent as b, a is reported as "a,b". A nested
    // array counts as one element: [1,"x",[2]] has the count 3.
    QVariantMap describe(QVariantList list, QVariantMap map)
    {
        return {{"count", list.size()}, {"keys", QStringList(map.keys()).join(',')}};
    }
    // The parameter is taken by value, so it can be reversed in place and returned.
    QByteArray reverse(QByteArray bytes)
    {
        std::reverse(bytes.begin(), bytes.end());
        return bytes;
    }
    QDateTime later(QDateTime t) { return t.addSecs(3600); }
    // The result type is QVariant, yet the caller is to see the value inside it: the test expects
    // a plain 5.
    QVariant anything() { return 5; }
    void note(QString text) { notes << text; }
    // The blank at the end of the text belongs to it; the test row compares it exactly.
    MaiaFault stopped(QString) { return MaiaFault(4, "Experiment has been already stopped "); }
    // QStringList has no XML-RPC form in this server, so calling this slot shows how a result that
    // cannot be sent is reported.
    QStringList names() { return {"a"}; }
};

namespace {

// Each name serves both as the published method and as the slot of Answers behind it. "subtract"
// and "ADD" must stay out of the list, since test rows rely on them being unknown.
const QStringList Methods {"add", "greet", "half", "flip", "sum10", "describe", "reverse", "later", "anything", "note",
    "stopped", "names"};

// Python's own XML-RPC client, one process for the whole test program: each
// call is answered while this thread's event loop serves it.
class PythonClient
{
public:
    // Closing the write channel gives the script the end of its input, its cue to finish. If it
    // has not ended within 5 s it is killed, so a hanging interpreter cannot hold up the end of
    // the test program.
    ~PythonClient()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }

    // Has to succeed once before the first Call(). Returns false when the process has not started
    // within 10 s.
    bool Start()
    {
        // VELMO_XMLRPC_CALL must be defined by the build as a string literal, because
        // QStringLiteral accepts nothing else.
        m_process.start(SharingSim::Python(), SharingSim::PythonArguments(QStringLiteral(VELMO_XMLRPC_CALL)));
        return m_process.waitForStarted(10000);
    }

    // The call's outcome as the script prints it; empty when none came.
    QJsonObject Call(quint16 port, const QString& method, const QJsonArray& params)
    {
        const QJsonArray call {QStringLiteral("http://127.0.0.1:%1/").arg(port), method, params};
        m_process.write(QJsonDocument(call).toJson(QJsonDocument::Compact) + "\n");
        // The server under test lives in this same thread, so the wait has to run the event loop.
        // A blocking wait on the process would keep the server from answering and both sides would
        // stand still until the time ran out.
        if (!WaitUntil([&] { return m_process.canReadLine(); }, 30000)) {
            qWarning("python: %s", m_process.readAllStandardError().constData());
            return QJsonObject();
        }
        // Replies carry no mark of the call they belong to; they are matched by order alone, so
        // one call must be finished before the next is written. A line that is not a JSON object
        // gives an empty object.
        return QJsonDocument::fromJson(m_process.readLine()).object();
    }

private:
    QProcess m_process;
};

// Sends raw bytes and returns everything the server sends back until it closes.
QByteArray rawExchange(quint16 port, const QByteArray& request)
{
    // Failures come back as the texts "not connected" and "still connected" rather than as an
    // empty array, because empty is a real outcome: the server closed without sending a byte. In a
    // failed comparison the text also tells what happened.
    QTcpSocket socket;
    // Blocking is fine here although the server shares this thread: the system completes the
    // connection for a listening socket before the server takes it up.
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(5000))
        return "not connected";
    socket.write(request);
    QByteArray answer;
    // Each look at the state first moves the bytes that have arrived into answer, so a long answer
    // is gathered piece by piece while the event loop runs. The server must close within 10 s.
    const bool closed = WaitUntil(
        [&] {
            answer += socket.readAll();
            return socket.state() == QAbstractSocket::UnconnectedState;
        },
        10000);
    return closed ? answer + socket.readAll() : "still connected";
}

// The length is taken from the body, so it is right even for an empty one, which sends 0. Each
// line in fields must end in CR LF, since Content-Length follows directly after it.
QByteArray post(const QByteArray& body, const QByteArray& fields = "Host: 127.0.0.1\r\nContent-Type: text/xml\r\n")
{
    return "POST / HTTP/1.1\r\n" + fields + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// Tests compare this byte for byte, so the order and spelling of the fields count. There is no
// Content-Length: the client knows the end of the answer by the connection closing.
const QByteArray OkHeader = "HTTP/1.1 200 Ok\r\nConnection: close\r\nContent-Type: text/xml\r\nServer: MaiaXmlRpc/0.1\r\n\r\n";

} // namespace

class TestXmlRpcServer : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase first, then the other slots in the order declared. A slot ending
    // in _data supplies the rows for the test of the same name.
    void initTestCase();
    void answersPythonsClient_data();
    void answersPythonsClient();
    void laterRegistrationReplacesAndRemovalForgets();
    void requestHeaderIsReadField_data();
    void requestHeaderIsReadField();
    void answerIsTheDeclaredBodysResult();
    void bodyArrivingInPartsIsAnsweredOnceComplete();
    void malformedRequestsGetHttpErrors_data();
    void malformedRequestsGetHttpErrors();
    void callsThatAreNotXmlRpcGetFaults_data();
    void callsThatAreNotXmlRpcGetFaults();
    void peerOutsideTheAllowListIsRefused();
    void unfinishedRequestIsClosedAtItsDeadline_data();
    void unfinishedRequestIsClosedAtItsDeadline();
    void connectionsBeyondTheCapAreTurnedAway();
    void listensOnLoopbackByDefaultAndReportsAFailedListen();

private:
    QJsonObject pythonCall(quint16 port, const QString& method, const QJsonArray& params)
    {
        return m_python.Call(port, method, params);
    }

    // Members are destroyed in reverse order: the Python process ends first, then the server goes,
    // and last the object whose slots the server calls. Keep this order.
    Answers m_answers;
    // Shared by the tests that leave its settings alone. A test that changes limits, registrations
    // or the allow-list builds a server of its own, so that no later test feels it.
    std::unique_ptr<MaiaXmlRpcServer> m_server;
    PythonClient m_python;
};

void TestXmlRpcServer::initTestCase()
{
    // Port 0 lets the system choose a free port, so test runs side by side do not collide.
    // serverPort() tells which one it was.
    m_server.reset(new MaiaXmlRpcServer(0));
    QVERIFY(m_server->isListening());
    for (const QString& method : Methods)
        m_server->addMethod(method, &m_answers, qPrintable(method));
    // Unavailable() gives the reason why Python cannot be used, or an empty text. Without Python
    // the program still starts, and the tests that speak raw HTTP run all the same.
    if (SharingSim::Unavailable().isEmpty())
        QVERIFY(m_python.Start());
}

void TestXmlRpcServer::answersPythonsClient_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QByteArray>("params"); // JSON
    QTest::addColumn<QByteArray>("result"); // JSON, as the Python side prints it

    const QByteArray ten = "[1,2,3,4,5,6,7,8,9,10]";
    // What the server writes for 14:05:09 on that day in this machine's zone.
    const QString laterText = MaiaObject::dateTimeText(QDateTime(QDate(2015, 3, 7), QTime(14, 5, 9)));

    QTest::newRow("ints") << "add" << QByteArray("[2,3]") << QByteArray(R"({"ok":5})");
    QTest::newRow("string") << "greet" << QByteArray(R"(["Mira"])") << QByteArray(R"({"ok":"Hello Mira"})");
    QTest::newRow("double result") << "half" << QByteArray("[3]") << QByteArray(R"({"ok":1.5})");
    QTest::newRow("boolean") << "flip" << QByteArray("[true]") << QByteArray(R"({"ok":false})");
    QTest::newRow("ten parameters") << "sum10" << ten << QByteArray(R"({"ok":55})");
    QTest::newRow("array and struct") << "describe" << QByteArray(R"([[1,"x",[2]],{"b":1,"a":2}])")
                                      << QByteArray(R"({"ok":{"count":3,"keys":"a,b"}})");
    QTest::newRow("base64") << "reverse" << QByteArray(R"([{"$binary":"YWJj"}])")
                            << QByteArray(R"({"ok":{"$binary":"Y2Jh"}})");
    // The slot adds 3600 s to the time sent, so 13:05:09 has to come back as 14:05:09.
    QTest::newRow("date-time") << "later" << QByteArray(R"([{"$datetime":"20150307T13:05:09"}])")
                               << QStringLiteral(R"({"ok":{"$datetime":"%1"}})").arg(laterText).toUtf8();
    QTest::newRow("variant result") << "anything" << QByteArray("[]") << QByteArray(R"({"ok":5})");
    // Plain XML-RPC has no value for "nothing", so a slot without a result is answered with an
    // empty array.
    QTest::newRow("no result") << "note" << QByteArray(R"(["x"])") << QByteArray(R"({"ok":[]})");
    // Returning a MaiaFault makes the answer a fault with its code and text, not a value.
    QTest::newRow("fault result") << "stopped" << QByteArray(R"(["E1"])")
                                  << QByteArray(R"({"fault":4,"text":"Experiment has been already stopped "})");
    QTest::newRow("eleven parameters") << "sum10" << QByteArray("[1,2,3,4,5,6,7,8,9,10,11]")
                                       << QByteArray(R"({"fault":-32602,"text":"server error: invalid method parameters"})");
    // A double is not cut down to fit an int parameter: 2.5 and 3.5 are refused, not added as
    // whole numbers.
    QTest::newRow("parameter of another type") << "add" << QByteArray("[2.5,3.5]")
                                               << QByteArray(R"({"fault":-32602,"text":"server error: invalid method parameters"})");
    QTest::newRow("parameter missing") << "add" << QByteArray("[2]")
                                       << QByteArray(R"({"fault":-32602,"text":"server error: invalid method parameters"})");
    QTest::newRow("unknown method") << "subtract" << QByteArray("[2,3]")
                                    << QByteArray(R"({"fault":-32601,"text":"server error: requested method not found"})");
    QTest::newRow("method names match in case") << "ADD" << QByteArray("[2,3]")
                                                << QByteArray(R"({"fault":-32601,"text":"server error: requested method not found"})");
    QTest::newRow("result without XML-RPC form")
        << "names" << QByteArray("[]")
        << QByteArray(R"({"fault":-32603,"text":"server error: internal xml-rpc error: a result of type QStringList cannot be sent"})");
}

void TestXmlRpcServer::answersPythonsClient()
{
    const QString why = SharingSim::Unavailable();
    // QSKIP leaves the function, so nothing below it runs without Python.
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    QFETCH(QString, method);
    QFETCH(QByteArray, params);
    QFETCH(QByteArray, result);

    // Both sides go through the JSON parser and come out compact, so neither spacing nor the order
    // of keys in a row's text can fail the comparison.
    const QJsonObject answer = pythonCall(m_server->serverPort(), method, QJsonDocument::fromJson(params).array());
    QCOMPARE(QJsonDocument(answer).toJson(QJsonDocument::Compact),
        QJsonDocument::fromJson(result).toJson(QJsonDocument::Compact));
}

void TestXmlRpcServer::laterRegistrationReplacesAndRemovalForgets()
{
    const QString why = SharingSim::Unavailable();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    MaiaXmlRpcServer server(0);
    auto answers = std::make_unique<Answers>();
    server.addMethod("calc", answers.get(), "add");
    server.addMethod("calc", answers.get(), "half");
    // Shows that half() has taken the place of add(): 4 gives 2.0, whereas add() would refuse a
    // single parameter with a fault.
    QCOMPARE(pythonCall(server.serverPort(), "calc", {4})["ok"].toDouble(), 2.0);

    server.removeMethod("calc");
    QCOMPARE(pythonCall(server.serverPort(), "calc", {4})["fault"].toInt(), -32601);

    // An answering object that has gone answers nothing, and nothing breaks.
    server.addMethod("calc", answers.get(), "half");
    // The method has just been registered again, so the fault below comes from the object being
    // gone and not from the removal above. It is the same -32601 an unknown name gets.
    answers.reset();
    QCOMPARE(pythonCall(server.serverPort(), "calc", {4})["fault"].toInt(), -32601);
}

void TestXmlRpcServer::requestHeaderIsReadField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("method");
    // -1 stands for no usable length: the field is missing, negative, not a number or too large.
    QTest::addColumn<qint64>("length");
    QTest::addColumn<QString>("host");

    QTest::newRow("usual") << "POST / HTTP/1.1\r\nHost: h:8080\r\nContent-Length: 5\r\n\r\n" << true << "POST" << 5LL
                           << "h:8080";
    QTest::newRow("names in any case, no blank")
        << "POST / HTTP/1.1\r\nHOST:h\r\ncontent-LENGTH:7\r\n\r\n" << true << "POST" << 7LL << "h";
    QTest::newRow("value trimmed") << "POST / HTTP/1.1\r\nHost: h\r\nContent-Length:  12 \r\n\r\n" << true << "POST"
                                   << 12LL << "h";
    QTest::newRow("line without colon skipped")
        << "POST / HTTP/1.1\r\nHost: h\r\nGarbage\r\nContent-Length: 1\r\n\r\n" << true << "POST" << 1LL << "h";
    // Two Host fields, a and then b, read as b. There is no Content-Length here, hence the -1.
    QTest::newRow("later field wins") << "POST / HTTP/1.1\r\nHost: a\r\nAccept: */*\r\nHost: b\r\n\r\n" << true << "POST" << -1LL
                                      << "b";
    // A header needs more than one field to be valid. Method and length are still read from an
    // invalid one, so isValid() has to be asked separately.
    QTest::newRow("one field only") << "POST / HTTP/1.1\r\nContent-Length: 5\r\n\r\n" << false << "POST" << 5LL << "";
    // The method is kept as it was written, but only upper case makes the header valid.
    QTest::newRow("method in lower case") << "post / HTTP/1.1\r\nHost: h\r\nContent-Length: 5\r\n\r\n" << false
                                          << "post" << 5LL << "h";
    QTest::newRow("GET") << "GET / HTTP/1.1\r\nHost: h\r\nAccept: */*\r\n\r\n" << true << "GET" << -1LL << "h";
    QTest::newRow("negative length") << "POST / HTTP/1.1\r\nHost: h\r\nContent-Length: -1\r\n\r\n" << true << "POST"
                                     << -1LL << "h";
    QTest::newRow("length not a number") << "POST / HTTP/1.1\r\nHost: h\r\nContent-Length: 5x\r\n\r\n" << true
                                         << "POST" << -1LL << "h";
    // Twenty nines are beyond the largest qint64, 9223372036854775807, so the conversion fails and
    // gives -1 instead of a wrapped number.
    QTest::newRow("length too long") << "POST / HTTP/1.1\r\nHost: h\r\nContent-Length: 99999999999999999999\r\n\r\n"
                                     << true << "POST" << -1LL << "h";
    QTest::newRow("empty") << "" << false << "" << -1LL << "";
}

void TestXmlRpcServer::requestHeaderIsReadField()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, method);
    QFETCH(qint64, length);
    QFETCH(QString, host);

    const QHttpRequestHeader header(text);
    QCOMPARE(header.isValid(), valid);
    QCOMPARE(header.method(), method);
    QCOMPARE(header.contentLength(), length);
    QCOMPARE(header.value("host"), host);
}

void TestXmlRpcServer::answerIsTheDeclaredBodysResult()
{
    // Lower-case field names; bytes after the declared length are not read.
    const QByteArray body = MaiaObject::prepareCall("add", {2, 3}).toUtf8();
    const QByteArray request = "POST / HTTP/1.1\r\nhost: 127.0.0.1:8080\r\ncontent-length: "
        + QByteArray::number(body.size()) + "\r\n\r\n" + body + "<garbage/>";
    // Had the ten bytes of <garbage/> been parsed with the body, there would be a second root
    // element and the answer a parse fault. A plain 5 shows that reading stopped at the declared
    // length.
    QCOMPARE(rawExchange(m_server->serverPort(), request), OkHeader + MaiaObject::prepareResponse(5).toUtf8());
}

void TestXmlRpcServer::bodyArrivingInPartsIsAnsweredOnceComplete()
{
    const QByteArray request = post(MaiaObject::prepareCall("greet", {QStringLiteral("Mira")}).toUtf8());
    // The last 20 bytes lie within the closing tags of the body, so the first part holds the whole
    // header. The server then knows the length and has to wait for the rest.
    const int cut = request.size() - 20;

    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, m_server->serverPort());
    QVERIFY(socket.waitForConnected(5000));
    socket.write(request.left(cut));
    // write() only fills a buffer; this makes sure the first part has really left before the pause
    // begins.
    QVERIFY(socket.waitForBytesWritten(5000));
    // Runs the event loop for 200 ms, which gives the server time to answer too early if it were
    // going to. The two checks after it show that it neither answered nor closed.
    QTest::qWait(200);
    QCOMPARE(socket.bytesAvailable(), 0);
    QCOMPARE(socket.state(), QAbstractSocket::ConnectedState);

    socket.write(request.mid(cut));
    QByteArray answer;
    // QTRY_VERIFY evaluates its expression again and again while events run, so the expression
    // itself has to collect the new bytes into answer.
    QTRY_VERIFY((answer += socket.readAll()).endsWith("</methodResponse>\n"));
    QCOMPARE(answer, OkHeader + MaiaObject::prepareResponse(QStringLiteral("Hello Mira")).toUtf8());
}

void TestXmlRpcServer::malformedRequestsGetHttpErrors_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("statusLine");

    const QByteArray call = MaiaObject::prepareCall("add", {2, 3}).toUtf8();
    // This header is complete and well formed, but its padding of 9000 bytes takes it past 8192.
    QTest::newRow("header over 8 KiB")
        << "POST / HTTP/1.1\r\nHost: h\r\nX-Pad: " + QByteArray(9000, 'a') + "\r\nContent-Length: 1\r\n\r\nx"
        << QByteArray("HTTP/1.1 400 Bad Request");
    // No blank line ever comes, so the limit has to act on the bytes received so far; waiting for
    // the end of the header would only end at the deadline.
    QTest::newRow("header line that never ends") << "POST / HTTP/1.1\r\nX-Pad: " + QByteArray(9000, 'a')
                                                 << QByteArray("HTTP/1.1 400 Bad Request");
    QTest::newRow("body without Content-Length") << "POST / HTTP/1.1\r\nHost: h\r\nContent-Type: text/xml\r\n\r\n" + call
                                                 << QByteArray("HTTP/1.1 411 Length Required");
    // Chunked transfer is not accepted in place of a length: without Content-Length the answer is
    // 411.
    QTest::newRow("chunked body") << QByteArray("POST / HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n")
                                  << QByteArray("HTTP/1.1 411 Length Required");
    // contentLength() reports -1 for a value that is no number as well as for a missing field, yet
    // the server tells the two apart: 400 here, 411 when the field is absent.
    QTest::newRow("Content-Length not a number")
        << "POST / HTTP/1.1\r\nHost: h\r\nContent-Length: 1e3\r\n\r\n" + call << QByteArray("HTTP/1.1 400 Bad Request");
    // 1048577 is one byte more than 1 MiB. The body actually sent is short, so the refusal rests
    // on the declared length alone.
    QTest::newRow("body over 1 MiB") << "POST / HTTP/1.1\r\nHost: h\r\nContent-Length: 1048577\r\n\r\n" + call
                                     << QByteArray("HTTP/1.1 413 Payload Too Large");
    // The header itself is valid, as the header test shows; it is the method that is refused.
    QTest::newRow("GET") << QByteArray("GET / HTTP/1.1\r\nHost: h\r\nAccept: */*\r\n\r\n")
                         << QByteArray("HTTP/1.1 400 Bad Request");
    QTest::newRow("one field only") << "POST / HTTP/1.1\r\nContent-Length: " + QByteArray::number(call.size()) + "\r\n\r\n" + call
                                    << QByteArray("HTTP/1.1 400 Bad Request");
}

void TestXmlRpcServer::malformedRequestsGetHttpErrors()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, statusLine);

    const QByteArray answer = rawExchange(m_server->serverPort(), request);
    QVERIFY2(answer.startsWith(statusLine + "\r\n"), answer.left(200).constData());
    QVERIFY(answer.contains("\r\nConnection: close\r\n"));
    // Ending in the blank line after the header means that an error answer has no body.
    QVERIFY(answer.endsWith("\r\n\r\n"));
}

void TestXmlRpcServer::callsThatAreNotXmlRpcGetFaults_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");

    QTest::newRow("not well formed") << QByteArray("<methodCall><methodName>add</methodCall>") << -32700
                                     << "parse error: not well formed";
    // A length of 0 is a complete request, so it reaches the parser and fails there; it is not
    // treated as a missing body.
    QTest::newRow("empty body") << QByteArray() << -32700 << "parse error: not well formed";
    QTest::newRow("no method name") << QByteArray("<methodCall><params/></methodCall>") << -32600
                                    << "server error: invalid xml-rpc. not conforming to the XML-RPC format";
    // The XML is well formed, but nil is not among the types accepted as a parameter, so the fault
    // is about parameters and not about parsing.
    QTest::newRow("nil parameter")
        << QByteArray("<methodCall><methodName>anything</methodName><params><param><value><nil/></value></param>"
                      "</params></methodCall>")
        << -32602 << "server error: invalid method parameters";
    QString deep = "<methodCall><methodName>add</methodName><params><param>";
    // Each round adds 20 characters, about 400,000 in all. That stays below the 1 MiB body limit,
    // so it is the parser that refuses the call and not the HTTP check.
    for (int i = 0; i < 20000; ++i)
        deep += "<value><array><data>";
    QTest::newRow("nested past the parser's depth") << deep.toUtf8() << -32700 << "parse error: not well formed";
}

void TestXmlRpcServer::callsThatAreNotXmlRpcGetFaults()
{
    QFETCH(QByteArray, body);
    QFETCH(int, code);
    QFETCH(QString, text);

    // These requests are correct HTTP, so the status is 200 and the error travels as a fault in
    // the body.
    const QByteArray answer = rawExchange(m_server->serverPort(), post(body));
    QVERIFY2(answer.startsWith(OkHeader), answer.left(200).constData());
    QCOMPARE(answer.mid(OkHeader.size()), MaiaFault(code, text).toString().toUtf8());
}

void TestXmlRpcServer::peerOutsideTheAllowListIsRefused()
{
    // Declared before the server that receives its address, so it outlives that server.
    QList<QHostAddress> elsewhere {QHostAddress("10.9.8.7")};
    MaiaXmlRpcServer guarded(QHostAddress::LocalHost, 0, &elsewhere);
    guarded.addMethod("add", &m_answers, "add");

    // Allows for exactly one such warning, and the test fails if it does not come. The Python call
    // further down may cause several, so it is counted in another way.
    QTest::ignoreMessage(QtWarningMsg, "Rejected connection attempt from 127.0.0.1");
    // A refused peer gets no HTTP status at all: the connection closes without a byte.
    QCOMPARE(rawExchange(guarded.serverPort(), post(MaiaObject::prepareCall("add", {2, 3}).toUtf8())), QByteArray());

    const QString why = SharingSim::Unavailable();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    // Python's client tries a dropped connection once more, so the refusals are counted.
    static int refusals;
    // The counter is static because a message handler is a plain function pointer, which a lambda
    // that captures variables cannot become. A static keeps its value between runs, hence the
    // reset.
    refusals = 0;
    // While this handler is installed it takes the place of Qt Test's own, so other messages are
    // dropped for the length of the call.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (text == QLatin1String("Rejected connection attempt from 127.0.0.1"))
            ++refusals;
    });
    const QJsonObject refused = pythonCall(guarded.serverPort(), "add", {2, 3});
    // Restored before the checks, because a failing QVERIFY returns at once and would leave the
    // counting handler in place for the tests that follow.
    qInstallMessageHandler(previous);
    // A dropped connection is no XML-RPC fault; the script reports it under "error" instead of
    // "fault".
    QVERIFY2(refused.contains("error"), QJsonDocument(refused).toJson().constData());
    QVERIFY(refusals >= 1);

    // The same server admits a peer on its list.
    QList<QHostAddress> here {QHostAddress("10.9.8.7"), QHostAddress::LocalHost};
    MaiaXmlRpcServer open(QHostAddress::LocalHost, 0, &here);
    open.addMethod("add", &m_answers, "add");
    QCOMPARE(pythonCall(open.serverPort(), "add", {2, 3})["ok"].toInt(), 5);
}

void TestXmlRpcServer::unfinishedRequestIsClosedAtItsDeadline_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<bool>("dripping"); // a byte more now and then
    QTest::newRow("nothing sent") << QByteArray() << false;
    QTest::newRow("half a header") << QByteArray("POST / HTTP/1.1\r\nHost: h\r\n") << false;
    // Only 12 of the 100 declared bytes are sent, so the server is left waiting for the body.
    QTest::newRow("half a body") << QByteArray("POST / HTTP/1.1\r\nHost: h\r\nContent-Length: 100\r\n\r\n<methodCall>")
                                 << false;
    QTest::newRow("a header dripping in") << QByteArray("POST / HTTP/1.1\r\nX-Pad: ") << true;
    // At one byte every 20 ms the declared length would take over half an hour to arrive, so only
    // the deadline can end this connection during the test.
    QTest::newRow("a body dripping in")
        << QByteArray("POST / HTTP/1.1\r\nHost: h\r\nContent-Length: 100000\r\n\r\n<methodCall>") << true;
}

void TestXmlRpcServer::unfinishedRequestIsClosedAtItsDeadline()
{
    QFETCH(QByteArray, sent);
    QFETCH(bool, dripping);
    MaiaXmlRpcServer server(0);
    // 80 ms keeps the rows quick. It is set before the socket connects, so it is in force when the
    // connection is taken up.
    server.setRequestTimeout(80);

    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, server.serverPort());
    QVERIFY(socket.waitForConnected(5000));
    socket.write(sent);
    QElapsedTimer connected;
    connected.start();
    // Bytes every 20 ms do not move the deadline: the connection goes long
    // before the 10 s it would take them to run out.
    QTimer drip;
    QObject::connect(&drip, &QTimer::timeout, &socket, [&] {
        // The timer may fire once more after the server has closed; writing to a closed socket
        // would only print a warning.
        if (socket.state() == QAbstractSocket::ConnectedState)
            socket.write("a");
    });
    if (dripping)
        drip.start(20);
    QVERIFY(WaitUntil([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, 10000));
    // The bound is far above the 80 ms so that a slow machine passes, yet well below the 10 s the
    // wait allows.
    QVERIFY2(connected.elapsed() < 5000, qPrintable(QString::number(connected.elapsed())));
    // A request that runs out of time is closed in silence, with no HTTP error sent.
    QCOMPARE(socket.readAll(), QByteArray());
}

void TestXmlRpcServer::connectionsBeyondTheCapAreTurnedAway()
{
    MaiaXmlRpcServer server(0);
    server.addMethod("add", &m_answers, "add");
    server.setMaxConnections(3);
    QCOMPARE(server.maxConnections(), 3);

    // Three peers each hold a connection with an unfinished body.
    std::vector<std::unique_ptr<QTcpSocket>> held;
    for (int i = 0; i < 3; ++i) {
        held.emplace_back(new QTcpSocket);
        held.back()->connectToHost(QHostAddress::LocalHost, server.serverPort());
        QVERIFY(held.back()->waitForConnected(5000));
        // The declared 1,000,000 bytes are just under the limit of 1,048,576, so the server
        // accepts the length and keeps the connection open for the rest.
        held.back()->write("POST / HTTP/1.1\r\nHost: h\r\nContent-Length: 1000000\r\n\r\n<methodCall>");
    }
    // Connections are taken in the order they came: the fourth finds the
    // three held.
    const QByteArray call = post(MaiaObject::prepareCall("add", {2, 3}).toUtf8());
    // Unlike a peer outside the allow-list, one connection too many does get an answer, a 503.
    const QByteArray refused = rawExchange(server.serverPort(), call);
    QVERIFY2(refused.startsWith("HTTP/1.1 503 Service Unavailable\r\n"), refused.constData());
    // Turning the fourth away must not cost the first three their connections.
    for (const auto& socket : held)
        QCOMPARE(socket->state(), QAbstractSocket::ConnectedState);

    // One peer gives up: the next call is served.
    held.front()->abort();
    // The server learns of the abort only as the event loop runs, so a first attempt may still
    // find three held and get the 503. Each retry is a new connection with the whole request.
    QTRY_COMPARE(rawExchange(server.serverPort(), call), OkHeader + MaiaObject::prepareResponse(5).toUtf8());
}

void TestXmlRpcServer::listensOnLoopbackByDefaultAndReportsAFailedListen()
{
    MaiaXmlRpcServer first(0);
    QVERIFY(first.isListening());
    QCOMPARE(first.getServerAddress(), QHostAddress(QHostAddress::LocalHost));

    // Has to stand before the second server is built, since its constructor is what prints the
    // warning. The dots of the address are escaped, and the reason is matched loosely because its
    // text comes from the system.
    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression(QStringLiteral("XML-RPC server: cannot listen on 127\\.0\\.0\\.1 port %1: .+").arg(first.serverPort())));
    // The port is still held by the first server. Construction goes through even so; only
    // isListening() and errorString() tell the caller that it failed.
    MaiaXmlRpcServer second(first.serverPort());
    QVERIFY(!second.isListening());
    QVERIFY(!second.errorString().isEmpty());
}

// Supplies main() with the application object that the event loop needs. The classes with Q_OBJECT
// are defined in this source file, so their moc code has to be included after it.
QTEST_MAIN(TestXmlRpcServer)
#include "tst_xmlrpc_server.moc"
