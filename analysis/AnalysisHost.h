#pragma once

// What the analysis dialogs need of the application around them: the history
// tree, under which a new result series is listed, and whether a run is
// acquired. The window manager implements it; tests hand over a fixture.
// Given once, at construction.
class IAnalysisHost
{
public:
    // Lists the series key under parentKey (a run or a series) in the history
    // tree; the workspace then holds unsaved data.
    virtual void insertChild(int parentKey, int key) = 0;
    // Opens the history tree's last run.
    virtual void ExpandLastBranch() = 0;
    // A run is under way (asked for and not ended): the online functions,
    // bound to its series, are not changed meanwhile.
    virtual bool RunInProgress() const = 0;

protected:
    ~IAnalysisHost() = default;
};
