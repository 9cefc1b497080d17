#pragma once

#include <QMetaType>
#include <QString>
#include <QVector>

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

// What the statistics are computed from: a copy of the range's samples, taken
// on the GUI thread so that the computation never reads a series the user may
// delete meanwhile.
struct CStatisticsSamples {
    QVector<double> x; // X values (sample numbers), missing samples dropped
    QVector<double> y;
    double interval = 0.0; // seconds per X step; 0 for samples taken by hand
    QString unit; // the series' unit, its prefix included
};

namespace AnalysisMath {

// The statistics of the samples (x, y); all zero for no sample. The area is
// the trapezoidal rule of SeriesCalculus over the samples' times. Any thread.
CStatisticsInfo Statistics(const QVector<double>& x, QVector<double> y, double interval);

} // namespace AnalysisMath
