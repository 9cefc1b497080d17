/*
 * Takes one HTTP request from a socket, runs the slot it names and writes back the result.
 * readFromSocket runs on each readyRead and resumes where the last run stopped: m_header is null
 * while header lines are collected, then the declared body is awaited. The whole body goes to
 * parseCall, which gets the slot from the server through the getMethod signal, calls it by name
 * and answers. sendResponse and refuse both set m_answered and start the close; the socket's
 * disconnected signal then deletes this object.
 */
#include "sharing/MaiaXmlRpcServerConnection.h"

#include "sharing/HttpHeaders.h"
#include "sharing/MaiaFault.h"
#include "sharing/MaiaObject.h"

#include <QMetaMethod>
#include <QTcpSocket>

MaiaXmlRpcServerConnection::MaiaXmlRpcServerConnection(QTcpSocket* connection, QObject* parent, int requestTimeoutMs)
    : QObject(parent)
    , m_socket(connection)
{
    connect(m_socket, &QTcpSocket::readyRead, this, &MaiaXmlRpcServerConnection::readFromSocket);
    connect(m_socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    // A peer that goes silent, or sends a byte now and then, would otherwise
    // hold its socket and its buffered bytes for as long as the server
    // lives: the whole request has one deadline, not renewed by what arrives.
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(requestTimeoutMs);
    // abort() drops unsent bytes and ends in disconnected, which deletes this object. An answer
    // does not stop the timer, so it also limits how long the reply may take to go out.
    connect(&m_deadline, &QTimer::timeout, m_socket, &QTcpSocket::abort);
    m_deadline.start();
    // Bytes may have arrived before this object was connected to readyRead.
    if (m_socket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, &MaiaXmlRpcServerConnection::readFromSocket, Qt::QueuedConnection);
}

MaiaXmlRpcServerConnection::~MaiaXmlRpcServerConnection()
{
    // A server destroyed with connections open has deleted their sockets
    // already: they are the listening socket's children.
    if (m_socket)
        m_socket->deleteLater();
    delete m_header;
}

void MaiaXmlRpcServerConnection::readFromSocket()
{
    // What comes after the answer is read and dropped, so it neither piles up in the socket nor
    // starts a second call.
    if (m_answered) {
        m_socket->readAll();
        return;
    }

    while (!m_header) {
        if (!m_socket->canReadLine()) {
            // A line that never ends must not grow the buffer without bound.
            if (m_headerText.size() + m_socket->bytesAvailable() > MaxHeaderSize)
                refuse(400, QStringLiteral("Bad Request"));
            return;
        }
        // One byte over the limit is enough to fail the check below: a 9000-byte line is read as
        // 8193 bytes and refused.
        const QByteArray line = m_socket->readLine(MaxHeaderSize + 1);
        m_headerText += line;
        if (m_headerText.size() > MaxHeaderSize) {
            refuse(400, QStringLiteral("Bad Request"));
            return;
        }
        if (line != "\r\n")
            continue;
        m_header = new QHttpRequestHeader(QString::fromUtf8(m_headerText));
        if (!m_header->isValid() || m_header->method() != QLatin1String("POST")) {
            refuse(400, QStringLiteral("Bad Request"));
            return;
        }
        if (!m_header->hasContentLength()) {
            refuse(411, QStringLiteral("Length Required"));
            return;
        }
        // A negative length would pass both the size limit and the wait for the body below.
        if (m_header->contentLength() < 0) {
            refuse(400, QStringLiteral("Bad Request"));
            return;
        }
        if (m_header->contentLength() > MaxBodySize) {
            refuse(413, QStringLiteral("Payload Too Large"));
            return;
        }
    }

    // Until the body is complete nothing is taken: with 200 of 500 bytes there, they stay in the
    // socket and the next readyRead checks again.
    const qint64 length = m_header->contentLength();
    if (m_socket->bytesAvailable() < length)
        return;
    // Exactly the declared body: anything after it is not part of this call.
    QByteArray body = m_socket->read(length);
    const int nul = body.indexOf('\0');
    if (nul >= 0)
        body.truncate(nul);
    parseCall(QString::fromUtf8(body));
}

void MaiaXmlRpcServerConnection::parseCall(const QString& call)
{
    QDomDocument doc;
    QString message;
    int line = 0;
    if (!MaiaObject::readDocument(call, &doc, &message, &line)) {
        sendFault(-32700, QStringLiteral("parse error: not well formed"));
        return;
    }
    const QDomElement methodName = doc.documentElement().firstChildElement(QStringLiteral("methodName"));
    const QDomElement params = doc.documentElement().firstChildElement(QStringLiteral("params"));
    if (methodName.isNull()) {
        sendFault(-32600, QStringLiteral("server error: invalid xml-rpc. not conforming to the XML-RPC format"));
        return;
    }

    QObject* responseObject = nullptr;
    const char* responseSlot = nullptr;
    emit getMethod(methodName.text(), &responseObject, &responseSlot);
    if (!responseObject) {
        sendFault(-32601, QStringLiteral("server error: requested method not found"));
        return;
    }

    QList<QVariant> args;
    for (QDomNode param = params.firstChild(); !param.isNull(); param = param.nextSibling())
        args.append(MaiaObject::fromXml(param.firstChild().toElement()));

    QVariant result;
    if (!invokeMethodWithVariants(responseObject, responseSlot, args, &result)) {
        sendFault(-32602, QStringLiteral("server error: invalid method parameters"));
        return;
    }
    // Holds for a slot declared to return MaiaFault and for one returning a QVariant that contains
    // one.
    if (result.userType() == qMetaTypeId<MaiaFault>()) {
        sendResponse(result.value<MaiaFault>().toString());
        return;
    }
    // A result that cannot be written would otherwise go out as no result.
    const QString unsupported = result.isValid() ? MaiaObject::unsupportedType(result) : QString();
    if (!unsupported.isEmpty()) {
        sendFault(-32603, QStringLiteral("server error: internal xml-rpc error: a result of type %1 cannot be sent")
                              .arg(unsupported));
        return;
    }
    sendResponse(MaiaObject::prepareResponse(result));
}

// For an object in another thread, the automatic type queues the call: a void slot is then
// answered before it has run, and one with a return value makes invokeMethod fail.
bool MaiaXmlRpcServerConnection::invokeMethodWithVariants(QObject* responseObject, const QByteArray& responseSlot,
    const QList<QVariant>& args, QVariant* result, Qt::ConnectionType type)
{
    if (args.size() > MaxArguments)
        return false;
    QList<QByteArray> argTypes;
    for (const QVariant& arg : args) {
        // A nil value has no type a slot could take; left in, it would end
        // the argument list early and reach a slot with fewer parameters.
        if (!arg.isValid())
            return false;
        // An int and a QString give the list int, QString, which must equal the slot's parameter
        // list; no conversion is tried.
        argTypes.append(arg.typeName());
    }

    // No slot of that name takes exactly these types: nothing to invoke.
    const QByteArray returnType = getReturnType(responseObject->metaObject(), responseSlot, argTypes);
    if (returnType.isEmpty())
        return false;
    QVariant returned;
    QGenericReturnArgument returnArgument;
    // A slot returning QVariant fills the variable itself; for another type the variable must
    // first hold a value of that type for the slot to write into.
    if (returnType == "QVariant") {
        returnArgument = QGenericReturnArgument("QVariant", &returned);
    } else if (returnType != "void") {
        const int id = QMetaType::type(returnType.constData());
        if (id == QMetaType::UnknownType)
            return false;
        returned = QVariant(id, nullptr);
        returnArgument = QGenericReturnArgument(returnType.constData(), returned.data());
    }

    QGenericArgument a[MaxArguments];
    for (int i = 0; i < args.size(); ++i)
        a[i] = QGenericArgument(argTypes.at(i).constData(), args.at(i).constData());
    // Places past the last argument keep an empty name, where Qt ends the list: with two
    // arguments, a[2] to a[9] count for nothing.
    if (!QMetaObject::invokeMethod(responseObject, responseSlot.constData(), type, returnArgument, a[0], a[1], a[2],
            a[3], a[4], a[5], a[6], a[7], a[8], a[9]))
        return false;
    if (result && returned.isValid())
        *result = returned;
    return true;
}

// Inherited methods are searched too, base class first, and the first match on name and types
// wins.
QByteArray MaiaXmlRpcServerConnection::getReturnType(
    const QMetaObject* object, const QByteArray& method, QList<QByteArray> argTypes)
{
    for (int i = 0; i < object->methodCount(); ++i) {
        const QMetaMethod candidate = object->method(i);
        if (candidate.name() == method && candidate.parameterTypes() == argTypes)
            return candidate.typeName();
    }
    // Empty means no match, since a void slot gives the text void.
    return QByteArray();
}

void MaiaXmlRpcServerConnection::sendFault(int code, const QString& text)
{
    // A fault still goes out with HTTP status 200; the error is in the XML.
    sendResponse(MaiaFault(code, text).toString());
}

void MaiaXmlRpcServerConnection::sendResponse(const QString& content)
{
    QHttpResponseHeader header(200, QStringLiteral("Ok"));
    header.setValue(QStringLiteral("Server"), QStringLiteral("MaiaXmlRpc/0.1"));
    header.setValue(QStringLiteral("Content-Type"), QStringLiteral("text/xml"));
    header.setValue(QStringLiteral("Connection"), QStringLiteral("close"));
    m_answered = true;
    m_socket->write(header.toString().toUtf8() + content.toUtf8());
    // No Content-Length is sent, so the close marks the end of the body. disconnectFromHost()
    // first lets the written bytes go out.
    m_socket->disconnectFromHost();
}

void MaiaXmlRpcServerConnection::refuse(int status, const QString& reason)
{
    QHttpResponseHeader header(status, reason);
    header.setValue(QStringLiteral("Server"), QStringLiteral("MaiaXmlRpc/0.1"));
    header.setValue(QStringLiteral("Content-Length"), QStringLiteral("0"));
    header.setValue(QStringLiteral("Connection"), QStringLiteral("close"));
    // The rest of a refused body may still be arriving; with this set, readFromSocket discards it.
    m_answered = true;
    m_socket->write(header.toString().toUtf8());
    m_socket->disconnectFromHost();
}
