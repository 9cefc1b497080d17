#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVector>

class CDataBranch;
class CFunctionResults;
class CWorkingBuffers;

// The moving average of a stored series, created as a new series under it:
// read in place and written straight into the result when the windows reach
// no missing sample, else through the function library's working buffers.
class CSeriesAverager
{
    // The texts keep the function library's translation context.
    Q_DECLARE_TR_FUNCTIONS(CFunctions)

public:
    CSeriesAverager(CWorkingBuffers& buffers, CFunctionResults& results);

    // The mean of the window of width values around position (back
    // (width - 1) / 2 values before it, width / 2 after it, cut at the ends of
    // values), 0 when the window holds nothing.
    static double Mean(const QVector<double>& values, long position, long width);
    // The moving average of series over start ... end (normalised), a window of
    // width samples (at most half the series) at each sample; missing samples
    // take part in no mean. O(n) whatever the width. An empty name gives
    // Avg(series). Null after "Too few samples.".
    CDataBranch* Average(CDataBranch* series, long width, int start, int end, QString name);

private:
    CWorkingBuffers& m_Buffers;
    CFunctionResults& m_Results;
};
