#pragma once

#include "core/SafeArray.h"
#include "core/SeriesSamples.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QTime>
#include <QVector>

class QDataStream;

// Results of the run and series record readers.
enum DataRecordResult : int {
    DataRecordOk = 0,
    DataRecordStreamEnded = -4, // the stream ended before the record's end tag
    DataRecordNoBlockStart = -5, // a sample block's tag is not followed by 1000
    DataRecordNoBlockValues = -6, // a sample block's count is not followed by 1001
    DataRecordBadKeys = -7, // the record's keys would break the store's key relations
};

// One data series: the samples of one measured or computed quantity with what the
// windows need to show it. Created, owned and deleted by the run data store; the
// acquisition appends on the process-data thread while the GUI thread reads.
//
// Samples are (x, y) pairs. A series sampled at a constant interval keeps X as a
// first value and a step until a sample breaks the progression (see
// CSeriesSamples); every reader sees the same X values either way.
//
// Reading while a run goes on: no read waits for an append, and no append waits
// for a read, whatever the range. A live window that shows only what is new
// keeps the number of samples it has seen and asks for the rest:
//
//     const int n = series->CopySamples(seen, -1, &x, &y); // X and Y of one instant
//     seen += n;
//
// GetSampleCount() tells without a lock whether anything arrived. The count only
// grows while the series exists, and a sample below it never changes except by
// an edit (SetXSample, SetYSample), which the user makes on the GUI thread.
class CDataBranch
{
public:
    CDataBranch() = default;
    CDataBranch(const CDataBranch&) = delete;
    CDataBranch& operator=(const CDataBranch&) = delete;

    // Appends one (x, y) pair as one step. Always 1, as callers expect; lacking
    // memory, neither value is stored.
    int AddSample(double x, double y);
    // Appends count samples under one lock: all of them, or, lacking memory,
    // none. Returns the number appended. The first form is for samples taken at
    // a constant interval: the i-th gets X = firstX + i * step (firstX itself for
    // i = 0); when firstX is exactly the series' next X at the same step, the
    // packet continues the series' progression (see CSeriesSamples::Append). The
    // acquisition appends a packet's samples of one series with it.
    int AppendSamples(double firstX, double step, const double* y, int count);
    int AppendSamples(const double* x, const double* y, int count);

    // The last X truncated toward zero; -1 for an empty series.
    int GetLastXSample() const;

    // The number of samples, read without a lock.
    int GetSampleCount() const { return m_Samples.Count(); }

    // Copies up to `count` (x, y) pairs from `first` (to the end when count is
    // negative) at one instant, so both copies have the same length even while
    // samples are appended; x or y may be null. Returns the number of pairs
    // copied. The copies are allocated before any lock is taken, and appends go
    // on while the values are copied.
    int CopySamples(int first, int count, QVector<double>* x, QVector<double>* y) const;

    // Reads the samples so far without a lock per value: for drawings and
    // searches that look at many single samples (see CSamplesReader).
    CSamplesReader Reader() const { return m_Samples.Reader(); }

    // Edits of one stored value (the table window). False when i lies outside
    // the series, or when an X edit cannot get the memory to store X.
    bool SetXSample(int i, double x) { return m_Samples.SetX(i, x); }
    bool SetYSample(int i, double y) { return m_Samples.SetY(i, y); }

    // Differs from every other series' and grows with every edit
    // (SetXSample, SetYSample): figures kept of the samples are stale when it
    // changed.
    quint64 GetVersion() const { return m_Samples.Version(); }

    // Reading in place, without a copy (see CSeriesSamples::YSpan): only on
    // the thread that edits series, the GUI thread. The values from sample i
    // (below the count) to the end of its storage chunk, their number in
    // *length; XSpan gives null while X is implicit.
    const double* YSpan(int i, int* length) const { return m_Samples.YSpan(i, length); }
    const double* XSpan(int i, int* length) const { return m_Samples.XSpan(i, length); }
    // While X is implicit: its first value and step; false once X is stored.
    bool GetXProgression(double* firstX, double* step) const { return m_Samples.Progression(firstX, step); }

    // Takes over count samples computed into samples (its columns are
    // emptied), published at once; X stays implicit when samples says it is
    // regular, or when its values allow it. False when the series already
    // holds samples.
    bool TakeSamples(CNewSamples* samples, int count);

    // True while X is kept as a first value and a step.
    bool HasImplicitX() const { return m_Samples.ImplicitX(); }
    // Memory held for the samples, in bytes.
    qint64 GetSampleBytes() const { return m_Samples.HeldBytes(); }

    // The series record of the workspace file. Saving always gives 0; loading
    // gives a DataRecordResult. keyOffset is added to every key read.
    int SaveToFile(QDataStream* stream) const;
    int LoadFromFile(QDataStream* stream, int keyOffset);
    // The rate code that follows from a series' kind and sample interval (see
    // RateCodeOfInterval): that of a series read back, whose record keeps
    // none, and of a video's track, sampled at the video's frame interval.
    static int RateCodeOf(int kind, double sampleInterval);

    // What the windows show of the series and where it belongs. The store
    // fills these when it makes the series (or reads it back); the analysis
    // and import name what they made.
    const QString& Name() const { return m_Name; }
    const QString& Unit() const { return m_Unit; }
    short UnitPrefix() const { return m_UnitPrefix; }
    int Key() const { return m_Key; }
    const CSafeArray<int>& FitKeys() const { return m_FitKeys; }
    int ParentKey() const { return m_ParentKey; }
    const CSafeArray<int>& ChildKeys() const { return m_ChildKeys; }
    int OwnerKey() const { return m_OwnerKey; }
    double SampleInterval() const { return m_SampleInterval; }
    int RateCode() const { return m_RateCode; }
    int Kind() const { return m_Kind; }
    int SensorId() const { return m_SensorId; }
    int SensorListIndex() const { return m_SensorListIndex; }
    int MeasurementIndex() const { return m_MeasurementIndex; }
    const QString& Description() const { return m_Description; }
    QColor Color() const { return m_Color; }
    QTime TimeBase() const { return m_TimeBase; }
    const CSafeArray<double>& ElapsedTimes() const { return m_ElapsedTimes; }
    const QVector<int>& PeakIndexes() const { return m_PeakIndexes; }
    int PeakSourceKey() const { return m_PeakSourceKey; }

    void Rename(const QString& name) { m_Name = name; }
    // The unit text carries its prefix text; the prefix code is set apart.
    void SetUnit(const QString& unit) { m_Unit = unit; }
    void SetUnitPrefix(short unitPrefix) { m_UnitPrefix = unitPrefix; }
    void SetDescription(const QString& description) { m_Description = description; }
    void SetColor(const QColor& color) { m_Color = color; }
    void SetSampleInterval(double seconds) { m_SampleInterval = seconds; }
    void SetRateCode(int rateCode) { m_RateCode = rateCode; }
    void SetKind(int kind) { m_Kind = kind; }
    void SetSensorId(int sensorId) { m_SensorId = sensorId; }
    void SetSensorListIndex(int listIndex) { m_SensorListIndex = listIndex; }
    void SetMeasurementIndex(int measurementIndex) { m_MeasurementIndex = measurementIndex; }

    // Keys are handed out by the store; the store keeps the relations they
    // stand for (a derived series' key in its source's lists).
    void SetKey(int key) { m_Key = key; }
    void SetOwnerKey(int ownerKey) { m_OwnerKey = ownerKey; }
    void SetParentKey(int parentKey) { m_ParentKey = parentKey; }
    // Lists a series derived from this one, or a curve fitted to it.
    void LinkChild(int key) { m_ChildKeys.Add(key); }
    void LinkFit(int key) { m_FitKeys.Add(key); }
    // Forgets a derived series or fitted curve: its first entry in each list.
    void Unlink(int key)
    {
        m_ChildKeys.RemoveFirst(key);
        m_FitKeys.RemoveFirst(key);
    }

    // Manual-X series: the time of day of the first entry, then each entry's
    // seconds since it.
    void SetTimeBase(const QTime& timeBase) { m_TimeBase = timeBase; }
    void AddElapsedTime(double seconds) { m_ElapsedTimes.Add(seconds); }

    // Derivative series: the indexes of its local maxima and the series they
    // were found from. GUI thread only.
    void MarkPeaks(const QVector<int>& indexes, int sourceKey)
    {
        m_PeakIndexes = indexes;
        m_PeakSourceKey = sourceKey;
    }

    // --- The design's names: forwards only. The sample store does the work.
    // The value at i, or 0.0 at or past the end.
    double GetXSample(int i) const { return m_Samples.X(i); }
    double GetYSample(int i) const { return m_Samples.Y(i); }
    // --- End of the forwards.

private:
    // End of a series record: the record's columns become the samples.
    void StoreLoadedSamples(CSampleColumn* x, CSampleColumn* y, int count);

    CSeriesSamples m_Samples; // the X and Y columns, which grow together
    QString m_Name;
    QString m_Unit; // with its prefix text ("kPa")
    short m_UnitPrefix = 0; // UnitPrefixCode of m_Unit
    int m_Key = -1;
    CSafeArray<int> m_FitKeys; // fitted curves made from this series
    int m_ParentKey = -1; // a fitted curve's source series
    CSafeArray<int> m_ChildKeys; // every series derived from this one
    int m_OwnerKey = -1; // the run, or the source series of a derived series
    double m_SampleInterval = 0.0; // seconds
    int m_RateCode = 7; // UiRateCode of the set-up when the series was made (read back: of its interval)
    int m_Kind = -1; // catalogue slot, SpecialSensorId or -1
    int m_SensorId = -1;
    int m_SensorListIndex = -1;
    int m_MeasurementIndex = -1;
    QString m_Description;
    QColor m_Color;
    QTime m_TimeBase; // manual-X series: time of day of the first entry
    CSafeArray<double> m_ElapsedTimes; // manual-X series: seconds since m_TimeBase
    QVector<int> m_PeakIndexes; // derivative series: indexes of local maxima (GUI thread only)
    int m_PeakSourceKey = -1;
};
