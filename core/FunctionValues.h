#pragma once

#include <algorithm>
#include <cmath>

// The value of one sample of a function of the functions list, defined once for
// the stored functions (computed over a whole range after a run) and the online
// functions (computed frame by frame during a run), so both give the same
// number for the same sample.

// The cosine below which the tangent's argument u counts as a pole, relative
// to max(1, |u|): u itself carries a rounding error of about |u| * 2e-16, so a
// cosine within a few thousand of those is noise on either side of the pole.
constexpr double TanPoleTolerance = 1e-12;

// The coefficients of an element-wise function, and the first value of the
// range (used by Delta Y only).
struct ElementwiseCoefficients {
    double A;
    double B;
    double C;
    double reference;
};

// One kernel per element-wise function: Value(g, k, &value) is false where
// the function is not defined (value untouched). Each function's row of
// FunctionTable names its kernel; bulk loops pick the kernel once
// (VisitElementwiseKernel) so the compiler sees a plain loop.
namespace FunctionKernels {

struct Absolute {
    static bool Value(double g, const ElementwiseCoefficients& k, double* v)
    {
        *v = k.A * std::fabs(k.B * g);
        return true;
    }
};
struct ArcCos {
    static bool Value(double g, const ElementwiseCoefficients& k, double* v)
    {
        if (k.B * g > 1.0 || k.B * g < -1.0)
            return false;
        *v = k.A * std::acos(k.B * g);
        return true;
    }
};
struct ArcSin {
    static bool Value(double g, const ElementwiseCoefficients& k, double* v)
    {
        if (k.B * g > 1.0 || k.B * g < -1.0)
            return false;
        *v = k.A * std::asin(k.B * g);
        return true;
    }
};
struct Cos {
    static bool Value(double g, const ElementwiseCoefficients& k, double* v)
    {
        *v = k.A * std::cos(k.B * g + k.C);
        return true;
    }
};
struct DeltaY {
    static bool Value(double g, const ElementwiseCoefficients& k, double* v)
    {
        *v = g - k.reference;
        return true;
    }
};
struct Exp {
    static bool Value(double g, const ElementwiseCoefficients& k, double* v)
    {
        *v = k.A * std::exp(k.B * g) + k.C;
        return true;
    }
};
struct KineticEnergy {
    static bool Value(double g, const ElementwiseCoefficients& k, double* v)
    {
        *v = 0.5 * k.A * g * g;
        return true;
    }
};
struct Linear {
    static bool Value(double g, const ElementwiseCoefficients& k, double* v)
    {
        *v = k.A * g + k.B;
        return true;
    }
};
struct Ln {
    static bool Value(double g, const ElementwiseCoefficients& k, double* v)
    {
        if (!(k.B * g > 0.0))
            return false;
        *v = k.A * std::log(k.B * g);
        return true;
    }
};
struct Log10 {
    static bool Value(double g, const ElementwiseCoefficients& k, double* v)
    {
        if (!(k.B * g > 0.0))
            return false;
        *v = k.A * std::log10(k.B * g);
        return true;
    }
};
struct Quadratic {
    static bool Value(double g, const ElementwiseCoefficients& k, double* v)
    {
        *v = k.A * g * g + k.B * g + k.C;
        return true;
    }
};
struct Reciprocal {
    static bool Value(double g, const ElementwiseCoefficients& k, double* v)
    {
        if (g + k.B == 0.0)
            return false;
        *v = k.A / (g + k.B) + k.C;
        return true;
    }
};
struct Sin {
    static bool Value(double g, const ElementwiseCoefficients& k, double* v)
    {
        *v = k.A * std::sin(k.B * g + k.C);
        return true;
    }
};
struct Square {
    static bool Value(double g, const ElementwiseCoefficients& k, double* v)
    {
        *v = k.A * (k.B * g) * (k.B * g);
        return true;
    }
};
struct SquareRoot {
    static bool Value(double g, const ElementwiseCoefficients& k, double* v)
    {
        if (!(k.B * g + k.C >= 0.0))
            return false;
        *v = k.A * std::sqrt(k.B * g + k.C);
        return true;
    }
};
struct Tan {
    static bool Value(double g, const ElementwiseCoefficients& k, double* v)
    {
        const double u = k.B * g + k.C;
        if (std::fabs(std::cos(u)) <= TanPoleTolerance * std::max(1.0, std::fabs(u)))
            return false;
        *v = k.A * std::tan(u);
        return true;
    }
};

// Two-series functions of the scaled arguments a = A * g1 and b = B * g2.
struct Add {
    static bool Value(double a, double b, double* v)
    {
        *v = a + b;
        return true;
    }
};
struct Subtract {
    static bool Value(double a, double b, double* v)
    {
        *v = a - b;
        return true;
    }
};
struct Multiply {
    static bool Value(double a, double b, double* v)
    {
        *v = a * b;
        return true;
    }
};
struct Divide {
    static bool Value(double a, double b, double* v)
    {
        // A denominator that is not a number is divided by, as any other.
        if (b == 0.0)
            return false;
        *v = a / b;
        return true;
    }
};

} // namespace FunctionKernels

// The value of element-wise function id (FunctionTable) at argument g, with
// the first value of the range as reference (used by Delta Y only). False when
// the function is not defined there (or id is not element-wise); value is then
// untouched.
bool ElementwiseValue(short id, double g, double A, double B, double C, double reference, double* value);

// The value of two-series function id (add, subtract, multiply, divide) of the
// scaled arguments a = A * g1 and b = B * g2. False when there is none: a
// division by zero, or another id.
bool CombinedValue(short id, double a, double b, double* value);
