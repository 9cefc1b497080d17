#pragma once

// Taking a graph out of its window: every plot into a CSV file, the picture on
// the clipboard or on paper, and the crop of a series to the cursors. Works on
// the window's graph model; the window hands it its picture and shows the
// crop.

#include "graph/GraphPlot.h"

#include <QCoreApplication>

class CDataManager;
class CGraphCursors;
class CGraphModel;
class CPromptService;
class QPixmap;
class QPrinter;
class QWidget;

class CGraphExporter
{
    // The texts are the graph window's.
    Q_DECLARE_TR_FUNCTIONS(CGraphWindow)

public:
    // window: the parent of the dialogs and messages.
    CGraphExporter(QWidget& window, const CGraphModel& model, const CGraphCursors& cursors, CPromptService& prompts);

    // Asks for a file, writes every plot's series into it as CSV behind a
    // progress dialog that can cancel, and opens it with the desktop's
    // program for it once it is written whole; a file that could not be
    // written is left as it was, and the user is told which and why.
    void ExportCsv(const CDataManager& data);
    static void Copy(const QPixmap& picture);
    // Asks for a printer and prints picture across the page's width (into a
    // PDF file written whole, or not at all and said why).
    void Print(const QPixmap& picture);
    static void PrintPicture(QPrinter* printer, const QPixmap& picture);
    // Cuts the first cursor's plot's series to the samples between the
    // cursors as a new series, and returns a plot of it that shows it as the
    // source plot did; key -1 when nothing was cut.
    CGraphPlot Crop(CDataManager& data) const;

private:
    QWidget& m_window;
    const CGraphModel& m_model;
    const CGraphCursors& m_cursors; // the crop's samples
    CPromptService& m_prompts;
};
