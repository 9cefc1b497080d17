#pragma once

#include <QCoreApplication>
#include <QString>

class CDataBranch;
class CFunctionResults;
class CWorkingBuffers;

// The derivative and the running integral of a stored series, over time or
// against an X-axis series, created as new series under it. A range whose
// samples are all present (and, against an X-axis series, pair with it by
// position) is read in place and computed straight into the result's
// storage; any other goes through the function library's working buffers.
class CDerivativeIntegral
{
    // The texts keep the function library's translation context.
    Q_DECLARE_TR_FUNCTIONS(CFunctions)

public:
    CDerivativeIntegral(CWorkingBuffers& buffers, CFunctionResults& results);

    // Derivative at every sample's X: over time (xSeries null), or dy/dx
    // against the X-axis series, paired by sample number. An empty name gives
    // the name d(source) / dt (or / dx) and the unit U1/s (or U1/Ux); another
    // name leaves the unit empty. Marks the result's mid-points when it is
    // against an X-axis series or the source was sampled by hand.
    CDataBranch* Derivative(
        CDataBranch* source, bool g1IsTime, long start, long end, const QString& name, CDataBranch* xSeries);
    // Integral by the trapezoidal rule: A at the first sample plus B times the
    // area so far, over time (xSeries null), or over the X-axis series' values
    // paired by sample number and taken in sample order.
    CDataBranch* Integral(
        CDataBranch* source, bool g1IsTime, CDataBranch* xSeries, long start, long end, double A, double B);

private:
    CWorkingBuffers& m_Buffers;
    CFunctionResults& m_Results;
};
