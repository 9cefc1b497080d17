#include "graph/GraphScaleChoosers.h"

#include "graph/GraphModel.h"
#include "graph/GraphWindow.h"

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

CGraphScaleChoosers::CGraphScaleChoosers(QWidget& window, const Handlers& handlers)
    : m_left(new QComboBox(&window))
    , m_right(new QComboBox(&window))
    , m_x(new QComboBox(&window))
{
    m_left->setObjectName(QStringLiteral("m_leftScaleCombo"));
    m_right->setObjectName(QStringLiteral("m_rightScaleCombo"));
    m_x->setObjectName(QStringLiteral("m_xScaleCombo"));
    m_left->setStyleSheet(ChooserStyle("rgb(232,232,232)"));
    m_right->setStyleSheet(ChooserStyle("rgb(232,232,232)"));
    m_x->setStyleSheet(ChooserStyle("rgb(128,128,128)"));
    for (QComboBox* combo : {m_left, m_right, m_x}) {
        combo->hide();
        combo->view()->setSizePolicy(QSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Ignored));
    }
    // Only a choice by the user: filling and selecting entries say nothing.
    QObject::connect(m_left, QOverload<int>::of(&QComboBox::activated), &window, handlers.left);
    QObject::connect(m_right, QOverload<int>::of(&QComboBox::activated), &window, handlers.right);
    QObject::connect(m_x, QOverload<int>::of(&QComboBox::activated), &window, handlers.x);
}

void CGraphScaleChoosers::Fill(const CGraphModel& model, bool timed, bool locked)
{
    const int n = model.plots.size();
    m_left->clear();
    m_right->clear();
    m_x->clear();
    m_entryPlots.clear();
    m_x->addItem(timed ? tr("Time") : tr("Samples"));
    for (int i = 0; i < n; ++i) {
        const QString text = CGraphPainter::PlotTitle(model.plots.at(i));
        if (model.plots.at(i).m_visible) {
            m_left->addItem(text);
            m_right->addItem(text);
            m_entryPlots.append(i);
        }
        if (n != 1)
            m_x->addItem(text);
    }
    m_x->setEnabled(model.graphType != 3 && !locked);
}

void CGraphScaleChoosers::Clear()
{
    for (QComboBox* combo : {m_left, m_right, m_x}) {
        combo->hide();
        combo->clear();
    }
    m_entryPlots.clear();
}

void CGraphScaleChoosers::Show(const CGraphModel& model, const QRect& plotArea)
{
    const int visible = model.NumVisiblePlots();
    m_left->hide();
    m_right->hide();
    m_x->hide();
    if (visible < 1)
        return;
    m_left->setGeometry(plotArea.left(), plotArea.top() - 28, 20, 20);
    m_left->setCurrentIndex(model.VisibleIndex(model.leftScalePlot));
    m_left->show();
    if (visible != 1) {
        m_right->setGeometry(plotArea.right() - 20, plotArea.top() - 28, 20, 20);
        m_right->setCurrentIndex(model.VisibleIndex(model.rightScalePlot));
        m_right->show();
    }
    m_x->setGeometry(plotArea.left(), plotArea.bottom() + 22, 20, 20);
    m_x->setCurrentIndex(model.xPlotIndex + 1);
    m_x->show();
}

void CGraphScaleChoosers::Reposition(int plotCount, const QRect& plotArea)
{
    if (plotCount == 0)
        return;
    m_left->move(plotArea.left(), plotArea.top() - 28);
    if (plotCount != 1)
        m_right->move(plotArea.right() - 20, plotArea.top() - 28);
    m_x->move(plotArea.left(), plotArea.bottom() + 22);
}

void CGraphScaleChoosers::Lock(bool lock)
{
    for (QComboBox* combo : {m_left, m_right, m_x})
        combo->setEnabled(!lock);
}

int CGraphScaleChoosers::PlotOfEntry(int entry) const
{
    return entry < 0 || entry >= m_entryPlots.size() ? -1 : m_entryPlots.at(entry);
}
