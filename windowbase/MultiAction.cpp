/*
 * Swaps an action's icon to follow the mouse over its associated widget and the action's enabled
 * and checked state. The event filter only watches: it passes each event on. While the action is
 * disabled the filter leaves the icon alone, so the one set by Disable stays until Enable.
 */
#include "windowbase/MultiAction.h"

#include <QEvent>
#include <QWidget>

MultiAction::MultiAction(QObject* parent)
    : QAction(parent)
{ }

MultiAction::MultiAction(const QString& text, QObject* parent)
    : QAction(text, parent)
{ }

// All four states start with the same icon, so the action looks alike in each until they are given
// their own.
MultiAction::MultiAction(const QIcon& icon, const QString& text, QObject* parent)
    : QAction(icon, text, parent)
    , m_PressedIcon(icon)
    , m_DisabledIcon(icon)
    , m_HoverIcon(icon)
    , m_NormalIcon(icon)
{ }

const QIcon& MultiAction::restingIcon() const
{
    return isCheckable() && isChecked() ? m_PressedIcon : m_NormalIcon;
}

bool MultiAction::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_AssociatedWidget || watched != m_AssociatedWidget)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::Leave:
        if (isEnabled())
            setIcon(restingIcon());
        break;
    // The cursor is normally still over the widget after a click, hence the hover icon; Leave
    // later brings back the resting one.
    case QEvent::MouseButtonRelease:
        if (isEnabled())
            setIcon(m_HoverIcon);
        break;
    case QEvent::Enter:
        if (isEnabled())
            setIcon(m_HoverIcon);
        m_AssociatedWidget->setCursor(Qt::ArrowCursor);
        break;
    default:
        break;
    }
    return false;
}

void MultiAction::Enable()
{
    setEnabled(true);
    setIcon(m_NormalIcon);
}

void MultiAction::Disable()
{
    setEnabled(false);
    setIcon(m_DisabledIcon);
}

void MultiAction::SetEnabledWithIcon(bool enabled)
{
    if (enabled)
        Enable();
    else
        Disable();
}

void MultiAction::RefreshNormal()
{
    setIcon(m_NormalIcon);
}
