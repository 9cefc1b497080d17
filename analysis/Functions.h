#pragma once

#include "analysis/AnalysisMath.h"
#include "analysis/CurveFits.h"
#include "analysis/CurveFitter.h"
#include "analysis/DerivativeIntegral.h"
#include "analysis/FunctionResults.h"
#include "analysis/SeriesAverager.h"
#include "analysis/Statistics.h"
#include "analysis/WorkingBuffers.h"
#include "core/FunctionIds.h"

#include <QCoreApplication>
#include <QString>
#include <QVector>

class CDataBranch;
class CDataManager;
class CNewSamples;
class CPradovalSignals;
class CPromptService;

// What the function library works with, handed over by the window manager
// that owns it; every part outlives the library.
struct CFunctionsParts {
    CDataManager& store; // the series it reads and the results it creates
    CPromptService& prompts; // the messages of a function that produces nothing
    CPradovalSignals& hub; // what the statistics and the blood-pressure analysis announce
};

// The function library over stored series: each function reads a range of one
// or two series and creates its result as a new series in the store, a child
// of its first source, which the caller inserts into the history and announces.
// A function that cannot produce a result shows its message (critical, no
// parent, empty title), creates nothing and returns null.
//
// Conventions of every function:
// - The range is start ... end of the first source, inclusive, normalised with
//   ValidateStartEndIndexes (an end of -1 is the whole series).
// - A missing sample (NoSampleValue) takes part in nothing: it is dropped from
//   the range before anything is computed.
// - The time option makes the argument of sample i its time, X[i] times the
//   sample interval, instead of its value.
// - Each source is read once, in bulk; the result is created only once all its
//   values are known.
//
// GUI thread, but for the statistics computed from their source, which may
// run anywhere. Between calls the library keeps only its working buffers
// (CWorkingBuffers; and FFTW its plans for the lengths transformed last).
// Results are created through CFunctionResults, derivatives and integrals by
// CDerivativeIntegral, curve fits by CCurveFitter,
// moving averages by CSeriesAverager; the photogate timing and the
// blood-pressure analysis are plain computations of their own.
class CFunctions
{
    Q_DECLARE_TR_FUNCTIONS(CFunctions)

public:
    explicit CFunctions(const CFunctionsParts& parts);
    CFunctions(const CFunctions&) = delete;
    CFunctions& operator=(const CFunctions&) = delete;

    // Runs function id (FunctionId) on the series key (G1) over start ... end
    // and returns the new series, or null when nothing was made (also for a key
    // that names no series, for a two-series id without G2, and for the ids
    // that produce no series here). key2/g2IsTime: the second source of the
    // two-series functions (key2 < 0: none). xKey: the graph's X-axis series
    // (< 0: time), used by the derivative, the integral and the curve fits
    // (which then fit over its values). unit reaches only the frequency; order
    // is the polynomial fit's coefficient count.
    CDataBranch* QuickFunctions(short id, int key, bool g1IsTime, int start, int end, int key2, bool g2IsTime, int xKey,
        double A, double B, double C, const QString& name, const QString& unit, int order);

    // See ValidateStartEndIndexes in core/SeriesCalculus.h; the graph's area
    // shading uses the same normalisation.
    static void ValidateStartEndIndexes(long& start, long& end, long count);

    // target := every value of source times the series' sample interval: the
    // times of samples whose X values source holds.
    static void CreateTimeArray(const CDataBranch* branch, const QVector<double>& source, QVector<double>& target);

    // Element-wise functions: one result sample per source sample, at its X.
    CDataBranch* FunctionAbsoluteValue(
        CDataBranch* source, double A, double B, long start, long end, const QString& name);
    CDataBranch* FunctionArcCos(CDataBranch* source, double A, double B, long start, long end, const QString& name);
    CDataBranch* FunctionArcSin(CDataBranch* source, double A, double B, long start, long end, const QString& name);
    CDataBranch* FunctionCos(
        CDataBranch* source, bool g1IsTime, double A, double B, double C, long start, long end, const QString& name);
    CDataBranch* FunctionDeltaY(CDataBranch* source, long start, long end, const QString& name);
    CDataBranch* FunctionExp(
        CDataBranch* source, bool g1IsTime, double A, double B, double C, long start, long end, const QString& name);
    CDataBranch* FunctionKineticEnergy(CDataBranch* source, double A, long start, long end, const QString& name);
    CDataBranch* FunctionLinear(
        CDataBranch* source, bool g1IsTime, double A, double B, long start, long end, const QString& name);
    CDataBranch* FunctionLn(
        CDataBranch* source, bool g1IsTime, double A, double B, long start, long end, const QString& name);
    CDataBranch* FunctionLog10(
        CDataBranch* source, bool g1IsTime, double A, double B, long start, long end, const QString& name);
    CDataBranch* FunctionQuadratic(
        CDataBranch* source, bool g1IsTime, double A, double B, double C, long start, long end, const QString& name);
    CDataBranch* Function1DevideByX(
        CDataBranch* source, bool g1IsTime, double A, double B, double C, long start, long end, const QString& name);
    CDataBranch* FunctionSin(
        CDataBranch* source, bool g1IsTime, double A, double B, double C, long start, long end, const QString& name);
    CDataBranch* FunctionSquareX(
        CDataBranch* source, bool g1IsTime, double A, double B, long start, long end, const QString& name);
    CDataBranch* FunctionSquareRoot(
        CDataBranch* source, bool g1IsTime, double A, double B, double C, long start, long end, const QString& name);
    CDataBranch* FunctionTan(
        CDataBranch* source, bool g1IsTime, double A, double B, double C, long start, long end, const QString& name);

    // Two-series arithmetic: the range's samples of source1 paired with the
    // samples of source2 (all of them) that have the same X. The result has
    // source1's unit (unit is not used), prefix and interval.
    CDataBranch* FunctionAdd2Functions(CDataBranch* source1, bool g1IsTime, CDataBranch* source2, bool g2IsTime,
        double A, double B, long start, long end, const QString& name, const QString& unit);
    CDataBranch* FunctionSub2Functions(CDataBranch* source1, bool g1IsTime, CDataBranch* source2, bool g2IsTime,
        double A, double B, long start, long end, const QString& name, const QString& unit);
    CDataBranch* FunctionMul2Functions(CDataBranch* source1, bool g1IsTime, CDataBranch* source2, bool g2IsTime,
        double A, double B, long start, long end, const QString& name, const QString& unit);
    CDataBranch* FunctionDiv2Functions(CDataBranch* source1, bool g1IsTime, CDataBranch* source2, bool g2IsTime,
        double A, double B, long start, long end, const QString& name, const QString& unit);

    // Lower (upper false) or upper envelope through the range's true valleys or
    // peaks at least A samples apart.
    CDataBranch* FunctionEnvelope(CDataBranch* source, double A, long start, long end, bool upper, const QString& name);
    // Frequency in hertz of each period between true peaks at least A samples apart.
    CDataBranch* FunctionFrequency(
        CDataBranch* source, double A, long start, long end, const QString& name, const QString& unit);

    // Fourier transform (id 11; the functions dialog calls it itself, since it
    // makes two series): the one-sided amplitude spectrum of the range, as a
    // series of floor((N - 1) / 2) + 1 points in the source's unit, and its
    // frequency axis, a series of N points j / (N dt) in hertz, stored in
    // *frequencyOut. Point j of both sits at the X of the source's j-th
    // sample, so a graph pairing them by sample number plots the spectrum
    // over frequency. name names the spectrum and ends the frequency series'
    // title; unitText is not used. Refuses fewer than three samples and a
    // series without a sample interval (taken by hand).
    CDataBranch* FunctionFourier(CDataBranch* source, long start, long end, const QString& name,
        const QString& unitText, CDataBranch** frequencyOut);

    // Curve fits (ids 27 to 31): the least-squares model of the range as a
    // fitted curve (kind 20481) with the equation and R² as its description,
    // in double precision. Over time (the samples' times in seconds), or over
    // an X-axis series from the pairs of sample numbers, X-axis values and
    // values that SortXY makes (the range then indexes the pairs; the
    // dispatcher pairs the samples of G1's range, so the cursors keep their
    // meaning); the curve of an X-axis fit is in sample-number order. The
    // polynomial fit takes its coefficient count (2: a line, 3: a parabola
    // ...); the quadratic fit is the polynomial of three.
    CDataBranch* FunctionLinearRegression(CDataBranch* source, long start, long end, CDataBranch* ignored);
    CDataBranch* FunctionLinearRegression(CDataBranch* source, CDataBranch* xSeries,
        const QVector<double>& sampleNumbers, const QVector<double>& xValues, const QVector<double>& yValues,
        long start, long end);
    CDataBranch* FunctionQuadraticRegression(CDataBranch* source, long start, long end);
    CDataBranch* FunctionQuadraticRegression(CDataBranch* source, CDataBranch* xSeries,
        const QVector<double>& sampleNumbers, const QVector<double>& xValues, const QVector<double>& yValues,
        long start, long end);
    CDataBranch* FunctionPolynomialRegression(CDataBranch* source, long start, long end, short n);
    CDataBranch* FunctionPolynomialRegression(CDataBranch* source, CDataBranch* xSeries,
        const QVector<double>& sampleNumbers, const QVector<double>& xValues, const QVector<double>& yValues,
        long start, long end, short n);
    CDataBranch* FunctionPowerRegression(CDataBranch* source, long start, long end);
    CDataBranch* FunctionPowerRegression(CDataBranch* source, CDataBranch* xSeries,
        const QVector<double>& sampleNumbers, const QVector<double>& xValues, const QVector<double>& yValues,
        long start, long end);
    CDataBranch* FunctionExponentialRegression(CDataBranch* source, long start, long end);
    CDataBranch* FunctionExponentialRegression(CDataBranch* source, CDataBranch* xSeries,
        const QVector<double>& sampleNumbers, const QVector<double>& xValues, const QVector<double>& yValues,
        long start, long end);

    // Averaging: the mean of the window of width values around position
    // (back (width - 1) / 2 values before it, width / 2 after it, cut at the
    // ends of values), 0 when the window holds nothing.
    static double FunctionAverage(const QVector<double>& values, long position, long width);

    // Photogate timing: the results of the method kind (units digit: 0 time,
    // 1 velocity, 2 acceleration; tens digit: 0 at one gate, 1 between two
    // gates, 2 pendulum (time) or collision (velocity at both gates)) over
    // start ... end of gate 1 (normalised), as the text the timing wizard
    // shows. A sample above 2.5 is blocked, below 2.5 open. Lengths in cm. A
    // blocked period that began before the range is left out. Where there is
    // no result, the text asks to check the data and method; where a result
    // would divide by a zero time, the text says so instead of any value.
    QString FunctionTiming(const CDataBranch* gate1, const CDataBranch* gate2, long start, long end, unsigned char kind,
        double width, double distance);

    // Blood pressure by the oscillometric method over a cuff-pressure series
    // in mmHg (pumped above 170, then let down): systolic, diastolic and mean
    // arterial pressure and the pulse, reported as a modeless message of the
    // hub titled "Blood Pressure", or "Improper blood pressure measurement."
    // when the series does not allow the analysis (too few samples per second,
    // too short, too few beats, no amplitude falling below the thresholds on
    // either side, no beat where the pulse is read). Creates nothing.
    void FunctionBloodPressure(const CDataBranch* series);
    // The moving average of window (centred, 2 (window / 2) + 1 values) over
    // values, the ends filled with the nearest full window's mean.
    static QVector<double> SmoothGraphWithMovingAvarage(const QVector<double>& values, int window);

    // The series as a dialog that works on it names it to the user: its name
    // and its run's ("Voltage (Run 2)"); empty when the key names no series.
    QString SeriesName(int key) const;

    // Statistics of the range of series key. The statistics dialog takes the
    // range on the GUI thread (StatisticsSource, which also stops the
    // wireless logger's keep-alive watchdog for a non-empty series) and reads
    // and computes it on the thread pool (the static form), revoking the
    // reading before the series can be deleted (see CStatisticsSource). The
    // third form does both on the calling thread. A key that names no series
    // gives all zeros.
    CStatisticsSource StatisticsSource(int key, long start, long end);
    static CStatisticsInfo FunctionStatistics(const CStatisticsSource& source);
    CStatisticsInfo FunctionStatistics(int key, long start, long end);

    // Pairing and sorting of plain arrays.

    // Pairs a main series with an X-axis series by sample number: every pair of
    // equal X values (the samples of either series without a partner, and
    // pairs with a missing sample, are left out), as sample numbers, X-axis
    // values and main values, ordered by X-axis value (stably). Returns the
    // number of pairs.
    static int SortXY(QVector<double> mainY, QVector<double> mainX, QVector<double> axisY, QVector<double> axisX,
        QVector<double>& sampleNumbers, QVector<double>& xValues, QVector<double>& yValues);
    // Sorts keys ascending, stably, and values along with them.
    static void SortXY(QVector<double>& keys, QVector<double>& values);
    // Drops the main samples that lie before the X-axis series' first sample
    // number or after its last: no partner can exist for them.
    static void NormalizeArrays(QVector<double>& mainY, QVector<double>& mainX, const QVector<double>& axisX);
    // Sorts count values ascending (NaN last).
    static void SortQSort(double* values, int count);
    // Compares two doubles for qsort: -1, 0 or 1; a NaN is greater than any
    // number and equal to another NaN, so the order is total.
    static int cmp(const void* first, const void* second);

    // --- The design's names: forwards only, to the result store, the calculus
    // and the averager
    // Creates a result series under parentKey with the pairs (x[i], y[i]) (the
    // longer list's surplus dropped) and returns it; null when its samples
    // cannot be stored. Kind 20481 (a fitted curve) is also listed among the
    // parent's fitted curves.
    CDataBranch* AddFunctionBranch(int parentKey, const QVector<double>& x, const QVector<double>& y,
        const QString& name, const QString& description, double sampleInterval, const QString& unit, short unitPrefix,
        int kind);
    CDataBranch* AddFunctionBranch(int parentKey, const double* x, const double* y, int count, const QString& name,
        const QString& description, double sampleInterval, const QString& unit, short unitPrefix, int kind);
    // The same with the first count samples computed straight into samples
    // (its columns are taken over).
    CDataBranch* AddFunctionBranch(int parentKey, CNewSamples* samples, int count, const QString& name,
        const QString& description, double sampleInterval, const QString& unit, short unitPrefix, int kind);

    // Derivative at every sample's X: over time (xSeries null), or dy/dx
    // against the X-axis series, paired by sample number. An empty name gives
    // the name d(source) / dt (or / dx) and the unit U1/s (or U1/Ux); another
    // name leaves the unit empty. Marks the result's mid-points when it is
    // against an X-axis series or the source was sampled by hand.
    CDataBranch* FunctionDerivative(
        CDataBranch* source, bool g1IsTime, long start, long end, const QString& name, CDataBranch* xSeries);

    // Integral by the trapezoidal rule: A at the first sample plus B times the
    // area so far, over time, or over the X-axis series' values paired by
    // sample number and taken in sample order.
    CDataBranch* FunctionIntegral(CDataBranch* source, bool g1IsTime, long start, long end, double A, double B);
    CDataBranch* FunctionIntegral(
        CDataBranch* source, bool g1IsTime, CDataBranch* xSeries, long start, long end, double A, double B);

    // The moving average of series over start ... end (normalised, so the two
    // cursors in either order or one cursor alone, the whole series), a window
    // of width samples (at most half the series) at each sample, as a new
    // series under it; missing samples take part in no mean. O(n) whatever
    // the width. An empty name gives Avg(series). Null after "Too few samples.".
    CDataBranch* CalculateArraysAverage(CDataBranch* series, long width, int start, int end, QString name);

private:
    CDataBranch* Elementwise(short id, CDataBranch* source, bool g1IsTime, double A, double B, double C, long start,
        long end, const QString& name);
    CDataBranch* TwoSeries(short id, CDataBranch* source1, bool g1IsTime, CDataBranch* source2, bool g2IsTime, double A,
        double B, long start, long end, const QString& name);

    CFunctionsParts m_Parts;
    CWorkingBuffers m_Buffers;
    CFunctionResults m_Results;
    CCurveFitter m_Fits;
    CSeriesAverager m_Averager;
    CDerivativeIntegral m_Calculus;
};
