#pragma once

#include "analysis/CurveFits.h"
#include "core/FunctionTable.h"

#include <QCoreApplication>
#include <QVector>

class CDataBranch;
class CFunctionResults;
class CWorkingBuffers;

// The curve fits of the function library over a stored series: reading the
// range, the fit variable (time or an X-axis series), and the fitted curve
// (kind 20481) with its name and its equation and R² as the description. The
// numbers are in CurveFits; the fit's arrays are the library's working
// buffers and its curve goes where the library's results go.
class CCurveFitter
{
    // The texts keep the function library's translation context.
    Q_DECLARE_TR_FUNCTIONS(CFunctions)

public:
    CCurveFitter(CWorkingBuffers& buffers, CFunctionResults& results);

    using Family = FitFamily;
    // The fit of function id (27 to 31: its family in FunctionTable) over the
    // source's time or, with an X-axis series, over its values; count is the
    // polynomial's coefficient count, unless the id's row fixes it. Null for
    // another id or when no curve was made.
    CDataBranch* Fit(short id, CDataBranch* source, CDataBranch* xSeries, long start, long end, short count);
    // Over the samples' times in seconds.
    CDataBranch* OverTime(Family family, CDataBranch* source, long start, long end, short count);
    // Over pairs of sample numbers, X-axis values and values (the range indexes
    // the pairs); the curve is in sample-number order.
    CDataBranch* OverAxis(Family family, CDataBranch* source, const QVector<double>& sampleNumbers,
        const QVector<double>& xValues, const QVector<double>& yValues, long start, long end, short count);

private:
    // The fit of samples first ... first + count - 1 of source, none missing,
    // read where they are stored, its curve computed into the new series'
    // storage: over time, or over axis, whose samples pair with the
    // source's by position. Null with the failure shown.
    CDataBranch* InPlace(
        Family family, const CDataBranch& source, const CDataBranch* axis, int first, int n, short count);
    // Creates the fitted curve with its name and equation, or shows why there is none.
    CDataBranch* StoreFit(const AnalysisMath::Fit& fit, Family family, const CDataBranch& source, short count);
    // The curve's name and its equation as the description.
    QString CurveName(Family family, const CDataBranch& source, short count) const;
    static QString Equation(const AnalysisMath::Fit& fit, Family family);

    CWorkingBuffers& m_Buffers;
    CFunctionResults& m_Results;
};
