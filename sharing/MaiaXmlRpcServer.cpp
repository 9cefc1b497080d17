/*
 * Listens for TCP connections, filters them by peer address and by number, and wraps each admitted
 * socket in a MaiaXmlRpcServerConnection child. That child reads the call and asks back through
 * its getMethod signal which object and slot answer it. The answer comes from two hashes with the
 * same keys, which addMethod and removeMethod change together. The constructors start listening at
 * once, so limits set later apply to connections accepted after that.
 */
#include "sharing/MaiaXmlRpcServer.h"

#include "sharing/MaiaFault.h"
#include "sharing/MaiaXmlRpcServerConnection.h"

#include <QTcpSocket>
#include <QtDebug>

MaiaXmlRpcServer::MaiaXmlRpcServer(
    const QHostAddress& address, quint16 port, QList<QHostAddress>* allowedAddresses, QObject* parent)
    : QObject(parent)
{
    // Copied before listen(), so the filter is in place when the first peer is accepted.
    if (allowedAddresses)
        m_allowedAddresses = *allowedAddresses;
    listen(address, port);
}

MaiaXmlRpcServer::MaiaXmlRpcServer(quint16 port, QObject* parent)
    : QObject(parent)
{
    // Only this machine unless the owner names another address.
    listen(QHostAddress::LocalHost, port);
}

MaiaXmlRpcServer::MaiaXmlRpcServer(const QHostAddress& address, quint16 port, QObject* parent)
    : QObject(parent)
{
    listen(address, port);
}

MaiaXmlRpcServer::~MaiaXmlRpcServer() = default;

void MaiaXmlRpcServer::listen(const QHostAddress& address, quint16 port)
{
    // A slot's return type is looked up by name when it is called, and QMetaType finds MaiaFault
    // by name only once it is registered.
    qRegisterMetaType<MaiaFault>("MaiaFault");
    connect(&m_server, &QTcpServer::newConnection, this, &MaiaXmlRpcServer::newConnection);
    if (!m_server.listen(address, port)) {
        qWarning("XML-RPC server: cannot listen on %s port %u: %s", qPrintable(address.toString()), unsigned(port),
            qPrintable(m_server.errorString()));
    }
}

void MaiaXmlRpcServer::addMethod(QString method, QObject* responseObject, const char* responseSlot)
{
    // The object is not owned; the slot name is copied, so the caller's buffer may go.
    m_objects[method] = responseObject;
    m_slots[method] = QByteArray(responseSlot);
}

void MaiaXmlRpcServer::removeMethod(QString method)
{
    m_objects.remove(method);
    m_slots.remove(method);
}

// The slot name handed out points into m_slots, so it is good only until that entry is replaced or
// removed.
void MaiaXmlRpcServer::getMethod(QString method, QObject** responseObject, const char** responseSlot)
{
    // An answering object that has gone since it was registered answers nothing.
    QObject* object = m_objects.value(method);
    if (!object) {
        *responseObject = nullptr;
        *responseSlot = nullptr;
        return;
    }
    *responseObject = object;
    *responseSlot = m_slots[method].constData();
}

QHostAddress MaiaXmlRpcServer::getServerAddress()
{
    return m_server.serverAddress();
}

quint16 MaiaXmlRpcServer::serverPort() const
{
    return m_server.serverPort();
}

bool MaiaXmlRpcServer::isListening() const
{
    return m_server.isListening();
}

QString MaiaXmlRpcServer::errorString() const
{
    return m_server.errorString();
}

void MaiaXmlRpcServer::setRequestTimeout(int ms)
{
    m_requestTimeoutMs = ms;
}

void MaiaXmlRpcServer::setMaxConnections(int count)
{
    m_maxConnections = qMax(1, count);
}

void MaiaXmlRpcServer::newConnection()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        if (!m_allowedAddresses.isEmpty()) {
            const QHostAddress peer = socket->peerAddress();
            // Tolerant, so a peer seen as ::ffff:127.0.0.1 on a dual-stack
            // socket matches 127.0.0.1 in the list.
            const bool allowed = std::any_of(m_allowedAddresses.cbegin(), m_allowedAddresses.cend(),
                [&](const QHostAddress& a) { return a.isEqual(peer, QHostAddress::TolerantConversion); });
            if (!allowed) {
                qWarning("Rejected connection attempt from %s", qPrintable(peer.toString()));
                // The socket is the listening server's child and would otherwise stay until that
                // goes. Connected first, because a socket with nothing left to write may
                // disconnect within the next call.
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                socket->disconnectFromHost();
                continue;
            }
        }
        // Connections that have closed but are not yet deleted count too.
        const int held = findChildren<MaiaXmlRpcServerConnection*>(QString(), Qt::FindDirectChildrenOnly).size();
        if (held >= m_maxConnections) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            socket->write("HTTP/1.1 503 Service Unavailable\r\nConnection: close\r\nContent-Length: 0\r\n"
                          "Server: MaiaXmlRpc/0.1\r\n\r\n");
            socket->disconnectFromHost();
            continue;
        }
        auto* connection = new MaiaXmlRpcServerConnection(socket, this, m_requestTimeoutMs);
        // Both objects live in one thread, so the emit is a direct call and the caller's pointers
        // are filled when it returns.
        connect(connection, &MaiaXmlRpcServerConnection::getMethod, this, &MaiaXmlRpcServer::getMethod);
    }
}
