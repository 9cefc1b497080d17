#pragma once

// The Bluetooth layer's diagnostics, off by default. What it notices about the
// Bluetooth service (not running, no adapter, adapter off, no paired logger) is
// one info line, written when QT_LOGGING_RULES="velmo.loggers.bluetooth.info=true"
// asks for it; its socket and device steps and failures are debug lines
// (velmo.loggers.bluetooth.debug=true).

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcBluetooth)
