// The graph block of the workspace file: the geometry record, one record per
// plot with its annotations, the X-axis key and the two scale plots, the
// cursors, the end tag. Series are referred to by key; their records come
// earlier in the same file.

#include "graph/GraphWindow.h"

#include "core/DataManager.h"
#include "core/GlobalConstants.h"
#include "core/RecordStream.h"

#include <QDataStream>
#include <QStringList>

namespace {

enum GraphRecordTag : qint16 {
    TagPlot = 1400,
    TagXPlotKey = 1450,
    TagLeftScalePlot = 1451,
    TagRightScalePlot = 1452,
    // The two cursors, as a text of decimal digits ("plot sample plot sample"):
    // a reader that does not know the tag passes over its bytes as tags of no
    // meaning, which digits and blanks can never be.
    TagCursors = 1453,
    TagGraphEnd = 1106,
};

bool Readable(const QDataStream& in)
{
    return in.status() == QDataStream::Ok;
}

} // namespace

int CGraphWindow::saveToFile(QDataStream* stream)
{
    CPradovalWindow::saveToFile(stream);
    QDataStream& out = *stream;
    for (const CGraphPlot& plot : m_plots)
        plot.saveToFile(stream);
    out << qint16(TagXPlotKey) << qint32(m_xPlot.m_key);
    out << qint16(TagLeftScalePlot) << qint32(m_leftScalePlot);
    out << qint16(TagRightScalePlot) << qint32(m_rightScalePlot);
    if (m_cursorPlot != -1) {
        const int plot2 = m_cursor2Plot == -1 ? -1 : m_cursor2Plot;
        out << qint16(TagCursors)
            << QStringLiteral("%1 %2 %3 %4")
                   .arg(m_cursorPlot)
                   .arg(m_cursorSample)
                   .arg(plot2)
                   .arg(plot2 == -1 ? -1 : m_cursor2Sample);
    }
    out << qint16(TagGraphEnd);
    return 0;
}

int CGraphWindow::loadFromFile(QDataStream* stream)
{
    QDataStream& in = *stream;
    m_plotsChanging = true;
    ClearAllPlots();
    m_xPlot.init();
    m_xPlotIndex = -1;
    m_timerGraph = false;
    qint32 xKey = -1;
    qint32 scalePlots[2] = {m_leftScalePlot, m_rightScalePlot};
    QList<int> cursors;
    bool complete = false;
    for (qint16 tag = 0; !complete;) {
        if (!ReadRecordTag(stream, &tag))
            break;
        switch (tag) {
        case TagGeometryStart:
            // A geometry record of unknown items loses the place in the stream.
            if (CPradovalWindow::loadFromFile(stream) != LoadOk)
                in.setStatus(QDataStream::ReadCorruptData);
            break;
        case TagPlot: {
            CGraphPlot plot;
            const int result = plot.loadFromFile(stream);
            const CDataBranch* series = result == LoadOk ? m_dataManager->GetDataBranch(plot.m_key) : nullptr;
            // The plot's record keeps no rate: it is its series'.
            if (series)
                plot.m_rateCode = series->m_RateCode;
            AddPlot(plot);
            if (result != LoadOk)
                in.setStatus(QDataStream::ReadPastEnd);
            else if (series) {
                if (series->m_Kind == SpecialSensorTimer) {
                    m_graphType = 3;
                    m_timerGraph = true;
                }
            }
            break;
        }
        case TagXPlotKey:
            in >> xKey;
            break;
        case TagLeftScalePlot:
            in >> scalePlots[0];
            break;
        case TagRightScalePlot:
            in >> scalePlots[1];
            break;
        case TagCursors: {
            QString text;
            ReadRecordText(stream, &text);
            cursors.clear();
            for (const QString& field : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                bool ok = false;
                const int value = field.toInt(&ok);
                cursors << (ok ? value : -1);
            }
            break;
        }
        case TagGraphEnd:
            complete = true;
            break;
        default:
            // Tag 0 and tags of other kinds: nothing more is read for them.
            break;
        }
        if (!Readable(in))
            break;
    }

    m_xPlot.m_key = xKey;
    if (complete && xKey != -1) {
        for (int i = 0; i < m_plots.size(); ++i)
            if (m_plots.at(i).m_key == xKey)
                m_xPlotIndex = i;
        CGraphPlot xPlot = GetPlot(m_xPlotIndex);
        SetXPlot(&xPlot, false, m_xPlotIndex);
        m_graphType = 2;
    } else {
        m_xPlot.init();
    }
    // A block cut short still leaves a usable graph of the plots read so far,
    // never one stuck in the middle of changing its plots.
    // The choosers are built anew from the plots; a graph with no plot to
    // show keeps the values it was saved with, so that it is saved the same.
    postLoadFromFile();
    if (GetNumVisiblePlots() == 0) {
        m_leftScalePlot = scalePlots[0];
        m_rightScalePlot = scalePlots[1];
    }
    if (complete && cursors.size() == 4)
        PlaceCursors(cursors.at(0), cursors.at(1), cursors.at(2), cursors.at(3));
    return complete ? LoadOk : LoadCutShort;
}

void CGraphWindow::postLoadFromFile()
{
    AutoScaleAllAxis(false);
    BuildScaleCombos();
    SelectScaleCombos();
    RepaintGraph(0);
    ResizeScaleCombos();
    m_plotsChanging = false;
}

void CGraphWindow::PlaceCursors(int plotIndex, int sample, int plot2Index, int sample2)
{
    SelectCursorPlot(-1, false, nullptr);
    SelectCursor2Plot(nullptr, true);
    if (m_graphType == 3 || plotIndex < 0 || plotIndex >= m_plots.size() || !m_plots.at(plotIndex).m_visible)
        return;
    const CDataBranch* series = GetDataBranch(plotIndex);
    if (!series || series->GetSampleCount() == 0)
        return;
    const CDataBranch* xSeries = m_graphType == 2 ? m_dataManager->GetDataBranch(m_xPlot.m_key) : nullptr;
    auto xOf = [&](int i) {
        if (m_graphType == 2)
            return xSeries ? float(xSeries->GetYSample(i)) : 0.0f;
        return float(series->GetXSample(i));
    };
    m_cursorPlot = plotIndex;
    m_cursorSample = ClampSample(*series, sample);
    m_cursorX = xOf(m_cursorSample);
    m_cursorY = float(series->GetYSample(m_cursorSample));
    // The second cursor always sits on the first cursor's plot.
    if (plot2Index == plotIndex && sample2 >= 0) {
        m_cursor2Plot = plotIndex;
        m_cursor2Sample = ClampSample(*series, sample2);
        m_cursor2X = xOf(m_cursor2Sample);
        m_cursor2Y = float(series->GetYSample(m_cursor2Sample));
        m_cursorSampleDistance = m_cursor2Sample - m_cursorSample;
    }
    UpdateButtons();
    update();
}
