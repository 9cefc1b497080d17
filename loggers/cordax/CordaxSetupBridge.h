#pragma once

// The sensor-link protocol's one contact with the experiment set-up model: what
// the requests and the trigger check read is copied out under the set-up's lock.

#include "loggers/cordax/CordaxFrames.h"

class CSetupInfo;

CordaxRequestSetup ReadCordaxRequestSetup(const CSetupInfo& setup);

// The trigger sensor (set-up list position) and raw trigger level.
struct CordaxSetupTrigger {
    int sensor = -1;
    int rawLevel = 0;
};
CordaxSetupTrigger ReadCordaxSetupTrigger(const CSetupInfo& setup);
