#pragma once

// Where the major ticks of a scale over lo ... hi go when at most about limit of
// them fit: a step of a power of ten, doubled until the ticks fit, and the first
// and last tick rounded outward to the step (both multiples of half the final
// step once the step has been doubled). Ticks run first, first + step, ...
struct ScaleTickRange {
    float first = 0.0f;
    float last = 0.0f;
    float step = 0.0f;
    bool valid = false; // false for a range of zero width or one that is not finite: no ticks
};

// yScale: a range rounded onto itself is widened downward too when it is negative.
ScaleTickRange ScaleTicks(float lo, float hi, int limit, bool yScale);
