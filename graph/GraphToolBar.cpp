/*
 * Builds a graph window's tool bar from one table of entries and keeps the buttons' states and
 * positions in step with the window. Build has to come first: it creates the bar, the actions and
 * the toggle button that Toggle and Place use without a null check. The table, the position enum,
 * the checked list in Refresh and the window's slot list are matched by index alone, so a tool
 * added or moved must change in all of them. Refresh gets the graph's state as plain values and
 * touches only the actions that differ from it.
 */
#include "graph/GraphToolBar.h"

#include "core/GlobalColors.h"
#include "drawing/DeferredIcon.h"
#include "windowbase/MultiAction.h"
#include "windowbase/MultiLanguage.h"
#include "windowbase/WindowToolBar.h"

#include <QPushButton>
#include <QToolBar>

namespace {

struct ToolBarEntry {
    const char* text;
    MultiActionKeyType key;
    bool checkable;
    // Base name that the four picture paths are made from; null makes Build take the table's print
    // pictures instead.
    const char* image;
};

// Tool-bar positions, as the refresh addresses them.
enum ToolPos {
    // Same order as the entries in Build. Print has to stay last, because Refresh uses its
    // position as the size of its arrays.
    PosZoom,
    PosCrop,
    PosPan,
    PosAutoscale,
    PosCursor,
    PosCursor2,
    PosAddAnnotation,
    PosMoveAnnotation,
    PosProperties,
    PosCopy,
    PosExport,
    PosPredict,
    PosAddPredict,
    PosErasePredict,
    PosPrint,
};

// Read when first shown: the first graph is made hidden at the start.
QIcon Picture(const QString& path)
{
    return DeferredIcon({{QStringLiteral(":/images/") + path}});
}

} // namespace

void CGraphToolBar::Build(QWidget& window)
{
    // The texts stay untranslated in this static table and go through tr when Build runs. Keys
    // repeat (40 twice, 49 five times), so a button is identified by its position, not by its key.
    static const ToolBarEntry entries[] = {
        {QT_TR_NOOP("Zoom"), MultiActionKeyType(40), true, "Zoom-to-selection"},
        {QT_TR_NOOP("Crop"), MultiActionKeyType(40), false, "crop"},
        {QT_TR_NOOP("Pan"), MultiActionKeyType(41), true, "Pan"},
        {QT_TR_NOOP("Autoscale"), MultiActionKeyType(42), false, "Autoscale"},
        {QT_TR_NOOP("Cursor"), MultiActionKeyType(43), true, "First-cursor"},
        {QT_TR_NOOP("Second Cursor"), MultiActionKeyType(44), true, "Second-cursor"},
        {QT_TR_NOOP("Add Annotation"), MultiActionKeyType(45), false, "Add-annotation"},
        {QT_TR_NOOP("Move Annotation"), MultiActionKeyType(46), true, "Move-annotation"},
        {QT_TR_NOOP("Properties"), MultiActionKeyType(47), false, "Properties"},
        {QT_TR_NOOP("Copy Graph"), MultiActionKeyType(48), false, "Split-graph"},
        {QT_TR_NOOP("Export"), MultiActionKeyType(49), false, "Export-to-Excel"},
        {QT_TR_NOOP("Predict"), MultiActionKeyType(49), true, "Predict"},
        {QT_TR_NOOP("Add Prediction"), MultiActionKeyType(49), false, "Add-Prediction"},
        {QT_TR_NOOP("Erase Prediction"), MultiActionKeyType(49), true, "Erase-prediction"},
        {QT_TR_NOOP("Print"), MultiActionKeyType(49), false, nullptr},
    };

    m_toolBar = NewWindowToolBar(window, toolbarBackColor);
    m_toolBar->setObjectName(QStringLiteral("m_toolBar"));
    const QPalette palette = WindowToolBarPalette(toolbarBackColor);

    // The two checks catch a missing entry or position, but not two that have changed places.
    static_assert(sizeof entries / sizeof entries[0] == ToolCount, "one entry per tool");
    static_assert(PosPrint + 1 == ToolCount, "one position per tool");
    for (int tool = 0; tool < ToolCount; ++tool) {
        const ToolBarEntry& entry = entries[tool];
        QString normal, pressed, hover, disabled;
        if (entry.image) {
            const QString name = QLatin1String(entry.image);
            normal = QStringLiteral("GraphToolbar/Graph_Normal/") + name + QStringLiteral("_normal.png");
            pressed = QStringLiteral("GraphToolbar/Graph_Press/") + name + QStringLiteral("_press.png");
            // The space in the folder name is part of the resource path.
            hover = QStringLiteral("GraphToolbar/Graph_ Rollover/") + name + QStringLiteral("_Rollover.png");
            disabled = QStringLiteral("GraphToolbar/Graph_Disable/") + name + QStringLiteral("_disable.png");
            // Two hover pictures carry names of their own.
            if (name == QLatin1String("crop"))
                hover = QStringLiteral("GraphToolbar/Graph_ Rollover/crop_rollover.png");
            if (name == QLatin1String("Move-annotation"))
                hover = QStringLiteral("GraphToolbar/Graph_ Rollover/Move-annotatio_Rollover.png");
        } else {
            normal = QStringLiteral("table/Print_normal.png");
            pressed = QStringLiteral("table/Print_press.png");
            hover = QStringLiteral("table/Print_Rollover.png");
            disabled = QStringLiteral("table/Print_disable.png");
        }
        // The window is the parent and so owns the action; the list holds plain pointers for
        // access by position.
        auto* action = new MultiAction(Picture(normal), tr(entry.text), &window);
        action->setToolTip(tr(entry.text));
        action->setNormalIcon(Picture(normal));
        action->setPressedIcon(Picture(pressed));
        action->setHoverIcon(Picture(hover));
        action->setDisabledIcon(Picture(disabled));
        action->setKey(entry.key);
        action->setCheckable(entry.checkable);
        m_toolBarActions.append(action);
    }
    // A second pass, since widgetForAction finds a button only after its action was added to the
    // bar.
    for (MultiAction* action : m_toolBarActions) {
        m_toolBar->addAction(action);
        QWidget* button = m_toolBar->widgetForAction(action);
        action->setAssociatedWidget(button);
        if (button)
            button->installEventFilter(action);
    }

    auto* toggle = new QPushButton(&window);
    toggle->setObjectName(QStringLiteral("m_toolBarToggleButton"));
    toggle->setIcon(Picture(QStringLiteral("GraphToolbar/Closing-toolbar.png")));
    toggle->setText(QString());
    toggle->setFlat(true);
    toggle->setCheckable(true);
    // A flat button paints no background of its own at rest, so it is filled from the bar's
    // palette to match the strip.
    toggle->setAutoFillBackground(true);
    toggle->setPalette(palette);
    m_toolBarToggleButton = toggle;
}

void CGraphToolBar::Toggle()
{
    // Goes by the bar's real visibility, not by the button's checked flag; the picture shows what
    // the next click will do.
    if (m_toolBar->isVisible()) {
        m_toolBar->hide();
        m_toolBarToggleButton->setIcon(Picture(QStringLiteral("GraphToolbar/Opening-toolbar.png")));
    } else {
        m_toolBar->show();
        m_toolBarToggleButton->setIcon(Picture(QStringLiteral("GraphToolbar/Closing-toolbar.png")));
    }
}

void CGraphToolBar::Refresh(const CGraphToolState& state)
{
    // Until Build has filled the list there is nothing to address by position.
    if (m_toolBarActions.size() <= PosPrint)
        return;
    // Holds positions 0 to 13: Print, at 14, is left out and keeps the state Build gave it.
    bool enabled[PosPrint] = {};
    // The default for every tool; Pan, Properties, Copy Graph and Export keep it, the others are
    // overwritten below.
    const bool idle = !state.running && state.plots;
    for (bool& on : enabled)
        on = idle;
    const bool notBar = !state.bars;

    // Needs no plots and holds during a run too, as for Autoscale and Predict below.
    enabled[PosZoom] = notBar;
    // Cropping cuts the run's series while it is still being filled: not during a run.
    enabled[PosCrop] = !state.running && state.cursor && state.cursor2 && state.cursor2Right;
    enabled[PosAutoscale] = notBar;
    enabled[PosCursor] = state.plots && notBar;
    // A second cursor needs the first, so taking the first away disables this button.
    enabled[PosCursor2] = state.cursor && notBar;
    enabled[PosAddAnnotation] = state.cursor;
    enabled[PosMoveAnnotation] = state.annotations;
    enabled[PosPredict] = notBar;
    enabled[PosAddPredict] = state.predictMode && state.curves && notBar;
    enabled[PosErasePredict] = state.predictMode && notBar;

    const int mode = state.mouseMode;
    // By position, Zoom to Erase Prediction. The mouse modes are those the window's slots set: 1
    // zoom, 4 pan, 10 move annotation, 8 predict, 9 erase prediction. With mode 4 only Pan is
    // checked, besides any placed cursors.
    const bool checked[PosPrint] = {mode == 1, false, mode == 4, false, state.cursor, state.cursor2, false, mode == 10,
        false, false, false, mode == 8, false, mode == 9};
    for (int i = 0; i < PosPrint; ++i) {
        MultiAction* action = m_toolBarActions.at(i);
        // A click flips a checkable action by itself; this puts it back to the real state.
        // setChecked does not emit triggered, so the window's slots do not run again.
        if (action->isCheckable() && action->isChecked() != checked[i])
            action->setChecked(checked[i]);
        // The pictures change only with the state: no repaint every refresh.
        if (action->isEnabled() != enabled[i])
            action->SetEnabledWithIcon(enabled[i]);
    }
}

void CGraphToolBar::Place(const QWidget& window)
{
    const QMargins margins = window.contentsMargins();
    const int w = window.width();
    const int h = window.height();
    // The buttons line up from the toggle button on. The language's side
    // holds at once, the application's direction only from the next start:
    // the tool bar takes its side, or its first buttons would lie outside the
    // window until then.
    const bool rightToLeft = MultiLanguage::isRTL();
    m_toolBar->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    if (rightToLeft) {
        // The bar starts left of the window so that it ends where the toggle button begins. With a
        // width of 600 and side margins of 4 it covers columns -37 to 554, and the button starts
        // at 555.
        m_toolBar->move(margins.left() - 41, h - 41);
        m_toolBarToggleButton->move(w - margins.right() - 41, h - 40);
    } else {
        m_toolBar->move(margins.left() + 40, h - 41);
        m_toolBarToggleButton->move(margins.left(), h - 40);
    }
    // As wide as the area inside the margins although it starts beside the toggle button, so its
    // far end runs past that area.
    m_toolBar->resize(w - margins.left() - margins.right(), 40);
    // Shortened by the bottom margin, so that the button, starting 40 above the window's bottom
    // edge, ends at the margin.
    m_toolBarToggleButton->resize(40, 40 - margins.bottom());
}

QRect CGraphToolBar::Strip() const
{
    // In window coordinates. Before Build the null rectangle contains no paint region, so the
    // window's paint then leaves no plot lines out.
    return m_toolBar ? QRect(m_toolBar->pos(), m_toolBar->size()) : QRect();
}
