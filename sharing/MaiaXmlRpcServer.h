#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>

// An XML-RPC server over HTTP: methods are registered by name, each answered by
// a slot of a QObject whose parameter types are exactly the types the call's
// values read as. It listens on 127.0.0.1 unless given another address, and
// admits only the peers of its allow-list when one is given. One call is served
// per connection.
//
// It holds at most maxConnections() connections at a time (each may buffer a
// body of up to 1 MiB); a peer beyond them is answered 503 and closed. Each
// connection has requestTimeout() ms to send its whole request, however
// slowly its bytes come.
class MaiaXmlRpcServer : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultMaxConnections = 16;
    static constexpr int DefaultRequestTimeoutMs = 30000;

    // allowedAddresses is copied; null or empty admits every peer.
    MaiaXmlRpcServer(const QHostAddress& address, quint16 port, QList<QHostAddress>* allowedAddresses,
        QObject* parent = nullptr);
    explicit MaiaXmlRpcServer(quint16 port, QObject* parent = nullptr);
    MaiaXmlRpcServer(const QHostAddress& address, quint16 port, QObject* parent = nullptr);
    ~MaiaXmlRpcServer() override;

    // Enters or replaces method; responseSlot is the slot's plain name.
    void addMethod(QString method, QObject* responseObject, const char* responseSlot);
    void removeMethod(QString method);

    QHostAddress getServerAddress();
    quint16 serverPort() const;
    // Whether listening worked; when not, errorString() says why (it was also
    // written as a warning).
    bool isListening() const;
    QString errorString() const;
    // How long a connection may take to send its request before it is
    // closed (for new connections).
    void setRequestTimeout(int ms);
    int requestTimeout() const { return m_requestTimeoutMs; }
    // How many connections are held at once (for new connections).
    void setMaxConnections(int count);
    int maxConnections() const { return m_maxConnections; }

public slots:
    void getMethod(QString method, QObject** responseObject, const char** responseSlot);

private slots:
    void newConnection();

private:
    void listen(const QHostAddress& address, quint16 port);

    QTcpServer m_server;
    QHash<QString, QPointer<QObject>> m_objects;
    QHash<QString, QByteArray> m_slots;
    QList<QHostAddress> m_allowedAddresses;
    int m_requestTimeoutMs = DefaultRequestTimeoutMs;
    int m_maxConnections = DefaultMaxConnections;
};
