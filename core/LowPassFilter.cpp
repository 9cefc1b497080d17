#include "core/LowPassFilter.h"

#include <cmath>

const double CButterWorthFilter::B[3] = {1.9318516526, 1.4142135623730951, 0.5176380902};

void CButterWorthFilter::initButterWorthFilter(double cutoff, double rate)
{
    m_Priming = true;
    if (cutoff > rate / 2.0 || cutoff < 0.0) {
        m_Enabled = false;
        return;
    }
    // A zero cut-off gives all-zero section gains, and a zero or infinite rate
    // (from a zero sample interval) a zero or undefined pre-warp: either would
    // freeze or poison every later reading, so such a channel is not filtered.
    if (!(cutoff > 0.0) || !(rate > 0.0) || !std::isfinite(rate)) {
        m_Enabled = false;
        return;
    }
    m_Enabled = true;
    generateCoef(cutoff, rate, m_Coef);
}

void CButterWorthFilter::generateCoef(double cutoff, double rate, double coef[3][3])
{
    // The pre-warp deliberately uses 3.14159, not the full value of pi.
    const double t = std::tan(3.14159 * cutoff / rate);
    const double t2 = t * t;
    for (int k = 0; k < 3; ++k) {
        const double b = B[k];
        const double d = 1.0 + b * t + t2;
        coef[k][0] = t2 / d;
        coef[k][1] = (2.0 * t2 - 2.0) / d;
        coef[k][2] = (1.0 - b * t + t2) / d;
    }
}

double CButterWorthFilter::filter(double value)
{
    if (m_Priming) {
        for (auto& row : m_History)
            for (double& h : row)
                h = value;
        m_Priming = false;
    } else {
        m_History[0][2] = m_History[0][1];
        m_History[0][1] = m_History[0][0];
        m_History[0][0] = value;
    }
    IIR_calc(m_History);
    return m_History[3][0];
}

void CButterWorthFilter::IIR_calc(double history[4][3])
{
    for (int k = 0; k < 3; ++k) {
        const double* in = history[k];
        double* out = history[k + 1];
        const double y = m_Coef[k][0] * (in[0] + 2.0 * in[1] + in[2]) - m_Coef[k][1] * out[0] - m_Coef[k][2] * out[1];
        out[2] = out[1];
        out[1] = out[0];
        out[0] = y;
    }
}
