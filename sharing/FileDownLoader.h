#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QTimer>
#include <QUrl>

class QNetworkReply;

// Fetches one file over HTTP or HTTPS into memory: the user's picture, at the
// address the sharing service gave. The address comes from outside, so the
// fetch is kept small and short: only http and https (also on redirects, and
// never from https down to http), at most the size cap, and within the
// time-out. The answer is read a piece at a time as it arrives and ends at
// the cap, however it is framed (chunked, with no length, with a length that
// lies), and it is taken as sent, never unpacked. A fetch that fails in any
// way leaves no data; downloaded() is sent once either way, never from inside
// the constructor.
class CFileDownLoader : public QObject
{
    Q_OBJECT

public:
    // The largest file taken, in bytes.
    static constexpr qint64 DefaultMaxSize = 4 * 1024 * 1024;
    // The most the network layer holds of the file before it is read, in bytes.
    static constexpr qint64 ReadPiece = 64 * 1024;

    CFileDownLoader(QUrl& url, QObject* parent = nullptr, int timeoutMs = 15000, qint64 maxSize = DefaultMaxSize);
    ~CFileDownLoader() override;

    // The whole file; empty when the fetch failed.
    QByteArray downloadedData() const { return m_DownloadedData; }
    // Why the fetch failed; empty when it did not.
    QString failure() const { return m_Failure; }

signals:
    void downloaded();

private slots:
    void fileDownloaded(QNetworkReply* pReply);

private:
    void Fail(const QString& why);
    // Takes what of the reply has arrived; false (and failed) past the cap.
    bool ReadArrived(QNetworkReply* reply);

    QNetworkAccessManager m_WebCtrl;
    QByteArray m_DownloadedData;
    QString m_Failure;
    QNetworkReply* m_Reply = nullptr;
    QTimer m_Deadline;
    qint64 m_MaxSize;
    bool m_Done = false;
};
