#pragma once

// Byte formatting for traces: upper-case hexadecimal, two digits per byte.

#include <QString>
#include <QtGlobal>

class CBytes2String
{
public:
    // prefix, then each byte as two digits followed by one blank
    QString Convert(QString prefix, uchar* bytes, int n) const;
    QString Convert(QString prefix, char* bytes, int n) const;
    // each byte as two digits followed by one blank
    QString Convert(uchar* bytes, int n) const;
    QString Convert(char* bytes, int n) const;
    // one byte as a blank, its two digits and a blank
    QString Convert(uchar* byte) const;
};

class CHex2Dec
{
public:
    // The hexadecimal digits of value read as decimal digits (0x1A gives 20), cut to 8 bits.
    static unsigned char DecimalToHex(int value);
    // The decimal digits of value read as hexadecimal digits (12 gives 0x12 = 18).
    static int HexToDecimal(short value);
};

// Second trace format: a read or write banner, then " 0x%x " for each of the first
// n bytes (at most 64), to the serial trace module.
void PrintDebugByte(uchar* bytes, int n, bool read);
