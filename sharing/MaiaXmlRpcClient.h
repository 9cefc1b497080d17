#pragma once

#include "sharing/MaiaObject.h"

#include <QList>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSslConfiguration>
#include <QSslError>
#include <QUrl>
#include <QVariant>

#include <memory>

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
    // refused before anything is sent (no http or https endpoint, or an argument
    // without XML-RPC form): its fault then arrives with a null reply.
    QNetworkReply* call(QString method, QList<QVariant> args, QObject* responseObject, const char* responseSlot,
        QObject* faultObject, const char* faultSlot);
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
    // A call sent: the object that reads its answer, and the answer so far.
    struct Pending {
        QPointer<MaiaObject> call;
        QByteArray answer;
    };

    void init();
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
    QSet<QNetworkReply*> m_tooLarge;
    qint64 m_maxResponseSize = DefaultMaxResponseSize;
};
