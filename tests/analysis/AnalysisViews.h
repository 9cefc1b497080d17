#pragma once

// What the analysis dialogs see of the application: the current graph's plots,
// cursors and X axis, and the history tree with the run state.

#include "analysis/AnalysisHost.h"
#include "windowbase/WindowViews.h"

#include <QList>
#include <QPair>

class TestHost : public IAnalysisHost
{
public:
    void insertChild(int parentKey, int key) override { inserted.append({parentKey, key}); }
    void ExpandLastBranch() override { }
    bool RunInProgress() const override { return running; }

    QList<QPair<int, int>> inserted;
    bool running = false;
};

class TestGraph : public IGraphView
{
public:
    int GetCursorsInfo(int& first, int& second, int& third) override
    {
        if (cursorKey < 0)
            return -1;
        first = cursor1;
        second = cursor2;
        third = xAxisKey;
        return cursorKey;
    }
    QList<int> GetPlotKeys() const override { return plots; }
    int GetXAxisKey() const override { return xAxisKey; }
    bool XAxisFuntionsAreLegal() override { return true; }
    bool EnableFunctions() override { return true; }
    bool SlopeMode() const override { return false; }
    void EnableSlopeMode(bool) override { }
    bool AreaMode() const override { return false; }
    void EnableAreaMode(bool) override { }
    void setFourierGraph(int, int) override { }

    QList<int> plots; // in display order
    int cursorKey = -1; // the plot carrying the cursors; -1: none
    int cursor1 = -1;
    int cursor2 = -1;
    int xAxisKey = -1;
};
