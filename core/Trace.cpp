/*
 * A module number is looked up twice, once for the text prefix and once for the logging category,
 * and MyOutputDebugString joins the two into one debug line. The only state is the on/off setting
 * that Qt keeps in each category.
 */
#include "core/Trace.h"

// Debug lines off by default. The loggers library writes its diagnostics under
// the same name (LoggersLog.h), so one rule switches its traces and its
// diagnostics together.
Q_LOGGING_CATEGORY(lcCore, "velmo.core", QtWarningMsg)
Q_LOGGING_CATEGORY(lcTraceLoggers, "velmo.loggers", QtWarningMsg)
Q_LOGGING_CATEGORY(lcTraceSharing, "velmo.sharing", QtWarningMsg)
Q_LOGGING_CATEGORY(lcTraceGraph, "velmo.graph", QtWarningMsg)

namespace {

// The prefix of a module's lines, all of one width.
const char* Prefix(int module)
{
    // Goes with the switch in TraceCategory: a module added to the enum needs a case in both, or
    // its lines get the blank prefix or land in velmo.core.
    switch (module) {
    case TraceLogic:
        return "Logic       >> ";
    case TraceGui:
        return "GUI         >> ";
    case TraceSerial:
        return "Serial      >> ";
    case TraceRingBuffer:
        return "RingBuffer  >> ";
    case TraceDataManager:
        return "DataManager >> ";
    case TraceCordaxProtocol:
        return "Cordax      >> ";
    case TraceCordaxHandler:
        return "CordaxHand  >> ";
    case TraceCordaxManager:
        return "CordaxMgr   >> ";
    case TraceSondrelProtocol:
        return "Sondrel     >> ";
    case TraceSondrelManager:
        return "SondrelMgr  >> ";
    case TraceSondrelHandler:
        return "SondrelHand >> ";
    case TraceSharing:
        return "Sharing     >> ";
    case TraceGraph:
        return "Graph       >> ";
    default:
        return "            >> ";
    }
}

} // namespace

const QLoggingCategory& TraceCategory(int module)
{
    switch (module) {
    case TraceLogic:
    case TraceSerial:
    case TraceRingBuffer:
    case TraceCordaxProtocol:
    case TraceCordaxHandler:
    case TraceCordaxManager:
    case TraceSondrelProtocol:
    case TraceSondrelManager:
    case TraceSondrelHandler:
        return lcTraceLoggers();
    case TraceSharing:
        return lcTraceSharing();
    case TraceGraph:
        return lcTraceGraph();
    // TraceGui and TraceDataManager come here as well as unknown numbers.
    default:
        return lcCore();
    }
}

void MyOutputDebugString(const char* text, int module)
{
    const QLoggingCategory& category = TraceCategory(module);
    // Testing first means no prefix lookup or formatting while the category is off. The text is
    // passed as an argument, so a percent sign in it prints as it is; "open" from TraceSerial
    // gives "Serial      >> open".
    if (category.isDebugEnabled())
        QMessageLogger(nullptr, 0, nullptr, category.categoryName()).debug("%s%s", Prefix(module), text ? text : "");
}
