#pragma once

// The two logger families' pace shortened for tests that run the real threads.

#include "loggers/cordax/CordaxManager.h"
#include "loggers/sondrel/SondrelManager.h"

// The family's pace shortened for tests; what a test checks it sets itself.
// The limits are not shortened with it: a port is given up after a count of
// unanswered polls or requests, and at the quick pace a count lasts a few
// hundred milliseconds, which a loaded machine overruns (a logger that answers
// is given up, no logger is found, no run is asked for). So a silent port is
// given more hellos, and the sensor-link logger, whose counts are fixed, keeps
// its own pace where it counts: its detection and the status ticks before a
// command, each seconds long. Only a test that waits for a give-up pays for it.
inline SondrelTimings QuickTimings()
{
    SondrelTimings t;
    // A found logger is reported a hello interval and a period after its
    // reply: every detection of a test waits these out.
    t.detectionPeriodMs = 10;
    t.helloIntervalMs = 20;
    t.helloLimit = 300;
    t.portSettleMs = 10;
    t.portOpenRetryMs = 50;
    t.runAckWaitMs = 500;
    t.ackWaitMs = 200;
    t.afterCommandMs = 10;
    t.afterFirmwareCommandMs = 20;
    t.goodbyeSettleMs = 5;
    t.experimentEndedWaitMs = 100;
    t.watchdogIdlePeriodMs = 50;
    t.watchdogFastRunPeriodMs = 50;
    return t;
}

// The sensor-link family's pace shortened; the numbers of polls, ticks and
// resends stay, and the detection and the status ticks keep the logger's pace.
inline CordaxTimings QuickCordaxTimings()
{
    CordaxTimings t;
    t.runAckWaitMs = 300;
    t.ackWaitMs = 200;
    t.afterCommandMs = 20;
    t.sendCmdDelayMs = 0;
    t.exitDelayMs = 0;
    t.stopDelayMs = 10;
    return t;
}
