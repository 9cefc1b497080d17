#include "loggers/LoggersLog.h"

// Debug and info lines off by default; warnings and critical lines on.
Q_LOGGING_CATEGORY(lcLoggers, "velmo.loggers", QtWarningMsg)
