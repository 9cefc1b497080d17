#include "graph/ScaleTicks.h"

#include "core/Utilities.h"

#include <algorithm>
#include <cmath>
#include <utility>

ScaleTickRange ScaleTicks(float lo, float hi, int limit, bool yScale)
{
    ScaleTickRange ticks;
    // In single precision, as the labels and ticks have always been placed.
    const float w = std::log10(hi - lo);
    if (!std::isfinite(w))
        return ticks;
    const float fraction = w - std::trunc(w);
    const int power = int(std::floor(w)) + (fraction > 0.5f ? 1 : 0) - 1;
    float step = std::pow(10.0f, float(power));
    if (!(step > 0.0f) || !std::isfinite(step))
        return ticks;
    float first = GetRoundVal(lo, step);
    float last = GetRoundVal(hi, step);
    if (first == last) {
        first *= 0.9f;
        last *= 1.1f;
        if (yScale && first < 0.0f)
            std::swap(first, last);
    }
    // A plot area too small for two ticks still gets one step.
    limit = std::max(limit, 1);
    for (int doubling = 0; (last - first) / step > limit && doubling < 256; ++doubling) {
        first = GetRoundVal(lo, step);
        last = GetRoundVal(hi, step);
        step *= 2.0f;
    }
    ticks.first = first;
    ticks.last = last;
    ticks.step = step;
    ticks.valid = std::isfinite(step) && step > 0.0f && std::isfinite(first) && std::isfinite(last);
    return ticks;
}
