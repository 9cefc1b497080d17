#pragma once

#include "core/SeriesSamples.h"

#include <QMetaType>
#include <QMutex>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class CDataBranch;

// The statistics of a range of samples, as the statistics dialog shows them;
// a plain value that travels back from the thread pool. Values are in the
// series' stored unit.
struct CStatisticsInfo {
    double sum = 0.0;
    double mean = 0.0;
    double median = 0.0;
    double min = 0.0;
    double max = 0.0;
    // The population form: the root of the mean squared deviation (divided by
    // count, not count - 1).
    double standardDeviation = 0.0;
    // The area under the samples over time by the trapezoidal rule, in the
    // unit times seconds; 0 without a sample interval.
    double area = 0.0;
    int count = 0;
    // Samples per second; 0 for samples taken by hand (no interval).
    double rate = 0.0;
};
Q_DECLARE_METATYPE(CStatisticsInfo)

// What the statistics of a range are computed from: the range of a series,
// read where the series keeps it, a piece at a time, by the computation (on
// the thread pool when the statistics dialog asks), while the reading is
// allowed. The one who asked revokes that before the series can go (the
// dialog, when it closes): a computation still reading stops at its next
// piece and gives all zeros, and Revoke waits for no more than the piece
// being read. Copies share the one permission.
class CStatisticsSource
{
public:
    // No samples: all zeros.
    CStatisticsSource();
    // Samples start ... start + count - 1 of series, as it holds them now,
    // with its interval and unit (GUI thread).
    CStatisticsSource(const CDataBranch& series, int start, int count);

    // Seconds per X step; 0 for samples taken by hand.
    double Interval() const { return m_Interval; }
    // The series' unit, its prefix included.
    const QString& Unit() const { return m_Unit; }
    int Count() const { return m_Count; }
    // Stops the reading for good. Any thread.
    void Revoke() const;
    // Calls visit(x, y, n) for the samples in order, a piece at a time, while
    // the reading is allowed; false when it was revoked first.
    bool Read(const std::function<void(const double* x, const double* y, int n)>& visit) const;

private:
    struct Permit {
        QMutex lock;
        bool revoked = false;
    };
    CSamplesReader m_Samples;
    int m_Start = 0;
    int m_Count = 0;
    double m_Interval = 0.0;
    QString m_Unit;
    std::shared_ptr<Permit> m_Permit;
};

namespace AnalysisMath {

// The statistics of the samples (x, y); all zero for no sample. The area is
// the trapezoidal rule of SeriesCalculus over the samples' times. Any thread.
CStatisticsInfo Statistics(const QVector<double>& x, QVector<double> y, double interval);
// The same of a source's samples, missing ones dropped: read once, the
// values kept for the median's selection in memory of the computation's
// own. All zero when the reading was revoked. Any thread.
CStatisticsInfo Statistics(const CStatisticsSource& source);

} // namespace AnalysisMath
