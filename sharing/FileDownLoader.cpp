#include "sharing/FileDownLoader.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

namespace {

bool IsWebUrl(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty()
        && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

} // namespace

CFileDownLoader::CFileDownLoader(QUrl& url, QObject* parent, int timeoutMs, qint64 maxSize)
    : QObject(parent)
    , m_MaxSize(maxSize)
{
    connect(&m_WebCtrl, &QNetworkAccessManager::finished, this, &CFileDownLoader::fileDownloaded);
    if (!IsWebUrl(url)) {
        // Not even asked for; the answer still comes later, as for a fetch.
        QTimer::singleShot(0, this, [this] { Fail(tr("not an http or https address")); });
        return;
    }

    QNetworkRequest request(url);
    request.setSslConfiguration(QSslConfiguration::defaultConfiguration());
    // Each redirect is looked at before it is followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    // Asked for as it is: a packed answer would be unpacked by the network
    // layer, a small one into gigabytes, before any of it could be looked at.
    request.setRawHeader("Accept-Encoding", "identity");
    m_Reply = m_WebCtrl.get(request);
    // The network layer reads no more than a piece ahead; each piece is
    // taken as it arrives, so the cap holds however the answer is framed.
    m_Reply->setReadBufferSize(ReadPiece);
    connect(m_Reply, &QNetworkReply::readyRead, this, [this] {
        if (m_Reply)
            ReadArrived(m_Reply);
    });

    connect(m_Reply, &QNetworkReply::redirected, this, [this](const QUrl& to) {
        if (!m_Reply)
            return;
        const bool downgrade
            = m_Reply->url().scheme() == QLatin1String("https") && to.scheme() != QLatin1String("https");
        if (IsWebUrl(to) && !downgrade)
            emit m_Reply->redirectAllowed();
        else
            Fail(tr("redirected to an address that is not allowed"));
    });
    // A length over the cap, told before the body, ends the fetch at once;
    // what arrives past it is refused where it is read.
    connect(m_Reply, &QNetworkReply::downloadProgress, this, [this](qint64, qint64 total) {
        if (total > m_MaxSize)
            Fail(tr("larger than %1 bytes").arg(m_MaxSize));
    });
    // A whole deadline, not one renewed by every byte: a server that drips
    // its answer must not hold the fetch open.
    m_Deadline.setSingleShot(true);
    connect(&m_Deadline, &QTimer::timeout, this, [this] { Fail(tr("no answer within the time-out")); });
    m_Deadline.start(timeoutMs);
}

CFileDownLoader::~CFileDownLoader()
{
    // The manager goes with its replies; none of them may reach this half-gone object.
    disconnect(&m_WebCtrl, nullptr, this, nullptr);
    if (m_Reply)
        disconnect(m_Reply, nullptr, this, nullptr);
}

void CFileDownLoader::fileDownloaded(QNetworkReply* pReply)
{
    pReply->deleteLater();
    if (pReply != m_Reply || m_Done)
        return;
    m_Reply = nullptr;
    m_Deadline.stop();
    if (pReply->error() != QNetworkReply::NoError) {
        Fail(pReply->errorString());
        return;
    }
    if (!ReadArrived(pReply))
        return;
    m_Done = true;
    emit downloaded();
}

bool CFileDownLoader::ReadArrived(QNetworkReply* reply)
{
    m_DownloadedData += reply->read(m_MaxSize + 1 - m_DownloadedData.size());
    if (m_DownloadedData.size() <= m_MaxSize)
        return true;
    Fail(tr("larger than %1 bytes").arg(m_MaxSize));
    return false;
}

void CFileDownLoader::Fail(const QString& why)
{
    if (m_Done)
        return;
    m_Done = true;
    m_Deadline.stop();
    m_DownloadedData.clear();
    m_Failure = why;
    if (QNetworkReply* reply = m_Reply) {
        m_Reply = nullptr;
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
    emit downloaded();
}
