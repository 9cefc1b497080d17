#pragma once

// The set-up controller with its real windows, as the program builds them: in
// a multiple-document area standing in for the window manager's, on the real
// logger stack with a simulated logger of either family.

#include "Pictures.h"
#include "ScriptedPrompts.h"
#include "SetupFixture.h"
#include "StandInArea.h"

#include "setup/FullSetupWindow.h"
#include "setup/SetupAreaWindows.h"

#include <QDir>

// The window manager's area as the set-up windows see it.
class TestArea : public CStandInArea
{
public:
    explicit TestArea(CPradovalSignals& hub)
        : CStandInArea(hub, QSize(1400, 900), QRect(0, 0, 1400, 860))
    {
    }
};

// The controller with its windows in the area, wired as the window manager wires it.
class WindowedSetupController
{
public:
    explicit WindowedSetupController(LogicManagerHarness& h)
        : area(h.hub)
        , controller(CSetupWindowParts {h.setup, *h.logic, h.hub, host}, [this](CSetupWindow& c) {
            auto made = std::make_unique<CSetupAreaWindows>(c, CSetupWindowsParts {area, prompts});
            windows = made.get();
            return made;
        })
    {
        area.show();
        WireAsTheWindowManagerDoes(h, controller, context, statusesHandled);
    }

    CFullSetupWindow& full() const { return *windows->FullWindow(); }

    TestSetupHost host;
    CScriptedPrompts prompts;
    TestArea area;
    CSetupAreaWindows* windows = nullptr;
    CSetupWindow controller;
    QObject context;
    int statusesHandled = 0;
};

using WirelessWindows = WirelessSetupOf<WindowedSetupController>;
using SensorLinkWindows = SensorLinkSetupOf<WindowedSetupController>;

// Widgets of the full window and its cells, found as a user sees them.
template <typename Widget> Widget* Find(QObject* parent, const char* name)
{
    return parent->findChild<Widget*>(QLatin1String(name));
}

