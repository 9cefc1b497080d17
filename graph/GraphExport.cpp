// The graph window's commands that take the graph out of it: export, copy,
// print and crop, carried out by the exporter.

#include "graph/GraphWindow.h"

#include "graph/GraphExporter.h"

#include <QPrinter>

void CGraphWindow::OnExportGraph()
{
    m_exporter.ExportCsv(*m_dataManager);
}

QPixmap CGraphWindow::GraphPicture()
{
    const QMargins margins = contentsMargins();
    const QRect region(
        QPoint(margins.left(), GetTitleBarHeight()), QPoint(width() - margins.right() - 1, height() - 42));
    m_paintMode = 0;
    return grab(region);
}

void CGraphWindow::OnCopyGraph()
{
    CGraphExporter::Copy(GraphPicture());
}

void CGraphWindow::OnPrint()
{
    m_exporter.Print(GraphPicture());
}

void CGraphWindow::on_print(QPrinter* printer)
{
    CGraphExporter::PrintPicture(printer, GraphPicture());
}

void CGraphWindow::OnCrop()
{
    const CGraphPlot plot = m_exporter.Crop(*m_dataManager);
    if (plot.m_key == -1)
        return;
    const int source = m_model.Plot(m_cursors.CursorPlot()).m_key;
    AddPlot(plot);
    DataDeleted(source);
    notifyHasNewDataToSave();
    AutoScaleAllAxis(false);
    RepaintGraph(0);
}
