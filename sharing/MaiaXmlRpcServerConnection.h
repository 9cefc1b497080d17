#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpSocket>
#include <QTimer>
#include <QVariant>

class QHttpRequestHeader;
class QMetaObject;

// One accepted connection of the XML-RPC server: reads one HTTP POST, answers it
// with the registered method's result or a fault, and closes. A header over
// MaxHeaderSize, a request other than POST or malformed gets 400, one without
// Content-Length 411, a body over MaxBodySize 413; a connection that has not
// sent its whole request within the request time is closed, however slowly
// its bytes keep coming.
class MaiaXmlRpcServerConnection : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxHeaderSize = 8 * 1024;
    static constexpr qint64 MaxBodySize = 1024 * 1024;
    static constexpr int MaxArguments = 10;

    MaiaXmlRpcServerConnection(QTcpSocket* connection, QObject* parent = nullptr, int requestTimeoutMs = 30000);
    ~MaiaXmlRpcServerConnection() override;

signals:
    // Asks the server which object and slot answer method; both null when none.
    void getMethod(QString method, QObject** responseObject, const char** responseSlot);

public slots:
    void readFromSocket();

private:
    void parseCall(const QString& call);
    bool invokeMethodWithVariants(QObject* responseObject, const QByteArray& responseSlot, const QList<QVariant>& args,
        QVariant* result, Qt::ConnectionType type = Qt::AutoConnection);
    static QByteArray getReturnType(const QMetaObject* object, const QByteArray& method, QList<QByteArray> argTypes);
    void sendFault(int code, const QString& text);
    void sendResponse(const QString& content);
    void refuse(int status, const QString& reason);

    QPointer<QTcpSocket> m_socket;
    QByteArray m_headerText;
    QHttpRequestHeader* m_header = nullptr;
    QTimer m_deadline;
    bool m_answered = false;
};
