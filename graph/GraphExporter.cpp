// The exporter's work: the CSV file behind its progress dialog, the picture
// on the clipboard and on paper, and the crop.

#include "graph/GraphExporter.h"

#include "core/DataFolder.h"
#include "core/DataManager.h"
#include "core/GlobalConstants.h"
#include "core/LeftToRightText.h"
#include "core/Utilities.h"
#include "files/CheckedSave.h"
#include "graph/GraphCsv.h"
#include "graph/GraphCursors.h"
#include "graph/GraphModel.h"
#include "graph/SeriesTexts.h"
#include "windowbase/CheckedPrint.h"
#include "windowbase/PromptService.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QUrl>

namespace {

// Cells of an export that takes longer than a moment to write.
constexpr qint64 LongExportCells = 2000000;

// The folder and name the save dialog starts with, and its filter.
struct ExportStart {
    QString start;
    QString filter;
};

ExportStart ExportStartOf()
{
    const QStringList documents = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        return {QDir::homePath(),
            QCoreApplication::translate("QTranslator", "CSV Files") + QStringLiteral(" (*.") + s_pv4CSVSuffix
                + QLatin1Char(')')};
    QDir folder(documents.first());
    if (!folder.cd(s_pv4Folder)) {
        folder.mkpath(s_pv4Folder);
        // Without its own folder the export starts in the documents folder.
        folder.cd(s_pv4Folder);
    }
    const QString name = s_dataFilePrefix
        + QStringLiteral(" %1.").arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))) + s_pv4CSVSuffix;
    return {folder.filePath(name),
        QCoreApplication::translate("QTranslator", "Velmo Files") + QStringLiteral(" (*.") + s_pv4CSVSuffix
            + QLatin1Char(')')};
}

} // namespace

void CGraphExporter::ExportCsv(const CDataManager& data)
{
    const QChar point = QLocale().decimalPoint();
    const QChar separator = point == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char(';');
    const ExportStart start = ExportStartOf();
    const QString typed = m_prompts.SaveFileName(
        &m_window, QCoreApplication::translate("QTranslator", "Save CSV File"), start.start, start.filter);
    if (typed.isEmpty())
        return;
    const QString name = CGraphCsv::WithCsvSuffix(typed);

    QList<CGraphCsv::Column> columns;
    for (const CGraphPlot& plot : m_model.Plots()) {
        CGraphCsv::Column column;
        column.series = data.GetDataBranch(plot.Key());
        column.scientific = plot.Scientific();
        column.header = SeriesTexts::CsvHeader(plot, column.series);
        columns << column;
    }
    const CGraphCsv csv(columns, separator, point, tr("Samples"), tr("Time"));

    // Nothing written, nothing opened: the user hears which file and why.
    auto failed = [this, &name](const CSaveFailure& failure) {
        m_prompts.Message(&m_window, QMessageBox::Warning, tr("Velmo"),
            tr("Saving file failed.") + QStringLiteral("\n\n") + failure.Text(PathText(name)));
    };
    CCheckedSave file(name);
    if (!file.Open()) {
        failed(file.Failure());
        return;
    }
    // Long exports show their progress and can be cancelled; the window stays
    // responsive in between. The dialog is window-modal, so nothing the user
    // does can take the plots or series away while the file is written. It is
    // gone before the message or the launch that follows: left at its end on
    // top of them, it would block the one and read as a failure over the other.
    bool written = false;
    bool cancelled = false;
    {
        QProgressDialog progress(
            tr("Exporting the graph ..."), tr("Cancel"), 0, int(qMin<qint64>(csv.RowCount(), INT_MAX)), &m_window);
        progress.setObjectName(QStringLiteral("exportProgress"));
        progress.setWindowModality(Qt::WindowModal);
        progress.setAutoReset(false);
        // About a quarter of a second of writing or more: shown from the first
        // rows on; shorter ones only when they last beyond half a second.
        progress.setMinimumDuration(csv.RowCount() * (columns.size() + 1) >= LongExportCells ? 0 : 500);
        progress.setValue(0);
        written = csv.Write(file.Device(), [&progress](qint64 rows) {
            progress.setValue(int(qMin<qint64>(rows, INT_MAX)));
            return !progress.wasCanceled();
        });
        cancelled = progress.wasCanceled();
    }
    if (cancelled) {
        file.Cancel();
        return;
    }
    // The spreadsheet opens only on a file that is on the disk whole.
    if (!written || !file.Commit()) {
        file.Cancel();
        failed(file.Failure());
        return;
    }
    if (!m_model.HasPlots())
        return;
    // Without a program for CSV files the export has still succeeded: the
    // user hears first that the file is saved, and where, to open it by hand.
    if (!m_prompts.OpenWithDesktop(&m_window, QUrl::fromLocalFile(name)))
        m_prompts.Message(&m_window, QMessageBox::Information, tr("Velmo"),
            tr("The graph was saved as %1.\n\nNo spreadsheet program was found to open it.").arg(PathText(name)));
}

CGraphExporter::CGraphExporter(
    QWidget& window, const CGraphModel& model, const CGraphCursors& cursors, CPromptService& prompts)
    : m_window(window)
    , m_model(model)
    , m_cursors(cursors)
    , m_prompts(prompts)
{ }

void CGraphExporter::Copy(const QPixmap& picture)
{
    QApplication::clipboard()->setPixmap(picture, QClipboard::Clipboard);
}

void CGraphExporter::Print(const QPixmap& picture)
{
    QPrinter printer(QPrinter::HighResolution);
    if (m_prompts.Print(&m_window, &printer, tr("Print")))
        CheckedPrint(printer, m_prompts, &m_window, [&picture](QPrinter* to) { PrintPicture(to, picture); });
}

void CGraphExporter::PrintPicture(QPrinter* printer, const QPixmap& picture)
{
    QPainter painter(printer);
    if (!painter.isActive() || picture.isNull())
        return;
    const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
    // Scaled to the page's width by the paint engine, not as a copy: at printer
    // resolution a copy would take hundreds of megabytes.
    const int height = int(qint64(picture.height()) * page.width() / qMax(1, picture.width()));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(QRect(0, 0, page.width(), height), picture);
}

CGraphPlot CGraphExporter::Crop(CDataManager& data) const
{
    CGraphPlot plot;
    const CGraphPlot source = m_model.Plot(m_cursors.CursorPlot());
    if (source.Key() == -1)
        return plot;
    const int key = data.CropDataBranch(source.Key(), m_cursors.CursorSample(), m_cursors.Cursor2Sample());
    const CDataBranch* crop = key == -1 ? nullptr : data.GetDataBranch(key);
    if (!crop)
        return plot;
    plot.SetKey(key);
    const CDataFolder* run = data.GetDataFolder(crop->OwnerKey());
    plot.SetName((run ? run->Name() : QString()) + QLatin1Char('-') + crop->Name());
    plot.SetRange(source.Min(), source.Max());
    plot.SetColor(crop->Color());
    // The crop shows its values as the plot it came from did: a catalogue
    // series' unit text carries its prefix, which the plot shows from its code.
    plot.ShowValuesAs(source);
    return plot;
}
