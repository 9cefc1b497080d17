#pragma once

// Sixth-order Butterworth low-pass: three second-order sections in cascade, each
// designed with the bilinear transform and frequency pre-warping. One filter per
// channel position smooths the raw readings before they are converted. Fixed size,
// allocates nothing, no lock: it belongs to the thread converting its channel.
class CButterWorthFilter
{
public:
    // 2·cos((2k+1)·π/12) for k = 0, 1, 2: the pole pairs of the sixth-order
    // prototype; the first and the last are kept to ten decimals on purpose.
    static const double B[3];

    CButterWorthFilter() = default;

    // Designs the filter for a run; the next sample primes the history. Leaves the
    // filter disabled (readings pass unfiltered) for a cut-off above half the rate,
    // a negative one, and for a design that cannot filter: a zero cut-off (it would
    // hold the first reading for the whole run) or a rate that is not a positive
    // finite number (a zero sample interval).
    void initButterWorthFilter(double cutoff, double rate);

    // Fills the coefficient table: per section {gain, a1, a2}.
    static void generateCoef(double cutoff, double rate, double coef[3][3]);

    // Runs one reading through the cascade; the first reading after a design comes
    // out unchanged.
    double filter(double value);

    bool isEnabled() const { return m_Enabled; }
    bool isPriming() const { return m_Priming; }
    const double (&coefficients() const)[3][3] { return m_Coef; }

private:
    // One pass of the three sections; row k is the input of section k, row k + 1 its output.
    void IIR_calc(double history[4][3]);

    double m_Coef[3][3] = {};
    double m_History[4][3] = {};
    bool m_Priming = true;
    bool m_Enabled = false;
};
