#pragma once

// The function ids of the analysis library. 0 to 26 are the rows of the
// functions dialog's list in its order (alphabetical in English, blood pressure
// last); 27 to 31 are the curve fits. Ids are 16-bit wherever they are passed
// or stored (the online-function records keep them). What each function is
// stands in its row of FunctionTable (core/FunctionTable.h), which the
// compiler checks holds one row per id, in id order.
enum FunctionId : short {
    FunctionIdAbsolute = 0,
    FunctionIdAdd = 1,
    FunctionIdArcCos = 2,
    FunctionIdArcSin = 3,
    FunctionIdCos = 4,
    FunctionIdDeltaY = 5,
    FunctionIdDerivative = 6,
    FunctionIdDivide = 7,
    FunctionIdLowerEnvelope = 8,
    FunctionIdUpperEnvelope = 9,
    FunctionIdExp = 10,
    FunctionIdFourier = 11,
    FunctionIdFrequency = 12,
    FunctionIdIntegral = 13,
    FunctionIdKineticEnergy = 14,
    FunctionIdLinear = 15,
    FunctionIdLn = 16,
    FunctionIdLog10 = 17,
    FunctionIdMultiply = 18,
    FunctionIdQuadratic = 19,
    FunctionIdReciprocal = 20,
    FunctionIdSin = 21,
    FunctionIdSquare = 22,
    FunctionIdSquareRoot = 23,
    FunctionIdSubtract = 24,
    FunctionIdTan = 25,
    FunctionIdBloodPressure = 26,
    FunctionIdLinearFit = 27,
    FunctionIdQuadraticFit = 28,
    FunctionIdPolynomialFit = 29,
    FunctionIdPowerFit = 30,
    FunctionIdExponentialFit = 31,
    // The number of ids (0 ... FunctionIdCount - 1), one past the last: it
    // stays last, so an id added before it counts itself.
    FunctionIdCount
};

// Whether a number, as passed or read from a record, is a function id.
constexpr bool IsFunctionId(int id)
{
    return id >= 0 && id < FunctionIdCount;
}
