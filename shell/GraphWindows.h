#pragma once

// The graph windows the analysis and sharing commands work on, as the window
// manager keeps them: the current one, a new one, and the analysis dialogs
// run over them. The manager implements it.

#include "shell/WindowFactory.h"

class IGraphView;

class IGraphWindows
{
public:
    // The current graph window's view, or null.
    virtual IGraphView* CurrentGraph() const = 0;
    // A new graph window's view; null when none opens.
    virtual IGraphView* OpenGraph() = 0;
    // Runs an analysis dialog for the selected plot and cursors (-1 for none).
    virtual void RunAnalysisDialog(AnalysisDialog dialog, int key, int first, int second) = 0;

protected:
    ~IGraphWindows() = default;
};
