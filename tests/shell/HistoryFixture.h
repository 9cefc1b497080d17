#pragma once

// The shell with the program's own history and notes windows, and helpers that
// fill its run data store as a run, a download or an analysis would.

#include "ScriptedPrompts.h"
#include "ShellFixture.h"

#include "core/DataManager.h"
#include "core/GlobalConstants.h"
#include "shell/HistoryRowEditors.h"
#include "shell/HistoryTreeModel.h"
#include "shell/HistoryWindow.h"
#include "shell/NotesWindow.h"
#include "shell/ShellWindows.h"

#include <QTest>
#include <QTreeView>

class HistoryFixture
{
public:
    // windowPrompts: the questions and dialogs of the history and notes
    // windows; the fixture's own when none is given.
    explicit HistoryFixture(CScriptedPrompts* windowPrompts = nullptr)
        : prompts(windowPrompts ? *windowPrompts : ownPrompts)
        , windows(prompts)
        , shell(&windows)
    {
        // What the platform does with the shown window (and the arrangement
        // that may follow) done now, not halfway through a test that a loaded
        // machine has slowed.
        QCoreApplication::processEvents();
    }

    CWindowsManager& wm() { return shell.wm(); }
    CPradovalSignals& hub() { return shell.hub(); }
    CDataManager& store() { return shell.logic()->DataManager(); }
    CHistoryWindow& history() { return *static_cast<CHistoryWindow*>(wm().HistoryWindow()); }
    CHistoryTreeModel& model() { return history().Model(); }

    // A run named as the store names it, with a series per (name, unit).
    int AddRun(const QList<QPair<QString, QString>>& series = {})
    {
        CDataFolder* run = store().CreateDataFolder();
        for (const auto& s : series)
            AddSeries(run->Key(), s.first, s.second);
        return run->Key();
    }
    // A series of a run, or computed from another series.
    int AddSeries(int ownerKey, const QString& name, const QString& unit = QString(), int kind = SpecialSensorNone)
    {
        const int key = store().CreateDataBranch(kind, 0.1, -1, -1, ownerKey);
        CDataBranch* series = store().GetDataBranch(key);
        series->Rename(name);
        series->SetUnit(unit);
        if (CDataFolder* run = store().GetDataFolder(ownerKey))
            run->AddBranchKey(key);
        else
            store().AddChildBranch(key, ownerKey);
        return key;
    }

    QModelIndex Row(int key) { return model().findKey(key); }
    QString Caption(int key) { return history().Caption(Row(key)); }
    QString FolderName(int key) { return history().FolderName(Row(key)); }
    QString DragText(int key) { return history().DragText(Row(key)); }
    bool DeleteEnabled(int key) { return history().DeleteEnabled(Row(key)); }

    // Brings a row into sight (its parents opened, scrolled to) and gives
    // where one of its parts lies in the view's viewport.
    QRect ShowPart(int key, CHistoryRowDelegate::Part part)
    {
        CHistoryWindow& h = history();
        h.show();
        // Over whatever window covers it, as a click on it would bring it.
        h.raise();
        const QModelIndex row = Row(key);
        for (QModelIndex up = row.parent(); up.isValid(); up = up.parent())
            h.View()->expand(up);
        h.View()->scrollTo(row);
        return h.PartRect(row, part);
    }
    QWidget* Viewport() { return history().View()->viewport(); }
    // Presses and releases a row's delete button with the mouse, as the user does.
    void ClickDelete(int key)
    {
        const QPoint at = ShowPart(key, CHistoryRowDelegate::DeletePart).center();
        QTest::mousePress(Viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(Viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    // The keys of the rows under a row, top to bottom.
    QList<int> ChildKeys(int key)
    {
        const QModelIndex parent = key < 0 ? QModelIndex() : Row(key);
        QList<int> keys;
        for (int row = 0; row < model().rowCount(parent); ++row)
            keys << model().data(model().index(row, 0, parent), Qt::DisplayRole).toInt();
        return keys;
    }
    // How many rows may be deleted, of how many.
    QPair<int, int> Deletable()
    {
        int enabled = 0;
        int rows = 0;
        QList<QModelIndex> pending {QModelIndex()};
        while (!pending.isEmpty()) {
            const QModelIndex parent = pending.takeFirst();
            for (int row = 0; row < model().rowCount(parent); ++row) {
                const QModelIndex index = model().index(row, 0, parent);
                enabled += history().DeleteEnabled(index) ? 1 : 0;
                ++rows;
                pending << index;
            }
        }
        return {enabled, rows};
    }

    CScriptedPrompts ownPrompts;
    CScriptedPrompts& prompts;
    CShellWindows windows;
    ShellFixture shell;
};
