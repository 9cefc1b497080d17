#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVector>

class CDataBranch;

// Blood pressure by the oscillometric method over a cuff-pressure series in
// mmHg (pumped above 170, then let down): systolic, diastolic and mean
// arterial pressure and the pulse.
class CBloodPressureAnalysis
{
    // The texts keep the function library's translation context.
    Q_DECLARE_TR_FUNCTIONS(CFunctions)

public:
    // The title of the message that reports the analysis.
    static QString Title();
    // The message: the four results, or "Improper blood pressure measurement."
    // when the series does not allow the analysis (too few samples per second,
    // too short, too few beats, no amplitude falling below the thresholds on
    // either side, no beat where the pulse is read).
    static QString Report(const CDataBranch& cuff);
    // The moving average of window (centred, 2 (window / 2) + 1 values) over
    // values, the ends filled with the nearest full window's mean.
    static QVector<double> Smooth(const QVector<double>& values, int window);
};
