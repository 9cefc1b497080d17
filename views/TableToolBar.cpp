/*
 * Builds a strip of font and print entries into the given row and folds it away or back on
 * request. Each entry becomes an action with its pictures, goes on the bar, and is then tied to
 * the button the bar made for it; the folding button is dressed last. Font() and Print() read
 * positions 0 and 1 of the action list, so the order of the entries table must stay as it is.
 */
#include "views/TableToolBar.h"

#include "core/GlobalColors.h"
#include "drawing/DeferredIcon.h"
#include "windowbase/MultiAction.h"
#include "windowbase/WindowToolBar.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolBar>

CTableToolBar::CTableToolBar(QWidget& window, QHBoxLayout& row, QPushButton& toggle)
    : m_Toggle(toggle)
{
    m_bar = NewWindowToolBar(window, table_toolbarBackColor);

    struct Entry {
        const char* text;
        MultiActionKeyType key;
        const char* picture;
    };
    // The window's texts: translated in its context.
    const Entry entries[] = {
        {QT_TRANSLATE_NOOP("CTableWindow", "Font Settings"), MultiActionKeyType(43), "Properties"},
        {QT_TRANSLATE_NOOP("CTableWindow", "Print"), MultiActionKeyType(42), "Print"},
    };
    // Read when first drawn: every table window builds these, and the pressed,
    // hover and disabled forms are seldom shown.
    for (const Entry& entry : entries) {
        const QString base = QStringLiteral("://images/table/") + QLatin1String(entry.picture);
        auto* action = new MultiAction(DeferredIcon({{base + QStringLiteral("_normal.png")}}),
            QCoreApplication::translate("CTableWindow", entry.text), &window);
        action->setKey(entry.key);
        action->setPressedIcon(DeferredIcon({{base + QStringLiteral("_press.png")}}));
        action->setHoverIcon(DeferredIcon({{base + QStringLiteral("_Rollover.png")}}));
        action->setDisabledIcon(DeferredIcon({{base + QStringLiteral("_disable.png")}}));
        m_actions.append(action);
    }
    // The bar makes a button only once the action is on it, so addAction must come before
    // widgetForAction. The action then filters that button's events.
    for (MultiAction* action : m_actions) {
        m_bar->addAction(action);
        QWidget* button = m_bar->widgetForAction(action);
        action->setAssociatedWidget(button);
        button->installEventFilter(action);
    }

    toggle.setText(QString());
    toggle.setIcon(DeferredIcon({{QStringLiteral(":/images/table/Closing-toolbar.png")}}));
    toggle.setFlat(true);
    toggle.setCheckable(true);
    toggle.setAutoFillBackground(true);
    toggle.setPalette(WindowToolBarPalette(table_toolbarBackColor));
    row.addWidget(m_bar);
}

void CTableToolBar::SetEnabled(bool enabled)
{
    m_bar->setEnabled(enabled);
}

void CTableToolBar::Toggle()
{
    // The picture changes together with the bar: the closing one while it is shown, which the
    // constructor starts with, the opening one while it is folded.
    if (m_bar->isVisible()) {
        m_Toggle.setIcon(DeferredIcon({{QStringLiteral(":/images/table/Opening-toolbar.png")}}));
        m_bar->hide();
    } else {
        m_Toggle.setIcon(DeferredIcon({{QStringLiteral(":/images/table/Closing-toolbar.png")}}));
        m_bar->show();
    }
}
