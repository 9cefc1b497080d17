#include "graph/GraphCsv.h"

#include "core/DataBranch.h"
#include "core/GlobalConstants.h"

#include <QIODevice>
#include <QTextCodec>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// Rows read from a series at a time: each read copies under the series' lock
// once, and the copy stays small whatever the series' length.
constexpr int ChunkRows = 65536;
// Bytes gathered before they go to the device.
constexpr int FlushBytes = 1 << 20;

// Times are products of a sample number and an interval: 12 significant
// digits show them without the product's rounding noise (0.1 x 3 is 0.3).
int FormatTime(double seconds, char* out)
{
    const auto result = std::to_chars(out, out + 40, seconds, std::chars_format::general, 12);
    return int(result.ptr - out);
}

// One series read a chunk at a time, row by row.
class SeriesCursor
{
public:
    explicit SeriesCursor(const CDataBranch* series)
        : m_series(series)
        , m_count(series ? series->GetSampleCount() : 0)
    { }
    int Count() const { return m_count; }
    // Sample `row`, rows asked in increasing order; false beyond the series.
    bool At(int row, double& x, double& y)
    {
        if (row >= m_count)
            return false;
        if (row < m_first || row >= m_first + m_x.size()) {
            m_first = row;
            m_series->CopySamples(row, std::min(ChunkRows, m_count - row), &m_x, &m_y);
            // The series may have lost samples since it was counted (an edit).
            if (m_x.isEmpty()) {
                m_count = row;
                return false;
            }
        }
        x = m_x.at(row - m_first);
        y = m_y.at(row - m_first);
        return true;
    }

private:
    const CDataBranch* m_series;
    int m_count;
    int m_first = 0;
    QVector<double> m_x;
    QVector<double> m_y;
};

// X holds the sample numbers 0, 1, 2 ... exactly.
bool XAreSampleNumbers(const CDataBranch& series)
{
    SeriesCursor cursor(&series);
    double x = 0.0;
    double y = 0.0;
    for (int i = 0; cursor.At(i, x, y); ++i)
        if (x != double(i))
            return false;
    return true;
}

} // namespace

CGraphCsv::CGraphCsv(const QList<Column>& columns, QChar separator, QChar decimalPoint, const QString& samplesTitle,
    const QString& timeTitle)
    : m_columns(columns)
    , m_separator(separator)
    , m_decimalPoint(decimalPoint)
    , m_samplesTitle(samplesTitle)
    , m_timeTitle(timeTitle)
{
    const CDataBranch* first = nullptr;
    for (const Column& column : m_columns) {
        const CDataBranch* series = column.series;
        if (!series)
            continue;
        m_rows = std::max<qint64>(m_rows, series->GetSampleCount());
        if (!first)
            first = series;
        else if (series->SampleInterval() != first->SampleInterval() || CountsSamples(*series) != CountsSamples(*first))
            m_shared = false;
        if (m_shared && !XAreSampleNumbers(*series))
            m_shared = false;
    }
}

bool CGraphCsv::CountsSamples(const CDataBranch& series)
{
    return series.SampleInterval() == 0.0 || series.Kind() == SpecialSensorTimer;
}

QString CGraphCsv::WithCsvSuffix(const QString& name)
{
    // Only ".csv" says a CSV file: the dot in "trial 1.2" or "pendulum v2.1"
    // is part of the name, and "trialB.txt" would not open in a spreadsheet.
    const QString suffix = QLatin1Char('.') + s_pv4CSVSuffix;
    if (name.endsWith(suffix, Qt::CaseInsensitive))
        return name;
    // A name typed with a dot at its end ("trialB.") takes no second dot.
    return name.endsWith(QLatin1Char('.')) ? name + QStringLiteral("csv") : name + QStringLiteral(".csv");
}

QString CGraphCsv::Quoted(const QString& cell, QChar separator)
{
    if (!cell.contains(separator) && !cell.contains(QLatin1Char('"')) && !cell.contains(QLatin1Char('\n'))
        && !cell.contains(QLatin1Char('\r')))
        return cell;
    QString quoted = cell;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

int CGraphCsv::FormatValue(double value, bool scientific, char* out)
{
    const auto result = scientific ? std::to_chars(out, out + 40, value, std::chars_format::scientific)
                                   : std::to_chars(out, out + 40, value);
    char* end = result.ptr;
    for (char* c = out; c != end; ++c)
        if (*c == 'e')
            *c = 'E';
    return int(end - out);
}

bool CGraphCsv::Write(QIODevice& device, const std::function<bool(qint64)>& progress) const
{
    if (m_columns.isEmpty())
        return true;
    QTextCodec* codec = QTextCodec::codecForLocale();
    const QByteArray separator = codec->fromUnicode(QString(m_separator));
    const QByteArray point = codec->fromUnicode(QString(m_decimalPoint));
    const QByteArray lineEnd("\r\n");

    // The header.
    QStringList header;
    const CDataBranch* timeSource = nullptr;
    for (const Column& column : m_columns)
        if (column.series && !timeSource)
            timeSource = column.series;
    auto timeTitle = [this](const CDataBranch* series) {
        return !series ? QString() : CountsSamples(*series) ? m_samplesTitle : m_timeTitle;
    };
    if (m_shared)
        header << timeTitle(timeSource);
    for (const Column& column : m_columns) {
        if (!m_shared)
            header << timeTitle(column.series);
        header << Quoted(column.header, m_separator);
    }
    QByteArray out = codec->fromUnicode(header.join(m_separator)) + lineEnd;

    QVector<SeriesCursor> cursors;
    for (const Column& column : m_columns)
        cursors.append(SeriesCursor(column.series));

    char number[48];
    const bool plainPoint = point == ".";
    auto append = [&](const char* text, int length) {
        if (plainPoint) {
            out.append(text, length);
            return;
        }
        for (int i = 0; i < length; ++i) {
            if (text[i] == '.')
                out += point;
            else
                out += text[i];
        }
    };
    auto appendTime = [&](const CDataBranch& series, double x) {
        if (CountsSamples(series))
            append(number, FormatValue(m_shared ? std::trunc(x) : x, false, number));
        else
            append(number, FormatTime(x * series.SampleInterval(), number));
    };

    for (qint64 row = 0; row < m_rows; ++row) {
        if (m_shared && timeSource)
            appendTime(*timeSource, double(row));
        for (int c = 0; c < m_columns.size(); ++c) {
            double x = 0.0;
            double y = 0.0;
            const bool has = cursors[c].At(int(row), x, y);
            if (!m_shared) {
                if (c > 0)
                    out += separator;
                if (has)
                    appendTime(*m_columns.at(c).series, x);
            }
            out += separator;
            // A missing sample is an empty cell, which a spreadsheet leaves
            // out of its charts and sums; its marker value would ruin them.
            if (has && y != NoSampleValue)
                append(number, FormatValue(y, m_columns.at(c).scientific, number));
        }
        out += lineEnd;
        if (out.size() >= FlushBytes) {
            if (device.write(out) != out.size())
                return false;
            out.clear();
            if (progress && !progress(row + 1))
                return false;
        }
    }
    if (!out.isEmpty() && device.write(out) != out.size())
        return false;
    if (progress)
        progress(m_rows);
    return true;
}
