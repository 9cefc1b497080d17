#pragma once

#include "analysis/AnalysisMath.h"

#include <QVector>

class CDataBranch;

// The arrays the function library computes in, kept from call to call so a
// function redone does not fault in fresh memory for every array: the
// sources' samples (x, y and x2, y2), an abscissa (a), the result (outX,
// outY), the pairs of a range with an X-axis series, and the derivative's
// mid-point scan. An array above KeptValues is let go after the call that
// needed it (TrimOnReturn).
class CWorkingBuffers
{
public:
    // The largest array kept between calls, in values (16 MiB).
    static constexpr int KeptValues = 1 << 21;

    QVector<double> x;
    QVector<double> y;
    QVector<double> x2;
    QVector<double> y2;
    QVector<double> a;
    QVector<double> outX;
    QVector<double> outY;
    QVector<double> pairX;
    QVector<double> pairA;
    QVector<double> pairY;
    AnalysisMath::MidPointScan midPoints;

    // The samples start ... end of source (normalised), missing ones dropped,
    // into x and y; returns the number of samples.
    static int ReadRange(const CDataBranch& source, long start, long end, QVector<double>* x, QVector<double>* y);
    // The whole series, missing samples dropped, into x and y.
    static int ReadAll(const CDataBranch& source, QVector<double>* x, QVector<double>* y);

    // A range (x, y) paired with the X-axis series read into (x2, a): its
    // sample numbers, X-axis values and values.
    struct Paired {
        const double* x;
        const double* a;
        double* y;
        int n;
    };
    Paired PairRangeWithAxis();
    // Room for n values in the result arrays.
    void SizeResult(int n);
    // Lets go of the arrays that grew above KeptValues.
    void Trim();
    // Trims the buffers when the function that holds it returns.
    struct TrimOnReturn {
        CWorkingBuffers& buffers;
        ~TrimOnReturn() { buffers.Trim(); }
    };
};
