#pragma once

// The pace of the wireless logger family, in milliseconds; the defaults are the logger's own.
// Tests shorten them to keep runs of the real threads quick.
struct SondrelTimings {
    int detectionPeriodMs = 250; // detection thread period
    int helloIntervalMs = 1500; // pause after each hello request, on top of the period
    int helloLimit = 50; // a port is given up once more hellos than this went unanswered
    int portSettleMs = 150; // before opening a candidate
    int portOpenRetries = 40; // further open attempts of a port that does not open
    int portBusyRetries = 5; // of those, the attempts on a port another program holds
    int portOpenRetryMs = 1000;
    int runAckWaitMs = 1800; // acknowledgement wait of a run request
    int ackWaitMs = 350; // acknowledgement wait of every other request
    int resends = 3; // sends of an unacknowledged request after the first
    int afterCommandMs = 100; // pause after each command
    int afterFirmwareCommandMs = 200;
    int goodbyeSettleMs = 50; // after the goodbye request, before the port closes
    int experimentEndedWaitMs = 3000; // before the download of a run the logger ended
    int drainMs = 500; // longest wait for received frames to be handled before a close
    int watchdogIdlePeriodMs = 1000; // watchdog period while no run is under way
    int watchdogFastRunPeriodMs = 500; // during a run sampling faster than once a second
    int watchdogSilentTicks = 6; // the logger is lost when more ticks than this bring no receipt
    // A streamed run whose last packets never come ends once no packet has
    // come for this many packet intervals past its expected end, and for no
    // less than runEndMinSilenceMs (the line's own delays).
    int runEndSilentIntervals = 3;
    int runEndMinSilenceMs = 1000;
};
