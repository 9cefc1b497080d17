/*
 * Formats raw bytes as hexadecimal text for traces and rereads the digits of a number in the other
 * base. The array forms of Convert all end in the one that takes a prefix and uchar bytes, which
 * builds its text through appendByte. PrintDebugByte formats on its own and passes the finished
 * line to the serial trace.
 */
#include "loggers/Bytes2String.h"

#include "core/Trace.h"

namespace {
const char hexDigits[] = "0123456789ABCDEF";

void appendByte(QString& text, uchar byte)
{
    text += QLatin1Char(hexDigits[byte >> 4]);
    text += QLatin1Char(hexDigits[byte & 0x0F]);
    text += QLatin1Char(' ');
}
} // namespace

QString CBytes2String::Convert(QString prefix, uchar* bytes, int n) const
{
    QString text = prefix;
    // Three characters per byte; qMax keeps a negative n from reserving less than the prefix.
    text.reserve(prefix.size() + 3 * qMax(n, 0));
    // Null bytes or an n of zero or less leave the prefix alone.
    for (int i = 0; bytes && i < n; ++i)
        appendByte(text, bytes[i]);
    return text;
}

QString CBytes2String::Convert(QString prefix, char* bytes, int n) const
{
    return Convert(prefix, reinterpret_cast<uchar*>(bytes), n);
}

QString CBytes2String::Convert(uchar* bytes, int n) const
{
    return Convert(QString(), bytes, n);
}

QString CBytes2String::Convert(char* bytes, int n) const
{
    return Convert(QString(), reinterpret_cast<uchar*>(bytes), n);
}

QString CBytes2String::Convert(uchar* byte) const
{
    if (!byte)
        return QString();
    return QStringLiteral(" ") + Convert(QString(), byte, 1);
}

unsigned char CHex2Dec::DecimalToHex(int value)
{
    // Read the hexadecimal digits as decimal ones, lowest first.
    long long result = 0;
    long long weight = 1;
    // Unsigned, so the shift brings in zeros and a negative value ends the loop too.
    for (unsigned int v = unsigned(value); v != 0; v >>= 4) {
        result += (v & 0x0F) * weight;
        weight *= 10;
    }
    // Only the low 8 bits survive: 0x300 reads as 300 and returns 44.
    return static_cast<unsigned char>(result & 0xFF);
}

int CHex2Dec::HexToDecimal(short value)
{
    // Packed BCD: each decimal digit becomes one hexadecimal digit.
    int result = 0;
    int shift = 0;
    // Widened before qAbs, since -32768 has no positive counterpart in a short.
    for (int v = qAbs(int(value)); v != 0; v /= 10) {
        result |= (v % 10) << shift;
        shift += 4;
    }
    // The sign is put back on the result: -12 gives -18.
    return value < 0 ? -result : result;
}

void PrintDebugByte(uchar* bytes, int n, bool read)
{
    QByteArray text = read ? " Read <<<<< <<<<< <<<<< <<<<< <<<<< <<<<< <<<<< <<<<< <<<<< "
                           : " Write >>>>> >>>>> >>>>> >>>>> >>>>> >>>>> >>>>> >>>>> >>>>> ";
    // Digits are lower case and not padded here, unlike Convert: 5 becomes 0x5.
    for (int i = 0; bytes && i < qMin(n, 64); ++i)
        text += QByteArray(" 0x") + QByteArray::number(bytes[i], 16) + ' ';
    MyOutputDebugString(text.constData(), TraceSerial);
}
