#include "core/OnLineFunctions.h"

#include "core/DataBranch.h"
#include "core/DataManager.h"
#include "core/FunctionTable.h"
#include "core/FunctionValues.h"
#include "core/GlobalConstants.h"
#include "core/OnLineFunctionsInfo.h"
#include "core/SeriesCalculus.h"

#include <QMutexLocker>
#include <QVector>
#include <algorithm>

namespace {

// The points a step makes in one call, appended to the output in one go, so a
// reader sees each point's X and Y together.
struct NewPoints {
    QVector<double> x;
    QVector<double> y;
    void Add(double px, double py)
    {
        x.append(px);
        y.append(py);
    }
};

// The samples of a series from position first on, copied at one instant.
struct Stretch {
    int first = 0;
    QVector<double> x;
    QVector<double> y;
    int Count() const { return x.size(); }
    // The samples of series at first ... its end.
    Stretch(const CDataBranch& series, int from)
        : first(qMax(from, 0))
    {
        series.CopySamples(first, -1, &x, &y);
    }
};

// The argument of a source at a sample: its value, or its time.
inline double Argument(double x, double y, bool isTime, double interval)
{
    return isTime ? x * interval : y;
}

// The single-series functions take every sample with a value.
void ElementwiseStep(const CDataBranch& g1, OnLineFunctionsInfo& r, NewPoints& out)
{
    const Stretch s(g1, r.G1Index);
    for (int k = 0; k < s.Count(); ++k) {
        if (s.y.at(k) == NoSampleValue)
            continue;
        const double g = Argument(s.x.at(k), s.y.at(k), r.G1IsTime, g1.SampleInterval());
        if (r.PreviousIndex < 0)
            r.Reference = g; // Delta Y counts from the run's first value
        r.PreviousIndex = s.first + k;
        double value = 0.0;
        if (ElementwiseValue(r.FunctionId, g, r.A, r.B, r.C, r.Reference, &value))
            out.Add(s.x.at(k), value);
    }
    r.G1Index = s.first + s.Count();
}

// The samples with a value of a stretch: their positions, X, abscissa (time)
// and the quantity taken (value or time).
struct Present {
    QVector<int> position;
    QVector<double> x;
    QVector<double> a;
    QVector<double> s;
    Present(const Stretch& stretch, bool isTime, double interval)
    {
        for (int k = 0; k < stretch.Count(); ++k) {
            if (stretch.y.at(k) == NoSampleValue)
                continue;
            // The same products as the stored functions' time array, so the
            // same slopes and areas to the last bit.
            const double time = stretch.x.at(k) * interval;
            position.append(stretch.first + k);
            x.append(stretch.x.at(k));
            a.append(time);
            s.append(isTime ? time : stretch.y.at(k));
        }
    }
    int Count() const { return position.size(); }
};

// Derivative over time: the central difference inside, one-sided at the run's
// first and last sample, as the stored derivative (SeriesSlope). A sample's
// point waits for the next sample; the last one's for the end of the run.
void DerivativeStep(const CDataBranch& g1, OnLineFunctionsInfo& r, bool runEnded, NewPoints& out)
{
    const Stretch stretch(g1, r.PreviousIndex >= 0 ? r.PreviousIndex : r.G1Index);
    const Present p(stretch, r.G1IsTime, g1.SampleInterval());
    int k = 0;
    while (k < p.Count() && p.position.at(k) < r.G1Index)
        ++k; // the sample before the first waiting one
    auto slopeAt = [&](int base, int length, int at, int k) {
        double slope = 0.0;
        // A zero interval (equal times, or samples taken by hand) has no slope.
        if (SeriesSlope(p.a.constData() + base, p.s.constData() + base, length, at, &slope))
            out.Add(p.x.at(k), slope);
        r.PreviousIndex = p.position.at(k);
        r.G1Index = p.position.at(k) + 1;
    };
    for (; k + 1 < p.Count(); ++k) {
        if (k == 0)
            slopeAt(0, 2, 0, k); // the run's first sample
        else
            slopeAt(k - 1, 3, 1, k);
    }
    if (runEnded && k < p.Count() && k > 0)
        slopeAt(k - 1, 2, 1, k); // the run's last sample
}

// Integral over time: A at the first sample, then A + B times the trapezoid
// area so far, as the stored integral.
void IntegralStep(const CDataBranch& g1, OnLineFunctionsInfo& r, NewPoints& out)
{
    const int from = r.PreviousIndex >= 0 ? r.PreviousIndex : r.G1Index;
    const Stretch stretch(g1, from);
    const Present p(stretch, r.G1IsTime, g1.SampleInterval());
    int previous = -1;
    for (int k = 0; k < p.Count(); ++k) {
        if (p.position.at(k) < r.G1Index) {
            previous = k;
            continue;
        }
        if (previous < 0) {
            out.Add(p.x.at(k), r.A);
        } else {
            r.Sum += TrapezoidStep(p.a.at(previous), p.s.at(previous), p.a.at(k), p.s.at(k));
            out.Add(p.x.at(k), r.A + r.B * r.Sum);
        }
        previous = k;
        r.PreviousIndex = p.position.at(k);
    }
    r.G1Index = stretch.first + stretch.Count();
}

// Two series: each sample of G1 with the first sample of G2 with the same X,
// as the stored functions pair them. A G1 sample waits until G2 holds a sample
// at or past its X.
void TwoSeriesStep(const CDataBranch& g1, const CDataBranch& g2, OnLineFunctionsInfo& r, NewPoints& out)
{
    const Stretch s1(g1, r.G1Index);
    const Stretch s2(g2, r.G2Index);
    int j = 0;
    int k = 0;
    while (j < s1.Count()) {
        if (s1.y.at(j) == NoSampleValue) {
            ++j;
            continue;
        }
        while (k < s2.Count() && (s2.y.at(k) == NoSampleValue || s2.x.at(k) < s1.x.at(j)))
            ++k;
        if (k == s2.Count())
            break;
        if (s2.x.at(k) == s1.x.at(j)) {
            const double a = r.A * Argument(s1.x.at(j), s1.y.at(j), r.G1IsTime, g1.SampleInterval());
            const double b = r.B * Argument(s2.x.at(k), s2.y.at(k), r.G2IsTime, g2.SampleInterval());
            double value = 0.0;
            if (CombinedValue(r.FunctionId, a, b, &value))
                out.Add(s1.x.at(j), value);
        }
        ++j;
    }
    r.G1Index = s1.first + j;
    r.G2Index = s2.first + k;
}

// Envelopes and frequency: the walk over the peaks (valleys) of the stored
// functions, made as the samples come. The scan at G1Index is in one of three
// phases: heading away from the next extreme, heading to it, or standing on a
// candidate that waits for three samples after it (or the end of the run) to be
// judged as the stored walk judges it.
enum ScanPhase { HeadingAway = 0, HeadingTo = 1, OnCandidate = 2 };

void ExtremeStep(const CDataBranch& g1, OnLineFunctionsInfo& r, FunctionForm form, bool runEnded, NewPoints& out)
{
    const bool upper = form != FunctionForm::LowerEnvelope;
    const bool envelope = form != FunctionForm::Frequency;
    const int w0 = qMax(0, r.G1Index - 3);
    const Stretch w(g1, w0);
    if (w.Count() == 0)
        return;
    const int end = w0 + w.Count() - 1; // the last sample so far
    auto v = [&](int i) { return w.y.at(i - w0); };
    // The next value heads away from (true) or to the extreme.
    auto away = [&](int i) { return upper ? v(i + 1) <= v(i) : v(i + 1) >= v(i); };
    auto to = [&](int i) { return upper ? v(i + 1) >= v(i) : v(i + 1) <= v(i); };
    auto standsOut = [&](int c) {
        if (upper)
            return v(c) >= v(c - 1) && v(c) > v(c - 2) && v(c) > v(c - 3) && v(c) >= v(c + 1) && v(c) > v(c + 2)
                && v(c) > v(c + 3);
        return v(c) <= v(c - 1) && v(c) < v(c - 2) && v(c) < v(c - 3) && v(c) <= v(c + 1) && v(c) < v(c + 2)
            && v(c) < v(c + 3);
    };
    int i = r.G1Index;
    while (true) {
        if (r.ScanPhase == HeadingAway) {
            while (i < end && away(i))
                ++i;
            if (i >= end)
                break; // waits for more samples; at the end of the run, no extreme follows
            r.ScanPhase = HeadingTo;
        }
        if (r.ScanPhase == HeadingTo) {
            while (i < end && to(i))
                ++i;
            if (i >= end)
                break;
            r.ScanPhase = OnCandidate;
        }
        // A candidate c: judged once the three samples after it are in, or at the end.
        const int c = i;
        if (c + 3 >= end && !runEnded)
            break;
        const int last = r.LastExtremeIndex;
        const int anchor = envelope && last >= 0 ? last : 0;
        const bool passed = double(c) <= double(last) + r.A || (c + 3 < end && c - 3 > anchor && !standsOut(c));
        if (!passed) {
            if (envelope) {
                if (last < 0) {
                    out.Add(g1.GetXSample(c), v(c));
                } else {
                    // Straight in X from the last extreme to this one, one point per sample.
                    QVector<double> xs;
                    QVector<double> ys;
                    g1.CopySamples(last, c - last + 1, &xs, &ys);
                    if (xs.size() == c - last + 1) {
                        const double rise = ys.last() - ys.first();
                        const double run = xs.last() - xs.first();
                        for (int j = 1; j < xs.size(); ++j) {
                            const double part = run != 0.0 ? (xs.at(j) - xs.first()) / run : double(j) / double(c - last);
                            out.Add(xs.at(j), j == c - last ? ys.last() : ys.first() + rise * part);
                        }
                    }
                }
            } else if (last >= 0) {
                const double period = (g1.GetXSample(c) - g1.GetXSample(last)) * g1.SampleInterval();
                if (period != 0.0)
                    out.Add(g1.GetXSample(c), 1.0 / period);
            }
            r.LastExtremeIndex = c;
        }
        r.ScanPhase = HeadingAway;
        i = c;
    }
    r.G1Index = i;
}

} // namespace

CCalculateOnLineFunctions::CCalculateOnLineFunctions(CDataManager& store)
    : m_Store(store)
{ }

int CCalculateOnLineFunctions::AddOnLineFunction(int g1SensorIndex, int g2SensorIndex, int g1MeasurementIndex,
    int g2MeasurementIndex, const QString& name, const QString& unit, short unitPrefix, short functionId, double A,
    double B, double C, bool g1IsTime, bool g2IsTime)
{
    COnLineFunctionTable& table = m_Store.OnLineFunctions();
    const short count = table.Count();
    if (count >= MaxOnLineFunctions)
        return 0;
    OnLineFunctionsInfo record;
    record.FunctionId = functionId;
    record.G1SensorIndex = g1SensorIndex;
    record.G2SensorIndex = g2SensorIndex;
    record.G1MeasurementIndex = g1MeasurementIndex;
    record.G2MeasurementIndex = g2MeasurementIndex;
    record.G1IsTime = g1IsTime;
    record.G2IsTime = g2IsTime;
    record.A = A;
    record.B = B;
    record.C = C;
    record.Name = name;
    record.Unit = unit;
    record.UnitPrefix = unitPrefix;
    table.SetRecord(count, record);
    table.SetCount(short(count + 1));
    return 1;
}

void CCalculateOnLineFunctions::CalculateOnLineFunctions()
{
    Pass(false);
}

void CCalculateOnLineFunctions::FinishOnLineFunctions()
{
    Pass(true);
}

void CCalculateOnLineFunctions::Pass(bool runEnded)
{
    COnLineFunctionTable& table = m_Store.OnLineFunctions();
    QMutexLocker work(&table.WorkLock());
    const int count = table.Count();
    for (int f = 0; f < count; ++f) {
        OnLineFunctionsInfo record = table.Record(f);
        Extend(record, runEnded);
        table.StoreProgress(f, record);
    }
}

void CCalculateOnLineFunctions::Extend(OnLineFunctionsInfo& record, bool runEnded)
{
    // A record whose G1 is not in this run makes nothing; the records after it
    // go on all the same.
    if (record.G1Key < 0 || record.OutputKey < 0)
        return;
    const CDataBranch* g1 = m_Store.GetDataBranch(record.G1Key);
    CDataBranch* output = m_Store.GetDataBranch(record.OutputKey);
    if (!g1 || !output)
        return;
    const FunctionTraits* function = FunctionTraitsOf(record.FunctionId);
    if (!function)
        return; // a number that is no function id
    NewPoints points;
    switch (function->form) {
    case FunctionForm::Elementwise:
        ElementwiseStep(*g1, record, points);
        break;
    case FunctionForm::Derivative:
        DerivativeStep(*g1, record, runEnded, points);
        break;
    case FunctionForm::Integral:
        IntegralStep(*g1, record, points);
        break;
    case FunctionForm::LowerEnvelope:
    case FunctionForm::UpperEnvelope:
    case FunctionForm::Frequency:
        ExtremeStep(*g1, record, function->form, runEnded, points);
        break;
    case FunctionForm::TwoSeries: {
        // A second source that is not a live series of this run: nothing to pair with.
        const CDataBranch* g2 = record.G2Key >= 0 ? m_Store.GetDataBranch(record.G2Key) : nullptr;
        if (g2)
            TwoSeriesStep(*g1, *g2, record, points);
        break;
    }
    // The Fourier transform, the blood-pressure analysis and the curve fits
    // have no online form (ComputedDuringRun).
    case FunctionForm::Fourier:
    case FunctionForm::BloodPressure:
    case FunctionForm::Fit:
        return;
    }
    if (!points.x.isEmpty())
        output->AppendSamples(points.x.constData(), points.y.constData(), points.x.size());
}
