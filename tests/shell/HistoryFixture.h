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
    { }

    CWindowsManager& wm() { return shell.wm(); }
    CPradovalSignals& hub() { return shell.hub(); }
    CDataManager& store() { return shell.logic()->DataManager(); }
    CHistoryWindow& history() { return *static_cast<CHistoryWindow*>(wm().m_pHistoryWindow.data()); }
    CHistoryTreeModel& model() { return history().Model(); }

    // A run named as the store names it, with a series per (name, unit).
    int AddRun(const QList<QPair<QString, QString>>& series = {})
    {
        CDataFolder* run = store().CreateDataFolder();
        for (const auto& s : series)
            AddSeries(run->m_Key, s.first, s.second);
        return run->m_Key;
    }
    // A series of a run, or computed from another series.
    int AddSeries(int ownerKey, const QString& name, const QString& unit = QString(), int kind = SpecialSensorNone)
    {
        const int key = store().CreateDataBranch(kind, 0.1, -1, -1, ownerKey);
        CDataBranch* series = store().GetDataBranch(key);
        series->m_Name = name;
        series->m_Unit = unit;
        if (CDataFolder* run = store().GetDataFolder(ownerKey))
            run->AddBranchKey(key);
        else
            store().AddChildBranch(key, ownerKey);
        return key;
    }

    QModelIndex Row(int key) { return model().findKey(key); }
    template <class Editor> Editor* EditorOf(int key)
    {
        return qobject_cast<Editor*>(history().View()->indexWidget(Row(key)));
    }
    DataFolderEditor* RunRow(int key) { return EditorOf<DataFolderEditor>(key); }
    DataBranchEditor* SeriesRow(int key) { return EditorOf<DataBranchEditor>(key); }

    // The keys of the rows under a row, top to bottom.
    QList<int> ChildKeys(int key)
    {
        const QModelIndex parent = key < 0 ? QModelIndex() : Row(key);
        QList<int> keys;
        for (int row = 0; row < model().rowCount(parent); ++row)
            keys << model().data(model().index(row, 0, parent), Qt::DisplayRole).toInt();
        return keys;
    }
    // Every row widget of the tree.
    QList<CHistoryRowEditor*> Editors()
    {
        QList<CHistoryRowEditor*> editors;
        QList<QModelIndex> pending {QModelIndex()};
        while (!pending.isEmpty()) {
            const QModelIndex parent = pending.takeFirst();
            for (int row = 0; row < model().rowCount(parent); ++row) {
                const QModelIndex index = model().index(row, 0, parent);
                if (auto* editor = qobject_cast<CHistoryRowEditor*>(history().View()->indexWidget(index)))
                    editors << editor;
                pending << index;
            }
        }
        return editors;
    }
    // How many row widgets let their row be deleted, of how many.
    QPair<int, int> Deletable()
    {
        int enabled = 0;
        const QList<CHistoryRowEditor*> editors = Editors();
        for (CHistoryRowEditor* editor : editors)
            enabled += editor->DeleteEnabled() ? 1 : 0;
        return {enabled, editors.size()};
    }

    CScriptedPrompts ownPrompts;
    CScriptedPrompts& prompts;
    CShellWindows windows;
    ShellFixture shell;
};
