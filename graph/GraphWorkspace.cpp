#include "graph/GraphWorkspace.h"

#include "core/DataBranch.h"
#include "core/DataManager.h"
#include "core/GlobalConstants.h"
#include "core/RecordStream.h"
#include "graph/GraphCursors.h"
#include "graph/GraphModel.h"
#include "graph/GraphSeries.h"
#include "windowbase/PradovalWindow.h"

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

} // namespace

namespace GraphWorkspace {

void Write(QDataStream& out, const CGraphModel& model, const CGraphCursors& cursors)
{
    for (const CGraphPlot& plot : model.Plots())
        plot.saveToFile(&out);
    out << qint16(TagXPlotKey) << qint32(model.XPlot().Key());
    out << qint16(TagLeftScalePlot) << qint32(model.LeftScalePlot());
    out << qint16(TagRightScalePlot) << qint32(model.RightScalePlot());
    if (cursors.CursorPlot() != -1) {
        out << qint16(TagCursors)
            << QStringLiteral("%1 %2 %3 %4")
                   .arg(cursors.CursorPlot())
                   .arg(cursors.CursorSample())
                   .arg(cursors.Cursor2Plot())
                   .arg(cursors.Cursor2Plot() == -1 ? -1 : cursors.Cursor2Sample());
    }
    out << qint16(TagGraphEnd);
}

Read ReadBlock(
    QDataStream& in, const std::function<bool(QDataStream*)>& geometry, int leftScalePlot, int rightScalePlot)
{
    Read read;
    qint32 scalePlots[2] = {leftScalePlot, rightScalePlot};
    qint32 xKey = -1;
    for (qint16 tag = 0; !read.complete;) {
        if (!ReadRecordTag(&in, &tag))
            break;
        switch (tag) {
        case CPradovalWindow::TagGeometryStart:
            // A geometry record of unknown items loses the place in the stream.
            if (!geometry(&in))
                in.setStatus(QDataStream::ReadCorruptData);
            break;
        case TagPlot: {
            CGraphPlot plot;
            const bool whole = plot.loadFromFile(&in) == CPradovalWindow::LoadOk;
            read.plots << plot;
            read.plotsWhole << whole;
            if (!whole)
                in.setStatus(QDataStream::ReadPastEnd);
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
            ReadRecordText(&in, &text);
            read.cursors.clear();
            for (const QString& field : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                bool ok = false;
                const int value = field.toInt(&ok);
                read.cursors << (ok ? value : -1);
            }
            break;
        }
        case TagGraphEnd:
            read.complete = true;
            break;
        default:
            // Tag 0 and tags of other kinds: nothing more is read for them.
            break;
        }
        if (in.status() != QDataStream::Ok)
            break;
    }
    read.xKey = xKey;
    read.leftScalePlot = scalePlots[0];
    read.rightScalePlot = scalePlots[1];
    return read;
}

bool AppendRead(const Read& read, CGraphModel& model, const CGraphSeries& series)
{
    bool timer = false;
    for (int i = 0; i < read.plots.size(); ++i) {
        CGraphPlot plot = read.plots.at(i);
        const CDataBranch* shown = read.plotsWhole.at(i) ? series.Store().GetDataBranch(plot.Key()) : nullptr;
        if (shown) {
            plot.SetRateCode(shown->RateCode());
            // A function's or a fit's plot saved before such plots took their
            // series' unit has none: it reads in its series' unit again.
            const bool result = shown->Kind() == SpecialSensorFunction || shown->Kind() == SpecialSensorFittedCurve;
            if (result && plot.Unit().isEmpty())
                plot.SetUnit(shown->Unit());
        }
        model.AddPlot(plot);
        if (shown && shown->Kind() == SpecialSensorTimer) {
            model.SetGraphType(3);
            timer = true;
        }
    }
    return timer;
}

} // namespace GraphWorkspace
