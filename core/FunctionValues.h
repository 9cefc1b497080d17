#pragma once

// The value of one sample of a function of the functions list, defined once for
// the stored functions (computed over a whole range after a run) and the online
// functions (computed frame by frame during a run), so both give the same
// number for the same sample.

// The cosine below which the tangent's argument u counts as a pole, relative
// to max(1, |u|): u itself carries a rounding error of about |u| * 2e-16, so a
// cosine within a few thousand of those is noise on either side of the pole.
constexpr double TanPoleTolerance = 1e-12;

// The value of element-wise function id (FunctionId: 0, 2 to 5, 10, 14 to 17,
// 19 to 23, 25) at argument g, with the first value of the range as reference
// (used by Delta Y only). False when the function is not defined there (or id
// is not element-wise); value is then untouched.
bool ElementwiseValue(short id, double g, double A, double B, double C, double reference, double* value);

// The value of two-series function id (add, subtract, multiply, divide) of the
// scaled arguments a = A * g1 and b = B * g2. False when there is none: a
// division by zero, or another id.
bool CombinedValue(short id, double a, double b, double* value);
