// The import of the older product's data files ("vmo"): little-endian records
// of a tag, a length and a value, read from the whole file in memory. The file
// comes from anywhere, so every length and count in it is checked against the
// bytes that are there before it moves the reader or takes memory, and the file
// is read whole into a plain record before anything of the open workspace goes.

#include "shell/workspace/WorkspaceLoader.h"

#include "core/LeftToRightText.h"
#include "core/RateCodes.h"

#include "core/DataBranch.h"
#include "core/DataFolder.h"
#include "core/DataManager.h"
#include "core/GlobalTable.h"
#include "graph/GraphWindow.h"
#include "shell/workspace/FileProgress.h"
#include "shell/workspace/OpenFailure.h"
#include "shell/workspace/WorkspaceArea.h"
#include "windowbase/PradovalWindow.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The records of the older format (VmoRecordTag).
enum VmoRecordTag : int {
    FileText = 1,
    SeriesStart = 8,
    RunStart = 10,
    RunName = 11,
    SeriesName = 800,
    SeriesRateText = 801,
    SeriesSensorId = 802,
    SeriesUnitPrefix = 804,
    SeriesX = 806,
    SeriesY = 807,
    Unused808 = 808,
    Unused809 = 809,
    SeriesUnit = 810,
    Unused811 = 811,
    Unused812 = 812,
    SeriesRateCode = 813,
    ContainerFirst = 1002,
    ContainerLast = 1007,
    NotesText = 1008,
    Unused1009 = 1009,
};

// A sample array: 1000, 4 bytes, count, 1001, 4 bytes, then the doubles.
constexpr int ArrayStartTag = 1000;
constexpr int ArrayValuesTag = 1001;
constexpr qint64 ArrayHeadBytes = 16;

quint8 ByteAt(const QByteArray& data, qint64 offset)
{
    return offset >= 0 && offset < data.size() ? quint8(data.at(int(offset))) : 0;
}

double DoubleAt(const QByteArray& data, qint64 offset)
{
    quint64 bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | ByteAt(data, offset + i);
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

int ReadShortHighFirst(const QByteArray& data, qint64 offset)
{
    return (ByteAt(data, offset) << 8) | ByteAt(data, offset + 1);
}

int ReadIntHighFirst(const QByteArray& data, qint64 offset)
{
    const quint32 value = (quint32(ByteAt(data, offset)) << 24) | (quint32(ByteAt(data, offset + 1)) << 16)
        | (quint32(ByteAt(data, offset + 2)) << 8) | quint32(ByteAt(data, offset + 3));
    return qint32(value);
}

// Where the reader is in the file: the current run and series, as indexes into
// the record (the vectors move as they grow), -1 when there is none.
class OlderFileBuilder
{
    Q_DECLARE_TR_FUNCTIONS(CWorkspaceLoader)

public:
    explicit OlderFileBuilder(COlderFile& file)
        : m_File(file)
    { }

    void StartRun()
    {
        m_Series = -1;
        if (m_File.runs.size() == CWorkspaceLoader::MaxOlderRuns) {
            m_Run = -1;
            m_File.NoteDamage(tr("The file holds more than %1 runs; only the first %1 were imported.")
                                  .arg(CWorkspaceLoader::MaxOlderRuns));
            return;
        }
        m_File.runs.append(COlderRun());
        m_Run = m_File.runs.size() - 1;
    }

    void StartSeries()
    {
        m_Series = -1;
        if (m_Run < 0) {
            m_File.NoteDamage(tr("A series outside any run was passed over."));
            return;
        }
        if (m_SeriesCount == CWorkspaceLoader::MaxOlderSeries) {
            m_File.NoteDamage(tr("The file holds more than %1 series; only the first %1 were imported.")
                                  .arg(CWorkspaceLoader::MaxOlderSeries));
            return;
        }
        ++m_SeriesCount;
        QList<COlderSeries>& series = m_File.runs[m_Run].series;
        series.append(COlderSeries());
        m_Series = series.size() - 1;
    }

    // Null outside a run: a run name there is ignored.
    COlderRun* Run() { return m_Run < 0 ? nullptr : &m_File.runs[m_Run]; }

    // Null outside a series: what was meant for one is passed over, and said.
    COlderSeries* Series()
    {
        if (m_Run < 0 || m_Series < 0) {
            m_File.NoteDamage(tr("Values outside any series were passed over."));
            return nullptr;
        }
        return &m_File.runs[m_Run].series[m_Series];
    }

    void NoteCutArray(bool clamped)
    {
        if (clamped)
            m_File.NoteDamage(tr("A series holds fewer values than the file claims; those present were imported."));
    }

    // A text record's text where it belongs; the file's own text is passed over.
    void PutText(int tag, const QString& text)
    {
        switch (tag) {
        case SeriesName:
            if (COlderSeries* series = Series())
                series->name = text;
            break;
        case SeriesUnit:
            if (COlderSeries* series = Series())
                series->unit = text;
            break;
        case SeriesRateText:
            SetRate(Series(), CWorkspaceLoader::FixVelmoRateCode(text));
            break;
        case NotesText:
            m_File.notes = text;
            break;
        default:
            break;
        }
    }

    // The text a rate gives, or a rate record's code.
    void SetRate(COlderSeries* series, const COlderRate& rate)
    {
        if (!series)
            return;
        series->interval = rate.interval;
        series->rateCode = rate.rateCode;
        series->hasRateCode = true;
    }

private:
    COlderFile& m_File;
    int m_Run = -1;
    int m_Series = -1;
    int m_SeriesCount = 0;
};

COlderRate RateOfCode(int code)
{
    COlderRate rate;
    // The interval of the code taken as a 16-bit number, as the older product did.
    rate.interval = CGlobalTable().GlobalExperimentInterval(short(code), 1).seconds;
    rate.rateCode = code;
    return rate;
}

// The rate code whose interval is the one given, or else the nearest one (by
// ratio); never 0, which stands for manual sampling.
int NearestRateCode(double interval)
{
    const CGlobalTable table;
    int best = 6;
    double bestDistance = -1.0;
    for (int code = 1; code < 128; ++code) {
        // 16 is the older product's clock count, an interval only with its count.
        if (code == 16)
            continue;
        const ExperimentInterval candidate = table.GlobalExperimentInterval(short(code), 1);
        if (candidate.displayUnit == 6)
            continue;
        const double distance = std::fabs(std::log(candidate.seconds / interval));
        // Within 1e-4 counts as the same interval (some intervals are rounded).
        if (distance < 1e-4)
            return code;
        if (bestDistance < 0.0 || distance < bestDistance) {
            best = code;
            bestDistance = distance;
        }
    }
    return best;
}

// "250 per sec", "every 10 sec", "1 min", "100,000 per second": a number and a
// unit; false for a text that names no rate.
bool ParseRateText(const QString& text, COlderRate* rate)
{
    static const QRegularExpression pattern(
        QStringLiteral("(every\\s+)?([0-9][0-9,]*(?:\\.[0-9]+)?)\\s*(?:samples?\\s+)?(per\\s+|/\\s*)?"
                       "(hours?|hrs?|minutes?|mins?|seconds?|secs?)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    QString digits = match.captured(2);
    digits.remove(QLatin1Char(','));
    bool ok = false;
    const double count = digits.toDouble(&ok);
    if (!ok || !(count > 0.0) || !std::isfinite(count))
        return false;
    const QString unit = match.captured(4).toLower();
    const double unitSeconds = unit.startsWith(QLatin1Char('h')) ? 3600.0 : unit.startsWith(QLatin1Char('m')) ? 60.0 : 1.0;
    const bool perUnit = !match.captured(3).isEmpty();
    const double interval = perUnit ? unitSeconds / count : count * unitSeconds;
    if (!(interval > 0.0) || !std::isfinite(interval))
        return false;
    rate->interval = interval;
    rate->rateCode = NearestRateCode(interval);
    return true;
}

// The sample array's extent without its values: where the next record starts.
qint64 SkipArray(const QByteArray& data, qint64 offset)
{
    if (CWorkspaceLoader::readShort(data, offset) != ArrayStartTag)
        return offset + 6;
    const qint32 count = CWorkspaceLoader::readInt(data, offset + 6);
    if (CWorkspaceLoader::readShort(data, offset + 10) != ArrayValuesTag || count < 1)
        return offset + ArrayHeadBytes;
    return offset + ArrayHeadBytes + 8 * qint64(count);
}

// The X or Y values of the current series, or the array passed over outside a
// series: where the next record starts.
qint64 ReadSeriesValues(OlderFileBuilder& builder, int tag, const QByteArray& data, qint64 offset)
{
    COlderSeries* series = builder.Series();
    if (!series)
        return SkipArray(data, offset);
    bool clamped = false;
    const qint64 next = CWorkspaceLoader::readArray(data, offset, tag == SeriesX ? series->x : series->y, &clamped);
    builder.NoteCutArray(clamped);
    return next;
}

// The records versions 1 and 2 hold as a text (PutText takes it).
bool IsTextRecord(int tag)
{
    return tag == FileText || tag == SeriesName || tag == SeriesRateText || tag == SeriesUnit || tag == NotesText;
}

// Versions 1 and 2 differ only in the tag's byte order and in how a text is
// held; every other record is read alike. Where the record after the one at
// `at` starts: right after the tag for a record with no value (or one not
// known), past the fixed value size the older product wrote otherwise.
qint64 ReadValueRecord(OlderFileBuilder& builder, int tag, const QByteArray& data, qint64 at)
{
    const qint64 value = at + 2;
    switch (tag) {
    case SeriesStart:
        builder.StartSeries();
        return value;
    case RunStart:
        builder.StartRun();
        return value;
    case SeriesUnitPrefix:
        if (COlderSeries* series = builder.Series()) {
            series->unitPrefix = short(ReadIntHighFirst(data, value) & 0xFFFF);
            series->hasUnitPrefix = true;
        }
        return at + 6;
    case SeriesX:
    case SeriesY:
        return ReadSeriesValues(builder, tag, data, value);
    case Unused808:
    case Unused809:
        return at + 10;
    case Unused812:
        return at + 3;
    case SeriesRateCode:
        builder.SetRate(builder.Series(), RateOfCode(CWorkspaceLoader::readInt(data, value)));
        return at + 6;
    case Unused811:
    case Unused1009:
        return at + 6;
    default:
        return value;
    }
}

// The older product kept a series' X either as its sample numbers or as
// its times in seconds, and its files do not say which; the data model holds
// sample numbers, which the windows multiply by the interval. Sample numbers
// step by 1 and times by the interval, so the X's median step decides, by
// which of the two it lies nearer to as a ratio; a lone X that is no whole
// number can only be a time. Times become X / interval, whole where they lie
// within a thousandth of a step of the grid (times kept as sums of rounded
// steps stray a little). An interval of 1 s, or none, needs nothing.
void OlderXToSampleNumbers(QVector<double>& x, double interval)
{
    if (!(interval > 0.0) || !std::isfinite(interval) || interval == 1.0 || x.isEmpty())
        return;
    bool times = false;
    if (x.size() == 1) {
        times = std::isfinite(x.first()) && x.first() != std::floor(x.first());
    } else {
        // Only finite steps: a file may hold anything, and a NaN would leave
        // the ordering that finds the median undefined.
        QVector<double> steps;
        steps.reserve(x.size() - 1);
        for (int i = 1; i < x.size(); ++i) {
            const double step = x.at(i) - x.at(i - 1);
            if (std::isfinite(step))
                steps << step;
        }
        if (steps.isEmpty())
            return;
        std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
        const double step = steps.at(steps.size() / 2);
        times = step > 0.0 && std::fabs(std::log(step / interval)) < std::fabs(std::log(step));
    }
    if (!times)
        return;
    for (double& value : x) {
        const double number = value / interval;
        const double whole = std::round(number);
        value = std::fabs(number - whole) < 1e-3 ? whole : number;
    }
}

} // namespace

// ---------------------------------------------------------------- value readers

int CWorkspaceLoader::readShort(const QByteArray& data, qint64 offset)
{
    return ByteAt(data, offset) | (ByteAt(data, offset + 1) << 8);
}

int CWorkspaceLoader::readInt(const QByteArray& data, qint64 offset)
{
    const quint32 value = quint32(ByteAt(data, offset)) | (quint32(ByteAt(data, offset + 1)) << 8)
        | (quint32(ByteAt(data, offset + 2)) << 16) | (quint32(ByteAt(data, offset + 3)) << 24);
    return qint32(value);
}

QString CWorkspaceLoader::readStringWByteLength(qint64 length, const QByteArray& data, qint64 offset)
{
    if (length <= 0 || offset < 0 || offset >= data.size())
        return QString();
    // Never past the data, whatever the length claims.
    const qint64 present = qMin(length, qint64(data.size()) - offset);
    const char* bytes = data.constData() + offset;
    const void* zero = std::memchr(bytes, 0, size_t(present));
    const qint64 used = zero ? static_cast<const char*>(zero) - bytes : present;
    return QString::fromUtf8(bytes, int(used));
}

qint64 CWorkspaceLoader::readArray(const QByteArray& data, qint64 offset, QVector<double>& values, bool* clamped)
{
    const qint64 end = SkipArray(data, offset);
    const qint64 first = offset + ArrayHeadBytes;
    if (end <= first)
        return end;
    // Only the values actually present: no count drives memory or a loop
    // beyond the bytes left.
    const qint64 claimed = (end - first) / 8;
    const qint64 present = qMax<qint64>(0, (qint64(data.size()) - first) / 8);
    const qint64 count = qMin(claimed, present);
    if (clamped && count < claimed)
        *clamped = true;
    if (values.isEmpty())
        values.reserve(int(count));
    for (qint64 i = 0; i < count; ++i)
        values.append(DoubleAt(data, first + 8 * i));
    return end;
}

COlderRate CWorkspaceLoader::FixVelmoRateCode(const QString& rateText)
{
    COlderRate rate;
    // A number and a unit tell the rate whatever the number; the older table
    // below read "250 per sec" as 50 per second and "every 10 sec" as 10 per
    // second. For the table's own texts both give the same.
    if (ParseRateText(rateText, &rate))
        return rate;
    struct Row {
        const char* text;
        bool needsSec;
        double interval;
        int rateCode;
    };
    static const Row rows[] = {
        {"1 hour", false, 3600.0, 1},
        {"30 min", false, 1800.0, 2},
        {"10 min", false, 600.0, 3},
        {"1 min", false, 60.0, 4},
        {"100,000", true, 0.00001, 14},
        {"10,000", true, 0.0001, 13},
        {"1,000", true, 0.001, 12},
        {"500", true, 0.002, 11},
        {"100", true, 0.01, 10},
        {"50", true, 0.02, 9},
        {"25", true, 0.04, 8},
        {"10", true, 0.1, 7},
        {"1", true, 1.0, 6},
    };
    const bool sec = rateText.contains(QLatin1String("sec"));
    for (const Row& row : rows) {
        if (rateText.contains(QLatin1String(row.text)) && (!row.needsSec || sec)) {
            rate.interval = row.interval;
            rate.rateCode = row.rateCode;
            return rate;
        }
    }
    // No rate named: manual sampling.
    rate.interval = 1.0;
    rate.rateCode = 0;
    return rate;
}

// ---------------------------------------------------------------- record readers

int CWorkspaceLoader::ReadOlderFile(const QByteArray& data, COlderFile& file)
{
    if (data.isEmpty()) {
        file.error = tr("The file is empty.");
        return -1;
    }
    if (readShort(data, 0) != 0) {
        file.error = tr("It is not a data file of the older Velmo format.");
        return -1;
    }
    if (qint16(readShort(data, 6)) != OlderFileVersion) {
        file.error = QCoreApplication::translate("CWindowsManager",
            "Sorry, this file is not supported by your version of Velmo.\r\n Try upgrading to the most recent "
            "version of Velmo and try again");
        return -1;
    }
    return loadVmoFileVersion_TLV(data, 8, file);
}

int CWorkspaceLoader::loadVmoFileVersion_TLV(const QByteArray& data, unsigned offset, COlderFile& file)
{
    OlderFileBuilder builder(file);
    const qint64 size = data.size();
    qint64 at = offset;
    while (at < size) {
        const int tag = qint16(readShort(data, at));
        const qint32 length = readInt(data, at + 2);
        // Counted in 64 bits: no length wraps the offset.
        const qint64 byLength = at + 6 + qint64(length);
        const qint64 value = at + 6;
        // A text value: 4 bytes, then length - 4 bytes of text.
        const auto text = [&] { return readStringWByteLength(qint64(length) - 4, data, at + 10); };
        qint64 next = byLength;
        switch (tag) {
        case SeriesStart:
            builder.StartSeries();
            next = value;
            break;
        case RunStart:
            builder.StartRun();
            next = value;
            break;
        case RunName:
            if (COlderRun* run = builder.Run()) {
                run->name = text();
                run->named = true;
            }
            break;
        case SeriesName:
        case SeriesRateText:
        case SeriesUnit:
        case NotesText:
            builder.PutText(tag, text());
            break;
        case SeriesSensorId:
            if (COlderSeries* series = builder.Series())
                series->sensorId = readInt(data, value);
            next = at + 10;
            break;
        case SeriesUnitPrefix:
            if (COlderSeries* series = builder.Series()) {
                series->unitPrefix = short(readInt(data, value) & 0xFFFF);
                series->hasUnitPrefix = true;
            }
            next = at + 10;
            break;
        case SeriesX:
        case SeriesY:
            next = ReadSeriesValues(builder, tag, data, value);
            break;
        case Unused808:
        case Unused809:
            next = at + 14;
            break;
        case Unused811:
        case Unused1009:
            next = at + 10;
            break;
        case Unused812:
            next = at + 7;
            break;
        case SeriesRateCode:
            builder.SetRate(builder.Series(), RateOfCode(readInt(data, value)));
            next = at + 10;
            break;
        case FileText:
        default:
            if (tag >= ContainerFirst && tag <= ContainerLast)
                next = value;
            break;
        }
        // A length of -6 or less would hold the reader on this record or send it
        // back for ever.
        if (next <= at) {
            file.error = tr("A record at byte %1 has a length that does not move on (%2).").arg(at).arg(length);
            return -1;
        }
        at = next;
    }
    return 0;
}

int CWorkspaceLoader::loadVmoFileVersion_2(const QByteArray& data, unsigned offset, COlderFile& file)
{
    OlderFileBuilder builder(file);
    const qint64 size = data.size();
    qint64 at = offset;
    while (at < size) {
        const int tag = qint16(readShort(data, at));
        if (!IsTextRecord(tag)) {
            at = ReadValueRecord(builder, tag, data, at);
            continue;
        }
        // A text: a 32-bit byte length, then the bytes.
        const qint32 length = readInt(data, at + 2);
        builder.PutText(tag, readStringWByteLength(length, data, at + 6));
        at += 6 + qMax<qint64>(0, length);
    }
    return 0;
}

int CWorkspaceLoader::loadVmoFileVersion_1(const QByteArray& data, unsigned offset, COlderFile& file)
{
    OlderFileBuilder builder(file);
    const qint64 size = data.size();
    qint64 at = offset;
    while (at < size) {
        const int tag = qint16(ReadShortHighFirst(data, at));
        if (!IsTextRecord(tag)) {
            at = ReadValueRecord(builder, tag, data, at);
            continue;
        }
        // A text: a marker byte 'u', a 16-bit length, then the bytes.
        if (ByteAt(data, at + 2) != 'u') {
            file.error = tr("This file cannot be opened: it was written by an early version of Velmo "
                            "in a form this version does not read. Please contact Velmo support.");
            return -1;
        }
        const int length = ReadShortHighFirst(data, at + 3);
        builder.PutText(tag, readStringWByteLength(length, data, at + 5));
        at += 5 + length;
    }
    return 0;
}

// ---------------------------------------------------------------- the import

int CWorkspaceLoader::loadWorkspaceFromVmoFile_new(QFile& file)
{
    const QString why = COpenFailure::Open(file);
    if (!why.isEmpty()) {
        Tell(tr("%1 could not be opened: %2.").arg(PathText(file.fileName()), why));
        return NotOpened;
    }
    return ImportOlderFile(file, file.fileName());
}

int CWorkspaceLoader::ImportOlderFile(QIODevice& device, const QString& name)
{
    m_Damage.clear();
    m_LastFile = name;
    if (!m_windowsManager)
        return NotOpened;
    const QString refused = tr("The open workspace was left as it was.");
    const qint64 size = device.size();
    if (size > MaxOlderFileBytes) {
        Tell(tr("%1 is larger than %2 MB, more than a data file of the older Velmo format can hold. %3")
                 .arg(PathText(name))
                 .arg(MaxOlderFileBytes / (1024 * 1024))
                 .arg(refused));
        return NoFile;
    }

    COlderFile older;
    {
        // Read whole, in steps that let the progress dialog follow.
        CFileProgress progress(m_windowsManager->DialogParent(),
            tr("Opening %1 ...").arg(PathText(QFileInfo(name).fileName())), size, m_ProgressAfterMs);
        QByteArray data(int(size), Qt::Uninitialized);
        qint64 done = 0;
        QString why;
        while (done < size) {
            const qint64 got
                = COpenFailure::Read(device, data.data() + done, qMin(CProgressDevice::Step, size - done), why);
            if (got <= 0)
                break;
            done += got;
            progress.Update(done);
        }
        if (done < size) {
            Tell(tr("%1 could not be read: %2. %3").arg(PathText(name), why, refused));
            return NotOpened;
        }
        if (ReadOlderFile(data, older) != 0) {
            Tell(tr("%1 was not imported. %2\n%3").arg(PathText(name), refused, older.error));
            return NoFile;
        }
    }

    // From here on the file replaces the workspace.
    m_windowsManager->EmptyWorkspace();
    m_fileName = name;
    PutOlderFile(older);
    for (const QString& what : older.damage)
        NoteDamage(what);
    if (m_Damage.isEmpty())
        return Loaded;
    m_fileName.clear();
    Tell(tr("%1 is damaged. What could be read has been imported:").arg(PathText(name)) + QLatin1Char('\n')
        + m_Damage.join(QLatin1Char('\n')));
    return Damaged;
}

void CWorkspaceLoader::PlotByTimeBase(CDataManager& store, const QList<int>& keys)
{
    // A graph draws all its plots on one time base, that of its first plot:
    // the series of each sample interval get a graph of their own, in the
    // order of their first series, the way a graph takes dropped series only
    // at its own interval. Series sampled by hand count samples, whatever
    // their interval.
    struct TimeBase {
        double interval;
        bool counted;
        QList<int> keys;
    };
    QList<TimeBase> bases;
    for (int key : keys) {
        const CDataBranch* series = store.GetDataBranch(key);
        if (!series)
            continue;
        const bool counted = series->RateCode() == UiRateManual;
        auto same = std::find_if(bases.begin(), bases.end(),
            [&](const TimeBase& base) { return base.counted == counted && base.interval == series->SampleInterval(); });
        if (same != bases.end())
            same->keys << key;
        else if (bases.size() < MaxOlderGraphs)
            bases.append({series->SampleInterval(), counted, {key}});
    }
    if (bases.isEmpty())
        bases.append({1.0, false, {}});

    IWorkspaceArea& workspace = *m_windowsManager;
    QList<CPradovalWindow*> windows;
    for (TimeBase& base : bases) {
        CPradovalWindow* window = workspace.ShowGraphWindow();
        if (!window)
            break;
        window->hide();
        if (auto* graph = dynamic_cast<CGraphWindow*>(window))
            graph->AddPlotsFromKeyArray(base.keys);
        windows << window;
    }
    if (windows.isEmpty())
        return;
    // The last graph takes the place the arrangement gives the graph; the
    // others share it, in two rows, the first graph at the top left, or where
    // that leaves a graph too little room, one behind the other with every
    // title in sight.
    workspace.InitWindowsArrangement();
    const QRect area = windows.last()->geometry();
    const int count = windows.size();
    const int rows = qMin(count, 2);
    const int columns = (count + rows - 1) / rows;
    const QSize least = windows.first()->minimumSize();
    const bool tiled = area.width() / columns >= least.width() && area.height() / rows >= least.height();
    const int grid = CPradovalWindow::Grid;
    const int step = (windows.first()->GetTitleBarHeight() + grid - 1) / grid * grid;
    for (int i = 0; i < count; ++i) {
        CPradovalWindow* window = windows[i];
        if (tiled) {
            const int column = i / rows;
            const int row = i % rows;
            const int left = area.left() + area.width() * column / columns;
            const int top = area.top() + area.height() * row / rows;
            window->setGeometry(left, top, area.left() + area.width() * (column + 1) / columns - left,
                area.top() + area.height() * (row + 1) / rows - top);
        } else {
            const int shrink = (count - 1) * step;
            window->setGeometry(
                area.left() + i * step, area.top() + i * step, area.width() - shrink, area.height() - shrink);
        }
        window->show();
        // Each over the ones before it; the last, the current graph, active.
        workspace.Activate(window);
        if (auto* graph = dynamic_cast<CGraphWindow*>(window)) {
            graph->UpdateInternalrect();
            graph->update();
        }
    }
}

void CWorkspaceLoader::PutOlderFile(COlderFile& file)
{
    IWorkspaceArea& workspace = *m_windowsManager;
    CDataManager* found = workspace.Store();
    if (!found) {
        if (!file.runs.isEmpty())
            NoteDamage(tr("The runs and series could not be opened."));
        return;
    }
    CDataManager& store = *found;
    QList<int> lastRunKeys;
    for (COlderRun& run : file.runs) {
        CDataFolder* folder = store.CreateDataFolder();
        if (run.named)
            folder->SetName(run.name);
        lastRunKeys.clear();
        for (COlderSeries& series : run.series) {
            const int key = store.CreateDataBranch(-1, -1.0, -1, -1, folder->Key());
            folder->AddBranchKey(key);
            CDataBranch* branch = store.GetDataBranch(key);
            lastRunKeys << key;
            if (!branch)
                continue;
            branch->SetKind(-1);
            branch->Rename(series.name);
            branch->SetUnit(series.unit);
            if (series.hasUnitPrefix)
                branch->SetUnitPrefix(series.unitPrefix);
            branch->SetSensorId(series.sensorId);
            branch->SetSampleInterval(series.interval);
            // Without a rate of its own the series' interval decides, never the
            // set-up's rate of today (no interval: samples counted).
            branch->SetRateCode(series.hasRateCode ? series.rateCode : RateCodeOfInterval(series.interval));

            int stored = 0;
            int expected = 0;
            if (!series.x.isEmpty() && !series.y.isEmpty()) {
                OlderXToSampleNumbers(series.x, series.interval);
                expected = qMin(series.x.size(), series.y.size());
                if (series.x.size() != series.y.size())
                    NoteDamage(tr("A series holds more X than Y values, or the reverse; the values without "
                                  "a partner were left out."));
                stored = branch->AppendSamples(series.x.constData(), series.y.constData(), expected);
            } else if (!series.y.isEmpty()) {
                // No X values: the sample numbers, as a run's series hold them
                // (the graph and the table take the time from the interval).
                expected = series.y.size();
                stored = branch->AppendSamples(0.0, 1.0, series.y.constData(), expected);
            } else if (!series.x.isEmpty()) {
                NoteDamage(tr("A series holds X values without Y values; they were left out."));
            }
            if (stored != expected)
                NoteDamage(tr("There was not enough memory for every value."));
            // The store holds them now.
            series.x = QVector<double>();
            series.y = QVector<double>();
        }
    }

    if (!file.runs.isEmpty())
        PlotByTimeBase(store, lastRunKeys);
    workspace.ShowNotesWindowWithText(file.notes);
}
