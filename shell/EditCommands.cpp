#include "shell/EditCommands.h"

#include "windowbase/WindowViews.h"

#include <QMdiArea>

namespace {

INotesView* ActiveNotes(const QMdiArea& area)
{
    return dynamic_cast<INotesView*>(area.activeSubWindow());
}

} // namespace

CEditCommands::CEditCommands(QMdiArea& area)
    : m_Area(area)
{ }

void CEditCommands::onUndo()
{
    if (INotesView* notes = ActiveNotes(m_Area))
        notes->undo();
}

void CEditCommands::onRedo()
{
    if (INotesView* notes = ActiveNotes(m_Area))
        notes->redo();
}

void CEditCommands::onCut()
{
    if (INotesView* notes = ActiveNotes(m_Area))
        notes->cut();
}

void CEditCommands::onCopy()
{
    if (INotesView* notes = ActiveNotes(m_Area))
        notes->copy();
}

void CEditCommands::onPaste()
{
    if (INotesView* notes = ActiveNotes(m_Area))
        notes->paste();
}
