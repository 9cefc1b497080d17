#pragma once

#include <vector>

// A sliding window of single-precision readings with the running sum of their
// squared deviations from a level fixed when the window first fills: the sound
// level and the true RMS voltage both read their result from it. Deviations are
// taken in single precision, as the sensors' calculations are.
class CSlidingSquares
{
public:
    // A new run's empty window of `length` readings (0: no window).
    void Allocate(int length);
    void Release() { *this = CSlidingSquares(); }
    int Length() const { return static_cast<int>(m_Data.size()); }

    // Adds a reading. While the window fills, and at the reading after it is full
    // (which fixes the level — the window's mean when subtractMean, else 0 — and is
    // not kept), returns false; afterwards the oldest reading makes way and the
    // result is true.
    bool Add(float value, bool subtractMean);

    // Mean of the squared deviations over the window.
    double MeanSquare() const { return m_SumSquares / Length(); }

private:
    std::vector<float> m_Data;
    int m_Filled = 0;
    bool m_Primed = false;
    int m_Next = 0; // ring position the next reading overwrites
    double m_Level = 0.0;
    double m_SumSquares = 0.0;
};
