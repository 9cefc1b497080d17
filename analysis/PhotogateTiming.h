#pragma once

#include <QCoreApplication>
#include <QString>

class CDataBranch;

// Photogate timing over the samples of one or two gates: a sample above 2.5
// is blocked, below 2.5 open; the results go out as the text the timing
// wizard shows.
class CPhotogateTiming
{
    // The texts keep the function library's translation context.
    Q_DECLARE_TR_FUNCTIONS(CFunctions)

public:
    // The results of the method kind (units digit: 0 time, 1 velocity, 2
    // acceleration; tens digit: 0 at one gate, 1 between two gates, 2
    // pendulum (time) or collision (velocity at both gates)) over start ...
    // end of gate 1 (normalised). Lengths in cm. A blocked period that began
    // before the range is left out. Where there is no result, the text asks
    // to check the data and method; where a result would divide by a zero
    // time, the text says so instead of any value.
    static QString Text(const CDataBranch* gate1, const CDataBranch* gate2, long start, long end, unsigned char kind,
        double width, double distance);
};
