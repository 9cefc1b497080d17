#pragma once

// The Bluetooth layer's diagnostics. Its failures keep going to the critical
// output; what it notices about the Bluetooth service (not running, no
// adapter, adapter off, no paired logger) is one info line, off unless
// QT_LOGGING_RULES="velmo.loggers.bluetooth.info=true" asks for it.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcBluetooth)
