#pragma once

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

// The one trace hook. Callers name the operation or event and their module; the
// hook deliberately writes nothing anywhere, so it is safe on every thread and
// costs nothing on the data path. Any text (null included) and any module number
// are accepted.
inline void MyOutputDebugString(const char* text, int module)
{
    (void)text;
    (void)module;
}
