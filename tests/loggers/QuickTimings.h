#pragma once

// The two logger families' pace shortened for tests that run the real threads.

#include "loggers/cordax/CordaxManager.h"
#include "loggers/sondrel/SondrelManager.h"

// The family's pace shortened for tests; what a test checks it sets itself.
inline SondrelTimings QuickTimings()
{
    SondrelTimings t;
    // A found logger is reported a hello interval and a period after its
    // reply: every detection of a test waits these out.
    t.detectionPeriodMs = 10;
    t.helloIntervalMs = 20;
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

// The sensor-link family's pace shortened; the numbers of polls, ticks and resends stay.
inline CordaxTimings QuickCordaxTimings()
{
    CordaxTimings t;
    t.detectionPeriodMs = 30;
    t.detectionPollSleepMs = 10;
    t.statusTickMs = 30;
    t.runAckWaitMs = 300;
    t.ackWaitMs = 200;
    t.afterCommandMs = 20;
    t.sendCmdDelayMs = 0;
    t.exitDelayMs = 0;
    t.stopDelayMs = 10;
    return t;
}
