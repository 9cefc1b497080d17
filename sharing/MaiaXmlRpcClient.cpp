#include "sharing/MaiaXmlRpcClient.h"

#include "sharing/MaiaFault.h"
#include "sharing/SecretMemory.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QTimer>

namespace {

// The name the network layer gives its thread.
const QByteArray NetworkThreadName = "QNetworkAccessManager thread";
// The longest the hold on a secret waits for that thread's exit, in ms: as
// long as the network layer waits for the thread to finish.
constexpr int ThreadExitWaitMs = 5000;

bool isFaultDocument(const QString& text)
{
    QDomDocument doc;
    QString message;
    int line = 0;
    if (!MaiaObject::readDocument(text, &doc, &message, &line))
        return false;
    return doc.documentElement().firstChild().toElement().tagName().toLower() == QLatin1String("fault");
}

} // namespace

MaiaXmlRpcClient::MaiaXmlRpcClient(QObject* parent)
    : QObject(parent)
    , m_request(QUrl())
{
    init();
}

MaiaXmlRpcClient::MaiaXmlRpcClient(QUrl url, QObject* parent)
    : QObject(parent)
    , m_request(url)
{
    init();
}

MaiaXmlRpcClient::MaiaXmlRpcClient(QUrl url, QString userAgent, QObject* parent)
    : QObject(parent)
{
    init();
    setUserAgent(userAgent);
    setUrl(url);
}

// Pending call objects are children and go with the client, answering nobody.
// The manager and its replies go before them; no signal of theirs may reach
// this half-destroyed client.
MaiaXmlRpcClient::~MaiaXmlRpcClient()
{
    if (m_pManager)
        disconnect(m_pManager.get(), nullptr, this, nullptr);
    for (auto it = m_calls.begin(); it != m_calls.end(); ++it) {
        disconnect(it.key(), nullptr, this, nullptr);
        // Stopped first: the network layer must not read a request being overwritten.
        it.key()->abort();
        SecretMemory::Wipe(it.value().request);
    }
}

void MaiaXmlRpcClient::init()
{
    m_threadExit.setInterval(5);
    connect(&m_threadExit, &QTimer::timeout, this, &MaiaXmlRpcClient::lookForThreadExit);
    m_request.setRawHeader("User-Agent", "libmaia/0.2");
    m_request.setHeader(QNetworkRequest::ContentTypeHeader, "text/xml");
    // Answers as they are sent: a packed one would be unpacked by the network
    // layer, a small one into gigabytes, before the cap could look at it.
    m_request.setRawHeader("Accept-Encoding", "identity");
    m_request.setTransferTimeout(DefaultTimeoutMs);
}

QNetworkAccessManager& MaiaXmlRpcClient::manager()
{
    if (m_pManager)
        return *m_pManager;
    m_pManager = std::make_unique<QNetworkAccessManager>();
    connect(m_pManager.get(), &QNetworkAccessManager::finished, this, &MaiaXmlRpcClient::replyFinished);
    // Only repeated, never answered with ignoreSslErrors: a certificate that
    // does not verify ends the call.
    connect(m_pManager.get(), &QNetworkAccessManager::sslErrors, this, &MaiaXmlRpcClient::sslErrors);
    return *m_pManager;
}

void MaiaXmlRpcClient::setUrl(QUrl url)
{
    if (url.isValid())
        m_request.setUrl(url);
}

QUrl MaiaXmlRpcClient::url() const
{
    return m_request.url();
}

void MaiaXmlRpcClient::setUserAgent(QString userAgent)
{
    m_request.setRawHeader("User-Agent", userAgent.toLatin1());
}

void MaiaXmlRpcClient::setSslConfiguration(const QSslConfiguration& config)
{
    m_request.setSslConfiguration(config);
}

QSslConfiguration MaiaXmlRpcClient::sslConfiguration() const
{
    return m_request.sslConfiguration();
}

void MaiaXmlRpcClient::setTimeout(int ms)
{
    m_request.setTransferTimeout(ms);
}

int MaiaXmlRpcClient::timeout() const
{
    return m_request.transferTimeout();
}

void MaiaXmlRpcClient::setMaxResponseSize(qint64 bytes)
{
    m_maxResponseSize = bytes;
}

qint64 MaiaXmlRpcClient::maxResponseSize() const
{
    return m_maxResponseSize;
}

QNetworkReply* MaiaXmlRpcClient::call(QString method, QList<QVariant> args, QObject* responseObject,
    const char* responseSlot, QObject* faultObject, const char* faultSlot, int secretArg)
{
    auto* call = new MaiaObject(this);
    connect(call, SIGNAL(aresponse(QVariant&, QNetworkReply*)), responseObject, responseSlot);
    connect(call, SIGNAL(fault(int, const QString&, QNetworkReply*)), faultObject, faultSlot);

    // Only the service's own protocols: a setting must not turn a call into a
    // file or ftp request.
    const QString scheme = m_request.url().scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        refuse(call, TransportError, tr("transport error: no http or https address for the service"));
        return nullptr;
    }
    // Sent anyway, a call with a value left out would reach the service with
    // its parameters shifted or missing.
    const QString unsupported = MaiaObject::unsupportedType(args);
    if (!unsupported.isEmpty()) {
        refuse(call, InvalidParameters, tr("invalid method parameters: a value of type %1 cannot be sent").arg(unsupported));
        return nullptr;
    }
    // Nor is a text changed to fit: the peer would read another text (a
    // password that fails for no reason anyone could see). The text is not
    // named, as it may be a password.
    for (int i = 0; i < args.size(); ++i) {
        if (!MaiaObject::canCarry(args.at(i))) {
            refuse(call, InvalidParameters,
                tr("invalid method parameters: parameter %1 holds a character XML cannot carry").arg(i + 1));
            return nullptr;
        }
    }

    if (secretArg >= 0 && !m_secretSent)
        m_secretSent = std::make_unique<CSecretHold>(CSecretHold::Use::Handled);
    // A wait for the network layer's thread to end is over: this call may
    // start a thread that wait does not know of. The end of this call begins
    // the forgetting anew, even when the wait had no turn to see the call.
    m_threadExit.stop();
    QByteArray request = MaiaObject::prepareCallBytes(method, args, secretArg);
    if (secretArg >= 0)
        m_secretSizes.insert(int(sizeof(QByteArrayData)) + request.size() + 1);
    QNetworkReply* reply = manager().post(m_request, request);
    m_calls.insert(reply, Pending {call, QByteArray(), request});
    watchSize(reply);
    // What writing and sending the secret left on the stack goes with it.
    if (secretArg >= 0)
        SecretMemory::ScrubStack();
    return reply;
}

void MaiaXmlRpcClient::abort(QNetworkReply* reply)
{
    const auto pending = m_calls.find(reply);
    if (pending == m_calls.end())
        return;
    const QPointer<MaiaObject> call = pending.value().call;
    QByteArray request = pending.value().request;
    m_calls.erase(pending);
    m_tooLarge.remove(reply);
    if (call) {
        disconnect(call, nullptr, nullptr, nullptr);
        call->deleteLater();
    }
    // No longer pending, its finish reaches nobody.
    reply->abort();
    reply->deleteLater();
    SecretMemory::Wipe(request);
    callOver();
}

void MaiaXmlRpcClient::refuse(MaiaObject* call, int code, const QString& text)
{
    // Delivered later, like every answer, so callers never see a slot run
    // inside their own call().
    const QString document = MaiaFault(code, text).toString();
    QTimer::singleShot(0, call, [call, document] { call->parseResponse(document, nullptr); });
}

void MaiaXmlRpcClient::watchSize(QNetworkReply* reply)
{
    // The network layer reads no more than a piece ahead; each piece is taken
    // as it arrives. It starts a request with a body at the next turn of the
    // event loop and hears of a read limit only once started: started now, the
    // limit is in force before any answer comes (a chunked answer read without
    // one is gathered whole while it keeps coming).
    QCoreApplication::sendPostedEvents(reply, QEvent::MetaCall);
    reply->setReadBufferSize(ReadPiece);
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { readArrived(reply); });
    // A length over the cap, told before the body, ends the call at once.
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64, qint64 total) {
        if (total > m_maxResponseSize && m_calls.contains(reply)) {
            m_tooLarge.insert(reply);
            reply->abort();
        }
    });
}

bool MaiaXmlRpcClient::readArrived(QNetworkReply* reply)
{
    const auto pending = m_calls.find(reply);
    if (pending == m_calls.end())
        return false;
    QByteArray& answer = pending.value().answer;
    answer += reply->read(m_maxResponseSize + 1 - answer.size());
    if (answer.size() <= m_maxResponseSize)
        return true;
    answer.clear();
    m_tooLarge.insert(reply);
    reply->abort(); // finishes the call, inside
    return false;
}

bool MaiaXmlRpcClient::answerText(QNetworkReply* reply, QByteArray body, QString* text) const
{
    body += reply->read(m_maxResponseSize + 1 - body.size());
    if (body.size() > m_maxResponseSize)
        return false;
    // Read as UTF-8 whatever the document declares, and only up to a NUL byte.
    const int nul = body.indexOf('\0');
    if (nul >= 0)
        body.truncate(nul);
    *text = QString::fromUtf8(body);
    return true;
}

void MaiaXmlRpcClient::replyFinished(QNetworkReply* reply)
{
    auto pending = m_calls.find(reply);
    if (pending == m_calls.end())
        return;
    const QPointer<MaiaObject> call = pending.value().call;
    const QByteArray answer = pending.value().answer;
    // The network layer is done with the request.
    SecretMemory::Wipe(pending.value().request);
    m_calls.erase(pending);

    // The body of an answer, or of an HTTP error status (which may carry the
    // service's fault).
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool hasBody = reply->error() == QNetworkReply::NoError || status >= 400;
    QString body;
    const bool tooLarge = m_tooLarge.remove(reply) || (hasBody && !answerText(reply, answer, &body));

    QString text;
    if (tooLarge) {
        text = MaiaFault(TransportError, tr("transport error: answer larger than %1 bytes").arg(m_maxResponseSize))
                   .toString();
    } else if (reply->error() == QNetworkReply::OperationCanceledError) {
        // Nothing else aborts a call: this is the transfer timeout.
        text = MaiaFault(TransportError, tr("transport error: no answer within %1 ms").arg(timeout())).toString();
    } else if (reply->error() != QNetworkReply::NoError) {
        // A service that reports a fault with an HTTP error status still means
        // its own code; any other error answer is a transport failure.
        if (status >= 400 && isFaultDocument(body))
            text = body;
        else
            text = MaiaFault(TransportError, reply->errorString()).toString();
    } else {
        text = body;
    }

    if (call)
        call->parseResponse(text, reply);
    reply->deleteLater();
    callOver();
}

void MaiaXmlRpcClient::callOver()
{
    // Later: the network layer is still inside its own handling of the reply.
    if (m_secretSent && m_calls.isEmpty())
        QMetaObject::invokeMethod(this, &MaiaXmlRpcClient::forgetConnections, Qt::QueuedConnection);
}

void MaiaXmlRpcClient::forgetConnections()
{
    if (!m_secretSent || !m_calls.isEmpty() || m_threadExit.isActive())
        return;
    // The connections, their buffers and their thread end now, while freed
    // memory is still overwritten. The thread hands its own store of freed
    // memory back only as it exits, a little after it said it finished.
    m_networkThreads = SecretMemory::ThreadsNamed(NetworkThreadName);
    if (m_pManager)
        m_pManager->clearConnectionCache();
    m_threadExitDeadline.setRemainingTime(ThreadExitWaitMs);
    lookForThreadExit();
}

void MaiaXmlRpcClient::lookForThreadExit()
{
    // The thread is not told from a picture's fetch, whose thread has the
    // same name: both are waited for, the fetch for no longer than the limit.
    if (!m_networkThreads.intersects(SecretMemory::ThreadsNamed(NetworkThreadName))
        || m_threadExitDeadline.hasExpired()) {
        m_threadExit.stop();
        // A copy of a request this thread let go last may wait for reuse,
        // in the C library's store of this thread's freed memory.
        for (const int size : qAsConst(m_secretSizes))
            SecretMemory::RinseFreed(size);
        m_secretSizes.clear();
        m_secretSent.reset();
        return;
    }
    if (!m_threadExit.isActive())
        m_threadExit.start();
}
