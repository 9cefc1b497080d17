#pragma once

// Every wait of the upload engine in one record, so tests shorten the waits
// instead of sitting them out. The defaults are the pacing the service
// expects.
struct CUploadTimings {
    // How long a chunk of a live run waits for further samples before it goes
    // out with what it has (an empty one included), in ms.
    int chunkWaitMs = 1000;
    // How long a call to the service may go without an answer making
    // progress, in ms.
    int callTimeoutMs = 30000;
    // How long the user's picture may take to arrive, in ms.
    int avatarTimeoutMs = 15000;
};
