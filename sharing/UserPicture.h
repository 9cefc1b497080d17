#pragma once

#include <QObject>
#include <QPixmap>
#include <QUrl>

class CFileDownLoader;

// The logged-in user's picture, fetched from the address the sharing service
// gave. A picture that cannot be had (no answer, not a picture, too large) is
// simply not shown; only the trace says why.
class CUserPicture : public QObject
{
    Q_OBJECT

public:
    // The largest picture decoded, in pixels each way: a small file may declare
    // a picture that would take gigabytes once decoded.
    static constexpr int MaxSide = 2048;

    // A fetch that has not finished after timeoutMs is given up.
    explicit CUserPicture(int timeoutMs, QObject* parent = nullptr);

    // Null until it has arrived, and when it cannot be had.
    QPixmap Picture() const { return m_Picture; }
    // A fetch is under way.
    bool Pending() const { return m_pDownloader != nullptr; }
    // Fetches the picture, replacing any fetch under way. Only http and https
    // addresses.
    void Fetch(const QUrl& url);
    // A fetch under way answers nobody.
    void Drop();
    // The picture goes (Changed when there was one).
    void Clear();

signals:
    // The picture arrived, or went.
    void Changed();

private slots:
    void Downloaded();

private:
    const int m_TimeoutMs;
    QPixmap m_Picture;
    CFileDownLoader* m_pDownloader = nullptr;
};
