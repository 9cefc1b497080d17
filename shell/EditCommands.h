#pragma once

#include <QObject>

class INotesView;
class QMdiArea;

// The Edit menu's commands, which act on the area's active notes window and
// do nothing where another window is active.
class CEditCommands : public QObject
{
    Q_OBJECT

public:
    explicit CEditCommands(QMdiArea& area);

public slots:
    void onUndo();
    void onRedo();
    void onCut();
    void onCopy();
    void onPaste();

private:
    // Gives the active notes window the edit, if a notes window is active.
    void OnNotes(void (INotesView::*edit)());

    QMdiArea& m_Area;
};
