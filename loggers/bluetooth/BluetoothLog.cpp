#include "loggers/bluetooth/BluetoothLog.h"

// Debug and info lines off by default; warnings and critical lines on.
Q_LOGGING_CATEGORY(lcBluetooth, "velmo.loggers.bluetooth", QtWarningMsg)
