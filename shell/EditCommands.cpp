/*
 * Passes each edit command, as a member function pointer, through OnNotes to the active subwindow.
 */
#include "shell/EditCommands.h"

#include "windowbase/WindowViews.h"

#include <QMdiArea>
#include <QMdiSubWindow>

CEditCommands::CEditCommands(QMdiArea& area)
    : m_Area(area)
{ }

void CEditCommands::OnNotes(void (INotesView::*edit)())
{
    // The cast also gives null when no subwindow is active, so that case needs no check of its
    // own.
    if (auto* notes = dynamic_cast<INotesView*>(m_Area.activeSubWindow()))
        (notes->*edit)();
}

void CEditCommands::onUndo()
{
    OnNotes(&INotesView::undo);
}

void CEditCommands::onRedo()
{
    OnNotes(&INotesView::redo);
}

void CEditCommands::onCut()
{
    OnNotes(&INotesView::cut);
}

void CEditCommands::onCopy()
{
    OnNotes(&INotesView::copy);
}

void CEditCommands::onPaste()
{
    OnNotes(&INotesView::paste);
}
