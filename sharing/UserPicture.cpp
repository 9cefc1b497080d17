/*
 * Downloads the user's picture, decodes it and keeps it as a pixmap, emitting Changed when it is
 * replaced or cleared. Fetch drops a download still running before it starts another, so at most
 * one is current, and its signal leads to Downloaded. A failed download or decode is only traced,
 * and the picture held before stays.
 */
#include "sharing/UserPicture.h"

#include "core/Trace.h"
#include "sharing/FileDownLoader.h"

#include <QBuffer>
#include <QImageReader>

CUserPicture::CUserPicture(int timeoutMs, QObject* parent)
    : QObject(parent)
    , m_TimeoutMs(timeoutMs)
{ }

void CUserPicture::Drop()
{
    if (!m_pDownloader)
        return;
    // Deletion waits for the event loop; without the disconnect the old download could still
    // report here in the meantime.
    disconnect(m_pDownloader, nullptr, this, nullptr);
    m_pDownloader->deleteLater();
    m_pDownloader = nullptr;
}

void CUserPicture::Fetch(const QUrl& url)
{
    Drop();
    QUrl target = url;
    m_pDownloader = new CFileDownLoader(target, this, m_TimeoutMs);
    connect(m_pDownloader, &CFileDownLoader::downloaded, this, &CUserPicture::Downloaded);
}

void CUserPicture::Clear()
{
    if (m_Picture.isNull())
        return;
    m_Picture = QPixmap();
    emit Changed();
}

void CUserPicture::Downloaded()
{
    auto* downloader = qobject_cast<CFileDownLoader*>(sender());
    // Only the current download may set the picture.
    if (!downloader || downloader != m_pDownloader)
        return;
    // Sent from inside the downloader's own handling: it goes afterwards.
    m_pDownloader = nullptr;
    downloader->deleteLater();

    // Decoded from memory, never written anywhere; the picture's size is
    // checked before it is decoded.
    QByteArray data = downloader->downloadedData();
    // QBuffer works on data itself, so data has to outlive the buffer and the reader.
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    QImage picture;
    QString failure = downloader->failure();
    // The size in the header is checked first, so an oversized picture is not decoded. Some
    // formats give no size up front (size is then invalid), hence the second check on the decoded
    // image.
    if (failure.isEmpty()) {
        if (!reader.canRead())
            failure = QStringLiteral("not a picture");
        else if (size.isValid() && (size.width() > MaxSide || size.height() > MaxSide))
            failure = QStringLiteral("%1 x %2 pixels").arg(size.width()).arg(size.height());
        else if (!reader.read(&picture) || picture.isNull())
            failure = reader.errorString();
        else if (picture.width() > MaxSide || picture.height() > MaxSide)
            failure = QStringLiteral("%1 x %2 pixels").arg(picture.width()).arg(picture.height());
    }
    if (!failure.isEmpty()) {
        // Not worth a message: the dialog shows no picture.
        MyOutputDebugString(("User picture not shown: " + failure).toUtf8().constData(), TraceSharing);
        return;
    }
    m_Picture = QPixmap::fromImage(picture);
    emit Changed();
}
