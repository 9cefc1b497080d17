// Random text as the calculator's formula, evaluated in degrees and in radians.
// Besides no crash and no hang, the results keep their promise: an error code
// is one of the parser's with the value 0, and a value is a finite number.

#include "views/FormulaParser.h"

#include <QCoreApplication>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

bool KnownCode(int code)
{
    return (code <= -1 && code >= -8) || (code <= -11 && code >= -18);
}

void Check(CFormulaParser& parser, const QString& formula)
{
    int code = 1;
    const double value = parser.calc(formula, &code);
    if (code == 0 ? !std::isfinite(value) : (!KnownCode(code) || value != 0.0))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CFormulaParser parser = [] {
        CFormulaParser p;
        p.init();
        return p;
    }();
    const QString formula = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    parser.setRadians(false);
    Check(parser, formula);
    parser.setRadians(true);
    Check(parser, formula);
    return 0;
}
