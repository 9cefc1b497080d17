// The graph's own tool bar: fifteen picture buttons in the strip along the
// bottom edge, the button that hides and shows them, and the refresh that keeps
// each button's state in step with the graph.

#include "graph/GraphWindow.h"

#include "core/GlobalColors.h"
#include "drawing/DeferredIcon.h"
#include "graph/GraphProperties.h"
#include "windowbase/MultiAction.h"
#include "windowbase/PromptService.h"

#include <QPushButton>
#include <QToolBar>

namespace {

struct ToolBarEntry {
    const char* text;
    MultiActionKeyType key;
    bool checkable;
    void (CGraphWindow::*slot)();
    const char* image;
};

// Tool-bar positions, as the refresh addresses them.
enum ToolPos {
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

QPalette StripPalette()
{
    QPalette palette;
    for (QPalette::ColorRole role : {QPalette::Button, QPalette::Light, QPalette::Midlight, QPalette::Dark,
             QPalette::Mid, QPalette::Shadow, QPalette::Window})
        palette.setBrush(role, QBrush(toolbarBackColor));
    return palette;
}

// Read when first shown: the first graph is made hidden at the start.
QIcon Picture(const QString& path)
{
    return DeferredIcon({{QStringLiteral(":/images/") + path}});
}

} // namespace

void CGraphWindow::InitToolBar()
{
    static const ToolBarEntry entries[] = {
        {QT_TR_NOOP("Zoom"), MultiActionKeyType(40), true, &CGraphWindow::OnZoom, "Zoom-to-selection"},
        {QT_TR_NOOP("Crop"), MultiActionKeyType(40), false, &CGraphWindow::OnCrop, "crop"},
        {QT_TR_NOOP("Pan"), MultiActionKeyType(41), true, &CGraphWindow::OnPan, "Pan"},
        {QT_TR_NOOP("Autoscale"), MultiActionKeyType(42), false, &CGraphWindow::OnAutoscale, "Autoscale"},
        {QT_TR_NOOP("Cursor"), MultiActionKeyType(43), true, &CGraphWindow::OnCursor, "First-cursor"},
        {QT_TR_NOOP("Second Cursor"), MultiActionKeyType(44), true, &CGraphWindow::OnCursor2, "Second-cursor"},
        {QT_TR_NOOP("Add Annotation"), MultiActionKeyType(45), false, &CGraphWindow::OnAddAnnotation, "Add-annotation"},
        {QT_TR_NOOP("Move Annotation"), MultiActionKeyType(46), true, &CGraphWindow::OnMoveAnnotation,
            "Move-annotation"},
        {QT_TR_NOOP("Properties"), MultiActionKeyType(47), false, &CGraphWindow::OnProperties, "Properties"},
        {QT_TR_NOOP("Copy Graph"), MultiActionKeyType(48), false, &CGraphWindow::OnCopyGraph, "Split-graph"},
        {QT_TR_NOOP("Export"), MultiActionKeyType(49), false, &CGraphWindow::OnExportGraph, "Export-to-Excel"},
        {QT_TR_NOOP("Predict"), MultiActionKeyType(49), true, &CGraphWindow::OnPredict, "Predict"},
        {QT_TR_NOOP("Add Prediction"), MultiActionKeyType(49), false, &CGraphWindow::OnAddPredict, "Add-Prediction"},
        {QT_TR_NOOP("Erase Prediction"), MultiActionKeyType(49), true, &CGraphWindow::OnErasePredict,
            "Erase-prediction"},
        {QT_TR_NOOP("Print"), MultiActionKeyType(49), false, &CGraphWindow::OnPrint, nullptr},
    };

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("m_toolBar"));
    const QPalette palette = StripPalette();
    m_toolBar->setPalette(palette);
    m_toolBar->setAutoFillBackground(true);
    m_toolBar->setMovable(false);
    m_toolBar->resize(200, 26);
    m_toolBar->setStyleSheet(QStringLiteral("QToolBar { border:none;}"));
    m_toolBar->setIconSize(QSize(24, 24));

    for (const ToolBarEntry& entry : entries) {
        QString normal, pressed, hover, disabled;
        if (entry.image) {
            const QString name = QLatin1String(entry.image);
            normal = QStringLiteral("GraphToolbar/Graph_Normal/") + name + QStringLiteral("_normal.png");
            pressed = QStringLiteral("GraphToolbar/Graph_Press/") + name + QStringLiteral("_press.png");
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
        auto* action = new MultiAction(Picture(normal), tr(entry.text), this);
        action->setToolTip(tr(entry.text));
        action->setNormalIcon(Picture(normal));
        action->setPressedIcon(Picture(pressed));
        action->setHoverIcon(Picture(hover));
        action->setDisabledIcon(Picture(disabled));
        action->setKey(entry.key);
        action->setCheckable(entry.checkable);
        connect(action, &QAction::triggered, this, entry.slot);
        m_toolBarActions.append(action);
    }
    for (MultiAction* action : m_toolBarActions) {
        m_toolBar->addAction(action);
        QWidget* button = m_toolBar->widgetForAction(action);
        action->setAssociatedWidget(button);
        if (button)
            button->installEventFilter(action);
    }

    auto* toggle = new QPushButton(this);
    toggle->setObjectName(QStringLiteral("m_toolBarToggleButton"));
    toggle->setIcon(Picture(QStringLiteral("GraphToolbar/Closing-toolbar.png")));
    toggle->setText(QString());
    toggle->setFlat(true);
    toggle->setCheckable(true);
    toggle->setAutoFillBackground(true);
    toggle->setPalette(palette);
    connect(toggle, &QPushButton::clicked, this, &CGraphWindow::OnGraphToggle);
    m_toolBarToggleButton = toggle;
}

void CGraphWindow::OnGraphToggle()
{
    if (m_toolBar->isVisible()) {
        m_toolBar->hide();
        m_toolBarToggleButton->setIcon(Picture(QStringLiteral("GraphToolbar/Opening-toolbar.png")));
    } else {
        m_toolBar->show();
        m_toolBarToggleButton->setIcon(Picture(QStringLiteral("GraphToolbar/Closing-toolbar.png")));
    }
}

void CGraphWindow::UpdateButtons()
{
    if (m_toolBarActions.size() <= PosPrint)
        return;
    bool enabled[PosPrint] = {};
    const bool idle = !m_running && !m_model.plots.isEmpty();
    for (bool& on : enabled)
        on = idle;
    const bool notBar = m_model.graphType != 3;
    bool annotations = false;
    for (const CGraphPlot& plot : m_model.plots)
        annotations = annotations || plot.GetNumAnnotations() > 0;

    enabled[PosZoom] = notBar;
    // Cropping cuts the run's series while it is still being filled: not during a run.
    enabled[PosCrop] = !m_running && m_model.cursorPlot != -1 && m_model.cursor2Plot != -1
        && m_model.cursor2Sample > m_model.cursorSample;
    enabled[PosAutoscale] = notBar;
    enabled[PosCursor] = !m_model.plots.isEmpty() && notBar;
    enabled[PosCursor2] = m_model.cursorPlot != -1 && notBar;
    enabled[PosAddAnnotation] = m_model.cursorPlot != -1;
    enabled[PosMoveAnnotation] = annotations;
    enabled[PosPredict] = notBar;
    enabled[PosAddPredict] = m_interaction.predictMode && !m_model.predictPlots.isEmpty() && notBar;
    enabled[PosErasePredict] = m_interaction.predictMode && notBar;

    const bool checked[PosPrint] = {m_interaction.mouseMode == 1, false, m_interaction.mouseMode == 4, false,
        m_model.cursorPlot != -1, m_model.cursor2Plot != -1, false, m_interaction.mouseMode == 10, false, false, false,
        m_interaction.mouseMode == 8, false, m_interaction.mouseMode == 9};
    for (int i = 0; i < PosPrint; ++i) {
        MultiAction* action = m_toolBarActions.at(i);
        if (action->isCheckable() && action->isChecked() != checked[i])
            action->setChecked(checked[i]);
        // The pictures change only with the state: no repaint every refresh.
        if (action->isEnabled() != enabled[i])
            action->SetEnabledWithIcon(enabled[i]);
    }
}

void CGraphWindow::OnProperties()
{
    CGraphProperties dialog(m_parts.prompts);
    dialog.setObjectName(QStringLiteral("CGraphProperties"));
    dialog.Init(this);
    if (m_parts.prompts.Exec(dialog) == QDialog::Accepted) {
        notifyHasNewDataToSave();
        RepositionScaleCombos();
    }
}
