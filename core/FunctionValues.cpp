#include "core/FunctionValues.h"

#include "core/FunctionIds.h"

#include <algorithm>
#include <cmath>

bool ElementwiseValue(short id, double g, double A, double B, double C, double reference, double* value)
{
    switch (id) {
    case FunctionIdAbsolute:
        *value = A * std::fabs(B * g);
        return true;
    case FunctionIdArcCos:
    case FunctionIdArcSin:
        if (B * g > 1.0 || B * g < -1.0)
            return false;
        *value = A * (id == FunctionIdArcCos ? std::acos(B * g) : std::asin(B * g));
        return true;
    case FunctionIdCos:
        *value = A * std::cos(B * g + C);
        return true;
    case FunctionIdDeltaY:
        *value = g - reference;
        return true;
    case FunctionIdExp:
        *value = A * std::exp(B * g) + C;
        return true;
    case FunctionIdKineticEnergy:
        *value = 0.5 * A * g * g;
        return true;
    case FunctionIdLinear:
        *value = A * g + B;
        return true;
    case FunctionIdLn:
    case FunctionIdLog10:
        if (!(B * g > 0.0))
            return false;
        *value = A * (id == FunctionIdLn ? std::log(B * g) : std::log10(B * g));
        return true;
    case FunctionIdQuadratic:
        *value = A * g * g + B * g + C;
        return true;
    case FunctionIdReciprocal:
        if (g + B == 0.0)
            return false;
        *value = A / (g + B) + C;
        return true;
    case FunctionIdSin:
        *value = A * std::sin(B * g + C);
        return true;
    case FunctionIdSquare:
        *value = A * (B * g) * (B * g);
        return true;
    case FunctionIdSquareRoot:
        if (!(B * g + C >= 0.0))
            return false;
        *value = A * std::sqrt(B * g + C);
        return true;
    case FunctionIdTan: {
        const double u = B * g + C;
        if (std::fabs(std::cos(u)) <= TanPoleTolerance * std::max(1.0, std::fabs(u)))
            return false;
        *value = A * std::tan(u);
        return true;
    }
    default:
        return false;
    }
}

bool CombinedValue(short id, double a, double b, double* value)
{
    switch (id) {
    case FunctionIdAdd:
        *value = a + b;
        return true;
    case FunctionIdSubtract:
        *value = a - b;
        return true;
    case FunctionIdMultiply:
        *value = a * b;
        return true;
    case FunctionIdDivide:
        // A denominator that is not a number is divided by, as any other.
        if (b == 0.0)
            return false;
        *value = a / b;
        return true;
    default:
        return false;
    }
}
