#pragma once

// Table windows on a run data store of their own: the store with its
// catalogue and set-up, scripted prompts, and one stand-in area whose current
// table window is kept as the window manager keeps it. Runs and series are
// made as the acquisition makes them.

#include "PrivateConfig.h"
#include "ScriptedPrompts.h"
#include "ViewsArea.h"
#include "core/TestStore.h"

#include "images/VelmoImages.h"
#include "views/TableColumn.h"
#include "views/TableDelegate.h"
#include "views/TableModel.h"
#include "views/TableWindow.h"

#include <QPointer>
#include <QVector>

class TableFixture : public TestStore
{
public:
    TableFixture()
        : area(hub)
    {
        catalogue.LoadSensorInfo();
        area.show(); // the windows laid out: grids with rows in view
    }

    // A window as the window manager shows it, made the current table.
    CTableWindow* Window()
    {
        auto* window = area.Show(new CTableWindow(CTableWindowParts {area, store, catalogue, setup, prompts}));
        area.SetCurrentTableWindow(window);
        return window;
    }

    CDataFolder* Run() { return store.CreateDataFolder(); }

    // A series of the run with values y, the first sample at X = firstX and
    // the next ones one apart (the sample index within the run).
    CDataBranch* Series(CDataFolder* run, int kind, double interval, const QVector<double>& y, double firstX = 0.0)
    {
        const int key = store.CreateDataBranch(kind, interval, 0, 0, run ? run->Key() : -1);
        if (run)
            run->AddBranchKey(key);
        CDataBranch* series = store.GetDataBranch(key);
        series->AppendSamples(firstX, 1.0, y.constData(), y.size());
        return series;
    }

    CScriptedPrompts prompts;
    ViewsArea area;
};
