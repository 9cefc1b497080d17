#include "core/GlobalTable.h"

namespace {

// Samples per number-of-samples code; the code travels in the set-up commands.
constexpr int SamplesByCode[]
    = {10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 15000, 20000, 32000, 40000, 50000, 100000, 89};
constexpr int SamplesCodeCount = int(sizeof(SamplesByCode) / sizeof(SamplesByCode[0]));

// The code a caller gets for a number that is not in the table: 100 samples.
constexpr int FallbackSamplesCode = 3;

enum DisplayUnit : short { Milliseconds = 0, Seconds = 1, Minutes = 2, Hours = 3, NoInterval = 6 };

ExperimentInterval interval(double seconds, double displayValue, short displayUnit)
{
    ExperimentInterval result;
    result.seconds = seconds;
    result.displayValue = displayValue;
    result.displayUnit = displayUnit;
    return result;
}

} // namespace

int CGlobalTable::GetNumberOfSamples(unsigned char code) const
{
    return code < SamplesCodeCount ? SamplesByCode[code] : 0;
}

int CGlobalTable::GetNumberOfSamplesCode(long samples) const
{
    for (int code = 0; code < SamplesCodeCount; ++code) {
        if (SamplesByCode[code] == samples)
            return code;
    }
    return FallbackSamplesCode;
}

ExperimentInterval CGlobalTable::GlobalExperimentInterval(short rateCode, short n) const
{
    switch (rateCode) {
    case 1:
        return interval(3600.0, 1.0, Hours);
    case 2:
        return interval(1800.0, 30.0, Minutes);
    case 3:
        return interval(600.0, 10.0, Minutes);
    case 4:
        return interval(60.0, 1.0, Minutes);
    case 5:
        return interval(10.0, 10.0, Seconds);
    case 6:
        return interval(1.0, 1.0, Seconds);
    case 7:
        return interval(0.1, 0.1, Seconds);
    case 8:
        return interval(0.04, 40.0, Milliseconds);
    case 9:
        return interval(0.02, 20.0, Milliseconds);
    case 10:
        return interval(0.01, 10.0, Milliseconds);
    case 11:
        return interval(0.002, 2.0, Milliseconds);
    case 12:
        return interval(0.001, 1.0, Milliseconds);
    case 13:
        return interval(0.0001, 0.1, Milliseconds);
    case 14:
        return interval(0.00001, 0.01, Milliseconds);
    case 16:
        // Older product's data: n steps of its 5720 Hz clock.
        return interval(n * (1.0 / 5720.0), n * (1000.0 / 5720.0), Milliseconds);
    case 66:
        return interval(1.0 / 20800.0, 1000.0 / 20800.0, Milliseconds);
    case 67:
        // The wireless logger's 5000 samples per second.
        return interval(0.0002, 0.2, Milliseconds);
    case 68:
        return interval(1200.0, 20.0, Minutes);
    case 69:
        return interval(900.0, 15.0, Minutes);
    case 70:
        return interval(300.0, 5.0, Minutes);
    case 71:
        return interval(30.0, 30.0, Seconds);
    case 72:
        return interval(20.0, 20.0, Seconds);
    case 73:
        return interval(15.0, 15.0, Seconds);
    case 74:
        return interval(5.0, 5.0, Seconds);
    // Codes 75 to 86 are the wireless logger's rates of 20 to 600 samples per
    // second. Where the rate does not divide 1 s evenly the interval is the
    // six-decimal value that runs and files have always carried, while the
    // display shows the exact fraction.
    case 75:
        return interval(0.05, 50.0, Milliseconds);
    case 76:
        return interval(0.033333, 1000.0 / 30.0, Milliseconds);
    case 77:
        return interval(0.025, 25.0, Milliseconds);
    case 78:
        return interval(0.016667, 1000.0 / 60.0, Milliseconds);
    case 79:
        return interval(0.014286, 1000.0 / 70.0, Milliseconds);
    case 80:
        return interval(0.0125, 12.5, Milliseconds);
    case 81:
        return interval(0.011111, 1000.0 / 90.0, Milliseconds);
    case 82:
        return interval(0.008, 8.0, Milliseconds);
    case 83:
        return interval(0.006667, 1000.0 / 150.0, Milliseconds);
    case 84:
        return interval(0.005, 5.0, Milliseconds);
    case 85:
        return interval(0.0025, 2.5, Milliseconds);
    case 86:
        return interval(1.0 / 600.0, 1.0 / 600.0, Seconds);
    default:
        // Manual sampling (0), the logger's maximum (15) and unknown codes have
        // no interval of their own.
        return interval(1.0, 1.0, NoInterval);
    }
}
