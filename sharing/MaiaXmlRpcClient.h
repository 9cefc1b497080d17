#pragma once

#include "sharing/MaiaObject.h"

#include <QDeadlineTimer>
#include <QList>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSslConfiguration>
#include <QSslError>
#include <QTimer>
#include <QUrl>
#include <QVariant>

#include <memory>

class CSecretHold;
class QNetworkReply;

// Calls the methods of one XML-RPC endpoint over HTTP or HTTPS: every call is one
// POST of a method-call document, and its answer, a fault from the peer or a
// transport failure reaches the two slots named for that one call. Transport
// failures arrive as faults with code TransportError and the reason.
//
// Every call is limited: an answer must make progress within timeout() ms and
// may be at most maxResponseSize() bytes long. The answer is read a piece at a
// time as it arrives and ends at the cap however it is framed (chunked, with
// no length, with a length that lies), and it is taken as sent, never
// unpacked. TLS errors are never ignored; they are repeated on sslErrors() and
// the call fails.
class MaiaXmlRpcClient : public QObject
{
    Q_OBJECT

public:
    enum FaultCode : int {
        TransportError = -32300,
        NotWellFormed = -32700,
        NotXmlRpc = -32600,
        InvalidParameters = -32602,
    };
    static constexpr int DefaultTimeoutMs = 30000;
    static constexpr qint64 DefaultMaxResponseSize = 1024 * 1024;
    // The most the network layer holds of an answer before it is read, in bytes.
    static constexpr qint64 ReadPiece = 64 * 1024;

    explicit MaiaXmlRpcClient(QObject* parent = nullptr);
    MaiaXmlRpcClient(QUrl url, QObject* parent = nullptr);
    MaiaXmlRpcClient(QUrl url, QString userAgent, QObject* parent = nullptr);
    ~MaiaXmlRpcClient() override;

    // A valid URL replaces the endpoint; an invalid one is ignored.
    void setUrl(QUrl url);
    QUrl url() const;
    void setUserAgent(QString userAgent);
    void setSslConfiguration(const QSslConfiguration& config);
    QSslConfiguration sslConfiguration() const;
    void setTimeout(int ms);
    int timeout() const;
    void setMaxResponseSize(qint64 bytes);
    qint64 maxResponseSize() const;

    // Starts one call. The response slot takes (QVariant&, QNetworkReply*), the
    // fault slot (int, const QString&, QNetworkReply*); exactly one of them runs
    // later, on this thread. Returns the call's reply, or null when the call is
    // refused before anything is sent (no http or https endpoint, an argument
    // without XML-RPC form, or a text holding a character XML cannot carry):
    // its fault then arrives with a null reply. Every
    // request is overwritten once its call is over; secretArg names an
    // argument (a password) that is written into no other buffer than the
    // request's (MaiaObject::prepareCallBytes).
    QNetworkReply* call(QString method, QList<QVariant> args, QObject* responseObject, const char* responseSlot,
        QObject* faultObject, const char* faultSlot, int secretArg = -1);
    // Calls off a call that call() returned: its request is aborted and
    // neither of its slots runs. Nothing for a call that has been answered.
    void abort(QNetworkReply* reply);
    // Calls sent and not yet answered.
    int pendingCalls() const { return m_calls.size(); }

signals:
    void sslErrors(QNetworkReply* reply, const QList<QSslError>& errors);

private slots:
    void replyFinished(QNetworkReply* reply);

private:
    // A call sent: the object that reads its answer, the answer so far, and
    // the request, which may carry a password: it is overwritten once the
    // call is over.
    struct Pending {
        QPointer<MaiaObject> call;
        QByteArray answer;
        QByteArray request;
    };

    void init();
    // A call is over: once none is pending, what the network layer kept of
    // a secret goes.
    void callOver();
    void forgetConnections();
    void lookForThreadExit();
    void watchSize(QNetworkReply* reply);
    // Takes what of the reply has arrived; false (and the call aborted) past the cap.
    bool readArrived(QNetworkReply* reply);
    // The answer's text: the bytes read so far and the rest, as UTF-8 up to
    // a NUL byte; false when they pass the cap.
    bool answerText(QNetworkReply* reply, QByteArray body, QString* text) const;
    void refuse(MaiaObject* call, int code, const QString& text);
    // Made with the first call: a network access manager loads Qt's network
    // plugins, which the program's start need not wait for.
    QNetworkAccessManager& manager();

    std::unique_ptr<QNetworkAccessManager> m_pManager;
    QNetworkRequest m_request;
    QMap<QNetworkReply*, Pending> m_calls;
    // From a call that carries a secret until the network layer has let go
    // of all it had of it: its connections, and their thread, are ended once
    // no call is pending, and the hold goes when the thread has exited.
    std::unique_ptr<CSecretHold> m_secretSent;
    QTimer m_threadExit; // looks for the thread's exit
    // The threads of the network layer's name when its connections were
    // ended, the one that ends among them: each is waited for.
    QSet<int> m_networkThreads;
    QDeadlineTimer m_threadExitDeadline;
    QSet<int> m_secretSizes; // of the memory that copies of those requests took
    QSet<QNetworkReply*> m_tooLarge;
    qint64 m_maxResponseSize = DefaultMaxResponseSize;
};
