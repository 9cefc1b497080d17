#pragma once

// The logger layer's diagnostics: ports opened and closed, devices plugged and
// unplugged, requests and replies of note. Off by default, so a user's terminal
// and the test logs stay quiet; QT_LOGGING_RULES="velmo.loggers.debug=true"
// traces a fault in the field. Warnings (a port setting the system cannot
// take) stay on. The Bluetooth layer has its own category (BluetoothLog.h).

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcLoggers)
