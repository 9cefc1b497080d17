#include "setup/ExperimentLength.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// The unit words, marked for translation where they are written.
const char* const Seconds = QT_TRANSLATE_NOOP("CFullSetupWindow", "seconds");
const char* const Minutes = QT_TRANSLATE_NOOP("CFullSetupWindow", "minutes");
const char* const Hours = QT_TRANSLATE_NOOP("CFullSetupWindow", "hours");
const char* const Days = QT_TRANSLATE_NOOP("CFullSetupWindow", "days");

QString Unit(const char* word)
{
    return QCoreApplication::translate("CFullSetupWindow", word);
}

// Truncation toward zero of a single-precision quotient, as the length has
// always been cut into its parts.
qint64 Whole(float value)
{
    return qint64(std::trunc(value));
}

} // namespace

QString ExperimentLengthText(float seconds)
{
    if (seconds < 60.0f)
        return QStringLiteral("%1 ").arg(double(seconds), 0, 'g', 6) + Unit(Seconds);

    const qint64 s = Whole(seconds) % 60;
    QString text;
    auto further = [&text](qint64 number, const char* word) {
        if (number > 0)
            text += QStringLiteral(" %1 ").arg(number) + Unit(word);
    };

    if (seconds < 3600.0f) {
        text = QStringLiteral("%1 ").arg(Whole(seconds / 60.0f)) + Unit(Minutes);
    } else if (seconds < 86400.0f) {
        text = QStringLiteral("%1 ").arg(Whole(seconds / 3600.0f)) + Unit(Hours);
        further(Whole(seconds / 60.0f) % 60, Minutes);
    } else {
        text = QStringLiteral("%1 ").arg(Whole(seconds / 86400.0f)) + Unit(Days);
        further(Whole(seconds / 3600.0f) % 24, Hours);
        further(Whole(seconds / 60.0f) % 60, Minutes);
    }
    further(s, Seconds);
    return text;
}
