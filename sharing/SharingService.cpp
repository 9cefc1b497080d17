/*
 * Reads the service address from the settings file and turns it into a URL, where an empty QUrl
 * stands for an address that cannot be used.
 */
#include "sharing/SharingService.h"

#include <QSettings>
#include <QStandardPaths>

namespace {

constexpr int ServicePort = 8080;

} // namespace

QUrl SharingServiceUrl(const QString& address)
{
    const QString text = address.trimmed();
    if (text.isEmpty())
        return QUrl();
    QUrl url(text.contains(QLatin1String("://")) ? text : QStringLiteral("http://") + text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return QUrl();
    // port(ServicePort) gives the URL's own port if it has one: "host:9000" keeps 9000, a plain
    // "host" gets 8080.
    if (url.scheme() == QLatin1String("http"))
        url.setPort(url.port(ServicePort));
    else if (url.scheme() != QLatin1String("https"))
        return QUrl();
    return url;
}

QString SharingServiceAddress()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + QStringLiteral("/PV4Settings.ini");
    const QSettings file(path, QSettings::IniFormat);
    return file.value(QStringLiteral("Kelvora/ServiceAddress")).toString();
}
