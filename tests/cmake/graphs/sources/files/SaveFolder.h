#pragma once
// The same reach, written from the header's own folder.
#include "../sensors/SensorInfo.h"
