#pragma once

// The pace of the sensor-link family, in milliseconds; the defaults are the logger's own.
// Tests shorten them to keep runs of the real threads quick; the counts of
// polls, requests and resends are fixed.
struct CordaxTimings {
    int detectionPeriodMs = 350; // pause after each detection poll
    int detectionPollSleepMs = 100; // a poll waiting for the handshake sleeps this long
    int statusTickMs = 250; // status ticks before a command
    int runAckWaitMs = 300; // acknowledgement wait of a run request
    int ackWaitMs = 250; // acknowledgement wait of every other request
    // The logger's time to answer counts from when it has read the request:
    // the request's way to it and the answer's way back, through the line and
    // both sides' reading, come on top. A request is sent again only when its
    // wait and this have passed with no answer read.
    int answerTravelMs = 100;
    int afterCommandMs = 200; // pause after each command
    int sendCmdDelayMs = 50; // SendCmd waits this long before queuing
    int exitDelayMs = 100; // Exit waits this long before closing a connected logger
    int stopDelayMs = 100; // a stop request waits this long before it is written
    // A run whose last packets never come ends once no packet has come for
    // this many packet intervals past its expected end, and for no less than
    // runEndMinSilenceMs (the line's own delays).
    int runEndSilentIntervals = 3;
    int runEndMinSilenceMs = 1000;
    // A run request that was resent may be answered twice, the logger
    // starting its run again at the second: until the second answer, or for
    // this long after the last sending, the run's packets are held back.
    int repeatedRunAckWaitMs = 1000;
    // A data packet is whole when the next frame's sync bytes follow it, or
    // when no byte follows it for this long: the line has fallen quiet (the
    // run's last packet). A USB serial adapter hands bytes on in bursts up to
    // 16 ms apart while they flow.
    int lineQuietMs = 40;
    // Packets that leave the logger this far apart, or further, are placed in
    // their run by when they came: a packet the reader never saw (never sent,
    // or too little of it to tell) leaves a gap of its period, which the
    // line's delays cannot hide or fake. Packets closer together are placed
    // by their count.
    int placeByArrivalFromMs = 100;
};
