#pragma once

// Sample interval of a rate code, with the value and unit it is shown in.
struct ExperimentInterval {
    double seconds = 1.0;
    double displayValue = 1.0;
    short displayUnit = 6; // 0 ms, 1 s, 2 min, 3 h; 6 for a code without an interval
};

// The number-of-samples codes and rate-code intervals that both logger families
// share; each family's rate tables fall back to it.
class CGlobalTable
{
public:
    int GetNumberOfSamples(unsigned char code) const;
    int GetNumberOfSamplesCode(long samples) const;
    ExperimentInterval GlobalExperimentInterval(short rateCode, short n) const;
};
