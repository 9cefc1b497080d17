#pragma once

#include <QLoggingCategory>

// Module numbers of the trace hook: the caller's layer.
enum TraceModule : int {
    TraceLogic = 1,
    TraceGui = 2,
    TraceSerial = 3,
    TraceRingBuffer = 4,
    TraceDataManager = 5,
    TraceCordaxProtocol = 21,
    TraceCordaxHandler = 22,
    TraceCordaxManager = 23,
    TraceSondrelProtocol = 40,
    TraceSondrelManager = 41,
    TraceSondrelHandler = 42,
    TraceSharing = 43,
    TraceGraph = 44,
};

// The one trace hook. Callers name the operation or event and their module;
// the line goes, behind the module's fixed-width prefix, to the debug output of
// the library the module belongs to: velmo.loggers (logic, serial, the two
// logger stacks), velmo.sharing (43), velmo.graph (44) and velmo.core (the
// hub, the run data store and anything else). Those are off by default, so the
// hook costs one flag test on the data path and writes nothing;
// QT_LOGGING_RULES="velmo.loggers.debug=true" traces a fault in the field. Any
// text (null included) and any module number are accepted, on any thread.
void MyOutputDebugString(const char* text, int module);

// The category a module's trace lines go to.
const QLoggingCategory& TraceCategory(int module);
