#pragma once

#include <QChar>
#include <QList>
#include <QString>

#include <functional>

class CDataBranch;
class QIODevice;

// The CSV text of a graph's plots: a header line, then one line per row,
// cells joined by the separator, every line ended by "\r\n".
//
// When every plot's series holds its sample numbers 0, 1, 2 ... as X and all
// share one sample interval, the rows are those sample numbers: a first
// column of times (or sample numbers) and one value column per plot. Any other
// graph (a series starting later, a crop, a fit over a cursor range, runs of
// other intervals) would lose values that way: each plot then has its own time
// column beside its values, so every sample appears against its own time.
//
// Values are written in the shortest form that reads back as the same double;
// "." becomes the locale's decimal point. A missing sample is an empty cell,
// beside its time. Header cells holding the separator,
// a quote or a line break are quoted.
class CGraphCsv
{
public:
    struct Column {
        QString header; // the plot's header cell, unquoted
        const CDataBranch* series = nullptr; // null: an empty column
        bool scientific = false;
    };

    // samplesTitle and timeTitle head a column of sample numbers or of times.
    CGraphCsv(const QList<Column>& columns, QChar separator, QChar decimalPoint, const QString& samplesTitle,
        const QString& timeTitle);

    // Rows of data (the header not counted).
    qint64 RowCount() const { return m_rows; }

    // Writes the whole text. progress(rows written) is called now and then;
    // it returns false to stop, and Write then returns false too, as it does
    // when the device fails.
    bool Write(QIODevice& device, const std::function<bool(qint64)>& progress = nullptr) const;

    // The name a typed file name is written under: one that does not end in
    // ".csv" (in any letter case) gets it, so that a double click opens it in a
    // spreadsheet; any other dot in it is part of the name.
    static QString WithCsvSuffix(const QString& name);

    // A cell quoted when it holds the separator, a quote or a line break.
    static QString Quoted(const QString& cell, QChar separator);
    // The shortest text that reads back as value ("." as decimal point).
    static int FormatValue(double value, bool scientific, char* out);

private:
    // The first column's title for a series: sample numbers or time.
    static bool CountsSamples(const CDataBranch& series);

    QList<Column> m_columns;
    QChar m_separator;
    QChar m_decimalPoint;
    QString m_samplesTitle;
    QString m_timeTitle;
    qint64 m_rows = 0;
    bool m_shared = true; // one time column for every plot
};
