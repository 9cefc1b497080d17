#pragma once

#include "core/SafeArray.h"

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
class CDataBranch
{
public:
    CDataBranch() = default;
    CDataBranch(const CDataBranch&) = delete;
    CDataBranch& operator=(const CDataBranch&) = delete;

    // Appends one (x, y) pair as one step: X's lock, then Y's (the one order in
    // the system). Either both values are stored or, lacking memory, neither.
    int AddSample(double x, double y);

    // The value at i, or 0.0 at or past the end.
    double GetXSample(int i) const { return m_XArray.GetAt(i); }
    double GetYSample(int i) const { return m_YArray.GetAt(i); }

    // The last X truncated toward zero; -1 for an empty series.
    int GetLastXSample() const;

    // Copies up to `count` (x, y) pairs from `first` (to the end when count is
    // negative) at one instant, so both copies have the same length even while
    // samples are appended. Returns the number of pairs copied.
    int CopySamples(int first, int count, QVector<double>* x, QVector<double>* y) const;

    // The series record of the workspace file. Saving always gives 0; loading
    // gives a DataRecordResult. keyOffset is added to every key read.
    int SaveToFile(QDataStream* stream) const;
    int LoadFromFile(QDataStream* stream, int keyOffset);

    CSafeArray<double> m_XArray;
    CSafeArray<double> m_YArray;
    QString m_Name;
    QString m_Unit; // with its prefix text ("kPa")
    short m_UnitPrefix = 0; // UnitPrefixCode of m_Unit
    int m_Key = -1;
    CSafeArray<int> m_FitKeys; // fitted curves made from this series
    int m_ParentKey = -1; // a fitted curve's source series
    CSafeArray<int> m_ChildKeys; // every series derived from this one
    int m_OwnerKey = -1; // the run, or the source series of a derived series
    double m_SampleInterval = 0.0; // seconds
    int m_RateCode = 7; // UiRateCode of the set-up when the series was made
    int m_Kind = -1; // catalogue slot, SpecialSensorId or -1
    int m_SensorId = -1;
    int m_SensorListIndex = -1;
    int m_MeasurementIndex = -1;
    QString m_Description;
    QColor m_Color;
    QTime m_TimeBase; // manual-X series: time of day of the first entry
    CSafeArray<double> m_ElapsedTimes; // manual-X series: seconds since m_TimeBase
    QList<int> m_PeakIndexes; // derivative series: indexes of local maxima (GUI thread only)
    int m_PeakSourceKey = -1;
};
