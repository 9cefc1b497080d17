// The three scale choosers (left Y scale, right Y scale, X axis), the choice of
// a plot as X axis, and the placing of the choosers, the tool bar and its
// toggle button when the window is resized.

#include "graph/GraphWindow.h"

#include "core/Utilities.h"
#include "windowbase/MultiLanguage.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QResizeEvent>
#include <QToolBar>

namespace {

// Each chooser is a 20-pixel arrow over the strip it sits on; its list opens
// as wide as its texts.
QString ChooserStyle(const char* dropDownColour)
{
    return QStringLiteral("QComboBox { border: 0px; width: 100px; }"
                          "QComboBox::down-arrow { image: url(:/images/GraphToolbar/down_arrow.png);"
                          " width: 12px; height: 12px; border: 0px; background: transparent; }"
                          "QComboBox::down-arrow:on { top: 1px; left: 1px; }"
                          "QComboBox::drop-down { border: 0px; border-width: 0px; width: 20px;"
                          " background-color: %1; }")
        .arg(QLatin1String(dropDownColour));
}

} // namespace

void CGraphWindow::InitScaleCombos()
{
    m_leftScaleCombo = new QComboBox(this);
    m_rightScaleCombo = new QComboBox(this);
    m_xScaleCombo = new QComboBox(this);
    m_leftScaleCombo->setObjectName(QStringLiteral("m_leftScaleCombo"));
    m_rightScaleCombo->setObjectName(QStringLiteral("m_rightScaleCombo"));
    m_xScaleCombo->setObjectName(QStringLiteral("m_xScaleCombo"));
    m_leftScaleCombo->setStyleSheet(ChooserStyle("rgb(232,232,232)"));
    m_rightScaleCombo->setStyleSheet(ChooserStyle("rgb(232,232,232)"));
    m_xScaleCombo->setStyleSheet(ChooserStyle("rgb(128,128,128)"));
    for (QComboBox* combo : {m_leftScaleCombo, m_rightScaleCombo, m_xScaleCombo}) {
        combo->hide();
        combo->view()->setSizePolicy(QSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Ignored));
    }
    repaint();
}

void CGraphWindow::BuildScaleCombos()
{
    // No slot sees a half-filled chooser.
    disconnect(
        m_leftScaleCombo, QOverload<int>::of(&QComboBox::activated), this, &CGraphWindow::OnLeftScaleComboChanged);
    disconnect(
        m_rightScaleCombo, QOverload<int>::of(&QComboBox::activated), this, &CGraphWindow::OnRightScaleComboChanged);
    disconnect(m_xScaleCombo, QOverload<int>::of(&QComboBox::activated), this, &CGraphWindow::OnXScaleComboChanged);

    const int n = m_model.plots.size();
    m_leftScaleCombo->clear();
    m_rightScaleCombo->clear();
    m_xScaleCombo->clear();
    m_scaleComboPlots.clear();
    m_xScaleCombo->addItem(GetCommonRate() != 0 ? tr("Time") : tr("Samples"));
    for (int i = 0; i < n; ++i) {
        const QString text = PlotTitle(m_model.plots.at(i));
        if (m_model.plots.at(i).m_visible) {
            m_leftScaleCombo->addItem(text);
            m_rightScaleCombo->addItem(text);
            m_scaleComboPlots.append(i);
        }
        // A graph of one series has nothing to draw it against.
        if (n != 1)
            m_xScaleCombo->addItem(text);
    }
    m_model.leftScalePlot = 0;
    m_model.rightScalePlot = 1;
    m_xScaleCombo->setEnabled(m_model.graphType != 3 && !m_locked);

    connect(m_leftScaleCombo, QOverload<int>::of(&QComboBox::activated), this, &CGraphWindow::OnLeftScaleComboChanged);
    connect(
        m_rightScaleCombo, QOverload<int>::of(&QComboBox::activated), this, &CGraphWindow::OnRightScaleComboChanged);
    connect(m_xScaleCombo, QOverload<int>::of(&QComboBox::activated), this, &CGraphWindow::OnXScaleComboChanged);
}

void CGraphWindow::SelectScaleCombos()
{
    m_model.leftScalePlot = -1;
    m_model.rightScalePlot = -1;
    for (int i = 0; i < m_model.plots.size(); ++i) {
        if (!m_model.plots.at(i).m_visible)
            continue;
        if (m_model.leftScalePlot == -1) {
            m_model.leftScalePlot = i;
        } else {
            m_model.rightScalePlot = i;
            break;
        }
    }
}

void CGraphWindow::ResizeScaleCombos()
{
    const int visible = GetNumVisiblePlots();
    m_leftScaleCombo->hide();
    m_rightScaleCombo->hide();
    m_xScaleCombo->hide();
    if (visible < 1)
        return;
    m_leftScaleCombo->setGeometry(m_plotRect.left(), m_plotRect.top() - 28, 20, 20);
    m_leftScaleCombo->setCurrentIndex(PlotIndexToVisiblePlotIndex(m_model.leftScalePlot));
    m_leftScaleCombo->show();
    if (visible != 1) {
        m_rightScaleCombo->setGeometry(m_plotRect.right() - 20, m_plotRect.top() - 28, 20, 20);
        m_rightScaleCombo->setCurrentIndex(PlotIndexToVisiblePlotIndex(m_model.rightScalePlot));
        m_rightScaleCombo->show();
    }
    m_xScaleCombo->setGeometry(m_plotRect.left(), m_plotRect.bottom() + 22, 20, 20);
    m_xScaleCombo->setCurrentIndex(m_model.xPlotIndex + 1);
    m_xScaleCombo->show();
}

void CGraphWindow::RepositionScaleCombos()
{
    if (GetNumPlots() == 0)
        return;
    m_leftScaleCombo->move(m_plotRect.left(), m_plotRect.top() - 28);
    if (GetNumPlots() != 1)
        m_rightScaleCombo->move(m_plotRect.right() - 20, m_plotRect.top() - 28);
    m_xScaleCombo->move(m_plotRect.left(), m_plotRect.bottom() + 22);
}

void CGraphWindow::OnLeftScaleComboChanged(int index)
{
    if (index < 0 || index >= m_scaleComboPlots.size())
        return;
    m_model.leftScalePlot = m_scaleComboPlots.at(index);
    update();
    notifyHasNewDataToSave();
}

void CGraphWindow::OnRightScaleComboChanged(int index)
{
    if (index < 0 || index >= m_scaleComboPlots.size())
        return;
    m_model.rightScalePlot = m_scaleComboPlots.at(index);
    update();
    notifyHasNewDataToSave();
}

void CGraphWindow::OnXScaleComboChanged(int index)
{
    if (m_model.graphType == 3)
        return;
    m_model.xPlotIndex = index - 1;
    if (index <= 0 || index > m_model.plots.size()) {
        m_model.xPlotIndex = -1;
        SetXPlot(nullptr, true, 0);
        SetGraphType(1);
    } else {
        CGraphPlot plot = GetPlot(index - 1);
        SetXPlot(&plot, false, index - 1);
        SetGraphType(2);
        SetAxisMinMax(-1, plot.m_min, plot.m_max, true);
    }
    AutoScaleAllAxis(LoggerIsRunning());
    SelectCursorPlot(-1, false, nullptr);
    update();
}

void CGraphWindow::SetXPlot(CGraphPlot* plot, bool toTime, int index)
{
    if (m_model.xPlot.m_key != -1) {
        for (int i = 0; i < m_model.plots.size(); ++i) {
            if (m_model.plots.at(i).m_key != m_model.xPlot.m_key)
                continue;
            CGraphPlot shown = m_model.plots.at(i);
            shown.m_visible = true;
            UpdatePlot(shown, i);
        }
        m_model.xPlot.init();
    }
    if (!toTime && plot && index >= 0 && index < m_model.plots.size()) {
        m_model.xPlot.m_key = plot->m_key;
        m_model.xPlot.m_min = plot->m_min;
        m_model.xPlot.m_max = plot->m_max;
        m_model.xPlot.m_name = plot->m_name;
        m_model.xPlot.m_unit = plot->m_unit;
        m_model.xPlot.m_autoScale = plot->m_autoScale;
        m_model.xPlot.m_color = plot->m_color;
        // The X axis is not drawn as a line, not auto-scaled, not on a Y scale.
        plot->m_visible = false;
        UpdatePlot(*plot, index);
    }
    BuildScaleCombos();
    SelectScaleCombos();
    ResizeScaleCombos();
}

void CGraphWindow::resizeEvent(QResizeEvent* event)
{
    CPradovalWindow::resizeEvent(event);
    if (isMinimized())
        return;
    const QMargins margins = contentsMargins();
    const int w = width();
    const int h = height();
    if (m_toolBar && m_toolBarToggleButton) {
        // The buttons line up from the toggle button on. The language's side
        // holds at once, the application's direction only from the next
        // start: the tool bar takes its side, or its first buttons would
        // lie outside the window until then.
        const bool rightToLeft = MultiLanguage::isRTL();
        m_toolBar->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        if (rightToLeft) {
            m_toolBar->move(margins.left() - 41, h - 41);
            m_toolBarToggleButton->move(w - margins.right() - 41, h - 40);
        } else {
            m_toolBar->move(margins.left() + 40, h - 41);
            m_toolBarToggleButton->move(margins.left(), h - 40);
        }
        m_toolBar->resize(w - margins.left() - margins.right(), 40);
        m_toolBarToggleButton->resize(40, 40 - margins.bottom());
    }
    ResizeScaleCombos();
}
