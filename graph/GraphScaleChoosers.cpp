/*
 * Builds three combo boxes once, refills them from the model's plots, and keeps them at fixed
 * offsets from the plot area. Build must run before any call that touches the boxes, as their
 * pointers start null. Fill then sets the entries and the entry-to-plot list, and Show selects
 * from those entries, so it has to follow Fill whenever the plots change. PlotOfEntry turns a
 * chosen Y entry back into a plot index.
 */
#include "graph/GraphScaleChoosers.h"

#include "graph/GraphModel.h"

#include <QAbstractItemView>
#include <QComboBox>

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

void CGraphScaleChoosers::Build(QWidget& window)
{
    // The window, as Qt parent, owns and deletes the boxes.
    m_leftScaleCombo = new QComboBox(&window);
    m_rightScaleCombo = new QComboBox(&window);
    m_xScaleCombo = new QComboBox(&window);
    m_leftScaleCombo->setObjectName(QStringLiteral("m_leftScaleCombo"));
    m_rightScaleCombo->setObjectName(QStringLiteral("m_rightScaleCombo"));
    m_xScaleCombo->setObjectName(QStringLiteral("m_xScaleCombo"));
    m_leftScaleCombo->setStyleSheet(ChooserStyle("rgb(232,232,232)"));
    m_rightScaleCombo->setStyleSheet(ChooserStyle("rgb(232,232,232)"));
    m_xScaleCombo->setStyleSheet(ChooserStyle("rgb(128,128,128)"));
    for (QComboBox* combo : {m_leftScaleCombo, m_rightScaleCombo, m_xScaleCombo}) {
        combo->hide();
        // The view's width policy lets the list grow past the 20-pixel box.
        combo->view()->setSizePolicy(QSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Ignored));
    }
}

void CGraphScaleChoosers::Fill(const CGraphModel& model, bool timed)
{
    const int n = model.PlotCount();
    m_leftScaleCombo->clear();
    m_rightScaleCombo->clear();
    m_xScaleCombo->clear();
    // Emptied together with the Y choosers, since entry k of either must match element k here.
    m_scaleComboPlots.clear();
    m_xScaleCombo->addItem(timed ? tr("Time") : tr("Samples"));
    for (int i = 0; i < n; ++i) {
        const QString text = model.Plots().at(i).Title();
        if (model.Plots().at(i).Visible()) {
            m_leftScaleCombo->addItem(text);
            m_rightScaleCombo->addItem(text);
            // With plots 0 and 2 visible and 1 hidden, the list is {0, 2}, so Y entry 1 means plot
            // 2.
            m_scaleComboPlots.append(i);
        }
        if (n != 1)
            m_xScaleCombo->addItem(text);
    }
    m_xScaleCombo->setEnabled(model.GraphType() != 3 && !m_locked);
}

void CGraphScaleChoosers::Clear()
{
    for (QComboBox* combo : {m_leftScaleCombo, m_rightScaleCombo, m_xScaleCombo}) {
        combo->hide();
        combo->clear();
    }
    m_scaleComboPlots.clear();
}

// Hides all three first, so a chooser no longer needed does not linger from an earlier call.
void CGraphScaleChoosers::Show(const CGraphModel& model, const QRect& plotArea)
{
    const int visible = model.NumVisiblePlots();
    m_leftScaleCombo->hide();
    m_rightScaleCombo->hide();
    m_xScaleCombo->hide();
    if (visible < 1)
        return;
    m_leftScaleCombo->setGeometry(plotArea.left(), plotArea.top() - 28, 20, 20);
    // The Y lists skip hidden plots, so the plot index is converted to its place among the visible
    // ones.
    m_leftScaleCombo->setCurrentIndex(model.VisibleIndex(model.LeftScalePlot()));
    m_leftScaleCombo->show();
    if (visible != 1) {
        m_rightScaleCombo->setGeometry(plotArea.right() - 20, plotArea.top() - 28, 20, 20);
        m_rightScaleCombo->setCurrentIndex(model.VisibleIndex(model.RightScalePlot()));
        m_rightScaleCombo->show();
    }
    m_xScaleCombo->setGeometry(plotArea.left(), plotArea.bottom() + 22, 20, 20);
    // Entry 0 is time or samples, held as index -1 in the model; plot 2 is entry 3.
    m_xScaleCombo->setCurrentIndex(model.XPlotIndex() + 1);
    m_xScaleCombo->show();
}

// The offsets must match those in Show, or the choosers jump when the area moves.
void CGraphScaleChoosers::Reposition(int plotCount, const QRect& plotArea)
{
    if (plotCount == 0)
        return;
    m_leftScaleCombo->move(plotArea.left(), plotArea.top() - 28);
    if (plotCount != 1)
        m_rightScaleCombo->move(plotArea.right() - 20, plotArea.top() - 28);
    m_xScaleCombo->move(plotArea.left(), plotArea.bottom() + 22);
}

void CGraphScaleChoosers::Lock(bool lock)
{
    // Remembered so that a later Fill leaves the X chooser disabled.
    m_locked = lock;
    for (QComboBox* combo : {m_leftScaleCombo, m_rightScaleCombo, m_xScaleCombo})
        combo->setEnabled(!lock);
}

int CGraphScaleChoosers::PlotOfEntry(int entry) const
{
    // A combo box without a selection reports -1, which comes back as -1 here.
    return entry < 0 || entry >= m_scaleComboPlots.size() ? -1 : m_scaleComboPlots.at(entry);
}
