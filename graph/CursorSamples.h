#pragma once

// The samples a cursor stands on, and what the read-outs compute there, as
// plain functions of a series: the sample nearest an X position or a value,
// the slope at a sample and the area between two. Slopes and areas follow the
// analysis library's rules, so a read-out agrees with the functions computed
// from the same samples.

class CDataBranch;

namespace CursorSamples {

// A value truncated toward zero into an int, far values held at the int
// range and one that is not a number taken as 0.
int Trunc(double value);
// The sample index i of series clamped to its samples (0 for an empty one).
int ClampSample(const CDataBranch& series, long i);
// The sample of a time series nearest X position x at or after position
// startX (half-way goes to the later one; beyond the end the last), and its
// value.
float FindMatchingTimeY(const CDataBranch& series, float x, int& index, int startX);
// The sample whose value is nearest value, and that value.
float FindNearestY(const CDataBranch& series, float value, int& index);
// The slope at sample i, in stored units per second; NoSampleValue where
// there is none (an end sample, a missing neighbour, no time between the
// neighbours).
float Slope(const CDataBranch& series, long i);
// The area under series between samples start and end, ordered and kept
// inside the series, by trapezoids over time in seconds, missing samples left
// out.
double Area(const CDataBranch& series, long start, long end);

} // namespace CursorSamples
