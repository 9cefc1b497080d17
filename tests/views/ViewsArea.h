#pragma once

// The views' windows in an area standing in for the window manager's.

#include "StandInArea.h"

class ViewsArea : public CStandInArea
{
public:
    explicit ViewsArea(CPradovalSignals& hub)
        : CStandInArea(hub)
    {
    }
};
