#pragma once

#include "loggerapi/LoggerRecords.h"

// The number-of-samples codes and rate-code intervals that both logger families
// share; each family's rate tables fall back to it.
class CGlobalTable
{
public:
    int GetNumberOfSamples(unsigned char code) const;
    int GetNumberOfSamplesCode(long samples) const;
    ExperimentInterval GlobalExperimentInterval(short rateCode, short n) const;
};
