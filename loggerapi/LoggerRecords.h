#pragma once

// Small records that cross between the set-up model, the conversion and the
// logger stacks.

// Sample interval of a rate code, with the value and unit it is shown in.
struct ExperimentInterval {
    double seconds = 1.0;
    double displayValue = 1.0;
    short displayUnit = 6; // 0 ms, 1 s, 2 min, 3 h; 6 for a code without an interval
};

// One selectable trigger level: the level in the logger's raw units and the value
// shown to the user.
struct TriggerLevel {
    int rawLevel = 0;
    float value = 0.0f;
};

// Eight bytes of one light sequence of a wireless logger's LED, sent unchanged;
// the logger's firmware gives them their meaning.
class CLedSequence
{
public:
    CLedSequence() = default;
    CLedSequence(unsigned char b0, unsigned char b1, unsigned char b2, unsigned char b3, unsigned char b4,
        unsigned char b5, unsigned char b6, unsigned char b7)
        : m_Bytes {b0, b1, b2, b3, b4, b5, b6, b7}
    { }
    const unsigned char* getLedColorSequenceBytes() const { return m_Bytes; }
    bool operator==(const CLedSequence& o) const
    {
        for (int i = 0; i < 8; ++i)
            if (m_Bytes[i] != o.m_Bytes[i])
                return false;
        return true;
    }

private:
    unsigned char m_Bytes[8] = {0, 0, 0, 0, 0, 0, 0, 0};
};
