/*
 * Keeps a running sum of squared deviations, so each update after priming costs the same whatever
 * the window length. Allocate must come first; Add then passes through filling, priming and
 * sliding, and only the sliding phase gives a result.
 */
#include "core/SlidingSquares.h"

#include <cstddef>

void CSlidingSquares::Allocate(int length)
{
    *this = CSlidingSquares();
    if (length > 0)
        m_Data.assign(static_cast<std::size_t>(length), 0.0f);
}

bool CSlidingSquares::Add(float value, bool subtractMean)
{
    const int length = Length();
    if (length == 0)
        return false;
    if (m_Filled < length) {
        m_Data[m_Filled++] = value;
        return false;
    }
    if (!m_Primed) {
        if (subtractMean) {
            double sum = 0.0;
            for (float v : m_Data)
                sum += v;
            m_Level = sum / length;
        }
        m_SumSquares = 0.0;
        for (float v : m_Data) {
            const float dev = static_cast<float>(v - m_Level);
            m_SumSquares += double(dev) * dev;
        }
        m_Next = 0;
        m_Primed = true;
        return false;
    }
    const float old = m_Data[m_Next];
    m_Data[m_Next] = value;
    m_Next = (m_Next + 1) % length;
    const float devNew = static_cast<float>(value - m_Level);
    const float devOld = static_cast<float>(old - m_Level);
    // Swaps one squared term for another: with level 2 and window {1, 3} the sum is 2; 4 replacing
    // 1 makes it 2 + 4 - 1 = 5.
    m_SumSquares += double(devNew) * devNew - double(devOld) * devOld;
    if (m_SumSquares < 0.0)
        m_SumSquares = 0.0; // rounding of the running sum
    return true;
}
