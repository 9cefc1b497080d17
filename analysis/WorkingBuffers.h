#pragma once

#include "analysis/AnalysisMath.h"
#include "core/ReleaseWhenIdle.h"

#include <QVector>

#include <array>
#include <chrono>

class CDataBranch;

// The arrays the function library computes in, kept from call to call so a
// function redone does not fault in fresh memory for every array: the
// sources' samples (x, y and x2, y2), an abscissa (a), the result (outX,
// outY), the pairs of a range with an X-axis series, and the derivative's
// mid-point scan. An array above KeptValues is let go after the call that
// needed it (TrimOnReturn).
//
// What is kept follows the program's one rule for memory kept for a next
// call (see MemoryPages): it all goes once no function has used it for
// KeptForNextCall. The arrays are not the keeper's blocks themselves: they
// are QVectors, which the series copy their samples into and the library's
// functions take, and a QVector's storage is always Qt's own allocation. The
// mid-point scan's room is such a block.
class CWorkingBuffers
{
public:
    // Kept for idle after the last function (the program's: KeptForNextCall).
    explicit CWorkingBuffers(std::chrono::milliseconds idle = KeptForNextCall);
    CWorkingBuffers(const CWorkingBuffers&) = delete;
    CWorkingBuffers& operator=(const CWorkingBuffers&) = delete;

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
    // Holds the buffers for a function: they are not let go while it runs
    // (a message it shows runs the event loop), and are trimmed when it
    // returns.
    class TrimOnReturn
    {
    public:
        explicit TrimOnReturn(CWorkingBuffers& buffers)
            : m_Buffers(buffers)
        {
            ++buffers.m_InUse;
        }
        ~TrimOnReturn() { m_Buffers.Returned(); }
        TrimOnReturn(const TrimOnReturn&) = delete;
        TrimOnReturn& operator=(const TrimOnReturn&) = delete;

    private:
        CWorkingBuffers& m_Buffers;
    };

private:
    std::array<QVector<double>*, 10> Arrays() { return {&x, &y, &x2, &y2, &a, &outX, &outY, &pairX, &pairA, &pairY}; }
    void Returned();
    // Lets go of every array; false while a function holds them.
    bool Release();

    int m_InUse = 0; // functions holding the buffers (the GUI thread's)
    CReleaseWhenIdle m_Idle;
};
