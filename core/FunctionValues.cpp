/*
 * Turns a function id known only at run time into a call of the matching kernel's Value.
 */
#include "core/FunctionValues.h"

#include "core/FunctionTable.h"

bool ElementwiseValue(short id, double g, double A, double B, double C, double reference, double* value)
{
    const ElementwiseCoefficients k {A, B, C, reference};
    // Stays false when no kernel matches id, in which case value is not written.
    bool defined = false;
    VisitElementwiseKernel(id, [&](auto kernel) { defined = decltype(kernel)::Value(g, k, value); });
    return defined;
}

bool CombinedValue(short id, double a, double b, double* value)
{
    bool defined = false;
    VisitCombinedKernel(id, [&](auto kernel) { defined = decltype(kernel)::Value(a, b, value); });
    return defined;
}
