#include "analysis/BloodPressureAnalysis.h"

#include "core/DataBranch.h"

#include <cmath>

namespace {

// The cuff must have been pumped above this (mmHg) for a measurement.
constexpr double LeastPeakPressure = 170.0;
// The oscillation is smoothed over a tenth of a second: below ten samples a
// second there is nothing to smooth with, and the beats cannot be told apart.
constexpr int LeastRate = 10;
// More beats than this make a measurement.
constexpr int LeastBeats = 20;

} // namespace

QVector<double> CBloodPressureAnalysis::Smooth(const QVector<double>& values, int window)
{
    const int n = values.size();
    auto in = [&values, n](int i) { return i >= 0 && i < n ? values.at(i) : 0.0; };
    QVector<double> out = values;
    if (n == 0)
        return out;
    auto at = [&out, n](int i) { return i >= 0 && i < n ? out.at(i) : 0.0; };
    const int h = qMax(window, 0) / 2;
    const int length = 2 * h + 1;
    const int c = h + 1;
    // Running sums of the windows centred on c and after, then their means.
    if (c < n) {
        double sum = 0.0;
        for (int i = 1; i <= 2 * h + 1; ++i)
            sum += in(i);
        out[c] = sum;
        for (int j = c + 1; j < n - c; ++j)
            out[j] = out.at(j - 1) - in(j - h - 1) + in(j + h);
    }
    for (double& v : out)
        v /= length;
    // The ends take the nearest full window's mean.
    const double head = at(c);
    for (int i = 0; i <= h && i < n; ++i)
        out[i] = head;
    const double tail = at(n - 2 - h);
    for (int k = 0; k <= h && n - 1 - k >= 0; ++k)
        out[n - 1 - k] = tail;
    if (n >= 2)
        out[n - 1] = out.at(n - 2);
    return out;
}

QString CBloodPressureAnalysis::Title()
{
    return tr("Blood Pressure");
}

QString CBloodPressureAnalysis::Report(const CDataBranch& cuff)
{
    const CDataBranch* series = &cuff;
    const QString improper = tr("Improper blood pressure measurement.");

    QVector<double> x;
    QVector<double> y;
    series->CopySamples(0, -1, &x, &y);
    const double dt = series->SampleInterval();
    const int rate = dt > 0.0 ? int(1.0 / dt) : 0;
    if (rate < LeastRate || y.isEmpty()) {
        return improper;
    }
    // 1. The cuff's highest pressure.
    int top = 0;
    for (int i = 1; i < y.size(); ++i)
        if (y.at(i) > y.at(top))
            top = i;
    if (y.at(top) < LeastPeakPressure) {
        return improper;
    }
    // 2. From one second after it, more than nine seconds of deflation.
    const int from = top + rate;
    if (from >= y.size() || y.size() - from <= 9 * rate) {
        return improper;
    }
    const QVector<double> pressure = y.mid(from);
    const QVector<double> pressureX = x.mid(from);
    // 3. and 4. The oscillation about the slow (3 s) pressure, its first
    // half-window dropped.
    const QVector<double> slow = Smooth(pressure, 3 * rate);
    const int skip = (3 * rate) / 2;
    QVector<double> oscillation;
    QVector<double> oscillationX;
    for (int i = skip; i < pressure.size(); ++i) {
        oscillation.append(pressure.at(i) - slow.at(i));
        oscillationX.append(pressureX.at(i));
    }
    // 5. Smoothed over 0.1 s, then over 0.3 s for finding the beats.
    const int tenth = int(rate * 0.1);
    if (oscillation.size() <= 3 * tenth) {
        return improper;
    }
    const QVector<double> smooth1 = Smooth(oscillation, tenth);
    const QVector<double> smooth2 = Smooth(smooth1, int(rate * 0.3));
    // 6. Peaks and valleys, each read just after its turn.
    QVector<double> peaks;
    QVector<double> peakX;
    QVector<double> valleys;
    const int n = smooth2.size();
    for (int k = 1; k < n;) {
        while (k < n && smooth2.at(k) > smooth2.at(k - 1))
            ++k;
        if (k >= n)
            break;
        peaks.append(smooth1.at(k));
        peakX.append(oscillationX.at(k));
        while (k < n && !(smooth2.at(k) > smooth2.at(k - 1)))
            ++k;
        if (k >= n)
            break;
        valleys.append(smooth1.at(k));
    }
    // 7. The beats' amplitudes.
    QVector<double> amplitudes;
    for (int i = 0; i < qMin(peaks.size(), valleys.size()); ++i)
        amplitudes.append(peaks.at(i) - valleys.at(i));
    if (amplitudes.size() <= LeastBeats) {
        return improper;
    }
    // 8. The largest smoothed amplitude.
    const QVector<double> smoothed = Smooth(amplitudes, 10);
    int m = 0;
    for (int i = 1; i < smoothed.size(); ++i)
        if (smoothed.at(i) > smoothed.at(m))
            m = i;
    const double largest = smoothed.at(m);
    if (!(largest > 0.0)) {
        return improper;
    }
    // 9. and 10. Where the amplitude has fallen to 55 % before it (systolic)
    // and to 60 % after it (diastolic); a side that never falls that low
    // measured nothing.
    int k = m;
    while (smoothed.at(k) > 0.55 * largest && k - 1 >= 0)
        --k;
    if (smoothed.at(k) > 0.55 * largest) {
        return improper;
    }
    const double systolicX = peakX.at(k);
    k = m;
    while (smoothed.at(k) > 0.6 * largest && k + 1 < smoothed.size())
        ++k;
    if (smoothed.at(k) > 0.6 * largest) {
        return improper;
    }
    const double diastolicX = peakX.at(k);
    // 11. The slow pressure there.
    auto slowAt = [&](double at, double* value) {
        for (int i = 0; i < pressureX.size(); ++i) {
            if (!(pressureX.at(i) < at)) {
                *value = slow.at(i);
                return true;
            }
        }
        return false;
    };
    double systolic = 0.0;
    double diastolic = 0.0;
    if (!slowAt(systolicX, &systolic) || !slowAt(diastolicX, &diastolic)) {
        return improper;
    }
    // 12. and 13. The mean arterial pressure, and the pulse from the two beats
    // that follow the largest oscillation.
    const double mean = (2.0 * diastolic + systolic) / 3.0;
    if (m + 2 >= peakX.size()) {
        return improper;
    }
    const double twoBeats = dt * peakX.at(m + 2) - dt * peakX.at(m);
    if (!(twoBeats > 0.0)) {
        return improper;
    }
    const double pulse = 120.0 / twoBeats;
    return QStringLiteral("%1  %2[%3]\n%4  %5[%6]\n%7  %8[%9]\n%10  %11[%12]")
        .arg(tr("Systolic Pressure"))
        .arg(int(systolic))
        .arg(tr("mmHg"))
        .arg(tr("Diastolic Pressure"))
        .arg(int(diastolic))
        .arg(tr("mmHg"))
        .arg(tr("MAP (Mean Arterial Pressure)"))
        .arg(int(mean))
        .arg(tr("mmHg"))
        .arg(tr("Pulse:"))
        .arg(int(pulse))
        .arg(tr("bpm"));
}
