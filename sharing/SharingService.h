#pragma once

#include <QString>
#include <QUrl>

// Where the sharing service answers. The address is a setting, with no host
// built in: while it is empty, sharing is off.
//
// A bare host ("kelvora.example.org", "10.0.0.5:9000") means the service's
// usual endpoint: HTTP, port 8080 unless one is given, no path. A full http://
// or https:// URL is taken as written (an http URL without a port gets 8080).
// Anything else gives an invalid URL, which also means sharing is off.
QUrl SharingServiceUrl(const QString& address);

// The address as set in the program's settings file ("PV4Settings.ini" in the
// user's configuration folder, group "Kelvora", key "ServiceAddress"); the
// program never writes it.
QString SharingServiceAddress();
